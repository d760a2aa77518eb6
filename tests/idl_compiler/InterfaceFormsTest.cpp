// The interface forms of InterfaceForms.idl, served by our skeletons and called through our
// stubs in one process: an interface outside any module (POA_Outside), a base defined in
// an included IDL file, nested and reopened modules, wide characters and strings, long
// double, Object in every direction, an attribute of an interface type; and what a
// reference class answers without a call: repository ids, _is_a up the inheritance from
// another file, type codes, Any insertion and extraction, narrowing nil.
#include "InterfaceFormsS.h"

#include "interop/PeerCalls.inc"
#include "interop/PeerServant.inc"
#include "SkeletonServer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
  class Outside_i : public virtual POA_Outside
  {
  public:
    CORBA::Long twice (CORBA::Long n) override { return 2 * n; }
  };

  class Echo_i : public virtual POA_Forms::Inner::Echo
  {
  public:
    CORBA::Object_ptr
    back (CORBA::Object_ptr o, CORBA::Object_ptr &io, CORBA::Object_out out_object) override
    {
      out_object = CORBA::Object::_duplicate (io);
      CORBA::release (io);
      io = CORBA::Object::_duplicate (o);
      return CORBA::Object::_nil ();
    }
  };

  class Extended_i : public virtual PeerLogic<POA_Forms::Extended>
  {
  public:
    CORBA::WChar wide (CORBA::WChar c, CORBA::WString_out w, CORBA::WChar *&io) override
    {
      w = CORBA::wstring_dup (io);
      CORBA::wstring_free (io);
      const CORBA::WChar twice[] = { c, c, 0 };
      io = CORBA::wstring_dup (twice);
      return static_cast<CORBA::WChar> (c + 1);
    }

    CORBA::LongDouble precise (CORBA::LongDouble d, CORBA::LongDouble &io) override
    {
      io = io * 2;
      return d / 4;
    }

    Forms::Inner::Echo_ptr repeater () override
    {
      return Forms::Inner::Echo::_duplicate (this->echo_.in ());
    }
    void repeater (Forms::Inner::Echo_ptr e) override
    {
      this->echo_ = Forms::Inner::Echo::_duplicate (e);
    }

    Outside_ptr pass_on (Outside_ptr o) override { return Outside::_duplicate (o); }

  private:
    Forms::Inner::Echo_var echo_;
  };

  /// The three servants served by our ORB.
  class FormsTest : public ::testing::Test
  {
  protected:
    void SetUp () override
    {
      this->server.reset (new SkeletonServer);
      this->extended = Forms::Extended::_narrow (this->activate (&this->extended_servant));
      this->echo = Forms::Inner::Echo::_narrow (this->activate (&this->echo_servant));
      this->outside = Outside::_narrow (this->activate (&this->outside_servant));
      this->extended_servant.self_reference (this->extended.in ());
    }

    void TearDown () override
    {
      this->extended = Forms::Extended::_nil ();
      this->echo = Forms::Inner::Echo::_nil ();
      this->outside = Outside::_nil ();
      this->server.reset ();
    }

    CORBA::Object_var activate (PortableServer::Servant servant)
    {
      return this->server->activate (servant);
    }

    // The servants live on the stack of the fixture; the POA's counts go with it.
    Extended_i extended_servant;
    Echo_i echo_servant;
    Outside_i outside_servant;
    std::unique_ptr<SkeletonServer> server;
    Forms::Extended_var extended;
    Forms::Inner::Echo_var echo;
    Outside_var outside;
  };

  TEST_F (FormsTest, InterfacesOutsideModulesInReopenedModulesAndFromIncludedFilesAreCalled)
  {
    EXPECT_EQ (this->outside->twice (21), 42);
    Outside_var same = this->extended->pass_on (this->outside.in ());
    EXPECT_EQ (same->twice (-4), -8);

    // Inherited from Interop::Peer, defined in the included file.
    EXPECT_EQ (call_every_operation (this->extended.in ()), "");

    this->extended->repeater (this->echo.in ());
    Forms::Inner::Echo_var echo_back = this->extended->repeater ();
    CORBA::Object_var io = CORBA::Object::_duplicate (this->outside.in ());
    CORBA::Object_var out;
    CORBA::Object_var nil = echo_back->back (this->extended.in (), io.inout (), out.out ());
    EXPECT_TRUE (CORBA::is_nil (nil.in ()));
    EXPECT_TRUE (io->_is_a ("IDL:Forms/Extended:1.0"));
    EXPECT_TRUE (out->_is_a ("IDL:Outside:1.0"));
  }

  TEST_F (FormsTest, WideCharactersAndLongDoublesTravelInEveryDirection)
  {
    const CORBA::WChar start[] = { L'\x3b1', L'b', 0 };
    CORBA::WString_var w;
    CORBA::WString_var io = CORBA::wstring_dup (start);
    EXPECT_EQ (this->extended->wide (L'\x3c9', w.out (), io.inout ()), L'\x3ca');
    EXPECT_EQ (std::wcscmp (w.in (), start), 0);
    const CORBA::WChar twice[] = { L'\x3c9', L'\x3c9', 0 };
    EXPECT_EQ (std::wcscmp (io.in (), twice), 0);

    CORBA::LongDouble d = 3.0L;
    EXPECT_EQ (this->extended->precise (1.0L, d), 0.25L);
    EXPECT_EQ (d, 6.0L);
  }

  TEST_F (FormsTest, ReferencesKnowTheirIdsTypeCodesAndBasesWithoutACall)
  {
    EXPECT_STREQ (this->extended->_interface_repository_id (), "IDL:Forms/Extended:1.0");
    EXPECT_STREQ (this->outside->_interface_repository_id (), "IDL:Outside:1.0");
    EXPECT_STREQ (Forms::_tc_Extended->id (), "IDL:Forms/Extended:1.0");
    EXPECT_STREQ (Forms::Inner::_tc_Echo->name (), "Echo");
    EXPECT_EQ (Forms::_tc_Extended->kind (), CORBA::tk_objref);

    Interop::Base_var base = Interop::Base::_narrow (this->extended.in ());
    EXPECT_FALSE (CORBA::is_nil (base.in ()));
    EXPECT_TRUE (Forms::Extended::_narrow (CORBA::Object::_nil ()) == nullptr);
    // An Outside is no Extended: narrowing asks the object and gets no.
    EXPECT_TRUE (CORBA::is_nil (Forms::Extended::_narrow (this->outside.in ())));

    CORBA::Any any;
    any <<= this->echo.in ();
    Forms::Inner::Echo_ptr held = Forms::Inner::Echo::_nil ();
    ASSERT_TRUE (any >>= held);
    EXPECT_TRUE (held->_is_a ("IDL:Forms/Inner/Echo:1.0"));
    Outside_ptr wrong = Outside::_nil ();
    EXPECT_FALSE (any >>= wrong);
  }

  TEST (FormsTie, TheTieOfAnInterfaceOutsideAnyModuleForwardsAndOwnsWhenAsked)
  {
    struct Doubler
    {
      CORBA::Long twice (CORBA::Long n) { return 2 * n; }
    };
    POA_Outside_tie<Doubler> tie (new Doubler);
    EXPECT_TRUE (tie._is_owner ());
    EXPECT_EQ (tie.twice (5), 10);
    Doubler kept;
    tie._tied_object (kept);
    EXPECT_FALSE (tie._is_owner ());
    EXPECT_EQ (tie._tied_object (), &kept);
    EXPECT_STREQ (tie._interface_repository_id (), "IDL:Outside:1.0");
  }
}
