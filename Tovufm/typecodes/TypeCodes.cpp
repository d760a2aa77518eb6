// The static type code objects behind the module's type code constants.
//
// All objects live in this one file so that they are built in exactly this order when the
// library is loaded (and destroyed in the reverse order when it is unloaded): the
// interfaces first, then every type after the types it refers to, each sequence alias
// right after its anonymous sequence. A type code refers to another one through the
// address of that type's constant, never through the object itself, so a referred type
// code may be built later, or live in another library (the basic types, Tovusm,
// Tovucommon). Members and elements name the type as the IDL writes it: one declared
// through an alias refers to the alias's constant.
#include "typecodes/TypeCodes.h"

#include "TovusmC.h"
#include "TovucommonC.h"
#include "tao/AnyTypeCode/Objref_TypeCode_Static.h"
#include "tao/AnyTypeCode/Struct_TypeCode_Static.h"
#include "tao/AnyTypeCode/Sequence_TypeCode_Static.h"
#include "tao/AnyTypeCode/Alias_TypeCode_Static.h"
#include "tao/AnyTypeCode/TypeCode_Struct_Field.h"
#include "tao/AnyTypeCode/Null_RefCount_Policy.h"

#include <cstddef>

namespace
{
  // The static templates, with constant strings and type codes given by address.
  typedef TAO::TypeCode::Objref<char const *, TAO::Null_RefCount_Policy> Objref_TypeCode;
  // A member is a name and the address of a type code constant. The extra level of indirection
  // means the constant is read when the type code is used, not when the table is set up.
  typedef TAO::TypeCode::Struct_Field<char const *, ::CORBA::TypeCode_ptr const *> Member;
  // The structure keeps a pointer to its member table instead of a copy, so the table has to live
  // as long as the type code; hence the static tables below. The null reference count policy
  // leaves duplicate and release without effect, which suits objects that are never on the heap.
  typedef TAO::TypeCode::Struct<char const *, ::CORBA::TypeCode_ptr const *, Member const *,
                                TAO::Null_RefCount_Policy>
    Struct_TypeCode;
  // Built from the kind, the address of the element's constant and a bound. A bound of 0 means
  // unbounded.
  typedef TAO::TypeCode::Sequence< ::CORBA::TypeCode_ptr const *, TAO::Null_RefCount_Policy>
    Sequence_TypeCode;
  // An alias adds a repository id and a name to the type it points to; it has no structure of its
  // own.
  typedef TAO::TypeCode::Alias<char const *, ::CORBA::TypeCode_ptr const *,
                               TAO::Null_RefCount_Policy>
    Alias_TypeCode;

  // The member count of a record is the length of its member table.
  template <std::size_t N>
  constexpr ::CORBA::ULong member_count (Member const (&)[N])
  {
    // N is deduced from the array, so adding a row to a table updates its count without further
    // edits. The two rows of members_NeInfo give 2. A plain pointer would not match the parameter
    // and would fail to compile.
    return static_cast< ::CORBA::ULong> (N);
  }
}

// ---- The three interfaces.

static Objref_TypeCode
  tc_AlarmConsumer (::CORBA::tk_objref, "IDL:Tovufm/AlarmConsumer:1.0", "AlarmConsumer");
::CORBA::TypeCode_ptr const Tovufm::_tc_AlarmConsumer = &tc_AlarmConsumer;
// An object reference type code carries just an id and a name; the operations of the interface do
// not appear in it.
static Objref_TypeCode
  tc_AlarmSupplier (::CORBA::tk_objref, "IDL:Tovufm/AlarmSupplier:1.0", "AlarmSupplier");
::CORBA::TypeCode_ptr const Tovufm::_tc_AlarmSupplier = &tc_AlarmSupplier;
// This id has to stay equal to the one the skeleton returns from _interface_repository_id, or the
// type code and the servant would name different interfaces.
static Objref_TypeCode
  tc_NorthboundFaultManager (::CORBA::tk_objref, "IDL:Tovufm/NorthboundFaultManager:1.0",
                             "NorthboundFaultManager");
::CORBA::TypeCode_ptr const Tovufm::_tc_NorthboundFaultManager = &tc_NorthboundFaultManager;

// ---- Sequences of plain values and of strings, and the sequences of those sequences.

static Sequence_TypeCode
  tc_CHSeq_0 (::CORBA::tk_sequence, &::CORBA::_tc_char, 0);
// The alias below wants the address of a type code pointer, and an anonymous sequence has no
// public constant to offer. This variable supplies that address and stays private to the file.
static ::CORBA::TypeCode_ptr const tc_CHSeq_0_ptr = &tc_CHSeq_0;
// The public constant leads to the alias, not to the sequence, so code that needs the element type
// has to strip the alias first.
static Alias_TypeCode
  tc_CHSeq (::CORBA::tk_alias, "IDL:Tovufm/CHSeq:1.0", "CHSeq", &tc_CHSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_CHSeq = &tc_CHSeq;

// The serial number lists of the fault manager operations are of this type, so a change here would
// affect many signatures and several structures.
static Sequence_TypeCode
  tc_LGSeq_0 (::CORBA::tk_sequence, &::CORBA::_tc_long, 0);
static ::CORBA::TypeCode_ptr const tc_LGSeq_0_ptr = &tc_LGSeq_0;
// The repository id is what a receiver sees as the name of the type; it has to match the IDL to
// the letter, including case.
static Alias_TypeCode
  tc_LGSeq (::CORBA::tk_alias, "IDL:Tovufm/LGSeq:1.0", "LGSeq", &tc_LGSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_LGSeq = &tc_LGSeq;

// Elements are 16-bit, from -32768 to 32767. AlmEfdCond uses this sequence for element types and
// alarm ids, which other structures here declare as long.
static Sequence_TypeCode
  tc_SHSeq_0 (::CORBA::tk_sequence, &::CORBA::_tc_short, 0);
static ::CORBA::TypeCode_ptr const tc_SHSeq_0_ptr = &tc_SHSeq_0;
static Alias_TypeCode
  tc_SHSeq (::CORBA::tk_alias, "IDL:Tovufm/SHSeq:1.0", "SHSeq", &tc_SHSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_SHSeq = &tc_SHSeq;

// Neither the sequence nor its strings are bounded, so the type code sets no limit on either
// length.
static Sequence_TypeCode
  tc_ASSeq_0 (::CORBA::tk_sequence, &::CORBA::_tc_string, 0);
static ::CORBA::TypeCode_ptr const tc_ASSeq_0_ptr = &tc_ASSeq_0;
static Alias_TypeCode
  tc_ASSeq (::CORBA::tk_alias, "IDL:Tovufm/ASSeq:1.0", "ASSeq", &tc_ASSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_ASSeq = &tc_ASSeq;

// Has the same structure as LGSeq, an unbounded sequence of long, but another id.
// TypeCode::equivalent treats the two as the same type and TypeCode::equal does not.
static Sequence_TypeCode
  tc_IntSeq_0 (::CORBA::tk_sequence, &::CORBA::_tc_long, 0);
static ::CORBA::TypeCode_ptr const tc_IntSeq_0_ptr = &tc_IntSeq_0;
static Alias_TypeCode
  tc_IntSeq (::CORBA::tk_alias, "IDL:Tovufm/IntSeq:1.0", "IntSeq", &tc_IntSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_IntSeq = &tc_IntSeq;

// The element is the alias IntSeq and not its anonymous sequence, as the IDL writes it. Inner
// sequences carry their own lengths, so rows such as {1, 2} and {3} can stand side by side.
static Sequence_TypeCode
  tc_IntSeqSeq_0 (::CORBA::tk_sequence, &::Tovufm::_tc_IntSeq, 0);
static ::CORBA::TypeCode_ptr const tc_IntSeqSeq_0_ptr = &tc_IntSeqSeq_0;
// Unwrapping this type fully takes four steps: alias, sequence, the alias IntSeq, and its sequence
// of long.
static Alias_TypeCode
  tc_IntSeqSeq (::CORBA::tk_alias, "IDL:Tovufm/IntSeqSeq:1.0", "IntSeqSeq",
                &tc_IntSeqSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_IntSeqSeq = &tc_IntSeqSeq;

// Structurally the same as ASSeq; the two differ in id and name, which equal () notices and
// equivalent () does not.
static Sequence_TypeCode
  tc_StrSeq_0 (::CORBA::tk_sequence, &::CORBA::_tc_string, 0);
static ::CORBA::TypeCode_ptr const tc_StrSeq_0_ptr = &tc_StrSeq_0;
static Alias_TypeCode
  tc_StrSeq (::CORBA::tk_alias, "IDL:Tovufm/StrSeq:1.0", "StrSeq", &tc_StrSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_StrSeq = &tc_StrSeq;

// The string counterpart of IntSeqSeq, again with rows of independent length.
static Sequence_TypeCode
  tc_StrSeqSeq_0 (::CORBA::tk_sequence, &::Tovufm::_tc_StrSeq, 0);
static ::CORBA::TypeCode_ptr const tc_StrSeqSeq_0_ptr = &tc_StrSeqSeq_0;
static Alias_TypeCode
  tc_StrSeqSeq (::CORBA::tk_alias, "IDL:Tovufm/StrSeqSeq:1.0", "StrSeqSeq",
                &tc_StrSeqSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_StrSeqSeq = &tc_StrSeqSeq;

// ---- Operator, element and alarm identity.

static Member const members_NBFMNameValue[] =
  {
    { "name", &::CORBA::_tc_string },
    { "value", &::CORBA::_tc_string }
  };
// The table is passed together with its count because the type code cannot find the end of the
// table by itself; here the count is 2.
static Struct_TypeCode
  tc_NBFMNameValue (::CORBA::tk_struct, "IDL:Tovufm/NBFMNameValue:1.0", "NBFMNameValue",
                    members_NBFMNameValue, member_count (members_NBFMNameValue));
::CORBA::TypeCode_ptr const Tovufm::_tc_NBFMNameValue = &tc_NBFMNameValue;

// Pairs are kept as a sequence, so their order is preserved and the same name may occur twice; the
// type does not forbid it.
static Sequence_TypeCode
  tc_NBFMNameValueSeq_0 (::CORBA::tk_sequence, &::Tovufm::_tc_NBFMNameValue, 0);
static ::CORBA::TypeCode_ptr const tc_NBFMNameValueSeq_0_ptr = &tc_NBFMNameValueSeq_0;
static Alias_TypeCode
  tc_NBFMNameValueSeq (::CORBA::tk_alias, "IDL:Tovufm/NBFMNameValueSeq:1.0", "NBFMNameValueSeq",
                       &tc_NBFMNameValueSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_NBFMNameValueSeq = &tc_NBFMNameValueSeq;

// The order of rows has to be the order in which the structure is marshaled. Generic code that
// walks an Any reads the members in table order, so swapped rows would make it take a long for the
// start of a string.
static Member const members_NeInfo[] =
  {
    { "NEType", &::CORBA::_tc_long },
    { "NEFdn", &::CORBA::_tc_string }
  };
static Struct_TypeCode
  tc_NeInfo (::CORBA::tk_struct, "IDL:Tovufm/NeInfo:1.0", "NeInfo", members_NeInfo,
             member_count (members_NeInfo));
::CORBA::TypeCode_ptr const Tovufm::_tc_NeInfo = &tc_NeInfo;

// The element is the structure itself; no alias lies between, unlike the sequences whose element
// is a type with the prefix st.
static Sequence_TypeCode
  tc_NeInfoSeq_0 (::CORBA::tk_sequence, &::Tovufm::_tc_NeInfo, 0);
static ::CORBA::TypeCode_ptr const tc_NeInfoSeq_0_ptr = &tc_NeInfoSeq_0;
static Alias_TypeCode
  tc_NeInfoSeq (::CORBA::tk_alias, "IDL:Tovufm/NeInfoSeq:1.0", "NeInfoSeq",
                &tc_NeInfoSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_NeInfoSeq = &tc_NeInfoSeq;

// Token comes from the Tovusm library. Its constant is named by address, so nothing depends on
// which of the two libraries is initialized first, as long as the type code is not used before
// both are.
static Member const members_OpInfo[] =
  {
    { "Wsid", &::CORBA::_tc_long },
    { "Domain", &::CORBA::_tc_string },
    { "Username", &::CORBA::_tc_string },
    { "Userid", &::CORBA::_tc_long },
    { "Terminal", &::CORBA::_tc_string },
    { "Token", &::Tovusm::_tc_SecurityToken }
  };
// The count is 6. OpInfo is the first in-value of the fault manager operations, so its layout is
// part of the wire form of those calls.
static Struct_TypeCode
  tc_OpInfo (::CORBA::tk_struct, "IDL:Tovufm/OpInfo:1.0", "OpInfo", members_OpInfo,
             member_count (members_OpInfo));
::CORBA::TypeCode_ptr const Tovufm::_tc_OpInfo = &tc_OpInfo;

// An alarm is identified here by two longs together, so the same AlmID may occur under two values
// of NEType.
static Member const members_AlmInfo[] =
  {
    { "NEType", &::CORBA::_tc_long },
    { "AlmID", &::CORBA::_tc_long }
  };
static Struct_TypeCode
  tc_AlmInfo (::CORBA::tk_struct, "IDL:Tovufm/AlmInfo:1.0", "AlmInfo", members_AlmInfo,
              member_count (members_AlmInfo));
::CORBA::TypeCode_ptr const Tovufm::_tc_AlmInfo = &tc_AlmInfo;

// Used both as an operation's in-value and inside QueryCond and NBStatFilter, so all of them
// follow a change to AlmInfo.
static Sequence_TypeCode
  tc_AlmInfoSeq_0 (::CORBA::tk_sequence, &::Tovufm::_tc_AlmInfo, 0);
static ::CORBA::TypeCode_ptr const tc_AlmInfoSeq_0_ptr = &tc_AlmInfoSeq_0;
static Alias_TypeCode
  tc_AlmInfoSeq (::CORBA::tk_alias, "IDL:Tovufm/AlmInfoSeq:1.0", "AlmInfoSeq",
                 &tc_AlmInfoSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_AlmInfoSeq = &tc_AlmInfoSeq;

// ---- Alarm explanations.

static Member const members_NBReason[] =
  {
    { "ExpTimeStamp", &::CORBA::_tc_long },
    { "OperationType", &::CORBA::_tc_char },
    { "ReasonId", &::CORBA::_tc_long },
    { "Exp", &::CORBA::_tc_string },
    { "Advice", &::CORBA::_tc_string },
    { "Format", &::CORBA::_tc_string },
    { "Meaning", &::CORBA::_tc_string }
  };
// Seven members. The four texts at the end have the same type, so just the names in the table tell
// them apart for generic readers.
static Struct_TypeCode
  tc_NBReason (::CORBA::tk_struct, "IDL:Tovufm/NBReason:1.0", "NBReason", members_NBReason,
               member_count (members_NBReason));
::CORBA::TypeCode_ptr const Tovufm::_tc_NBReason = &tc_NBReason;

// This alias points straight at the public constant of the structure. No helper pointer is needed,
// since that constant already has an address.
static Alias_TypeCode
  tc_stNBReason (::CORBA::tk_alias, "IDL:Tovufm/stNBReason:1.0", "stNBReason",
                 &::Tovufm::_tc_NBReason);
::CORBA::TypeCode_ptr const Tovufm::_tc_stNBReason = &tc_stNBReason;
// The element is stNBReason and not NBReason. Naming the structure directly would leave the wire
// data unchanged, but the type code would no longer be equal to the one the IDL describes.
static Sequence_TypeCode
  tc_NBReasonSeq_0 (::CORBA::tk_sequence, &::Tovufm::_tc_stNBReason, 0);
static ::CORBA::TypeCode_ptr const tc_NBReasonSeq_0_ptr = &tc_NBReasonSeq_0;
// From here a reader passes an alias, a sequence and a second alias before it arrives at the
// structure.
static Alias_TypeCode
  tc_NBReasonSeq (::CORBA::tk_alias, "IDL:Tovufm/NBReasonSeq:1.0", "NBReasonSeq",
                  &tc_NBReasonSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_NBReasonSeq = &tc_NBReasonSeq;

// Reasons nests a whole sequence of structures, so the size of one explanation is not fixed. Alm
// is held by value and contributes its two longs at the very start of the encoding.
static Member const members_NBAlmExp[] =
  {
    { "Alm", &::Tovufm::_tc_AlmInfo },
    { "Category", &::CORBA::_tc_char },
    { "Level", &::CORBA::_tc_char },
    { "Type", &::CORBA::_tc_char },
    { "AlmName", &::CORBA::_tc_string },
    { "LinkType", &::CORBA::_tc_long },
    { "ReasonType", &::CORBA::_tc_long },
    { "Reasons", &::Tovufm::_tc_NBReasonSeq }
  };
// Eight members. The constants named in the table are declared further up, and their addresses are
// all that is taken at this point.
static Struct_TypeCode
  tc_NBAlmExp (::CORBA::tk_struct, "IDL:Tovufm/NBAlmExp:1.0", "NBAlmExp", members_NBAlmExp,
               member_count (members_NBAlmExp));
::CORBA::TypeCode_ptr const Tovufm::_tc_NBAlmExp = &tc_NBAlmExp;

// Alias and structure share one encoding; a value of either type can be read as the other.
static Alias_TypeCode
  tc_stNBAlmExp (::CORBA::tk_alias, "IDL:Tovufm/stNBAlmExp:1.0", "stNBAlmExp",
                 &::Tovufm::_tc_NBAlmExp);
::CORBA::TypeCode_ptr const Tovufm::_tc_stNBAlmExp = &tc_stNBAlmExp;
// The out sequence of queryAlarmExp and queryAlarmExpByTimeStamp has this content.
static Sequence_TypeCode
  tc_NBAlmExpSeq_0 (::CORBA::tk_sequence, &::Tovufm::_tc_stNBAlmExp, 0);
static ::CORBA::TypeCode_ptr const tc_NBAlmExpSeq_0_ptr = &tc_NBAlmExpSeq_0;
static Alias_TypeCode
  tc_NBAlmExpSeq (::CORBA::tk_alias, "IDL:Tovufm/NBAlmExpSeq:1.0", "NBAlmExpSeq",
                  &tc_NBAlmExpSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_NBAlmExpSeq = &tc_NBAlmExpSeq;

// ---- Element names with alarm serial numbers, and the query condition.

static Member const members_FdnQry[] =
  {
    { "FDN", &::CORBA::_tc_string },
    { "AlmId", &::Tovufm::_tc_LGSeq }
  };
// AlmId is a complete sequence in spite of its singular name: one FDN with any number of longs,
// including none.
static Struct_TypeCode
  tc_FdnQry (::CORBA::tk_struct, "IDL:Tovufm/FdnQry:1.0", "FdnQry", members_FdnQry,
             member_count (members_FdnQry));
::CORBA::TypeCode_ptr const Tovufm::_tc_FdnQry = &tc_FdnQry;

// Each element brings its own id list, so different names can be combined with different ids in
// one condition.
static Sequence_TypeCode
  tc_FdnQrySeq_0 (::CORBA::tk_sequence, &::Tovufm::_tc_FdnQry, 0);
static ::CORBA::TypeCode_ptr const tc_FdnQrySeq_0_ptr = &tc_FdnQrySeq_0;
static Alias_TypeCode
  tc_FdnQrySeq (::CORBA::tk_alias, "IDL:Tovufm/FdnQrySeq:1.0", "FdnQrySeq",
                &tc_FdnQrySeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_FdnQrySeq = &tc_FdnQrySeq;

// Dates and times are separate longs, and the two ends of the period lie in four consecutive rows:
// StartDate, StartTime, EndDate, EndTime. As all four have the same type, exchanged rows would
// still decode and would just mislabel the values.
static Member const members_QueryCond[] =
  {
    { "Category", &::Tovufm::_tc_CHSeq },
    { "lTimeType", &::CORBA::_tc_long },
    { "StartDate", &::CORBA::_tc_long },
    { "StartTime", &::CORBA::_tc_long },
    { "EndDate", &::CORBA::_tc_long },
    { "EndTime", &::CORBA::_tc_long },
    { "Alms", &::Tovufm::_tc_AlmInfoSeq },
    { "FDNs", &::Tovufm::_tc_FdnQrySeq },
    { "Domain", &::CORBA::_tc_string },
    { "AlarmTypes", &::Tovufm::_tc_CHSeq },
    { "AlarmLevels", &::Tovufm::_tc_CHSeq },
    { "Status", &::Tovufm::_tc_CHSeq },
    { "lsNameValue", &::Tovufm::_tc_NBFMNameValueSeq }
  };
// Thirteen members. The sequences in it are unbounded and may be empty; the type code says nothing
// about what an empty one means to a query.
static Struct_TypeCode
  tc_QueryCond (::CORBA::tk_struct, "IDL:Tovufm/QueryCond:1.0", "QueryCond", members_QueryCond,
                member_count (members_QueryCond));
::CORBA::TypeCode_ptr const Tovufm::_tc_QueryCond = &tc_QueryCond;

// ---- Alarm records and alarm events.

static Member const members_AlmRecord[] =
  {
    { "Csn", &::CORBA::_tc_long },
    { "Category", &::CORBA::_tc_char },
    { "FDN", &::CORBA::_tc_string },
    { "NE", &::Tovufm::_tc_NeInfo },
    { "DevCsn", &::CORBA::_tc_long },
    { "Id", &::CORBA::_tc_long },
    { "Type", &::CORBA::_tc_char },
    { "Level", &::CORBA::_tc_char },
    { "Restore", &::CORBA::_tc_char },
    { "Confirm", &::CORBA::_tc_char },
    { "Operator", &::CORBA::_tc_string },
    { "Paras", &::Tovufm::_tc_LGSeq },
    { "ExtendInfo", &::CORBA::_tc_string },
    { "LinkFDN", &::CORBA::_tc_string },
    { "LinkType", &::CORBA::_tc_long },
    { "ReasonId", &::CORBA::_tc_long },
    { "ClearOperator", &::CORBA::_tc_string },
    { "intExtParam", &::Tovufm::_tc_IntSeqSeq },
    { "strExtParam", &::Tovufm::_tc_StrSeqSeq }
  };
// Nineteen members. NE is nested by value, so its long and its string stand in the encoding
// between FDN and DevCsn. The last two members are sequences of sequences.
static Struct_TypeCode
  tc_AlmRecord (::CORBA::tk_struct, "IDL:Tovufm/AlmRecord:1.0", "AlmRecord", members_AlmRecord,
                member_count (members_AlmRecord));
::CORBA::TypeCode_ptr const Tovufm::_tc_AlmRecord = &tc_AlmRecord;

// getQueryAlarmData and getAlmsByCsns both return this sequence, so a client can handle both
// results with the same code.
static Sequence_TypeCode
  tc_AlmRecordSeq_0 (::CORBA::tk_sequence, &::Tovufm::_tc_AlmRecord, 0);
static ::CORBA::TypeCode_ptr const tc_AlmRecordSeq_0_ptr = &tc_AlmRecordSeq_0;
static Alias_TypeCode
  tc_AlmRecordSeq (::CORBA::tk_alias, "IDL:Tovufm/AlmRecordSeq:1.0", "AlmRecordSeq",
                   &tc_AlmRecordSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_AlmRecordSeq = &tc_AlmRecordSeq;

// Puts a number in front of a complete alarm record; the record is embedded, not referred to by
// its serial number.
static Member const members_AlarmEvent[] =
  {
    { "eventId", &::CORBA::_tc_long },
    { "alarm", &::Tovufm::_tc_AlmRecord }
  };
// Two members, although a fully unfolded event also contains the nineteen of the record.
static Struct_TypeCode
  tc_AlarmEvent (::CORBA::tk_struct, "IDL:Tovufm/AlarmEvent:1.0", "AlarmEvent",
                 members_AlarmEvent, member_count (members_AlarmEvent));
::CORBA::TypeCode_ptr const Tovufm::_tc_AlarmEvent = &tc_AlarmEvent;

// The in-value of pushAlarm: one call can carry several events, in the order of the sequence.
static Sequence_TypeCode
  tc_AlarmEventSeq_0 (::CORBA::tk_sequence, &::Tovufm::_tc_AlarmEvent, 0);
static ::CORBA::TypeCode_ptr const tc_AlarmEventSeq_0_ptr = &tc_AlarmEventSeq_0;
static Alias_TypeCode
  tc_AlarmEventSeq (::CORBA::tk_alias, "IDL:Tovufm/AlarmEventSeq:1.0", "AlarmEventSeq",
                    &tc_AlarmEventSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_AlarmEventSeq = &tc_AlarmEventSeq;

// Between isAcked and operatorName lie 24 longs in six groups of four: occurrence, acknowledgement
// and clearing, each first with the prefix lNE and then with lSvr. A group runs date, time, time
// zone, DST offset. Since all 24 have one type, a misplaced row raises no error and shifts the
// meaning of the values.
static Member const members_ExternalAlarmRecord[] =
  {
    { "csn", &::CORBA::_tc_long },
    { "category", &::CORBA::_tc_char },
    { "fdn", &::CORBA::_tc_string },
    { "moName", &::CORBA::_tc_string },
    { "neType", &::CORBA::_tc_long },
    { "neFdn", &::CORBA::_tc_string },
    { "neName", &::CORBA::_tc_string },
    { "devCsn", &::CORBA::_tc_long },
    { "id", &::CORBA::_tc_long },
    { "alarmName", &::CORBA::_tc_string },
    { "type", &::CORBA::_tc_char },
    { "level", &::CORBA::_tc_char },
    { "isCleared", &::CORBA::_tc_char },
    { "isAcked", &::CORBA::_tc_char },
    { "lNEOccurDate", &::CORBA::_tc_long },
    { "lNEOccurTime", &::CORBA::_tc_long },
    { "lNEOtTimeZone", &::CORBA::_tc_long },
    { "lNEOtDSTOffset", &::CORBA::_tc_long },
    { "lSvrOccurDate", &::CORBA::_tc_long },
    { "lSvrOccurTime", &::CORBA::_tc_long },
    { "lSvrOtTimeZone", &::CORBA::_tc_long },
    { "lSvrOtDSTOffset", &::CORBA::_tc_long },
    { "lNEAckDate", &::CORBA::_tc_long },
    { "lNEAckTime", &::CORBA::_tc_long },
    { "lNEAtTimeZone", &::CORBA::_tc_long },
    { "lNEAtDSTOffset", &::CORBA::_tc_long },
    { "lSvrAckDate", &::CORBA::_tc_long },
    { "lSvrAckTime", &::CORBA::_tc_long },
    { "lSvrAtTimeZone", &::CORBA::_tc_long },
    { "lSvrAtDSTOffset", &::CORBA::_tc_long },
    { "lNEClearDate", &::CORBA::_tc_long },
    { "lNEClearTime", &::CORBA::_tc_long },
    { "lNECtTimeZone", &::CORBA::_tc_long },
    { "lNECtDSTOffset", &::CORBA::_tc_long },
    { "lSvrClearDate", &::CORBA::_tc_long },
    { "lSvrClearTime", &::CORBA::_tc_long },
    { "lSvrCtTimeZone", &::CORBA::_tc_long },
    { "lSvrCtDSTOffset", &::CORBA::_tc_long },
    { "operatorName", &::CORBA::_tc_string },
    { "ClearOperatorName", &::CORBA::_tc_string },
    { "paras", &::Tovufm::_tc_LGSeq },
    { "extendInfo", &::CORBA::_tc_string }
  };
// The count is 42: 14 members before the time groups, 24 in them and 4 after. isCleared and
// isAcked are chars, not booleans, so a reader must not extract them as boolean.
static Struct_TypeCode
  tc_ExternalAlarmRecord (::CORBA::tk_struct, "IDL:Tovufm/ExternalAlarmRecord:1.0",
                          "ExternalAlarmRecord", members_ExternalAlarmRecord,
                          member_count (members_ExternalAlarmRecord));
::CORBA::TypeCode_ptr const Tovufm::_tc_ExternalAlarmRecord = &tc_ExternalAlarmRecord;

// Returned by getExternalQueryData. The record type is separate from AlmRecord, so the two kinds
// of query results are not interchangeable.
static Sequence_TypeCode
  tc_ExternalAlarmRecordSeq_0 (::CORBA::tk_sequence, &::Tovufm::_tc_ExternalAlarmRecord, 0);
static ::CORBA::TypeCode_ptr const tc_ExternalAlarmRecordSeq_0_ptr = &tc_ExternalAlarmRecordSeq_0;
static Alias_TypeCode
  tc_ExternalAlarmRecordSeq (::CORBA::tk_alias, "IDL:Tovufm/ExternalAlarmRecordSeq:1.0",
                             "ExternalAlarmRecordSeq", &tc_ExternalAlarmRecordSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_ExternalAlarmRecordSeq = &tc_ExternalAlarmRecordSeq;

// ---- Login condition, paging and the condition strings.

static Member const members_AlmEfdCond[] =
  {
    { "Category", &::Tovufm::_tc_CHSeq },
    { "NEType", &::Tovufm::_tc_SHSeq },
    { "FDNs", &::Tovufm::_tc_ASSeq },
    { "domain", &::CORBA::_tc_string },
    { "AlarmIDs", &::Tovufm::_tc_SHSeq },
    { "AlarmTypes", &::Tovufm::_tc_CHSeq },
    { "AlarmLevels", &::Tovufm::_tc_CHSeq }
  };
// Seven members. AlarmIDs is a sequence of short here, whereas NBStatFilter uses the same member
// name for pairs of element type and alarm id.
static Struct_TypeCode
  tc_AlmEfdCond (::CORBA::tk_struct, "IDL:Tovufm/AlmEfdCond:1.0", "AlmEfdCond",
                 members_AlmEfdCond, member_count (members_AlmEfdCond));
::CORBA::TypeCode_ptr const Tovufm::_tc_AlmEfdCond = &tc_AlmEfdCond;

// Two longs and nothing else, which makes this a fixed-size structure. That is why
// getQueryAlarmData fills it in place instead of returning an allocated one.
static Member const members_BufferInfo[] =
  {
    { "MaxCount", &::CORBA::_tc_long },
    { "Start", &::CORBA::_tc_long }
  };
static Struct_TypeCode
  tc_BufferInfo (::CORBA::tk_struct, "IDL:Tovufm/BufferInfo:1.0", "BufferInfo",
                 members_BufferInfo, member_count (members_BufferInfo));
::CORBA::TypeCode_ptr const Tovufm::_tc_BufferInfo = &tc_BufferInfo;

// An alias of a basic type: it points to the ORB's own string constant, which lives in another
// library, and adds the name CONDString.
static Alias_TypeCode
  tc_CONDString (::CORBA::tk_alias, "IDL:Tovufm/CONDString:1.0", "CONDString",
                 &::CORBA::_tc_string);
::CORBA::TypeCode_ptr const Tovufm::_tc_CONDString = &tc_CONDString;
// The element goes through CONDString, so this sequence is equivalent to ASSeq and StrSeq after
// the aliases are stripped, yet not equal to either.
static Sequence_TypeCode
  tc_CONDSeq_0 (::CORBA::tk_sequence, &::Tovufm::_tc_CONDString, 0);
static ::CORBA::TypeCode_ptr const tc_CONDSeq_0_ptr = &tc_CONDSeq_0;
static Alias_TypeCode
  tc_CONDSeq (::CORBA::tk_alias, "IDL:Tovufm/CONDSeq:1.0", "CONDSeq", &tc_CONDSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_CONDSeq = &tc_CONDSeq;

// ---- Failure reports of the alarm-handling operations.

static Member const members_FailReason[] =
  {
    { "csn", &::CORBA::_tc_long },
    { "errorCode", &::CORBA::_tc_long }
  };
// Carries one serial number with one code. If numbers 5 and 7 fail, the report needs two elements,
// even when the code is the same.
static Struct_TypeCode
  tc_FailReason (::CORBA::tk_struct, "IDL:Tovufm/FailReason:1.0", "FailReason",
                 members_FailReason, member_count (members_FailReason));
::CORBA::TypeCode_ptr const Tovufm::_tc_FailReason = &tc_FailReason;

// The checking operations return this sequence; its length is independent of the number of alarms
// passed in.
static Sequence_TypeCode
  tc_FailReasonSeq_0 (::CORBA::tk_sequence, &::Tovufm::_tc_FailReason, 0);
static ::CORBA::TypeCode_ptr const tc_FailReasonSeq_0_ptr = &tc_FailReasonSeq_0;
static Alias_TypeCode
  tc_FailReasonSeq (::CORBA::tk_alias, "IDL:Tovufm/FailReasonSeq:1.0", "FailReasonSeq",
                    &tc_FailReasonSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_FailReasonSeq = &tc_FailReasonSeq;

// Groups the other way round from FailReason: one code followed by a list of serial numbers.
// Numbers 5 and 7 failing with the same code fit into one element with csnSeq {5, 7}.
static Member const members_AlarmOperateErrInfo[] =
  {
    { "errCode", &::CORBA::_tc_long },
    { "csnSeq", &::Tovufm::_tc_LGSeq }
  };
static Struct_TypeCode
  tc_AlarmOperateErrInfo (::CORBA::tk_struct, "IDL:Tovufm/AlarmOperateErrInfo:1.0",
                          "AlarmOperateErrInfo", members_AlarmOperateErrInfo,
                          member_count (members_AlarmOperateErrInfo));
::CORBA::TypeCode_ptr const Tovufm::_tc_AlarmOperateErrInfo = &tc_AlarmOperateErrInfo;

// One element per code is possible but not enforced; the type also permits the same code in two
// elements.
static Sequence_TypeCode
  tc_AlarmOperateErrInfoSeq_0 (::CORBA::tk_sequence, &::Tovufm::_tc_AlarmOperateErrInfo, 0);
static ::CORBA::TypeCode_ptr const tc_AlarmOperateErrInfoSeq_0_ptr = &tc_AlarmOperateErrInfoSeq_0;
static Alias_TypeCode
  tc_AlarmOperateErrInfoSeq (::CORBA::tk_alias, "IDL:Tovufm/AlarmOperateErrInfoSeq:1.0",
                             "AlarmOperateErrInfoSeq", &tc_AlarmOperateErrInfoSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_AlarmOperateErrInfoSeq = &tc_AlarmOperateErrInfoSeq;

// ---- Alarm knowledge.

static Member const members_NBAlmKnowlg[] =
  {
    { "Alm", &::Tovufm::_tc_AlmInfo },
    { "Knowlg", &::CORBA::_tc_string }
  };
// Alm takes up two longs, so the text starts after 8 octets of fixed data plus its own length
// field.
static Struct_TypeCode
  tc_NBAlmKnowlg (::CORBA::tk_struct, "IDL:Tovufm/NBAlmKnowlg:1.0", "NBAlmKnowlg",
                  members_NBAlmKnowlg, member_count (members_NBAlmKnowlg));
::CORBA::TypeCode_ptr const Tovufm::_tc_NBAlmKnowlg = &tc_NBAlmKnowlg;

// Like the other aliases with the prefix st, this one exists as a separate type so that the
// sequence below can name it as its element.
static Alias_TypeCode
  tc_stNBAlmKnowlg (::CORBA::tk_alias, "IDL:Tovufm/stNBAlmKnowlg:1.0", "stNBAlmKnowlg",
                    &::Tovufm::_tc_NBAlmKnowlg);
::CORBA::TypeCode_ptr const Tovufm::_tc_stNBAlmKnowlg = &tc_stNBAlmKnowlg;
// This is the content of the in-value of setAlarmKnowledge.
static Sequence_TypeCode
  tc_NBAlmKnowlgSeq_0 (::CORBA::tk_sequence, &::Tovufm::_tc_stNBAlmKnowlg, 0);
static ::CORBA::TypeCode_ptr const tc_NBAlmKnowlgSeq_0_ptr = &tc_NBAlmKnowlgSeq_0;
static Alias_TypeCode
  tc_NBAlmKnowlgSeq (::CORBA::tk_alias, "IDL:Tovufm/NBAlmKnowlgSeq:1.0", "NBAlmKnowlgSeq",
                     &tc_NBAlmKnowlgSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_NBAlmKnowlgSeq = &tc_NBAlmKnowlgSeq;

// ---- Alarm statistics.

static Member const members_NBStatFilter[] =
  {
    { "lTimeType", &::CORBA::_tc_long },
    { "StartDate", &::CORBA::_tc_long },
    { "StartTime", &::CORBA::_tc_long },
    { "EndDate", &::CORBA::_tc_long },
    { "EndTime", &::CORBA::_tc_long },
    { "NEFDNs", &::Tovufm::_tc_ASSeq },
    { "FDNs", &::Tovufm::_tc_ASSeq },
    { "NETypes", &::Tovufm::_tc_LGSeq },
    { "AlarmIDs", &::Tovufm::_tc_AlmInfoSeq },
    { "Categorys", &::Tovufm::_tc_CHSeq },
    { "AlarmTypes", &::Tovufm::_tc_CHSeq },
    { "AlarmLevels", &::Tovufm::_tc_CHSeq },
    { "Status", &::Tovufm::_tc_CHSeq },
    { "LinkFDNs", &::Tovufm::_tc_ASSeq },
    { "LinkTypes", &::Tovufm::_tc_LGSeq }
  };
// Fifteen members. The first five have the same names and types as the period members of
// QueryCond, but the rest differ, so one structure cannot be read as the other.
static Struct_TypeCode
  tc_NBStatFilter (::CORBA::tk_struct, "IDL:Tovufm/NBStatFilter:1.0", "NBStatFilter",
                   members_NBStatFilter, member_count (members_NBStatFilter));
::CORBA::TypeCode_ptr const Tovufm::_tc_NBStatFilter = &tc_NBStatFilter;

// The operations statisticAlarm and statisticAlarmEX take the structure under its own name; the
// alias is a further name for the same layout.
static Alias_TypeCode
  tc_stNBStatFilter (::CORBA::tk_alias, "IDL:Tovufm/stNBStatFilter:1.0", "stNBStatFilter",
                     &::Tovufm::_tc_NBStatFilter);
::CORBA::TypeCode_ptr const Tovufm::_tc_stNBStatFilter = &tc_stNBStatFilter;
// The members are all chars, although several share their names with strings, numbers or lists
// elsewhere in the module. NEFDN here holds a single character, not an element name.
static Member const members_StatItem[] =
  {
    { "NEFDN", &::CORBA::_tc_char },
    { "FDN", &::CORBA::_tc_char },
    { "NEType", &::CORBA::_tc_char },
    { "AlarmName", &::CORBA::_tc_char },
    { "AlarmLevel", &::CORBA::_tc_char },
    { "AlarmType", &::CORBA::_tc_char },
    { "Category", &::CORBA::_tc_char },
    { "Status", &::CORBA::_tc_char },
    { "Day", &::CORBA::_tc_char },
    { "Hour", &::CORBA::_tc_char },
    { "LinkFDN", &::CORBA::_tc_char },
    { "LinkType", &::CORBA::_tc_char }
  };
// Twelve members of one octet each, so the encoded structure has 12 octets without padding.
static Struct_TypeCode
  tc_StatItem (::CORBA::tk_struct, "IDL:Tovufm/StatItem:1.0", "StatItem", members_StatItem,
               member_count (members_StatItem));
::CORBA::TypeCode_ptr const Tovufm::_tc_StatItem = &tc_StatItem;

static Alias_TypeCode
  tc_stStatItem (::CORBA::tk_alias, "IDL:Tovufm/stStatItem:1.0", "stStatItem",
                 &::Tovufm::_tc_StatItem);
::CORBA::TypeCode_ptr const Tovufm::_tc_stStatItem = &tc_stStatItem;
// Four string lists and one list of numbers. Nothing in the type ties their lengths together, so a
// reader has to check them before using one index for all five.
static Member const members_NBStatResult[] =
  {
    { "Item1s", &::Tovufm::_tc_ASSeq },
    { "Item2s", &::Tovufm::_tc_ASSeq },
    { "Item3s", &::Tovufm::_tc_ASSeq },
    { "Item4s", &::Tovufm::_tc_ASSeq },
    { "Data", &::Tovufm::_tc_LGSeq }
  };
// Five members, and a variable-size structure because of its sequences; this is why the servant
// allocates the result of a statistics operation.
static Struct_TypeCode
  tc_NBStatResult (::CORBA::tk_struct, "IDL:Tovufm/NBStatResult:1.0", "NBStatResult",
                   members_NBStatResult, member_count (members_NBStatResult));
::CORBA::TypeCode_ptr const Tovufm::_tc_NBStatResult = &tc_NBStatResult;

static Alias_TypeCode
  tc_stNBStatResult (::CORBA::tk_alias, "IDL:Tovufm/stNBStatResult:1.0", "stNBStatResult",
                     &::Tovufm::_tc_NBStatResult);
::CORBA::TypeCode_ptr const Tovufm::_tc_stNBStatResult = &tc_stNBStatResult;
// statItem is an Any, so each value travels with its own type code and a receiver learns its type
// from there. The type code of this structure does not restrict what the Any may hold.
static Member const members_StatItemNode[] =
  {
    { "type", &::CORBA::_tc_char },
    { "statItem", &::CORBA::_tc_any }
  };
// Two members. The Any counts as one, whatever it contains.
static Struct_TypeCode
  tc_StatItemNode (::CORBA::tk_struct, "IDL:Tovufm/StatItemNode:1.0", "StatItemNode",
                   members_StatItemNode, member_count (members_StatItemNode));
::CORBA::TypeCode_ptr const Tovufm::_tc_StatItemNode = &tc_StatItemNode;

static Alias_TypeCode
  tc_stStatItemNode (::CORBA::tk_alias, "IDL:Tovufm/stStatItemNode:1.0", "stStatItemNode",
                     &::Tovufm::_tc_StatItemNode);
::CORBA::TypeCode_ptr const Tovufm::_tc_stStatItemNode = &tc_stStatItemNode;
// The members are single nodes in spite of their plural names. In NBStatResult the same four names
// stand for string sequences, so the two structures are not compatible.
static Member const members_ItemResult[] =
  {
    { "Item1s", &::Tovufm::_tc_stStatItemNode },
    { "Item2s", &::Tovufm::_tc_stStatItemNode },
    { "Item3s", &::Tovufm::_tc_stStatItemNode },
    { "Item4s", &::Tovufm::_tc_stStatItemNode }
  };
// Exactly four nodes are present in each value; there is no count that would let one be left out.
static Struct_TypeCode
  tc_ItemResult (::CORBA::tk_struct, "IDL:Tovufm/ItemResult:1.0", "ItemResult",
                 members_ItemResult, member_count (members_ItemResult));
::CORBA::TypeCode_ptr const Tovufm::_tc_ItemResult = &tc_ItemResult;

// No sequence of this alias is defined here, so results of this type are described one at a time.
static Alias_TypeCode
  tc_stItemResult (::CORBA::tk_alias, "IDL:Tovufm/stItemResult:1.0", "stItemResult",
                   &::Tovufm::_tc_ItemResult);
::CORBA::TypeCode_ptr const Tovufm::_tc_stItemResult = &tc_stItemResult;

// ---- Sort items and field identifier maps.

static Member const members_ITFieldSortItem[] =
  {
    { "field", &::CORBA::_tc_long },
    { "order", &::CORBA::_tc_long }
  };
// Both members are longs, so the names alone show which is the field and which is the order.
static Struct_TypeCode
  tc_ITFieldSortItem (::CORBA::tk_struct, "IDL:Tovufm/ITFieldSortItem:1.0", "ITFieldSortItem",
                      members_ITFieldSortItem, member_count (members_ITFieldSortItem));
::CORBA::TypeCode_ptr const Tovufm::_tc_ITFieldSortItem = &tc_ITFieldSortItem;

// The alias is called stFieldSortItem, without the IT of the structure. Deriving one name from the
// other would give an id that does not exist.
static Alias_TypeCode
  tc_stFieldSortItem (::CORBA::tk_alias, "IDL:Tovufm/stFieldSortItem:1.0", "stFieldSortItem",
                      &::Tovufm::_tc_ITFieldSortItem);
::CORBA::TypeCode_ptr const Tovufm::_tc_stFieldSortItem = &tc_stFieldSortItem;
// The position in the sequence is available to express priority among the sort fields; the
// structure has no member for it.
static Sequence_TypeCode
  tc_ITFieldSortItemSeq_0 (::CORBA::tk_sequence, &::Tovufm::_tc_stFieldSortItem, 0);
static ::CORBA::TypeCode_ptr const tc_ITFieldSortItemSeq_0_ptr = &tc_ITFieldSortItemSeq_0;
static Alias_TypeCode
  tc_ITFieldSortItemSeq (::CORBA::tk_alias, "IDL:Tovufm/ITFieldSortItemSeq:1.0",
                         "ITFieldSortItemSeq", &tc_ITFieldSortItemSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_ITFieldSortItemSeq = &tc_ITFieldSortItemSeq;

// A table of one row still has to be an array, so that member_count can deduce its length, here 1.
static Member const members_MOInfo[] =
  {
    { "szMOName", &::CORBA::_tc_string }
  };
// A structure with a single string is encoded like the bare string, but its type code is of
// another kind, so an Any holding one does not extract as the other.
static Struct_TypeCode
  tc_MOInfo (::CORBA::tk_struct, "IDL:Tovufm/MOInfo:1.0", "MOInfo", members_MOInfo,
             member_count (members_MOInfo));
::CORBA::TypeCode_ptr const Tovufm::_tc_MOInfo = &tc_MOInfo;

static Alias_TypeCode
  tc_stMOInfo (::CORBA::tk_alias, "IDL:Tovufm/stMOInfo:1.0", "stMOInfo", &::Tovufm::_tc_MOInfo);
::CORBA::TypeCode_ptr const Tovufm::_tc_stMOInfo = &tc_stMOInfo;
// Maps a number to a text; the type does not require the numbers within a sequence to be unique.
static Member const members_FieldIDValue[] =
  {
    { "fieldID", &::CORBA::_tc_long },
    { "fieldValue", &::CORBA::_tc_string }
  };
static Struct_TypeCode
  tc_FieldIDValue (::CORBA::tk_struct, "IDL:Tovufm/FieldIDValue:1.0", "FieldIDValue",
                   members_FieldIDValue, member_count (members_FieldIDValue));
::CORBA::TypeCode_ptr const Tovufm::_tc_FieldIDValue = &tc_FieldIDValue;

// Becomes the value list of one named field in FMIDMAPs below.
static Sequence_TypeCode
  tc_FieldIDValueSeq_0 (::CORBA::tk_sequence, &::Tovufm::_tc_FieldIDValue, 0);
static ::CORBA::TypeCode_ptr const tc_FieldIDValueSeq_0_ptr = &tc_FieldIDValueSeq_0;
static Alias_TypeCode
  tc_FieldIDValueSeq (::CORBA::tk_alias, "IDL:Tovufm/FieldIDValueSeq:1.0", "FieldIDValueSeq",
                      &tc_FieldIDValueSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_FieldIDValueSeq = &tc_FieldIDValueSeq;

// Two levels of mapping: a field name leads to a sequence, whose elements lead from an id to its
// text.
static Member const members_FMIDMAPs[] =
  {
    { "fieldName", &::CORBA::_tc_string },
    { "idValueSeq", &::Tovufm::_tc_FieldIDValueSeq }
  };
static Struct_TypeCode
  tc_FMIDMAPs (::CORBA::tk_struct, "IDL:Tovufm/FMIDMAPs:1.0", "FMIDMAPs", members_FMIDMAPs,
               member_count (members_FMIDMAPs));
::CORBA::TypeCode_ptr const Tovufm::_tc_FMIDMAPs = &tc_FMIDMAPs;

// The sequence is spelled FMIDMaps and its element FMIDMAPs. Repository ids are case-sensitive, so
// both spellings have to be kept as they are.
static Sequence_TypeCode
  tc_FMIDMapsSeq_0 (::CORBA::tk_sequence, &::Tovufm::_tc_FMIDMAPs, 0);
static ::CORBA::TypeCode_ptr const tc_FMIDMapsSeq_0_ptr = &tc_FMIDMapsSeq_0;
static Alias_TypeCode
  tc_FMIDMapsSeq (::CORBA::tk_alias, "IDL:Tovufm/FMIDMapsSeq:1.0", "FMIDMapsSeq",
                  &tc_FMIDMapsSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_FMIDMapsSeq = &tc_FMIDMapsSeq;

// ---- Filter conditions and failure reports.

static Member const members_Param[] =
  {
    { "name", &::CORBA::_tc_string },
    { "value", &::Tovucommon::_tc_StringSeq }
  };
// value holds a sequence of strings in spite of its singular name. The sequence type belongs to
// the Tovucommon library and, like Token in OpInfo, is referred to by address.
static Struct_TypeCode
  tc_Param (::CORBA::tk_struct, "IDL:Tovufm/Param:1.0", "Param", members_Param,
            member_count (members_Param));
::CORBA::TypeCode_ptr const Tovufm::_tc_Param = &tc_Param;

// The name puts Seq in front, unlike the other sequences here; it is a sequence alias like them.
static Sequence_TypeCode
  tc_SeqParamList_0 (::CORBA::tk_sequence, &::Tovufm::_tc_Param, 0);
static ::CORBA::TypeCode_ptr const tc_SeqParamList_0_ptr = &tc_SeqParamList_0;
static Alias_TypeCode
  tc_SeqParamList (::CORBA::tk_alias, "IDL:Tovufm/SeqParamList:1.0", "SeqParamList",
                   &tc_SeqParamList_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_SeqParamList = &tc_SeqParamList;

// The nesting runs from the filter to its parameters and from each parameter to its strings, so
// one filter can hold several parameters with several values each.
static Member const members_FilterCond[] =
  {
    { "FilterID", &::CORBA::_tc_long },
    { "FilterRule", &::Tovufm::_tc_SeqParamList }
  };
// Two members; a FilterRule of length 0 is a valid value as far as the type goes.
static Struct_TypeCode
  tc_FilterCond (::CORBA::tk_struct, "IDL:Tovufm/FilterCond:1.0", "FilterCond",
                 members_FilterCond, member_count (members_FilterCond));
::CORBA::TypeCode_ptr const Tovufm::_tc_FilterCond = &tc_FilterCond;

static Alias_TypeCode
  tc_stFilterCond (::CORBA::tk_alias, "IDL:Tovufm/stFilterCond:1.0", "stFilterCond",
                   &::Tovufm::_tc_FilterCond);
::CORBA::TypeCode_ptr const Tovufm::_tc_stFilterCond = &tc_stFilterCond;
// One type serves both directions: filtrateConditionOperation takes this sequence as an in-value
// and queryFiltrateCondition returns it.
static Sequence_TypeCode
  tc_FilterCondSeq_0 (::CORBA::tk_sequence, &::Tovufm::_tc_stFilterCond, 0);
static ::CORBA::TypeCode_ptr const tc_FilterCondSeq_0_ptr = &tc_FilterCondSeq_0;
static Alias_TypeCode
  tc_FilterCondSeq (::CORBA::tk_alias, "IDL:Tovufm/FilterCondSeq:1.0", "FilterCondSeq",
                    &tc_FilterCondSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_FilterCondSeq = &tc_FilterCondSeq;

// The prefix st belongs to the structure itself here. There is no type without it, so this is not
// an alias as the other st names are.
static Member const members_stCommonFailInfo[] =
  {
    { "reason", &::CORBA::_tc_long },
    { "strObject", &::CORBA::_tc_string }
  };
static Struct_TypeCode
  tc_stCommonFailInfo (::CORBA::tk_struct, "IDL:Tovufm/stCommonFailInfo:1.0",
                       "stCommonFailInfo", members_stCommonFailInfo,
                       member_count (members_stCommonFailInfo));
::CORBA::TypeCode_ptr const Tovufm::_tc_stCommonFailInfo = &tc_stCommonFailInfo;

// The element is the structure directly. filtrateConditionOperation returns this sequence, in
// which strObject can name the item a reason applies to.
static Sequence_TypeCode
  tc_stCommonFailInfoSeq_0 (::CORBA::tk_sequence, &::Tovufm::_tc_stCommonFailInfo, 0);
static ::CORBA::TypeCode_ptr const tc_stCommonFailInfoSeq_0_ptr = &tc_stCommonFailInfoSeq_0;
static Alias_TypeCode
  tc_stCommonFailInfoSeq (::CORBA::tk_alias, "IDL:Tovufm/stCommonFailInfoSeq:1.0",
                          "stCommonFailInfoSeq", &tc_stCommonFailInfoSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_stCommonFailInfoSeq = &tc_stCommonFailInfoSeq;

// The pair of numbers is the reference form; GroupReasonExp below repeats both and adds the texts.
static Member const members_GroupReason[] =
  {
    { "groupId", &::CORBA::_tc_long },
    { "reasonId", &::CORBA::_tc_long }
  };
static Struct_TypeCode
  tc_GroupReason (::CORBA::tk_struct, "IDL:Tovufm/GroupReason:1.0", "GroupReason",
                  members_GroupReason, member_count (members_GroupReason));
::CORBA::TypeCode_ptr const Tovufm::_tc_GroupReason = &tc_GroupReason;

// No operation of the fault manager names this sequence in its signature; it is available to Anys
// and to code that includes the type codes.
static Sequence_TypeCode
  tc_GroupReasonSeq_0 (::CORBA::tk_sequence, &::Tovufm::_tc_GroupReason, 0);
static ::CORBA::TypeCode_ptr const tc_GroupReasonSeq_0_ptr = &tc_GroupReasonSeq_0;
static Alias_TypeCode
  tc_GroupReasonSeq (::CORBA::tk_alias, "IDL:Tovufm/GroupReasonSeq:1.0", "GroupReasonSeq",
                     &tc_GroupReasonSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_GroupReasonSeq = &tc_GroupReasonSeq;

// IDL structures do not inherit, so the two ids are listed again instead of being taken from
// GroupReason. A change to the ids has to be made in both tables.
static Member const members_GroupReasonExp[] =
  {
    { "groupId", &::CORBA::_tc_long },
    { "reasonId", &::CORBA::_tc_long },
    { "exp", &::CORBA::_tc_string },
    { "advice", &::CORBA::_tc_string }
  };
// Four members, the first two laid out exactly as in GroupReason.
static Struct_TypeCode
  tc_GroupReasonExp (::CORBA::tk_struct, "IDL:Tovufm/GroupReasonExp:1.0", "GroupReasonExp",
                     members_GroupReasonExp, member_count (members_GroupReasonExp));
::CORBA::TypeCode_ptr const Tovufm::_tc_GroupReasonExp = &tc_GroupReasonExp;

static Sequence_TypeCode
  tc_GroupReasonExpSeq_0 (::CORBA::tk_sequence, &::Tovufm::_tc_GroupReasonExp, 0);
static ::CORBA::TypeCode_ptr const tc_GroupReasonExpSeq_0_ptr = &tc_GroupReasonExpSeq_0;
// As the last object built, this alias is also the first one destroyed when the library is
// unloaded. A new type belongs after the types it uses, with its table, type code and constant in
// the same sequence of steps.
static Alias_TypeCode
  tc_GroupReasonExpSeq (::CORBA::tk_alias, "IDL:Tovufm/GroupReasonExpSeq:1.0",
                        "GroupReasonExpSeq", &tc_GroupReasonExpSeq_0_ptr);
::CORBA::TypeCode_ptr const Tovufm::_tc_GroupReasonExpSeq = &tc_GroupReasonExpSeq;
