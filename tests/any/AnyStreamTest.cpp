// Records and sequences in an Any that travels: written to a stream, read back into a
// fresh Any (which then holds the value encoded), decoded once by the first extraction.
#include "TovufmC.h"
#include "CdrOctets.h"
#include "FixtureValues.h"
#include "tao/AnyTypeCode/Unknown_IDL_Type.h"

#include <gtest/gtest.h>

#include <string>

using fixture_values::make;
using fixture_values::mismatch;
using tovufm_test::chars;
using tovufm_test::hex;
using tovufm_test::Octets;
using tovufm_test::operator+;

namespace
{
  /// Writes @a in and reads it back into @a out, as an Any that arrived in a message.
  void through_stream (const CORBA::Any &in, CORBA::Any &out)
  {
    // A failed ASSERT ends only this helper, not the test, so callers need a check of their own;
    // round_trip has one in holds_encoded.
    TAO_OutputCDR cdr;
    ASSERT_TRUE (cdr << in);
    TAO_InputCDR input (cdr);
    ASSERT_TRUE (input >> out);
    // Type code and value together must use up each octet written, or whatever followed the Any in
    // a message would be read from the wrong place.
    EXPECT_EQ (input.length (), 0u);
  }

  // Turns false once an extraction succeeds, because a decoded value then replaces the octets. For
  // an empty Any impl () is null, the dynamic_cast gives null, and the && stops before encoded ()
  // is called.
  bool holds_encoded (const CORBA::Any &any)
  {
    return dynamic_cast<TAO::Unknown_IDL_Type *> (any.impl ()) != nullptr
           && any.impl ()->encoded ();
  }

  /// The four operators of T, each with T's own type code, and the value through a stream.
  template <class T> void round_trip (CORBA::TypeCode_ptr tc, const std::string &which)
  {
    // All types share these lines, so only the trace names the type that failed.
    SCOPED_TRACE (which);
    // make and mismatch get the same path, "any.CHSeq" for CHSeq, so the comparison after the
    // stream needs no reference value at hand.
    const std::string path = "any." + which;
    const T value = make<T> (path);

    CORBA::Any copied;
    copied <<= value;
    // Compares addresses, as a local insertion has to refer to the very constant passed in. A type
    // code read from a stream is rebuilt from octets, hence equal () further down.
    EXPECT_EQ (copied._tao_get_typecode (), tc);
    CORBA::Any adopted;
    // Inserting the pointer hands the object over: adopted deletes it, and this function must not.
    // Getting the same address back shows that no copy was made.
    T *heap = new T (value);
    adopted <<= heap;
    EXPECT_EQ (adopted._tao_get_typecode (), tc);
    T *mutable_held = nullptr;
    ASSERT_TRUE (adopted >>= mutable_held);
    EXPECT_EQ (mutable_held, heap);

    CORBA::Any arrived;
    through_stream (copied, arrived);
    ASSERT_TRUE (holds_encoded (arrived));
    EXPECT_TRUE (arrived._tao_get_typecode ()->equal (tc));

    // The first extraction turns the octets into a T owned by arrived; decoded only points to it
    // and is valid as long as arrived keeps that content.
    const T *decoded = nullptr;
    ASSERT_TRUE (arrived >>= decoded);
    ASSERT_NE (decoded, nullptr);
    EXPECT_EQ ("", mismatch (*decoded, path));
    EXPECT_FALSE (holds_encoded (arrived));
    // Decoded once: the second extraction finds the same value.
    const T *again = nullptr;
    ASSERT_TRUE (arrived >>= again);
    EXPECT_EQ (again, decoded);
  }

}

// A fatal failure ends just the round_trip call it happens in, so the types after it still run. A
// line pairs a class with its own constant; the name serves for path and trace.
TEST (AnyStreamTest, EveryRecordAndSequenceTravelsInAnAny)
{
  round_trip<Tovufm::CHSeq> (Tovufm::_tc_CHSeq, "CHSeq");
  round_trip<Tovufm::LGSeq> (Tovufm::_tc_LGSeq, "LGSeq");
  round_trip<Tovufm::SHSeq> (Tovufm::_tc_SHSeq, "SHSeq");
  round_trip<Tovufm::ASSeq> (Tovufm::_tc_ASSeq, "ASSeq");
  round_trip<Tovufm::IntSeq> (Tovufm::_tc_IntSeq, "IntSeq");
  round_trip<Tovufm::IntSeqSeq> (Tovufm::_tc_IntSeqSeq, "IntSeqSeq");
  round_trip<Tovufm::StrSeq> (Tovufm::_tc_StrSeq, "StrSeq");
  round_trip<Tovufm::StrSeqSeq> (Tovufm::_tc_StrSeqSeq, "StrSeqSeq");
  round_trip<Tovufm::NBFMNameValue> (Tovufm::_tc_NBFMNameValue, "NBFMNameValue");
  round_trip<Tovufm::NBFMNameValueSeq> (Tovufm::_tc_NBFMNameValueSeq, "NBFMNameValueSeq");
  round_trip<Tovufm::NeInfo> (Tovufm::_tc_NeInfo, "NeInfo");
  round_trip<Tovufm::NeInfoSeq> (Tovufm::_tc_NeInfoSeq, "NeInfoSeq");
  round_trip<Tovufm::OpInfo> (Tovufm::_tc_OpInfo, "OpInfo");
  round_trip<Tovufm::AlmInfo> (Tovufm::_tc_AlmInfo, "AlmInfo");
  round_trip<Tovufm::AlmInfoSeq> (Tovufm::_tc_AlmInfoSeq, "AlmInfoSeq");
  round_trip<Tovufm::NBReason> (Tovufm::_tc_NBReason, "NBReason");
  round_trip<Tovufm::NBReasonSeq> (Tovufm::_tc_NBReasonSeq, "NBReasonSeq");
  round_trip<Tovufm::NBAlmExp> (Tovufm::_tc_NBAlmExp, "NBAlmExp");
  round_trip<Tovufm::NBAlmExpSeq> (Tovufm::_tc_NBAlmExpSeq, "NBAlmExpSeq");
  round_trip<Tovufm::FdnQry> (Tovufm::_tc_FdnQry, "FdnQry");
  round_trip<Tovufm::FdnQrySeq> (Tovufm::_tc_FdnQrySeq, "FdnQrySeq");
  round_trip<Tovufm::QueryCond> (Tovufm::_tc_QueryCond, "QueryCond");
  round_trip<Tovufm::AlmRecord> (Tovufm::_tc_AlmRecord, "AlmRecord");
  round_trip<Tovufm::AlmRecordSeq> (Tovufm::_tc_AlmRecordSeq, "AlmRecordSeq");
  round_trip<Tovufm::AlarmEvent> (Tovufm::_tc_AlarmEvent, "AlarmEvent");
  round_trip<Tovufm::AlarmEventSeq> (Tovufm::_tc_AlarmEventSeq, "AlarmEventSeq");
  round_trip<Tovufm::ExternalAlarmRecord> (Tovufm::_tc_ExternalAlarmRecord, "ExternalAlarmRecord");
  round_trip<Tovufm::ExternalAlarmRecordSeq> (Tovufm::_tc_ExternalAlarmRecordSeq,
                                              "ExternalAlarmRecordSeq");
  round_trip<Tovufm::AlmEfdCond> (Tovufm::_tc_AlmEfdCond, "AlmEfdCond");
  round_trip<Tovufm::BufferInfo> (Tovufm::_tc_BufferInfo, "BufferInfo");
  round_trip<Tovufm::CONDSeq> (Tovufm::_tc_CONDSeq, "CONDSeq");
  round_trip<Tovufm::FailReason> (Tovufm::_tc_FailReason, "FailReason");
  round_trip<Tovufm::FailReasonSeq> (Tovufm::_tc_FailReasonSeq, "FailReasonSeq");
  round_trip<Tovufm::AlarmOperateErrInfo> (Tovufm::_tc_AlarmOperateErrInfo, "AlarmOperateErrInfo");
  round_trip<Tovufm::AlarmOperateErrInfoSeq> (Tovufm::_tc_AlarmOperateErrInfoSeq,
                                              "AlarmOperateErrInfoSeq");
  round_trip<Tovufm::NBAlmKnowlg> (Tovufm::_tc_NBAlmKnowlg, "NBAlmKnowlg");
  round_trip<Tovufm::NBAlmKnowlgSeq> (Tovufm::_tc_NBAlmKnowlgSeq, "NBAlmKnowlgSeq");
  round_trip<Tovufm::NBStatFilter> (Tovufm::_tc_NBStatFilter, "NBStatFilter");
  round_trip<Tovufm::StatItem> (Tovufm::_tc_StatItem, "StatItem");
  round_trip<Tovufm::NBStatResult> (Tovufm::_tc_NBStatResult, "NBStatResult");
  round_trip<Tovufm::ITFieldSortItem> (Tovufm::_tc_ITFieldSortItem, "ITFieldSortItem");
  round_trip<Tovufm::ITFieldSortItemSeq> (Tovufm::_tc_ITFieldSortItemSeq, "ITFieldSortItemSeq");
  round_trip<Tovufm::MOInfo> (Tovufm::_tc_MOInfo, "MOInfo");
  round_trip<Tovufm::FieldIDValue> (Tovufm::_tc_FieldIDValue, "FieldIDValue");
  round_trip<Tovufm::FieldIDValueSeq> (Tovufm::_tc_FieldIDValueSeq, "FieldIDValueSeq");
  round_trip<Tovufm::FMIDMAPs> (Tovufm::_tc_FMIDMAPs, "FMIDMAPs");
  round_trip<Tovufm::FMIDMapsSeq> (Tovufm::_tc_FMIDMapsSeq, "FMIDMapsSeq");
  round_trip<Tovufm::Param> (Tovufm::_tc_Param, "Param");
  round_trip<Tovufm::SeqParamList> (Tovufm::_tc_SeqParamList, "SeqParamList");
  round_trip<Tovufm::FilterCond> (Tovufm::_tc_FilterCond, "FilterCond");
  round_trip<Tovufm::FilterCondSeq> (Tovufm::_tc_FilterCondSeq, "FilterCondSeq");
  round_trip<Tovufm::stCommonFailInfo> (Tovufm::_tc_stCommonFailInfo, "stCommonFailInfo");
  round_trip<Tovufm::stCommonFailInfoSeq> (Tovufm::_tc_stCommonFailInfoSeq, "stCommonFailInfoSeq");
  round_trip<Tovufm::GroupReason> (Tovufm::_tc_GroupReason, "GroupReason");
  round_trip<Tovufm::GroupReasonSeq> (Tovufm::_tc_GroupReasonSeq, "GroupReasonSeq");
  round_trip<Tovufm::GroupReasonExp> (Tovufm::_tc_GroupReasonExp, "GroupReasonExp");
  round_trip<Tovufm::GroupReasonExpSeq> (Tovufm::_tc_GroupReasonExpSeq, "GroupReasonExpSeq");
}

// Extraction from octets asks only for an equivalent type code, and both names stand for an
// unbounded sequence of long. A decoded value must also be of the requested class, so the order of
// the extractions matters.
TEST (AnyStreamTest, EquivalentSequenceOfAnotherClassIsDecodedFromTheWire)
{
  CORBA::Any local;
  local <<= make<Tovufm::LGSeq> ("any.LGSeq");
  CORBA::Any arrived;
  through_stream (local, arrived);

  // Encoded, it decodes into whichever equivalent class asks first ...
  const Tovufm::IntSeq *ints = nullptr;
  ASSERT_TRUE (arrived >>= ints);
  EXPECT_EQ ("", mismatch (*ints, "any.LGSeq"));
  // ... keeping the type code it arrived with; from then on only that class fits.
  EXPECT_TRUE (arrived._tao_get_typecode ()->equal (Tovufm::_tc_LGSeq));
  const Tovufm::LGSeq *longs = nullptr;
  // The Any now holds an IntSeq object, so it cannot give out an LGSeq pointer, although its type
  // code still says LGSeq.
  EXPECT_FALSE (arrived >>= longs);
  EXPECT_EQ (longs, nullptr);
  const Tovufm::IntSeq *again = nullptr;
  ASSERT_TRUE (arrived >>= again);
  EXPECT_EQ (again, ints);
}

TEST (AnyStreamTest, ValueArrivingUnderTheRecordAliasComesOutAsTheRecord)
{
  CORBA::Any local;
  local <<= make<Tovufm::NBReason> ("any.NBReason");
  // The alias and the record are one C++ type, so insertion can only give the record's type code
  // and the alias must be set afterwards. type () takes an equivalent type code and keeps the
  // value.
  local.type (Tovufm::_tc_stNBReason);
  CORBA::Any arrived;
  through_stream (local, arrived);
  // equal () tells an alias from the type behind it, where equivalent () would look through it, so
  // this shows that the alias itself crossed the stream.
  ASSERT_TRUE (arrived._tao_get_typecode ()->equal (Tovufm::_tc_stNBReason));

  const Tovufm::NBReason *reason = nullptr;
  ASSERT_TRUE (arrived >>= reason);
  EXPECT_EQ ("", mismatch (*reason, "any.NBReason"));
}

TEST (AnyStreamTest, RefusedExtractionLeavesTheValueEncoded)
{
  CORBA::Any local;
  local <<= make<Tovufm::GroupReason> ("any.GroupReason");
  CORBA::Any arrived;
  through_stream (local, arrived);

  const Tovufm::FailReason *fail = nullptr;
  // Both records are two longs, so the octets would fit; the repository id in the type code is
  // what refuses them. The refusals must precede the accepted extraction, which ends the encoded
  // state.
  EXPECT_FALSE (arrived >>= fail);
  EXPECT_EQ (fail, nullptr);
  const Tovufm::AlmInfo *info = nullptr;
  EXPECT_FALSE (arrived >>= info);
  EXPECT_TRUE (holds_encoded (arrived));

  const Tovufm::GroupReason *group = nullptr;
  ASSERT_TRUE (arrived >>= group);
  EXPECT_EQ ("", mismatch (*group, "any.GroupReason"));
}

TEST (AnyStreamTest, OctetsThatDoNotDecodeAreRefusedAndKept)
{
  // A type code without the value's octets.
  CORBA::Any any;
  any._tao_set_typecode (Tovufm::_tc_NBReason);
  ASSERT_TRUE (holds_encoded (any));
  const Tovufm::NBReason *reason = nullptr;
  // The type code fits here, so it is the decoding that fails for want of octets. That must
  // neither hand out a partly filled record nor drop the content.
  EXPECT_FALSE (any >>= reason);
  EXPECT_EQ (reason, nullptr);
  EXPECT_TRUE (holds_encoded (any));
  EXPECT_EQ (any._tao_get_typecode (), Tovufm::_tc_NBReason);
}

// The counts in the literals depend on each other. 0x15 before the id is 20 characters plus the
// ending zero, 0x06 before LGSeq is 5 + 1, and zeros pad to a multiple of four. 0x40 is the 64
// octets of the alias's block: 4 for the byte order, 28 for the id, 12 for the name, 20 for the
// sequence type.
TEST (AnyStreamTest, AnyOfALongSequenceIsReadInEitherByteOrder)
{
  // Type code LGSeq (an alias of sequence<long>), then the value { 7, -2 }.
  const Octets little_endian =
    hex ("15 00 00 00 | 40 00 00 00 | 01 00 00 00") + hex ("15 00 00 00")
    + chars ("IDL:Tovufm/LGSeq:1.0") + hex ("00 | 00 00 00") + hex ("06 00 00 00") + chars ("LGSeq")
    + hex ("00 | 00 00")
    + hex ("13 00 00 00 | 0C 00 00 00 | 01 00 00 00 | 03 00 00 00 | 00 00 00 00")
    + hex ("02 00 00 00 | 07 00 00 00 | FE FF FF FF");
  // Only the integers are turned round, and each of the two nested blocks opens with 00 instead of
  // 01; characters and padding stay the same.
  const Octets big_endian =
    hex ("00 00 00 15 | 00 00 00 40 | 00 00 00 00") + hex ("00 00 00 15")
    + chars ("IDL:Tovufm/LGSeq:1.0") + hex ("00 | 00 00 00") + hex ("00 00 00 06") + chars ("LGSeq")
    + hex ("00 | 00 00")
    + hex ("00 00 00 13 | 00 00 00 0C | 00 00 00 00 | 00 00 00 03 | 00 00 00 00")
    + hex ("00 00 00 02 | 00 00 00 07 | FF FF FF FE");

  const struct
  {
    const Octets *octets;
    // The outermost octets do not record their own order, so it is given along with them.
    int byte_order;
  } cases[] = { { &little_endian, tovufm_test::little_endian },
                { &big_endian, tovufm_test::big_endian } };
  for (const auto &c : cases)
    {
      SCOPED_TRACE (c.byte_order);
      tovufm_test::InputOver in (*c.octets, c.byte_order);
      CORBA::Any any;
      ASSERT_TRUE (in.cdr () >> any);
      const Tovufm::LGSeq *longs = nullptr;
      // Decoding happens here, after operator>> has returned, so the Any must have kept the byte
      // order with the octets. Read the wrong way round, 7 would be 117440512.
      ASSERT_TRUE (any >>= longs);
      ASSERT_EQ (longs->length (), 2u);
      EXPECT_EQ ((*longs)[0], 7);
      EXPECT_EQ ((*longs)[1], -2);
    }

  // Ours, written, are the native (little-endian) octets.
  ASSERT_EQ (ACE_CDR_BYTE_ORDER, 1);
  Tovufm::LGSeq value;
  value.length (2);
  value[0] = 7;
  value[1] = -2;
  CORBA::Any ours;
  ours <<= value;
  // The 64-bit elements give the buffer eight-octet alignment. Its 512 octets leave ample room for
  // the 84 expected: 8 for kind and length, 64 for the block, 12 for the value.
  std::vector<std::uint64_t> storage (64, 0);
  TAO_OutputCDR cdr (reinterpret_cast<char *> (storage.data ()),
                     storage.size () * sizeof (std::uint64_t));
  ASSERT_TRUE (cdr << ours);
  EXPECT_EQ (tovufm_test::octets_of (cdr), little_endian);
}
