// CORBA::TypeCode: the run-time description of an IDL type.
//
// Two families of classes implement it:
//  - the static class templates (Objref_TypeCode_Static.h, Struct_TypeCode_Static.h,
//    Sequence_TypeCode_Static.h, Alias_TypeCode_Static.h) that stubs instantiate as
//    constant objects with TAO::Null_RefCount_Policy, and the basic constants
//    (TypeCode_Constants.h);
//  - the reference-counted type codes built when a type code is read from a CDR stream
//    (operator>> below), which may be recursive.
//
// The public operations are those of CORBA: each checks that the operation applies to the
// kind (CORBA::TypeCode::BadKind otherwise) and that an index is in range (Bounds), then
// asks the implementation through one of the protected *_i hooks. equal, equivalent, the
// CDR encoding and the traversal of values work on these hooks only, so static and
// decoded type codes mix freely.
#ifndef TAO_ANYTYPECODE_TYPECODE_H
#define TAO_ANYTYPECODE_TYPECODE_H

#include "tao/AnyTypeCode/TAO_AnyTypeCode_Export.h"
#include "tao/Basic_Types.h"
#include "tao/Exception.h"
#include "tao/Typecode_typesC.h"

class TAO_OutputCDR;
class TAO_InputCDR;

namespace TAO
{
  namespace TypeCode
  {
    struct Access;
  }
}

namespace CORBA
{
  /// Every kind of CORBA 3, with its wire value.
  enum TCKind
  {
    tk_null,               //  0
    tk_void,               //  1
    tk_short,              //  2
    tk_long,               //  3
    tk_ushort,             //  4
    tk_ulong,              //  5
    tk_float,              //  6
    tk_double,             //  7
    tk_boolean,            //  8
    tk_char,               //  9
    tk_octet,              // 10
    tk_any,                // 11
    tk_TypeCode,           // 12
    tk_Principal,          // 13
    tk_objref,             // 14
    tk_struct,             // 15
    tk_union,              // 16
    tk_enum,               // 17
    tk_string,             // 18
    tk_sequence,           // 19
    tk_array,              // 20
    tk_alias,              // 21
    tk_except,             // 22
    tk_longlong,           // 23
    tk_ulonglong,          // 24
    tk_longdouble,         // 25
    tk_wchar,              // 26
    tk_wstring,            // 27
    tk_fixed,              // 28
    tk_value,              // 29
    tk_value_box,          // 30
    tk_native,             // 31
    tk_abstract_interface, // 32
    tk_local_interface,    // 33
    tk_component,          // 34
    tk_home,               // 35
    tk_event,              // 36
    TAO_TC_KIND_COUNT
  };
  typedef TCKind &TCKind_out;

  typedef Short ValueModifier;
  const ValueModifier VM_NONE = 0;
  const ValueModifier VM_CUSTOM = 1;
  const ValueModifier VM_ABSTRACT = 2;
  const ValueModifier VM_TRUNCATABLE = 3;

  typedef Short Visibility;
  const Visibility PRIVATE_MEMBER = 0;
  const Visibility PUBLIC_MEMBER = 1;

  class TypeCode_var;
  class TypeCode_out;

  class TAO_AnyTypeCode_Export TypeCode
  {
  public:
    typedef TypeCode_ptr _ptr_type;
    typedef TypeCode_var _var_type;
    typedef TypeCode_out _out_type;

    /// Raised by an operation that does not apply to the type code's kind.
    class TAO_AnyTypeCode_Export BadKind : public Exception
    {
    public:
      BadKind ();
      void _raise () const override;
      Exception *_tao_duplicate () const override;
      void _tao_encode (TAO_OutputCDR &cdr) const override;
      void _tao_decode (TAO_InputCDR &cdr) override;
      static BadKind *_downcast (Exception *e);
      static const BadKind *_downcast (const Exception *e);
    };

    /// Raised by an operation given a member index beyond the last member.
    class TAO_AnyTypeCode_Export Bounds : public Exception
    {
    public:
      Bounds ();
      void _raise () const override;
      Exception *_tao_duplicate () const override;
      void _tao_encode (TAO_OutputCDR &cdr) const override;
      void _tao_decode (TAO_InputCDR &cdr) override;
      static Bounds *_downcast (Exception *e);
      static const Bounds *_downcast (const Exception *e);
    };

    /// Adds a reference (nothing for the static type codes); null stays null.
    static TypeCode_ptr _duplicate (TypeCode_ptr tc);
    static TypeCode_ptr _nil () { return nullptr; }
    /// Releases the reference an Any held (the Any's destructor function for type codes).
    static void _tao_any_destructor (void *);

    /// Same kind and every parameter equal, names and member names included.
    /// CORBA::BAD_PARAM for a nil argument.
    Boolean equal (TypeCode_ptr tc) const;
    /// Same type once aliases are looked through on both sides: repository ids decide
    /// where both have one, structure decides otherwise; names do not count.
    /// CORBA::BAD_PARAM for a nil argument.
    Boolean equivalent (TypeCode_ptr tc) const;
    /// A copy without names and member names (aliases and ids stay). The caller releases it.
    TypeCode_ptr get_compact_typecode () const;

    TCKind kind () const { return this->kind_; }

    /// Repository id and simple name (objref, struct, union, enum, alias, except, value,
    /// value_box, native, abstract and local interfaces, component, home, event). The
    /// strings belong to the type code.
    const char *id () const;
    const char *name () const;

    /// Members of struct, union, enum, except, value and event.
    ULong member_count () const;
    const char *member_name (ULong index) const;
    /// The caller releases the result.
    TypeCode_ptr member_type (ULong index) const;

    /// Union only. The label is a new Any the caller deletes; the default member's label
    /// is the octet 0.
    Any *member_label (ULong index) const;
    TypeCode_ptr discriminator_type () const;
    /// The default member's index, -1 when there is none.
    Long default_index () const;

    /// Bound of string, wstring and sequence (0: unbounded); element count of an array.
    ULong length () const;
    /// Element type of sequence and array, boxed type of value_box, aliased type of alias.
    TypeCode_ptr content_type () const;

    UShort fixed_digits () const;
    Short fixed_scale () const;

    /// Value and event only. concrete_base_type is nil when there is no concrete base.
    Visibility member_visibility (ULong index) const;
    ValueModifier type_modifier () const;
    TypeCode_ptr concrete_base_type () const;

  protected:
    explicit TypeCode (TCKind kind) : kind_ (kind) {}
    virtual ~TypeCode ();

    TypeCode (const TypeCode &) = delete;
    TypeCode &operator= (const TypeCode &) = delete;

    /// Reference counting of the implementation (a no-op under Null_RefCount_Policy).
    virtual void tao_duplicate () = 0;
    virtual void tao_release () = 0;

    // The hooks behind the public operations. The public operation has already checked the
    // kind and the index; a hook a kind does not need keeps its default (BadKind).
    // Type codes are returned without a new reference.
    virtual const char *id_i () const;
    virtual const char *name_i () const;
    virtual ULong member_count_i () const;
    virtual const char *member_name_i (ULong index) const;
    virtual TypeCode_ptr member_type_i (ULong index) const;
    /// Union labels as the discriminator's value, sign-extended from its kind's width
    /// (booleans 0/1, chars and enumerators their code). Ignored for the default member.
    virtual ULongLong member_label_value_i (ULong index) const;
    virtual TypeCode_ptr discriminator_type_i () const;
    virtual Long default_index_i () const;
    virtual ULong length_i () const;
    virtual TypeCode_ptr content_type_i () const;
    virtual UShort fixed_digits_i () const;
    virtual Short fixed_scale_i () const;
    virtual Visibility member_visibility_i (ULong index) const;
    virtual ValueModifier type_modifier_i () const;
    /// Nil when there is no concrete base.
    virtual TypeCode_ptr concrete_base_type_i () const;

  private:
    friend struct TAO::TypeCode::Access;
    friend TAO_AnyTypeCode_Export void release (TypeCode_ptr);

    TCKind const kind_;
  };

  TAO_AnyTypeCode_Export void release (TypeCode_ptr tc);
  inline Boolean is_nil (TypeCode_ptr tc)
  {
    return tc == nullptr;
  }

  /// Owns one type code reference.
  class TAO_AnyTypeCode_Export TypeCode_var
  {
  public:
    TypeCode_var () : ptr_ (nullptr) {}
    TypeCode_var (TypeCode_ptr p) : ptr_ (p) {}
    TypeCode_var (const TypeCode_var &v) : ptr_ (TypeCode::_duplicate (v.ptr_)) {}
    ~TypeCode_var () { CORBA::release (this->ptr_); }

    TypeCode_var &operator= (TypeCode_ptr p)
    {
      if (p != this->ptr_)
        {
          CORBA::release (this->ptr_);
          this->ptr_ = p;
        }
      return *this;
    }
    TypeCode_var &operator= (const TypeCode_var &v)
    {
      if (this != &v)
        {
          TypeCode_ptr copy = TypeCode::_duplicate (v.ptr_);
          CORBA::release (this->ptr_);
          this->ptr_ = copy;
        }
      return *this;
    }

    TypeCode_ptr operator->() const { return this->ptr_; }
    operator TypeCode_ptr const & () const { return this->ptr_; }
    operator TypeCode_ptr & () { return this->ptr_; }

    TypeCode_ptr in () const { return this->ptr_; }
    TypeCode_ptr &inout () { return this->ptr_; }
    TypeCode_ptr &out ()
    {
      CORBA::release (this->ptr_);
      this->ptr_ = nullptr;
      return this->ptr_;
    }
    TypeCode_ptr _retn ()
    {
      TypeCode_ptr p = this->ptr_;
      this->ptr_ = nullptr;
      return p;
    }
    TypeCode_ptr ptr () const { return this->ptr_; }

  private:
    TypeCode_ptr ptr_;
  };

  /// Out parameter of a type code: clears the caller's pointer on entry.
  class TypeCode_out
  {
  public:
    TypeCode_out (TypeCode_ptr &p) : ptr_ (p) { this->ptr_ = nullptr; }
    TypeCode_out (TypeCode_var &v) : ptr_ (v.out ()) {}
    TypeCode_out (const TypeCode_out &o) : ptr_ (o.ptr_) {}
    TypeCode_out &operator= (const TypeCode_out &o)
    {
      this->ptr_ = o.ptr_;
      return *this;
    }
    TypeCode_out &operator= (TypeCode_ptr p)
    {
      this->ptr_ = p;
      return *this;
    }
    operator TypeCode_ptr & () { return this->ptr_; }
    TypeCode_ptr &ptr () { return this->ptr_; }
    TypeCode_ptr operator->() { return this->ptr_; }

  private:
    TypeCode_ptr &ptr_;
  };
}

/// Writes the type code in its CDR encoding, in the stream's (native) byte order. A type
/// code met again inside itself (recursion) or a complex type code met a second time is
/// written as an indirection to its first occurrence. False for a nil type code.
TAO_AnyTypeCode_Export CORBA::Boolean operator<< (TAO_OutputCDR &cdr, const CORBA::TypeCode_ptr tc);

/// Reads a type code (either byte order, indirections and recursion included) into @a tc,
/// which the caller releases. On malformed input (unknown kind, indirection to no earlier
/// type code of the same top-level type code, a length beyond the encapsulation or the
/// stream, nesting beyond TAO::TypeCode::max_nesting, an illegal parameter) the result is
/// false, @a tc is nil, the stream is marked bad and nothing is kept.
TAO_AnyTypeCode_Export CORBA::Boolean operator>> (TAO_InputCDR &cdr, CORBA::TypeCode_ptr &tc);

namespace TAO
{
  namespace TypeCode
  {
    /// How deep encapsulations may nest in a type code read from a stream, and values in
    /// a value being skipped or copied.
    const CORBA::ULong max_nesting = 128;
  }
}

#endif /* TAO_ANYTYPECODE_TYPECODE_H */
