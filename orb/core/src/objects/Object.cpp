/*
 * Carries an object reference from creation to release: its reference count, its evaluation and
 * the built-in CORBA operations. A reference starts with a stub or with a bare IOR, which
 * tao_object_initialize turns into a stub on first use. The IOR is guarded by evaluation_lock_,
 * while the stub pointer is atomic, so that evaluated references are used without the lock.
 * Operations that need the object's address get the stub first and then compare, hash, marshal or
 * send a request through it. Local objects have neither stub nor IOR and are answered here or
 * refused.
 */
#include "tao/Object.h"
#include "tao/Object_T.h"
#include "tao/Object_KeyC.h"
#include "tao/ORB.h"
#include "tao/ORB_Core.h"
#include "tao/Stub.h"
#include "tao/SystemException.h"
#include "tao/Invocation_Adapter.h"
#include "tao/Basic_Arguments.h"
#include "tao/Special_Basic_Arguments.h"
#include "tao/UB_String_Arguments.h"
#include "tao/Object_Argument_T.h"

#include "tao/PolicyC.h"

#include "ior/Encapsulation.h"
#include "policy/ORB_Policies.h"
#include "policy/Policy_Set.h"
#include "objects/Reference.h"
#include "ior/Object_URL.h"

#include <cassert>
#include <cstring>
#include <functional>
#include <memory>

namespace
{
  // _is_a accepts this id for local and remote references alike, before anything is evaluated or
  // sent.
  const char object_id[] = "IDL:omg.org/CORBA/Object:1.0";

  /// A local object has no IOR: it cannot travel (CORBA's MARSHAL minor 4).
  const CORBA::ULong local_object_minor = CORBA::OMGVMCID | 4;
  // The same number as local_object_minor, but thrown with BAD_INV_ORDER: a standard minor code is
  // read together with its exception.
  const CORBA::ULong orb_gone_minor = CORBA::OMGVMCID | 4;

  /// A request the ORB itself sends to the object, with the result and in arguments given.
  template <size_t N>
  void invoke_builtin (CORBA::Object_ptr target, TAO::Argument *(&args)[N], const char *operation)
  {
    // N is deduced from the array, so the count cannot disagree with the arguments: _is_a passes
    // 2, _non_existent passes 1. Slot 0 is the result.
    TAO::Invocation_Adapter call (target, args, static_cast<int> (N), operation,
                                  std::strlen (operation), TAO::TAO_CO_THRU_POA_STRATEGY,
                                  TAO::TAO_TWOWAY_INVOCATION, TAO::TAO_SYNCHRONOUS_INVOCATION);
    // These operations declare no user exceptions, so the exception list is empty.
    call.invoke (nullptr, 0);
  }
}

// ---------------------------------------------------------------------- life cycle

CORBA::Object::Object (int)
  : refcount_ (1), is_local_ (true), is_collocated_ (false), servant_ (nullptr),
    protocol_proxy_ (nullptr), ior_ (nullptr), orb_core_ (nullptr)
{
}

// Takes over the caller's count of the stub but adds its own count of the ORB core. The destructor
// gives both back, so a caller must not release the stub once this has succeeded.
CORBA::Object::Object (TAO_Stub *protocol_proxy, Boolean collocated,
                       TAO_Abstract_ServantBase *servant, TAO_ORB_Core *orb_core)
  : refcount_ (1), is_local_ (false), is_collocated_ (collocated), servant_ (servant),
    protocol_proxy_ (protocol_proxy), ior_ (nullptr), orb_core_ (orb_core)
{
  if (this->orb_core_ != nullptr)
    this->orb_core_->_incr_refcount ();
}

// Takes ownership of the IOR, which stays here until it is evaluated, stolen or deleted with the
// reference. The core may be null; evaluation then falls back to the default ORB.
CORBA::Object::Object (IOP::IOR *ior, TAO_ORB_Core *orb_core)
  : refcount_ (1), is_local_ (false), is_collocated_ (false), servant_ (nullptr),
    protocol_proxy_ (nullptr), ior_ (ior), orb_core_ (orb_core)
{
  if (this->orb_core_ != nullptr)
    this->orb_core_->_incr_refcount ();
}

CORBA::Object::~Object ()
{
  // Null for a local object or a reference never evaluated. No lock is needed here, as the last
  // count is gone.
  if (TAO_Stub *stub = this->protocol_proxy_.load ())
    stub->_decr_refcount ();
  // Null once evaluated or stolen, and deleting null does nothing.
  delete this->ior_;
  if (this->orb_core_ != nullptr)
    this->orb_core_->_decr_refcount ();
}

// Nil passes through unchanged, so callers need no test of their own.
CORBA::Object_ptr
CORBA::Object::_duplicate (Object_ptr obj)
{
  if (obj != nullptr)
    obj->_add_ref ();
  return obj;
}

// Every reference is already an Object, so there is no type to check and no request to send. The
// caller gets a count of its own and must release it.
CORBA::Object_ptr
CORBA::Object::_narrow (Object_ptr obj)
{
  return _duplicate (obj);
}

CORBA::Object_ptr
CORBA::Object::_unchecked_narrow (Object_ptr obj)
{
  return _duplicate (obj);
}

// The pointer must have been stored as an Object_ptr: a cast back from void * cannot adjust the
// address of another class.
void
CORBA::Object::_tao_any_destructor (void *x)
{
  CORBA::release (static_cast<Object_ptr> (x));
}

void
CORBA::Object::_add_ref ()
{
  // Relaxed order is enough: the caller's own count keeps the object alive, and nothing is
  // published by adding one.
  [[maybe_unused]] auto const before = this->refcount_.fetch_add (1, std::memory_order_relaxed);
  assert (before != 0); // a count is taken only from one already held
}

void
CORBA::Object::_remove_ref ()
{
  // Acquire and release order make what other threads wrote before dropping their counts visible
  // to the one that deletes.
  auto const before = this->refcount_.fetch_sub (1, std::memory_order_acq_rel);
  assert (before != 0); // each count is given back once
  if (before == 1)
    delete this;
}

CORBA::ULong
CORBA::Object::_refcount_value () const
{
  return this->refcount_.load (std::memory_order_relaxed);
}

void
CORBA::Object::_incr_refcount ()
{
  this->_add_ref ();
}

void
CORBA::Object::_decr_refcount ()
{
  this->_remove_ref ();
}

// ---------------------------------------------------------------------- evaluation

IOP::IOR *
CORBA::Object::steal_ior ()
{
  // The lock keeps the IOR from being taken while tao_object_initialize is moving it into a stub.
  // The caller owns the result, which is null if the IOR is already gone. A reference left with
  // neither IOR nor stub fails later with INV_OBJREF.
  std::lock_guard<std::mutex> guard (this->evaluation_lock_);
  IOP::IOR *ior = this->ior_;
  this->ior_ = nullptr;
  return ior;
}

TAO_ORB_Core *
CORBA::Object::orb_core () const
{
  // The reference's own core comes first, then its stub's. The result is borrowed: no count is
  // added, and it is null when neither has a core.
  if (this->orb_core_ != nullptr)
    return this->orb_core_;
  TAO_Stub *stub = this->protocol_proxy_.load (std::memory_order_acquire);
  return stub == nullptr ? nullptr : stub->orb_core ();
}

void
CORBA::Object::tao_object_initialize (Object *obj)
{
  // The quick test avoids the lock for references already evaluated. It is repeated under the lock
  // because two threads can both pass it, and only one may consume the IOR.
  if (obj == nullptr || obj->is_evaluated ())
    return;
  std::lock_guard<std::mutex> guard (obj->evaluation_lock_);
  if (obj->protocol_proxy_.load (std::memory_order_acquire) != nullptr)
    return;
  // Reached for a local object or after steal_ior, since neither has anything to build a stub
  // from.
  if (obj->ior_ == nullptr)
    throw CORBA::INV_OBJREF (0, CORBA::COMPLETED_NO);
  // A reference read from a stream that knew no ORB belongs to the default one.
  TAO_ORB_Core *core = obj->orb_core_;
  TAO_ORB_Core *default_core = nullptr;
  if (core == nullptr)
    core = default_core = TAO_ORB_Core::duplicate_default ();
  // From here to the reset below, both this pointer and obj->ior_ name the same IOR. The failure
  // path must therefore release it and the success path must clear obj->ior_, or it would be
  // deleted twice.
  std::unique_ptr<IOP::IOR> ior (obj->ior_);
  TAO_Stub *stub = nullptr;
  try
    {
      stub = new TAO_Stub (std::move (*ior), core);
    }
  catch (...)
    {
      ior.release ();
      if (default_core != nullptr)
        default_core->_decr_refcount ();
      throw;
    }
  obj->ior_ = nullptr;
  // The stub took its own count of the core, so the temporary one goes back.
  if (default_core != nullptr)
    default_core->_decr_refcount ();
  // Published last: the release order lets a thread that loads the pointer with acquire see a
  // fully built stub.
  obj->protocol_proxy_.store (stub, std::memory_order_release);
}

TAO_Stub *
CORBA::Object::evaluated_stub ()
{
  // Callers get a non-null stub or an exception. The pointer is borrowed and lasts only as long as
  // the reference does.
  tao_object_initialize (this);
  TAO_Stub *stub = this->protocol_proxy_.load (std::memory_order_acquire);
  if (stub == nullptr)
    throw CORBA::INV_OBJREF (0, CORBA::COMPLETED_NO);
  return stub;
}

TAO_Stub *
CORBA::Object::_stubobj () const
{
  return this->protocol_proxy_.load (std::memory_order_acquire);
}

TAO_Stub *
CORBA::Object::_stubobj ()
{
  return this->protocol_proxy_.load (std::memory_order_acquire);
}

TAO_Stub *
TAO::duplicate_stub (CORBA::Object_ptr obj)
{
  // Does not evaluate: a reference that still has only its IOR gives null, just as nil does. A
  // non-null result carries a count that the caller must give back.
  TAO_Stub *stub = obj == nullptr ? nullptr : obj->_stubobj ();
  if (stub != nullptr)
    stub->_incr_refcount ();
  return stub;
}

// ---------------------------------------------------------------------- marshaling

CORBA::Boolean
CORBA::Object::marshal (const Object_ptr x, TAO_OutputCDR &cdr)
{
  // The cast selects the inserter for object pointers, which writes nil as an IOR of its own.
  if (x == nullptr)
    return cdr << static_cast<const Object *> (nullptr);
  return x->marshal (cdr);
}

CORBA::Boolean
CORBA::Object::marshal (TAO_OutputCDR &cdr)
{
  return cdr << this;
}

CORBA::Boolean
operator<< (TAO_OutputCDR &cdr, const CORBA::Object *x)
{
  if (x == nullptr)
    {
      // Built once, on the first nil written; C++ makes the initialisation of a local static safe
      // between threads.
      static const IOP::IOR nil_ior = [] {
        IOP::IOR ior;
        ior.type_id = "";
        return ior;
      }();
      return cdr << nil_ior;
    }
  // Once a stub is set it stays until the destructor, so this path needs no lock.
  if (const TAO_Stub *stub = x->_stubobj ())
    return cdr << stub->ior ();
  // Not evaluated: the IOR, under the lock that guards it against evaluation.
  std::lock_guard<std::mutex> guard (x->evaluation_lock_);
  if (x->ior_ != nullptr)
    return cdr << *x->ior_;
  // Another thread may have evaluated the reference between the first test and the lock. The IOR
  // is then gone but the stub is there, so it is looked for again.
  if (const TAO_Stub *stub = x->_stubobj ())
    return cdr << stub->ior ();
  // A local object, or a reference emptied by narrowing: nothing to write.
  return false;
}

CORBA::Boolean
operator>> (TAO_InputCDR &cdr, CORBA::Object *&x)
{
  // Holds the IOR until a stub takes it, so an early return or an exception frees it. On false or
  // an exception x keeps its old value.
  std::unique_ptr<IOP::IOR> ior (new IOP::IOR);
  if (!(cdr >> *ior))
    return false;
  if (TAO::details::is_nil_ior (*ior))
    {
      // A nil reference is a successful read, so the result is true with a null pointer.
      x = nullptr;
      return true;
    }
  // Evaluated at once. A reference that held only its IOR would give the IOR away to the
  // first narrowing of it, and whoever else holds it (an Any, a caller) would be left
  // with a reference that can neither be invoked nor marshaled.
  TAO_ORB_Core *core = cdr.orb_core ();
  // The default core comes with a count, held only until the stub has its own. A core from the
  // stream is borrowed and must not be released here.
  TAO_ORB_Core *default_core = core == nullptr ? TAO_ORB_Core::duplicate_default () : nullptr;
  TAO_Stub *stub = nullptr;
  try
    {
      stub = new TAO_Stub (std::move (*ior), core != nullptr ? core : default_core);
      // The new reference adopts the stub's first count. The caller owns the reference.
      x = new TAO::details::Reference (stub);
    }
  catch (...)
    {
      // Non-null here means that the stub was built but the reference was not, so nobody else
      // gives this count back.
      if (stub != nullptr)
        stub->_decr_refcount ();
      if (default_core != nullptr)
        default_core->_decr_refcount ();
      throw;
    }
  if (default_core != nullptr)
    default_core->_decr_refcount ();
  return true;
}

namespace TAO
{
  CORBA::Boolean
  Objref_Traits<CORBA::Object>::marshal (const CORBA::Object_ptr p, TAO_OutputCDR &cdr)
  {
    return CORBA::Object::marshal (p, cdr);
  }

  CORBA::Object_ptr Objref_Traits<CORBA::Object>::duplicate (CORBA::Object_ptr p)
  {
    return CORBA::Object::_duplicate (p);
  }

  void Objref_Traits<CORBA::Object>::release (CORBA::Object_ptr p)
  {
    CORBA::release (p);
  }

  CORBA::Object_ptr Objref_Traits<CORBA::Object>::nil ()
  {
    return nullptr;
  }
}

// ---------------------------------------------------------------------- identity

CORBA::Boolean
CORBA::Object::_is_a (const char *logical_type_id)
{
  // The tests run from cheapest to dearest: the base id, the local flag, the id in the IOR, and
  // only then a round trip to the object.
  if (logical_type_id == nullptr)
    throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
  if (std::strcmp (logical_type_id, object_id) == 0)
    return true;
  // For a local object this code confirms only the base Object id.
  if (this->is_local_)
    return false;
  if (!this->is_evaluated ())
    tao_object_initialize (this);
  // The IOR names the object's most derived type: asking the object would say yes.
  const char *type_id = this->evaluated_stub ()->type_id ();
  // Only a match is conclusive. A different id may name a base interface of the object, and an
  // empty one says nothing, so both go on to the request.
  if (type_id != nullptr && *type_id != '\0' && std::strcmp (logical_type_id, type_id) == 0)
    return true;
  TAO::Arg_Traits<CORBA::Boolean>::ret_val result;
  TAO::Arg_Traits<CORBA::Char *>::in_arg_val id (logical_type_id);
  // The result must come first, before the in arguments.
  TAO::Argument *args[] = { &result, &id };
  invoke_builtin (this, args, "_is_a");
  return result.retn ();
}

const char *
CORBA::Object::_interface_repository_id () const
{
  return object_id;
}

CORBA::Boolean
CORBA::Object::_non_existent ()
{
  // A local object exists as long as someone holds it, and there is no server to ask.
  if (this->is_local_)
    return false;
  if (!this->is_evaluated ())
    tao_object_initialize (this);
  try
    {
      TAO::Arg_Traits<CORBA::Boolean>::ret_val result;
      TAO::Argument *args[] = { &result };
      invoke_builtin (this, args, "_non_existent");
      return result.retn ();
    }
  catch (const CORBA::OBJECT_NOT_EXIST &)
    {
      // Only this exception means that the object is gone. Others, such as TRANSIENT or
      // COMM_FAILURE, say that it could not be reached and pass on to the caller.
      return true;
    }
}

CORBA::Object_ptr
CORBA::Object::_get_component ()
{
  if (this->is_local_)
    throw CORBA::NO_IMPLEMENT (0, CORBA::COMPLETED_NO);
  if (!this->is_evaluated ())
    tao_object_initialize (this);
  TAO::Arg_Traits<CORBA::Object>::ret_val result;
  TAO::Argument *args[] = { &result };
  // The operation on the wire is named _component, unlike the method.
  invoke_builtin (this, args, "_component");
  return result.retn ();
}

char *
CORBA::Object::_repository_id ()
{
  // The string is copied because the caller frees the result, as it does the one returned by a
  // request.
  if (this->is_local_)
    return CORBA::string_dup (this->_interface_repository_id ());
  if (!this->is_evaluated ())
    tao_object_initialize (this);
  TAO::Arg_Traits<CORBA::Char *>::ret_val result;
  TAO::Argument *args[] = { &result };
  invoke_builtin (this, args, "_repository_id");
  return result.retn ();
}

CORBA::ULong
CORBA::Object::_hash (ULong maximum)
{
  if (this->is_local_)
    {
      // Local objects are hashed by address, in step with _is_equivalent, which treats them as
      // equal only when the pointers are.
      const unsigned long long h = std::hash<const void *> () (this);
      // The result lies in 0 to maximum: with maximum 9, a hash of 57 gives 57 % 10 = 7. The sum
      // is made in 64 bits because maximum 0xffffffff plus one would wrap to 0 in a ULong and
      // divide by zero.
      return static_cast<ULong> (h % (static_cast<unsigned long long> (maximum) + 1));
    }
  return this->evaluated_stub ()->hash (maximum);
}

CORBA::Boolean
CORBA::Object::_is_equivalent (Object_ptr other_obj)
{
  if (other_obj == this)
    return true;
  // The same local object was caught by the pointer test above, so two different pointers with a
  // local one among them cannot match.
  if (other_obj == nullptr || this->is_local_ || other_obj->_is_local ())
    return false;
  TAO_Stub *mine = this->evaluated_stub ();
  // The other reference may still hold only its IOR, and the comparison needs both stubs.
  tao_object_initialize (other_obj);
  return mine->is_equivalent (other_obj->_stubobj ());
}

TAO::ObjectKey *
CORBA::Object::_key ()
{
  if (this->is_local_)
    throw CORBA::NO_IMPLEMENT (0, CORBA::COMPLETED_NO);
  TAO_Stub *stub = this->evaluated_stub ();
  // The key is taken from the first IIOP profile; a reference without one has no key to give.
  if (stub->iiop_profiles ().empty ())
    throw CORBA::INV_OBJREF (0, CORBA::COMPLETED_NO);
  const std::string &key = stub->iiop_profiles ().front ().object_key;
  // Held here so that the sequence is freed if setting its length throws. The caller owns what is
  // returned.
  std::unique_ptr<TAO::ObjectKey> result (new TAO::ObjectKey);
  result->length (static_cast<ULong> (key.size ()));
  if (!key.empty ())
    std::memcpy (result->get_buffer (false), key.data (), key.size ());
  return result.release ();
}

// ---------------------------------------------------------------------- policies

CORBA::Object_ptr
CORBA::Object::_set_policy_overrides (const PolicyList &policies, SetOverrideType set_add)
{
  if (this->is_local_)
    throw CORBA::NO_IMPLEMENT (0, CORBA::COMPLETED_NO);
  TAO_Stub *stub = this->evaluated_stub ();
  auto overrides = std::make_shared<TAO::Policy_Set> ();
  // ADD_OVERRIDE starts from a copy of the present overrides and SET_OVERRIDE from an empty set.
  // The copy matters: the existing set is shared, and changing it would alter this reference too.
  if (set_add == ADD_OVERRIDE && stub->policy_overrides ())
    *overrides = *stub->policy_overrides ();
  overrides->set (policies, set_add);
  // A stub of its own: the overrides belong to the new reference and to what is narrowed
  // from it, never to this one.
  IOP::IOR ior (stub->ior ());
  TAO_Stub *fresh = new TAO_Stub (std::move (ior), stub->orb_core ());
  fresh->policy_overrides (std::move (overrides));
  try
    {
      return new TAO::details::Reference (fresh);
    }
  catch (...)
    {
      // The reference was not built, so the stub's first count is still held here.
      fresh->_decr_refcount ();
      throw;
    }
}

CORBA::Policy_ptr
CORBA::Object::_get_policy (PolicyType type)
{
  if (this->is_local_)
    throw CORBA::NO_IMPLEMENT (0, CORBA::COMPLETED_NO);
  TAO_Stub *stub = this->evaluated_stub ();
  // The narrowest scope wins: overrides of the reference, then of the current thread, then of the
  // ORB. Each step is tried only when the one before has no policy of this type.
  if (const TAO::Policy_Set *own = stub->policy_overrides ().get ())
    if (Policy_ptr p = own->get (type))
      return p;
  TAO_ORB_Core *core = stub->orb_core ();
  if (core == nullptr || !core->policies ())
    return nullptr;
  if (const TAO::Policy_Set *thread = core->policies ()->thread_set_if_any ())
    if (Policy_ptr p = thread->get (type))
      return p;
  return core->policies ()->get (type);
}

CORBA::PolicyList *
CORBA::Object::_get_policy_overrides (const PolicyTypeSeq &types)
{
  if (this->is_local_)
    throw CORBA::NO_IMPLEMENT (0, CORBA::COMPLETED_NO);
  TAO_Stub *stub = this->evaluated_stub ();
  if (const TAO::Policy_Set *own = stub->policy_overrides ().get ())
    return own->list (types);
  // No overrides gives an empty list, not null. The caller owns it.
  return new PolicyList;
}

// ---------------------------------------------------------------------- the rest

CORBA::InterfaceDef_ptr
CORBA::Object::_get_interface ()
{
  throw CORBA::NO_IMPLEMENT (0, CORBA::COMPLETED_NO);
}

void
CORBA::Object::_create_request (Context_ptr, const char *, NVList_ptr, NamedValue_ptr,
                                Request_ptr &, Flags)
{
  throw CORBA::NO_IMPLEMENT (0, CORBA::COMPLETED_NO);
}

void
CORBA::Object::_create_request (Context_ptr, const char *, NVList_ptr, NamedValue_ptr,
                                ExceptionList_ptr, ContextList_ptr, Request_ptr &, Flags)
{
  throw CORBA::NO_IMPLEMENT (0, CORBA::COMPLETED_NO);
}

CORBA::Request_ptr
CORBA::Object::_request (const char *)
{
  throw CORBA::NO_IMPLEMENT (0, CORBA::COMPLETED_NO);
}

CORBA::ORB_ptr
CORBA::Object::_get_orb ()
{
  TAO_ORB_Core *core = this->orb_core ();
  if (core != nullptr && core->orb () != nullptr)
    return CORBA::ORB::_duplicate (core->orb ());
  TAO_ORB_Core *fallback = TAO_ORB_Core::duplicate_default ();
  if (fallback == nullptr)
    throw CORBA::BAD_INV_ORDER (orb_gone_minor, CORBA::COMPLETED_NO);
  // The ORB's count is taken before the core's is given back, since the core may go with that
  // count.
  CORBA::ORB_ptr orb = CORBA::ORB::_duplicate (fallback->orb ());
  fallback->_decr_refcount ();
  if (orb == nullptr)
    throw CORBA::BAD_INV_ORDER (orb_gone_minor, CORBA::COMPLETED_NO);
  return orb;
}

TAO_Abstract_ServantBase *
CORBA::Object::_servant () const
{
  return this->servant_;
}

CORBA::Boolean
CORBA::Object::_is_collocated () const
{
  return this->is_collocated_;
}

CORBA::Boolean
CORBA::Object::_is_local () const
{
  return this->is_local_;
}

TAO::Object_Proxy_Broker *
CORBA::Object::_proxy_broker ()
{
  return nullptr;
}

bool
CORBA::Object::can_convert_to_ior () const
{
  return !this->is_local_;
}

char *
CORBA::Object::convert_to_ior (bool use_omg_ior_format, const char *ior_prefix) const
{
  TAO_OutputCDR cdr;
  TAO::details::begin_encapsulation (cdr);
  // Fails for a local object, and also for a reference whose IOR was stolen before evaluation.
  if (!(cdr << this))
    throw CORBA::MARSHAL (local_object_minor, CORBA::COMPLETED_NO);
  std::string s = TAO::details::stringify (cdr);
  // Drops the four characters "IOR:" and puts the given prefix in their place: "IOR:0100" with the
  // prefix "X:" becomes "X:0100".
  if (!use_omg_ior_format && ior_prefix != nullptr)
    s = ior_prefix + s.substr (4);
  return CORBA::string_dup (s.c_str ());
}
