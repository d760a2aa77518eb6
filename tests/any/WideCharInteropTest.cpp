// Wide characters and wide strings in Anys between our library and omniORB, through the
// peer's TovufmTest::AnyEcho: omniORB must read the UTF-16 we write (GIOP 1.2: a length
// octet and big-endian units) and we must read what it writes back (its wide strings start
// with a byte-order mark). A server that answers with a wide character of an illegal
// length gets MARSHAL, the call completed.
#include "AnyEchoStub.h"
#include "PeerProcess.h"
#include "ScriptedGiopServer.h"

#include "tao/AnyTypeCode/Any.h"
#include "tao/ORB.h"
#include "tao/SystemException.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
  // Sends Anys to a running peer process and checks what comes back. The suite shares one peer,
  // one ORB and one AnyEcho reference through static members: SetUpTestSuite starts the peer,
  // gives its IOR to the ORB and narrows the result, and each test passes an Any to echoed() and
  // extracts from the reply. The statics are raw pointers, so TearDownTestSuite has to release
  // them itself, in the reverse order.
  class WideCharInteropTest : public ::testing::Test
  {
  protected:
    static void SetUpTestSuite ()
    {
      PeerProcess::Options options;
      options.extra_args = { "--quiet" };
      peer_ = new PeerProcess (TOVUFM_PEER_PATH, options);
      char arg0[] = "wide_char_interop_test";
      // The null entry ends argv and is not counted in argc. Both are plain locals because
      // ORB_init takes them as modifiable arguments.
      char *argv[] = { arg0, nullptr };
      int argc = 1;
      orb_ = CORBA::ORB_init (argc, argv, "wide_char_interop_test");
      CORBA::Object_var echo = orb_->string_to_object (peer_->echo_ior ().c_str ());
      // _narrow hands over a reference of its own, so echo_ stays valid after the local Object_var
      // has released the untyped one.
      echo_ = TovufmTest::AnyEcho::_narrow (echo.in ());
    }

    static void TearDownTestSuite ()
    {
      // The peer goes last, so that it outlives the reference and the ORB that talk to it.
      CORBA::release (echo_);
      orb_->destroy ();
      CORBA::ORB::_tao_release (orb_);
      delete peer_;
    }

    // A fatal failure in SetUp keeps the test body from running, so echoed() does not call through
    // a nil reference.
    void SetUp () override { ASSERT_FALSE (CORBA::is_nil (echo_)); }

    // The caller owns the returned Any. After a system exception the failure is recorded and an
    // empty Any returned, so the test goes on to a failed extraction instead of handling a null
    // pointer.
    static CORBA::Any *echoed (const CORBA::Any &sent)
    {
      try
        {
          return echo_->echo (sent);
        }
      catch (const CORBA::SystemException &e)
        {
          ADD_FAILURE () << e._info ();
          return new CORBA::Any;
        }
    }

    static PeerProcess *peer_;
    static CORBA::ORB_ptr orb_;
    static TovufmTest::AnyEcho_ptr echo_;
  };

  PeerProcess *WideCharInteropTest::peer_ = nullptr;
  CORBA::ORB_ptr WideCharInteropTest::orb_ = nullptr;
  TovufmTest::AnyEcho_ptr WideCharInteropTest::echo_ = nullptr;
}

TEST_F (WideCharInteropTest, WideCharactersComeBackUnchanged)
{
  for (CORBA::WChar c :
       { CORBA::WChar (L'A'), CORBA::WChar (0x20ac), CORBA::WChar (0xfffd), CORBA::WChar (0) })
    {
      CORBA::Any sent;
      sent <<= CORBA::Any::from_wchar (c);
      CORBA::Any_var back = echoed (sent);
      // None of the characters sent is 1, so even the zero case fails if the extraction leaves x
      // untouched.
      CORBA::WChar x = 1;
      EXPECT_TRUE (back.in () >>= CORBA::Any::to_wchar (x)) << std::hex << c;
      EXPECT_EQ (c, x);
    }
}

TEST_F (WideCharInteropTest, WideStringsComeBackUnchanged)
{
  // The last string begins with U+FEFF as part of its text: a reader that drops more than the one
  // byte-order mark would lose it. The spaces after the hex escapes end them.
  for (const CORBA::WChar *s : { L"", L"A", L"wide \x20ac and \xe9", L"\xfeff leading mark" })
    {
      CORBA::Any sent;
      sent <<= s;
      CORBA::Any_var back = echoed (sent);
      const CORBA::WChar *text = nullptr;
      // Fatal, because building a std::wstring from a null text would be undefined. The text
      // belongs to the Any, so back must live until the comparison is done.
      ASSERT_TRUE (back.in () >>= text);
      EXPECT_EQ (std::wstring (s), std::wstring (text));
    }
}

namespace
{
  using tovufm_test::ScriptedGiopServer;

  /// A GIOP 1.2 little-endian Reply (NO_EXCEPTION) to @a request_id carrying @a body.
  ScriptedGiopServer::Octets
  reply (std::uint32_t request_id, const ScriptedGiopServer::Octets &body)
  {
    // After the magic come version 1.2, flags 1 (little-endian) and message type 1 (Reply). The
    // last four octets are the size, filled in once the message is complete.
    ScriptedGiopServer::Octets m = { 'G', 'I', 'O', 'P', 1, 2, 1, 1, 0, 0, 0, 0 };
    auto ulong = [&m] (std::uint32_t v) {
      for (int i = 0; i < 4; ++i)
        m.push_back (static_cast<std::uint8_t> (v >> (8 * i)));
    };
    ulong (request_id);
    ulong (0); // NO_EXCEPTION
    ulong (0); // no service context
    // GIOP 1.2 aligns a reply body to 8. Twelve octets of header and three 4-octet fields make 24,
    // so no padding is needed here.
    m.insert (m.end (), body.begin (), body.end ());
    // The size leaves out the 12-octet header: a 5-octet body gives 29 octets in total and a size
    // of 17.
    std::uint32_t const size = static_cast<std::uint32_t> (m.size () - 12);
    for (int i = 0; i < 4; ++i)
      m[8 + i] = static_cast<std::uint8_t> (size >> (8 * i));
    return m;
  }
}

TEST (WideCharReply, AnAnyOfAWideCharOfAnIllegalLengthIsMarshal)
{
  struct Case
  {
    const char *what;
    std::uint8_t length;
  };
  const Case cases[] = { { "length 0", 0 }, { "length 5", 5 }, { "length 255", 255 } };
  for (const Case &c : cases)
    {
      ScriptedGiopServer server;
      ScriptedGiopServer::Octets body = { 0x1a, 0x00, 0x00, 0x00 }; // tk_wchar
      body.push_back (c.length);
      // As many octets follow as the length announces, so the message is not cut short and the
      // length itself is what must be refused.
      body.insert (body.end (), c.length, 0x41);
      server.then ([body] (const ScriptedGiopServer::Received &r) {
        return ScriptedGiopServer::Answer{ { reply (r.request_id, body) } };
      });
      int argc = 1;
      char arg0[] = "wide_char_reply_test";
      char *argv[] = { arg0, nullptr };
      CORBA::ORB_var orb = CORBA::ORB_init (argc, argv, "wide_char_reply_test");
      std::string const url =
        "corbaloc:iiop:1.2@127.0.0.1:" + std::to_string (server.port ()) + "/echo";
      CORBA::Object_var object = orb->string_to_object (url.c_str ());
      // Narrowing unchecked sends no type query, which would use up the server's one scripted
      // answer before echo() is called.
      TovufmTest::AnyEcho_var echo = TovufmTest::AnyEcho::_unchecked_narrow (object.in ());
      CORBA::Any sent;
      sent <<= CORBA::Any::from_wchar (L'A');
      try
        {
          CORBA::Any_var back = echo->echo (sent);
          ADD_FAILURE () << c.what << ": no exception";
        }
      catch (const CORBA::MARSHAL &e)
        {
          EXPECT_EQ (CORBA::COMPLETED_YES, e.completed ()) << c.what;
        }
      catch (const CORBA::SystemException &e)
        {
          ADD_FAILURE () << c.what << ": " << e._info ();
        }
      echo = TovufmTest::AnyEcho::_nil ();
      // Destroying the ORB frees its id, so the next round's ORB_init makes a new ORB under the
      // same name.
      orb->destroy ();
    }
}
