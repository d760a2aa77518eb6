// Argument classes of arrays, keyed in TAO::Arg_Traits by the array's tag type:
//
//   template <> class Arg_Traits<A_tag>
//     : public Fixed_Array_Arg_Traits_T<A_forany, Any_Insert_Policy_Stream> {};
//   template <> class Arg_Traits<B_tag>   // variable-size elements
//     : public Var_Array_Arg_Traits_T<B_out, B_forany, Any_Insert_Policy_Stream> {};
//
// In, inout and fixed-size out values are the caller's array, written and read through its
// forany. A variable-size out value and a result are new heap arrays: the out value's goes
// into the caller's pointer before it is decoded, so it belongs to the caller even when
// decoding fails; a result is freed unless the stub takes it.
#ifndef TAO_ARRAY_ARGUMENT_T_H
#define TAO_ARRAY_ARGUMENT_T_H

#include "tao/Argument.h"
#include "tao/Array_VarOut_T.h"
#include "tao/CDR.h"

namespace TAO
{
  namespace details
  {
    /// An argument that refers to the caller's array: @a Base is InArgument, OutArgument
    /// or InoutArgument, and the named classes add the marshal and demarshal they need.
    template <typename F, template <typename> class Insert_Policy, class Base>
    class Array_Ref_Argument_T : public Base
    {
    public:
      typedef typename F::_slice_type slice_type;

      explicit Array_Ref_Argument_T (const slice_type *x) : x_ (const_cast<slice_type *> (x)) {}
      void interceptor_value (CORBA::Any *any) const override
      {
        Insert_Policy<F>::any_insert (any, F (this->x_));
      }
      slice_type *arg () const { return this->x_; }

    protected:
      CORBA::Boolean write (TAO_OutputCDR &cdr) { return cdr << F (this->x_); }
      CORBA::Boolean read (TAO_InputCDR &cdr)
      {
        F array (this->x_);
        return cdr >> array;
      }

    private:
      slice_type *x_;
    };
  }

  template <typename F, template <typename> class Insert_Policy>
  class In_Array_Argument_T : public details::Array_Ref_Argument_T<F, Insert_Policy, InArgument>
  {
  public:
    using details::Array_Ref_Argument_T<F, Insert_Policy, InArgument>::Array_Ref_Argument_T;
    CORBA::Boolean marshal (TAO_OutputCDR &cdr) override { return this->write (cdr); }
  };

  template <typename F, template <typename> class Insert_Policy>
  class Inout_Array_Argument_T
    : public details::Array_Ref_Argument_T<F, Insert_Policy, InoutArgument>
  {
  public:
    using details::Array_Ref_Argument_T<F, Insert_Policy, InoutArgument>::Array_Ref_Argument_T;
    CORBA::Boolean marshal (TAO_OutputCDR &cdr) override { return this->write (cdr); }
    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override { return this->read (cdr); }
  };

  /// A fixed-size out value is decoded straight into the caller's array.
  template <typename F, template <typename> class Insert_Policy>
  class Out_Fixed_Array_Argument_T
    : public details::Array_Ref_Argument_T<F, Insert_Policy, OutArgument>
  {
  public:
    using details::Array_Ref_Argument_T<F, Insert_Policy, OutArgument>::Array_Ref_Argument_T;
    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override { return this->read (cdr); }
  };

  template <typename T_out, typename F, template <typename> class Insert_Policy>
  class Out_Var_Array_Argument_T : public OutArgument
  {
  public:
    typedef typename F::_slice_type slice_type;

    explicit Out_Var_Array_Argument_T (T_out x) : x_ (x.ptr ()) {}
    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override
    {
      this->x_ = F::TRAITS::alloc ();
      F array (this->x_);
      return this->x_ != nullptr && cdr >> array;
    }
    void interceptor_value (CORBA::Any *any) const override
    {
      if (this->x_ != nullptr)
        Insert_Policy<F>::any_insert (any, F (this->x_));
    }
    slice_type *&arg () { return this->x_; }

  private:
    slice_type *&x_;
  };

  template <typename F, template <typename> class Insert_Policy>
  class Ret_Array_Argument_T : public RetArgument
  {
  public:
    typedef typename F::_slice_type slice_type;

    Ret_Array_Argument_T () = default;
    Ret_Array_Argument_T (const Ret_Array_Argument_T &) = delete;
    Ret_Array_Argument_T &operator= (const Ret_Array_Argument_T &) = delete;
    ~Ret_Array_Argument_T () override { F::TRAITS::free (this->x_); }

    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override
    {
      F::TRAITS::free (this->x_);
      this->x_ = F::TRAITS::alloc ();
      F array (this->x_);
      return this->x_ != nullptr && cdr >> array;
    }
    void interceptor_value (CORBA::Any *any) const override
    {
      if (this->x_ != nullptr)
        Insert_Policy<F>::any_insert (any, F (this->x_));
    }
    slice_type *&arg () { return this->x_; }
    /// The decoded result, for the stub to return; the caller frees it.
    slice_type *retn ()
    {
      slice_type *p = this->x_;
      this->x_ = nullptr;
      return p;
    }

  private:
    slice_type *x_ = nullptr;
  };

  template <typename F, template <typename> class Insert_Policy> struct Fixed_Array_Arg_Traits_T
  {
    typedef typename F::_slice_type *ret_type;
    typedef const typename F::_slice_type *in_type;
    typedef typename F::_slice_type *inout_type;
    typedef typename F::_slice_type *out_type;

    typedef In_Array_Argument_T<F, Insert_Policy> in_arg_val;
    typedef Inout_Array_Argument_T<F, Insert_Policy> inout_arg_val;
    typedef Out_Fixed_Array_Argument_T<F, Insert_Policy> out_arg_val;
    typedef Ret_Array_Argument_T<F, Insert_Policy> ret_val;
  };

  template <typename T_out, typename F, template <typename> class Insert_Policy>
  struct Var_Array_Arg_Traits_T
  {
    typedef typename F::_slice_type *ret_type;
    typedef const typename F::_slice_type *in_type;
    typedef typename F::_slice_type *inout_type;
    typedef T_out out_type;

    typedef In_Array_Argument_T<F, Insert_Policy> in_arg_val;
    typedef Inout_Array_Argument_T<F, Insert_Policy> inout_arg_val;
    typedef Out_Var_Array_Argument_T<T_out, F, Insert_Policy> out_arg_val;
    typedef Ret_Array_Argument_T<F, Insert_Policy> ret_val;
  };
}

#endif /* TAO_ARRAY_ARGUMENT_T_H */
