// Sort items, the managed-object name record, and maps from field identifiers to
// values under a field name.
#ifndef TOVUFM_TYPES_SORT_ITEMS_AND_FIELD_MAPS_H
#define TOVUFM_TYPES_SORT_ITEMS_AND_FIELD_MAPS_H

#include "Tovufm_export.h"
#include "types/BasicSequences.h"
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
  // A field number with its sort order.
  struct ITFieldSortItem;
  // The fixed-size form of the var fits because the struct holds just two Longs. Adding a string
  // or sequence member would make it variable-size and call for TAO_Var_Var_T here and TAO_Out_T
  // below.
  typedef TAO_Fixed_Var_T<ITFieldSortItem> ITFieldSortItem_var;
  // A fixed-size out argument is a plain reference: the callee fills the caller's object and
  // allocates nothing.
  typedef ITFieldSortItem &ITFieldSortItem_out;

  // Default initialization gives neither Long a value; set both before the item is written.
  struct Tovufm_Export ITFieldSortItem
  {
    // These nested names let template code that knows only the struct find its var and out types.
    typedef ITFieldSortItem_var _var_type;
    typedef ITFieldSortItem_out _out_type;

    // Static, so that its address is an ordinary function pointer taking void *, the form an Any
    // stores to destroy its value.
    static void _tao_any_destructor (void *);

    ::CORBA::Long field;
    ::CORBA::Long order;
  };

  // Aliases, not new types: both names share the same CDR operators, and overloading on them
  // separately would be a redefinition.
  typedef ITFieldSortItem stFieldSortItem;
  typedef ITFieldSortItem_var stFieldSortItem_var;
  typedef ITFieldSortItem_out stFieldSortItem_out;
}

// Base of ITFieldSortItemSeq, instantiated in this library.
extern template class Tovufm_Export ::TAO::unbounded_value_sequence< ::Tovufm::ITFieldSortItem>;

namespace Tovufm
{
  // A list of sort items (declared over stFieldSortItem).
  class ITFieldSortItemSeq;
  // The FixedSeq form follows from the element being fixed-size; the lists of string-bearing
  // elements below use TAO_VarSeq_Var_T.
  typedef TAO_FixedSeq_Var_T<ITFieldSortItemSeq> ITFieldSortItemSeq_var;
  typedef TAO_Seq_Out_T<ITFieldSortItemSeq> ITFieldSortItemSeq_out;

  // The namespace is closed and reopened around the extern template declaration because an
  // explicit instantiation must stand in a namespace enclosing its template, and Tovufm does not
  // enclose TAO.
  class Tovufm_Export ITFieldSortItemSeq
    : public ::TAO::unbounded_value_sequence< ::Tovufm::ITFieldSortItem>
  {
  public:
    typedef ITFieldSortItemSeq_var _var_type;
    typedef ITFieldSortItemSeq_out _out_type;

    ITFieldSortItemSeq () {}
    // Reserves room for max elements while the length stays 0. It is not explicit, so a ULong also
    // converts to an empty sequence.
    ITFieldSortItemSeq (::CORBA::ULong max);
    // By default the buffer is only borrowed and has to outlive the sequence.
    ITFieldSortItemSeq (::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::ITFieldSortItem *buffer,
                        ::CORBA::Boolean release = false);
    ITFieldSortItemSeq (const ITFieldSortItemSeq &seq);
    // Assignment copies the elements through the base. The declared copy constructor and
    // destructor suppress the implicit moves, so assigning from a temporary copies too.
    ITFieldSortItemSeq &operator= (const ITFieldSortItemSeq &) = default;
    virtual ~ITFieldSortItemSeq ();

    static void _tao_any_destructor (void *);
  };

  // The name of a managed object.
  struct MOInfo;
  // A single string member is enough to make the struct variable-size, hence the heap-owning var
  // and the TAO_Out_T, through which a callee returns an object it allocated.
  typedef TAO_Var_Var_T<MOInfo> MOInfo_var;
  typedef TAO_Out_T<MOInfo> MOInfo_out;

  struct Tovufm_Export MOInfo
  {
    typedef MOInfo_var _var_type;
    typedef MOInfo_out _out_type;

    static void _tao_any_destructor (void *);

    ::TAO::String_Manager szMOName;
  };

  typedef MOInfo stMOInfo;
  typedef MOInfo_var stMOInfo_var;
  typedef MOInfo_out stMOInfo_out;

  // One identifier of a field with its value.
  struct FieldIDValue;
  typedef TAO_Var_Var_T<FieldIDValue> FieldIDValue_var;
  typedef TAO_Out_T<FieldIDValue> FieldIDValue_out;

  // fieldValue starts as an empty string, but fieldID has no value after default initialization
  // and must be set before writing.
  struct Tovufm_Export FieldIDValue
  {
    typedef FieldIDValue_var _var_type;
    typedef FieldIDValue_out _out_type;

    static void _tao_any_destructor (void *);

    ::CORBA::Long fieldID;
    ::TAO::String_Manager fieldValue;
  };
}

// Base of FieldIDValueSeq, instantiated in this library.
extern template class Tovufm_Export ::TAO::unbounded_value_sequence< ::Tovufm::FieldIDValue>;

namespace Tovufm
{
  // A list of identifier and value pairs.
  class FieldIDValueSeq;
  // The var owns the sequence object, while the sequence's own release flag decides about the
  // element buffer.
  typedef TAO_VarSeq_Var_T<FieldIDValueSeq> FieldIDValueSeq_var;
  typedef TAO_Seq_Out_T<FieldIDValueSeq> FieldIDValueSeq_out;

  class Tovufm_Export FieldIDValueSeq
    : public ::TAO::unbounded_value_sequence< ::Tovufm::FieldIDValue>
  {
  public:
    typedef FieldIDValueSeq_var _var_type;
    typedef FieldIDValueSeq_out _out_type;

    FieldIDValueSeq () {}
    FieldIDValueSeq (::CORBA::ULong max);
    // If ownership is handed over with release true, allocate with allocbuf, which constructs the
    // string member of each element.
    FieldIDValueSeq (::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::FieldIDValue *buffer,
                     ::CORBA::Boolean release = false);
    FieldIDValueSeq (const FieldIDValueSeq &seq);
    FieldIDValueSeq &operator= (const FieldIDValueSeq &) = default;
    virtual ~FieldIDValueSeq ();

    static void _tao_any_destructor (void *);
  };

  // The identifier map of one named field.
  struct FMIDMAPs;
  typedef TAO_Var_Var_T<FMIDMAPs> FMIDMAPs_var;
  typedef TAO_Out_T<FMIDMAPs> FMIDMAPs_out;

  // idValueSeq is held by value, so FieldIDValueSeq must be fully defined above this point; the
  // order of the definitions in this header depends on that.
  struct Tovufm_Export FMIDMAPs
  {
    typedef FMIDMAPs_var _var_type;
    typedef FMIDMAPs_out _out_type;

    static void _tao_any_destructor (void *);

    ::TAO::String_Manager fieldName;
    ::Tovufm::FieldIDValueSeq idValueSeq;
  };
}

// Base of FMIDMapsSeq, instantiated in this library.
extern template class Tovufm_Export ::TAO::unbounded_value_sequence< ::Tovufm::FMIDMAPs>;

namespace Tovufm
{
  // A list of field identifier maps.
  class FMIDMapsSeq;
  typedef TAO_VarSeq_Var_T<FMIDMapsSeq> FMIDMapsSeq_var;
  typedef TAO_Seq_Out_T<FMIDMapsSeq> FMIDMapsSeq_out;

  // Deriving a class, instead of using a typedef of the template, gives the list its own name for
  // overloads and its own var and out types.
  class Tovufm_Export FMIDMapsSeq
    : public ::TAO::unbounded_value_sequence< ::Tovufm::FMIDMAPs>
  {
  public:
    typedef FMIDMapsSeq_var _var_type;
    typedef FMIDMapsSeq_out _out_type;

    FMIDMapsSeq () {}
    FMIDMapsSeq (::CORBA::ULong max);
    FMIDMapsSeq (::CORBA::ULong max, ::CORBA::ULong length, ::Tovufm::FMIDMAPs *buffer,
                 ::CORBA::Boolean release = false);
    FMIDMapsSeq (const FMIDMapsSeq &seq);
    FMIDMapsSeq &operator= (const FMIDMapsSeq &) = default;
    // Virtual, so deleting through a pointer to this class also destroys a further derived object
    // correctly.
    virtual ~FMIDMapsSeq ();

    static void _tao_any_destructor (void *);
  };
}

// Each element type has its own pair of operators because the sequence marshalling calls them for
// the single elements.
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::ITFieldSortItem &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::ITFieldSortItem &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::ITFieldSortItemSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::ITFieldSortItemSeq &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::MOInfo &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::MOInfo &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::FieldIDValue &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::FieldIDValue &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::FieldIDValueSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::FieldIDValueSeq &);
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::FMIDMAPs &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::FMIDMAPs &);
// The outermost operators for field maps; one call covers the nested names, lists and pairs.
Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::FMIDMapsSeq &);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::FMIDMapsSeq &);

#endif /* TOVUFM_TYPES_SORT_ITEMS_AND_FIELD_MAPS_H */
