// A thin layer over SQLite's C interface: a connection and prepared statements whose
// parameters are always bound, never spliced into the text of a statement. Every failure
// raises StoreError with SQLite's message.
#ifndef TOVUFM_COLLECTOR_SQLITE_H
#define TOVUFM_COLLECTOR_SQLITE_H

#include <cstdint>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace collector
{

  class StoreError : public std::runtime_error
  {
  public:
    using std::runtime_error::runtime_error;
  };

  class Database
  {
  public:
    /// Opens (creating when @a create) the file at @a path.
    Database (const std::string &path, bool create);
    ~Database ();
    Database (const Database &) = delete;
    Database &operator= (const Database &) = delete;

    /// Runs statements without parameters (schema, pragmas, transactions).
    void exec (const char *sql);
    sqlite3 *handle () const { return db_; }
    const std::string &path () const { return path_; }
    [[noreturn]] void fail (const std::string &what) const;

  private:
    sqlite3 *db_ = nullptr;
    std::string path_;
  };

  class Statement
  {
  public:
    Statement (Database &db, const char *sql);
    ~Statement ();
    Statement (const Statement &) = delete;
    Statement &operator= (const Statement &) = delete;

    /// Parameters count from 1, as in SQLite.
    Statement &bind (int index, std::int64_t value);
    Statement &bind (int index, const std::string &value);
    Statement &bind_null (int index);
    /// Binds text that stays unchanged until the statement has run (no copy is made).
    Statement &bind_static (int index, const std::string &value);
    Statement &bind_static (int index, const char *value);
    /// True while there is a row to read; after the last, the next step runs it again.
    bool step ();
    /// Runs a statement that returns no rows.
    void run ()
    {
      while (step ())
        ;
    }
    void reset ();

    std::int64_t integer (int column) const;
    std::string text (int column) const;
    bool is_null (int column) const;

  private:
    Database &db_;
    sqlite3_stmt *stmt_ = nullptr;
    bool stepped_ = false;
    bool done_ = false;
  };

  /// A transaction that rolls back unless committed.
  class Transaction
  {
  public:
    explicit Transaction (Database &db) : db_ (db) { db_.exec ("BEGIN IMMEDIATE"); }
    ~Transaction ();
    void commit ();

  private:
    Database &db_;
    bool done_ = false;
  };

} // namespace collector

#endif
