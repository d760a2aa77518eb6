// What the GIOP transport tests share: a writer of GIOP messages in either byte order
// (what the ORB itself cannot write), argument objects of a few types, a forward handler
// that records, and a fixture with a scripted server and a client pointed at it.
#ifndef TOVUFM_TEST_GIOP_SUPPORT_H
#define TOVUFM_TEST_GIOP_SUPPORT_H

#include "ScriptedGiopServer.h"
#include "giop/GIOP_Client.h"
#include "giop/GIOP_Minor_Codes.h"
#include "tao/Argument.h"
#include "tao/CDR.h"
#include "tao/CORBA_String.h"
#include "tao/SystemException.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace giop_test
{
  using Octets = tovufm_test::ScriptedGiopServer::Octets;
  using Server = tovufm_test::ScriptedGiopServer;

  enum : std::uint8_t
  {
    REQUEST = 0,
    REPLY = 1,
    LOCATE_REPLY = 4,
    CLOSE_CONNECTION = 5,
    MESSAGE_ERROR = 6,
    FRAGMENT = 7
  };
  enum : std::uint32_t
  {
    NO_EXCEPTION = 0,
    USER_EXCEPTION = 1,
    SYSTEM_EXCEPTION = 2,
    LOCATION_FORWARD = 3,
    LOCATION_FORWARD_PERM = 4,
    NEEDS_ADDRESSING_MODE = 5
  };

  /// Writes CDR in the byte order asked for, aligned relative to the message start.
  class Writer
  {
  public:
    explicit Writer (bool big_endian) : big_ (big_endian) {}

    bool big_endian () const { return this->big_; }
    size_t size () const { return this->o_.size (); }
    Octets &octets () { return this->o_; }

    Writer &align (size_t n)
    {
      while (this->o_.size () % n != 0)
        this->o_.push_back (0);
      return *this;
    }
    Writer &octet (std::uint8_t x)
    {
      this->o_.push_back (x);
      return *this;
    }
    Writer &raw (const Octets &x)
    {
      this->o_.insert (this->o_.end (), x.begin (), x.end ());
      return *this;
    }
    Writer &raw (const std::string &x)
    {
      this->o_.insert (this->o_.end (), x.begin (), x.end ());
      return *this;
    }
    Writer &ushort (std::uint16_t x) { return this->number (x, 2); }
    Writer &ulong (std::uint32_t x) { return this->number (x, 4); }
    Writer &ulonglong (std::uint64_t x) { return this->number (x, 8); }
    Writer &string (const std::string &s)
    {
      this->ulong (static_cast<std::uint32_t> (s.size () + 1));
      this->raw (s);
      return this->octet (0);
    }
    Writer &sequence (const std::string &s)
    {
      this->ulong (static_cast<std::uint32_t> (s.size ()));
      return this->raw (s);
    }

    /// The 12-octet GIOP header, size to be set by finish().
    Writer &header (std::uint8_t minor, std::uint8_t type, std::uint8_t extra_flags = 0)
    {
      this->raw (std::string ("GIOP"));
      this->octet (1).octet (minor).octet ((this->big_ ? 0 : 1) | extra_flags).octet (type);
      return this->ulong (0);
    }
    /// Sets the size field to the octets after the header.
    Octets finish ()
    {
      std::uint32_t const body = static_cast<std::uint32_t> (this->o_.size () - 12);
      for (int i = 0; i < 4; ++i)
        this->o_[8 + i] =
          this->big_ ? std::uint8_t (body >> (24 - 8 * i)) : std::uint8_t (body >> (8 * i));
      return this->o_;
    }

  private:
    Writer &number (std::uint64_t x, size_t n)
    {
      this->align (n);
      for (size_t i = 0; i < n; ++i)
        this->o_.push_back (this->big_ ? std::uint8_t (x >> (8 * (n - 1 - i)))
                                       : std::uint8_t (x >> (8 * i)));
      return *this;
    }

    bool big_;
    Octets o_;
  };

  /// A Reply message: the header of its version, one service context of three octets
  /// (so that what follows is not aligned by chance), then @a body.
  inline Octets reply (std::uint8_t minor, bool big_endian, std::uint32_t request_id,
                       std::uint32_t status, const std::function<void (Writer &)> &body)
  {
    Writer w (big_endian);
    w.header (minor, REPLY);
    auto contexts = [&w] { w.ulong (1).ulong (0x54560001).sequence ("abc"); };
    if (minor <= 1)
      {
        contexts ();
        w.ulong (request_id).ulong (status);
      }
    else
      {
        w.ulong (request_id).ulong (status);
        contexts ();
        w.align (8);
      }
    if (body)
      body (w);
    return w.finish ();
  }

  inline Octets
  system_exception_reply (std::uint8_t minor, bool big_endian, std::uint32_t request_id,
                          const std::string &id, std::uint32_t minor_code, std::uint32_t completed)
  {
    return reply (minor, big_endian, request_id, SYSTEM_EXCEPTION,
                  [&] (Writer &w) { w.string (id).ulong (minor_code).ulong (completed); });
  }

  inline Octets bodiless (std::uint8_t minor, std::uint8_t type, bool big_endian = false)
  {
    Writer w (big_endian);
    w.header (minor, type);
    return w.finish ();
  }

  /// Splits the whole message @a m into a first message and Fragment messages, giving
  /// the first message shares[0] octets of body, the next fragment shares[1], and the
  /// last fragment the rest.
  inline Octets
  fragmented (const Octets &m, std::uint32_t request_id, const std::vector<size_t> &shares)
  {
    std::uint8_t const minor = m[5];
    bool const big = (m[6] & 1) == 0;
    Octets body (m.begin () + 12, m.end ());
    Octets out;
    size_t at = 0;
    for (size_t i = 0; i <= shares.size (); ++i)
      {
        size_t const n = i < shares.size () ? shares[i] : body.size () - at;
        bool const more = i < shares.size ();
        Writer w (big);
        w.header (minor, i == 0 ? REPLY : FRAGMENT, more ? 0x02 : 0x00);
        if (i != 0 && minor >= 2)
          w.ulong (request_id);
        w.raw (Octets (body.begin () + at, body.begin () + at + n));
        at += n;
        Octets const f = w.finish ();
        out.insert (out.end (), f.begin (), f.end ());
      }
    return out;
  }

  /// @a m cut into pieces of the given sizes (the last piece takes the rest).
  inline std::vector<Octets> pieces (const Octets &m, const std::vector<size_t> &sizes)
  {
    std::vector<Octets> out;
    size_t at = 0;
    for (size_t s : sizes)
      {
        if (at >= m.size ())
          break;
        size_t const n = std::min (s, m.size () - at);
        out.emplace_back (m.begin () + at, m.begin () + at + n);
        at += n;
      }
    if (at < m.size ())
      out.emplace_back (m.begin () + at, m.end ());
    return out;
  }

  // -------------------------------------------------------------- argument objects

  template <typename T> struct In : TAO::InArgument
  {
    explicit In (T v) : value (v) {}
    CORBA::Boolean marshal (TAO_OutputCDR &cdr) override { return cdr << this->value; }
    T value;
  };

  struct String_In : TAO::InArgument
  {
    explicit String_In (const char *v) : value (v) {}
    CORBA::Boolean marshal (TAO_OutputCDR &cdr) override { return cdr << this->value; }
    const char *value;
  };

  /// @a size octets, for requests of a given size.
  struct Octets_In : TAO::InArgument
  {
    explicit Octets_In (size_t size) : octets (size, 0x5a) {}
    CORBA::Boolean marshal (TAO_OutputCDR &cdr) override
    {
      return cdr.write_octet_array (this->octets.data (),
                                    static_cast<ACE_CDR::ULong> (this->octets.size ()));
    }
    std::vector<ACE_CDR::Octet> octets;
  };

  struct Refusing_In : TAO::InArgument
  {
    CORBA::Boolean marshal (TAO_OutputCDR &) override { return false; }
  };

  template <typename T> struct Out : TAO::OutArgument
  {
    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override { return cdr >> this->value; }
    T value{};
  };

  struct String_Out : TAO::OutArgument
  {
    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override
    {
      CORBA::Char *s = nullptr;
      bool const ok = cdr >> s;
      this->value = s;
      return ok;
    }
    CORBA::String_var value;
  };

  /// A sequence of octets.
  struct Octets_Out : TAO::OutArgument
  {
    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override
    {
      CORBA::ULong n = 0;
      if (!(cdr >> n) || n > cdr.length ())
        return false;
      this->value.resize (n);
      return n == 0 || cdr.read_octet_array (this->value.data (), n);
    }
    std::vector<ACE_CDR::Octet> value;
  };

  /// Records a forward and reads the start of the IOR the reply carries.
  struct Recording_Forward : TAO::giop::Reply_Handler
  {
    void forward (TAO_InputCDR &body, bool is_permanent) override
    {
      ++this->calls;
      this->permanent = is_permanent;
      CORBA::Char *id = nullptr;
      body >> id;
      this->type_id = id;
      body >> this->profiles;
    }
    int calls = 0;
    bool permanent = false;
    CORBA::String_var type_id;
    CORBA::ULong profiles = 0;
  };

  // -------------------------------------------------------------- fixture

  /// A scripted server and a client pointed at it.
  class Transport : public ::testing::Test
  {
  protected:
    static TAO::giop::Options
    options_with (unsigned long roundtrip_ms, CORBA::ULong max_size = 1024 * 1024)
    {
      TAO::giop::Options o;
      o.connect_timeout_ms = 2000;
      o.roundtrip_timeout_ms = roundtrip_ms;
      o.max_message_size = max_size;
      return o;
    }

    TAO::giop::Target target (std::uint8_t minor = 2) const
    {
      TAO::giop::Target t;
      t.endpoints.push_back ({ "127.0.0.1", this->server.port () });
      t.giop_minor = minor;
      t.object_key = "objkey42";
      return t;
    }

    /// Calls "op" with @a args (args[0] the result slot) on @a t.
    TAO::giop::Outcome call (const TAO::giop::Target &t, std::vector<TAO::Argument *> args,
                             bool response_expected = true)
    {
      static const char op[] = "op";
      return this->client->invoke (t, op, sizeof op - 1, args.data (), args.size (),
                                   response_expected, this->forward);
    }

    /// A call with no parameters and a long result; returns the result.
    CORBA::Long call_long (const TAO::giop::Target &t)
    {
      Out<CORBA::Long> result;
      this->call (t, { &result });
      return result.value;
    }

    /// A reply script that answers with a long, echoing nothing.
    static Server::Script answer_long (CORBA::Long value, bool close = false)
    {
      return [value, close] (const Server::Received &r) {
        Server::Answer a;
        a.writes.push_back (reply (r.minor, false, r.request_id, NO_EXCEPTION,
                                   [value] (Writer &w) { w.ulong (std::uint32_t (value)); }));
        a.close = close;
        return a;
      };
    }

    Server server;
    std::unique_ptr<TAO::giop::Client> client{ new TAO::giop::Client (options_with (5000)) };
    Recording_Forward forward;
  };

  /// Runs @a f and checks that it throws the system exception @a id with @a minor and
  /// @a completed.
  template <typename F>
  void expect_system_exception (F f, const char *id, CORBA::ULong minor,
                                CORBA::CompletionStatus completed)
  {
    try
      {
        f ();
        ADD_FAILURE () << "no exception, expected " << id;
      }
    catch (const CORBA::SystemException &ex)
      {
        EXPECT_STREQ (ex._rep_id (), id);
        EXPECT_EQ (ex.minor (), minor) << std::hex << ex.minor ();
        EXPECT_EQ (ex.completed (), completed);
      }
  }
}

#endif /* TOVUFM_TEST_GIOP_SUPPORT_H */
