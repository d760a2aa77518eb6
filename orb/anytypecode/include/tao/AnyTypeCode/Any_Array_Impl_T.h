// TAO::Any_Array_Impl_T<T_slice, T_forany>: the content of an Any that holds an array.
//
// A stub's two Any operators of an array A are thin calls:
//
//   void operator<<= (CORBA::Any &a, const A_forany &v)    // copies, or adopts a nocopy one
//   { TAO::Any_Array_Impl_T<A_slice, A_forany>::insert_forany (a, _tc_A, v); }
//   CORBA::Boolean operator>>= (const CORBA::Any &a, A_forany &v)   // the Any keeps it
//   { return TAO::Any_Array_Impl_T<A_slice, A_forany>::extract (a, _tc_A, v); }
//
// The array lives in a box on the heap, which Any_Dual_Impl_T holds, writes, reads and
// frees like any other value; the box writes and reads through A_forany's CDR operators.
#ifndef TAO_ANYTYPECODE_ANY_ARRAY_IMPL_T_H
#define TAO_ANYTYPECODE_ANY_ARRAY_IMPL_T_H

#include "tao/AnyTypeCode/Any_Dual_Impl_T.h"
#include "tao/Array_VarOut_T.h"

namespace TAO
{
  namespace details
  {
    /// One heap array owned by an Any.
    template <typename T_forany> struct Array_Box
    {
      typedef typename T_forany::_slice_type slice_type;
      typedef typename T_forany::TRAITS traits;

      Array_Box () : ptr (traits::alloc ()) {}
      explicit Array_Box (slice_type *p) : ptr (p) {}
      Array_Box (const Array_Box &b) : ptr (traits::dup (b.ptr)) {}
      Array_Box &operator= (const Array_Box &) = delete;
      ~Array_Box () { traits::free (this->ptr); }

      static void destroy (void *p) { delete static_cast<Array_Box *> (p); }

      slice_type *ptr;
    };

    template <typename T_forany>
    CORBA::Boolean operator<< (TAO_OutputCDR &cdr, const Array_Box<T_forany> &box)
    {
      return cdr << T_forany (box.ptr);
    }

    template <typename T_forany>
    CORBA::Boolean operator>> (TAO_InputCDR &cdr, Array_Box<T_forany> &box)
    {
      T_forany array (box.ptr);
      return cdr >> array;
    }
  }

  template <typename T_slice, typename T_forany> class Any_Array_Impl_T
  {
    typedef details::Array_Box<T_forany> Box;
    typedef Any_Dual_Impl_T<Box> Impl;

  public:
    /// Makes the heap array @a value the content of @a any without copying it; null gives
    /// the type code without a value. When memory is short the Any stays as it was, errno
    /// is ENOMEM and @a value is freed (the caller gave it away).
    static void insert (CORBA::Any &any, CORBA::TypeCode_ptr tc, T_slice *value)
    {
      Box *box = nullptr;
      if (value != nullptr)
        {
          box = new (std::nothrow) Box (value);
          if (box == nullptr)
            {
              T_forany::TRAITS::free (value);
              errno = ENOMEM;
              return;
            }
        }
      Impl::insert (any, &Box::destroy, tc, box);
    }

    /// A copy of the array, or the array itself when @a value was made with nocopy. When
    /// memory for the copy is short, the Any stays as it was and errno is ENOMEM.
    static void insert_forany (CORBA::Any &any, CORBA::TypeCode_ptr tc, const T_forany &value)
    {
      if (value.nocopy () || value.in () == nullptr)
        {
          insert (any, tc, value.ptr ());
          return;
        }
      T_slice *copy = T_forany::TRAITS::dup (value.in ());
      if (copy == nullptr)
        {
          errno = ENOMEM;
          return;
        }
      insert (any, tc, copy);
    }

    /// The array @a any holds (the Any keeps it); false, with @a value null, as
    /// Any_Dual_Impl_T::extract says.
    static CORBA::Boolean extract (const CORBA::Any &any, CORBA::TypeCode_ptr tc, T_forany &value)
    {
      const Box *box = nullptr;
      value = T_forany ();
      if (!Impl::extract (any, &Box::destroy, tc, box))
        return false;
      value = T_forany (box->ptr);
      return true;
    }
  };
}

#endif /* TAO_ANYTYPECODE_ANY_ARRAY_IMPL_T_H */
