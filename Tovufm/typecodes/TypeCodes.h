// The type code constants of the Tovufm module, one per named type: the three interfaces,
// the records, the record aliases, the sequences and the string alias CONDString.
//
// Each constant is the address of a static type code object of this library; its value is
// fixed before any start-up code runs, the object behind it is built when the library is
// loaded and never changes. Duplicating or releasing a constant does nothing.
// Repository ids are "IDL:Tovufm/<Name>:1.0", names the simple type names.
#ifndef TOVUFM_TYPECODES_TYPECODES_H
#define TOVUFM_TYPECODES_TYPECODES_H

#include "Tovufm_export.h"
#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/AnyTypeCode/TypeCode_Constants.h"

namespace Tovufm
{
  // The three interfaces.
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_AlarmConsumer;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_AlarmSupplier;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_NorthboundFaultManager;

  // Sequences of plain values and of strings, and the sequences of those sequences.
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_CHSeq;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_LGSeq;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_SHSeq;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_ASSeq;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_IntSeq;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_IntSeqSeq;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_StrSeq;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_StrSeqSeq;

  // Operator, element and alarm identity.
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_NBFMNameValue;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_NBFMNameValueSeq;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_NeInfo;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_NeInfoSeq;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_OpInfo;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_AlmInfo;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_AlmInfoSeq;

  // Alarm explanations.
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_NBReason;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_stNBReason;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_NBReasonSeq;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_NBAlmExp;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_stNBAlmExp;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_NBAlmExpSeq;

  // Element names with alarm serial numbers, and the query condition.
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_FdnQry;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_FdnQrySeq;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_QueryCond;

  // Alarm records and alarm events.
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_AlmRecord;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_AlmRecordSeq;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_AlarmEvent;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_AlarmEventSeq;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_ExternalAlarmRecord;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_ExternalAlarmRecordSeq;

  // Login condition, paging and the condition strings.
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_AlmEfdCond;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_BufferInfo;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_CONDString;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_CONDSeq;

  // Failure reports of the alarm-handling operations.
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_FailReason;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_FailReasonSeq;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_AlarmOperateErrInfo;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_AlarmOperateErrInfoSeq;

  // Alarm knowledge.
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_NBAlmKnowlg;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_stNBAlmKnowlg;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_NBAlmKnowlgSeq;

  // Alarm statistics.
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_NBStatFilter;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_stNBStatFilter;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_StatItem;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_stStatItem;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_NBStatResult;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_stNBStatResult;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_StatItemNode;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_stStatItemNode;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_ItemResult;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_stItemResult;

  // Sort items and field identifier maps.
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_ITFieldSortItem;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_stFieldSortItem;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_ITFieldSortItemSeq;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_MOInfo;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_stMOInfo;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_FieldIDValue;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_FieldIDValueSeq;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_FMIDMAPs;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_FMIDMapsSeq;

  // Filter conditions and failure reports.
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_Param;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_SeqParamList;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_FilterCond;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_stFilterCond;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_FilterCondSeq;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_stCommonFailInfo;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_stCommonFailInfoSeq;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_GroupReason;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_GroupReasonSeq;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_GroupReasonExp;
  extern Tovufm_Export ::CORBA::TypeCode_ptr const _tc_GroupReasonExpSeq;
}

#endif /* TOVUFM_TYPECODES_TYPECODES_H */
