// CORBA::Object: counting and the holder types, identity of references, the three states
// (evaluated, holding only an IOR, local) and how each marshals.
#include "CoreTestSupport.h"

#include "tao/CDR.h"
#include "tao/CORBA_String.h"
#include "tao/IOP_IORC.h"
#include "tao/Object_KeyC.h"
#include "tao/Object_T.h"

#include <memory>
#include <thread>
#include <vector>

using namespace core_test;

namespace
{
  /// A reference holding only the IOR of @a url.
  CORBA::Object_var unevaluated (const std::string &url)
  {
    // This reference is a temporary source: lazy makes a second one from it, and the first is
    // released on return.
    CORBA::Object_var obj = object (url);
    return lazy (obj.in ());
  }

  /// A reference as a stream hands it over.
  CORBA::Object_var read_back (CORBA::Object_ptr obj)
  {
    // Written and read in the same process, so the round trip holds in either byte order. The
    // returned holder adopts the count that the extraction gives out.
    TAO_OutputCDR out;
    out << obj;
    TAO_InputCDR in (out);
    CORBA::Object_ptr p = nullptr;
    EXPECT_TRUE (in >> p);
    return p;
  }

  // Counts its destructions, so a test can see that the last release deletes the object.
  struct Local_Object : CORBA::Object
  {
    Local_Object () : CORBA::Object (0) {}
    static int destroyed;
    ~Local_Object () override { ++destroyed; }
  };
  int Local_Object::destroyed = 0;
}

TEST (Object, CountsFollowDuplicateReleaseAndTheHolders)
{
  CORBA::Object_ptr p = orb ()->string_to_object ("corbaloc::h:1/k");
  EXPECT_EQ (p->_refcount_value (), 1u);
  EXPECT_EQ (CORBA::Object::_duplicate (p), p);
  EXPECT_EQ (p->_refcount_value (), 2u);
  {
    CORBA::Object_var v (p);    // adopts one count
    CORBA::Object_var copy (v); // duplicates
    EXPECT_EQ (p->_refcount_value (), 3u);
    CORBA::Object_var moved (std::move (copy));
    EXPECT_EQ (copy.in (), nullptr);
    EXPECT_EQ (p->_refcount_value (), 3u);
    moved = CORBA::Object::_duplicate (moved.in ()); // the same pointer, one more count
    EXPECT_EQ (p->_refcount_value (), 3u);
    CORBA::Object_ptr given = v._retn ();
    EXPECT_EQ (v.in (), nullptr);
    CORBA::release (given);
    EXPECT_EQ (p->_refcount_value (), 2u);
    CORBA::Object_var holder (CORBA::Object::_duplicate (p));
    {
      CORBA::Object_out out (holder); // releases what the _var held
      EXPECT_EQ (holder.in (), nullptr);
      out = CORBA::Object::_duplicate (p);
    }
    EXPECT_EQ (holder.in (), p);
    EXPECT_EQ (p->_refcount_value (), 3u);
  }
  EXPECT_EQ (p->_refcount_value (), 1u);
  CORBA::release (p);

  // Nil everywhere.
  EXPECT_EQ (CORBA::Object::_duplicate (nullptr), nullptr);
  CORBA::release (static_cast<CORBA::Object_ptr> (nullptr));
  CORBA::Object::_tao_any_destructor (nullptr);
  EXPECT_TRUE (CORBA::is_nil (CORBA::Object::_nil ()));
  CORBA::Object_var nil;
  EXPECT_TRUE (CORBA::is_nil (nil.in ()));
  CORBA::Object_ptr plain = reinterpret_cast<CORBA::Object_ptr> (0x1);
  CORBA::Object_out cleared (plain);
  EXPECT_EQ (plain, nullptr);
}

TEST (Object, NarrowingsShareTheStubAndCountApart)
{
  CORBA::Object_var obj = object ("corbaloc::h:1/k");
  TAO_Stub *stub = obj->_stubobj ();
  const CORBA::ULong stub_count = stub->_refcount_value ();
  // Narrowing to CORBA::Object itself gives the same pointer with one more count, so the stub
  // gains no user.
  CORBA::Object_var same = CORBA::Object::_narrow (obj.in ());
  EXPECT_EQ (same.in (), obj.in ());
  EXPECT_EQ (obj->_refcount_value (), 2u);
  EXPECT_EQ (stub->_refcount_value (), stub_count);
}

TEST (Object, CountsStayRightUnderConcurrentDuplicateAndRelease)
{
  CORBA::Object_var obj = object ("corbaloc::h:1/k");
  // Eight threads each take and return two counts 20000 times. An update lost between them would
  // leave the count off 1 or delete the object early.
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back ([&obj] {
      for (int i = 0; i < 20000; ++i)
        {
          CORBA::Object_var copy = CORBA::Object::_duplicate (obj.in ());
          CORBA::Object_var narrowed = CORBA::Object::_narrow (copy.in ());
        }
    });
  for (std::thread &t : threads)
    t.join ();
  // Read after all joins, when no thread can change the count any more. The joins also keep obj
  // alive for the lambdas, which hold it by reference.
  EXPECT_EQ (obj->_refcount_value (), 1u);
}

TEST (Object, EquivalenceAndHashGoByAddressAndKey)
{
  struct Case
  {
    const char *a;
    const char *b;
    bool equivalent;
  };
  const Case cases[] = {
    { "corbaloc::h:1/k", "corbaloc::h:1/k", true },
    { "corbaloc::Host.Example:1/k", "corbaloc::host.example:1/k", true },
    { "corbaloc::h:1/k", "corbaloc:iiop:1.0@h:1/k", true }, // version is not identity
    { "corbaloc::h:1,:other:2/k", "corbaloc::h:1/k", true },
    { "corbaloc::h:1/k", "corbaloc::h:1/K", false },
    { "corbaloc::h:1/k", "corbaloc::h:2/k", false },
    { "corbaloc::h:1/k", "corbaloc::g:1/k", false },
  };
  for (const Case &c : cases)
    {
      CORBA::Object_var a = object (c.a);
      CORBA::Object_var b = unevaluated (c.b);
      EXPECT_EQ (a->_is_equivalent (b.in ()), c.equivalent) << c.a << " / " << c.b;
      EXPECT_EQ (b->_is_equivalent (a.in ()), c.equivalent) << c.b << " / " << c.a;
      if (c.equivalent)
        {
          for (CORBA::ULong max : { 1u, 7u, 1000u, 0xffffffffu })
            EXPECT_EQ (a->_hash (max), b->_hash (max)) << c.a << " max " << max;
        }
    }
  CORBA::Object_var a = object ("corbaloc::h:1/k");
  EXPECT_TRUE (a->_is_equivalent (a.in ()));
  EXPECT_FALSE (a->_is_equivalent (nullptr));
  EXPECT_EQ (a->_hash (0), 0u);
  for (int i = 0; i < 50; ++i)
    {
      CORBA::Object_var r = object ("corbaloc::h:1/key" + std::to_string (i));
      EXPECT_LE (r->_hash (5), 5u);
    }
}

TEST (Object, AReferenceReadFromAStreamIsEvaluatedAtOnce)
{
  CORBA::Object_var obj = object ("corbaloc::h:1/k");
  CORBA::Object_var read = read_back (obj.in ());
  EXPECT_TRUE (read->is_evaluated ());
  EXPECT_NE (read->_stubobj (), obj->_stubobj ());
  EXPECT_TRUE (read->_is_equivalent (obj.in ()));
  EXPECT_EQ (read->steal_ior (), nullptr); // nothing a narrowing could take away
  CORBA::ORB_var o = read->_get_orb ();    // the default ORB: the stream knew none
  EXPECT_EQ (o.in (), orb ());
}

TEST (Object, AReferenceHoldingOnlyItsIorIsEvaluatedOnFirstUse)
{
  CORBA::Object_var obj = unevaluated ("corbaloc::h:1/k");
  EXPECT_FALSE (obj->is_evaluated ());
  EXPECT_EQ (obj->_stubobj (), nullptr);
  CORBA::Object::tao_object_initialize (obj.in ());
  EXPECT_TRUE (obj->is_evaluated ());
  ASSERT_NE (obj->_stubobj (), nullptr);
  TAO_Stub *stub = obj->_stubobj ();
  CORBA::Object::tao_object_initialize (obj.in ()); // at most once
  EXPECT_EQ (obj->_stubobj (), stub);
  EXPECT_EQ (obj->steal_ior (), nullptr); // nothing left to steal

  std::unique_ptr<TAO::ObjectKey> key (obj->_key ());
  ASSERT_EQ (key->length (), 1u);
  EXPECT_EQ ((*key)[0], 'k');
  EXPECT_FALSE (obj->_is_local ());
  EXPECT_FALSE (obj->_is_collocated ());
  EXPECT_EQ (obj->_servant (), nullptr);
  EXPECT_STREQ (obj->_interface_repository_id (), "IDL:omg.org/CORBA/Object:1.0");
}

TEST (Object, AReferenceWithoutItsIorHasNothingToMarshalOrInvoke)
{
  CORBA::Object_var obj = unevaluated ("corbaloc::h:1/k");
  // The caller takes over the IOR. The object stays unevaluated and now has neither IOR nor stub,
  // which the checks below rely on.
  std::unique_ptr<IOP::IOR> ior (obj->steal_ior ());
  ASSERT_NE (ior.get (), nullptr);
  EXPECT_EQ (ior->profiles.length (), 1u);
  EXPECT_FALSE (obj->is_evaluated ());
  TAO_OutputCDR out;
  // Marshaling reports the failure through the stream, while evaluating and invoking throw.
  EXPECT_FALSE (out << obj.in ());
  EXPECT_THROW (CORBA::Object::tao_object_initialize (obj.in ()), CORBA::INV_OBJREF);
  EXPECT_THROW (obj->_non_existent (), CORBA::INV_OBJREF);
}

TEST (Object, LocalObjectsAnswerForThemselves)
{
  // The counter is static, so it is set back here for the case that the test runs more than once
  // in a process.
  Local_Object::destroyed = 0;
  {
    // A new object starts with one count, which the holder adopts. Leaving the block releases it,
    // and the counter must then be 1.
    CORBA::Object_var local = new Local_Object;
    EXPECT_TRUE (local->_is_local ());
    EXPECT_TRUE (local->is_evaluated ());
    EXPECT_EQ (local->_stubobj (), nullptr);
    // There is no stub to send a request through, so these answers come from the object itself.
    EXPECT_TRUE (local->_is_a ("IDL:omg.org/CORBA/Object:1.0"));
    EXPECT_FALSE (local->_is_a ("IDL:Tovufm/AlarmConsumer:1.0"));
    EXPECT_FALSE (local->_non_existent ());
    EXPECT_FALSE (local->can_convert_to_ior ());
    TAO_OutputCDR out;
    // A local object has no IOR, so there is nothing to write.
    EXPECT_FALSE (out << local.in ());
    EXPECT_TRUE (local->_is_equivalent (local.in ()));
    EXPECT_LE (local->_hash (10), 10u);
    EXPECT_THROW (local->_is_a (nullptr), CORBA::BAD_PARAM);
    EXPECT_THROW (local->_get_interface (), CORBA::NO_IMPLEMENT);
  }
  EXPECT_EQ (Local_Object::destroyed, 1);
}

TEST (Object, ConvertToIorGivesTheStringifiedReference)
{
  CORBA::Object_var obj = object ("corbaloc::h:1/k");
  CORBA::String_var expected = orb ()->object_to_string (obj.in ());
  // With true the result starts with "IOR:" and the prefix argument is not used, so it may be
  // null. The returned strings belong to the caller, hence the String_var holders.
  CORBA::String_var omg = obj->convert_to_ior (true, nullptr);
  EXPECT_STREQ (omg.in (), expected.in ());
  CORBA::String_var prefixed = obj->convert_to_ior (false, "X:");
  // The + 4 skips "IOR:", so the prefix stands in place of it and the hex digits after it are the
  // same.
  EXPECT_EQ (std::string (prefixed.in ()), "X:" + std::string (expected.in () + 4));
  EXPECT_TRUE (obj->can_convert_to_ior ());
}
