// CosNaming's records, sequences and enums: constructors and CDR.
#include "orbsvcs/CosNamingC.h"
#include "tao/Unbounded_Sequence_CDR_T.h"

// max reserves room; the length starts at 0.
CosNaming::Name::Name (CORBA::ULong max) : TAO::unbounded_value_sequence<NameComponent> (max)
{
}

// With release true the sequence takes over buffer and frees it, so it must come from allocbuf;
// with false it stays the caller's and must outlive its use here.
CosNaming::Name::Name (CORBA::ULong max, CORBA::ULong length, NameComponent *buffer,
                       CORBA::Boolean release)
  : TAO::unbounded_value_sequence<NameComponent> (max, length, buffer, release)
{
}

CosNaming::BindingList::BindingList (CORBA::ULong max)
  : TAO::unbounded_value_sequence<Binding> (max)
{
}

CosNaming::BindingList::BindingList (CORBA::ULong max, CORBA::ULong length, Binding *buffer,
                                     CORBA::Boolean release)
  : TAO::unbounded_value_sequence<Binding> (max, length, buffer, release)
{
}

namespace
{
  /// An enum travels as an unsigned long; a value beyond the last enumerator is refused.
  template <typename E>
  CORBA::Boolean read_enum (TAO_InputCDR &strm, E &e, CORBA::ULong last)
  {
    CORBA::ULong v = 0;
    // v is unsigned, so one upper bound is enough for enumerators that count up from 0. With last
    // = 1, a 2 is refused and e keeps its old value.
    if (!(strm >> v) || v > last)
      return false;
    e = static_cast<E> (v);
    return true;
  }
}

CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const CosNaming::NameComponent &c)
{
  return (strm << c.id.in ()) && (strm << c.kind.in ());
}

CORBA::Boolean
operator>> (TAO_InputCDR &strm, CosNaming::NameComponent &c)
{
  // out () frees the old string first, so a component can be read into again.
  return (strm >> c.id.out ()) && (strm >> c.kind.out ());
}

CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const CosNaming::Name &n)
{
  return TAO::marshal_sequence (strm, n);
}

CORBA::Boolean
operator>> (TAO_InputCDR &strm, CosNaming::Name &n)
{
  return TAO::demarshal_sequence (strm, n);
}

CORBA::Boolean
operator<< (TAO_OutputCDR &strm, CosNaming::BindingType t)
{
  // Without the cast, strm << t would pick this same operator and recurse without end.
  return strm << static_cast<CORBA::ULong> (t);
}

CORBA::Boolean
operator>> (TAO_InputCDR &strm, CosNaming::BindingType &t)
{
  // ncontext is the last enumerator; one added after it would be refused until this bound moves.
  return read_enum (strm, t, CosNaming::ncontext);
}

CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const CosNaming::Binding &b)
{
  return (strm << b.binding_name) && (strm << b.binding_type);
}

CORBA::Boolean
operator>> (TAO_InputCDR &strm, CosNaming::Binding &b)
{
  // Name before type, as written. On failure b may be half filled, so after a false its content is
  // not to be used.
  return (strm >> b.binding_name) && (strm >> b.binding_type);
}

CORBA::Boolean
operator<< (TAO_OutputCDR &strm, const CosNaming::BindingList &l)
{
  return TAO::marshal_sequence (strm, l);
}

CORBA::Boolean
operator>> (TAO_InputCDR &strm, CosNaming::BindingList &l)
{
  return TAO::demarshal_sequence (strm, l);
}

CORBA::Boolean
operator<< (TAO_OutputCDR &strm, CosNaming::NamingContext::NotFoundReason r)
{
  return strm << static_cast<CORBA::ULong> (r);
}

CORBA::Boolean
operator>> (TAO_InputCDR &strm, CosNaming::NamingContext::NotFoundReason &r)
{
  // A false from here reaches NotFound::_tao_decode, which throws MARSHAL.
  return read_enum (strm, r, CosNaming::NamingContext::not_object);
}
