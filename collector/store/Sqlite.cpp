/*
 * Wraps an SQLite connection, its prepared statements and a transaction guard in objects that
 * release what they hold when destroyed. A Statement refers to its Database, reports errors
 * through it and must be destroyed before it. Two flags, set while stepping and cleared by a
 * reset, let one statement be bound and run again and again without the caller rewinding it.
 */
#include "Sqlite.h"

#include <sqlite3.h>

namespace collector
{

  Database::Database (const std::string &path, bool create) : path_ (path)
  {
    // NOMUTEX leaves the connection without a lock of its own, so callers must keep two threads
    // from using it at once.
    const int flags =
      SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2 (path.c_str (), &db_, flags, nullptr) != SQLITE_OK)
      {
        // A failed open usually still yields a handle, which holds the message and must be closed
        // here: the destructor does not run when the constructor throws.
        const std::string message = db_ ? sqlite3_errmsg (db_) : "out of memory";
        sqlite3_close (db_);
        db_ = nullptr;
        throw StoreError (path + ": " + message);
      }
    // Writers of other connections (the sinks' readers, a second process) wait, not fail.
    sqlite3_busy_timeout (db_, 10000);
    sqlite3_extended_result_codes (db_, 1);
  }

  Database::~Database ()
  {
    sqlite3_close (db_);
  }

  void Database::exec (const char *sql)
  {
    char *error = nullptr;
    if (sqlite3_exec (db_, sql, nullptr, nullptr, &error) != SQLITE_OK)
      {
        const std::string message = error ? error : sqlite3_errmsg (db_);
        sqlite3_free (error);
        throw StoreError (path_ + ": " + message);
      }
  }

  void Database::fail (const std::string &what) const
  {
    throw StoreError (path_ + ": " + what + ": " + sqlite3_errmsg (db_));
  }

  Statement::Statement (Database &db, const char *sql) : db_ (db)
  {
    if (sqlite3_prepare_v3 (db.handle (), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr)
        != SQLITE_OK)
      db.fail ("preparing a statement");
  }

  Statement::~Statement ()
  {
    sqlite3_finalize (stmt_);
  }

  Statement &Statement::bind (int index, std::int64_t value)
  {
    // SQLite refuses to bind to a statement that is under way. The reset keeps the other bindings,
    // so a parameter not bound again keeps its former value.
    if (stepped_)
      reset ();
    if (sqlite3_bind_int64 (stmt_, index, value) != SQLITE_OK)
      db_.fail ("binding a parameter");
    return *this;
  }

  Statement &Statement::bind (int index, const std::string &value)
  {
    if (stepped_)
      reset ();
    if (sqlite3_bind_text (stmt_, index, value.data (), static_cast<int> (value.size ()),
                           SQLITE_TRANSIENT)
        != SQLITE_OK)
      db_.fail ("binding a parameter");
    return *this;
  }

  Statement &Statement::bind_static (int index, const std::string &value)
  {
    if (stepped_)
      reset ();
    if (sqlite3_bind_text (stmt_, index, value.data (), static_cast<int> (value.size ()),
                           SQLITE_STATIC)
        != SQLITE_OK)
      db_.fail ("binding a parameter");
    return *this;
  }

  Statement &Statement::bind_static (int index, const char *value)
  {
    if (stepped_)
      reset ();
    if (sqlite3_bind_text (stmt_, index, value, -1, SQLITE_STATIC) != SQLITE_OK)
      db_.fail ("binding a parameter");
    return *this;
  }

  Statement &Statement::bind_null (int index)
  {
    if (stepped_)
      reset ();
    if (sqlite3_bind_null (stmt_, index) != SQLITE_OK)
      db_.fail ("binding a parameter");
    return *this;
  }

  bool Statement::step ()
  {
    if (done_)
      reset ();
    stepped_ = true;
    const int rc = sqlite3_step (stmt_);
    if (rc == SQLITE_ROW)
      return true;
    if (rc == SQLITE_DONE)
      {
        done_ = true;
        return false;
      }
    db_.fail ("a statement failed");
  }

  void Statement::reset ()
  {
    sqlite3_reset (stmt_);
    stepped_ = false;
    done_ = false;
  }

  std::int64_t Statement::integer (int column) const
  {
    return sqlite3_column_int64 (stmt_, column);
  }

  std::string Statement::text (int column) const
  {
    // The text is fetched before its size, since fetching may convert the value and change its
    // length. NULL comes back as an empty string; is_null tells the two apart.
    const auto *p = sqlite3_column_text (stmt_, column);
    return p ? std::string (reinterpret_cast<const char *> (p),
                            static_cast<std::size_t> (sqlite3_column_bytes (stmt_, column)))
             : std::string ();
  }

  bool Statement::is_null (int column) const
  {
    return sqlite3_column_type (stmt_, column) == SQLITE_NULL;
  }

  Transaction::~Transaction ()
  {
    if (!done_)
      try
        {
          // An exception leaving a destructor would end the process, so a failed rollback is
          // swallowed.
          db_.exec ("ROLLBACK");
        }
      catch (const StoreError &)
        {
          // The failure that brought us here is the one to report.
        }
  }

  void Transaction::commit ()
  {
    db_.exec ("COMMIT");
    // Set only once COMMIT has succeeded: when it throws, the destructor still rolls back.
    done_ = true;
  }

} // namespace collector
