// The ORB's server side: listen endpoints, the connections clients open to them, and the
// event loop calls of CORBA::ORB (run, work_pending, perform_work, shutdown).
//
// Threading model: one acceptor thread per ORB waits on every listen endpoint; each
// accepted connection gets a thread of its own that reads the connection's messages,
// dispatches each request to the object adapter on that same thread, and writes the
// reply (no hand-over between threads on the way of a request). So
//  - requests are served as soon as an adapter is installed and its POA manager is
//    active, whether or not any thread is in run (); run () waits for shutdown, and
//    several threads may wait in it at once while the connection threads share the
//    incoming requests among them;
//  - a servant may call out from an upcall, also to an object that calls back into this
//    process: a callback on another connection has that connection's thread; one on
//    the connection whose request is under way, or requests a client sends several at
//    once, get another thread of that connection once every thread of it has been in an
//    upcall for a moment (the acceptor looks every 25 ms; see Server_Connection.h), up
//    to 16 for a connection and 64 for the whole server, so that clients sending many
//    slow requests at once cannot make the process run out of threads;
//    client calls from other threads go their own way through the client transport;
//  - a slow or silent client holds only its own connection's threads; replies are
//    written by a deadline (a thread waiting in such a write earns its connection no
//    other), a message once begun must keep arriving (-ORBServerReadTimeout), requests
//    still arriving hold at most -ORBMaxServerBufferedBytes over all connections
//    (Request_Budget), and when the cap on connections is reached the connection idle
//    the longest is closed (CloseConnection) to make room for the new one.
// work_pending () is therefore always false and perform_work () only gives the time it
// is asked for (bounded waits let loops that poll the ORB notice shutdown).
#ifndef TAO_SRC_SERVER_SERVER_H
#define TAO_SRC_SERVER_SERVER_H

#include "giop/BiDir_Routes.h"
#include "tao/IOP_IORC.h"
#include "tao/ORB_Options.h"
#include "server/Listener.h"
#include "tao/Lock_Held.h"
#include "server/Request_Message_Reader.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TAO_ORB_Core;

namespace TAO
{
  class Object_Adapter_Hook;

  namespace tls
  {
    class Context;
  }

  namespace server
  {
    class Server_Connection;
    class Server;

    /// Marks the calling thread as running an upcall of @a server while it lives.
    class Upcall_Scope
    {
    public:
      explicit Upcall_Scope (const Server &server);
      ~Upcall_Scope ();
      Upcall_Scope (const Upcall_Scope &) = delete;
      Upcall_Scope &operator= (const Upcall_Scope &) = delete;

    private:
      const Server *previous_;
    };

    /// Also the host of the connections the client transport opens while this ORB offers
    /// bidirectional GIOP (giop::Bidir_Host): they are served as accepted ones are.
    class Server : public giop::Bidir_Host
    {
    public:
      /// @a orb_core is the ORB whose requests this serves: the streams of its requests
      /// name it, for the references they carry. @a options are its settings.
      Server (TAO_ORB_Core &orb_core, const ORB_Options &options);
      ~Server ();
      Server (const Server &) = delete;
      Server &operator= (const Server &) = delete;

      TAO_ORB_Core &orb_core () const { return this->orb_core_; }
      const ORB_Options &options () const { return this->options_; }
      int debug_level () const { return this->options_.debug_level; }

      /// Opens the listen endpoints of the ORB's options (once); BAD_PARAM for one that
      /// is malformed, INITIALIZE for one that cannot be opened, BAD_INV_ORDER after
      /// shutdown.
      void open ();

      /// Adopts @a adapter unless one is installed; returns the one installed.
      Object_Adapter_Hook *install_adapter (Object_Adapter_Hook *adapter);
      Object_Adapter_Hook *adapter () const;

      /// One IIOP 1.2 profile per endpoint and host it names, with @a object_key (the
      /// endpoints are opened first when they are not).
      void make_profiles (const std::string &object_key, IOP::TaggedProfileSeq &profiles);

      /// The listen points of the IORs' profiles, as a BiDirIIOPServiceContext's data
      /// (the endpoints are opened first when they are not).
      std::string offer () override;
      std::shared_ptr<giop::Bidir_Channel>
      adopt (giop::Socket &socket, const std::string &host, unsigned short port) override;
      /// Where accepted offers are noted: the client transport's routes (set once, by the
      /// ORB core, before any connection).
      void bidir_routes (giop::Bidir_Routes &routes) { this->bidir_routes_ = &routes; }
      giop::Bidir_Routes *bidir_routes () const { return this->bidir_routes_; }

      /// Waits until shutdown, or until @a until when it is given; true when shut down.
      bool wait_for_shutdown (const std::chrono::steady_clock::time_point *until);

      /// Stops accepting, closes idle connections with CloseConnection and the others once
      /// their request is answered; with @a wait_for_completion, returns once every
      /// request under way is answered (BAD_INV_ORDER from inside an upcall).
      void shutdown (bool wait_for_completion);
      bool is_shut_down () const;

      /// shutdown (true), joins every thread and closes the adapter (ORB::destroy).
      void destroy ();

      /// True while the calling thread runs an upcall of this server.
      bool in_upcall () const;

      // For connections.
      void connection_finished ();
      /// Takes one of the threads the server may add to busy connections; false when
      /// every one is taken.
      bool take_spare_thread ();
      void give_back_spare_thread ();
      unsigned long send_timeout_ms () const { return this->send_timeout_ms_; }
      const Read_Limits &read_limits () const { return this->read_limits_; }
      Request_Budget &request_budget () { return this->request_budget_; }

    private:
      void accept_loop ();
      void accept_from (Listener &listener);
      /// Closes the connection idle the longest; false when every one is busy.
      bool make_room_locked (const Held_Lock &held);
      void reap_finished_locked (const Held_Lock &held,
                                 std::vector<std::shared_ptr<Server_Connection>> &done);
      void wake_acceptor ();
      /// The listeners of one endpoint option: its plain and its TLS one (either
      /// may be missing), named together by one profile.
      struct Profile_Listeners
      {
        const Listener *plain = nullptr;
        const Listener *tls = nullptr;
      };
      IOP::TaggedComponent ssl_component (const Profile_Listeners &l) const;

      TAO_ORB_Core &orb_core_;
      const ORB_Options options_;
      unsigned long send_timeout_ms_;
      size_t max_connections_;
      Read_Limits read_limits_;
      /// Over every connection's requests still arriving.
      Request_Budget request_budget_;

      mutable std::mutex lock_;
      std::condition_variable changed_;
      bool opened_ = false;
      bool shut_down_ = false;
      bool destroyed_ = false;
      std::vector<std::unique_ptr<Listener>> listeners_;
      std::vector<Profile_Listeners> profile_listeners_;
      /// For the TLS listeners; made when there is one.
      std::unique_ptr<tls::Context> tls_;
      std::list<std::shared_ptr<Server_Connection>> connections_;
      int wake_[2] = { -1, -1 };
      std::thread acceptor_;
      unsigned next_connection_id_ = 0;
      /// Threads serving connections beyond the first of each.
      std::atomic<unsigned> spare_threads_{ 0 };
      giop::Bidir_Routes *bidir_routes_ = nullptr;
      /// Owned; read without the lock by every request.
      std::atomic<Object_Adapter_Hook *> adapter_{ nullptr };
    };
  }
}

#endif /* TAO_SRC_SERVER_SERVER_H */
