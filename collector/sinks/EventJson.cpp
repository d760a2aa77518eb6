/*
 * Builds the one-line JSON object for an event by appending text directly: the event's own members
 * come first, then those of its record, which is already JSON and is spliced in unparsed.
 */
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
      // The milliseconds are added by hand because strftime has no field for them: 1500 becomes
      // 1970-01-01T00:00:01.500Z.
      std::snprintf (text + n, sizeof text - n, ".%03dZ", static_cast<int> (ms % 1000));
      return text;
    }

    /// Printable ASCII without quotes or backslashes: written as it is.
    bool plain (const std::string &text)
    {
      for (unsigned char c : text)
        if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\')
          return false;
      return true;
    }
  } // namespace

  void append_event_json (std::string &out, const Event &e)
  {
    // The seq has to stay first and in this spelling: JsonLinesSink looks for it at the start of a
    // file's last line to learn where to resume.
    out += "{\"seq\":";
    out += std::to_string (e.seq);
    out += ",\"time\":\"";
    out += iso_time (e.time);
    out += "\",\"server\":";
    // Plain names skip the stream and the JSON writer; others need escaping.
    if (plain (e.server))
      {
        out += '"';
        out += e.server;
        out += '"';
      }
    else
      {
        std::ostringstream quoted;
        client::write_json_compact (quoted, client::Value (e.server));
        out += quoted.str ();
      }
    out += ",\"kind\":\"";
    out += e.kind;
    out += '"';
    if (e.has_event_id)
      {
        out += ",\"eventId\":";
        out += std::to_string (e.event_id);
      }
    if (e.kind == "absent")
      {
        out += ",\"event\":\"";
        out += absent_text ();
        out += '"';
      }
    // The record is an object: its members follow ours.
    if (e.record.size () > 2)
      {
        // Copying from index 1 skips the record's opening brace, and its closing one ends the
        // whole object: {"a":1} adds ,"a":1}. An empty record or {} takes the other branch.
        out += ',';
        out.append (e.record, 1, std::string::npos);
      }
    else
      out += '}';
  }

  std::string event_json (const Event &e)
  {
    std::string out;
    out.reserve (e.record.size () + 128);
    append_event_json (out, e);
    return out;
  }

} // namespace collector
