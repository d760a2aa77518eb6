// The Geo test module: type codes as stubs write them, CDR and Any operators.
#include "GeoTypes.h"

#include "tao/AnyTypeCode/Alias_TypeCode_Static.h"
#include "tao/AnyTypeCode/Any_Dual_Impl_T.h"
#include "tao/AnyTypeCode/Null_RefCount_Policy.h"
#include "tao/AnyTypeCode/Objref_TypeCode_Static.h"
#include "tao/AnyTypeCode/Sequence_TypeCode_Static.h"
#include "tao/AnyTypeCode/Struct_TypeCode_Static.h"
#include "tao/AnyTypeCode/TypeCode_Constants.h"
#include "tao/AnyTypeCode/TypeCode_Struct_Field.h"
#include "tao/Unbounded_Sequence_CDR_T.h"

namespace
{
  // Builds static type codes for a small IDL module and supplies the CDR and Any operators of its
  // value types. The type codes refer to one another by the address of a pointer, not by the
  // pointer's value, so one can name another that is defined further down or in another library.
  // The Geo constants then publish these objects. The Any operators pair a C++ type with its type
  // code and a deleter, while the CDR operators fix the order in which members travel, which must
  // match the field tables.
  typedef TAO::TypeCode::Struct_Field<char const *, CORBA::TypeCode_ptr const *> Field;
  typedef TAO::TypeCode::Struct<char const *, CORBA::TypeCode_ptr const *, Field const *,
                                TAO::Null_RefCount_Policy>
    Struct_TC;
  typedef TAO::TypeCode::Sequence<CORBA::TypeCode_ptr const *, TAO::Null_RefCount_Policy>
    Sequence_TC;
  typedef TAO::TypeCode::Alias<char const *, CORBA::TypeCode_ptr const *, TAO::Null_RefCount_Policy>
    Alias_TC;
  typedef TAO::TypeCode::Objref<char const *, TAO::Null_RefCount_Policy> Objref_TC;

  Objref_TC tc_Map (CORBA::tk_objref, "IDL:Geo/Map:1.0", "Map");

  // Names and types stand in wire order, the same order in which the CDR operators for Point
  // handle x and label. The count passed to the type code below must equal the number of entries
  // here.
  Field const fields_Point[] = { { "x", &CORBA::_tc_long }, { "label", &CORBA::_tc_string } };
  Struct_TC tc_Point (CORBA::tk_struct, "IDL:Geo/Point:1.0", "Point", fields_Point, 2);

  Field const fields_Extent[] = { { "width", &CORBA::_tc_long }, { "height", &CORBA::_tc_long } };
  Struct_TC tc_Extent (CORBA::tk_struct, "IDL:Geo/Extent:1.0", "Extent", fields_Extent, 2);

  // The final 0 is the bound, meaning unbounded. The element is reached through &Geo::_tc_Point,
  // which is declared in the header and defined only further down.
  Sequence_TC tc_point_sequence (CORBA::tk_sequence, &Geo::_tc_Point, 0);
  // An alias wants the address of a type code pointer, so this anonymous sequence needs a named
  // pointer with static lifetime; the address of a temporary would dangle.
  CORBA::TypeCode_ptr const tc_PointSeq_0 = &tc_point_sequence;
  Alias_TC tc_PointSeq (CORBA::tk_alias, "IDL:Geo/PointSeq:1.0", "PointSeq", &tc_PointSeq_0);

  Sequence_TC tc_long_sequence (CORBA::tk_sequence, &CORBA::_tc_long, 0);
  Alias_TC tc_Heights (CORBA::tk_alias, "IDL:Geo/Heights:1.0", "Heights", &Geo::_tc_long_sequence);
  // A second sequence object, separate from tc_long_sequence though built from the same arguments,
  // so Heights and Depths share no content type code by address.
  Sequence_TC tc_long_sequence_2 (CORBA::tk_sequence, &CORBA::_tc_long, 0);
  CORBA::TypeCode_ptr const tc_Depths_0 = &tc_long_sequence_2;
  Alias_TC tc_Depths (CORBA::tk_alias, "IDL:Geo/Depths:1.0", "Depths", &tc_Depths_0);
  // The content is the Heights alias, not its sequence, so reaching the sequence from Levels takes
  // two steps.
  Alias_TC tc_Levels (CORBA::tk_alias, "IDL:Geo/Levels:1.0", "Levels", &Geo::_tc_Heights);

  // Node refers to itself through its member's sequence.
  Sequence_TC tc_node_sequence (CORBA::tk_sequence, &Geo::_tc_Node, 0);
  // Closes the cycle: tc_Node leads to fields_Node, then to this pointer, the sequence,
  // &Geo::_tc_Node and back to tc_Node. Code that walks these type codes must detect the repeat or
  // it will not end.
  CORBA::TypeCode_ptr const tc_Node_children = &tc_node_sequence;
  Field const fields_Node[] = { { "value", &CORBA::_tc_long }, { "children", &tc_Node_children } };
  Struct_TC tc_Node (CORBA::tk_struct, "IDL:Geo/Node:1.0", "Node", fields_Node, 2);

  // Both members name the same type code object, which lets an encoder write Point once and refer
  // back to it. Point takes 8 + 76 = 84 octets, the name "to" takes 8 with its length and padding,
  // and the indirection marker 4, giving the offset -96.
  Field const fields_Line[] = { { "from", &Geo::_tc_Point }, { "to", &Geo::_tc_Point } };
  Struct_TC tc_Line (CORBA::tk_struct, "IDL:Geo/Line:1.0", "Line", fields_Line, 2);
}

// The extern declarations in the header give these const pointers external linkage. Their
// initialisers are plain addresses, so the pointers are set before any dynamic initialisation
// runs.
CORBA::TypeCode_ptr const Geo::_tc_Map = &tc_Map;
CORBA::TypeCode_ptr const Geo::_tc_Point = &tc_Point;
CORBA::TypeCode_ptr const Geo::_tc_Extent = &tc_Extent;
CORBA::TypeCode_ptr const Geo::_tc_PointSeq = &tc_PointSeq;
CORBA::TypeCode_ptr const Geo::_tc_long_sequence = &tc_long_sequence;
CORBA::TypeCode_ptr const Geo::_tc_Heights = &tc_Heights;
CORBA::TypeCode_ptr const Geo::_tc_Depths = &tc_Depths;
CORBA::TypeCode_ptr const Geo::_tc_Levels = &tc_Levels;
CORBA::TypeCode_ptr const Geo::_tc_Node = &tc_Node;
CORBA::TypeCode_ptr const Geo::_tc_Line = &tc_Line;

// The Any holds its value as void *, so the cast back to the concrete type is what makes delete
// run the right destructor, here the one that frees label. The value must have come from new.
void
Geo::Point::_tao_any_destructor (void *p)
{
  delete static_cast<Point *> (p);
}
void
Geo::Extent::_tao_any_destructor (void *p)
{
  delete static_cast<Extent *> (p);
}
void
Geo::PointSeq::_tao_any_destructor (void *p)
{
  delete static_cast<PointSeq *> (p);
}
void
Geo::Heights::_tao_any_destructor (void *p)
{
  delete static_cast<Heights *> (p);
}
void
Geo::Depths::_tao_any_destructor (void *p)
{
  delete static_cast<Depths *> (p);
}

CORBA::Boolean
operator<< (TAO_OutputCDR &cdr, const Geo::Point &p)
{
  // A failed write stops the chain, so label is not attempted after x fails.
  return (cdr << p.x) && (cdr << p.label.in ());
}
CORBA::Boolean
operator>> (TAO_InputCDR &cdr, Geo::Point &p)
{
  // The out () call hands over the manager's own pointer, so the string read belongs to p. If
  // label cannot be read, x has already been overwritten.
  return (cdr >> p.x) && (cdr >> p.label.out ());
}
CORBA::Boolean
operator<< (TAO_OutputCDR &cdr, const Geo::Extent &e)
{
  return (cdr << e.width) && (cdr << e.height);
}
CORBA::Boolean
operator>> (TAO_InputCDR &cdr, Geo::Extent &e)
{
  return (cdr >> e.width) && (cdr >> e.height);
}
CORBA::Boolean
operator<< (TAO_OutputCDR &cdr, const Geo::PointSeq &s)
{
  // Writes the element count, then the elements in order, using the Point operator for each.
  return TAO::marshal_sequence (cdr, s);
}
CORBA::Boolean
operator>> (TAO_InputCDR &cdr, Geo::PointSeq &s)
{
  return TAO::demarshal_sequence (cdr, s);
}
CORBA::Boolean
operator<< (TAO_OutputCDR &cdr, const Geo::Heights &s)
{
  // On the wire this is a count followed by the longs: the values 7 and 9 travel as 2, 7, 9, which
  // is 12 octets once aligned.
  return TAO::marshal_sequence (cdr, s);
}
CORBA::Boolean
operator>> (TAO_InputCDR &cdr, Geo::Heights &s)
{
  return TAO::demarshal_sequence (cdr, s);
}
CORBA::Boolean
operator<< (TAO_OutputCDR &cdr, const Geo::Depths &s)
{
  return TAO::marshal_sequence (cdr, s);
}
CORBA::Boolean
operator>> (TAO_InputCDR &cdr, Geo::Depths &s)
{
  return TAO::demarshal_sequence (cdr, s);
}

void
operator<<= (CORBA::Any &a, const Geo::Point &v)
{
  // The Any receives its own copy, so the caller keeps v.
  TAO::Any_Dual_Impl_T<Geo::Point>::insert_copy (a, Geo::Point::_tao_any_destructor, Geo::_tc_Point,
                                                 v);
}
void
operator<<= (CORBA::Any &a, Geo::Point *v)
{
  // Ownership of v passes to the Any without a copy. The caller must not delete it afterwards, nor
  // pass the address of a local.
  TAO::Any_Dual_Impl_T<Geo::Point>::insert (a, Geo::Point::_tao_any_destructor, Geo::_tc_Point, v);
}
CORBA::Boolean
operator>>= (const CORBA::Any &a, const Geo::Point *&v)
{
  // On success v points at a value the Any still owns, so it must not be deleted or used after the
  // Any is changed or destroyed.
  return TAO::Any_Dual_Impl_T<Geo::Point>::extract (a, Geo::Point::_tao_any_destructor,
                                                    Geo::_tc_Point, v);
}

void
operator<<= (CORBA::Any &a, const Geo::Extent &v)
{
  TAO::Any_Dual_Impl_T<Geo::Extent>::insert_copy (a, Geo::Extent::_tao_any_destructor,
                                                  Geo::_tc_Extent, v);
}
void
operator<<= (CORBA::Any &a, Geo::Extent *v)
{
  TAO::Any_Dual_Impl_T<Geo::Extent>::insert (a, Geo::Extent::_tao_any_destructor, Geo::_tc_Extent,
                                             v);
}
CORBA::Boolean
operator>>= (const CORBA::Any &a, const Geo::Extent *&v)
{
  return TAO::Any_Dual_Impl_T<Geo::Extent>::extract (a, Geo::Extent::_tao_any_destructor,
                                                     Geo::_tc_Extent, v);
}

void
operator<<= (CORBA::Any &a, const Geo::PointSeq &v)
{
  TAO::Any_Dual_Impl_T<Geo::PointSeq>::insert_copy (a, Geo::PointSeq::_tao_any_destructor,
                                                    Geo::_tc_PointSeq, v);
}
CORBA::Boolean
operator>>= (const CORBA::Any &a, const Geo::PointSeq *&v)
{
  return TAO::Any_Dual_Impl_T<Geo::PointSeq>::extract (a, Geo::PointSeq::_tao_any_destructor,
                                                       Geo::_tc_PointSeq, v);
}

void
operator<<= (CORBA::Any &a, const Geo::Heights &v)
{
  TAO::Any_Dual_Impl_T<Geo::Heights>::insert_copy (a, Geo::Heights::_tao_any_destructor,
                                                   Geo::_tc_Heights, v);
}
CORBA::Boolean
operator>>= (const CORBA::Any &a, const Geo::Heights *&v)
{
  return TAO::Any_Dual_Impl_T<Geo::Heights>::extract (a, Geo::Heights::_tao_any_destructor,
                                                      Geo::_tc_Heights, v);
}

void
operator<<= (CORBA::Any &a, const Geo::Depths &v)
{
  // The type code and the deleter must both be those of Depths: its type code is equivalent to
  // that of Heights, but the C++ classes are unrelated beyond their common base.
  TAO::Any_Dual_Impl_T<Geo::Depths>::insert_copy (a, Geo::Depths::_tao_any_destructor,
                                                  Geo::_tc_Depths, v);
}
CORBA::Boolean
operator>>= (const CORBA::Any &a, const Geo::Depths *&v)
{
  return TAO::Any_Dual_Impl_T<Geo::Depths>::extract (a, Geo::Depths::_tao_any_destructor,
                                                     Geo::_tc_Depths, v);
}
