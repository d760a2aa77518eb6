// TAO::Any_Impl_T<T>: the content of an Any that holds an object reference (or a type
// code), T being the interface class (the content holds a T_ptr).
//
// A stub's three Any operators of an interface I are thin calls:
//
//   void operator<<= (CORBA::Any &a, I_ptr p)            // copying: the Any takes a count
//   { I_ptr dup = I::_duplicate (p); a <<= &dup; }
//   void operator<<= (CORBA::Any &a, I_ptr *p)           // non-copying: adopts *p's count
//   { TAO::Any_Impl_T<I>::insert (a, I::_tao_any_destructor, _tc_I, *p); }
//   CORBA::Boolean operator>>= (const CORBA::Any &a, I_ptr &p)   // the Any keeps it
//   { return TAO::Any_Impl_T<I>::extract (a, I::_tao_any_destructor, _tc_I, p); }
//
// and the stub specialises to_object so that `any >>= CORBA::Any::to_object (obj)` works:
//
//   namespace TAO {
//     template <> CORBA::Boolean Any_Impl_T<I>::to_object (CORBA::Object_ptr &o) const
//     { o = CORBA::Object::_duplicate (this->value_); return true; }
//   }
//
// The content writes and reads the reference with `operator<< (TAO_OutputCDR &, const
// I_ptr)` and `operator>> (TAO_InputCDR &, I_ptr &)`, and frees it with the destructor
// function (which releases the count it held).
#ifndef TAO_ANYTYPECODE_ANY_IMPL_T_H
#define TAO_ANYTYPECODE_ANY_IMPL_T_H

#include "tao/AnyTypeCode/Any_Impl.h"
#include "tao/AnyTypeCode/Any_Extract_T.h"
#include "tao/SystemException.h"

namespace TAO
{
  template <typename T> class Any_Impl_T : public Any_Impl
  {
  public:
    /// Adopts @a value's count.
    Any_Impl_T (_tao_destructor destructor, CORBA::TypeCode_ptr tc, T *const value)
      : Any_Impl (destructor, tc), value_ (value)
    {
    }

    /// Makes @a value (whose count the Any adopts) the content of @a any. When memory is
    /// short the Any stays as it was, errno is ENOMEM and the count is released.
    static void
    insert (CORBA::Any &any, _tao_destructor destructor, CORBA::TypeCode_ptr tc, T *const value)
    {
      Any_Impl_T *content = new (std::nothrow) Any_Impl_T (destructor, tc, value);
      if (content == nullptr && value != nullptr && destructor != nullptr)
        destructor (value);
      details::replace_content (any, content);
    }

    /// The reference @a any holds (the Any keeps the count), decoded once from encoded
    /// content. False, with @a value nil, for another type.
    static CORBA::Boolean
    extract (const CORBA::Any &any, _tao_destructor destructor, CORBA::TypeCode_ptr tc, T *&value)
    {
      value = nullptr;
      Any_Impl_T *content =
        details::typed_content<Any_Impl_T> (any, tc, [destructor] (CORBA::TypeCode_ptr any_tc) {
          return new (std::nothrow) Any_Impl_T (destructor, any_tc, nullptr);
        });
      if (content == nullptr)
        return false;
      value = content->value_;
      return true;
    }

    CORBA::Boolean to_object (CORBA::Object_ptr &) const override { return false; }
    CORBA::Boolean to_value (CORBA::ValueBase *&) const override { return false; }
    CORBA::Boolean to_abstract_base (CORBA::AbstractBase_ptr &) const override { return false; }

    CORBA::Boolean marshal_value (TAO_OutputCDR &cdr) override { return cdr << this->value_; }

    CORBA::Boolean demarshal_value (TAO_InputCDR &cdr) { return cdr >> this->value_; }

    void _tao_decode (TAO_InputCDR &cdr) override
    {
      if (!this->demarshal_value (cdr))
        throw CORBA::MARSHAL ();
    }

    virtual const void *value () const { return this->value_; }

    void free_value () override
    {
      if (this->value_destructor_ != nullptr && this->value_ != nullptr)
        this->value_destructor_ (this->value_);
      this->value_destructor_ = nullptr;
      this->value_ = nullptr;
      this->Any_Impl::free_value ();
    }

  protected:
    ~Any_Impl_T () override = default;

  private:
    T *value_;
  };

  /// A CORBA::Object held in an Any converts to itself.
  template <>
  TAO_AnyTypeCode_Export CORBA::Boolean
  Any_Impl_T<CORBA::Object>::to_object (CORBA::Object_ptr &obj) const;
}

#endif /* TAO_ANYTYPECODE_ANY_IMPL_T_H */
