#include "server/Server.h"

#include "server/Endpoint_Spec.h"
#include "server/Server_Connection.h"
#include "tls/TLS_Context.h"
#include "ior/Encapsulation.h"
#include "tao/IIOP_Profile.h"
#include "tao/Object_Adapter_Hook.h"
#include "tao/SystemException.h"

#include "ace/Log_Msg.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace TAO
{
  namespace server
  {
    namespace
    {
      // The server whose upcall the current thread is in, null outside one. Upcall_Scope sets it
      // and in_upcall () compares it.
      thread_local const Server *current_upcall_server = nullptr;

      /// How long every thread of a connection may be in upcalls, with more of its
      /// client's messages waiting, before the connection gets another thread.
      const std::chrono::milliseconds watch_interval (25);

      /// The most threads the server adds to busy connections, all of them together.
      const unsigned max_spare_threads = 64;

      /// How long a reply may take to leave before its connection is given up.
      const unsigned long reply_send_timeout_ms = 30000;

      /// This ORB's type in TAG_ORB_TYPE: its vendor id, "TV".
      const CORBA::ULong orb_type = 0x54560000U;
      /// Code sets: ISO 8859-1 for char, UTF-16 for wchar, no conversions offered.
      const CORBA::ULong iso_8859_1 = 0x00010001U;
      const CORBA::ULong utf_16 = 0x00010109U;

      const CORBA::ULong orb_shut_down_minor = CORBA::OMGVMCID | 4;
      const CORBA::ULong in_request_context_minor = CORBA::OMGVMCID | 3;

      IOP::TaggedComponent make_component (IOP::ComponentId tag, void (*write) (TAO_OutputCDR &))
      {
        TAO_OutputCDR cdr;
        details::begin_encapsulation (cdr);
        write (cdr);
        IOP::TaggedComponent c;
        c.tag = tag;
        details::copy_out (cdr, c.component_data);
        return c;
      }

      void write_orb_type (TAO_OutputCDR &cdr)
      {
        cdr.write_ulong (orb_type);
      }

      void write_code_sets (TAO_OutputCDR &cdr)
      {
        // For char and then for wchar: the native code set, followed by the number of conversion
        // code sets.
        cdr.write_ulong (iso_8859_1);
        cdr.write_ulong (0);
        cdr.write_ulong (utf_16);
        cdr.write_ulong (0);
      }

      std::vector<Endpoint_Spec> endpoint_specs (const ORB_Options &options)
      {
        std::vector<Endpoint_Spec> specs;
        for (const std::string &value : options.listen_endpoints)
          if (!parse_endpoint_spec (value, specs))
            {
              CORBA::BAD_PARAM ex (0, CORBA::COMPLETED_NO);
              ex._tao_where (value);
              throw ex;
            }
        if (specs.empty ())
          specs.push_back (Endpoint_Spec ()); // every interface, an ephemeral port
        return specs;
      }
    }

    Upcall_Scope::Upcall_Scope (const Server &server) : previous_ (current_upcall_server)
    {
      current_upcall_server = &server;
    }

    Upcall_Scope::~Upcall_Scope ()
    {
      current_upcall_server = this->previous_;
    }

    Server::Server (TAO_ORB_Core &orb_core, const ORB_Options &options)
      : orb_core_ (orb_core), options_ (options), send_timeout_ms_ (reply_send_timeout_ms),
        max_connections_ (options.max_server_connections),
        request_budget_ (options.max_server_buffered_bytes)
    {
      this->read_limits_.max_message_size = options.max_message_size;
      this->read_limits_.message_timeout_ms = options.server_read_timeout_ms;
    }

    Server::~Server ()
    {
      if (!this->destroyed_)
        this->destroy ();
      // Comes after destroy (), which has joined the connection threads and closed the adapter.
      // The wake pipe goes last, when the acceptor that polls it has ended.
      delete this->adapter_.load ();
      for (int fd : this->wake_)
        if (fd >= 0)
          ::close (fd);
    }

    bool Server::in_upcall () const
    {
      return current_upcall_server == this;
    }

    Object_Adapter_Hook *Server::install_adapter (Object_Adapter_Hook *adapter)
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      Object_Adapter_Hook *current = this->adapter_.load ();
      if (current != nullptr)
        {
          delete adapter;
          return current;
        }
      this->adapter_.store (adapter);
      return adapter;
    }

    Object_Adapter_Hook *Server::adapter () const
    {
      return this->adapter_.load (std::memory_order_acquire);
    }

    void Server::open ()
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      if (this->shut_down_)
        throw CORBA::BAD_INV_ORDER (orb_shut_down_minor, CORBA::COMPLETED_NO);
      if (this->opened_)
        return;
      const ORB_Options &options = this->options_;
      std::vector<std::unique_ptr<Listener>> listeners;
      std::vector<Profile_Listeners> profile_listeners;
      auto listen = [&] (const Endpoint_Spec &spec, bool tls) {
        std::unique_ptr<Listener> l (new Listener);
        std::string error;
        if (!l->open (spec, options.dotted_decimal_addresses, error))
          {
            CORBA::INITIALIZE ex (0, CORBA::COMPLETED_NO);
            ex._tao_where (error);
            throw ex;
          }
        l->tls (tls);
        if (options.debug_level > 0)
          ACE_DEBUG ((LM_DEBUG,
                      ACE_TEXT ("TAO (%P|%t) - listening on port %u%C, IORs name ")
                        ACE_TEXT ("<%C>\n"),
                      static_cast<unsigned> (l->port ()), tls ? " (TLS)" : "",
                      l->ior_hosts ().front ().c_str ()));
        listeners.push_back (std::move (l));
        return listeners.back ().get ();
      };
      for (Endpoint_Spec spec : endpoint_specs (options))
        {
          // With TLS required every endpoint is a TLS one, and none is plain.
          if (options.tls.required && spec.ssl_port < 0)
            spec.ssl_port = 0;
          Profile_Listeners pl;
          if (!options.tls.required)
            pl.plain = listen (spec, false);
          if (spec.ssl_port >= 0)
            {
              if (!this->tls_)
                {
                  this->tls_.reset (new tls::Context (options.tls, options.debug_level));
                  this->tls_->get_server (); // INITIALIZE now for a certificate unusable
                }
              Endpoint_Spec tls_spec = spec;
              tls_spec.port = static_cast<unsigned short> (spec.ssl_port);
              pl.tls = listen (tls_spec, true);
            }
          profile_listeners.push_back (pl);
        }
      if (::pipe2 (this->wake_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw CORBA::NO_RESOURCES (0, CORBA::COMPLETED_NO);
      this->listeners_ = std::move (listeners);
      this->profile_listeners_ = std::move (profile_listeners);
      this->acceptor_ = std::thread ([this] { this->accept_loop (); });
      this->opened_ = true;
    }

    void Server::make_profiles (const std::string &object_key, IOP::TaggedProfileSeq &profiles)
    {
      this->open ();
      static const IOP::TaggedComponent orb_type_component =
        make_component (IOP::TAG_ORB_TYPE, write_orb_type);
      static const IOP::TaggedComponent code_sets_component =
        make_component (IOP::TAG_CODE_SETS, write_code_sets);
      std::vector<IIOP_Profile> iiop;
      for (const Profile_Listeners &l : this->profile_listeners_)
        for (const std::string &host : (l.plain != nullptr ? l.plain : l.tls)->ior_hosts ())
          {
            IIOP_Profile p;
            p.major = 1;
            p.minor = 2;
            // A TLS-only endpoint has IIOP port 0: its port is in TAG_SSL_SEC_TRANS.
            p.endpoint.host = host;
            p.endpoint.port = l.plain != nullptr ? l.plain->port () : 0;
            p.object_key = object_key;
            p.components.length (l.tls != nullptr ? 3 : 2);
            p.components[0] = orb_type_component;
            p.components[1] = code_sets_component;
            if (l.tls != nullptr)
              p.components[2] = this->ssl_component (l);
            iiop.push_back (std::move (p));
          }
      profiles.length (static_cast<CORBA::ULong> (iiop.size ()));
      for (CORBA::ULong i = 0; i != profiles.length (); ++i)
        encode_iiop_profile (iiop[i], profiles[i]);
    }

    std::string Server::offer ()
    {
      this->open ();
      std::vector<giop::Listen_Point> points;
      for (const Profile_Listeners &l : this->profile_listeners_)
        for (const std::string &host : (l.plain != nullptr ? l.plain : l.tls)->ior_hosts ())
          points.push_back (
            giop::Listen_Point{ host, (l.plain != nullptr ? l.plain : l.tls)->port () });
      return giop::encode_bidir_context (points);
    }

    std::shared_ptr<giop::Bidir_Channel>
    Server::adopt (giop::Socket &socket, const std::string &host, unsigned short port)
    {
      std::vector<std::shared_ptr<Server_Connection>> done;
      Held_Lock guard (this->lock_);
      this->reap_finished_locked (guard, done);
      if (this->shut_down_ || !this->opened_)
        return nullptr;
      auto c = std::make_shared<Server_Connection> (
        *this, std::move (socket), this->next_connection_id_++, host + ":" + std::to_string (port));
      this->connections_.push_back (c);
      c->start ();
      if (this->options_.debug_level > 0)
        ACE_DEBUG ((LM_DEBUG,
                    ACE_TEXT ("TAO (%P|%t) - server connection %u: opened to %C:%u, ")
                      ACE_TEXT ("bidirectional\n"),
                    this->next_connection_id_ - 1, host.c_str (), static_cast<unsigned> (port)));
      return c;
    }

    IOP::TaggedComponent Server::ssl_component (const Profile_Listeners &l) const
    {
      // SSLIOP::SSL: what the endpoint supports and requires, and the TLS port.
      Security::AssociationOptions const protection =
        Security::Integrity | Security::Confidentiality | Security::EstablishTrustInTarget;
      Security::AssociationOptions supports = protection;
      if (this->options_.tls.verify_peer)
        supports |= Security::EstablishTrustInClient;
      if (l.plain != nullptr)
        supports |= Security::NoProtection;
      TAO_OutputCDR cdr;
      details::begin_encapsulation (cdr);
      cdr.write_ushort (supports);
      cdr.write_ushort (l.plain != nullptr ? Security::NoProtection : protection);
      cdr.write_ushort (l.tls->port ());
      IOP::TaggedComponent c;
      c.tag = IOP::TAG_SSL_SEC_TRANS;
      details::copy_out (cdr, c.component_data);
      return c;
    }

    void Server::wake_acceptor ()
    {
      if (this->wake_[1] >= 0)
        {
          char const c = 0;
          ssize_t const r = ::write (this->wake_[1], &c, 1);
          (void)r;
        }
    }

    void Server::accept_loop ()
    {
      std::vector<pollfd> fds;
      for (const auto &l : this->listeners_)
        fds.push_back (pollfd{ l->fd (), POLLIN, 0 });
      fds.push_back (pollfd{ this->wake_[0], POLLIN, 0 });
      for (;;)
        {
          for (pollfd &p : fds)
            p.revents = 0;
          int timeout = -1;
          {
            std::lock_guard<std::mutex> guard (this->lock_);
            // While clients are connected, look at them now and then: one whose threads
            // are all in upcalls while it sends more gets another.
            if (!this->connections_.empty ())
              timeout = static_cast<int> (watch_interval.count ());
          }
          int const n = ::poll (fds.data (), fds.size (), timeout);
          if (n < 0 && errno != EINTR)
            break;
          std::vector<std::shared_ptr<Server_Connection>> done;
          std::vector<std::thread> retired;
          {
            Held_Lock guard (this->lock_);
            if (this->shut_down_)
              break;
            this->reap_finished_locked (guard, done);
            for (const auto &c : this->connections_)
              c->add_thread_if_blocked (watch_interval, retired);
          }
          // After the lock: the threads of connections that ended, and those that retired.
          done.clear ();
          for (std::thread &t : retired)
            t.join ();
          for (size_t i = 0; i + 1 < fds.size (); ++i)
            if (fds[i].revents != 0)
              this->accept_from (*this->listeners_[i]);
        }
      // Nothing is accepted any more: new clients are refused at once.
      for (const auto &l : this->listeners_)
        l->close ();
    }

    void Server::accept_from (Listener &listener)
    {
      for (;;)
        {
          int const fd = listener.accept ();
          if (fd < 0)
            {
              if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                ::usleep (10000); // out of descriptors: let connections end first
              return;
            }
          std::vector<std::shared_ptr<Server_Connection>> done;
          Held_Lock guard (this->lock_);
          this->reap_finished_locked (guard, done);
          if (this->shut_down_ || !this->make_room_locked (guard))
            {
              ::close (fd);
              continue;
            }
          auto c = std::make_shared<Server_Connection> (*this, fd, this->next_connection_id_++);
          if (listener.tls ())
            c->use_tls (*this->tls_);
          this->connections_.push_back (c);
          c->start ();
          if (this->options_.debug_level > 0)
            ACE_DEBUG ((LM_DEBUG, ACE_TEXT ("TAO (%P|%t) - server connection %u accepted\n"),
                        this->next_connection_id_ - 1));
          // done's connections are joined here, after the lock (their threads have ended).
        }
    }

    bool Server::make_room_locked (const Held_Lock &held)
    {
      assert_held (held, this->lock_);
      size_t live = 0;
      std::shared_ptr<Server_Connection> idlest;
      auto idlest_since = std::chrono::steady_clock::time_point::max ();
      for (const auto &c : this->connections_)
        {
          if (c->finished () || c->closing ())
            continue;
          ++live;
          if (!c->busy () && c->last_activity () < idlest_since)
            {
              idlest = c;
              idlest_since = c->last_activity ();
            }
        }
      if (live < this->max_connections_)
        return true;
      if (!idlest)
        return false;
      if (this->options_.debug_level > 0)
        ACE_DEBUG ((LM_DEBUG,
                    ACE_TEXT ("TAO (%P|%t) - %u connections: the one idle the ")
                      ACE_TEXT ("longest is closed\n"),
                    static_cast<unsigned> (live)));
      idlest->close ();
      return true;
    }

    void Server::reap_finished_locked (const Held_Lock &held,
                                       std::vector<std::shared_ptr<Server_Connection>> &done)
    {
      assert_held (held, this->lock_);
      for (auto it = this->connections_.begin (); it != this->connections_.end ();)
        if ((*it)->finished ())
          {
            done.push_back (std::move (*it));
            it = this->connections_.erase (it);
          }
        else
          ++it;
    }

    void Server::connection_finished ()
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      this->changed_.notify_all ();
    }

    bool Server::take_spare_thread ()
    {
      unsigned n = this->spare_threads_.load ();
      do
        if (n >= max_spare_threads)
          return false;
      while (!this->spare_threads_.compare_exchange_weak (n, n + 1));
      return true;
    }

    void Server::give_back_spare_thread ()
    {
      this->spare_threads_.fetch_sub (1);
    }

    bool Server::wait_for_shutdown (const std::chrono::steady_clock::time_point *until)
    {
      std::unique_lock<std::mutex> guard (this->lock_);
      if (until == nullptr)
        this->changed_.wait (guard, [this] { return this->shut_down_; });
      else
        this->changed_.wait_until (guard, *until, [this] { return this->shut_down_; });
      return this->shut_down_;
    }

    bool Server::is_shut_down () const
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      return this->shut_down_;
    }

    void Server::shutdown (bool wait_for_completion)
    {
      if (wait_for_completion && this->in_upcall ())
        throw CORBA::BAD_INV_ORDER (in_request_context_minor, CORBA::COMPLETED_NO);
      std::unique_lock<std::mutex> guard (this->lock_);
      if (!this->shut_down_)
        {
          this->shut_down_ = true;
          this->wake_acceptor ();
          for (const auto &c : this->connections_)
            c->close ();
          this->changed_.notify_all ();
        }
      if (wait_for_completion)
        this->changed_.wait (guard, [this] {
          for (const auto &c : this->connections_)
            if (!c->finished ())
              return false;
          return true;
        });
    }

    void Server::destroy ()
    {
      if (this->in_upcall ())
        throw CORBA::BAD_INV_ORDER (in_request_context_minor, CORBA::COMPLETED_NO);
      this->shutdown (true);
      if (this->acceptor_.joinable ())
        this->acceptor_.join ();
      std::list<std::shared_ptr<Server_Connection>> connections;
      {
        std::lock_guard<std::mutex> guard (this->lock_);
        connections.swap (this->connections_);
        this->destroyed_ = true;
      }
      connections.clear (); // joins their threads
      if (Object_Adapter_Hook *adapter = this->adapter_.load ())
        adapter->close ();
    }
  }
}
