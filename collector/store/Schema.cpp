#include "Schema.h"

#include <string>

namespace collector
{
  namespace
  {
    // "TFMC" in ASCII: tells our file from any other SQLite database.
    constexpr std::int64_t application_id = 0x54464d43;
    // 2: the alarms in a rowid table (version 1 kept them WITHOUT ROWID, which for rows of
    // a kilobyte and more costs two to three times as much to write).
    constexpr std::int64_t version = 2;

    const char *const alarms_columns = R"sql((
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
);
)sql";

    const char *const alarms_indexes = R"sql(
CREATE INDEX alarms_state ON alarms (server, restore, confirm, level);
CREATE INDEX alarms_fdn ON alarms (fdn);
CREATE INDEX alarms_changed ON alarms (changed);
)sql";

    void create_alarms (Database &db)
    {
      db.exec ((std::string ("CREATE TABLE alarms ") + alarms_columns + alarms_indexes).c_str ());
    }

    /// Version 1 to 2: the same rows and indexes, in a rowid table.
    void alarms_to_rowid (Database &db)
    {
      db.exec ((std::string ("CREATE TABLE alarms_v2 ") + alarms_columns
                + "INSERT INTO alarms_v2 SELECT server, csn, record, hash, level, restore, "
                  "confirm, fdn, first_seen, changed FROM alarms;\n"
                  "DROP TABLE alarms;\n"
                  "ALTER TABLE alarms_v2 RENAME TO alarms;\n"
                + alarms_indexes)
                 .c_str ());
    }

    const char *const tables = R"sql(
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
    void upgrade (Database &db)
    {
      if (pragma (db, "PRAGMA user_version") >= version)
        return;
      Transaction t (db);
      alarms_to_rowid (db);
      db.exec (("PRAGMA user_version = " + std::to_string (version)).c_str ());
      t.commit ();
    }
  } // namespace

  void prepare_schema (Database &db)
  {
    const std::int64_t id = read_header (db);
    const bool empty = id == 0 && pragma (db, "SELECT count(*) FROM sqlite_master") == 0;
    if (!empty)
      check_ours (db, id);
    // Records of a kilobyte and more: 16 KiB pages take them at two thirds of the cost of
    // 4 KiB ones. Only a new file can be given them (before it is in WAL mode).
    if (empty)
      db.exec ("PRAGMA page_size = 16384");
    // WAL: the sinks read while pushes are recorded; NORMAL: a commit survives a crash of
    // the process (the window is a power cut), at a fraction of the cost of FULL.
    db.exec ("PRAGMA journal_mode = WAL");
    db.exec ("PRAGMA synchronous = NORMAL");
    if (!empty)
      {
        upgrade (db);
        return;
      }
    Transaction t (db);
    create_alarms (db);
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
