// A GIOP client for tests that sends exactly the octets a test scripts (well-formed
// requests in either byte order, fragments, broken or partial messages) to a server on
// 127.0.0.1 and reads back whole messages, so a test sees what the server really wrote.
// Plain POSIX; no ORB code is involved.
//
// GiopWriter builds messages: values are aligned on their offset from the message start,
// as CDR in GIOP is, in the byte order it is given; finish () patches the body size.
#ifndef TOVUFM_TEST_SCRIPTED_GIOP_CLIENT_H
#define TOVUFM_TEST_SCRIPTED_GIOP_CLIENT_H

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tovufm_test
{
  class GiopWriter
  {
  public:
    using Octets = std::vector<std::uint8_t>;

    /// Starts a message: the header with magic, 1.@a minor, flags and type.
    GiopWriter (std::uint8_t minor, std::uint8_t type, bool little_endian,
                std::uint8_t extra_flags = 0);

    GiopWriter &octet (std::uint8_t v);
    GiopWriter &octets (const Octets &v); // raw, no count
    GiopWriter &ushort_ (std::uint16_t v);
    GiopWriter &ulong_ (std::uint32_t v);
    GiopWriter &string_ (const std::string &s);       // count with the NUL, then the NUL
    GiopWriter &sequence (const std::string &octets); // count, then the octets
    GiopWriter &align (std::size_t n);

    /// GIOP 1.2 Request header (KeyAddr target, no service context), the body then
    /// aligned on 8.
    GiopWriter &request_header_1_2 (std::uint32_t id, bool response, const std::string &key,
                                    const std::string &operation);
    /// GIOP 1.0 / 1.1 Request header (no service context, empty principal).
    GiopWriter &request_header_1_0 (std::uint32_t id, bool response, const std::string &key,
                                    const std::string &operation);

    /// The message with its body size written in.
    Octets finish () const;
    std::size_t size () const { return this->out_.size (); }

  private:
    Octets out_;
    bool little_endian_;
    std::uint8_t minor_;
  };

  class ScriptedGiopClient
  {
  public:
    using Octets = std::vector<std::uint8_t>;

    enum class Outcome
    {
      message,
      closed,
      timed_out
    };

    /// One message as read: the header fields and the octets after the header.
    struct Message
    {
      Octets raw;
      std::uint8_t minor = 0;
      std::uint8_t type = 0;
      bool little_endian = true;
      /// Reply or LocateReply: request id and status (1.0-1.2 layouts); for a
      /// SYSTEM_EXCEPTION reply also the exception's id, minor code and completion.
      std::uint32_t request_id = 0;
      std::uint32_t status = 0;
      std::string exception_id;
      std::uint32_t exception_minor = 0;
      std::uint32_t completed = 0;
      /// Where the reply body starts in raw.
      std::size_t body_offset = 0;
    };

    explicit ScriptedGiopClient (unsigned short port);
    ~ScriptedGiopClient ();
    ScriptedGiopClient (const ScriptedGiopClient &) = delete;
    ScriptedGiopClient &operator= (const ScriptedGiopClient &) = delete;

    bool connected () const { return this->fd_ >= 0; }
    bool send (const Octets &octets);
    /// Reads one whole message within @a timeout.
    Outcome read (Message &m, std::chrono::milliseconds timeout = std::chrono::seconds (5));
    /// True when the server closes the connection within @a timeout (messages before the
    /// close are skipped and returned in @a skipped).
    bool
    closed_by_server (std::chrono::milliseconds timeout, std::vector<Message> *skipped = nullptr);
    void close ();
    /// Ends both directions but keeps the descriptor: another thread blocked sending on
    /// it returns (close () alone would leave it blocked).
    void shutdown ();

  private:
    Outcome
    read_exact (std::uint8_t *buf, std::size_t n, std::chrono::steady_clock::time_point until);
    int fd_ = -1;
  };
}

#endif /* TOVUFM_TEST_SCRIPTED_GIOP_CLIENT_H */
