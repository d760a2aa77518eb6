// The string member of records and of the mapping's managed types: always holds a
// string it owns; empty ones are the shared empty string (TAO::shared_empty_string), so a
// record's empty members take no allocation.
#ifndef TAO_STRING_MANAGER_T_H
#define TAO_STRING_MANAGER_T_H

#include "tao/CORBA_String.h"

namespace TAO
{
  template <typename charT> class String_Manager_T
  {
  public:
    typedef String_Traits<charT> traits;

    String_Manager_T () : ptr_ (traits::empty_string ()) {}
    String_Manager_T (const String_Manager_T &s) : ptr_ (traits::dup_held (s.ptr_)) {}
    /// Takes the string over; @a s is left holding the empty string.
    String_Manager_T (String_Manager_T &&s) noexcept : ptr_ (s.ptr_)
    {
      s.ptr_ = traits::empty_string ();
    }
    String_Manager_T (const charT *s) : ptr_ (traits::dup_held (s)) {}
    ~String_Manager_T () { traits::free (this->ptr_); }

    /// Duplicates first, then frees the old string, so self-assignment is harmless.
    String_Manager_T &operator= (const String_Manager_T &s)
    {
      charT *copy = traits::dup_held (s.ptr_);
      traits::free (this->ptr_);
      this->ptr_ = copy;
      return *this;
    }
    /// Swaps the strings; @a s keeps a valid one.
    String_Manager_T &operator= (String_Manager_T &&s) noexcept
    {
      charT *const mine = this->ptr_;
      this->ptr_ = s.ptr_;
      s.ptr_ = mine;
      return *this;
    }
    String_Manager_T &operator= (const charT *p)
    {
      charT *copy = traits::dup_held (p);
      traits::free (this->ptr_);
      this->ptr_ = copy;
      return *this;
    }
    /// Adopts @a p.
    String_Manager_T &operator= (charT *p)
    {
      if (p != this->ptr_)
        {
          traits::free (this->ptr_);
          this->ptr_ = p;
        }
      return *this;
    }
    String_Manager_T &operator= (const String_var<charT> &v)
    {
      return *this = static_cast<const charT *> (v);
    }

    operator const charT * () const { return this->ptr_; }
    const charT *in () const { return this->ptr_; }
    charT *&inout () { return this->ptr_; }
    /// Frees the string and gives access to the now null pointer, for reading into.
    charT *&out ()
    {
      traits::free (this->ptr_);
      this->ptr_ = nullptr;
      return this->ptr_;
    }
    charT *_retn ()
    {
      charT *p = this->ptr_;
      this->ptr_ = nullptr;
      return p;
    }

  private:
    charT *ptr_;
  };

  typedef String_Manager_T<CORBA::Char> String_Manager;
  typedef String_Manager_T<CORBA::WChar> WString_Manager;
}

#endif /* TAO_STRING_MANAGER_T_H */
