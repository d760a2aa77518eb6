// Alarm filter conditions (numbered lists of named parameters) and the failure
// reports through which alarm-handling operations hand back codes.
#ifndef TOVUFM_TYPES_FILTER_CONDITIONS_AND_FAILURES_H
#define TOVUFM_TYPES_FILTER_CONDITIONS_AND_FAILURES_H

#include "Tovufm_export.h"
#include "types/BasicSequences.h"
#include "TovucommonC.h"
#include "tao/Basic_Types.h"
#include "tao/CDR.h"
#include "tao/CORBA_String.h"
#include "tao/String_Manager_T.h"
#include "tao/VarOut_T.h"
#include "tao/Sequence_T.h"
#include "tao/Seq_Var_T.h"
#include "tao/Seq_Out_T.h"

namespace Tovufm
{
  // A named parameter of a filter rule; the value list belongs to the common module
  // and is written and read by its own operators.
  struct Param;
  // An owning smart pointer that deletes its Param when it goes out of scope. The Var_Var form is
  // the TAO choice for records of variable size, and Param qualifies because it holds a string and
  // a list. The typedef must come before the struct, which names it again as _var_type.
  typedef TAO_Var_Var_T<Param> Param_var;
  // For an out argument of variable size the callee allocates the Param and the caller becomes its
  // owner. Binding this wrapper to a Param_var first frees what the variable held, so a reused
  // variable does not leak its old value.
  typedef TAO_Out_T<Param> Param_out;

  // No copy members are declared, so copying goes member by member. The string manager duplicates
  // its text, which leaves two copies of a Param independent of each other.
  struct Tovufm_Export Param
  {
    // TAO's argument and Any templates look up the pointer types through these two nested names,
    // so the spelling has to stay exactly as it is.
    typedef Param_var _var_type;
    typedef Param_out _out_type;

    // An Any stores its content as an untyped pointer with a function to destroy it, hence the
    // static member and the void pointer.
    static void _tao_any_destructor (void *);

    ::TAO::String_Manager name;
    ::Tovucommon::StringSeq value;
  };
}

// Base of SeqParamList, instantiated in this library.
extern template class Tovufm_Export ::TAO::unbounded_value_sequence< ::Tovufm::Param>;

namespace Tovufm
{
  // The parameters of one filter rule.
  class SeqParamList;
  // The VarSeq form matches an element type of variable size; a list of fixed-size elements takes
  // TAO_FixedSeq_Var_T, as FailReasonSeq does.
  typedef TAO_VarSeq_Var_T<SeqParamList> SeqParamList_var;
  typedef TAO_Seq_Out_T<SeqParamList> SeqParamList_out;

  // Storage, length and indexing all come from the base. The class adds constructors and the names
  // TAO expects, and it has no data of its own.
  class Tovufm_Export SeqParamList
    : public ::TAO::unbounded_value_sequence< ::Tovufm::Param>
  {
  public:
    typedef SeqParamList_var _var_type;
    typedef SeqParamList_out _out_type;

    // Must be written out, because declaring the other constructors stops the compiler from
    // supplying a default one. The list starts with length 0.
    SeqParamList () {}
    // Reserves room but leaves the length at 0. After SeqParamList (4) the maximum is 4 and no
    // element may be indexed until length (n) has been called.
    SeqParamList (::CORBA::ULong max);
    // Adopts an existing buffer without copying it. With max 8 and length 3, elements 0 to 2 are
    // in use and five more fit before the list must reallocate. With release false the caller
    // keeps ownership and must keep the buffer alive; with true the list frees it, so it must come
    // from allocbuf.
    SeqParamList (::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::Param *buffer,
                  ::CORBA::Boolean release = false);
    // Copies the elements into a buffer of its own, even when the source only borrows its buffer.
    SeqParamList (const SeqParamList &seq);
    // Assignment goes to the base, which copies the elements deeply and gives up the old contents.
    SeqParamList &operator= (const SeqParamList &) = default;
    virtual ~SeqParamList ();

    static void _tao_any_destructor (void *);
  };

  // One numbered filter condition.
  struct FilterCond;
  // FilterCond counts as variable in size because of its nested parameter list, although FilterID
  // alone is fixed.
  typedef TAO_Var_Var_T<FilterCond> FilterCond_var;
  typedef TAO_Out_T<FilterCond> FilterCond_out;

  // Ownership nests: a condition owns its rule list, which in turn holds the parameters, so
  // copying a condition with three parameters copies all three. A plain local FilterCond starts
  // with FilterID unset, so assign it before sending.
  struct Tovufm_Export FilterCond
  {
    typedef FilterCond_var _var_type;
    typedef FilterCond_out _out_type;

    static void _tao_any_destructor (void *);

    ::CORBA::Long FilterID;
    ::Tovufm::SeqParamList FilterRule;
  };

  // A typedef creates no new type. The stream operators and FilterCondSeq therefore serve both
  // names, and a second overload for stFilterCond would clash with the first.
  typedef FilterCond stFilterCond;
  typedef FilterCond_var stFilterCond_var;
  typedef FilterCond_out stFilterCond_out;
}

// Base of FilterCondSeq, instantiated in this library.
extern template class Tovufm_Export ::TAO::unbounded_value_sequence< ::Tovufm::FilterCond>;

namespace Tovufm
{
  // A list of filter conditions (declared over stFilterCond).
  class FilterCondSeq;
  // Deleting through this pointer releases the whole tree: the list, its conditions and their
  // parameters.
  typedef TAO_VarSeq_Var_T<FilterCondSeq> FilterCondSeq_var;
  typedef TAO_Seq_Out_T<FilterCondSeq> FilterCondSeq_out;

  // Position in the list and FilterID are separate things. Nothing in this type keeps the numbers
  // unique or sorted.
  class Tovufm_Export FilterCondSeq
    : public ::TAO::unbounded_value_sequence< ::Tovufm::FilterCond>
  {
  public:
    typedef FilterCondSeq_var _var_type;
    typedef FilterCondSeq_out _out_type;

    FilterCondSeq () {}
    FilterCondSeq (::CORBA::ULong max);
    // Both counts are ULong, so swapped arguments still compile. Keep length at or below max, or
    // the list would claim elements beyond its buffer.
    FilterCondSeq (::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::FilterCond *buffer,
                   ::CORBA::Boolean release = false);
    FilterCondSeq (const FilterCondSeq &seq);
    FilterCondSeq &operator= (const FilterCondSeq &) = default;
    virtual ~FilterCondSeq ();

    static void _tao_any_destructor (void *);
  };

  // A failure reason with the object it concerns (a record, not an alias).
  struct stCommonFailInfo;
  // The string member makes this record variable in size, so it takes the allocating pair of
  // pointer types, unlike FailReason below.
  typedef TAO_Var_Var_T<stCommonFailInfo> stCommonFailInfo_var;
  typedef TAO_Out_T<stCommonFailInfo> stCommonFailInfo_out;

  // The object is carried as text, so this report can name something that has no alarm serial
  // number. The reason has no initial value in a plain local.
  struct Tovufm_Export stCommonFailInfo
  {
    typedef stCommonFailInfo_var _var_type;
    typedef stCommonFailInfo_out _out_type;

    static void _tao_any_destructor (void *);

    ::CORBA::Long reason;
    ::TAO::String_Manager strObject;
  };
}

// Base of stCommonFailInfoSeq, instantiated in this library.
extern template class Tovufm_Export ::TAO::unbounded_value_sequence< ::Tovufm::stCommonFailInfo>;

namespace Tovufm
{
  // A list of failure reasons.
  class stCommonFailInfoSeq;
  typedef TAO_VarSeq_Var_T<stCommonFailInfoSeq> stCommonFailInfoSeq_var;
  typedef TAO_Seq_Out_T<stCommonFailInfoSeq> stCommonFailInfoSeq_out;

  class Tovufm_Export stCommonFailInfoSeq
    : public ::TAO::unbounded_value_sequence< ::Tovufm::stCommonFailInfo>
  {
  public:
    typedef stCommonFailInfoSeq_var _var_type;
    typedef stCommonFailInfoSeq_out _out_type;

    stCommonFailInfoSeq () {}
    stCommonFailInfoSeq (::CORBA::ULong max);
    // Release defaults to false, so passing a freshly allocated buffer without the last argument
    // leaves the caller to free it.
    stCommonFailInfoSeq (::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::stCommonFailInfo *buffer,
                         ::CORBA::Boolean release = false);
    stCommonFailInfoSeq (const stCommonFailInfoSeq &seq);
    stCommonFailInfoSeq &operator= (const stCommonFailInfoSeq &) = default;
    virtual ~stCommonFailInfoSeq ();

    static void _tao_any_destructor (void *);
  };

  // The error code for one alarm serial number.
  struct FailReason;
  // The fixed form applies because the record is two Longs and owns no memory; a bitwise copy is a
  // full copy.
  typedef TAO_Fixed_Var_T<FailReason> FailReason_var;
  // For a fixed-size record an out argument is a plain reference: the caller supplies the storage
  // and the callee fills it in, with nothing allocated. Adding a string or list member would
  // require switching to TAO_Out_T and TAO_Var_Var_T.
  typedef FailReason &FailReason_out;

  // Pairs one serial number with one code, so three alarms failing with the same code take three
  // entries here, but one AlarmOperateErrInfo with three serial numbers.
  struct Tovufm_Export FailReason
  {
    typedef FailReason_var _var_type;
    typedef FailReason_out _out_type;

    static void _tao_any_destructor (void *);

    ::CORBA::Long csn;
    ::CORBA::Long errorCode;
  };
}

// Base of FailReasonSeq, instantiated in this library.
extern template class Tovufm_Export ::TAO::unbounded_value_sequence< ::Tovufm::FailReason>;

namespace Tovufm
{
  // A list of per-alarm error codes.
  class FailReasonSeq;
  // The FixedSeq form follows from the element. The list itself still varies in length, so its out
  // type is the allocating one.
  typedef TAO_FixedSeq_Var_T<FailReasonSeq> FailReasonSeq_var;
  typedef TAO_Seq_Out_T<FailReasonSeq> FailReasonSeq_out;

  class Tovufm_Export FailReasonSeq
    : public ::TAO::unbounded_value_sequence< ::Tovufm::FailReason>
  {
  public:
    typedef FailReasonSeq_var _var_type;
    typedef FailReasonSeq_out _out_type;

    FailReasonSeq () {}
    FailReasonSeq (::CORBA::ULong max);
    // A borrowed buffer must outlive the list and every use of its elements.
    FailReasonSeq (::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::FailReason *buffer,
                   ::CORBA::Boolean release = false);
    FailReasonSeq (const FailReasonSeq &seq);
    FailReasonSeq &operator= (const FailReasonSeq &) = default;
    virtual ~FailReasonSeq ();

    static void _tao_any_destructor (void *);
  };

  // One error code with the alarm serial numbers it applies to.
  struct AlarmOperateErrInfo;
  // Variable in size because of csnSeq, even if that list happens to be empty.
  typedef TAO_Var_Var_T<AlarmOperateErrInfo> AlarmOperateErrInfo_var;
  typedef TAO_Out_T<AlarmOperateErrInfo> AlarmOperateErrInfo_out;

  // Groups by code: failures of alarms 11, 12 and 15 with code 4 fit in one record holding errCode
  // 4 and three serial numbers. The record does not itself enforce that a code appears once in a
  // list.
  struct Tovufm_Export AlarmOperateErrInfo
  {
    typedef AlarmOperateErrInfo_var _var_type;
    typedef AlarmOperateErrInfo_out _out_type;

    static void _tao_any_destructor (void *);

    ::CORBA::Long errCode;
    ::Tovufm::LGSeq csnSeq;
  };
}

// Base of AlarmOperateErrInfoSeq, instantiated in this library.
extern template class Tovufm_Export ::TAO::unbounded_value_sequence< ::Tovufm::AlarmOperateErrInfo>;

namespace Tovufm
{
  // A list of alarm operation errors.
  class AlarmOperateErrInfoSeq;
  // Owns the outer list and, through its elements, each inner list of serial numbers.
  typedef TAO_VarSeq_Var_T<AlarmOperateErrInfoSeq> AlarmOperateErrInfoSeq_var;
  typedef TAO_Seq_Out_T<AlarmOperateErrInfoSeq> AlarmOperateErrInfoSeq_out;

  class Tovufm_Export AlarmOperateErrInfoSeq
    : public ::TAO::unbounded_value_sequence< ::Tovufm::AlarmOperateErrInfo>
  {
  public:
    typedef AlarmOperateErrInfoSeq_var _var_type;
    typedef AlarmOperateErrInfoSeq_out _out_type;

    AlarmOperateErrInfoSeq () {}
    AlarmOperateErrInfoSeq (::CORBA::ULong max);
    // If the list takes ownership, freeing the buffer also destroys each record and its csnSeq.
    AlarmOperateErrInfoSeq (::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::AlarmOperateErrInfo *buffer,
                            ::CORBA::Boolean release = false);
    AlarmOperateErrInfoSeq (const AlarmOperateErrInfoSeq &seq);
    AlarmOperateErrInfoSeq &operator= (const AlarmOperateErrInfoSeq &) = default;
    virtual ~AlarmOperateErrInfoSeq ();

    static void _tao_any_destructor (void *);
  };

  // A group number with a reason number.
  struct GroupReason;
  // Two Longs and no owned memory, so the fixed-size mapping is used here as well.
  typedef TAO_Fixed_Var_T<GroupReason> GroupReason_var;
  typedef GroupReason &GroupReason_out;

  // Both members have the same type, so the compiler cannot catch a swapped group and reason.
  struct Tovufm_Export GroupReason
  {
    typedef GroupReason_var _var_type;
    typedef GroupReason_out _out_type;

    static void _tao_any_destructor (void *);

    ::CORBA::Long groupId;
    ::CORBA::Long reasonId;
  };
}

// Base of GroupReasonSeq, instantiated in this library.
extern template class Tovufm_Export ::TAO::unbounded_value_sequence< ::Tovufm::GroupReason>;

namespace Tovufm
{
  // A list of group reasons.
  class GroupReasonSeq;
  // GroupReason elements are fixed in size; the explained variant further down needs the VarSeq
  // form instead.
  typedef TAO_FixedSeq_Var_T<GroupReasonSeq> GroupReasonSeq_var;
  typedef TAO_Seq_Out_T<GroupReasonSeq> GroupReasonSeq_out;

  class Tovufm_Export GroupReasonSeq
    : public ::TAO::unbounded_value_sequence< ::Tovufm::GroupReason>
  {
  public:
    typedef GroupReasonSeq_var _var_type;
    typedef GroupReasonSeq_out _out_type;

    GroupReasonSeq () {}
    GroupReasonSeq (::CORBA::ULong max);
    GroupReasonSeq (::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::GroupReason *buffer,
                    ::CORBA::Boolean release = false);
    GroupReasonSeq (const GroupReasonSeq &seq);
    GroupReasonSeq &operator= (const GroupReasonSeq &) = default;
    virtual ~GroupReasonSeq ();

    static void _tao_any_destructor (void *);
  };

  // A group reason with its explanation and advice.
  struct GroupReasonExp;
  // The two texts make this record variable in size, which is why it cannot share GroupReason's
  // pointer types.
  typedef TAO_Var_Var_T<GroupReasonExp> GroupReasonExp_var;
  typedef TAO_Out_T<GroupReasonExp> GroupReasonExp_out;

  // Repeats the two numbers of GroupReason rather than deriving from it, so the types do not
  // convert to each other and a change to one must be carried over by hand.
  struct Tovufm_Export GroupReasonExp
  {
    typedef GroupReasonExp_var _var_type;
    typedef GroupReasonExp_out _out_type;

    static void _tao_any_destructor (void *);

    ::CORBA::Long groupId;
    ::CORBA::Long reasonId;
    ::TAO::String_Manager exp;
    ::TAO::String_Manager advice;
  };
}

// Base of GroupReasonExpSeq, instantiated in this library.
extern template class Tovufm_Export ::TAO::unbounded_value_sequence< ::Tovufm::GroupReasonExp>;

namespace Tovufm
{
  // A list of explained group reasons.
  class GroupReasonExpSeq;
  typedef TAO_VarSeq_Var_T<GroupReasonExpSeq> GroupReasonExpSeq_var;
  typedef TAO_Seq_Out_T<GroupReasonExpSeq> GroupReasonExpSeq_out;

  class Tovufm_Export GroupReasonExpSeq
    : public ::TAO::unbounded_value_sequence< ::Tovufm::GroupReasonExp>
  {
  public:
    typedef GroupReasonExpSeq_var _var_type;
    typedef GroupReasonExpSeq_out _out_type;

    GroupReasonExpSeq () {}
    GroupReasonExpSeq (::CORBA::ULong max);
    // The same ownership rule applies, and here a released buffer takes the explanation and advice
    // strings with it.
    GroupReasonExpSeq (::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::GroupReasonExp *buffer,
                       ::CORBA::Boolean release = false);
    GroupReasonExpSeq (const GroupReasonExpSeq &seq);
    GroupReasonExpSeq &operator= (const GroupReasonExpSeq &) = default;
    virtual ~GroupReasonExpSeq ();

    static void _tao_any_destructor (void *);
  };
}

// Each type has a write and a read operator, and containing types rely on those of their members.
// The result must be tested, since failure is reported by the return value.
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::Param &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::Param &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::SeqParamList &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::SeqParamList &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::FilterCond &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::FilterCond &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::FilterCondSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::FilterCondSeq &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::stCommonFailInfo &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::stCommonFailInfo &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::stCommonFailInfoSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::stCommonFailInfoSeq &);
// The record and its list have separate overloads; the list is sent with its element count, so the
// receiver needs no length from elsewhere.
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::FailReason &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::FailReason &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::FailReasonSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::FailReasonSeq &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::AlarmOperateErrInfo &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::AlarmOperateErrInfo &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::AlarmOperateErrInfoSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::AlarmOperateErrInfoSeq &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::GroupReason &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::GroupReason &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::GroupReasonSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::GroupReasonSeq &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::GroupReasonExp &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::GroupReasonExp &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::GroupReasonExpSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::GroupReasonExpSeq &);

#endif /* TOVUFM_TYPES_FILTER_CONDITIONS_AND_FAILURES_H */
