/*
 * Builds the id from stored fields alone, so an event read back from the log keeps it.
 */
#include "Event.h"

namespace collector
{

  std::string Event::message_id () const
  {
    if (has_event_id)
      return server + ':' + std::to_string (event_id);
    std::string id = server + ':' + std::to_string (csn) + ':' + hash;
    if (kind == "absent")
      id += ":absent";
    return id;
  }

} // namespace collector
