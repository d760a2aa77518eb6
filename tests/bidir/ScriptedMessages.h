// Little-endian GIOP 1.2 messages for a scripted GIOP server to send, and what tests read
// back from the messages it received.
#ifndef TOVUFM_TESTS_BIDIR_SCRIPTED_MESSAGES_H
#define TOVUFM_TESTS_BIDIR_SCRIPTED_MESSAGES_H

#include "ScriptedGiopServer.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace bidir_test
{
  using Octets = tovufm_test::ScriptedGiopServer::Octets;

  /// A little-endian GIOP 1.2 message, written field by field, aligned from its start.
  class Message
  {
  public:
    explicit Message (std::uint8_t type) : o_{ 'G', 'I', 'O', 'P', 1, 2, 1, type, 0, 0, 0, 0 } {}
    Message &u32 (std::uint32_t v)
    {
      this->align (4);
      for (int i = 0; i != 4; ++i)
        this->o_.push_back (static_cast<std::uint8_t> (v >> (8 * i)));
      return *this;
    }
    Message &raw (const std::string &s)
    {
      this->o_.insert (this->o_.end (), s.begin (), s.end ());
      return *this;
    }
    Message &octet (std::uint8_t v)
    {
      this->o_.push_back (v);
      return *this;
    }
    Message &align (size_t n)
    {
      while (this->o_.size () % n != 0)
        this->o_.push_back (0);
      return *this;
    }
    Octets done ()
    {
      std::uint32_t const body = static_cast<std::uint32_t> (this->o_.size () - 12);
      for (int i = 0; i != 4; ++i)
        this->o_[8 + i] = static_cast<std::uint8_t> (body >> (8 * i));
      return this->o_;
    }

  private:
    Octets o_;
  };

  /// A Request of the server's, id @a id, to the object @a key, with no arguments.
  inline Octets request (std::uint32_t id, const std::string &key, const std::string &operation)
  {
    return Message (0)
      .u32 (id)
      .octet (0x03)
      .octet (0)
      .octet (0)
      .octet (0)
      .octet (0) // KeyAddr
      .octet (0)
      .u32 (static_cast<std::uint32_t> (key.size ()))
      .raw (key)
      .u32 (static_cast<std::uint32_t> (operation.size () + 1))
      .raw (operation)
      .octet (0)
      .u32 (0) // no service context
      .done ();
  }

  /// A NO_EXCEPTION Reply to @a id; @a result, when given, as its body.
  inline Octets reply (std::uint32_t id, const std::uint32_t *result = nullptr)
  {
    Message m (1);
    m.u32 (id).u32 (0).u32 (0);
    if (result != nullptr)
      m.align (8).u32 (*result);
    return m.done ();
  }

  inline std::uint32_t request_id_of (const tovufm_test::ScriptedGiopServer::Received &r)
  {
    const Octets &o = r.raw;
    return std::uint32_t (o[12]) | std::uint32_t (o[13]) << 8 | std::uint32_t (o[14]) << 16
           | std::uint32_t (o[15]) << 24;
  }

  inline bool holds (const Octets &o, const std::string &text)
  {
    return std::string (o.begin (), o.end ()).find (text) != std::string::npos;
  }

}

#endif /* TOVUFM_TESTS_BIDIR_SCRIPTED_MESSAGES_H */
