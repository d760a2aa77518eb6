// Sequences of plain values: characters, longs, shorts and strings, the string
// alias used as a list element, and the two sequences of sequences.
#ifndef TOVUFM_TYPES_BASIC_SEQUENCES_H
#define TOVUFM_TYPES_BASIC_SEQUENCES_H

#include "Tovufm_export.h"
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
  // A list of single characters: category, type, level and status selectors.
  class CHSeq;
  // The fixed-size form fits because a character owns no storage. Besides adopting a pointer, this
  // _var can be built or assigned from a list by value, which it then copies to the heap.
  typedef TAO_FixedSeq_Var_T<CHSeq> CHSeq_var;
  typedef TAO_Seq_Out_T<CHSeq> CHSeq_out;

  class Tovufm_Export CHSeq
    : public ::TAO::unbounded_value_sequence< ::CORBA::Char>
  {
  public:
    // A pointer given to this _var belongs to it, so the list must come from new and must not be
    // deleted by the caller.
    typedef CHSeq_var _var_type;
    typedef CHSeq_out _out_type;

    // Has to be written out because the other constructors suppress the implicit one. The list
    // starts with length and maximum zero and no buffer.
    CHSeq () {}
    // Reserves room for max elements but leaves the length at zero. Call length (n) before
    // indexing, as element 0 is not valid yet, even after CHSeq (10).
    CHSeq (::CORBA::ULong max);
    // Release defaults to false, so a call with three arguments borrows the buffer, and a stack or
    // static array is acceptable as long as it outlives the list.
    CHSeq (::CORBA::ULong max, ::CORBA::ULong length, ::CORBA::Char *buffer,
           ::CORBA::Boolean release = false);
    CHSeq (const CHSeq &seq);
    // Defaulted to the base assignment, which copies the elements. After the assignment neither
    // list depends on the other's buffer, even if the source was borrowing one.
    CHSeq &operator= (const CHSeq &) = default;
    virtual ~CHSeq ();

    static void _tao_any_destructor (void *);
  };

  // A list of longs: alarm serial numbers, parameters, counts.
  class LGSeq;
  typedef TAO_FixedSeq_Var_T<LGSeq> LGSeq_var;
  typedef TAO_Seq_Out_T<LGSeq> LGSeq_out;

  class Tovufm_Export LGSeq
    : public ::TAO::unbounded_value_sequence< ::CORBA::Long>
  {
  public:
    typedef LGSeq_var _var_type;
    typedef LGSeq_out _out_type;

    LGSeq () {}
    LGSeq (::CORBA::ULong max);
    // With release true the buffer must come from LGSeq::allocbuf, because the list gives it back
    // through the matching freebuf.
    LGSeq (::CORBA::ULong max, ::CORBA::ULong length, ::CORBA::Long *buffer,
           ::CORBA::Boolean release = false);
    LGSeq (const LGSeq &seq);
    LGSeq &operator= (const LGSeq &) = default;
    virtual ~LGSeq ();

    static void _tao_any_destructor (void *);
  };

  // A list of shorts: element types and alarm numbers of a login condition.
  class SHSeq;
  typedef TAO_FixedSeq_Var_T<SHSeq> SHSeq_var;
  typedef TAO_Seq_Out_T<SHSeq> SHSeq_out;

  class Tovufm_Export SHSeq
    : public ::TAO::unbounded_value_sequence< ::CORBA::Short>
  {
  public:
    typedef SHSeq_var _var_type;
    typedef SHSeq_out _out_type;

    SHSeq () {}
    SHSeq (::CORBA::ULong max);
    SHSeq (::CORBA::ULong max, ::CORBA::ULong length, ::CORBA::Short *buffer,
           ::CORBA::Boolean release = false);
    SHSeq (const SHSeq &seq);
    SHSeq &operator= (const SHSeq &) = default;
    virtual ~SHSeq ();

    static void _tao_any_destructor (void *);
  };

  // A list of strings: element names and statistics items.
  class ASSeq;
  // Strings own storage, so the variable-size _var is used. It has no assignment from a list by
  // value; assign a pointer made with new or another _var.
  typedef TAO_VarSeq_Var_T<ASSeq> ASSeq_var;
  typedef TAO_Seq_Out_T<ASSeq> ASSeq_out;

  // Elements are managed strings: assigning a const char * to one copies the text, while assigning
  // a plain char * hands over that string, which the caller may then neither free nor reuse.
  class Tovufm_Export ASSeq
    : public ::TAO::unbounded_basic_string_sequence<char>
  {
  public:
    typedef ASSeq_var _var_type;
    typedef ASSeq_out _out_type;

    ASSeq () {}
    ASSeq (::CORBA::ULong max);
    ASSeq (::CORBA::ULong max, ::CORBA::ULong length, char * *buffer,
           ::CORBA::Boolean release = false);
    ASSeq (const ASSeq &seq);
    ASSeq &operator= (const ASSeq &) = default;
    virtual ~ASSeq ();

    static void _tao_any_destructor (void *);
  };

  // A list of longs; the element of IntSeqSeq.
  class IntSeq;
  typedef TAO_FixedSeq_Var_T<IntSeq> IntSeq_var;
  typedef TAO_Seq_Out_T<IntSeq> IntSeq_out;

  // Shares its base with LGSeq but is a separate type with no conversion between the two, so
  // neither can be assigned to the other. Copy the elements one by one to change from one type to
  // the other.
  class Tovufm_Export IntSeq
    : public ::TAO::unbounded_value_sequence< ::CORBA::Long>
  {
  public:
    typedef IntSeq_var _var_type;
    typedef IntSeq_out _out_type;

    IntSeq () {}
    IntSeq (::CORBA::ULong max);
    IntSeq (::CORBA::ULong max, ::CORBA::ULong length, ::CORBA::Long *buffer,
            ::CORBA::Boolean release = false);
    IntSeq (const IntSeq &seq);
    IntSeq &operator= (const IntSeq &) = default;
    virtual ~IntSeq ();

    static void _tao_any_destructor (void *);
  };
}

// Base of IntSeqSeq, instantiated in this library.
extern template class Tovufm_Export ::TAO::unbounded_value_sequence< ::Tovufm::IntSeq>;

namespace Tovufm
{
  // A list of long lists; each element owns its own buffer.
  class IntSeqSeq;
  // The elements are longs in the end, but each one is a list with a heap buffer, so the outer
  // list counts as variable-size, unlike IntSeq itself.
  typedef TAO_VarSeq_Var_T<IntSeqSeq> IntSeqSeq_var;
  typedef TAO_Seq_Out_T<IntSeqSeq> IntSeqSeq_out;

  // Setting the outer length creates empty inner lists. Each inner list then needs its own length
  // call before values are stored, and the inner lengths may differ.
  class Tovufm_Export IntSeqSeq
    : public ::TAO::unbounded_value_sequence< ::Tovufm::IntSeq>
  {
  public:
    typedef IntSeqSeq_var _var_type;
    typedef IntSeqSeq_out _out_type;

    IntSeqSeq () {}
    IntSeqSeq (::CORBA::ULong max);
    IntSeqSeq (::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::IntSeq *buffer,
               ::CORBA::Boolean release = false);
    IntSeqSeq (const IntSeqSeq &seq);
    IntSeqSeq &operator= (const IntSeqSeq &) = default;
    virtual ~IntSeqSeq ();

    static void _tao_any_destructor (void *);
  };

  // A list of strings; the element of StrSeqSeq.
  class StrSeq;
  typedef TAO_VarSeq_Var_T<StrSeq> StrSeq_var;
  typedef TAO_Seq_Out_T<StrSeq> StrSeq_out;

  // Derives from the same string base as ASSeq and CONDSeq, yet the three are unrelated types to
  // the compiler, so a function taking one does not accept another.
  class Tovufm_Export StrSeq
    : public ::TAO::unbounded_basic_string_sequence<char>
  {
  public:
    typedef StrSeq_var _var_type;
    typedef StrSeq_out _out_type;

    StrSeq () {}
    StrSeq (::CORBA::ULong max);
    StrSeq (::CORBA::ULong max, ::CORBA::ULong length, char * *buffer,
            ::CORBA::Boolean release = false);
    StrSeq (const StrSeq &seq);
    StrSeq &operator= (const StrSeq &) = default;
    virtual ~StrSeq ();

    static void _tao_any_destructor (void *);
  };
}

// Base of StrSeqSeq, instantiated in this library.
extern template class Tovufm_Export ::TAO::unbounded_value_sequence< ::Tovufm::StrSeq>;

namespace Tovufm
{
  // A list of string lists; each element owns its own buffer.
  class StrSeqSeq;
  typedef TAO_VarSeq_Var_T<StrSeqSeq> StrSeqSeq_var;
  typedef TAO_Seq_Out_T<StrSeqSeq> StrSeqSeq_out;

  class Tovufm_Export StrSeqSeq
    : public ::TAO::unbounded_value_sequence< ::Tovufm::StrSeq>
  {
  public:
    typedef StrSeqSeq_var _var_type;
    typedef StrSeqSeq_out _out_type;

    StrSeqSeq () {}
    StrSeqSeq (::CORBA::ULong max);
    // Max and length count inner lists, not strings: two lists of five strings each are passed as
    // length 2.
    StrSeqSeq (::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::StrSeq *buffer,
               ::CORBA::Boolean release = false);
    StrSeqSeq (const StrSeqSeq &seq);
    StrSeqSeq &operator= (const StrSeqSeq &) = default;
    virtual ~StrSeqSeq ();

    static void _tao_any_destructor (void *);
  };

  // The condition string; an element of CONDSeq.
  typedef char *CONDString;
  // Owns one string and frees it with the CORBA string functions. Assigning a char * takes the
  // string over, assigning a const char * makes a copy.
  typedef ::CORBA::String_var CONDString_var;
  // Built from a CONDString_var, it releases the string held there first, so the old text is gone
  // before the callee sets a new one.
  typedef ::CORBA::String_out CONDString_out;

  // A list of condition strings (CONDString elements).
  class CONDSeq;
  typedef TAO_VarSeq_Var_T<CONDSeq> CONDSeq_var;
  typedef TAO_Seq_Out_T<CONDSeq> CONDSeq_out;

  // Because CONDString is an alias and not a class, the base stores ordinary strings, and nothing
  // in the type checks that an element holds a condition.
  class Tovufm_Export CONDSeq
    : public ::TAO::unbounded_basic_string_sequence<char>
  {
  public:
    typedef CONDSeq_var _var_type;
    typedef CONDSeq_out _out_type;

    CONDSeq () {}
    CONDSeq (::CORBA::ULong max);
    CONDSeq (::CORBA::ULong max, ::CORBA::ULong length, char * *buffer,
             ::CORBA::Boolean release = false);
    CONDSeq (const CONDSeq &seq);
    CONDSeq &operator= (const CONDSeq &) = default;
    virtual ~CONDSeq ();

    static void _tao_any_destructor (void *);
  };
}

// The operators are global, not in namespace Tovufm, and the templates that marshal nested lists
// find them by argument lookup through the stream class. Each returns false on failure instead of
// throwing, so callers have to chain or test the results.
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::CHSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::CHSeq &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::LGSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::LGSeq &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::SHSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::SHSeq &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::ASSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::ASSeq &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::IntSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::IntSeq &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::IntSeqSeq &);
// Relies on the IntSeq reader above for each element; a change to that operator changes the wire
// form of this list as well.
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::IntSeqSeq &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::StrSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::StrSeq &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::StrSeqSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::StrSeqSeq &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::CONDSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::CONDSeq &);

#endif /* TOVUFM_TYPES_BASIC_SEQUENCES_H */
