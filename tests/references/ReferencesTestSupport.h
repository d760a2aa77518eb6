// What the reference tests share: an ORB with bounded waits, references to where nothing
// listens (so that anything sent fails loudly), scripted GIOP replies, and the three
// classes as a type list for tests that hold for each of them.
#ifndef TOVUFM_TESTS_REFERENCES_SUPPORT_H
#define TOVUFM_TESTS_REFERENCES_SUPPORT_H

#include "ScriptedGiopServer.h"
#include "CdrOctets.h"
#include "ReferenceHelpers.h"

#include "TovufmC.h"
#include "tao/ORB.h"
#include "tao/Stub.h"
#include "tao/IOP_IORC.h"
#include "tao/SystemException.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace references_test
{
  using Octets = tovufm_test::Octets;
  using Server = tovufm_test::ScriptedGiopServer;

  // The left side is taken by value, so chains such as a + b + c append to a copy and leave the
  // operands unchanged.
  inline Octets operator+ (Octets a, const Octets &b)
  {
    a.insert (a.end (), b.begin (), b.end ());
    return a;
  }

  inline CORBA::ORB_ptr orb ()
  {
    static CORBA::ORB_ptr the_orb = [] {
      static char name[] = "references_test";
      static char rt[] = "-ORBRoundTripTimeout";
      static char rt_ms[] = "10000";
      static char ct[] = "-ORBConnectTimeout";
      static char ct_ms[] = "2000";
      char *argv[] = { name, rt, rt_ms, ct, ct_ms, nullptr };
      int argc = 5;
      return CORBA::ORB_init (argc, argv);
    }();
    return the_orb;
  }

  using tovufm_test::closed_port;

  inline CORBA::Object_var object (const std::string &s)
  {
    return orb ()->string_to_object (s.c_str ());
  }

  using tovufm_test::lazy;
  using tovufm_test::Lazy_Reference;

  /// A reference whose object cannot be reached.
  inline CORBA::Object_var unreachable ()
  {
    return object ("corbaloc::127.0.0.1:" + std::to_string (closed_port ()) + "/Nobody");
  }

  inline std::string url (const Server &s, const std::string &key)
  {
    return "corbaloc::127.0.0.1:" + std::to_string (s.port ()) + "/" + key;
  }

  // A failed write is recorded as a test failure, but the function still returns whatever was
  // written.
  inline Octets octets_of (CORBA::Object_ptr obj)
  {
    TAO_OutputCDR out;
    EXPECT_TRUE (out << obj);
    return tovufm_test::octets_of (out);
  }

  inline Octets le32 (std::uint32_t x)
  {
    return { Octets::value_type (x), Octets::value_type (x >> 8), Octets::value_type (x >> 16),
             Octets::value_type (x >> 24) };
  }

  // The CDR length counts the closing NUL, so "Obj" becomes 4, 0, 0, 0, 'O', 'b', 'j', 0.
  inline Octets string_octets (const std::string &s)
  {
    Octets o = le32 (static_cast<std::uint32_t> (s.size () + 1));
    for (char c : s)
      o.push_back (static_cast<std::uint8_t> (c));
    o.push_back (0);
    return o;
  }

  enum : std::uint32_t
  {
    NO_EXCEPTION = 0,
    SYSTEM_EXCEPTION = 2
  };

  /// A GIOP 1.2 little-endian Reply; the body starts at offset 24, aligned on 8.
  inline Octets reply (const Server::Received &r, std::uint32_t status, const Octets &body)
  {
    Octets m = { 'G', 'I', 'O', 'P', 1, 2, 1, 1 };
    const Octets size = le32 (static_cast<std::uint32_t> (12 + body.size ()));
    const Octets head = le32 (r.request_id) + le32 (status) + le32 (0);
    m.insert (m.end (), size.begin (), size.end ());
    m.insert (m.end (), head.begin (), head.end ());
    m.insert (m.end (), body.begin (), body.end ());
    return m;
  }

  inline Server::Script answer (std::uint32_t status, const Octets &body = {})
  {
    return [status, body] (const Server::Received &r) {
      return Server::Answer{ { reply (r, status, body) } };
    };
  }

  inline Octets body_of (const Server::Received &r)
  {
    return Octets (r.raw.begin () + static_cast<long> (r.body_offset), r.raw.end ());
  }

  /// The three reference classes with their repository ids.
  template <typename T> struct Interface;
  // In each specialization, other names the next of the three classes in a circle: a real
  // interface, but one T does not answer for locally.
  template <> struct Interface<Tovufm::AlarmConsumer>
  {
    static constexpr const char *id = "IDL:Tovufm/AlarmConsumer:1.0";
    static constexpr const char *other = "IDL:Tovufm/AlarmSupplier:1.0";
  };
  template <> struct Interface<Tovufm::AlarmSupplier>
  {
    static constexpr const char *id = "IDL:Tovufm/AlarmSupplier:1.0";
    static constexpr const char *other = "IDL:Tovufm/NorthboundFaultManager:1.0";
  };
  template <> struct Interface<Tovufm::NorthboundFaultManager>
  {
    static constexpr const char *id = "IDL:Tovufm/NorthboundFaultManager:1.0";
    static constexpr const char *other = "IDL:Tovufm/AlarmConsumer:1.0";
  };

  typedef ::testing::Types<Tovufm::AlarmConsumer, Tovufm::AlarmSupplier,
                           Tovufm::NorthboundFaultManager>
    Reference_Classes;
}

#endif /* TOVUFM_TESTS_REFERENCES_SUPPORT_H */
