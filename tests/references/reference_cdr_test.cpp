// CDR of the reference classes: insertion writes the reference's IOR (nil as the nil
// reference), extraction gives a new, not yet evaluated reference of the class, nil for
// the nil reference, and false with the target untouched for what is no reference.
#include "ReferencesTestSupport.h"

#include "tao/CDR.h"

using namespace references_test;
using tovufm_test::InputOver;

namespace
{
  template <typename T> class ReferenceCdr : public ::testing::Test
  {
  };
  TYPED_TEST_SUITE (ReferenceCdr, Reference_Classes);

  const Octets nil_reference = le32 (1) + Octets{ 0, 0, 0, 0 } + le32 (0);
}

TYPED_TEST (ReferenceCdr, InsertionWritesTheIorAndNilAsTheNilReference)
{
  typedef TypeParam T;
  CORBA::Object_var far = unreachable ();
  TAO_Objref_Var_T<T> ref = T::_unchecked_narrow (far.in ());
  const Octets expected = octets_of (far.in ());

  TAO_OutputCDR by_operator;
  ASSERT_TRUE (by_operator << ref.in ());
  EXPECT_EQ (tovufm_test::octets_of (by_operator), expected);
  TAO_OutputCDR by_member;
  ASSERT_TRUE (ref->marshal (by_member));
  EXPECT_EQ (tovufm_test::octets_of (by_member), expected);
  TAO_OutputCDR by_traits;
  ASSERT_TRUE (TAO::Objref_Traits<T>::marshal (ref.in (), by_traits));
  EXPECT_EQ (tovufm_test::octets_of (by_traits), expected);

  TAO_OutputCDR nil_by_operator;
  ASSERT_TRUE (nil_by_operator << static_cast<T *> (nullptr));
  EXPECT_EQ (tovufm_test::octets_of (nil_by_operator), nil_reference);
  TAO_OutputCDR nil_by_traits;
  ASSERT_TRUE (TAO::Objref_Traits<T>::marshal (nullptr, nil_by_traits));
  EXPECT_EQ (tovufm_test::octets_of (nil_by_traits), nil_reference);
}

TYPED_TEST (ReferenceCdr, ExtractionGivesANewReferenceOfTheClass)
{
  typedef TypeParam T;
  CORBA::Object_var far = unreachable ();
  const Octets octets = octets_of (far.in ());
  InputOver in (octets, tovufm_test::little_endian);
  T *got = nullptr;
  ASSERT_TRUE (in.cdr () >> got); // no type test: nothing is sent
  TAO_Objref_Var_T<T> owned (got);
  ASSERT_NE (got, nullptr);
  EXPECT_TRUE (got->is_evaluated ());
  EXPECT_EQ (got->_refcount_value (), 1u);
  EXPECT_EQ (got->_stubobj ()->_refcount_value (), 1u); // the temporary's count is gone
  EXPECT_EQ (octets_of (got), octets);
  EXPECT_TRUE (got->_is_a (Interface<T>::id)); // the class's own answer
  EXPECT_TRUE (got->_is_equivalent (far.in ()));
}

TYPED_TEST (ReferenceCdr, NilExtractsAsNilInBothByteOrders)
{
  typedef TypeParam T;
  const Octets big = Octets{ 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0 };
  for (auto c : { std::make_pair (nil_reference, tovufm_test::little_endian),
                  std::make_pair (big, tovufm_test::big_endian) })
    {
      InputOver in (c.first, c.second);
      CORBA::Object_var far = unreachable ();
      TAO_Objref_Var_T<T> held = T::_unchecked_narrow (far.in ());
      T *target = held.in (); // overwritten, not released
      ASSERT_TRUE (in.cdr () >> target);
      EXPECT_EQ (target, nullptr);
      EXPECT_EQ (held->_refcount_value (), 1u);
    }
}

TYPED_TEST (ReferenceCdr, WhatIsNoReferenceLeavesTheTargetAlone)
{
  typedef TypeParam T;
  const Octets bad[] = {
    Octets{}, le32 (5) + Octets{ 'I', 'D', 'L' },        // type id cut short
    le32 (1) + Octets{ 0, 0, 0, 0 } + le32 (0x40000000), // absurd profile count
    le32 (0xfffffff0),                                   // absurd type id length
  };
  for (const Octets &o : bad)
    {
      InputOver in (o, tovufm_test::little_endian);
      T *target = reinterpret_cast<T *> (0x10);
      EXPECT_FALSE (in.cdr () >> target);
      EXPECT_EQ (target, reinterpret_cast<T *> (0x10));
    }
}

TYPED_TEST (ReferenceCdr, NarrowingAGenericReferenceReadFromCdrLeavesItWhole)
{
  typedef TypeParam T;
  CORBA::Object_var far = unreachable ();
  const Octets octets = octets_of (far.in ());
  InputOver in (octets, tovufm_test::little_endian);
  CORBA::Object_ptr raw = nullptr;
  ASSERT_TRUE (in.cdr () >> raw);
  CORBA::Object_var generic (raw);
  TAO_Objref_Var_T<T> narrowed = T::_unchecked_narrow (generic.in ());
  ASSERT_NE (narrowed.in (), nullptr);
  // Whoever else holds the generic reference can still pass it on.
  EXPECT_EQ (octets_of (generic.in ()), octets);
  EXPECT_EQ (octets_of (narrowed.in ()), octets);
  EXPECT_EQ (narrowed->_stubobj (), generic->_stubobj ());
}
