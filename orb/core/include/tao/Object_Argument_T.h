// Argument classes of object references, parameterised on the reference's _ptr type. An
// in reference is written as it is (nil as the nil reference) and keeps the caller's
// count; an out reference or a result arrives as a new reference the caller owns.
#ifndef TAO_OBJECT_ARGUMENT_T_H
#define TAO_OBJECT_ARGUMENT_T_H

#include "tao/Arg_Traits_T.h"
#include "tao/Any_Insert_Policy_T.h"
#include "tao/CDR.h"
#include "tao/Object.h"

namespace TAO
{
  template <typename S_ptr, template <typename> class Insert_Policy>
  class In_Object_Argument_T : public InArgument
  {
  public:
    explicit In_Object_Argument_T (S_ptr x) : x_ (x) {}
    CORBA::Boolean marshal (TAO_OutputCDR &cdr) override { return cdr << this->x_; }
    void interceptor_value (CORBA::Any *any) const override
    {
      Insert_Policy<S_ptr>::any_insert (any, this->x_);
    }
    S_ptr arg () const { return this->x_; }

  private:
    S_ptr x_;
  };

  template <typename S_ptr, typename S_out, template <typename> class Insert_Policy>
  class Out_Object_Argument_T : public OutArgument
  {
  public:
    explicit Out_Object_Argument_T (S_out x) : x_ (x.ptr ()) {}
    /// Reads straight into the caller's pointer.
    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override { return cdr >> this->x_; }
    void interceptor_value (CORBA::Any *any) const override
    {
      Insert_Policy<S_ptr>::any_insert (any, this->x_);
    }
    S_ptr &arg () { return this->x_; }

  private:
    S_ptr &x_;
  };

  /// The caller's reference is written, then released and replaced by the reply's once
  /// that has been read; one that does not decode leaves the caller's in place.
  template <typename S_ptr, typename S_var, template <typename> class Insert_Policy>
  class Inout_Object_Argument_T : public InoutArgument
  {
  public:
    explicit Inout_Object_Argument_T (S_ptr &x) : x_ (x) {}
    CORBA::Boolean marshal (TAO_OutputCDR &cdr) override { return cdr << this->x_; }
    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override
    {
      S_var value;
      if (!(cdr >> value.out ()))
        return false;
      CORBA::release (this->x_);
      this->x_ = value._retn ();
      return true;
    }
    void interceptor_value (CORBA::Any *any) const override
    {
      Insert_Policy<S_ptr>::any_insert (any, this->x_);
    }
    S_ptr &arg () { return this->x_; }

  private:
    S_ptr &x_;
  };

  template <typename S_ptr, typename S_var, template <typename> class Insert_Policy>
  class Ret_Object_Argument_T : public RetArgument
  {
  public:
    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override { return cdr >> this->x_.out (); }
    void interceptor_value (CORBA::Any *any) const override
    {
      Insert_Policy<S_ptr>::any_insert (any, this->x_.in ());
    }
    S_ptr &arg () { return this->x_.inout (); }
    S_ptr retn () { return this->x_._retn (); }

  private:
    S_var x_;
  };

  template <typename T_ptr, typename T_var, typename T_out, template <typename> class Insert_Policy>
  struct Object_Arg_Traits_T
  {
    typedef T_ptr ret_type;
    typedef T_ptr in_type;
    typedef T_ptr &inout_type;
    typedef T_out out_type;

    typedef In_Object_Argument_T<T_ptr, Insert_Policy> in_arg_val;
    typedef Inout_Object_Argument_T<T_ptr, T_var, Insert_Policy> inout_arg_val;
    typedef Out_Object_Argument_T<T_ptr, T_out, Insert_Policy> out_arg_val;
    typedef Ret_Object_Argument_T<T_ptr, T_var, Insert_Policy> ret_val;
  };

  template <>
  class Arg_Traits<CORBA::Object>
    : public Object_Arg_Traits_T<CORBA::Object_ptr, CORBA::Object_var, CORBA::Object_out,
                                 Any_Insert_Policy_AnyTypeCode_Adapter>
  {
  };
}

#endif /* TAO_OBJECT_ARGUMENT_T_H */
