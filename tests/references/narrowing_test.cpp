// Narrowing and type tests of the three reference classes: which answers are local (they
// hold against an unreachable object, so nothing was sent), which go to the object, and
// how counts and stubs are shared across narrowing, duplication and release.
#include "ReferencesTestSupport.h"

#include "tao/CDR.h"
#include "tao/IOP_IORC.h"

#include <memory>

using namespace references_test;

namespace
{
  /// An object of this process implementing T: a local reference.
  template <typename T> struct Local : T
  {
    Local () : CORBA::Object (0) {}
  };

  struct Local_Plain : CORBA::Object
  {
    Local_Plain () : CORBA::Object (0) {}
  };

  template <typename T> class Narrowing : public ::testing::Test
  {
  };
  TYPED_TEST_SUITE (Narrowing, Reference_Classes);
}

TYPED_TEST (Narrowing, OwnIdAndObjectIdAreAnsweredLocallyOtherIdsByTheObject)
{
  typedef TypeParam T;
  CORBA::Object_var far = unreachable ();
  TAO_Objref_Var_T<T> ref = T::_unchecked_narrow (far.in ());
  ASSERT_NE (ref.in (), nullptr);
  EXPECT_TRUE (ref->_is_a (Interface<T>::id));
  EXPECT_TRUE (ref->_is_a ("IDL:omg.org/CORBA/Object:1.0"));
  // Not a local answer: the base asks the object, which cannot be reached.
  EXPECT_THROW (ref->_is_a (Interface<T>::other), CORBA::TRANSIENT);
  EXPECT_THROW (ref->_is_a ("IDL:Tovufm/AlarmConsumer:1.1"), CORBA::TRANSIENT);
  // A generic reference has no local answer for the class's id.
  EXPECT_THROW (far->_is_a (Interface<T>::id), CORBA::TRANSIENT);
}

TYPED_TEST (Narrowing, RemoteAnswersDecideNarrowAndGoToThePeer)
{
  typedef TypeParam T;
  Server server;
  server.then (answer (NO_EXCEPTION, Octets{ 0 }));
  server.then (answer (NO_EXCEPTION, Octets{ 1 }));
  server.then (answer (NO_EXCEPTION, Octets{ 1 }));
  CORBA::Object_var obj = object (url (server, "Obj"));

  EXPECT_EQ (T::_narrow (obj.in ()), nullptr);
  TAO_Objref_Var_T<T> narrowed = T::_narrow (obj.in ());
  ASSERT_NE (narrowed.in (), nullptr);
  TAO_Objref_Var_T<T> typed = T::_unchecked_narrow (obj.in ());
  EXPECT_TRUE (typed->_is_a (Interface<T>::other)); // asked; the server said yes

  const auto requests = server.requests ();
  ASSERT_EQ (requests.size (), 3u);
  for (const auto &r : requests)
    {
      EXPECT_EQ (r.operation, "_is_a");
      EXPECT_EQ (r.object_key, "Obj");
    }
  EXPECT_EQ (body_of (requests[0]), string_octets (Interface<T>::id));
  EXPECT_EQ (body_of (requests[2]), string_octets (Interface<T>::other));
}

TYPED_TEST (Narrowing, NarrowOfNilAndFailingTypeTests)
{
  typedef TypeParam T;
  EXPECT_EQ (T::_narrow (nullptr), nullptr);
  EXPECT_EQ (T::_unchecked_narrow (nullptr), nullptr);
  CORBA::Object_var far = unreachable ();
  EXPECT_THROW (T::_narrow (far.in ()), CORBA::TRANSIENT); // the _is_a failure reaches the caller
  EXPECT_EQ (far->_refcount_value (), 1u);
}

TYPED_TEST (Narrowing, UncheckedNarrowMakesANewReferenceThatSharesTheStub)
{
  typedef TypeParam T;
  CORBA::Object_var far = unreachable ();
  TAO_Stub *stub = far->_stubobj ();
  const CORBA::ULong stub_count = stub->_refcount_value ();

  TAO_Objref_Var_T<T> first = T::_unchecked_narrow (far.in ()); // sends nothing
  ASSERT_NE (first.in (), nullptr);
  EXPECT_NE (static_cast<CORBA::Object_ptr> (first.in ()), far.in ());
  EXPECT_EQ (first->_stubobj (), stub);
  EXPECT_EQ (stub->_refcount_value (), stub_count + 1);
  EXPECT_EQ (far->_refcount_value (), 1u);
  EXPECT_EQ (first->_refcount_value (), 1u);

  // Narrowing what already is a T gives yet another reference on the same stub.
  TAO_Objref_Var_T<T> second = T::_unchecked_narrow (first.in ());
  EXPECT_NE (second.in (), first.in ());
  EXPECT_EQ (second->_stubobj (), stub);
  EXPECT_EQ (stub->_refcount_value (), stub_count + 2);

  TAO_Objref_Var_T<T> dup = T::_duplicate (second.in ());
  EXPECT_EQ (dup.in (), second.in ());
  EXPECT_EQ (second->_refcount_value (), 2u);
  dup = TAO_Objref_Var_T<T> ();
  EXPECT_EQ (second->_refcount_value (), 1u);

  first = TAO_Objref_Var_T<T> ();
  second = TAO_Objref_Var_T<T> ();
  EXPECT_EQ (stub->_refcount_value (), stub_count);
}

TYPED_TEST (Narrowing, UncheckedNarrowOfAnUnevaluatedReferenceTakesItsIor)
{
  typedef TypeParam T;
  CORBA::Object_var far = unreachable ();
  CORBA::Object_var holder = lazy (far.in ());
  ASSERT_FALSE (holder->is_evaluated ());
  const Octets expected = octets_of (far.in ());

  TAO_Objref_Var_T<T> ref = T::_unchecked_narrow (holder.in ());
  ASSERT_NE (ref.in (), nullptr);
  EXPECT_FALSE (ref->is_evaluated ());
  EXPECT_EQ (octets_of (ref.in ()), expected);
  // The original gave its IOR away.
  EXPECT_EQ (holder->steal_ior (), nullptr);
  TAO_OutputCDR out;
  EXPECT_FALSE (out << holder.in ());
  EXPECT_EQ (T::_unchecked_narrow (holder.in ()), nullptr);
}

TYPED_TEST (Narrowing, LocalObjectsAreConvertedNotCopied)
{
  typedef TypeParam T;
  TAO_Objref_Var_T<T> local = new Local<T>;
  CORBA::Object_ptr as_object = local.in ();
  TAO_Objref_Var_T<T> same = T::_unchecked_narrow (as_object);
  EXPECT_EQ (same.in (), local.in ());
  EXPECT_EQ (local->_refcount_value (), 2u);
  TAO_Objref_Var_T<T> checked = T::_narrow (as_object); // its own _is_a says yes
  EXPECT_EQ (checked.in (), local.in ());
  EXPECT_EQ (local->_refcount_value (), 3u);

  CORBA::Object_var plain = new Local_Plain;
  EXPECT_EQ (T::_unchecked_narrow (plain.in ()), nullptr);
  EXPECT_EQ (T::_narrow (plain.in ()), nullptr);
  EXPECT_EQ (plain->_refcount_value (), 1u);
}

TYPED_TEST (Narrowing, StaticsAcceptNilAndTheRepositoryIdIsOneConstant)
{
  typedef TypeParam T;
  EXPECT_EQ (T::_duplicate (nullptr), nullptr);
  T::_tao_release (nullptr);
  T::_tao_any_destructor (nullptr);
  EXPECT_EQ (T::_nil (), nullptr);
  EXPECT_EQ (TAO::Objref_Traits<T>::nil (), nullptr);
  EXPECT_EQ (TAO::Objref_Traits<T>::duplicate (nullptr), nullptr);
  TAO::Objref_Traits<T>::release (nullptr);

  CORBA::Object_var far = unreachable ();
  TAO_Objref_Var_T<T> ref = T::_unchecked_narrow (far.in ());
  const char *id = ref->_interface_repository_id ();
  EXPECT_STREQ (id, Interface<T>::id);
  EXPECT_EQ (ref->_interface_repository_id (), id);

  // The Any destructor takes a count away, as _tao_release does.
  T::_duplicate (ref.in ());
  EXPECT_EQ (ref->_refcount_value (), 2u);
  T::_tao_any_destructor (ref.in ());
  EXPECT_EQ (ref->_refcount_value (), 1u);
  TAO::Objref_Traits<T>::duplicate (ref.in ());
  TAO::Objref_Traits<T>::release (ref.in ());
  EXPECT_EQ (ref->_refcount_value (), 1u);
}

TYPED_TEST (Narrowing, OutTypesClearThePointerOrReleaseTheVar)
{
  typedef TypeParam T;
  CORBA::Object_var far = unreachable ();
  TAO_Objref_Var_T<T> held = T::_unchecked_narrow (far.in ());
  T *keep = T::_duplicate (held.in ());
  {
    typename T::_out_type out (held); // releases what the _var held
    EXPECT_EQ (held.in (), nullptr);
    EXPECT_EQ (keep->_refcount_value (), 1u);
    out = T::_duplicate (keep);
  }
  EXPECT_EQ (held.in (), keep);
  EXPECT_EQ (keep->_refcount_value (), 2u);
  T *plain = keep;
  typename T::_out_type from_pointer (plain); // sets nil, releases nothing
  EXPECT_EQ (plain, nullptr);
  EXPECT_EQ (keep->_refcount_value (), 2u);
  CORBA::release (keep);
}
