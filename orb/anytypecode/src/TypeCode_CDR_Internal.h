// Type code encoding shared by the stream operators, the compact copy and the traversal
// of values. Private to the library.
#ifndef TAO_ANYTYPECODE_TYPECODE_CDR_INTERNAL_H
#define TAO_ANYTYPECODE_TYPECODE_CDR_INTERNAL_H

#include "tao/AnyTypeCode/TypeCode.h"

namespace TAO
{
  namespace TypeCode
  {
    class Octet_Reader;
    class Octet_Writer;

    /// The type code at the reader's position (one new reference), or null when the
    /// octets are malformed. With @a compact, names and member names are left empty.
    CORBA::TypeCode_ptr decode (Octet_Reader &r, bool compact);
    /// Appends the encoding of @a tc. False when it cannot be encoded.
    bool encode (Octet_Writer &w, const CORBA::TypeCode *tc);

    /// A union label of a discriminator of @a kind (aliases looked through), as the
    /// sign-extended value the hooks use.
    bool read_label (Octet_Reader &r, CORBA::TCKind kind, CORBA::ULongLong &v);
    bool read_default_label (Octet_Reader &r);
    bool write_label (Octet_Writer &w, CORBA::TCKind kind, CORBA::ULongLong v);
  }
}

#endif /* TAO_ANYTYPECODE_TYPECODE_CDR_INTERNAL_H */
