// ORB_init: which arguments it takes out of argv and how it reads them, one ORB per id,
// and what is left of an ORB after destroy.
#include "CoreTestSupport.h"

#include "tao/ORB_Core.h"
#include "tao/CORBA_String.h"

#include <functional>
#include <string>
#include <vector>

using namespace core_test;

namespace
{
  /// A writable argv with the terminating null pointer, as main receives it.
  class Args
  {
  public:
    // The strings are stored before any pointer is taken, because growing the vector may move them
    // and leave earlier pointers dangling. The closing null is not counted in argc_. A copy of an
    // Args would still point into the storage of the first one.
    Args (std::initializer_list<const char *> args)
    {
      for (const char *a : args)
        this->storage_.emplace_back (a);
      for (std::string &s : this->storage_)
        this->argv_.push_back (&s[0]);
      this->argv_.push_back (nullptr);
      this->argc_ = static_cast<int> (this->storage_.size ());
    }
    // Returned by reference because ORB_init lowers the count when it takes options out.
    int &argc () { return this->argc_; }
    char **argv () { return this->argv_.data (); }
    // Reads through argv_, not storage_: ORB_init rearranges the pointers, while the stored
    // strings keep their places.
    std::vector<std::string> left () const
    {
      std::vector<std::string> out;
      for (int i = 0; i < this->argc_; ++i)
        out.emplace_back (this->argv_[i]);
      return out;
    }

  private:
    std::vector<std::string> storage_;
    std::vector<char *> argv_;
    int argc_;
  };

  /// ORB_init of a fresh id, destroyed again at the end of the scope.
  struct Scoped_Orb
  {
    Scoped_Orb (Args &args, const char *id) : orb (CORBA::ORB_init (args.argc (), args.argv (), id))
    {
    }
    ~Scoped_Orb ()
    {
      try
        {
          this->orb->destroy ();
        }
      catch (const CORBA::BAD_INV_ORDER &)
        {
        }
    }
    CORBA::ORB_var orb;
  };
}

TEST (OrbInit, OptionsAreReadAndTakenOutOfArgvTheRestStaysInOrder)
{
  Args args{ "prog",
             "first",
             "-ORBDebugLevel",
             "2",
             "-x",
             "-orbconnecttimeout",
             "250",
             "second",
             "-ORBRoundTripTimeout",
             "1500",
             "-ORBMaxMessageSize",
             "4096",
             "last" };
  Scoped_Orb s (args, "options");
  const TAO::ORB_Options &o = s.orb->orb_core ()->options ();
  EXPECT_EQ (o.debug_level, 2);
  EXPECT_EQ (o.connect_timeout_ms, 250u);
  EXPECT_EQ (o.roundtrip_timeout_ms, 1500u);
  EXPECT_EQ (o.max_message_size, 4096u);
  EXPECT_EQ (args.left (), (std::vector<std::string>{ "prog", "first", "-x", "second", "last" }));
  EXPECT_EQ (args.argv ()[args.argc ()], nullptr);
  CORBA::String_var id = s.orb->id ();
  EXPECT_STREQ (id.in (), "options");
}

TEST (OrbInit, DefaultsWithoutOptions)
{
  Args args{ "prog", "arg" };
  Scoped_Orb s (args, "defaults");
  const TAO::ORB_Options &o = s.orb->orb_core ()->options ();
  EXPECT_EQ (o.debug_level, 0);
  EXPECT_EQ (o.connect_timeout_ms, 10000u);
  EXPECT_EQ (o.roundtrip_timeout_ms, 0u);
  EXPECT_EQ (o.max_message_size, 64u * 1024 * 1024);
  EXPECT_EQ (args.left (), (std::vector<std::string>{ "prog", "arg" }));

  int zero = 0;
  CORBA::ORB_var without_argv = CORBA::ORB_init (zero, nullptr, "defaults");
  EXPECT_EQ (without_argv.in (), s.orb.in ());
}

TEST (OrbInit, BadOptionsRaiseBadParamAndLeaveArgvAlone)
{
  const std::vector<std::vector<const char *>> bad = {
    { "prog", "-ORBUnknown", "1" },
    { "prog", "-ORB", "1" },
    { "prog", "-ORBDebugLevel" },
    { "prog", "-ORBDebugLevel", "11" },
    { "prog", "-ORBDebugLevel", "-1" },
    { "prog", "-ORBDebugLevel", "two" },
    { "prog", "-ORBDebugLevel", "" },
    { "prog", "-ORBConnectTimeout", "0" },
    { "prog", "-ORBConnectTimeout", "10ms" },
    { "prog", "-ORBRoundTripTimeout", "99999999999999999999" },
    { "prog", "-ORBRoundTripTimeout", "2147483648" },
    { "prog", "-ORBMaxMessageSize", "11" },
    { "prog", "-ORBMaxMessageSize", "4294967296" },
    { "prog", "ok", "-ORBDebugLevel", "1", "-ORBFoo", "x" },
  };
  for (const auto &argv : bad)
    {
      std::vector<std::string> storage (argv.begin (), argv.end ());
      std::vector<char *> ptrs;
      for (std::string &s : storage)
        ptrs.push_back (&s[0]);
      ptrs.push_back (nullptr);
      const std::vector<char *> before = ptrs;
      int argc = static_cast<int> (storage.size ());
      std::string what;
      for (const auto &s : storage)
        what += s + " ";
      EXPECT_THROW (CORBA::ORB_init (argc, ptrs.data (), "bad"), CORBA::BAD_PARAM) << what;
      EXPECT_EQ (argc, static_cast<int> (storage.size ())) << what;
      EXPECT_EQ (ptrs, before) << what;
    }
}

TEST (OrbInit, OneOrbPerIdUntilItIsDestroyed)
{
  Args a{ "prog" };
  CORBA::ORB_var first = CORBA::ORB_init (a.argc (), a.argv (), "shared");
  Args b{ "prog", "-ORBDebugLevel", "3" };
  CORBA::ORB_var again = CORBA::ORB_init (b.argc (), b.argv (), "shared");
  EXPECT_EQ (first.in (), again.in ());
  EXPECT_EQ (again->orb_core ()->options ().debug_level, 0); // the ORB that was there
  EXPECT_EQ (b.left (), std::vector<std::string>{ "prog" }); // still consumed

  Args c{ "prog", "-ORBId", "other" };
  CORBA::ORB_var other = CORBA::ORB_init (c.argc (), c.argv (), "shared");
  EXPECT_NE (other.in (), first.in ());
  CORBA::String_var other_id = other->id ();
  EXPECT_STREQ (other_id.in (), "other");
  other->destroy ();

  first->destroy ();
  Args d{ "prog" };
  CORBA::ORB_var fresh = CORBA::ORB_init (d.argc (), d.argv (), "shared");
  EXPECT_NE (fresh.in (), first.in ());
  fresh->destroy ();
}

TEST (OrbInit, AfterDestroyEveryOperationRaisesBadInvOrder)
{
  Args a{ "prog" };
  CORBA::ORB_var orb = CORBA::ORB_init (a.argc (), a.argv (), "doomed");
  CORBA::Object_var ref = orb->string_to_object ("corbaloc::127.0.0.1:1/k");
  CORBA::Object_var read_later;
  {
    // A reference read from a stream of this ORB, not evaluated yet.
    TAO_OutputCDR out;
    out << ref.in ();
    TAO_InputCDR in (out);
    TAO_InputCDR with_core (in.rd_ptr (), in.length (), ACE_CDR_BYTE_ORDER, 1, 2, orb->orb_core ());
    CORBA::Object_ptr p = nullptr;
    ASSERT_TRUE (with_core >> p);
    read_later = p;
  }
  orb->destroy ();

  auto expect_bad_inv_order = [] (const std::function<void ()> &f, const char *what) {
    try
      {
        f ();
        ADD_FAILURE () << what << " did not raise";
      }
    catch (const CORBA::BAD_INV_ORDER &e)
      {
        EXPECT_EQ (e.minor (), CORBA::OMGVMCID | 4) << what;
        EXPECT_EQ (e.completed (), CORBA::COMPLETED_NO) << what;
      }
  };
  expect_bad_inv_order ([&] { orb->destroy (); }, "destroy");
  expect_bad_inv_order ([&] { orb->shutdown (); }, "shutdown");
  expect_bad_inv_order ([&] { CORBA::Object_var o = orb->string_to_object ("corbaloc::h/k"); },
                        "string_to_object");
  expect_bad_inv_order ([&] { CORBA::String_var s = orb->object_to_string (ref.in ()); },
                        "object_to_string");
  expect_bad_inv_order ([&] { ref->_non_existent (); }, "an invocation");
  expect_bad_inv_order ([&] { read_later->_is_a ("IDL:x:1.0"); }, "an invocation after evaluation");
  EXPECT_TRUE (ref->_is_a ("IDL:omg.org/CORBA/Object:1.0")); // answered locally
}
