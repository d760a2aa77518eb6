// The CDR encoding of the module's type codes: the literal octets of one record's type
// code (with a nested alias of an anonymous sequence), decoding it in both byte orders,
// and every constant surviving a trip through a stream.
#include "TovufmC.h"
#include "CdrOctets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using tovufm_test::chars;
using tovufm_test::hex;
using tovufm_test::Octets;
using tovufm_test::operator+;

namespace
{
  // struct FdnQry { string FDN; LGSeq AlmId; }, LGSeq an alias of sequence<long>.
  const Octets fdnqry_little_endian =
    hex ("0F 00 00 00 | 94 00 00 00 | 01 00 00 00") + hex ("16 00 00 00")
    + chars ("IDL:Tovufm/FdnQry:1.0") + hex ("00 | 00 00") + hex ("07 00 00 00") + chars ("FdnQry")
    + hex ("00 | 00") + hex ("02 00 00 00") + hex ("04 00 00 00") + chars ("FDN") + hex ("00")
    + hex ("12 00 00 00 | 00 00 00 00") + hex ("06 00 00 00") + chars ("AlmId") + hex ("00 | 00 00")
    + hex ("15 00 00 00 | 40 00 00 00 | 01 00 00 00") + hex ("15 00 00 00")
    + chars ("IDL:Tovufm/LGSeq:1.0") + hex ("00 | 00 00 00") + hex ("06 00 00 00") + chars ("LGSeq")
    + hex ("00 | 00 00") + hex ("13 00 00 00 | 0C 00 00 00 | 01 00 00 00")
    + hex ("03 00 00 00 | 00 00 00 00");

  const Octets fdnqry_big_endian =
    hex ("00 00 00 0F | 00 00 00 94 | 00 00 00 00") + hex ("00 00 00 16")
    + chars ("IDL:Tovufm/FdnQry:1.0") + hex ("00 | 00 00") + hex ("00 00 00 07") + chars ("FdnQry")
    + hex ("00 | 00") + hex ("00 00 00 02") + hex ("00 00 00 04") + chars ("FDN") + hex ("00")
    + hex ("00 00 00 12 | 00 00 00 00") + hex ("00 00 00 06") + chars ("AlmId") + hex ("00 | 00 00")
    + hex ("00 00 00 15 | 00 00 00 40 | 00 00 00 00") + hex ("00 00 00 15")
    + chars ("IDL:Tovufm/LGSeq:1.0") + hex ("00 | 00 00 00") + hex ("00 00 00 06") + chars ("LGSeq")
    + hex ("00 | 00 00") + hex ("00 00 00 13 | 00 00 00 0C | 00 00 00 00")
    + hex ("00 00 00 03 | 00 00 00 00");

  /// What `cdr << tc` writes, into a zeroed buffer so that skipped padding reads as 00.
  Octets encode (CORBA::TypeCode_ptr tc)
  {
    // CDR aligns items by address, so 64-bit elements give the buffer a start aligned on 8 and the
    // padding falls where the literal has it.
    std::vector<std::uint64_t> storage (1024, 0);
    // The constructor takes its size in octets: 1024 elements of 8 make 8192, far more than the
    // 156 octets compared here.
    TAO_OutputCDR cdr (reinterpret_cast<char *> (storage.data ()),
                       storage.size () * sizeof (std::uint64_t));
    // EXPECT and not ASSERT, because a fatal assertion can only return from a function whose
    // result is void.
    EXPECT_TRUE (cdr << tc);
    return tovufm_test::octets_of (cdr);
  }
}

TEST (TypeCodeWireTest, RecordTypeCodeIsWrittenAsItsLiteralOctets)
{
  // 156 is 4 for the kind, 4 for the length and the 148 octets that the length counts; a slip in
  // typing the literal shows here first.
  ASSERT_EQ (fdnqry_little_endian.size (), 156u);
  // The stream writes in the machine's own order, so on a big-endian machine the test stops here
  // instead of reporting a false mismatch.
  ASSERT_EQ (ACE_CDR_BYTE_ORDER, 1) << "the literal is the little-endian one";
  EXPECT_EQ (encode (Tovufm::_tc_FdnQry), fdnqry_little_endian);
}

TEST (TypeCodeWireTest, RecordTypeCodeIsReadInEitherByteOrder)
{
  const struct
  {
    const Octets *octets;
    int byte_order;
  } cases[] = { { &fdnqry_little_endian, tovufm_test::little_endian },
                { &fdnqry_big_endian, tovufm_test::big_endian } };
  for (const auto &c : cases)
    {
      tovufm_test::InputOver in (*c.octets, c.byte_order);
      CORBA::TypeCode_ptr read = nullptr;
      ASSERT_TRUE (in.cdr () >> read) << "byte order " << c.byte_order;
      // Assigning the plain pointer to a _var hands over the reference without duplicating it, so
      // the decoded type code is released at the end of each round.
      CORBA::TypeCode_var owner = read;
      EXPECT_TRUE (read->equal (Tovufm::_tc_FdnQry));
      EXPECT_STREQ (read->member_name (1), "AlmId");
      CORBA::TypeCode_var almid = read->member_type (1);
      EXPECT_TRUE (almid->equal (Tovufm::_tc_LGSeq));
      // equal looks at the alias itself, its id and name, so two aliases of the same sequence
      // differ; equivalent strips the aliases first and finds a sequence of long in both.
      EXPECT_FALSE (almid->equal (Tovufm::_tc_IntSeq));
      EXPECT_TRUE (almid->equivalent (Tovufm::_tc_IntSeq));
      // Nothing may be left over: the lengths of both encapsulations must lead the reader exactly
      // to the end of the literal.
      EXPECT_EQ (in.cdr ().length (), 0u);
    }
}

TEST (TypeCodeWireTest, EveryConstantComesBackEqualFromAStream)
{
  const CORBA::TypeCode_ptr all[] = { Tovufm::_tc_AlarmConsumer,
                                      Tovufm::_tc_AlarmSupplier,
                                      Tovufm::_tc_NorthboundFaultManager,
                                      Tovufm::_tc_CHSeq,
                                      Tovufm::_tc_LGSeq,
                                      Tovufm::_tc_SHSeq,
                                      Tovufm::_tc_ASSeq,
                                      Tovufm::_tc_IntSeq,
                                      Tovufm::_tc_IntSeqSeq,
                                      Tovufm::_tc_StrSeq,
                                      Tovufm::_tc_StrSeqSeq,
                                      Tovufm::_tc_NBFMNameValue,
                                      Tovufm::_tc_NBFMNameValueSeq,
                                      Tovufm::_tc_NeInfo,
                                      Tovufm::_tc_NeInfoSeq,
                                      Tovufm::_tc_OpInfo,
                                      Tovufm::_tc_AlmInfo,
                                      Tovufm::_tc_AlmInfoSeq,
                                      Tovufm::_tc_NBReason,
                                      Tovufm::_tc_stNBReason,
                                      Tovufm::_tc_NBReasonSeq,
                                      Tovufm::_tc_NBAlmExp,
                                      Tovufm::_tc_stNBAlmExp,
                                      Tovufm::_tc_NBAlmExpSeq,
                                      Tovufm::_tc_FdnQry,
                                      Tovufm::_tc_FdnQrySeq,
                                      Tovufm::_tc_QueryCond,
                                      Tovufm::_tc_AlmRecord,
                                      Tovufm::_tc_AlmRecordSeq,
                                      Tovufm::_tc_AlarmEvent,
                                      Tovufm::_tc_AlarmEventSeq,
                                      Tovufm::_tc_ExternalAlarmRecord,
                                      Tovufm::_tc_ExternalAlarmRecordSeq,
                                      Tovufm::_tc_AlmEfdCond,
                                      Tovufm::_tc_BufferInfo,
                                      Tovufm::_tc_CONDString,
                                      Tovufm::_tc_CONDSeq,
                                      Tovufm::_tc_FailReason,
                                      Tovufm::_tc_FailReasonSeq,
                                      Tovufm::_tc_AlarmOperateErrInfo,
                                      Tovufm::_tc_AlarmOperateErrInfoSeq,
                                      Tovufm::_tc_NBAlmKnowlg,
                                      Tovufm::_tc_stNBAlmKnowlg,
                                      Tovufm::_tc_NBAlmKnowlgSeq,
                                      Tovufm::_tc_NBStatFilter,
                                      Tovufm::_tc_stNBStatFilter,
                                      Tovufm::_tc_StatItem,
                                      Tovufm::_tc_stStatItem,
                                      Tovufm::_tc_NBStatResult,
                                      Tovufm::_tc_stNBStatResult,
                                      Tovufm::_tc_StatItemNode,
                                      Tovufm::_tc_stStatItemNode,
                                      Tovufm::_tc_ItemResult,
                                      Tovufm::_tc_stItemResult,
                                      Tovufm::_tc_ITFieldSortItem,
                                      Tovufm::_tc_stFieldSortItem,
                                      Tovufm::_tc_ITFieldSortItemSeq,
                                      Tovufm::_tc_MOInfo,
                                      Tovufm::_tc_stMOInfo,
                                      Tovufm::_tc_FieldIDValue,
                                      Tovufm::_tc_FieldIDValueSeq,
                                      Tovufm::_tc_FMIDMAPs,
                                      Tovufm::_tc_FMIDMapsSeq,
                                      Tovufm::_tc_Param,
                                      Tovufm::_tc_SeqParamList,
                                      Tovufm::_tc_FilterCond,
                                      Tovufm::_tc_stFilterCond,
                                      Tovufm::_tc_FilterCondSeq,
                                      Tovufm::_tc_stCommonFailInfo,
                                      Tovufm::_tc_stCommonFailInfoSeq,
                                      Tovufm::_tc_GroupReason,
                                      Tovufm::_tc_GroupReasonSeq,
                                      Tovufm::_tc_GroupReasonExp,
                                      Tovufm::_tc_GroupReasonExpSeq };
  ASSERT_EQ (sizeof all / sizeof all[0], 74u);
  for (CORBA::TypeCode_ptr tc : all)
    {
      TAO_OutputCDR out;
      ASSERT_TRUE (out << tc) << tc->name ();
      TAO_InputCDR in (out);
      CORBA::TypeCode_ptr read = nullptr;
      ASSERT_TRUE (in >> read) << tc->name ();
      CORBA::TypeCode_var owner = read;
      EXPECT_TRUE (read->equal (tc)) << tc->name ();
      EXPECT_TRUE (tc->equal (read)) << tc->name ();
    }
}
