// Unbounded narrow and wide strings of the mapping: allocation functions and the
// owning holder (_var) and out-parameter (_out) types.
#ifndef TAO_CORBA_STRING_H
#define TAO_CORBA_STRING_H

#include "tao/TAO_Export.h"
#include "tao/Basic_Types.h"

#include <cstddef>

namespace CORBA
{
  /// Allocates room for @a len characters and the terminating NUL; the string is empty.
  TAO_Export char *string_alloc (ULong len);
  TAO_Export char *string_dup (const char *);
  /// Frees a string made by string_alloc or string_dup; null is allowed.
  TAO_Export void string_free (char *);

  TAO_Export WChar *wstring_alloc (ULong len);
  TAO_Export WChar *wstring_dup (const WChar *);
  TAO_Export void wstring_free (WChar *);
}

namespace TAO
{
  /// The one empty string that string members, string sequence slots and decoded empty
  /// strings share instead of allocating one each: CORBA::string_free recognises it and
  /// leaves it alone, so it can be freed, adopted and handed out like any other. (A new
  /// string, from string_alloc or string_dup, is always a heap string of its own.)
  extern TAO_Export char shared_empty_string[1];

  template <typename charT> struct String_Traits;

  template <> struct String_Traits<char>
  {
    static char *alloc (CORBA::ULong n) { return CORBA::string_alloc (n); }
    static char *dup (const char *s) { return CORBA::string_dup (s); }
    /// CORBA::string_free, inline: destructors of records and string lists free many.
    static void free (char *s)
    {
      if (s != shared_empty_string)
        delete[] s;
    }
    static const char *empty () { return ""; }
    /// An empty string to hold: the shared one.
    static char *empty_string () { return shared_empty_string; }
    /// A copy of @a s to hold (null stays null): the shared one when @a s is empty.
    static char *dup_held (const char *s)
    {
      return s != nullptr && *s == '\0' ? shared_empty_string : CORBA::string_dup (s);
    }
  };

  template <> struct String_Traits<CORBA::WChar>
  {
    static CORBA::WChar *alloc (CORBA::ULong n) { return CORBA::wstring_alloc (n); }
    static CORBA::WChar *dup (const CORBA::WChar *s) { return CORBA::wstring_dup (s); }
    static void free (CORBA::WChar *s) { CORBA::wstring_free (s); }
    static const CORBA::WChar *empty ()
    {
      static const CORBA::WChar e[1] = { 0 };
      return e;
    }
    static CORBA::WChar *empty_string () { return dup (empty ()); }
    static CORBA::WChar *dup_held (const CORBA::WChar *s) { return dup (s); }
  };

  /// Owns one heap string; assignment from a const pointer copies, from a non-const
  /// pointer adopts.
  template <typename charT> class String_var
  {
  public:
    typedef String_Traits<charT> traits;

    String_var () : ptr_ (nullptr) {}
    String_var (charT *p) : ptr_ (p) {}
    String_var (const charT *p) : ptr_ (traits::dup (p)) {}
    String_var (const String_var &s) : ptr_ (traits::dup (s.ptr_)) {}
    String_var (String_var &&s) noexcept : ptr_ (s.ptr_) { s.ptr_ = nullptr; }
    ~String_var () { traits::free (this->ptr_); }

    String_var &operator= (charT *p)
    {
      if (this->ptr_ != p)
        {
          traits::free (this->ptr_);
          this->ptr_ = p;
        }
      return *this;
    }
    String_var &operator= (const charT *p)
    {
      charT *copy = traits::dup (p);
      traits::free (this->ptr_);
      this->ptr_ = copy;
      return *this;
    }
    String_var &operator= (const String_var &s)
    {
      if (this != &s)
        *this = static_cast<const charT *> (s.ptr_);
      return *this;
    }
    String_var &operator= (String_var &&s) noexcept
    {
      if (this != &s)
        {
          traits::free (this->ptr_);
          this->ptr_ = s.ptr_;
          s.ptr_ = nullptr;
        }
      return *this;
    }

    operator charT *& () { return this->ptr_; }
    operator const charT * () const { return this->ptr_; }

    charT &operator[] (CORBA::ULong i) { return this->ptr_[i]; }
    charT operator[] (CORBA::ULong i) const { return this->ptr_[i]; }

    const charT *in () const { return this->ptr_; }
    charT *&inout () { return this->ptr_; }
    /// Frees the held string and gives access to the now null pointer.
    charT *&out ()
    {
      traits::free (this->ptr_);
      this->ptr_ = nullptr;
      return this->ptr_;
    }
    /// Gives up ownership.
    charT *_retn ()
    {
      charT *p = this->ptr_;
      this->ptr_ = nullptr;
      return p;
    }
    charT *ptr () const { return this->ptr_; }

  private:
    charT *ptr_;
  };

  /// Out parameter of a string: built from a pointer it clears the pointer, built from a
  /// _var it frees what the _var held.
  template <typename charT> class String_out
  {
  public:
    typedef String_Traits<charT> traits;

    String_out (charT *&p) : ptr_ (p) { this->ptr_ = nullptr; }
    String_out (String_var<charT> &v) : ptr_ (v.out ()) {}
    String_out (const String_out &o) : ptr_ (o.ptr_) {}

    String_out &operator= (const String_out &o)
    {
      this->ptr_ = o.ptr_;
      return *this;
    }
    String_out &operator= (charT *p)
    {
      this->ptr_ = p;
      return *this;
    }
    String_out &operator= (const charT *p)
    {
      this->ptr_ = traits::dup (p);
      return *this;
    }

    operator charT *& () { return this->ptr_; }
    charT *&ptr () { return this->ptr_; }

  private:
    charT *&ptr_;
  };
}

namespace CORBA
{
  typedef TAO::String_var<char> String_var;
  typedef TAO::String_out<char> String_out;
  typedef TAO::String_var<WChar> WString_var;
  typedef TAO::String_out<WChar> WString_out;
}

#endif /* TAO_CORBA_STRING_H */
