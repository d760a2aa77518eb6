// Records and sequences in an Any, without a stream: what each insertion form leaves in the
// Any, who owns the value, and when extraction refuses.
#include "TovufmC.h"
#include "FixtureValues.h"

#include <gtest/gtest.h>

using fixture_values::make;
using fixture_values::mismatch;

namespace
{
  /// Extraction of a T from @a any fails with a null pointer in both forms.
  template <class T> void expect_refused (const CORBA::Any &any, const char *what)
  {
    static T elsewhere; // any pointer but null, to see it cleared
    const T *value = &elsewhere;
    EXPECT_FALSE (any >>= value) << what;
    EXPECT_EQ (value, nullptr) << what;
    T *mutable_value = &elsewhere;
    EXPECT_FALSE (any >>= mutable_value) << what;
    EXPECT_EQ (mutable_value, nullptr) << what;
  }

  /// Passes a reference whose address is null, as an argument object does for an out value
  /// that has not arrived. The sanitizer would stop at the null reference itself.
  template <class T>
  __attribute__ ((no_sanitize ("null"), noinline)) void
  insert_null_reference (CORBA::Any &any, const T *none)
  {
    any <<= *none;
  }
}

TEST (AnyInsertionTest, CopyingInsertionKeepsACopyOfItsOwn)
{
  Tovufm::NBReasonSeq reasons = make<Tovufm::NBReasonSeq> ("any.NBReasonSeq");
  CORBA::Any any;
  any <<= reasons;
  // The alias, with its anonymous sequence inside.
  EXPECT_EQ (any._tao_get_typecode (), Tovufm::_tc_NBReasonSeq);

  const Tovufm::NBReasonSeq *held = nullptr;
  ASSERT_TRUE (any >>= held);
  EXPECT_NE (held, &reasons);
  EXPECT_EQ ("", mismatch (*held, "any.NBReasonSeq"));

  reasons[0].Exp = "changed";
  reasons.length (0);
  EXPECT_EQ ("", mismatch (*held, "any.NBReasonSeq"));
}

TEST (AnyInsertionTest, NonCopyingInsertionAdoptsTheHeapValue)
{
  Tovufm::StatItem *item = new Tovufm::StatItem (make<Tovufm::StatItem> ("any.StatItem"));
  CORBA::Any any;
  any <<= item;
  const Tovufm::StatItem *held = nullptr;
  ASSERT_TRUE (any >>= held);
  EXPECT_EQ (held, item);

  // Replacing and destroying the content frees what the Any adopted (the leak checker
  // catches a value left behind, the address checker one freed twice).
  any <<= new Tovufm::AlmRecord (make<Tovufm::AlmRecord> ("any.AlmRecord"));
  any <<= new Tovufm::NBAlmExpSeq (make<Tovufm::NBAlmExpSeq> ("any.NBAlmExpSeq"));
  CORBA::Any shared (any);
  any <<= make<Tovufm::FilterCondSeq> ("any.FilterCondSeq");
  const Tovufm::NBAlmExpSeq *still = nullptr;
  ASSERT_TRUE (shared >>= still);
  EXPECT_EQ ("", mismatch (*still, "any.NBAlmExpSeq"));
}

TEST (AnyInsertionTest, RecordAliasGoesInWithTheRecordsTypeCode)
{
  const Tovufm::stNBReason reason = make<Tovufm::NBReason> ("any.NBReason");
  CORBA::Any any;
  any <<= reason;
  EXPECT_EQ (any._tao_get_typecode (), Tovufm::_tc_NBReason);
  EXPECT_STREQ (any._tao_get_typecode ()->id (), "IDL:Tovufm/NBReason:1.0");
}

TEST (AnyInsertionTest, NullValueAddressGivesTheTypeCodeWithoutAValue)
{
  CORBA::Any any;
  insert_null_reference<Tovufm::AlmRecordSeq> (any, nullptr);
  EXPECT_EQ (any._tao_get_typecode (), Tovufm::_tc_AlmRecordSeq);
  expect_refused<Tovufm::AlmRecordSeq> (any, "no value");
  // Nothing to write after the type code, so the Any cannot be written.
  TAO_OutputCDR cdr;
  EXPECT_FALSE (cdr << any);

  CORBA::Any fixed;
  insert_null_reference<Tovufm::BufferInfo> (fixed, nullptr);
  EXPECT_EQ (fixed._tao_get_typecode (), Tovufm::_tc_BufferInfo);
  expect_refused<Tovufm::BufferInfo> (fixed, "no fixed-size value");
}

TEST (AnyExtractionTest, BothFormsGiveTheValueTheAnyKeeps)
{
  CORBA::Any any;
  any <<= make<Tovufm::ExternalAlarmRecordSeq> ("any.ExternalAlarmRecordSeq");
  const Tovufm::ExternalAlarmRecordSeq *held = nullptr;
  ASSERT_TRUE (any >>= held);
  Tovufm::ExternalAlarmRecordSeq *mutable_held = nullptr;
  ASSERT_TRUE (any >>= mutable_held);
  EXPECT_EQ (mutable_held, held);
  const Tovufm::ExternalAlarmRecordSeq *again = nullptr;
  ASSERT_TRUE (any >>= again);
  EXPECT_EQ (again, held);
}

TEST (AnyExtractionTest, AnotherTypeIsRefusedAndTheAnyStaysAsItWas)
{
  CORBA::Any group;
  group <<= make<Tovufm::GroupReason> ("any.GroupReason");
  const Tovufm::GroupReason *before = nullptr;
  ASSERT_TRUE (group >>= before);

  // Two longs each, but another repository id.
  expect_refused<Tovufm::FailReason> (group, "FailReason from GroupReason");
  expect_refused<Tovufm::GroupReasonSeq> (group, "GroupReasonSeq from GroupReason");
  expect_refused<Tovufm::stCommonFailInfo> (group, "stCommonFailInfo from GroupReason");

  EXPECT_EQ (group._tao_get_typecode (), Tovufm::_tc_GroupReason);
  const Tovufm::GroupReason *after = nullptr;
  ASSERT_TRUE (group >>= after);
  EXPECT_EQ (after, before);
}

TEST (AnyExtractionTest, EquivalentTypeOfAnotherClassIsRefusedWhileDecoded)
{
  CORBA::Any any;
  any <<= make<Tovufm::LGSeq> ("any.LGSeq");
  // Both unbounded sequences of long: the type codes are equivalent, the classes differ.
  expect_refused<Tovufm::IntSeq> (any, "IntSeq from a decoded LGSeq");
  const Tovufm::LGSeq *held = nullptr;
  EXPECT_TRUE (any >>= held);

  CORBA::Any strings;
  strings <<= make<Tovufm::ASSeq> ("any.ASSeq");
  expect_refused<Tovufm::CONDSeq> (strings, "CONDSeq from a decoded ASSeq");
  expect_refused<Tovufm::StrSeq> (strings, "StrSeq from a decoded ASSeq");
}

TEST (AnyExtractionTest, EmptyAnyHoldsNoModuleValue)
{
  const CORBA::Any empty;
  expect_refused<Tovufm::CHSeq> (empty, "CHSeq");
  expect_refused<Tovufm::StatItem> (empty, "StatItem");
  expect_refused<Tovufm::OpInfo> (empty, "OpInfo");
  expect_refused<Tovufm::StatItemNode> (empty, "StatItemNode");
  expect_refused<Tovufm::GroupReasonExpSeq> (empty, "GroupReasonExpSeq");
  EXPECT_EQ (empty.impl (), nullptr);
}
