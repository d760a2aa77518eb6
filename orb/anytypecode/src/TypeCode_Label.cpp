// The labels of union type codes as Anys.
#include "tao/AnyTypeCode/Any.h"
#include "tao/AnyTypeCode/Unknown_IDL_Type.h"
#include "tao/CDR.h"
#include "tao/CDR_Wide_Chars.h"
#include "tao/SystemException.h"

#include "TypeCode_Algorithms.h"
#include "TypeCode_Kinds.h"

#include <memory>

using TAO::TypeCode::Access;

namespace
{
  // Builds the Any that stands for one label of a union type code. The entry point make_label_any
  // fetches the label as a 64-bit value, has write_discriminator encode it as CDR in the
  // discriminator's own width, and wraps those octets in the Any. The casts drop the sign
  // extension: a tk_short label of -1, held as 0xFFFFFFFFFFFFFFFF, is written as 0xFFFF.
  bool write_discriminator (TAO_OutputCDR &cdr, CORBA::TCKind kind, CORBA::ULongLong v)
  {
    switch (kind)
      {
      case CORBA::tk_short:
        return cdr << static_cast<CORBA::Short> (v);
      case CORBA::tk_ushort:
        return cdr << static_cast<CORBA::UShort> (v);
      case CORBA::tk_long:
        return cdr << static_cast<CORBA::Long> (v);
      case CORBA::tk_ulong:
      case CORBA::tk_enum:
        return cdr << static_cast<CORBA::ULong> (v);
      case CORBA::tk_longlong:
        return cdr << static_cast<CORBA::LongLong> (v);
      case CORBA::tk_ulonglong:
        return cdr << static_cast<CORBA::ULongLong> (v);
      case CORBA::tk_boolean:
        return cdr.write_boolean (v != 0);
      case CORBA::tk_char:
        return cdr.write_char (static_cast<CORBA::Char> (v));
      case CORBA::tk_wchar:
        return TAO::Wide_Chars::write_char (cdr, static_cast<CORBA::WChar> (v));
      default:
        return false;
      }
  }
}

// The caller owns the result and must pass an index below the member count.
CORBA::Any *
TAO::TypeCode::make_label_any (const CORBA::TypeCode *tc, CORBA::ULong index)
{
  std::unique_ptr<CORBA::Any> label (new CORBA::Any);
  if (static_cast<CORBA::Long> (index) == Access::default_index (tc))
    {
      *label <<= CORBA::Any::from_octet (0);
      return label.release ();
    }
  // The Any keeps the declared discriminator type, aliases included; the unaliased one only
  // selects the encoding.
  CORBA::TypeCode_ptr disc = Access::discriminator (tc);
  const CORBA::TypeCode *plain = Access::unalias (disc);
  TAO_OutputCDR out;
  if (plain == nullptr || !write_discriminator (out, plain->kind (), Access::label (tc, index)))
    throw CORBA::BAD_TYPECODE ();
  TAO_InputCDR in (out);
  // The constructor copies the octets, so the local streams may go afterwards.
  label->replace (new TAO::Unknown_IDL_Type (disc, in));
  return label.release ();
}
