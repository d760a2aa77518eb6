// The tables of the collector's state file, created in a new file and checked in an old one.
//
//   alarms   (server, csn) -> record: one row per alarm a server currently has; record is
//            the alarm as the client's JSON writes it, hash its stable digest; level,
//            restore, confirm and fdn are copied out of it for indexes (one on server,
//            restore, confirm, level: "the uncleared, unacknowledged alarms of a server by
//            level"; one on fdn; one on changed); first_seen and changed are Unix times in
//            milliseconds. A rowid table since version 2 (rows this large are written
//            faster so than WITHOUT ROWID); a version 1 file is converted when opened.
//   events   seq -> one event the sinks deliver, in seq order: kind "push" (event_id is the
//            server's eventId), "new" and "changed" (found by a resynchronisation),
//            "absent" (known, but no longer returned by a complete resynchronisation; record
//            is the last known one). seq only grows (AUTOINCREMENT: never reused, even after
//            delivered events are trimmed).
//   sinks    name -> seq: the last event each sink has delivered.
//   sessions server -> what the collector last knew of its session.
#ifndef TOVUFM_COLLECTOR_SCHEMA_H
#define TOVUFM_COLLECTOR_SCHEMA_H

#include "Sqlite.h"

namespace collector
{

  /// Creates the tables in an empty file; checks that any other file is an undamaged state
  /// file of this collector, and raises StoreError (leaving the file untouched) when not;
  /// brings a file of an older version to this one.
  void prepare_schema (Database &db);

  /// Checks an existing state file without changing it; raises StoreError as above.
  void check_schema (Database &db);

} // namespace collector

#endif
