// TAO::Unknown_IDL_Type: the content of an Any whose value arrived in CDR.
//
// It keeps the value's octets exactly as they came (with their byte order and their
// alignment) and the type code that describes them. A typed extraction decodes a copy of
// its stream and replaces it by a typed content; writing the Any copies the value through
// its type code, so a value of a type this process does not know travels on unchanged.
#ifndef TAO_ANYTYPECODE_UNKNOWN_IDL_TYPE_H
#define TAO_ANYTYPECODE_UNKNOWN_IDL_TYPE_H

#include "tao/AnyTypeCode/Any_Impl.h"

#include <memory>

namespace TAO
{
  class TAO_AnyTypeCode_Export Unknown_IDL_Type : public Any_Impl
  {
  public:
    /// Content without octets yet (_tao_decode gives them).
    explicit Unknown_IDL_Type (CORBA::TypeCode_ptr tc);
    /// Reads the value at @a cdr's position (see _tao_decode); CORBA::MARSHAL when the
    /// octets do not hold a value of @a tc.
    Unknown_IDL_Type (CORBA::TypeCode_ptr tc, TAO_InputCDR &cdr);

    /// Copies the value through the type code, converting it to the output's byte order.
    CORBA::Boolean marshal_value (TAO_OutputCDR &cdr) override;
    void free_value () override;

    /// The value's octets (none yet: an empty stream); read through a copy to leave the
    /// stored read position alone.
    TAO_InputCDR &_tao_get_cdr ();
    int _tao_byte_order () const override;

    /// Steps over one value of the type code at @a cdr's position and keeps a copy of its
    /// octets. CORBA::MARSHAL, with the content unchanged, when they do not hold one.
    void _tao_decode (TAO_InputCDR &cdr) override;

    /// For an interface type code: the reference decoded from the octets.
    CORBA::Boolean to_object (CORBA::Object_ptr &obj) const override;

  protected:
    ~Unknown_IDL_Type () override;

  private:
    /// Null until the content has octets.
    std::unique_ptr<TAO_InputCDR> cdr_;
  };
}

#endif /* TAO_ANYTYPECODE_UNKNOWN_IDL_TYPE_H */
