// The header of a GIOP 1.0, 1.1 or 1.2 Request as fuzz_request reads it from its input,
// field by field as far as the message holds them, to know what the server should answer.
#ifndef TOVUFM_FUZZ_REQUEST_HEADER_H
#define TOVUFM_FUZZ_REQUEST_HEADER_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace tovufm_fuzz
{
  struct Request_Header
  {
    enum Read
    {
      nothing,       ///< not even the request id
      id,            ///< the request id, not the response flag
      response_flag, ///< the id and the response flag, not the rest
      whole          ///< every field, up to the body
    };

    Read read = nothing;
    std::uint8_t minor = 0;
    bool little_endian = false;
    /// More fragments follow, so that the body is not all in this message.
    bool fragmented = false;
    std::uint32_t request_id = 0;
    bool response_expected = false;
    /// The target was given as an object key (KeyAddr, always so before 1.2).
    bool by_key = false;
    std::string object_key;
    std::string operation; ///< without its terminating zero
    std::uint32_t service_contexts = 0;
    /// Where the body starts, from the start of the message.
    std::size_t body = 0;
  };

  /// Reads the header of the Request (the whole message, @a size octets) at @a m.
  Request_Header read_request_header (const std::uint8_t *m, std::size_t size);
}

#endif /* TOVUFM_FUZZ_REQUEST_HEADER_H */
