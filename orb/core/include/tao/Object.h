// CORBA::Object: the base of every object reference.
//
// A reference is reference counted and is in one of three states:
//  - evaluated: it holds a TAO_Stub (the decoded profiles, the invocation targets and the
//    ORB core), as every reference the ORB makes does (string_to_object, operator>>);
//  - not evaluated: it holds only an IOR (made by the IOR constructor), and is evaluated
//    when it is first invoked or a base operation needs its profiles;
//  - local: it stands for an object of this process and has neither (Object (int)).
// Nil is the null pointer; every static function and operator here accepts it.
#ifndef TAO_OBJECT_H
#define TAO_OBJECT_H

#include "tao/TAO_Export.h"
#include "tao/Basic_Types.h"
#include "tao/Objref_VarOut_T.h"

#include <atomic>
#include <mutex>

class TAO_Stub;
class TAO_ORB_Core;
class TAO_Abstract_ServantBase;
class TAO_OutputCDR;
class TAO_InputCDR;

namespace IOP
{
  struct IOR;
}

namespace TAO
{
  class ObjectKey;
  class Object_Proxy_Broker;
}

namespace CORBA
{
  class Object;
}

/// Writes the reference's IOR; nil as the nil reference (empty type id, no profile).
/// False for a local object, which has no IOR.
TAO_Export CORBA::Boolean operator<< (TAO_OutputCDR &cdr, const CORBA::Object *x);
/// Reads an IOR into a new, evaluated reference (of the stream's ORB, or else of the
/// default one), or nil for the nil reference; the previous value of @a x is not
/// released. False, with @a x untouched, when the stream holds no valid IOR.
TAO_Export CORBA::Boolean operator>> (TAO_InputCDR &cdr, CORBA::Object *&x);

namespace CORBA
{
  typedef Object *Object_ptr;
  typedef TAO_Objref_Var_T<Object> Object_var;
  typedef TAO_Objref_Out_T<Object> Object_out;

  class ORB;
  typedef ORB *ORB_ptr;

  // Dynamic invocation and interface repository types, named by the base operations only.
  class InterfaceDef;
  typedef InterfaceDef *InterfaceDef_ptr;
  class Context;
  typedef Context *Context_ptr;
  class NVList;
  typedef NVList *NVList_ptr;
  class NamedValue;
  typedef NamedValue *NamedValue_ptr;
  class Request;
  typedef Request *Request_ptr;
  class ExceptionList;
  typedef ExceptionList *ExceptionList_ptr;
  class ContextList;
  typedef ContextList *ContextList_ptr;
  typedef ULong Flags;

  // Policies (tao/PolicyC.h).
  class Policy;
  typedef Policy *Policy_ptr;
  class PolicyList;
  class PolicyTypeSeq;
  typedef ULong PolicyType;
  enum SetOverrideType
  {
    SET_OVERRIDE, // the given policies replace every override
    ADD_OVERRIDE  // the given policies replace those of their types; others stay
  };

  class TAO_Export Object
  {
  public:
    static Object_ptr _duplicate (Object_ptr obj);
    static Object_ptr _nil () { return nullptr; }
    /// Every reference is an Object: both give a new count on @a obj.
    static Object_ptr _narrow (Object_ptr obj);
    static Object_ptr _unchecked_narrow (Object_ptr obj);
    static void _tao_any_destructor (void *x);

    /// Writes the nil reference for nil, otherwise calls @a x's virtual marshal.
    static Boolean marshal (const Object_ptr x, TAO_OutputCDR &cdr);
    virtual Boolean marshal (TAO_OutputCDR &cdr);

    /// Evaluates a reference that holds only its IOR into one that holds a stub; does
    /// nothing to one that is evaluated. INV_OBJREF when there is no IOR to evaluate.
    static void tao_object_initialize (Object *obj);

    /// True for "IDL:omg.org/CORBA/Object:1.0" and for the type id the reference's IOR
    /// carries, without a request; otherwise asks the object (an `_is_a` request). A
    /// local object answers for itself.
    virtual Boolean _is_a (const char *logical_type_id);
    /// "IDL:omg.org/CORBA/Object:1.0"; reference classes return their own id.
    virtual const char *_interface_repository_id () const;

    /// A value in [0, maximum], equal for equivalent references.
    virtual ULong _hash (ULong maximum);
    /// True when both references denote the same object by their first IIOP address and
    /// object key (or by identical IORs).
    virtual Boolean _is_equivalent (Object_ptr other_obj);
    /// Sends `_non_existent`; OBJECT_NOT_EXIST in reply counts as true.
    virtual Boolean _non_existent ();
    /// The interface repository is not supported: NO_IMPLEMENT.
    virtual InterfaceDef_ptr _get_interface ();
    /// Sends `_component`.
    virtual Object_ptr _get_component ();
    /// Sends `_repository_id`.
    virtual char *_repository_id ();

    /// The dynamic invocation interface is not supported: NO_IMPLEMENT.
    virtual void _create_request (Context_ptr ctx, const char *operation, NVList_ptr arg_list,
                                  NamedValue_ptr result, Request_ptr &request, Flags req_flags);
    virtual void _create_request (Context_ptr ctx, const char *operation, NVList_ptr arg_list,
                                  NamedValue_ptr result, ExceptionList_ptr exclist,
                                  ContextList_ptr ctxtlist, Request_ptr &request, Flags req_flags);
    virtual Request_ptr _request (const char *operation);

    /// The ORB the reference belongs to (a new count).
    virtual ORB_ptr _get_orb ();

    virtual void _add_ref ();
    virtual void _remove_ref ();
    virtual ULong _refcount_value () const;

    virtual TAO_Abstract_ServantBase *_servant () const;
    virtual Boolean _is_collocated () const;
    virtual Boolean _is_local () const;
    /// A copy of the object key of the first IIOP profile; the caller owns it.
    virtual TAO::ObjectKey *_key ();
    virtual TAO_Stub *_stubobj () const;
    virtual TAO_Stub *_stubobj ();
    virtual TAO::Object_Proxy_Broker *_proxy_broker ();
    /// A new reference to the same object whose calls use @a policies (copies) before
    /// those of the thread, the ORB and the -ORB options; with ADD_OVERRIDE this
    /// reference's overrides of other types stay. NO_IMPLEMENT for a local object,
    /// BAD_PARAM for a nil policy or two of one type.
    virtual Object_ptr _set_policy_overrides (const PolicyList &policies, SetOverrideType set_add);
    /// The policy of @a type in force for calls on this reference (the reference's,
    /// else the thread's, else the ORB's), a new count; nil when no level sets one.
    virtual Policy_ptr _get_policy (PolicyType type);
    /// Copies of this reference's own overrides of the types in @a types (all of them
    /// for an empty list).
    virtual PolicyList *_get_policy_overrides (const PolicyTypeSeq &types);
    virtual bool can_convert_to_ior () const;
    /// The stringified reference ("IOR:..."); with @a use_omg_ior_format false and a
    /// prefix, the prefix replaces "IOR:".
    virtual char *convert_to_ior (bool use_omg_ior_format, const char *ior_prefix) const;

    void _incr_refcount ();
    /// Deletes the object when the last count goes.
    void _decr_refcount ();

    /// True once the reference holds a stub (and always for a local object). Inline:
    /// every call asks.
    Boolean is_evaluated () const
    {
      return this->is_local_ || this->protocol_proxy_.load (std::memory_order_acquire) != nullptr;
    }
    /// Gives up the IOR of a reference that is not evaluated (null otherwise); the
    /// reference is left without one.
    IOP::IOR *steal_ior ();
    /// The ORB core the reference was made in (null when it was read from a stream that
    /// knew none; invocations then use the default ORB's).
    TAO_ORB_Core *orb_core () const;

  protected:
    /// A local object: no stub, no IOR; evaluated.
    explicit Object (int dummy = 0);
    /// Adopts one count of @a protocol_proxy.
    Object (TAO_Stub *protocol_proxy, Boolean collocated = false,
            TAO_Abstract_ServantBase *servant = nullptr, TAO_ORB_Core *orb_core = nullptr);
    /// Adopts @a ior; the reference is not evaluated.
    Object (IOP::IOR *ior, TAO_ORB_Core *orb_core);

    virtual ~Object ();

  private:
    friend CORBA::Boolean (::operator<<) (TAO_OutputCDR &, const CORBA::Object *);

    Object (const Object &) = delete;
    Object &operator= (const Object &) = delete;

    /// Evaluates the reference when needed and returns its stub; INV_OBJREF for a
    /// reference without one.
    TAO_Stub *evaluated_stub ();

    std::atomic<ULong> refcount_;
    const bool is_local_;
    bool is_collocated_;
    TAO_Abstract_ServantBase *servant_;
    std::atomic<TAO_Stub *> protocol_proxy_;
    /// Guards the IOR and the evaluation.
    mutable std::mutex evaluation_lock_;
    IOP::IOR *ior_;
    TAO_ORB_Core *orb_core_;
  };

  inline void release (Object_ptr obj)
  {
    if (obj != nullptr)
      obj->_decr_refcount ();
  }

  inline Boolean is_nil (Object_ptr obj)
  {
    return obj == nullptr;
  }
}

namespace TAO
{
  template <> struct TAO_Export Objref_Traits<CORBA::Object>
  {
    static CORBA::Object_ptr duplicate (CORBA::Object_ptr p);
    static void release (CORBA::Object_ptr p);
    static CORBA::Object_ptr nil ();
    static CORBA::Boolean marshal (const CORBA::Object_ptr p, TAO_OutputCDR &cdr);
  };
}

#endif /* TAO_OBJECT_H */
