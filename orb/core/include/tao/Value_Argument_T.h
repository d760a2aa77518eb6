// The argument bodies shared by basic types and fixed-size records (and the in side of
// variable-size ones): an in value is referred to and written with its CDR insertion, an
// out value is decoded straight into the caller's variable, a result is held by value.
// The named classes of each category derive from these.
#ifndef TAO_VALUE_ARGUMENT_T_H
#define TAO_VALUE_ARGUMENT_T_H

#include "tao/Argument.h"
#include "tao/CDR.h"

namespace TAO
{
  namespace details
  {
    template <typename S, template <typename> class Insert_Policy>
    class In_Value_Argument_T : public InArgument
    {
    public:
      explicit In_Value_Argument_T (S const &x) : x_ (&x) {}
      CORBA::Boolean marshal (TAO_OutputCDR &cdr) override { return cdr << *this->x_; }
      void interceptor_value (CORBA::Any *any) const override
      {
        Insert_Policy<S>::any_insert (any, *this->x_);
      }
      S const &arg () const { return *this->x_; }

    private:
      S const *x_;
    };

    template <typename S, template <typename> class Insert_Policy>
    class Out_Value_Argument_T : public OutArgument
    {
    public:
      explicit Out_Value_Argument_T (S &x) : x_ (&x) {}
      CORBA::Boolean demarshal (TAO_InputCDR &cdr) override { return cdr >> *this->x_; }
      void interceptor_value (CORBA::Any *any) const override
      {
        Insert_Policy<S>::any_insert (any, *this->x_);
      }
      S &arg () { return *this->x_; }

    private:
      S *x_;
    };

    template <typename S, template <typename> class Insert_Policy>
    class Inout_Value_Argument_T : public InoutArgument
    {
    public:
      explicit Inout_Value_Argument_T (S &x) : x_ (&x) {}
      CORBA::Boolean marshal (TAO_OutputCDR &cdr) override { return cdr << *this->x_; }
      CORBA::Boolean demarshal (TAO_InputCDR &cdr) override { return cdr >> *this->x_; }
      void interceptor_value (CORBA::Any *any) const override
      {
        Insert_Policy<S>::any_insert (any, *this->x_);
      }
      S &arg () { return *this->x_; }

    private:
      S *x_;
    };

    template <typename S, template <typename> class Insert_Policy>
    class Ret_Value_Argument_T : public RetArgument
    {
    public:
      Ret_Value_Argument_T () : x_ () {}
      CORBA::Boolean demarshal (TAO_InputCDR &cdr) override { return cdr >> this->x_; }
      void interceptor_value (CORBA::Any *any) const override
      {
        Insert_Policy<S>::any_insert (any, this->x_);
      }
      S &arg () { return this->x_; }
      /// The decoded result, for the stub to return.
      S retn () { return this->x_; }

    private:
      S x_;
    };
  }
}

/// Declares NAME as a class of its own (distinct type, same behaviour) on BASE.
#define TAO_NAMED_ARGUMENT_CLASS(NAME, BASE) \
  template <typename S, template <typename> class Insert_Policy> \
  class NAME : public details::BASE<S, Insert_Policy> \
  { \
  public: \
    using details::BASE<S, Insert_Policy>::BASE; \
  };

#endif /* TAO_VALUE_ARGUMENT_T_H */
