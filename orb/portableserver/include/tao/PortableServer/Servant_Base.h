// PortableServer::ServantBase: the root of every servant. Skeletons derive from it; an
// application's servant derives from a skeleton and implements the operations.
//
// Reference counting: a servant starts with a count of 1 (its creator's); the POA holds
// one more while it is active. _remove_ref deletes it when the count reaches zero.
#ifndef TAO_PORTABLESERVER_SERVANT_BASE_H
#define TAO_PORTABLESERVER_SERVANT_BASE_H

#include "tao/PortableServer/portableserver_export.h"
#include "tao/Basic_Types.h"
#include "tao/Object.h"

#include <atomic>

class TAO_ServerRequest;

namespace PortableServer
{
  class POA;
  typedef POA *POA_ptr;

  class TAO_PortableServer_Export ServantBase
  {
  public:
    virtual ~ServantBase ();

    /// The POA _this () activates the servant in: the root POA of the default ORB. A new
    /// count for the caller.
    virtual POA_ptr _default_POA ();

    /// True for the servant's own repository id and those of its bases, and for
    /// "IDL:omg.org/CORBA/Object:1.0". Skeletons override it.
    virtual CORBA::Boolean _is_a (const char *logical_type_id);
    /// False: an active servant exists.
    virtual CORBA::Boolean _non_existent ();
    /// The most derived interface's repository id.
    virtual const char *_interface_repository_id () const = 0;

    virtual void _add_ref ();
    virtual void _remove_ref ();
    virtual CORBA::ULong _refcount_value () const;

    /// Runs the upcall @a request names. Skeletons implement it: their operations first,
    /// then _dispatch_builtin (), then CORBA::BAD_OPERATION (COMPLETED_NO).
    virtual void _dispatch (TAO_ServerRequest &request) = 0;

  protected:
    ServantBase ();
    ServantBase (const ServantBase &);
    ServantBase &operator= (const ServantBase &);

    /// Answers "_is_a", "_non_existent" and "_repository_id" (and "_interface" with
    /// NO_IMPLEMENT); false when @a request names none of them.
    bool _dispatch_builtin (TAO_ServerRequest &request);

    /// A reference to this servant, as _this () gives it: the servant's reference in the
    /// POA it is active in, or, when it is not active, its reference after implicit
    /// activation under a new id in _default_POA (). A new count for the caller.
    CORBA::Object_ptr _this_object ();

  private:
    std::atomic<CORBA::ULong> refcount_;
  };

  typedef ServantBase *Servant;

  /// Holds one count on a servant.
  class TAO_PortableServer_Export ServantBase_var
  {
  public:
    ServantBase_var ();
    ServantBase_var (ServantBase *p); // adopts the caller's count
    ServantBase_var (const ServantBase_var &b);
    ~ServantBase_var ();
    ServantBase_var &operator= (ServantBase *p);
    ServantBase_var &operator= (const ServantBase_var &b);
    ServantBase *operator->() const { return this->ptr_; }
    ServantBase *in () const { return this->ptr_; }
    ServantBase *&inout ();
    ServantBase *&out ();
    ServantBase *_retn ();

  private:
    ServantBase *ptr_;
  };
}

#endif /* TAO_PORTABLESERVER_SERVANT_BASE_H */
