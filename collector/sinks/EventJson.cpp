#include <ctime>
#include <sstream>

#include "Sink.h"
#include "Value.h"

namespace collector
{
  namespace
  {
    std::string iso_time (std::int64_t ms)
    {
      const std::time_t seconds = static_cast<std::time_t> (ms / 1000);
      std::tm utc{};
      gmtime_r (&seconds, &utc);
      char text[40];
      const std::size_t n = std::strftime (text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
      std::snprintf (text + n, sizeof text - n, ".%03dZ", static_cast<int> (ms % 1000));
      return text;
    }
  } // namespace

  std::string event_json (const Event &e)
  {
    std::ostringstream out;
    out << "{\"seq\":" << e.seq << ",\"time\":\"" << iso_time (e.time) << "\",\"server\":";
    client::write_json_compact (out, client::Value (e.server));
    out << ",\"kind\":\"" << e.kind << '"';
    if (e.has_event_id)
      out << ",\"eventId\":" << e.event_id;
    if (e.kind == "absent")
      out << ",\"event\":\"" << absent_text () << '"';
    // The record is an object: its members follow ours.
    if (e.record.size () > 2)
      out << ',' << e.record.substr (1);
    else
      out << '}';
    return out.str ();
  }

} // namespace collector
