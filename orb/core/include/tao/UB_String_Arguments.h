// Argument classes of unbounded strings, parameterised on the string's _var type
// (TAO::String_var<char> or TAO::String_var<CORBA::WChar>). An in string is referred to;
// an out string or a result arrives newly allocated and belongs to the caller.
#ifndef TAO_UB_STRING_ARGUMENTS_H
#define TAO_UB_STRING_ARGUMENTS_H

#include "tao/Arg_Traits_T.h"
#include "tao/Any_Insert_Policy_T.h"
#include "tao/CDR.h"
#include "tao/CORBA_String.h"

namespace TAO
{
  namespace details
  {
    template <typename S_var> struct string_var_traits;
    template <typename charT> struct string_var_traits<String_var<charT>>
    {
      typedef charT char_type;
      typedef String_out<charT> out_type;
      typedef String_Traits<charT> traits;
    };
  }

  template <typename S_var, template <typename> class Insert_Policy>
  class In_UB_String_Argument_T : public InArgument
  {
  public:
    typedef typename details::string_var_traits<S_var>::char_type char_type;

    // Keeps only the pointer, so the caller's string must stay alive and unchanged until marshal
    // and interceptor_value have run.
    explicit In_UB_String_Argument_T (const char_type *x) : x_ (x) {}
    CORBA::Boolean marshal (TAO_OutputCDR &cdr) override { return cdr << this->x_; }
    /// The adapter is handed a copy of the string, freed once it is done.
    void interceptor_value (CORBA::Any *any) const override
    {
      // The S_var owns the duplicate, so it is released even if any_insert throws.
      S_var copy (details::string_var_traits<S_var>::traits::dup (this->x_));
      Insert_Policy<const char_type *>::any_insert (any, copy.in ());
    }
    const char_type *arg () const { return this->x_; }

  private:
    const char_type *x_;
  };

  template <typename S_var, template <typename> class Insert_Policy>
  class Out_UB_String_Argument_T : public OutArgument
  {
  public:
    typedef typename details::string_var_traits<S_var>::char_type char_type;
    typedef typename details::string_var_traits<S_var>::out_type out_type;

    // The out_type parameter ends with the constructor, so x_ binds to the caller's pointer that
    // ptr () refers to, which must outlive this object.
    explicit Out_UB_String_Argument_T (out_type x) : x_ (x.ptr ()) {}
    /// Reads a newly allocated string into the caller's pointer.
    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override { return cdr >> this->x_; }
    void interceptor_value (CORBA::Any *any) const override
    {
      // Inserts the caller's current pointer without duplicating it, unlike the in argument;
      // before demarshal that is not yet the reply's string.
      Insert_Policy<const char_type *>::any_insert (any, this->x_);
    }
    char_type *&arg () { return this->x_; }

  private:
    char_type *&x_;
  };

  /// The caller's string is written, then freed and replaced by the reply's once that has
  /// been read whole; a string that does not decode leaves the caller's in place.
  template <typename S_var, template <typename> class Insert_Policy>
  class Inout_UB_String_Argument_T : public InoutArgument
  {
  public:
    typedef typename details::string_var_traits<S_var>::char_type char_type;

    explicit Inout_UB_String_Argument_T (char_type *&x) : x_ (x) {}
    CORBA::Boolean marshal (TAO_OutputCDR &cdr) override
    {
      return cdr << static_cast<const char_type *> (this->x_);
    }
    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override
    {
      S_var value;
      if (!(cdr >> value.out ()))
        return false;
      details::string_var_traits<S_var>::traits::free (this->x_);
      this->x_ = value._retn ();
      return true;
    }
    void interceptor_value (CORBA::Any *any) const override
    {
      Insert_Policy<const char_type *>::any_insert (any, this->x_);
    }
    char_type *&arg () { return this->x_; }

  private:
    char_type *&x_;
  };

  template <typename S_var, template <typename> class Insert_Policy>
  class Ret_UB_String_Argument_T : public RetArgument
  {
  public:
    typedef typename details::string_var_traits<S_var>::char_type char_type;

    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override { return cdr >> this->x_.out (); }
    void interceptor_value (CORBA::Any *any) const override
    {
      Insert_Policy<const char_type *>::any_insert (any, this->x_.in ());
    }
    // Ownership stays with x_, so a caller that wants to keep the string takes it with retn.
    char_type *&arg () { return this->x_.inout (); }
    /// Hands the decoded string to the caller.
    char_type *retn () { return this->x_._retn (); }

  private:
    // Owns the result until retn: if the call fails or throws after decoding, the destructor frees
    // the string.
    S_var x_;
  };

  template <typename S_var, template <typename> class Insert_Policy> struct UB_String_Arg_Traits_T
  {
    typedef typename details::string_var_traits<S_var>::char_type char_type;

    typedef char_type *ret_type;
    typedef const char_type *in_type;
    typedef char_type *&inout_type;
    typedef typename details::string_var_traits<S_var>::out_type out_type;

    typedef In_UB_String_Argument_T<S_var, Insert_Policy> in_arg_val;
    typedef Inout_UB_String_Argument_T<S_var, Insert_Policy> inout_arg_val;
    typedef Out_UB_String_Argument_T<S_var, Insert_Policy> out_arg_val;
    typedef Ret_UB_String_Argument_T<S_var, Insert_Policy> ret_val;
  };

  template <>
  class Arg_Traits<CORBA::Char *>
    : public UB_String_Arg_Traits_T<String_var<CORBA::Char>, Any_Insert_Policy_AnyTypeCode_Adapter>
  {
  };

  template <>
  class Arg_Traits<CORBA::WChar *>
    : public UB_String_Arg_Traits_T<String_var<CORBA::WChar>, Any_Insert_Policy_AnyTypeCode_Adapter>
  {
  };
}

#endif /* TAO_UB_STRING_ARGUMENTS_H */
