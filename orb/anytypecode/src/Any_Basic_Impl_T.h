// Contents of the Anys this library fills itself: basic values and strings.
#ifndef TAO_ANYTYPECODE_ANY_BASIC_IMPL_T_H
#define TAO_ANYTYPECODE_ANY_BASIC_IMPL_T_H

#include "tao/AnyTypeCode/Any_Extract_T.h"
#include "tao/AnyTypeCode/Any_Impl.h"
#include "tao/CDR.h"
#include "tao/CDR_Wide_Chars.h"
#include "tao/CORBA_String.h"
#include "tao/SystemException.h"

#include "TypeCode_Kinds.h"

#include <cstring>
#include <cwchar>

namespace TAO
{
  namespace details
  {
    // Numbers go through the ORB's stream operators, the one-octet kinds through ACE's, as
    // the mapping distinguishes them; wchar through the ORB's bounded reader and writer.
    template <typename T> bool write_basic (TAO_OutputCDR &cdr, const T &x)
    {
      return cdr << x;
    }
    template <typename T> bool read_basic (TAO_InputCDR &cdr, T &x)
    {
      return cdr >> x;
    }
    inline bool write_basic (TAO_OutputCDR &cdr, const CORBA::Boolean &x)
    {
      return cdr.write_boolean (x);
    }
    inline bool read_basic (TAO_InputCDR &cdr, CORBA::Boolean &x)
    {
      return cdr.read_boolean (x);
    }
    inline bool write_basic (TAO_OutputCDR &cdr, const CORBA::Char &x)
    {
      return cdr.write_char (x);
    }
    inline bool read_basic (TAO_InputCDR &cdr, CORBA::Char &x)
    {
      return cdr.read_char (x);
    }
    inline bool write_basic (TAO_OutputCDR &cdr, const CORBA::Octet &x)
    {
      return cdr.write_octet (x);
    }
    inline bool read_basic (TAO_InputCDR &cdr, CORBA::Octet &x)
    {
      return cdr.read_octet (x);
    }
    inline bool write_basic (TAO_OutputCDR &cdr, const CORBA::WChar &x)
    {
      return Wide_Chars::write_char (cdr, x);
    }
    inline bool read_basic (TAO_InputCDR &cdr, CORBA::WChar &x)
    {
      return Wide_Chars::read_char (cdr, x);
    }

    inline std::size_t string_length (const char *s)
    {
      return std::strlen (s);
    }
    inline std::size_t string_length (const CORBA::WChar *s)
    {
      return std::wcslen (s);
    }
  }

  /// A basic value, held by value.
  template <typename T> class Any_Basic_Impl_T : public Any_Impl
  {
  public:
    Any_Basic_Impl_T (CORBA::TypeCode_ptr tc, const T &value)
      : Any_Impl (nullptr, tc), value_ (value)
    {
    }

    static void insert (CORBA::Any &any, CORBA::TypeCode_ptr tc, const T &value)
    {
      details::replace_content (any, new (std::nothrow) Any_Basic_Impl_T (tc, value));
    }

    /// @a value is written only on success.
    static CORBA::Boolean extract (const CORBA::Any &any, CORBA::TypeCode_ptr tc, T &value)
    {
      Any_Basic_Impl_T *content =
        details::typed_content<Any_Basic_Impl_T> (any, tc, [] (CORBA::TypeCode_ptr any_tc) {
          return new (std::nothrow) Any_Basic_Impl_T (any_tc, T ());
        });
      if (content == nullptr)
        return false;
      value = content->value_;
      return true;
    }

    CORBA::Boolean marshal_value (TAO_OutputCDR &cdr) override
    {
      return details::write_basic (cdr, this->value_);
    }
    CORBA::Boolean demarshal_value (TAO_InputCDR &cdr)
    {
      return details::read_basic (cdr, this->value_);
    }
    void _tao_decode (TAO_InputCDR &cdr) override
    {
      // _tao_decode returns nothing, so a failed read can only be reported by an exception.
      if (!this->demarshal_value (cdr))
        throw CORBA::MARSHAL ();
    }

  protected:
    ~Any_Basic_Impl_T () override = default;

  private:
    T value_;
  };

  /// A string or wstring the content owns; the type code gives its bound.
  template <typename charT> class Any_String_Impl_T : public Any_Impl
  {
  public:
    typedef String_Traits<charT> traits;

    /// Adopts @a value.
    Any_String_Impl_T (CORBA::TypeCode_ptr tc, charT *value)
      : Any_Impl (nullptr, tc), value_ (value)
    {
    }

    /// Adopts @a value (null: an empty string). A string beyond the bound of @a tc is not
    /// inserted (and freed).
    static void insert (CORBA::Any &any, CORBA::TypeCode_ptr tc, charT *value)
    {
      // Null becomes an owned empty string here, so the length check below and later marshalling
      // have a real string to work on.
      if (value == nullptr)
        value = traits::dup (traits::empty ());
      // The length is asked of tc directly, so tc must be a string type code itself and not an
      // alias of one. Bound 0 means unbounded. With bound 4, "abcd" is inserted (4 > 4 is false),
      // while "abcde" is freed and the Any keeps its former content.
      CORBA::ULong const bound = tc->length ();
      if (bound != 0 && details::string_length (value) > bound)
        {
          traits::free (value);
          return;
        }
      Any_String_Impl_T *content = new (std::nothrow) Any_String_Impl_T (tc, value);
      // Without a content object nobody owns value, and the caller has already given it up, so it
      // is freed here.
      if (content == nullptr)
        traits::free (value);
      details::replace_content (any, content);
    }

    // Copies first and then gives the copy to insert(), which adopts it or frees it. If the copy
    // cannot be made, errno is set and the Any is left untouched.
    static void insert_copy (CORBA::Any &any, CORBA::TypeCode_ptr tc, const charT *value)
    {
      charT *copy = nullptr;
      try
        {
          copy = traits::dup (value == nullptr ? traits::empty () : value);
        }
      catch (const std::bad_alloc &)
        {
        }
      if (copy == nullptr)
        {
          errno = ENOMEM;
          return;
        }
      insert (any, tc, copy);
    }

    /// The string stays the Any's. Null on failure.
    static CORBA::Boolean
    extract (const CORBA::Any &any, CORBA::TypeCode_ptr tc, const charT *&value)
    {
      value = nullptr;
      Any_String_Impl_T *content =
        details::typed_content<Any_String_Impl_T> (any, tc, [] (CORBA::TypeCode_ptr any_tc) {
          return new (std::nothrow) Any_String_Impl_T (any_tc, nullptr);
        });
      if (content == nullptr || content->value_ == nullptr)
        return false;
      value = content->value_;
      return true;
    }

    CORBA::Boolean marshal_value (TAO_OutputCDR &cdr) override
    {
      return cdr << static_cast<const charT *> (this->value_);
    }
    CORBA::Boolean demarshal_value (TAO_InputCDR &cdr)
    {
      // The pointer is cleared straight after the free, so a read that fails before storing a new
      // string does not leave a dangling one for free_value() or the destructor to free again.
      traits::free (this->value_);
      this->value_ = nullptr;
      if (!(cdr >> this->value_))
        return false;
      // Unlike in insert(), type_ may be an alias here, so it is resolved before its bound is
      // read. For an alias of a string with bound 3, "abc" passes (3 <= 3) and "abcd" returns
      // false, which _tao_decode turns into MARSHAL.
      const CORBA::TypeCode *plain = TypeCode::Access::unalias (this->type_);
      CORBA::ULong const bound = plain == nullptr ? 0 : plain->length ();
      return bound == 0 || details::string_length (this->value_) <= bound;
    }
    void _tao_decode (TAO_InputCDR &cdr) override
    {
      if (!this->demarshal_value (cdr))
        throw CORBA::MARSHAL ();
    }
    void free_value () override
    {
      // _remove_ref() calls this and then deletes the object, whose destructor frees value_ as
      // well; clearing the pointer prevents a second free.
      traits::free (this->value_);
      this->value_ = nullptr;
      this->Any_Impl::free_value ();
    }

  protected:
    ~Any_String_Impl_T () override { traits::free (this->value_); }

  private:
    charT *value_;
  };
}

#endif /* TAO_ANYTYPECODE_ANY_BASIC_IMPL_T_H */
