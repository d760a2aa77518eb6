// The state one ORB shares with every reference made in it: its settings, the GIOP
// client transport (connections cached per endpoint) and the server side. Counted: the ORB and
// every stub of the ORB hold a count, so references may outlive the ORB; after ORB::destroy the
// core has no transport any more and invocations raise BAD_INV_ORDER.
#ifndef TAO_ORB_CORE_H
#define TAO_ORB_CORE_H

#include "tao/TAO_Export.h"
#include "tao/Basic_Types.h"
#include "tao/ORB_Options.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace CORBA
{
  class ORB;
  typedef ORB *ORB_ptr;
  class Object;
  typedef Object *Object_ptr;
}

namespace TAO
{
  namespace giop
  {
    class Client;
  }

  namespace server
  {
    class Server;
  }

  class Object_Adapter_Hook;

  class ORB_Policies;
}

class TAO_Export TAO_ORB_Core
{
public:
  explicit TAO_ORB_Core (const TAO::ORB_Options &options);

  void _incr_refcount ();
  void _decr_refcount ();

  const char *orbid () const { return this->options_.orb_id.c_str (); }
  const TAO::ORB_Options &options () const { return this->options_; }
  int debug_level () const { return this->options_.debug_level; }

  /// The ORB (not counted); null once the ORB object is gone.
  CORBA::ORB_ptr orb () const;
  void orb (CORBA::ORB_ptr orb);

  /// The transport, shared with the caller for the time of one request; null after
  /// shutdown.
  std::shared_ptr<TAO::giop::Client> client () const;
  /// The transport for one request made through a reference of this core, without a
  /// lock or a count: it lives as long as the core, which such a request holds a count
  /// of. Null after shutdown.
  TAO::giop::Client *client_for_call () const
  {
    return this->live_client_.load (std::memory_order_acquire);
  }
  /// Takes the transport out of service: idle connections close now, the others once
  /// their request is done.
  void shutdown ();
  bool is_shutdown () const;

  /// The ORB's policy overrides and its threads' (ORBPolicyManager, PolicyCurrent).
  const std::shared_ptr<TAO::ORB_Policies> &policies () const { return this->policies_; }

  /// The ORB core of the ORB with the default id, or else of any ORB that is not
  /// destroyed, with a count for the caller; null when there is none.
  static TAO_ORB_Core *duplicate_default ();

  /// The server side: listen endpoints, connections, the event loop.
  TAO::server::Server &server () const { return *this->server_; }
  /// Opens the listen endpoints unless they are open: BAD_PARAM for a malformed one,
  /// INITIALIZE for one that cannot be bound, BAD_INV_ORDER after shutdown.
  void open_server ();
  /// Bidirectional GIOP (tao/BiDir_GIOP/BiDirGIOP.h): from now on the GIOP 1.2
  /// connections this ORB opens offer its listen points and serve the requests that come
  /// back over them. Opens the listen endpoints first; BAD_INV_ORDER after shutdown.
  void offer_bidir ();
  /// Adopts @a adapter as the object adapter requests go to, unless one is installed;
  /// returns the one installed.
  TAO::Object_Adapter_Hook *install_object_adapter (TAO::Object_Adapter_Hook *adapter);
  TAO::Object_Adapter_Hook *object_adapter () const;
  /// A new reference (a count for the caller) of type @a type_id to the object
  /// @a object_key of this ORB's server side: one IIOP 1.2 profile per endpoint.
  CORBA::Object_ptr make_server_reference (const char *type_id, const std::string &object_key);

private:
  ~TAO_ORB_Core ();
  TAO_ORB_Core (const TAO_ORB_Core &) = delete;
  TAO_ORB_Core &operator= (const TAO_ORB_Core &) = delete;

  std::atomic<unsigned long> refcount_;
  const TAO::ORB_Options options_;
  mutable std::mutex lock_;
  std::shared_ptr<TAO::giop::Client> client_;
  std::atomic<TAO::giop::Client *> live_client_;
  /// The transport after shutdown, kept for requests still under way.
  std::shared_ptr<TAO::giop::Client> retired_client_;
  CORBA::ORB_ptr orb_;
  const std::shared_ptr<TAO::ORB_Policies> policies_;
  std::unique_ptr<TAO::server::Server> server_;
};

#endif /* TAO_ORB_CORE_H */
