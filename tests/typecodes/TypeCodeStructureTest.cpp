// The module's type codes as a client sees them through the CORBA::TypeCode operations:
// kinds, repository ids and names, member tables, the element types of the sequences, the
// alias chains and which type codes are equal or only equivalent.
#include "TovufmC.h"
#include "TovusmC.h"
#include "TovucommonC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
  // One row of the table of constants. The name is used twice: as the expected name() and, between
  // "IDL:Tovufm/" and ":1.0", as the expected repository id.
  struct Named
  {
    // Borrowed from the constant without a duplicate, so the row must not release it.
    CORBA::TypeCode_ptr tc;
    const char *name;
    CORBA::TCKind kind;
  };

  /// A member as the IDL declares it: its name and the constant of its declared type.
  struct Member
  {
    const char *name;
    // The address of the constant, which is read only when the comparison is made.
    CORBA::TypeCode_ptr const *type;
  };

  // Compares the whole member table of a record, in order. A fatal failure leaves only this
  // helper, so the calling test still goes on to its next record.
  void expect_members (CORBA::TypeCode_ptr record, const std::vector<Member> &members)
  {
    // The kind comes first because the member operations raise BadKind on a type code that has no
    // members.
    ASSERT_EQ (record->kind (), CORBA::tk_struct);
    // Equal counts keep the index valid on both sides of the loop and also catch a surplus member
    // at the end, which the loop alone would never reach.
    ASSERT_EQ (record->member_count (), members.size ()) << record->name ();
    for (CORBA::ULong i = 0; i != members.size (); ++i)
      {
        EXPECT_STREQ (record->member_name (i), members[i].name) << record->name () << " #" << i;
        // member_type hands over a reference that the caller must release; the _var does so at the
        // end of each round.
        CORBA::TypeCode_var type = record->member_type (i);
        // The very object of the declared type's constant, not merely an equal one.
        EXPECT_EQ (type.in (), *members[i].type)
          << record->name () << "." << members[i].name << " is " << type->kind ();
      }
  }
}

TEST (TypeCodeTest, EveryConstantHasItsKindIdAndName)
{
  // kind() does not look through an alias, so the named sequences are listed as tk_alias and not
  // as tk_sequence.
  const Named all[] = {
    { Tovufm::_tc_AlarmConsumer, "AlarmConsumer", CORBA::tk_objref },
    { Tovufm::_tc_AlarmSupplier, "AlarmSupplier", CORBA::tk_objref },
    { Tovufm::_tc_NorthboundFaultManager, "NorthboundFaultManager", CORBA::tk_objref },
    { Tovufm::_tc_CHSeq, "CHSeq", CORBA::tk_alias },
    { Tovufm::_tc_LGSeq, "LGSeq", CORBA::tk_alias },
    { Tovufm::_tc_SHSeq, "SHSeq", CORBA::tk_alias },
    { Tovufm::_tc_ASSeq, "ASSeq", CORBA::tk_alias },
    { Tovufm::_tc_IntSeq, "IntSeq", CORBA::tk_alias },
    { Tovufm::_tc_IntSeqSeq, "IntSeqSeq", CORBA::tk_alias },
    { Tovufm::_tc_StrSeq, "StrSeq", CORBA::tk_alias },
    { Tovufm::_tc_StrSeqSeq, "StrSeqSeq", CORBA::tk_alias },
    { Tovufm::_tc_NBFMNameValue, "NBFMNameValue", CORBA::tk_struct },
    { Tovufm::_tc_NBFMNameValueSeq, "NBFMNameValueSeq", CORBA::tk_alias },
    { Tovufm::_tc_NeInfo, "NeInfo", CORBA::tk_struct },
    { Tovufm::_tc_NeInfoSeq, "NeInfoSeq", CORBA::tk_alias },
    { Tovufm::_tc_OpInfo, "OpInfo", CORBA::tk_struct },
    { Tovufm::_tc_AlmInfo, "AlmInfo", CORBA::tk_struct },
    { Tovufm::_tc_AlmInfoSeq, "AlmInfoSeq", CORBA::tk_alias },
    { Tovufm::_tc_NBReason, "NBReason", CORBA::tk_struct },
    { Tovufm::_tc_stNBReason, "stNBReason", CORBA::tk_alias },
    { Tovufm::_tc_NBReasonSeq, "NBReasonSeq", CORBA::tk_alias },
    { Tovufm::_tc_NBAlmExp, "NBAlmExp", CORBA::tk_struct },
    { Tovufm::_tc_stNBAlmExp, "stNBAlmExp", CORBA::tk_alias },
    { Tovufm::_tc_NBAlmExpSeq, "NBAlmExpSeq", CORBA::tk_alias },
    { Tovufm::_tc_FdnQry, "FdnQry", CORBA::tk_struct },
    { Tovufm::_tc_FdnQrySeq, "FdnQrySeq", CORBA::tk_alias },
    { Tovufm::_tc_QueryCond, "QueryCond", CORBA::tk_struct },
    { Tovufm::_tc_AlmRecord, "AlmRecord", CORBA::tk_struct },
    { Tovufm::_tc_AlmRecordSeq, "AlmRecordSeq", CORBA::tk_alias },
    { Tovufm::_tc_AlarmEvent, "AlarmEvent", CORBA::tk_struct },
    { Tovufm::_tc_AlarmEventSeq, "AlarmEventSeq", CORBA::tk_alias },
    { Tovufm::_tc_ExternalAlarmRecord, "ExternalAlarmRecord", CORBA::tk_struct },
    { Tovufm::_tc_ExternalAlarmRecordSeq, "ExternalAlarmRecordSeq", CORBA::tk_alias },
    { Tovufm::_tc_AlmEfdCond, "AlmEfdCond", CORBA::tk_struct },
    { Tovufm::_tc_BufferInfo, "BufferInfo", CORBA::tk_struct },
    { Tovufm::_tc_CONDString, "CONDString", CORBA::tk_alias },
    { Tovufm::_tc_CONDSeq, "CONDSeq", CORBA::tk_alias },
    { Tovufm::_tc_FailReason, "FailReason", CORBA::tk_struct },
    { Tovufm::_tc_FailReasonSeq, "FailReasonSeq", CORBA::tk_alias },
    { Tovufm::_tc_AlarmOperateErrInfo, "AlarmOperateErrInfo", CORBA::tk_struct },
    { Tovufm::_tc_AlarmOperateErrInfoSeq, "AlarmOperateErrInfoSeq", CORBA::tk_alias },
    { Tovufm::_tc_NBAlmKnowlg, "NBAlmKnowlg", CORBA::tk_struct },
    { Tovufm::_tc_stNBAlmKnowlg, "stNBAlmKnowlg", CORBA::tk_alias },
    { Tovufm::_tc_NBAlmKnowlgSeq, "NBAlmKnowlgSeq", CORBA::tk_alias },
    { Tovufm::_tc_NBStatFilter, "NBStatFilter", CORBA::tk_struct },
    { Tovufm::_tc_stNBStatFilter, "stNBStatFilter", CORBA::tk_alias },
    { Tovufm::_tc_StatItem, "StatItem", CORBA::tk_struct },
    { Tovufm::_tc_stStatItem, "stStatItem", CORBA::tk_alias },
    { Tovufm::_tc_NBStatResult, "NBStatResult", CORBA::tk_struct },
    { Tovufm::_tc_stNBStatResult, "stNBStatResult", CORBA::tk_alias },
    { Tovufm::_tc_StatItemNode, "StatItemNode", CORBA::tk_struct },
    { Tovufm::_tc_stStatItemNode, "stStatItemNode", CORBA::tk_alias },
    { Tovufm::_tc_ItemResult, "ItemResult", CORBA::tk_struct },
    { Tovufm::_tc_stItemResult, "stItemResult", CORBA::tk_alias },
    { Tovufm::_tc_ITFieldSortItem, "ITFieldSortItem", CORBA::tk_struct },
    { Tovufm::_tc_stFieldSortItem, "stFieldSortItem", CORBA::tk_alias },
    { Tovufm::_tc_ITFieldSortItemSeq, "ITFieldSortItemSeq", CORBA::tk_alias },
    { Tovufm::_tc_MOInfo, "MOInfo", CORBA::tk_struct },
    { Tovufm::_tc_stMOInfo, "stMOInfo", CORBA::tk_alias },
    { Tovufm::_tc_FieldIDValue, "FieldIDValue", CORBA::tk_struct },
    { Tovufm::_tc_FieldIDValueSeq, "FieldIDValueSeq", CORBA::tk_alias },
    { Tovufm::_tc_FMIDMAPs, "FMIDMAPs", CORBA::tk_struct },
    { Tovufm::_tc_FMIDMapsSeq, "FMIDMapsSeq", CORBA::tk_alias },
    { Tovufm::_tc_Param, "Param", CORBA::tk_struct },
    { Tovufm::_tc_SeqParamList, "SeqParamList", CORBA::tk_alias },
    { Tovufm::_tc_FilterCond, "FilterCond", CORBA::tk_struct },
    { Tovufm::_tc_stFilterCond, "stFilterCond", CORBA::tk_alias },
    { Tovufm::_tc_FilterCondSeq, "FilterCondSeq", CORBA::tk_alias },
    { Tovufm::_tc_stCommonFailInfo, "stCommonFailInfo", CORBA::tk_struct },
    { Tovufm::_tc_stCommonFailInfoSeq, "stCommonFailInfoSeq", CORBA::tk_alias },
    { Tovufm::_tc_GroupReason, "GroupReason", CORBA::tk_struct },
    { Tovufm::_tc_GroupReasonSeq, "GroupReasonSeq", CORBA::tk_alias },
    { Tovufm::_tc_GroupReasonExp, "GroupReasonExp", CORBA::tk_struct },
    { Tovufm::_tc_GroupReasonExpSeq, "GroupReasonExpSeq", CORBA::tk_alias },
  };
  // The loop can only check what is listed, so the size is pinned: 3 interfaces, 30 records and 41
  // aliases make 74. A type added to the table needs this number raised with it.
  ASSERT_EQ (sizeof all / sizeof all[0], 74u);
  for (const Named &n : all)
    {
      // Fatal, because the checks after it call through the pointer.
      ASSERT_NE (n.tc, nullptr) << n.name;
      EXPECT_EQ (n.tc->kind (), n.kind) << n.name;
      // Wrapped in std::string so that the text is compared and not the addresses. For CHSeq the
      // expected id is "IDL:Tovufm/CHSeq:1.0".
      EXPECT_EQ (std::string (n.tc->id ()), std::string ("IDL:Tovufm/") + n.name + ":1.0");
      EXPECT_STREQ (n.tc->name (), n.name);
    }
}

TEST (TypeCodeTest, RecordsListTheirMembersInOrderWithTheDeclaredTypes)
{
  expect_members (Tovufm::_tc_NBReason, { { "ExpTimeStamp", &CORBA::_tc_long },
                                          { "OperationType", &CORBA::_tc_char },
                                          { "ReasonId", &CORBA::_tc_long },
                                          { "Exp", &CORBA::_tc_string },
                                          { "Advice", &CORBA::_tc_string },
                                          { "Format", &CORBA::_tc_string },
                                          { "Meaning", &CORBA::_tc_string } });
  // The session-common module's token.
  expect_members (Tovufm::_tc_OpInfo, { { "Wsid", &CORBA::_tc_long },
                                        { "Domain", &CORBA::_tc_string },
                                        { "Username", &CORBA::_tc_string },
                                        { "Userid", &CORBA::_tc_long },
                                        { "Terminal", &CORBA::_tc_string },
                                        { "Token", &Tovusm::_tc_SecurityToken } });
  // The common module's string list.
  expect_members (Tovufm::_tc_Param,
                  { { "name", &CORBA::_tc_string }, { "value", &Tovucommon::_tc_StringSeq } });
  // Nested record, sequence alias and record alias members.
  expect_members (Tovufm::_tc_NBAlmExp, { { "Alm", &Tovufm::_tc_AlmInfo },
                                          { "Category", &CORBA::_tc_char },
                                          { "Level", &CORBA::_tc_char },
                                          { "Type", &CORBA::_tc_char },
                                          { "AlmName", &CORBA::_tc_string },
                                          { "LinkType", &CORBA::_tc_long },
                                          { "ReasonType", &CORBA::_tc_long },
                                          { "Reasons", &Tovufm::_tc_NBReasonSeq } });
  expect_members (Tovufm::_tc_StatItemNode,
                  { { "type", &CORBA::_tc_char }, { "statItem", &CORBA::_tc_any } });
  // Declared through the alias, so the alias it is, not StatItemNode.
  expect_members (Tovufm::_tc_ItemResult, { { "Item1s", &Tovufm::_tc_stStatItemNode },
                                            { "Item2s", &Tovufm::_tc_stStatItemNode },
                                            { "Item3s", &Tovufm::_tc_stStatItemNode },
                                            { "Item4s", &Tovufm::_tc_stStatItemNode } });
  expect_members (Tovufm::_tc_MOInfo, { { "szMOName", &CORBA::_tc_string } });
  expect_members (Tovufm::_tc_AlmRecord, { { "Csn", &CORBA::_tc_long },
                                           { "Category", &CORBA::_tc_char },
                                           { "FDN", &CORBA::_tc_string },
                                           { "NE", &Tovufm::_tc_NeInfo },
                                           { "DevCsn", &CORBA::_tc_long },
                                           { "Id", &CORBA::_tc_long },
                                           { "Type", &CORBA::_tc_char },
                                           { "Level", &CORBA::_tc_char },
                                           { "Restore", &CORBA::_tc_char },
                                           { "Confirm", &CORBA::_tc_char },
                                           { "Operator", &CORBA::_tc_string },
                                           { "Paras", &Tovufm::_tc_LGSeq },
                                           { "ExtendInfo", &CORBA::_tc_string },
                                           { "LinkFDN", &CORBA::_tc_string },
                                           { "LinkType", &CORBA::_tc_long },
                                           { "ReasonId", &CORBA::_tc_long },
                                           { "ClearOperator", &CORBA::_tc_string },
                                           { "intExtParam", &Tovufm::_tc_IntSeqSeq },
                                           { "strExtParam", &Tovufm::_tc_StrSeqSeq } });

  ASSERT_EQ (Tovufm::_tc_ExternalAlarmRecord->member_count (), 42u);
  const std::pair<CORBA::ULong, Member> external[] = {
    { 0, { "csn", &CORBA::_tc_long } },
    { 13, { "isAcked", &CORBA::_tc_char } },
    { 37, { "lSvrCtDSTOffset", &CORBA::_tc_long } },
    { 38, { "operatorName", &CORBA::_tc_string } },
    { 39, { "ClearOperatorName", &CORBA::_tc_string } },
    { 40, { "paras", &Tovufm::_tc_LGSeq } },
    { 41, { "extendInfo", &CORBA::_tc_string } }
  };
  for (const auto &m : external)
    {
      EXPECT_STREQ (Tovufm::_tc_ExternalAlarmRecord->member_name (m.first), m.second.name);
      CORBA::TypeCode_var type = Tovufm::_tc_ExternalAlarmRecord->member_type (m.first);
      EXPECT_EQ (type.in (), *m.second.type) << m.second.name;
    }
  EXPECT_THROW (Tovufm::_tc_ExternalAlarmRecord->member_name (42), CORBA::TypeCode::Bounds);
}

TEST (TypeCodeTest, NoMemberIsAnAnonymousSequence)
{
  const CORBA::TypeCode_ptr records[] = { Tovufm::_tc_NBFMNameValue,
                                          Tovufm::_tc_NeInfo,
                                          Tovufm::_tc_OpInfo,
                                          Tovufm::_tc_AlmInfo,
                                          Tovufm::_tc_NBReason,
                                          Tovufm::_tc_NBAlmExp,
                                          Tovufm::_tc_FdnQry,
                                          Tovufm::_tc_QueryCond,
                                          Tovufm::_tc_AlmRecord,
                                          Tovufm::_tc_AlarmEvent,
                                          Tovufm::_tc_ExternalAlarmRecord,
                                          Tovufm::_tc_AlmEfdCond,
                                          Tovufm::_tc_BufferInfo,
                                          Tovufm::_tc_FailReason,
                                          Tovufm::_tc_AlarmOperateErrInfo,
                                          Tovufm::_tc_NBAlmKnowlg,
                                          Tovufm::_tc_NBStatFilter,
                                          Tovufm::_tc_StatItem,
                                          Tovufm::_tc_NBStatResult,
                                          Tovufm::_tc_StatItemNode,
                                          Tovufm::_tc_ItemResult,
                                          Tovufm::_tc_ITFieldSortItem,
                                          Tovufm::_tc_MOInfo,
                                          Tovufm::_tc_FieldIDValue,
                                          Tovufm::_tc_FMIDMAPs,
                                          Tovufm::_tc_Param,
                                          Tovufm::_tc_FilterCond,
                                          Tovufm::_tc_stCommonFailInfo,
                                          Tovufm::_tc_GroupReason,
                                          Tovufm::_tc_GroupReasonExp };
  ASSERT_EQ (sizeof records / sizeof records[0], 30u);
  for (CORBA::TypeCode_ptr record : records)
    for (CORBA::ULong i = 0; i != record->member_count (); ++i)
      {
        CORBA::TypeCode_var type = record->member_type (i);
        ASSERT_NE (type.in (), nullptr) << record->name () << "." << record->member_name (i);
        EXPECT_NE (type->kind (), CORBA::tk_sequence)
          << record->name () << "." << record->member_name (i);
      }
}

TEST (TypeCodeTest, SequenceAliasesHoldAnUnboundedSequenceOfTheDeclaredElement)
{
  struct Case
  {
    CORBA::TypeCode_ptr tc;
    const char *name;
    CORBA::TypeCode_ptr const *element;
  };
  // CONDSeq names the string alias while ASSeq and StrSeq use the basic string; the
  // sequences over record aliases name the alias, not the record.
  const Case cases[] = {
    { Tovufm::_tc_CHSeq, "CHSeq", &CORBA::_tc_char },
    { Tovufm::_tc_LGSeq, "LGSeq", &CORBA::_tc_long },
    { Tovufm::_tc_SHSeq, "SHSeq", &CORBA::_tc_short },
    { Tovufm::_tc_ASSeq, "ASSeq", &CORBA::_tc_string },
    { Tovufm::_tc_IntSeq, "IntSeq", &CORBA::_tc_long },
    { Tovufm::_tc_IntSeqSeq, "IntSeqSeq", &Tovufm::_tc_IntSeq },
    { Tovufm::_tc_StrSeq, "StrSeq", &CORBA::_tc_string },
    { Tovufm::_tc_StrSeqSeq, "StrSeqSeq", &Tovufm::_tc_StrSeq },
    { Tovufm::_tc_NBFMNameValueSeq, "NBFMNameValueSeq", &Tovufm::_tc_NBFMNameValue },
    { Tovufm::_tc_NeInfoSeq, "NeInfoSeq", &Tovufm::_tc_NeInfo },
    { Tovufm::_tc_AlmInfoSeq, "AlmInfoSeq", &Tovufm::_tc_AlmInfo },
    { Tovufm::_tc_NBReasonSeq, "NBReasonSeq", &Tovufm::_tc_stNBReason },
    { Tovufm::_tc_NBAlmExpSeq, "NBAlmExpSeq", &Tovufm::_tc_stNBAlmExp },
    { Tovufm::_tc_FdnQrySeq, "FdnQrySeq", &Tovufm::_tc_FdnQry },
    { Tovufm::_tc_AlmRecordSeq, "AlmRecordSeq", &Tovufm::_tc_AlmRecord },
    { Tovufm::_tc_AlarmEventSeq, "AlarmEventSeq", &Tovufm::_tc_AlarmEvent },
    { Tovufm::_tc_ExternalAlarmRecordSeq, "ExternalAlarmRecordSeq",
      &Tovufm::_tc_ExternalAlarmRecord },
    { Tovufm::_tc_CONDSeq, "CONDSeq", &Tovufm::_tc_CONDString },
    { Tovufm::_tc_FailReasonSeq, "FailReasonSeq", &Tovufm::_tc_FailReason },
    { Tovufm::_tc_AlarmOperateErrInfoSeq, "AlarmOperateErrInfoSeq",
      &Tovufm::_tc_AlarmOperateErrInfo },
    { Tovufm::_tc_NBAlmKnowlgSeq, "NBAlmKnowlgSeq", &Tovufm::_tc_stNBAlmKnowlg },
    { Tovufm::_tc_ITFieldSortItemSeq, "ITFieldSortItemSeq", &Tovufm::_tc_stFieldSortItem },
    { Tovufm::_tc_FieldIDValueSeq, "FieldIDValueSeq", &Tovufm::_tc_FieldIDValue },
    { Tovufm::_tc_FMIDMapsSeq, "FMIDMapsSeq", &Tovufm::_tc_FMIDMAPs },
    { Tovufm::_tc_SeqParamList, "SeqParamList", &Tovufm::_tc_Param },
    { Tovufm::_tc_FilterCondSeq, "FilterCondSeq", &Tovufm::_tc_stFilterCond },
    { Tovufm::_tc_stCommonFailInfoSeq, "stCommonFailInfoSeq", &Tovufm::_tc_stCommonFailInfo },
    { Tovufm::_tc_GroupReasonSeq, "GroupReasonSeq", &Tovufm::_tc_GroupReason },
    { Tovufm::_tc_GroupReasonExpSeq, "GroupReasonExpSeq", &Tovufm::_tc_GroupReasonExp },
  };
  ASSERT_EQ (sizeof cases / sizeof cases[0], 29u);
  for (const Case &c : cases)
    {
      ASSERT_EQ (c.tc->kind (), CORBA::tk_alias) << c.name;
      CORBA::TypeCode_var seq = c.tc->content_type ();
      ASSERT_EQ (seq->kind (), CORBA::tk_sequence) << c.name;
      EXPECT_EQ (seq->length (), 0u) << c.name;
      EXPECT_THROW (seq->id (), CORBA::TypeCode::BadKind) << c.name;
      CORBA::TypeCode_var element = seq->content_type ();
      EXPECT_EQ (element.in (), *c.element) << c.name << " has element " << element->kind ();
    }
}

TEST (TypeCodeTest, AliasesNameWhatTheyStandFor)
{
  struct Case
  {
    CORBA::TypeCode_ptr tc;
    const char *name;
    CORBA::TypeCode_ptr const *content;
  };
  // The aliases that do not stand for a sequence: eleven name a record and CONDString names the
  // basic string.
  const Case cases[] = {
    { Tovufm::_tc_stNBReason, "stNBReason", &Tovufm::_tc_NBReason },
    { Tovufm::_tc_stNBAlmExp, "stNBAlmExp", &Tovufm::_tc_NBAlmExp },
    { Tovufm::_tc_CONDString, "CONDString", &CORBA::_tc_string },
    { Tovufm::_tc_stNBAlmKnowlg, "stNBAlmKnowlg", &Tovufm::_tc_NBAlmKnowlg },
    { Tovufm::_tc_stNBStatFilter, "stNBStatFilter", &Tovufm::_tc_NBStatFilter },
    { Tovufm::_tc_stStatItem, "stStatItem", &Tovufm::_tc_StatItem },
    { Tovufm::_tc_stNBStatResult, "stNBStatResult", &Tovufm::_tc_NBStatResult },
    { Tovufm::_tc_stStatItemNode, "stStatItemNode", &Tovufm::_tc_StatItemNode },
    { Tovufm::_tc_stItemResult, "stItemResult", &Tovufm::_tc_ItemResult },
    { Tovufm::_tc_stFieldSortItem, "stFieldSortItem", &Tovufm::_tc_ITFieldSortItem },
    { Tovufm::_tc_stMOInfo, "stMOInfo", &Tovufm::_tc_MOInfo },
    { Tovufm::_tc_stFilterCond, "stFilterCond", &Tovufm::_tc_FilterCond },
  };
  for (const Case &c : cases)
    {
      // Strips exactly one alias layer, and in each of these rows that is enough to arrive at the
      // record or the string itself.
      CORBA::TypeCode_var content = c.tc->content_type ();
      EXPECT_EQ (content.in (), *c.content) << c.name;
    }
  // stCommonFailInfo is a record despite its prefix.
  EXPECT_EQ (Tovufm::_tc_stCommonFailInfo->kind (), CORBA::tk_struct);
}

TEST (TypeCodeTest, NBReasonSeqLeadsThroughItsAliasToTheRecord)
{
  // Walks the full chain one step at a time: alias NBReasonSeq, unnamed sequence, alias
  // stNBReason, record NBReason. Each step returns a reference of its own, held in its own _var.
  CORBA::TypeCode_var seq = Tovufm::_tc_NBReasonSeq->content_type ();
  CORBA::TypeCode_var element = seq->content_type ();
  // Fatal, as the remaining steps make sense only if the element is still the alias; had it been
  // replaced by the record, content_type would raise BadKind.
  ASSERT_EQ (element->kind (), CORBA::tk_alias);
  EXPECT_STREQ (element->id (), "IDL:Tovufm/stNBReason:1.0");
  CORBA::TypeCode_var record = element->content_type ();
  ASSERT_EQ (record->kind (), CORBA::tk_struct);
  EXPECT_STREQ (record->id (), "IDL:Tovufm/NBReason:1.0");
  // Agrees with the seven members listed for NBReason in the member test; a change to the record
  // has to be made in both places.
  EXPECT_EQ (record->member_count (), 7u);
}

TEST (TypeCodeTest, SameShapeUnderOtherIdsIsEquivalentButNotEqual)
{
  struct Case
  {
    CORBA::TypeCode_ptr a;
    CORBA::TypeCode_ptr b;
    bool equivalent;
  };
  const Case cases[] = { { Tovufm::_tc_LGSeq, Tovufm::_tc_IntSeq, true },
                         { Tovufm::_tc_ASSeq, Tovufm::_tc_StrSeq, true },
                         { Tovufm::_tc_ASSeq, Tovufm::_tc_CONDSeq, true },
                         { Tovufm::_tc_StrSeq, Tovufm::_tc_CONDSeq, true },
                         { Tovufm::_tc_stNBReason, Tovufm::_tc_NBReason, true },
                         { Tovufm::_tc_CONDString, CORBA::_tc_string, true },
                         // Two longs each, but the ids of the records differ.
                         { Tovufm::_tc_FailReason, Tovufm::_tc_GroupReason, false },
                         { Tovufm::_tc_LGSeq, Tovufm::_tc_SHSeq, false },
                         { Tovufm::_tc_IntSeqSeq, Tovufm::_tc_LGSeq, false },
                         { Tovufm::_tc_stFieldSortItem, Tovufm::_tc_FailReason, false } };
  for (const Case &c : cases)
    {
      EXPECT_FALSE (c.a->equal (c.b)) << c.a->name () << " / " << c.b->name ();
      EXPECT_FALSE (c.b->equal (c.a)) << c.b->name () << " / " << c.a->name ();
      EXPECT_EQ (c.a->equivalent (c.b), c.equivalent) << c.a->name () << " / " << c.b->name ();
      EXPECT_EQ (c.b->equivalent (c.a), c.equivalent) << c.b->name () << " / " << c.a->name ();
    }
  EXPECT_TRUE (Tovufm::_tc_AlmRecord->equal (Tovufm::_tc_AlmRecord));
}

TEST (TypeCodeTest, InterfacesAreObjectReferences)
{
  EXPECT_EQ (Tovufm::_tc_AlarmConsumer->kind (), CORBA::tk_objref);
  EXPECT_STREQ (Tovufm::_tc_NorthboundFaultManager->id (), "IDL:Tovufm/NorthboundFaultManager:1.0");
  // An interface has no members as far as its type code goes, so the request is a wrong kind and
  // not a count of 0.
  EXPECT_THROW (Tovufm::_tc_AlarmSupplier->member_count (), CORBA::TypeCode::BadKind);
  // Object references are equivalent by repository id, so two interfaces of the same kind still
  // differ.
  EXPECT_FALSE (Tovufm::_tc_AlarmConsumer->equivalent (Tovufm::_tc_AlarmSupplier));
  // Equivalence is not widening: a reference to the interface can be passed as an Object, yet the
  // two type codes describe different types.
  EXPECT_FALSE (Tovufm::_tc_AlarmConsumer->equivalent (CORBA::_tc_Object));
}

TEST (TypeCodeTest, DuplicatingAndReleasingAConstantChangesNothing)
{
  for (int i = 0; i != 3; ++i)
    {
      CORBA::TypeCode_ptr copy = CORBA::TypeCode::_duplicate (Tovufm::_tc_NBReasonSeq);
      EXPECT_EQ (copy, Tovufm::_tc_NBReasonSeq);
      CORBA::release (copy);
      CORBA::release (Tovufm::_tc_NBReasonSeq);
    }
  {
    CORBA::TypeCode_var held = Tovufm::_tc_NBReasonSeq;
  }
  EXPECT_STREQ (Tovufm::_tc_NBReasonSeq->name (), "NBReasonSeq");
  CORBA::TypeCode_var seq = Tovufm::_tc_NBReasonSeq->content_type ();
  EXPECT_EQ (seq->kind (), CORBA::tk_sequence);
}
