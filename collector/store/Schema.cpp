#include "Schema.h"

#include <string>

namespace collector
{
  namespace
  {
    // "TFMC" in ASCII: tells our file from any other SQLite database.
    constexpr std::int64_t application_id = 0x54464d43;
    constexpr std::int64_t version = 1;

    const char *const tables = R"sql(
CREATE TABLE alarms (
  server     TEXT    NOT NULL,
  csn        INTEGER NOT NULL,
  record     TEXT    NOT NULL,
  hash       TEXT    NOT NULL,
  level      TEXT    NOT NULL,
  restore    TEXT    NOT NULL,
  confirm    TEXT    NOT NULL,
  fdn        TEXT    NOT NULL,
  first_seen INTEGER NOT NULL,
  changed    INTEGER NOT NULL,
  PRIMARY KEY (server, csn)
) WITHOUT ROWID;
CREATE INDEX alarms_state ON alarms (server, restore, confirm, level);
CREATE INDEX alarms_fdn ON alarms (fdn);
CREATE INDEX alarms_changed ON alarms (changed);
CREATE TABLE events (
  seq      INTEGER PRIMARY KEY AUTOINCREMENT,
  time     INTEGER NOT NULL,
  server   TEXT    NOT NULL,
  kind     TEXT    NOT NULL,
  csn      INTEGER NOT NULL,
  event_id INTEGER,
  hash     TEXT    NOT NULL,
  record   TEXT    NOT NULL
);
CREATE TABLE sinks (
  name TEXT PRIMARY KEY,
  seq  INTEGER NOT NULL
);
CREATE TABLE sessions (
  server      TEXT PRIMARY KEY,
  state       TEXT    NOT NULL,
  logins      INTEGER NOT NULL DEFAULT 0,
  resyncs     INTEGER NOT NULL DEFAULT 0,
  last_login  INTEGER,
  last_resync INTEGER,
  last_event  INTEGER,
  last_error  TEXT
);
)sql";

    std::int64_t pragma (Database &db, const char *sql)
    {
      Statement s (db, sql);
      return s.step () ? s.integer (0) : 0;
    }

    /// The first read of a file that is no database fails: that is the message to give.
    std::int64_t read_header (Database &db)
    {
      try
        {
          return pragma (db, "PRAGMA application_id");
        }
      catch (const StoreError &e)
        {
          throw StoreError (db.path () + ": damaged or not an SQLite database (" + e.what ()
                            + "); the file is left as it is");
        }
    }

    void check_integrity (Database &db)
    {
      Statement s (db, "PRAGMA quick_check");
      std::string first;
      try
        {
          if (s.step ())
            first = s.text (0);
        }
      catch (const StoreError &e)
        {
          first = e.what ();
        }
      if (first != "ok")
        throw StoreError (db.path () + ": the state database is damaged (" + first
                          + "); the file is left as it is");
    }

    void check_ours (Database &db, std::int64_t id)
    {
      if (id != application_id)
        throw StoreError (db.path ()
                          + ": an SQLite database, but not a collector's state; the file is "
                            "left as it is");
      const std::int64_t v = pragma (db, "PRAGMA user_version");
      if (v > version)
        throw StoreError (db.path () + ": state of a newer collector (version " + std::to_string (v)
                          + "); the file is left as it is");
      check_integrity (db);
    }
  } // namespace

  void prepare_schema (Database &db)
  {
    const std::int64_t id = read_header (db);
    const bool empty = id == 0 && pragma (db, "SELECT count(*) FROM sqlite_master") == 0;
    if (!empty)
      check_ours (db, id);
    // WAL: the sinks read while pushes are recorded; NORMAL: a commit survives a crash of
    // the process (the window is a power cut), at a fraction of the cost of FULL.
    db.exec ("PRAGMA journal_mode = WAL");
    db.exec ("PRAGMA synchronous = NORMAL");
    if (!empty)
      return;
    Transaction t (db);
    db.exec (tables);
    db.exec (("PRAGMA application_id = " + std::to_string (application_id)).c_str ());
    db.exec (("PRAGMA user_version = " + std::to_string (version)).c_str ());
    t.commit ();
  }

  void check_schema (Database &db)
  {
    check_ours (db, read_header (db));
  }

} // namespace collector
