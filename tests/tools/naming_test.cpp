// corbaname: URLs and initial references, resolved through omniNames (Debian's omniORB
// naming service) with the fault manager of the omniORB peer bound in it.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "NamingServiceProcess.h"
#include "PeerProcess.h"
#include "tao/Naming_Resolver.h"
#include "tao/ORB.h"
#include "tao/SystemException.h"

#ifndef TOVUFM_PEER_PATH
#define TOVUFM_PEER_PATH "" // the peer is not built: the tests that need it skip
#endif

namespace
{

  using TAO::Naming::Name;

  // Pairs a stringified name with the components expected from it, in path order.
  struct NameCase
  {
    // Has to be in canonical form, since the test also compares it with what name_to_string writes
    // back; a needlessly escaped spelling would fail there even if it parsed.
    const char *text;
    std::vector<std::pair<std::string, std::string>> components;
  };

  TEST (StringifiedName, ReadsComponentsIdsKindsAndEscapes)
  {
    // A dot splits id from kind and a slash splits components, unless a backslash precedes them:
    // a\.b.c\.d has one bare dot, so it gives the id a.b and the kind c.d. A lone dot stands for a
    // component with both parts empty, which keeps it apart from the empty text, a name of no
    // components.
    const NameCase cases[] = {
      { "", {} },
      { "a", { { "a", "" } } },
      { "a.b", { { "a", "b" } } },
      { "Tovufm/manager.fm", { { "Tovufm", "" }, { "manager", "fm" } } },
      { ".", { { "", "" } } },
      { ".k", { { "", "k" } } },
      { "a/./b", { { "a", "" }, { "", "" }, { "b", "" } } },
      { "a\\/b", { { "a/b", "" } } },
      { "a\\.b.c\\.d", { { "a.b", "c.d" } } },
      { "x\\\\", { { "x\\", "" } } },
      { "NE=1,Shelf=1", { { "NE=1,Shelf=1", "" } } },
    };
    for (const auto &c : cases)
      {
        SCOPED_TRACE (c.text);
        const Name name = TAO::Naming::string_to_name (c.text);
        // Fatal, because the loop below indexes the expected components by the size of the parsed
        // name.
        ASSERT_EQ (name.size (), c.components.size ());
        for (size_t i = 0; i < name.size (); ++i)
          {
            EXPECT_EQ (name[i].id, c.components[i].first);
            EXPECT_EQ (name[i].kind, c.components[i].second);
          }
        // The canonical form reads back to the same name.
        EXPECT_EQ (TAO::Naming::string_to_name (TAO::Naming::name_to_string (name)).size (),
                   name.size ());
        EXPECT_EQ (TAO::Naming::name_to_string (name), c.text);
      }
  }

  TEST (StringifiedName, RejectsMalformedNames)
  {
    // The texts cover an empty component at the start, in the middle and at the end, a dot with no
    // kind after it, a second bare dot in one component, and a backslash followed by nothing or by
    // a character that needs no escape.
    for (const char *text :
         { "/", "/a", "a/", "a//b", "a.", "a.b.c", "..", "a\\x", "a\\", "a/b./c" })
      {
        SCOPED_TRACE (text);
        try
          {
            TAO::Naming::string_to_name (text);
            ADD_FAILURE () << "accepted";
          }
        catch (const CORBA::BAD_PARAM &e)
          {
            // The minor code and the completion status are part of the contract, hence the try
            // block where EXPECT_THROW would check the type alone.
            EXPECT_EQ (e.minor (), CORBA::OMGVMCID | 9);
            EXPECT_EQ (e.completed (), CORBA::COMPLETED_NO);
          }
      }
  }

  // One omniNames and one peer for the whole suite: both take a moment to start.
  class CorbanameTest : public ::testing::Test
  {
  protected:
    static void SetUpTestSuite ()
    {
      try
        {
          // Doubles as the flag for the suite: once set-up is past the try block, names_ is
          // non-null only if both processes were constructed, because the handler resets it when
          // either one throws.
          names_ = std::make_unique<NamingServiceProcess> (TOVUFM_OMNINAMES_PATH);
          PeerProcess::Options options;
          options.mode = "sim";
          options.extra_args = { "--quiet", "--sim-alarms", "50", "--sim-new-alarm-ms", "0" };
          peer_ = std::make_unique<PeerProcess> (TOVUFM_PEER_PATH, options);
        }
      catch (const std::exception &e)
        {
          std::fprintf (stderr, "naming tests skipped: %s\n", e.what ());
          names_.reset (); // omniNames or the peer is missing: the tests skip
          return;
        }

      int argc = 1;
      char name[] = "naming_test";
      char *argv[] = { name, nullptr };
      // ORB_init returns the existing ORB when an id is already in use, so each ORB in this
      // program that needs its own settings has its own id.
      orb_ = CORBA::ORB_init (argc, argv, "naming_test");
      CORBA::Object_var root = orb_->string_to_object (names_->root_url ().c_str ());
      CORBA::Object_var context =
        TAO::Naming::bind_new_context (root.in (), TAO::Naming::string_to_name ("Tovufm"));
      CORBA::Object_var manager = orb_->string_to_object (peer_->manager_ior ().c_str ());
      // The name is relative to the new context, so from the root the manager is found as
      // Tovufm/manager.fm, the path the tests resolve.
      TAO::Naming::rebind (context.in (), TAO::Naming::string_to_name ("manager.fm"),
                           manager.in ());
    }

    // A skip raised here keeps the test body from running, so the bodies use names_, peer_ and
    // orb_ unchecked.
    void SetUp () override
    {
      if (!names_)
        GTEST_SKIP () << "needs omniNames (Debian package omniorb-nameserver) and the peer";
    }

    static void TearDownTestSuite ()
    {
      if (!names_)
        return;
      // The ORB goes down while both servers still run, and the static references are dropped here
      // so that none is left for static destruction at exit.
      orb_->destroy ();
      orb_ = CORBA::ORB::_nil ();
      peer_.reset ();
      names_.reset ();
    }

    // The empty protocol between the two colons means IIOP. The rest is appended as it is, so the
    // caller supplies the '#' and any escapes.
    static std::string url (const std::string &rest)
    {
      return "corbaname::127.0.0.1:" + std::to_string (names_->port ()) + rest;
    }

    // A nil reference ends the expression before a call is made through it. The argument may
    // belong to another ORB than orb_, as in the -ORBInitRef test, so the comparison must depend
    // on the object and not on the ORB.
    static bool is_the_manager (CORBA::Object_ptr obj)
    {
      CORBA::Object_var manager = orb_->string_to_object (peer_->manager_ior ().c_str ());
      return !CORBA::is_nil (obj) && obj->_is_equivalent (manager.in ())
             && obj->_is_a ("IDL:Tovufm/NorthboundFaultManager:1.0");
    }

    // Static because gtest makes a new fixture object for each test, while the processes and the
    // ORB are shared by them.
    static std::unique_ptr<NamingServiceProcess> names_;
    static std::unique_ptr<PeerProcess> peer_;
    static CORBA::ORB_var orb_;
  };

  std::unique_ptr<NamingServiceProcess> CorbanameTest::names_;
  std::unique_ptr<PeerProcess> CorbanameTest::peer_;
  CORBA::ORB_var CorbanameTest::orb_;

  TEST_F (CorbanameTest, ResolvesTheBoundManagerInEveryAddressForm)
  {
    const std::string port = std::to_string (names_->port ());
    // The last form shows that the scheme ignores case and that percent escapes are undone before
    // the name is split: %2F becomes the slash between the components and %2e the dot before the
    // kind.
    for (const std::string &u :
         { url ("#Tovufm/manager.fm"), "corbaname:iiop:127.0.0.1:" + port + "#Tovufm/manager.fm",
           "corbaname:iiop:1.2@127.0.0.1:" + port + "/NameService#Tovufm/manager.fm",
           "CORBANAME::127.0.0.1:" + port + "#Tovufm%2Fmanager%2efm" })
      {
        SCOPED_TRACE (u);
        CORBA::Object_var obj = orb_->string_to_object (u.c_str ());
        EXPECT_TRUE (is_the_manager (obj.in ()));
      }
  }

  TEST_F (CorbanameTest, WithoutANameGivesTheNamingContext)
  {
    CORBA::Object_var root = orb_->string_to_object (url ("").c_str ());
    ASSERT_FALSE (CORBA::is_nil (root.in ()));
    EXPECT_TRUE (root->_is_a ("IDL:omg.org/CosNaming/NamingContext:1.0"));
    // A name that is bound to a context resolves to that context, just as it would to an ordinary
    // object.
    CORBA::Object_var sub = orb_->string_to_object (url ("#Tovufm").c_str ());
    EXPECT_TRUE (sub->_is_a ("IDL:omg.org/CosNaming/NamingContext:1.0"));
  }

  TEST_F (CorbanameTest, NamesTheServiceDoesNotKnowAreObjectNotExist)
  {
    // NotFound (no such binding) and CannotProceed/NotFound (a path through an object that is
    // no context) both arrive as the service's user exceptions.
    for (const char *name :
         { "#Tovufm/missing", "#Missing/manager.fm", "#Tovufm/manager.fm/deeper" })
      {
        SCOPED_TRACE (name);
        try
          {
            CORBA::Object_var obj = orb_->string_to_object (url (name).c_str ());
            ADD_FAILURE () << "resolved";
          }
        catch (const CORBA::OBJECT_NOT_EXIST &e)
          {
            // The minor code tells an unresolved name from the OBJECT_NOT_EXIST a server raises
            // when it does not know the object of a request.
            EXPECT_EQ (e.minor (), TAO::Naming::name_not_resolved);
            EXPECT_EQ (e.completed (), CORBA::COMPLETED_NO);
          }
      }
  }

  TEST_F (CorbanameTest, MalformedUrlsAreBadParamBeforeAnyTraffic)
  {
    // Port 1 has no listener: a request would give TRANSIENT, not BAD_PARAM.
    for (const char *u :
         { "corbaname::127.0.0.1:1#a//b", "corbaname::127.0.0.1:1#a.", "corbaname::127.0.0.1:1#%zz",
           "corbaname::127.0.0.1:1#a%2", "corbaname:rir:NameService#a" })
      {
        SCOPED_TRACE (u);
        // The Object_var owns whatever reference comes back, so nothing leaks if a URL is accepted
        // by mistake.
        EXPECT_THROW (CORBA::Object_var (orb_->string_to_object (u)), CORBA::BAD_PARAM);
      }
  }

  TEST_F (CorbanameTest, AnUnreachableNamingServiceIsTransient)
  {
    const std::string u =
      "corbaname::127.0.0.1:" + std::to_string (free_loopback_port ()) + "#Tovufm/manager.fm";
    EXPECT_THROW (CORBA::Object_var (orb_->string_to_object (u.c_str ())), CORBA::TRANSIENT);
  }

  TEST_F (CorbanameTest, InitialReferencesComeFromOrbInitRef)
  {
    std::string init_ref = "NameService=" + names_->root_url ();
    int argc = 3;
    char name[] = "naming_test", option[] = "-ORBInitRef";
    char *argv[] = { name, option, init_ref.data (), nullptr };
    // Initial references belong to the ORB that was given them, so this one is separate and orb_
    // stays without any for the checks further down.
    CORBA::ORB_var orb = CORBA::ORB_init (argc, argv, "with_init_ref");
    // ORB_init takes the option and its value out of argv: 3 entries become 1, the program name.
    EXPECT_EQ (argc, 1);

    CORBA::Object_var root = orb->resolve_initial_references ("NameService");
    EXPECT_TRUE (root->_is_a ("IDL:omg.org/CosNaming/NamingContext:1.0"));
    // With nothing after "rir:" the id defaults to NameService, so this URL and the one that
    // spells the id out lead to the same object.
    CORBA::Object_var obj = orb->string_to_object ("corbaname:rir:#Tovufm/manager.fm");
    EXPECT_TRUE (is_the_manager (obj.in ()));
    CORBA::Object_var again =
      orb->string_to_object ("corbaname:rir:/NameService#Tovufm/manager.fm");
    EXPECT_TRUE (is_the_manager (again.in ()));

    EXPECT_THROW (CORBA::Object_var (orb->resolve_initial_references ("InterfaceRepository")),
                  CORBA::ORB::InvalidName);
    // Without the option there is nothing to resolve "rir:" with.
    EXPECT_THROW (CORBA::Object_var (orb_->resolve_initial_references ("NameService")),
                  CORBA::ORB::InvalidName);
    // The same missing reference is InvalidName when asked for directly, but BAD_PARAM when the
    // lookup is one step in reading a URL.
    EXPECT_THROW (CORBA::Object_var (orb_->string_to_object ("corbaname:rir:#Tovufm/manager.fm")),
                  CORBA::BAD_PARAM);
    orb->destroy ();
  }

  TEST (OrbInitRef, NeedsAnIdAndAUrl)
  {
    for (const char *value : { "NameService", "=corbaloc::h/x", "NameService=", "" })
      {
        SCOPED_TRACE (value);
        std::string v = value;
        int argc = 3;
        char name[] = "naming_test", option[] = "-ORBInitRef";
        char *argv[] = { name, option, v.data (), nullptr };
        // The id is reused in each round, which relies on a failed ORB_init leaving no ORB
        // registered under it; otherwise the next round would get that ORB and no exception.
        EXPECT_THROW (CORBA::ORB_init (argc, argv, "bad_init_ref"), CORBA::BAD_PARAM);
        EXPECT_EQ (argc, 3);
      }
  }

  TEST (OrbInitRef, ReferencesThatResolveThroughEachOtherEndInBadParam)
  {
    // Each resolves "rir:" through the next, and the last through the first: without an end
    // to the chain, the resolution would recurse until the stack ran out.
    struct Case
    {
      const char *what;
      std::vector<std::string> refs;
    };
    const Case cases[] = {
      { "itself", { "NameService=corbaname:rir:#a" } },
      { "itself without a name", { "NameService=corbaname:rir:" } },
      { "one another",
        { "NameService=corbaname:rir:/Other#a", "Other=corbaname:rir:/NameService" } },
    };
    for (const Case &c : cases)
      {
        SCOPED_TRACE (c.what);
        // Owns the text that argv points into. It is filled completely before the first pointer is
        // taken, because a later push_back could move the strings and leave the pointers dangling.
        std::vector<std::string> storage = { "naming_test" };
        for (const std::string &r : c.refs)
          {
            storage.push_back ("-ORBInitRef");
            storage.push_back (r);
          }
        std::vector<char *> argv;
        for (std::string &s : storage)
          argv.push_back (&s[0]);
        argv.push_back (nullptr);
        int argc = static_cast<int> (storage.size ());
        // Creation succeeds even with a cycle, since the references are resolved when they are
        // used. In the last case "rir:" leads to NameService, that to Other, and Other back to
        // NameService.
        CORBA::ORB_var orb = CORBA::ORB_init (argc, argv.data (), "cyclic_init_ref");
        EXPECT_THROW (CORBA::Object_var (orb->string_to_object ("corbaname:rir:#a")),
                      CORBA::BAD_PARAM);
        EXPECT_THROW (CORBA::Object_var (orb->resolve_initial_references ("NameService")),
                      CORBA::BAD_PARAM);
        // Frees the id, so that the next round creates an ORB with its own references and does not
        // get this one back.
        orb->destroy ();
      }
  }

} // namespace
