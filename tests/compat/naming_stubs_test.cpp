// The CosNaming stubs: the user exceptions' members decoded from literal octets in both
// byte orders, and every NamingContext, NamingContextExt and BindingIterator operation
// against omniNames, the naming service of Debian's omniORB.
#include "CdrOctets.h"
#include "NamingServiceProcess.h"

#include "orbsvcs/CosNamingC.h"
#include "tao/ORB.h"
#include "tao/SystemException.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

using tovufm_test::hex;
using tovufm_test::InputOver;

namespace
{
  // Sizes the sequence before filling it, because assigning through an index does not grow a CORBA
  // sequence. Assigning a const char * to a string member copies the text, so the literals or
  // temporaries passed in need to live only until this returns. An empty list gives a name of
  // length zero.
  CosNaming::Name name_of (std::initializer_list<std::pair<const char *, const char *>> parts)
  {
    CosNaming::Name n;
    n.length (static_cast<CORBA::ULong> (parts.size ()));
    CORBA::ULong i = 0;
    for (const auto &p : parts)
      {
        n[i].id = p.first;
        n[i].kind = p.second;
        ++i;
      }
    return n;
  }
}

// ---------------------------------------------------------------------- decoding

TEST (NamingExceptionDecoding, NotFoundReadsItsReasonAndRestOfNameInEitherByteOrder)
{
  // why = not_context (1), rest_of_name = [ {"fm", "x"} ]: the members after the id.
  const struct
  {
    int order;
    // Each string carries a length that counts its terminating NUL: "fm" is 3 followed by 66 6d
    // 00. The lone 00 after it is padding that brings the next length back to a multiple of four,
    // and "x" is then 2 followed by 78 00.
    const char *octets;
  } cases[] = {
    { ACE_CDR::BYTE_ORDER_LITTLE_ENDIAN,
      "01000000 | 01000000 | 03000000 666d00 00 | 02000000 7800" },
    { ACE_CDR::BYTE_ORDER_BIG_ENDIAN, "00000001 | 00000001 | 00000003 666d00 00 | 00000002 7800" },
  };
  for (const auto &c : cases)
    {
      SCOPED_TRACE (c.octets);
      InputOver in (hex (c.octets), c.order);
      CosNaming::NamingContext::NotFound e;
      e._tao_decode (in);
      EXPECT_EQ (e.why, CosNaming::NamingContext::not_context);
      ASSERT_EQ (e.rest_of_name.length (), 1u);
      EXPECT_STREQ (e.rest_of_name[0].id.in (), "fm");
      EXPECT_STREQ (e.rest_of_name[0].kind.in (), "x");
      // The readable form has to give the enumerator's name, not just its number.
      EXPECT_NE (e._info ().find ("not_context"), ACE_CString::npos) << e._info ();
    }
}

// Both inputs are little-endian. The first has reason 3, one past not_object (2), with an empty
// name. The second has a valid reason 0 and announces two components, but its octets end after the
// first component's empty id, before its kind.
TEST (NamingExceptionDecoding, AReasonBeyondTheEnumOrACutNameIsMarshal)
{
  for (const char *octets : { "03000000 00000000", "00000000 02000000 01000000 00" })
    {
      SCOPED_TRACE (octets);
      InputOver in (hex (octets), ACE_CDR::BYTE_ORDER_LITTLE_ENDIAN);
      CosNaming::NamingContext::NotFound e;
      EXPECT_THROW (e._tao_decode (in), CORBA::MARSHAL);
    }
}

TEST (NamingExceptionDecoding, EncodingWritesTheIdThenTheMembers)
{
  CosNaming::NamingContext::NotFound e (CosNaming::NamingContext::missing_node,
                                        name_of ({ { "a", "" } }));
  // Encoding includes the repository id, while the decoding tests above start after it, so the
  // expected octets are assembled in two parts.
  TAO_OutputCDR out;
  e._tao_encode (out);
  const std::string id = "IDL:omg.org/CosNaming/NamingContext/NotFound:1.0";
  // The id has 48 characters, so its length with the NUL is 49. That fits in the lowest octet and
  // leaves the other three zero; an id of 255 characters or more would need them too.
  tovufm_test::Octets expected = { static_cast<std::uint8_t> (id.size () + 1), 0, 0, 0 };
  expected.insert (expected.end (), id.begin (), id.end ());
  expected.push_back (0);
  // Length, id and NUL take 4 + 48 + 1 = 53 octets, so three zeros pad to 56, where the aligned
  // reason begins.
  while (expected.size () % 4 != 0)
    expected.push_back (0);
  // Reason 0 (missing_node), one component, id "a" as length 2 with 61 00 and two octets of
  // padding, then the empty kind as length 1 with just its NUL.
  const tovufm_test::Octets members = hex ("00000000 01000000 02000000 6100 0000 01000000 00");
  expected.insert (expected.end (), members.begin (), members.end ());
  // The ORB writes its native order; these octets are the little-endian form.
  if (ACE_CDR_BYTE_ORDER == ACE_CDR::BYTE_ORDER_LITTLE_ENDIAN)
    {
      EXPECT_EQ (tovufm_test::octets_of (out), expected);
    }
}

// ---------------------------------------------------------------------- against omniNames

class NamingStubs : public ::testing::Test
{
protected:
  // One server process and one ORB serve the whole suite, so bindings outlive the test that makes
  // them. That is why each test works under its own top-level name and removes it at the end.
  static void SetUpTestSuite ()
  {
    try
      {
        // If the constructor throws, names_ stays null. SetUp and TearDownTestSuite both take that
        // null to mean that there is neither a server nor an ORB.
        names_ = std::make_unique<NamingServiceProcess> (TOVUFM_OMNINAMES_PATH);
      }
    catch (const std::exception &e)
      {
        std::fprintf (stderr, "naming stub tests skipped: %s\n", e.what ());
        return;
      }
    int argc = 1;
    char name[] = "naming_stubs_test";
    char *argv[] = { name, nullptr };
    orb_ = CORBA::ORB_init (argc, argv, "naming_stubs_test");
  }

  static void TearDownTestSuite ()
  {
    // Without a server, ORB_init was never reached and orb_ is still nil, so there is nothing to
    // destroy.
    if (!names_)
      return;
    // The ORB goes first, while the server it may hold connections to is still running; only then
    // is the process object released.
    orb_->destroy ();
    orb_ = CORBA::ORB::_nil ();
    names_.reset ();
  }

  void SetUp () override
  {
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so the tests may use
    // root without checking it.
    if (!names_)
      GTEST_SKIP () << "needs omniNames (Debian package omniorb-nameserver)";
    CORBA::Object_var obj = orb_->string_to_object (names_->root_url ().c_str ());
    this->root = CosNaming::NamingContextExt::_narrow (obj.in ());
    ASSERT_FALSE (CORBA::is_nil (this->root.in ()));
  }

  static std::unique_ptr<NamingServiceProcess> names_;
  static CORBA::ORB_var orb_;
  // Obtained afresh by SetUp for each test, since googletest creates a new fixture object every
  // time; only the static members are shared.
  CosNaming::NamingContextExt_var root;
};

std::unique_ptr<NamingServiceProcess> NamingStubs::names_;
CORBA::ORB_var NamingStubs::orb_;

TEST_F (NamingStubs, BindResolveRebindAndUnbind)
{
  CosNaming::NamingContext_var dir = this->root->bind_new_context (name_of ({ { "bind", "" } }));
  const CosNaming::Name entry = name_of ({ { "bind", "" }, { "entry", "obj" } });
  // Binds the context inside itself as a plain object: bind, unlike bind_context, records an
  // object binding even when the target is a naming context.
  this->root->bind (entry, dir.in ());
  EXPECT_THROW (this->root->bind (entry, dir.in ()), CosNaming::NamingContext::AlreadyBound);

  CORBA::Object_var found = this->root->resolve (entry);
  EXPECT_TRUE (found->_is_equivalent (dir.in ()));
  // In the string form a dot separates id from kind and a slash separates components, so
  // "bind/entry.obj" is the same name as entry; "bind" without a dot has an empty kind.
  CORBA::Object_var by_string = this->root->resolve_str ("bind/entry.obj");
  EXPECT_TRUE (by_string->_is_equivalent (dir.in ()));

  // The name is still bound here. rebind replaces the target where bind has just raised
  // AlreadyBound.
  this->root->rebind (entry, this->root.in ());
  CORBA::Object_var again = this->root->resolve (entry);
  EXPECT_TRUE (again->_is_equivalent (this->root.in ()));

  this->root->unbind (entry);
  try
    {
      CORBA::Object_var gone = this->root->resolve (entry);
      ADD_FAILURE () << "resolved after unbind";
    }
  catch (const CosNaming::NamingContext::NotFound &e)
    {
      EXPECT_EQ (e.why, CosNaming::NamingContext::missing_node);
      // rest_of_name holds the part that could not be resolved: "bind" was found, so only "entry"
      // is left.
      ASSERT_EQ (e.rest_of_name.length (), 1u);
      EXPECT_STREQ (e.rest_of_name[0].id.in (), "entry");
    }
  // Unbinding removes just the name; the context lives on until destroy, which succeeds because
  // its sole entry was unbound above.
  this->root->unbind (name_of ({ { "bind", "" } }));
  dir->destroy ();
}

TEST_F (NamingStubs, APathThroughAnObjectIsNotContextAndAMissingOneMissingNode)
{
  CosNaming::NamingContext_var dir = this->root->bind_new_context (name_of ({ { "path", "" } }));
  // The target is itself a naming context, but rebind records it as an object. The last lookup
  // below therefore fails because of the kind of binding, not because of what the reference points
  // to.
  dir->rebind (name_of ({ { "leaf", "" } }), this->root.in ());
  const struct
  {
    // The missing component is the last one in the first case and the first one in the second; the
    // reason is the same for both.
    const char *name;
    CosNaming::NamingContext::NotFoundReason why;
  } cases[] = { { "path/nothing", CosNaming::NamingContext::missing_node },
                { "nowhere/leaf", CosNaming::NamingContext::missing_node } };
  for (const auto &c : cases)
    {
      SCOPED_TRACE (c.name);
      try
        {
          CORBA::Object_var obj = this->root->resolve_str (c.name);
          ADD_FAILURE () << "resolved";
        }
      catch (const CosNaming::NamingContext::NotFound &e)
        {
          EXPECT_EQ (e.why, c.why);
        }
    }
  // The leaf is bound as an object: a name through it cannot go on.
  try
    {
      CORBA::Object_var obj = this->root->resolve_str ("path/leaf/deeper");
      ADD_FAILURE () << "resolved";
    }
  catch (const CosNaming::NamingContext::NotFound &e)
    {
      EXPECT_EQ (e.why, CosNaming::NamingContext::not_context);
    }
  catch (const CosNaming::NamingContext::CannotProceed &e)
    {
      // A service may report the blocked path this way instead. Either answer passes, as long as
      // some of the name is left unresolved.
      EXPECT_GE (e.rest_of_name.length (), 1u);
    }
  dir->unbind (name_of ({ { "leaf", "" } }));
  this->root->unbind (name_of ({ { "path", "" } }));
  dir->destroy ();
}

TEST_F (NamingStubs, EmptyNamesAreInvalidAndAFullContextCannotBeDestroyed)
{
  // The _var would release the reference if the call returned one instead of throwing.
  EXPECT_THROW (CORBA::Object_var (this->root->resolve (CosNaming::Name ())),
                CosNaming::NamingContext::InvalidName);
  CosNaming::NamingContext_var dir = this->root->bind_new_context (name_of ({ { "full", "" } }));
  dir->bind (name_of ({ { "x", "" } }), this->root.in ());
  EXPECT_THROW (dir->destroy (), CosNaming::NamingContext::NotEmpty);
  dir->unbind (name_of ({ { "x", "" } }));
  dir->destroy ();
  // The context is already destroyed, but its name in the root is a separate binding and has to be
  // removed as well.
  this->root->unbind (name_of ({ { "full", "" } }));
}

TEST_F (NamingStubs, ListGivesSomeBindingsAndTheIteratorTheRest)
{
  CosNaming::NamingContext_var dir = this->root->bind_new_context (name_of ({ { "many", "" } }));
  std::set<std::string> bound;
  for (int i = 0; i != 5; ++i)
    {
      const std::string id = "e" + std::to_string (i);
      dir->bind (name_of ({ { id.c_str (), "k" } }), this->root.in ());
      bound.insert (id);
    }
  // With the five objects this makes six bindings, and the only one of type ncontext.
  dir->bind_context (name_of ({ { "sub", "" } }), this->root.in ());

  CosNaming::BindingList_var first;
  CosNaming::BindingIterator_var rest;
  // Asks for at most two of the six bindings, so four must be left for the iterator; a nil
  // iterator would mean that nothing was left.
  dir->list (2, first.out (), rest.out ());
  ASSERT_EQ (first->length (), 2u);
  ASSERT_FALSE (CORBA::is_nil (rest.in ()));
  std::set<std::string> seen;
  bool saw_context = false;
  // Names in a listing are relative to the listed context and have a single component, so index 0
  // is the whole name.
  auto note = [&] (const CosNaming::Binding &b) {
    seen.insert (b.binding_name[0].id.in ());
    if (b.binding_type == CosNaming::ncontext)
      saw_context = true;
  };
  for (CORBA::ULong i = 0; i != first->length (); ++i)
    note (first[i]);
  CosNaming::Binding_var one;
  ASSERT_TRUE (rest->next_one (one.out ()));
  note (one.in ());
  CosNaming::BindingList_var more;
  // After two from list and one from next_one, three remain. next_n returns at most two at a time
  // and gives false once there are none, so that last list is not read.
  while (rest->next_n (2, more.out ()))
    for (CORBA::ULong i = 0; i != more->length (); ++i)
      note (more[i]);
  // The iterator is an object in the server; releasing the local reference would not remove it
  // there.
  rest->destroy ();
  bound.insert ("sub");
  // Listing order is not fixed, so the ids are compared as sets.
  EXPECT_EQ (seen, bound);
  EXPECT_TRUE (saw_context);

  for (int i = 0; i != 5; ++i)
    dir->unbind (name_of ({ { ("e" + std::to_string (i)).c_str (), "k" } }));
  // Removes only the name "sub"; the root context it refers to is untouched.
  dir->unbind (name_of ({ { "sub", "" } }));
  this->root->unbind (name_of ({ { "many", "" } }));
  dir->destroy ();
}

TEST_F (NamingStubs, StringNamesAndUrlsAreTheServicesOwn)
{
  // The C++ literal stands for a\/b.c/d. The escaped slash belongs to the first id, so the result
  // is "a/b" of kind "c", then "d" with an empty kind.
  CosNaming::Name_var n = this->root->to_name ("a\\/b.c/d");
  ASSERT_EQ (n->length (), 2u);
  EXPECT_STREQ (n[0].id.in (), "a/b");
  EXPECT_STREQ (n[0].kind.in (), "c");
  EXPECT_STREQ (n[1].id.in (), "d");
  CORBA::String_var s = this->root->to_string (n.in ());
  // The escape has to come back, or the text would parse as three components.
  EXPECT_STREQ (s.in (), "a\\/b.c/d");
  CORBA::String_var url = this->root->to_url (":127.0.0.1:2809", "a b");
  EXPECT_STREQ (url.in (), "corbaname::127.0.0.1:2809#a%20b");
  EXPECT_THROW (CosNaming::Name_var (this->root->to_name ("")),
                CosNaming::NamingContext::InvalidName);
  EXPECT_THROW (CORBA::String_var (this->root->to_url ("", "a")),
                CosNaming::NamingContextExt::InvalidAddress);
}

TEST_F (NamingStubs, NarrowingAskTheServiceOnlyForTheBaseInterfaces)
{
  // The IOR of omniNames' root names NamingContextExt: narrowing to it needs no request,
  // and a NamingContextExt is a NamingContext by its own answer.
  CosNaming::NamingContext_var as_base = CosNaming::NamingContext::_narrow (this->root.in ());
  EXPECT_FALSE (CORBA::is_nil (as_base.in ()));
  EXPECT_TRUE (this->root->_is_a ("IDL:omg.org/CosNaming/NamingContext:1.0"));
  EXPECT_FALSE (this->root->_is_a ("IDL:omg.org/CosNaming/BindingIterator:1.0"));
}

TEST_F (NamingStubs, CorbanameTellsAMissingNameFromAPathThroughAnObject)
{
  CosNaming::NamingContext_var dir = this->root->bind_new_context (name_of ({ { "url", "" } }));
  dir->rebind (name_of ({ { "leaf", "obj" } }), this->root.in ());
  // The fragment after # is a name in string form, which the ORB resolves at the naming service of
  // the address before it.
  const std::string base = "corbaname::127.0.0.1:" + std::to_string (names_->port ()) + "#";
  const struct
  {
    const char *name;
    // The expected detail text quotes the whole name and then the component at which resolution
    // stopped.
    const char *where;
  } cases[] = {
    { "url/none", "name \"url/none\": nothing is bound to \"none\"" },
    { "nowhere/leaf.obj", "name \"nowhere/leaf.obj\": nothing is bound to \"nowhere\"" },
    { "url/leaf.obj/deeper",
      "name \"url/leaf.obj/deeper\": \"leaf.obj\" is bound to an object, not to a naming context" },
  };
  for (const auto &c : cases)
    {
      SCOPED_TRACE (c.name);
      try
        {
          CORBA::Object_var obj = orb_->string_to_object ((base + c.name).c_str ());
          ADD_FAILURE () << "resolved";
        }
      catch (const CORBA::OBJECT_NOT_EXIST &e)
        {
          EXPECT_STREQ (e._tao_where (), c.where);
          EXPECT_EQ (e.completed (), CORBA::COMPLETED_NO);
        }
    }
  dir->unbind (name_of ({ { "leaf", "obj" } }));
  this->root->unbind (name_of ({ { "url", "" } }));
  dir->destroy ();
}
