// Traversal of a CDR value described only by its type code: stepping over it, or copying
// it from one stream to another. This is what lets an Any of a type the process does not
// know be read, kept and written again unchanged.
#ifndef TAO_ANYTYPECODE_MARSHAL_H
#define TAO_ANYTYPECODE_MARSHAL_H

#include "tao/AnyTypeCode/TAO_AnyTypeCode_Export.h"
#include "tao/AnyTypeCode/TypeCode.h"

class TAO_InputCDR;
class TAO_OutputCDR;

namespace TAO
{
  /// Moves @a cdr past one value of type @a tc. False, with the stream marked bad, when
  /// the octets do not hold such a value: too short, a count beyond the octets left, a
  /// string longer than its bound or without its NUL, an enumerator or union discriminator
  /// out of range, an embedded type code that does not decode, nesting deeper than
  /// TAO::TypeCode::max_nesting, or a kind that has no CDR form (native, local interface).
  TAO_AnyTypeCode_Export bool skip_value (CORBA::TypeCode_ptr tc, TAO_InputCDR &cdr);

  /// Reads one value of type @a tc from @a in (either byte order) and writes it to @a out
  /// (native order), item by item, so the copy is aligned for its new place. Embedded type
  /// codes are decoded and written anew. Value types are copied octet for octet, which
  /// needs @a in in native order and @a out at the same alignment; otherwise false.
  /// Failures as for skip_value.
  TAO_AnyTypeCode_Export bool
  append_value (CORBA::TypeCode_ptr tc, TAO_InputCDR &in, TAO_OutputCDR &out);
}

#endif /* TAO_ANYTYPECODE_MARSHAL_H */
