// Wide characters and wide strings in Anys between our library and omniORB, through the
// peer's TovufmTest::AnyEcho: omniORB must read the UTF-16 we write (GIOP 1.2: a length
// octet and big-endian units) and we must read what it writes back (its wide strings start
// with a byte-order mark).
#include "AnyEchoStub.h"
#include "PeerProcess.h"

#include "tao/AnyTypeCode/Any.h"
#include "tao/ORB.h"
#include "tao/SystemException.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
  class WideCharInteropTest : public ::testing::Test
  {
  protected:
    static void SetUpTestSuite ()
    {
      PeerProcess::Options options;
      options.extra_args = { "--quiet" };
      peer_ = new PeerProcess (TOVUFM_PEER_PATH, options);
      char arg0[] = "wide_char_interop_test";
      char *argv[] = { arg0, nullptr };
      int argc = 1;
      orb_ = CORBA::ORB_init (argc, argv, "wide_char_interop_test");
      CORBA::Object_var echo = orb_->string_to_object (peer_->echo_ior ().c_str ());
      echo_ = TovufmTest::AnyEcho::_narrow (echo.in ());
    }

    static void TearDownTestSuite ()
    {
      CORBA::release (echo_);
      orb_->destroy ();
      CORBA::ORB::_tao_release (orb_);
      delete peer_;
    }

    void SetUp () override { ASSERT_FALSE (CORBA::is_nil (echo_)); }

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
  for (CORBA::WChar c : { CORBA::WChar (L'A'), CORBA::WChar (0x20ac), CORBA::WChar (0xfffd),
                          CORBA::WChar (0) })
    {
      CORBA::Any sent;
      sent <<= CORBA::Any::from_wchar (c);
      CORBA::Any_var back = echoed (sent);
      CORBA::WChar x = 1;
      EXPECT_TRUE (back.in () >>= CORBA::Any::to_wchar (x)) << std::hex << c;
      EXPECT_EQ (c, x);
    }
}

TEST_F (WideCharInteropTest, WideStringsComeBackUnchanged)
{
  for (const CORBA::WChar *s : { L"", L"A", L"wide \x20ac and \xe9", L"\xfeff leading mark" })
    {
      CORBA::Any sent;
      sent <<= s;
      CORBA::Any_var back = echoed (sent);
      const CORBA::WChar *text = nullptr;
      ASSERT_TRUE (back.in () >>= text);
      EXPECT_EQ (std::wstring (s), std::wstring (text));
    }
}
