/*
 * Reads a Request's header in the field order of its GIOP version and records how far it got. The
 * read member is raised only after a field has been taken, so a message cut short still yields the
 * fields before the cut. The caller must supply at least the 12-octet GIOP header and a minor
 * version of at most 2, as note_requests does.
 */
#include "Request_Header.h"
#include "Giop_Fields.h"

namespace
{
  using tovufm_fuzz::Fields;
  using tovufm_fuzz::Request_Header;

  /// The 1.2 TargetAddress: an object key, a tagged profile or an IOR and an index.
  bool read_target (Fields &f, Request_Header &h)
  {
    std::uint16_t disposition = 0;
    std::uint32_t tag = 0, count = 0;
    std::string octets;
    if (!f.ushort_ (disposition))
      return false;
    h.by_key = disposition == 0;
    switch (disposition)
      {
      case 0:
        return f.octets (h.object_key);
      case 1:
        return f.ulong_ (tag) && f.octets (octets);
      case 2:
        if (!f.ulong_ (tag) || !f.octets (octets) || !f.ulong_ (count))
          return false;
        // A huge count cannot keep this going: the first profile missing from the message ends it.
        for (std::uint32_t i = 0; i != count; ++i)
          if (!f.ulong_ (tag) || !f.octets (octets))
            return false;
        return true;
      default:
        return false;
      }
  }

  /// The operation name, a string with its terminating zero.
  bool read_operation (Fields &f, Request_Header &h)
  {
    if (!f.octets (h.operation) || h.operation.empty () || h.operation.back () != '\0')
      return false;
    // Dropped so that the name compares equal to a plain one: 7 octets for logout become 6.
    h.operation.pop_back ();
    return true;
  }

  bool read_rest_1_0 (Fields &f, Request_Header &h)
  {
    std::string principal;
    if (h.minor == 1 && !f.skip (3))
      return false;
    // The principal at the end is read only to find where the body starts.
    h.by_key = true;
    return f.octets (h.object_key) && read_operation (f, h) && f.octets (principal);
  }

  bool read_rest_1_2 (Fields &f, Request_Header &h)
  {
    if (!f.skip (3) || !read_target (f, h) || !read_operation (f, h)
        || !f.skip_service_contexts (h.service_contexts))
      return false;
    f.align (8); // the body aligns on 8, when there is one
    return true;
  }
}

tovufm_fuzz::Request_Header
tovufm_fuzz::read_request_header (const std::uint8_t *m, std::size_t size)
{
  Request_Header h;
  h.minor = m[5];
  h.little_endian = (m[6] & 1) != 0;
  // In 1.0 this octet is just the byte order, so bit 1 means nothing there.
  h.fragmented = h.minor != 0 && (m[6] & 2) != 0;
  Fields f (m, size, h.little_endian);
  std::uint8_t flags = 0;
  if (h.minor < 2 && !f.skip_service_contexts (h.service_contexts))
    return h;
  if (!f.ulong_ (h.request_id))
    return h;
  h.read = Request_Header::id;
  if (!f.octet (flags))
    return h;
  h.read = Request_Header::response_flag;
  // 1.0/1.1: a boolean, true when not 0; 1.2: bit 0 asks for a reply.
  h.response_expected = h.minor < 2 ? flags != 0 : (flags & 1) != 0;
  if (h.minor < 2 ? read_rest_1_0 (f, h) : read_rest_1_2 (f, h))
    {
      h.read = Request_Header::whole;
      h.body = f.at ();
    }
  return h;
}
