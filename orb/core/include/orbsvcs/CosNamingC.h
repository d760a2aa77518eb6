// Client stubs of the OMG naming service (module CosNaming), as TAO programs include them:
//
//   #include "orbsvcs/CosNamingC.h"
//   CORBA::Object_var obj = orb->resolve_initial_references ("NameService");
//   CosNaming::NamingContextExt_var root = CosNaming::NamingContextExt::_narrow (obj.in ());
//   CORBA::Object_var fm = root->resolve_str ("Tovufm/manager.fm");
//
// Operations raise the naming service's user exceptions (NotFound, CannotProceed,
// InvalidName, AlreadyBound, NotEmpty, NamingContextExt::InvalidAddress) as their IDL
// declares them, and CORBA system exceptions for everything else.
#ifndef TAO_ORBSVCS_COSNAMINGC_H
#define TAO_ORBSVCS_COSNAMINGC_H

#include "tao/TAO_Export.h"
#include "tao/Basic_Types.h"
#include "tao/CDR.h"
#include "tao/CORBA_String.h"
#include "tao/Object.h"
#include "tao/Object_T.h"
#include "tao/Objref_VarOut_T.h"
#include "tao/Seq_Out_T.h"
#include "tao/Seq_Var_T.h"
#include "tao/Sequence_T.h"
#include "tao/String_Manager_T.h"
#include "tao/UserException.h"
#include "tao/VarOut_T.h"

// Gives C++ clients typed access to a CORBA naming service: name and binding data, three object
// reference classes, their user exceptions, and the CDR operators for moving these across the
// wire. A client narrows an object to a context, passes Name sequences or stringified names to it,
// and gets back references, lists or exceptions it must handle or own. Forward declarations come
// first so that the _var and _out typedefs can be named inside the types themselves. The reference
// traits must follow those typedefs and precede the interface classes, whose members already use a
// _var.
class TAO_Stub;
class TAO_ORB_Core;
class TAO_Abstract_ServantBase;

// ------------------------------------------------------------------------ data types

namespace CosNaming
{
  typedef char *Istring;
  typedef CORBA::String_var Istring_var;
  typedef CORBA::String_out Istring_out;

  struct NameComponent;
  typedef TAO_Var_Var_T<NameComponent> NameComponent_var;
  typedef TAO_Out_T<NameComponent> NameComponent_out;

  struct TAO_Export NameComponent
  {
    typedef NameComponent_var _var_type;
    typedef NameComponent_out _out_type;

    // The managers own their strings, so copying a NameComponent copies the text. By the C++
    // mapping, assigning a const char * copies it while assigning a plain char * hands over
    // ownership.
    TAO::String_Manager id;
    TAO::String_Manager kind;
  };

  /// The components from the outermost context in.
  class Name;
  // The sequence form of _var rather than the plain struct one, since it also offers indexing, and
  // the form for elements of variable size, because NameComponent holds strings.
  typedef TAO_VarSeq_Var_T<Name> Name_var;
  typedef TAO_Seq_Out_T<Name> Name_out;

  // One element per step of the path. The stringified name "Tovufm/manager.fm" makes two
  // components, the second with id "manager" and kind "fm".
  class TAO_Export Name : public TAO::unbounded_value_sequence<NameComponent>
  {
  public:
    typedef Name_var _var_type;
    typedef Name_out _out_type;

    Name () = default;
    // Reserves room for max components but leaves the length at zero, so the length must be set
    // before elements are indexed.
    explicit Name (CORBA::ULong max);
    // Wraps a buffer of max elements, of which length are in use. With release false the caller
    // keeps ownership and must outlive the sequence's use of the buffer; with true the buffer must
    // come from allocbuf, as the sequence frees it.
    Name (CORBA::ULong max, CORBA::ULong length, NameComponent *buffer,
          CORBA::Boolean release = false);
  };

  // CDR sends an enum as its ordinal in an unsigned long, here 0 for nobject and 1 for ncontext,
  // so reordering the enumerators would break peers.
  enum BindingType
  {
    nobject,
    ncontext
  };
  // A plain reference is enough here, since an enum owns no storage that an _out type would have
  // to release first.
  typedef BindingType &BindingType_out;

  struct Binding;
  typedef TAO_Var_Var_T<Binding> Binding_var;
  typedef TAO_Out_T<Binding> Binding_out;

  struct TAO_Export Binding
  {
    typedef Binding_var _var_type;
    typedef Binding_out _out_type;

    Name binding_name;
    // Has no initializer, so a plain local Binding must have this set before it is read or
    // marshalled.
    BindingType binding_type;
  };

  class BindingList;
  typedef TAO_VarSeq_Var_T<BindingList> BindingList_var;
  typedef TAO_Seq_Out_T<BindingList> BindingList_out;

  class TAO_Export BindingList : public TAO::unbounded_value_sequence<Binding>
  {
  public:
    typedef BindingList_var _var_type;
    typedef BindingList_out _out_type;

    BindingList () = default;
    explicit BindingList (CORBA::ULong max);
    BindingList (CORBA::ULong max, CORBA::ULong length, Binding *buffer,
                 CORBA::Boolean release = false);
  };

  class NamingContext;
  // A _ptr is a raw pointer and releases nothing; whoever owns the reference keeps it in the
  // matching _var or releases it by hand.
  typedef NamingContext *NamingContext_ptr;
  typedef TAO_Objref_Var_T<NamingContext> NamingContext_var;
  typedef TAO_Objref_Out_T<NamingContext> NamingContext_out;

  class BindingIterator;
  typedef BindingIterator *BindingIterator_ptr;
  typedef TAO_Objref_Var_T<BindingIterator> BindingIterator_var;
  typedef TAO_Objref_Out_T<BindingIterator> BindingIterator_out;

  class NamingContextExt;
  typedef NamingContextExt *NamingContextExt_ptr;
  typedef TAO_Objref_Var_T<NamingContextExt> NamingContextExt_var;
  typedef TAO_Objref_Out_T<NamingContextExt> NamingContextExt_out;
}

/// The traits the _var and _out types of the three interfaces use.
#define TAO_COSNAMING_OBJREF_TRAITS(T) \
  template <> \
  struct TAO_Export Objref_Traits< ::CosNaming::T> \
  { \
    static ::CosNaming::T##_ptr duplicate (::CosNaming::T##_ptr p); \
    static void release (::CosNaming::T##_ptr p); \
    static ::CosNaming::T##_ptr nil (); \
    static ::CORBA::Boolean marshal (const ::CosNaming::T##_ptr p, TAO_OutputCDR &cdr); \
  };

namespace TAO
{
  // These specializations must be seen before anything instantiates the _var types. CannotProceed
  // below holds a NamingContext_var and would otherwise pick up the primary template.
  TAO_COSNAMING_OBJREF_TRAITS (NamingContext)
  TAO_COSNAMING_OBJREF_TRAITS (BindingIterator)
  TAO_COSNAMING_OBJREF_TRAITS (NamingContextExt)
}

#undef TAO_COSNAMING_OBJREF_TRAITS

/// What every reference class of the module declares alike; @a T is the class.
#define TAO_COSNAMING_REFERENCE_MEMBERS(T) \
  public: \
    friend class TAO::Narrow_Utils<T>; \
    typedef T##_ptr _ptr_type; \
    typedef T##_var _var_type; \
    typedef T##_out _out_type; \
    static T##_ptr _duplicate (T##_ptr obj); \
    static void _tao_release (T##_ptr obj); \
    static T##_ptr _narrow (::CORBA::Object_ptr obj); \
    static T##_ptr _unchecked_narrow (::CORBA::Object_ptr obj); \
    static T##_ptr _nil () { return nullptr; } \
    ::CORBA::Boolean _is_a (const char *type_id) override; \
    const char *_interface_repository_id () const override; \
    ::CORBA::Boolean marshal (TAO_OutputCDR &cdr) override; \
  protected: \
    T (); \
    T (::IOP::IOR *ior, TAO_ORB_Core *orb_core); \
    T (TAO_Stub *objref, ::CORBA::Boolean collocated = false, \
       TAO_Abstract_ServantBase *servant = nullptr, TAO_ORB_Core *orb_core = nullptr); \
    ~T () override; \
  private: \
    T (const T &) = delete; \
    void operator= (const T &) = delete; \
  public:

// ------------------------------------------------------------------------ interfaces

namespace CosNaming
{
  // The virtual base gives a reference one CORBA::Object part however interfaces are combined. A
  // static_cast cannot go down from a virtual base, so clients must use _narrow.
  class TAO_Export NamingContext : public virtual ::CORBA::Object
  {
    // Constructors are protected and copying is deleted, so clients share references through
    // _duplicate and never copy the object. By TAO convention _narrow may ask the remote object
    // for its type, while _unchecked_narrow skips that check. The expansion ends in public, which
    // the declarations after it rely on.
    TAO_COSNAMING_REFERENCE_MEMBERS (NamingContext)

    enum NotFoundReason
    {
      missing_node,   // no binding of the first component of rest_of_name
      not_context,    // it is bound, but to an object where a context was needed
      not_object      // it is bound, but to a context where an object was needed
    };

    /// The name could not be resolved: @a why, and the part of the name left over.
    class TAO_Export NotFound : public ::CORBA::UserException
    {
    public:
      // Lets _alloc create an empty exception that _tao_decode then fills from a reply.
      NotFound ();
      NotFound (NotFoundReason why, const Name &rest_of_name);
      NotFound (const NotFound &) = default;
      NotFound &operator= (const NotFound &) = default;
      ~NotFound () override;

      // Virtual, so that code holding just a CORBA::Exception pointer can throw the exception
      // under its actual type and a handler for NotFound will match.
      void _raise () const override;
      ::CORBA::Exception *_tao_duplicate () const override;
      // On the wire an exception is its repository id followed by its members in IDL order, here
      // why and then rest_of_name. The type code walk for tk_except expects the same layout.
      void _tao_encode (TAO_OutputCDR &cdr) const override;
      void _tao_decode (TAO_InputCDR &cdr) override;
      /// Adds the reason and the rest of the name.
      ACE_CString _info () const override;
      // Yields null when the exception is of another type. The result points into the argument, so
      // it must not be deleted separately.
      static NotFound *_downcast (::CORBA::Exception *e);
      static const NotFound *_downcast (const ::CORBA::Exception *e);
      // Static, so its address can serve as a factory for a received repository id; the caller
      // owns the new exception.
      static ::CORBA::Exception *_alloc ();

      NotFoundReason why;
      // Begins with the component that failed. If a/b/c is resolved and b is not bound in a, why
      // is missing_node and this holds b/c.
      Name rest_of_name;
    };

    /// The service gave up at @a cxt with @a rest_of_name left.
    class TAO_Export CannotProceed : public ::CORBA::UserException
    {
    public:
      CannotProceed ();
      CannotProceed (NamingContext_ptr cxt, const Name &rest_of_name);
      CannotProceed (const CannotProceed &) = default;
      CannotProceed &operator= (const CannotProceed &) = default;
      ~CannotProceed () override;

      void _raise () const override;
      ::CORBA::Exception *_tao_duplicate () const override;
      void _tao_encode (TAO_OutputCDR &cdr) const override;
      void _tao_decode (TAO_InputCDR &cdr) override;
      ACE_CString _info () const override;
      static CannotProceed *_downcast (::CORBA::Exception *e);
      static const CannotProceed *_downcast (const ::CORBA::Exception *e);
      static ::CORBA::Exception *_alloc ();

      // Owns its reference, which copies of the exception duplicate and its destructor releases. A
      // handler that wants the context after the catch block must duplicate it. A client may try
      // to carry on by applying rest_of_name to this context.
      NamingContext_var cxt;
      Name rest_of_name;
    };

// Declares an exception without data, so there is no member constructor and no _info override. The
// class nests in whichever interface expands the macro, and NamingContextExt uses it too, so it
// stays defined until after that class.
#define TAO_COSNAMING_EMPTY_EXCEPTION(E) \
    class TAO_Export E : public ::CORBA::UserException \
    { \
    public: \
      E (); \
      ~E () override; \
      void _raise () const override; \
      ::CORBA::Exception *_tao_duplicate () const override; \
      void _tao_encode (TAO_OutputCDR &cdr) const override; \
      void _tao_decode (TAO_InputCDR &cdr) override; \
      static E *_downcast (::CORBA::Exception *e); \
      static const E *_downcast (const ::CORBA::Exception *e); \
      static ::CORBA::Exception *_alloc (); \
    };

    /// An empty name, or a component with an empty id.
    TAO_COSNAMING_EMPTY_EXCEPTION (InvalidName)
    TAO_COSNAMING_EMPTY_EXCEPTION (AlreadyBound)
    TAO_COSNAMING_EMPTY_EXCEPTION (NotEmpty)

    virtual void bind (const Name &n, ::CORBA::Object_ptr obj);
    // Replaces an existing binding where bind would raise AlreadyBound.
    virtual void rebind (const Name &n, ::CORBA::Object_ptr obj);
    // Binds nc as a context, so compound names can be resolved through it; a context bound with
    // plain bind does not take part in that.
    virtual void bind_context (const Name &n, NamingContext_ptr nc);
    virtual void rebind_context (const Name &n, NamingContext_ptr nc);
    // The caller owns the returned reference and must narrow it before calling operations of its
    // real interface.
    virtual ::CORBA::Object_ptr resolve (const Name &n);
    virtual void unbind (const Name &n);
    virtual NamingContext_ptr new_context ();
    virtual NamingContext_ptr bind_new_context (const Name &n);
    // Ends the context on the server and raises NotEmpty while it still has bindings. Releasing
    // the client's reference does not do this.
    virtual void destroy ();
    /// At most @a how_many bindings in @a bl; the others, if any, through @a bi.
    virtual void list (::CORBA::ULong how_many, BindingList_out bl, BindingIterator_out bi);
  };

  class TAO_Export BindingIterator : public virtual ::CORBA::Object
  {
    TAO_COSNAMING_REFERENCE_MEMBERS (BindingIterator)

    virtual ::CORBA::Boolean next_one (Binding_out b);
    // Returns false once no bindings are left. The caller owns the list, which may be shorter than
    // how_many.
    virtual ::CORBA::Boolean next_n (::CORBA::ULong how_many, BindingList_out bl);
    // Frees the iterator on the server; dropping the last client reference does not, so call this
    // when done with an iterator from list.
    virtual void destroy ();
  };

  class TAO_Export NamingContextExt : public virtual NamingContext
  {
    // Repeated here because the static members of NamingContext would otherwise be inherited, and
    // _narrow would return the base type.
    TAO_COSNAMING_REFERENCE_MEMBERS (NamingContextExt)

    typedef char *StringName;
    // StringName, Address and URLString are all char *, so the compiler does not tell them apart.
    typedef ::CORBA::String_var StringName_var;
    typedef char *Address;
    typedef ::CORBA::String_var Address_var;
    typedef char *URLString;
    typedef ::CORBA::String_var URLString_var;

    TAO_COSNAMING_EMPTY_EXCEPTION (InvalidAddress)

    virtual char *to_string (const Name &n);
    // The caller owns the returned sequence; a Name_var will delete it.
    virtual Name *to_name (const char *sn);
    // Both arguments have the same type, so a swapped address and name still compile.
    virtual char *to_url (const char *addr, const char *sn);
    // Does in one request what to_name followed by resolve does in two.
    virtual ::CORBA::Object_ptr resolve_str (const char *sn);
  };
}

#undef TAO_COSNAMING_EMPTY_EXCEPTION
#undef TAO_COSNAMING_REFERENCE_MEMBERS

// ------------------------------------------------------------------------ CDR

TAO_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const CosNaming::NameComponent &);
TAO_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, CosNaming::NameComponent &);
TAO_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const CosNaming::Name &);
// A sequence travels as a count followed by its elements, so a Name of two components is 2, id,
// kind, id, kind.
TAO_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, CosNaming::Name &);
TAO_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, CosNaming::BindingType);
TAO_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, CosNaming::BindingType &);
TAO_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const CosNaming::Binding &);
TAO_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, CosNaming::Binding &);
TAO_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const CosNaming::BindingList &);
TAO_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, CosNaming::BindingList &);
TAO_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, CosNaming::NamingContext::NotFoundReason);
TAO_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, CosNaming::NamingContext::NotFoundReason &);
TAO_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const CosNaming::NamingContext_ptr);
// On success the caller owns the extracted reference.
TAO_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, CosNaming::NamingContext_ptr &);
TAO_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const CosNaming::BindingIterator_ptr);
TAO_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, CosNaming::BindingIterator_ptr &);
TAO_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const CosNaming::NamingContextExt_ptr);
// Needed beside the base version, because a NamingContextExt_ptr variable cannot bind to a
// NamingContext_ptr reference.
TAO_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, CosNaming::NamingContextExt_ptr &);

#endif /* TAO_ORBSVCS_COSNAMINGC_H */
