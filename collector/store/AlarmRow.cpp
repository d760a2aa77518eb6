/*
 * Turns an alarm record into its stored row: the JSON first, then the digest over exactly that
 * text, so a change in how the JSON is written changes the digest too.
 */
#include "AlarmRow.h"

#include <sstream>

#include "Records.h"
#include "Value.h"

namespace collector
{

  std::string record_hash (const std::string &record)
  {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : record)
      {
        h ^= c;
        h *= 1099511628211ull;
      }
    static const char digits[] = "0123456789abcdef";
    std::string out (16, '0');
    // Filled from the last digit back, since h gives its low four bits first; unused places keep
    // their zeros, so 0x1f ends in "001f".
    for (int i = 15; i >= 0; --i, h >>= 4)
      out[static_cast<std::size_t> (i)] = digits[h & 0xf];
    return out;
  }

  std::uint64_t digest_value (const std::string &hash)
  {
    std::uint64_t v = 0;
    // Needs lower-case digits, at most 16: "1f" gives 1, then 1 * 16 + 15 = 31.
    for (char c : hash)
      v = v << 4 | static_cast<std::uint64_t> (c <= '9' ? c - '0' : c - 'a' + 10);
    return v;
  }

  AlarmRow alarm_row (const Tovufm::AlmRecord &alarm)
  {
    const client::Value v = client::to_value (alarm);
    std::ostringstream json;
    client::write_json_compact (json, v);
    AlarmRow row;
    row.csn = alarm.Csn;
    row.record = json.str ();
    row.hash = record_hash (row.record);
    // The indexed copies are in UTF-8, as the JSON writes them.
    row.level = client::to_utf8 (v.find ("Level")->text ());
    row.restore = client::to_utf8 (v.find ("Restore")->text ());
    row.confirm = client::to_utf8 (v.find ("Confirm")->text ());
    row.fdn = client::to_utf8 (v.find ("FDN")->text ());
    return row;
  }

} // namespace collector
