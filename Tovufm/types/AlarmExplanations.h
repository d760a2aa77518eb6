// Descriptive text about alarms: explanations with their reasons, and alarm knowledge.
// Each list is declared over the record alias but built on the record itself.
#ifndef TOVUFM_TYPES_ALARM_EXPLANATIONS_H
#define TOVUFM_TYPES_ALARM_EXPLANATIONS_H

#include "Tovufm_export.h"
#include "types/IdentityRecords.h"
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
  // One numbered reason of an alarm explanation, with its four texts.
  struct NBReason;
  // The forward declaration above lets these helpers name the struct before it is complete, and
  // the struct then refers back to them. The _var owns one heap-allocated record and deletes it
  // when it goes out of scope.
  typedef TAO_Var_Var_T<NBReason> NBReason_var;
  // Used for out parameters: building it from a _var frees the record held there, so a callee
  // starts from a null pointer and must assign a new record.
  typedef TAO_Out_T<NBReason> NBReason_out;

  struct Tovufm_Export NBReason
  {
    // TAO's argument templates look up the helper types under these fixed member names, so they
    // have to be present under exactly these spellings.
    typedef NBReason_var _var_type;
    typedef NBReason_out _out_type;

    static void _tao_any_destructor (void *);

    ::CORBA::Long ExpTimeStamp;
    ::CORBA::Char OperationType;
    ::CORBA::Long ReasonId;
    ::TAO::String_Manager Exp;
    ::TAO::String_Manager Advice;
    ::TAO::String_Manager Format;
    ::TAO::String_Manager Meaning;
  };

  // A plain alias, not a second type: both names share the same operators and the same Any
  // destructor, and overloading a function on both would be a redefinition.
  typedef NBReason stNBReason;
  typedef NBReason_var stNBReason_var;
  typedef NBReason_out stNBReason_out;
}

// Base of NBReasonSeq, instantiated in this library.
extern template class Tovufm_Export ::TAO::unbounded_value_sequence< ::Tovufm::NBReason>;

namespace Tovufm
{
  // A list of reasons (declared over stNBReason).
  class NBReasonSeq;
  // Owns a whole heap-allocated list and adds indexing straight into its elements.
  typedef TAO_VarSeq_Var_T<NBReasonSeq> NBReasonSeq_var;
  typedef TAO_Seq_Out_T<NBReasonSeq> NBReasonSeq_out;

  class Tovufm_Export NBReasonSeq
    : public ::TAO::unbounded_value_sequence< ::Tovufm::NBReason>
  {
  public:
    typedef NBReasonSeq_var _var_type;
    typedef NBReasonSeq_out _out_type;

    NBReasonSeq () {}
    // Reserves room only. NBReasonSeq (5) has maximum 5 but length 0, so length () must be set
    // before elements are indexed. The constructor is not explicit, so a bare number also converts
    // to a list.
    NBReasonSeq (::CORBA::ULong max);
    // With release left false the caller keeps ownership, and the buffer must outlive the list.
    // With true the list frees it, so it must come from allocbuf and not from malloc or the stack.
    // The length must not exceed max.
    NBReasonSeq (::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::NBReason *buffer,
                 ::CORBA::Boolean release = false);
    NBReasonSeq (const NBReasonSeq &seq);
    // Copies the elements through the base class. Since the copy constructor and destructor are
    // declared here, no move operations are generated, and assigning from a temporary copies as
    // well.
    NBReasonSeq &operator= (const NBReasonSeq &) = default;
    virtual ~NBReasonSeq ();

    static void _tao_any_destructor (void *);
  };

  // The explanation of one alarm.
  struct NBAlmExp;
  typedef TAO_Var_Var_T<NBAlmExp> NBAlmExp_var;
  typedef TAO_Out_T<NBAlmExp> NBAlmExp_out;

  // One explanation owns its text and its complete list of reasons by value, so copying it copies
  // every reason and its strings too.
  struct Tovufm_Export NBAlmExp
  {
    typedef NBAlmExp_var _var_type;
    typedef NBAlmExp_out _out_type;

    static void _tao_any_destructor (void *);

    ::Tovufm::AlmInfo Alm;
    ::CORBA::Char Category;
    ::CORBA::Char Level;
    ::CORBA::Char Type;
    ::TAO::String_Manager AlmName;
    ::CORBA::Long LinkType;
    ::CORBA::Long ReasonType;
    ::Tovufm::NBReasonSeq Reasons;
  };

  typedef NBAlmExp stNBAlmExp;
  typedef NBAlmExp_var stNBAlmExp_var;
  typedef NBAlmExp_out stNBAlmExp_out;
}

// Base of NBAlmExpSeq, instantiated in this library.
extern template class Tovufm_Export ::TAO::unbounded_value_sequence< ::Tovufm::NBAlmExp>;

namespace Tovufm
{
  // A list of alarm explanations (declared over stNBAlmExp).
  class NBAlmExpSeq;
  typedef TAO_VarSeq_Var_T<NBAlmExpSeq> NBAlmExpSeq_var;
  // Passing a _var as an out argument discards its previous list before the call.
  typedef TAO_Seq_Out_T<NBAlmExpSeq> NBAlmExpSeq_out;

  class Tovufm_Export NBAlmExpSeq
    : public ::TAO::unbounded_value_sequence< ::Tovufm::NBAlmExp>
  {
  public:
    typedef NBAlmExpSeq_var _var_type;
    typedef NBAlmExpSeq_out _out_type;

    NBAlmExpSeq () {}
    NBAlmExpSeq (::CORBA::ULong max);
    // The same ownership rule reaches inside the elements: freeing the buffer also destroys each
    // explanation's nested reasons.
    NBAlmExpSeq (::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::NBAlmExp *buffer,
                 ::CORBA::Boolean release = false);
    NBAlmExpSeq (const NBAlmExpSeq &seq);
    NBAlmExpSeq &operator= (const NBAlmExpSeq &) = default;
    virtual ~NBAlmExpSeq ();

    static void _tao_any_destructor (void *);
  };

  // A piece of knowledge about one alarm.
  struct NBAlmKnowlg;
  typedef TAO_Var_Var_T<NBAlmKnowlg> NBAlmKnowlg_var;
  typedef TAO_Out_T<NBAlmKnowlg> NBAlmKnowlg_out;

  // Alm is held by value, so a piece of knowledge stays complete without the explanation for the
  // same alarm.
  struct Tovufm_Export NBAlmKnowlg
  {
    typedef NBAlmKnowlg_var _var_type;
    typedef NBAlmKnowlg_out _out_type;

    static void _tao_any_destructor (void *);

    ::Tovufm::AlmInfo Alm;
    ::TAO::String_Manager Knowlg;
  };

  typedef NBAlmKnowlg stNBAlmKnowlg;
  typedef NBAlmKnowlg_var stNBAlmKnowlg_var;
  typedef NBAlmKnowlg_out stNBAlmKnowlg_out;
}

// Base of NBAlmKnowlgSeq, instantiated in this library.
extern template class Tovufm_Export ::TAO::unbounded_value_sequence< ::Tovufm::NBAlmKnowlg>;

namespace Tovufm
{
  // A list of alarm knowledge (declared over stNBAlmKnowlg).
  class NBAlmKnowlgSeq;
  typedef TAO_VarSeq_Var_T<NBAlmKnowlgSeq> NBAlmKnowlgSeq_var;
  typedef TAO_Seq_Out_T<NBAlmKnowlgSeq> NBAlmKnowlgSeq_out;

  class Tovufm_Export NBAlmKnowlgSeq
    : public ::TAO::unbounded_value_sequence< ::Tovufm::NBAlmKnowlg>
  {
  public:
    typedef NBAlmKnowlgSeq_var _var_type;
    typedef NBAlmKnowlgSeq_out _out_type;

    NBAlmKnowlgSeq () {}
    NBAlmKnowlgSeq (::CORBA::ULong max);
    // A buffer passed without release suits a list that lives shorter than its array, for example
    // one built just for a single call.
    NBAlmKnowlgSeq (::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::NBAlmKnowlg *buffer,
                    ::CORBA::Boolean release = false);
    NBAlmKnowlgSeq (const NBAlmKnowlgSeq &seq);
    NBAlmKnowlgSeq &operator= (const NBAlmKnowlgSeq &) = default;
    virtual ~NBAlmKnowlgSeq ();

    static void _tao_any_destructor (void *);
  };
}

// These operators stand outside the namespace, next to the stream types, where argument-dependent
// lookup from the generic sequence code finds them. Every one returns false on a stream failure,
// and callers have to check it.
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::NBReason &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::NBReason &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::NBReasonSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::NBReasonSeq &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::NBAlmExp &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::NBAlmExp &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::NBAlmExpSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::NBAlmExpSeq &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::NBAlmKnowlg &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::NBAlmKnowlg &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::NBAlmKnowlgSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::NBAlmKnowlgSeq &);

#endif /* TOVUFM_TYPES_ALARM_EXPLANATIONS_H */
