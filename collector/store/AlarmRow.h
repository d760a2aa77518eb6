// An alarm as the state keeps it: the record as the client's JSON writes it (compact), its
// digest, and the fields the alarms table indexes.
#ifndef TOVUFM_COLLECTOR_ALARM_ROW_H
#define TOVUFM_COLLECTOR_ALARM_ROW_H

#include <cstdint>
#include <string>

#include "TovufmC.h"

namespace collector
{

  struct AlarmRow
  {
    std::int32_t csn = 0;
    std::string record; // compact JSON
    std::string hash;   // record_hash (record)
    std::string level, restore, confirm, fdn;
  };

  AlarmRow alarm_row (const Tovufm::AlmRecord &alarm);

  /// 64-bit FNV-1a of the record's JSON as 16 lower-case hex digits: the same for the same
  /// record in any collector on any machine.
  std::string record_hash (const std::string &record);
  /// The number record_hash wrote.
  std::uint64_t digest_value (const std::string &hash);

} // namespace collector

#endif
