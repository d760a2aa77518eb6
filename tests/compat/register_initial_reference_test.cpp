// register_initial_reference as TAO programs use it: an object handed to the ORB under an
// id comes back from resolve_initial_references and list_initial_services; ids that are
// empty or taken are InvalidName, a nil object BAD_PARAM.
#include "tao/ORB.h"
#include "tao/SystemException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
  // Puts a program name in front of the options, as ORB_init expects argv to begin with one.
  CORBA::ORB_ptr make_orb (const char *id, std::vector<std::string> options = {})
  {
    // When this outer vector grows, it moves the inner vectors without moving their strings, so
    // pointers from earlier calls stay valid.
    static std::vector<std::vector<std::string>> kept; // argv strings outlive ORB_init
    options.insert (options.begin (), "register_initial_reference");
    kept.push_back (options);
    std::vector<char *> argv;
    for (std::string &s : kept.back ())
      argv.push_back (&s[0]);
    argv.push_back (nullptr);
    // Leaves out the terminating nullptr.
    int argc = static_cast<int> (argv.size () - 1);
    return CORBA::ORB_init (argc, argv.data (), id);
  }

  // Copies the ids into std::string, as the sequence and its strings are freed on return.
  std::vector<std::string> listed (CORBA::ORB_ptr orb)
  {
    CORBA::ORB::ObjectIdList_var ids = orb->list_initial_services ();
    std::vector<std::string> out;
    for (CORBA::ULong i = 0; i != ids->length (); ++i)
      out.push_back (ids[i].in ());
    return out;
  }
}

TEST (RegisterInitialReference, TheObjectIsResolvedAndListedOnThatOrbOnly)
{
  CORBA::ORB_var orb = make_orb ("register_resolve");
  CORBA::Object_var mine = orb->string_to_object ("corbaloc::127.0.0.1:1/Mine");
  // Taken before registration as the baseline: the ORB should hold exactly one more count, and
  // give it back on destroy.
  CORBA::ULong const count = mine->_refcount_value ();
  orb->register_initial_reference ("MyService", mine.in ());
  EXPECT_EQ (mine->_refcount_value (), count + 1);

  CORBA::Object_var resolved = orb->resolve_initial_references ("MyService");
  // The very same object comes back, not an equivalent copy.
  EXPECT_EQ (resolved.in (), mine.in ());
  std::vector<std::string> const ids = listed (orb.in ());
  EXPECT_NE (std::find (ids.begin (), ids.end (), "MyService"), ids.end ());

  CORBA::ORB_var other = make_orb ("register_other");
  EXPECT_THROW (CORBA::Object_var (other->resolve_initial_references ("MyService")),
                CORBA::ORB::InvalidName);
  other->destroy ();

  // Gives up the test's extra count. Otherwise the final comparison would be off by one.
  resolved = CORBA::Object::_nil ();
  orb->destroy ();
  EXPECT_EQ (mine->_refcount_value (), count); // the ORB gave its count back
}

TEST (RegisterInitialReference, EmptyOrTakenIdsAreInvalidNameAndNilIsBadParam)
{
  CORBA::ORB_var orb = make_orb ("register_refused");
  CORBA::Object_var first = orb->string_to_object ("corbaloc::127.0.0.1:1/First");
  CORBA::Object_var second = orb->string_to_object ("corbaloc::127.0.0.1:1/Second");
  orb->register_initial_reference ("Taken", first.in ());
  // Covers the empty id, one registered just before, and two that the ORB provides itself.
  for (const char *id : { "", "Taken", "ORBPolicyManager", "PolicyCurrent" })
    {
      SCOPED_TRACE (id);
      EXPECT_THROW (orb->register_initial_reference (id, second.in ()), CORBA::ORB::InvalidName);
    }
  EXPECT_THROW (orb->register_initial_reference (nullptr, second.in ()), CORBA::ORB::InvalidName);
  try
    {
      // The id is free, so only the nil object can cause the refusal.
      orb->register_initial_reference ("Nil", CORBA::Object::_nil ());
      ADD_FAILURE () << "a nil object was registered";
    }
  catch (const CORBA::BAD_PARAM &e)
    {
      EXPECT_EQ (e.minor (), CORBA::OMGVMCID | 24);
    }
  // The first registration stands.
  CORBA::Object_var taken = orb->resolve_initial_references ("Taken");
  EXPECT_EQ (taken.in (), first.in ());
  orb->destroy ();
}

TEST (RegisterInitialReference, AnInitRefOnTheCommandLineComesFirst)
{
  CORBA::ORB_var orb =
    make_orb ("register_init_ref", { "-ORBInitRef", "Service=corbaloc::127.0.0.1:2/FromLine" });
  CORBA::Object_var registered = orb->string_to_object ("corbaloc::127.0.0.1:1/Registered");
  // Registering under an id given by -ORBInitRef is not refused, but resolving still returns the
  // command-line reference.
  orb->register_initial_reference ("Service", registered.in ());
  CORBA::Object_var resolved = orb->resolve_initial_references ("Service");
  CORBA::Object_var from_line = orb->string_to_object ("corbaloc::127.0.0.1:2/FromLine");
  // The two references were made separately from the same URL, so they are compared by equivalence
  // and not by pointer.
  EXPECT_TRUE (resolved->_is_equivalent (from_line.in ()));
  std::vector<std::string> const ids = listed (orb.in ());
  // The id is known from the command line and from the registration, yet must appear only once.
  EXPECT_EQ (std::count (ids.begin (), ids.end (), "Service"), 1);
  orb->destroy ();
}
