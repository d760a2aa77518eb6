// Argument classes of the one-octet types (char, wchar, octet, boolean), which CDR writes
// and reads through ACE's wrappers (ACE_OutputCDR::from_char, ACE_InputCDR::to_char, ...):
// one octet, no fragmentation point, no alignment.
#ifndef TAO_SPECIAL_BASIC_ARGUMENTS_H
#define TAO_SPECIAL_BASIC_ARGUMENTS_H

#include "tao/Arg_Traits_T.h"
#include "tao/Any_Insert_Policy_T.h"
#include "tao/CDR.h"

namespace TAO
{
  // Refers to the caller's variable instead of copying it, so that variable must outlive this
  // object: marshal and interceptor_value read it when they run, not at construction.
  template <typename S, typename to_S, typename from_S, template <typename> class Insert_Policy>
  class In_Special_Basic_Argument_T : public InArgument
  {
  public:
    explicit In_Special_Basic_Argument_T (S const &x) : x_ (x) {}
    // The from_S wrapper gives the value a type of its own, which is what selects the matching CDR
    // insertion operator.
    CORBA::Boolean marshal (TAO_OutputCDR &cdr) override { return cdr << from_S (this->x_); }
    void interceptor_value (CORBA::Any *any) const override
    {
      // The policy is instantiated on the wrapper rather than on S, so the Any insertion is chosen
      // by the same type as the CDR one.
      Insert_Policy<from_S>::any_insert (any, from_S (this->x_));
    }
    S arg () const { return this->x_; }

  private:
    S const &x_;
  };

  template <typename S, typename to_S, typename from_S, template <typename> class Insert_Policy>
  class Out_Special_Basic_Argument_T : public OutArgument
  {
  public:
    explicit Out_Special_Basic_Argument_T (S &x) : x_ (x) {}
    // The temporary to_S holds a reference to x_, so extracting into it writes straight into the
    // caller's variable. A false result means the read failed.
    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override { return cdr >> to_S (this->x_); }
    void interceptor_value (CORBA::Any *any) const override
    {
      Insert_Policy<from_S>::any_insert (any, from_S (this->x_));
    }
    S &arg () { return this->x_; }

  private:
    S &x_;
  };

  // One reference serves both directions: marshal sends the caller's value and demarshal
  // overwrites that same variable, so marshal has to come first. A boolean sent as true and
  // answered with false leaves the caller's variable false.
  template <typename S, typename to_S, typename from_S, template <typename> class Insert_Policy>
  class Inout_Special_Basic_Argument_T : public InoutArgument
  {
  public:
    explicit Inout_Special_Basic_Argument_T (S &x) : x_ (x) {}
    CORBA::Boolean marshal (TAO_OutputCDR &cdr) override { return cdr << from_S (this->x_); }
    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override { return cdr >> to_S (this->x_); }
    void interceptor_value (CORBA::Any *any) const override
    {
      Insert_Policy<from_S>::any_insert (any, from_S (this->x_));
    }
    S &arg () { return this->x_; }

  private:
    S &x_;
  };

  // Has no caller variable to refer to, so it stores the result itself; demarshal fills it before
  // retn hands it on.
  template <typename S, typename to_S, typename from_S, template <typename> class Insert_Policy>
  class Ret_Special_Basic_Argument_T : public RetArgument
  {
  public:
    // Value-initialises the result, so it reads as zero or false until something is decoded.
    Ret_Special_Basic_Argument_T () : x_ () {}
    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override { return cdr >> to_S (this->x_); }
    void interceptor_value (CORBA::Any *any) const override
    {
      Insert_Policy<from_S>::any_insert (any, from_S (this->x_));
    }
    S &arg () { return this->x_; }
    // Returns a copy, which stays valid after this object is gone; the reference from arg does
    // not.
    S retn () { return this->x_; }

  private:
    S x_;
  };

  template <typename T, typename to_T, typename from_T, template <typename> class Insert_Policy>
  struct Special_Basic_Arg_Traits_T
  {
    typedef T ret_type;
    // In arguments and results go by value; inout and out need a reference so that the caller sees
    // the change.
    typedef T in_type;
    typedef T &inout_type;
    typedef T &out_type;

    typedef In_Special_Basic_Argument_T<T, to_T, from_T, Insert_Policy> in_arg_val;
    typedef Inout_Special_Basic_Argument_T<T, to_T, from_T, Insert_Policy> inout_arg_val;
    typedef Out_Special_Basic_Argument_T<T, to_T, from_T, Insert_Policy> out_arg_val;
    typedef Ret_Special_Basic_Argument_T<T, to_T, from_T, Insert_Policy> ret_val;
  };

// KEY only selects the specialisation, while SUFFIX is pasted into both wrapper names: octet
// yields ACE_InputCDR::to_octet and ACE_OutputCDR::from_octet. Two rows with the same KEY type
// would define one specialisation twice and not compile.
#define TAO_SPECIAL_BASIC_ARG_TRAITS(KEY, TYPE, SUFFIX) \
  template <> \
  class Arg_Traits<KEY> : public Special_Basic_Arg_Traits_T<TYPE, ACE_InputCDR::to_##SUFFIX, \
                                                            ACE_OutputCDR::from_##SUFFIX, \
                                                            Any_Insert_Policy_AnyTypeCode_Adapter> \
  { \
  };

  // Keyed by ACE's wrapper, as generated stubs name them ...
  TAO_SPECIAL_BASIC_ARG_TRAITS (ACE_InputCDR::to_char, CORBA::Char, char)
  TAO_SPECIAL_BASIC_ARG_TRAITS (ACE_InputCDR::to_wchar, CORBA::WChar, wchar)
  TAO_SPECIAL_BASIC_ARG_TRAITS (ACE_InputCDR::to_octet, CORBA::Octet, octet)
  TAO_SPECIAL_BASIC_ARG_TRAITS (ACE_InputCDR::to_boolean, CORBA::Boolean, boolean)
  // ... and by the type itself, which here is distinct for each of the four.
  TAO_SPECIAL_BASIC_ARG_TRAITS (CORBA::Char, CORBA::Char, char)
  TAO_SPECIAL_BASIC_ARG_TRAITS (CORBA::WChar, CORBA::WChar, wchar)
  TAO_SPECIAL_BASIC_ARG_TRAITS (CORBA::Octet, CORBA::Octet, octet)
  TAO_SPECIAL_BASIC_ARG_TRAITS (CORBA::Boolean, CORBA::Boolean, boolean)
#undef TAO_SPECIAL_BASIC_ARG_TRAITS
}

#endif /* TAO_SPECIAL_BASIC_ARGUMENTS_H */
