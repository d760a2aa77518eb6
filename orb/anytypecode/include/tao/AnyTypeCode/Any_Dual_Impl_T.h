// TAO::Any_Dual_Impl_T<T>: the content of an Any that holds a record or a sequence.
//
// A stub's four Any operators of a type T are thin calls:
//
//   void operator<<= (CORBA::Any &a, const T &v)          // copying
//   { TAO::Any_Dual_Impl_T<T>::insert_copy (a, T::_tao_any_destructor, _tc_T, v); }
//   void operator<<= (CORBA::Any &a, T *v)                 // non-copying: adopts *v
//   { TAO::Any_Dual_Impl_T<T>::insert (a, T::_tao_any_destructor, _tc_T, v); }
//   CORBA::Boolean operator>>= (const CORBA::Any &a, const T *&v)   // the Any keeps it
//   { return TAO::Any_Dual_Impl_T<T>::extract (a, T::_tao_any_destructor, _tc_T, v); }
//   CORBA::Boolean operator>>= (const CORBA::Any &a, T *&v)
//   { return a >>= const_cast<const T *&> (v); }
//
// The content writes and reads the value with T's CDR operators and frees it with the
// destructor function.
#ifndef TAO_ANYTYPECODE_ANY_DUAL_IMPL_T_H
#define TAO_ANYTYPECODE_ANY_DUAL_IMPL_T_H

#include "tao/AnyTypeCode/Any_Impl.h"
#include "tao/AnyTypeCode/Any_Extract_T.h"
#include "tao/SystemException.h"

namespace TAO
{
  template <typename T> class Any_Dual_Impl_T : public Any_Impl
  {
  public:
    /// Adopts @a value (null: the type code without a value).
    Any_Dual_Impl_T (_tao_destructor destructor, CORBA::TypeCode_ptr tc, T *const value)
      : Any_Impl (destructor, tc), value_ (value)
    {
    }

    /// Makes the heap value @a value the content of @a any without copying it; null gives
    /// the type code without a value. When memory is short the Any stays as it was, errno
    /// is ENOMEM and @a value is freed (the caller gave it away).
    static void
    insert (CORBA::Any &any, _tao_destructor destructor, CORBA::TypeCode_ptr tc, T *const value)
    {
      Any_Dual_Impl_T *content = new (std::nothrow) Any_Dual_Impl_T (destructor, tc, value);
      if (content == nullptr && value != nullptr && destructor != nullptr)
        destructor (value);
      details::replace_content (any, content);
    }

    /// Makes a copy of @a value (T's copy constructor) the content of @a any. When memory
    /// for the copy or the content is short, the Any stays as it was and errno is ENOMEM;
    /// an allocation failure inside T's copy constructor propagates as std::bad_alloc.
    /// A value at the null address (`*p` of a null `p`, as an argument object passes an
    /// out value that has not arrived) gives the type code without a value.
    static void insert_copy (CORBA::Any &any, _tao_destructor destructor, CORBA::TypeCode_ptr tc,
                             const T &value)
    {
      if (details::is_null_address (&value))
        {
          insert (any, destructor, tc, nullptr);
          return;
        }
      T *copy = new (std::nothrow) T (value);
      if (copy == nullptr)
        {
          errno = ENOMEM;
          return;
        }
      Any_Dual_Impl_T *content = new (std::nothrow) Any_Dual_Impl_T (destructor, tc, copy);
      if (content == nullptr)
        delete copy;
      details::replace_content (any, content);
    }

    /// The value @a any holds (the Any keeps it), decoded once from encoded content. False,
    /// with @a value null, for another type, for content of an equivalent but different C++
    /// type, for a type code without a value, and for octets that do not decode.
    static CORBA::Boolean extract (const CORBA::Any &any, _tao_destructor destructor,
                                   CORBA::TypeCode_ptr tc, const T *&value)
    {
      value = nullptr;
      Any_Dual_Impl_T *content = details::typed_content<Any_Dual_Impl_T> (
        any, tc, [destructor] (CORBA::TypeCode_ptr any_tc) -> Any_Dual_Impl_T * {
          T *empty = new (std::nothrow) T ();
          if (empty == nullptr)
            return nullptr;
          Any_Dual_Impl_T *r = new (std::nothrow) Any_Dual_Impl_T (destructor, any_tc, empty);
          if (r == nullptr)
            delete empty;
          return r;
        });
      if (content == nullptr || content->value_ == nullptr)
        return false;
      value = content->value_;
      return true;
    }

    /// False for content without a value.
    CORBA::Boolean marshal_value (TAO_OutputCDR &cdr) override
    {
      return this->value_ != nullptr && (cdr << *this->value_);
    }

    CORBA::Boolean demarshal_value (TAO_InputCDR &cdr)
    {
      return this->value_ != nullptr && (cdr >> *this->value_);
    }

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
    ~Any_Dual_Impl_T () override = default;

  private:
    T *value_;
  };
}

#endif /* TAO_ANYTYPECODE_ANY_DUAL_IMPL_T_H */
