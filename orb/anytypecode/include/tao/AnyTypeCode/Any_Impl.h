// TAO::Any_Impl: the content of a CORBA::Any.
//
// A content holds the type code of the value and either the value itself (the typed
// contents: Any_Impl_T for references, Any_Dual_Impl_T for records and sequences, the
// basic and string contents of this library) or its CDR encoding (Unknown_IDL_Type, the
// content of an Any read from a stream, "encoded"). Contents are reference counted, so
// copies of an Any share one content; the last reference frees the value through the
// destructor function the content was given and releases the type code.
#ifndef TAO_ANYTYPECODE_ANY_IMPL_H
#define TAO_ANYTYPECODE_ANY_IMPL_H

#include "tao/AnyTypeCode/TAO_AnyTypeCode_Export.h"
#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/Basic_Types.h"

#include <atomic>

class TAO_OutputCDR;
class TAO_InputCDR;

namespace CORBA
{
  class Object;
  typedef Object *Object_ptr;
  class ValueBase;
  class AbstractBase;
  typedef AbstractBase *AbstractBase_ptr;
}

namespace TAO
{
  class TAO_AnyTypeCode_Export Any_Impl
  {
  public:
    /// Frees a value the content owns (a type's `_tao_any_destructor`).
    typedef void (*_tao_destructor) (void *);

    /// Writes the type code, then the value.
    virtual CORBA::Boolean marshal (TAO_OutputCDR &cdr);
    CORBA::Boolean marshal_type (TAO_OutputCDR &cdr);
    virtual CORBA::Boolean marshal_value (TAO_OutputCDR &cdr) = 0;

    /// Frees the value (once) and releases the type code.
    virtual void free_value ();

    /// The type code with a new reference / without one.
    CORBA::TypeCode_ptr type () const;
    CORBA::TypeCode_ptr _tao_get_typecode () const { return this->type_; }
    /// Replaces the type code (the caller keeps its reference).
    void type (CORBA::TypeCode_ptr tc);

    /// The byte order of the value's octets (native for the typed contents).
    virtual int _tao_byte_order () const;

    virtual void _add_ref ();
    /// Frees the content with its last reference.
    virtual void _remove_ref ();

    /// Reads the value from @a cdr in place; CORBA::MARSHAL when it does not decode.
    /// The default is CORBA::NO_IMPLEMENT.
    virtual void _tao_decode (TAO_InputCDR &cdr);

    /// The held reference as a CORBA::Object with a count of its own; false when the
    /// content holds no reference.
    virtual CORBA::Boolean to_object (CORBA::Object_ptr &) const;
    virtual CORBA::Boolean to_value (CORBA::ValueBase *&) const;
    virtual CORBA::Boolean to_abstract_base (CORBA::AbstractBase_ptr &) const;

    /// True for content that holds CDR octets rather than a value.
    bool encoded () const { return this->encoded_; }

  protected:
    /// Takes a reference to @a tc.
    Any_Impl (_tao_destructor destructor, CORBA::TypeCode_ptr tc, bool encoded = false);
    virtual ~Any_Impl ();

    Any_Impl (const Any_Impl &) = delete;
    Any_Impl &operator= (const Any_Impl &) = delete;

    _tao_destructor value_destructor_;
    CORBA::TypeCode_ptr type_;
    bool encoded_;

  private:
    std::atomic<CORBA::ULong> refcount_;
  };
}

#endif /* TAO_ANYTYPECODE_ANY_IMPL_H */
