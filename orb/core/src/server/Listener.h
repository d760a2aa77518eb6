// One listening TCP socket of the server side, bound as an endpoint option names it,
// and the address IORs name for it.
#ifndef TAO_SRC_SERVER_LISTENER_H
#define TAO_SRC_SERVER_LISTENER_H

#include "server/Endpoint_Spec.h"

#include <string>
#include <vector>

namespace TAO
{
  namespace server
  {
    class Listener
    {
    public:
      Listener () = default;
      ~Listener ();
      Listener (const Listener &) = delete;
      Listener &operator= (const Listener &) = delete;

      /// Binds and listens, with the system's largest backlog; an endpoint on every
      /// interface takes IPv6 and IPv4 connections on one socket where the host has
      /// both. False, with @a error saying why, when the host does not
      /// resolve or the address cannot be bound. @a dotted_decimal: IORs name the numeric
      /// address instead of the host's name.
      bool open (const Endpoint_Spec &spec, bool dotted_decimal, std::string &error);

      int fd () const { return this->fd_; }
      /// The port bound (the ephemeral one when the endpoint gave 0).
      unsigned short port () const { return this->port_; }
      /// The hosts IORs carry for this endpoint, a profile each (one, unless the
      /// endpoint is every interface of both families with numeric addresses asked for).
      const std::vector<std::string> &ior_hosts () const { return this->ior_hosts_; }

      /// Connections to it speak TLS (the endpoint's ssl_port).
      bool tls () const { return this->tls_; }
      void tls (bool t) { this->tls_ = t; }

      /// A newly accepted descriptor (non-blocking, close-on-exec), or -1 when none waits.
      int accept ();

      void close ();

    private:
      void name_every_family (bool dual_stack);

      int fd_ = -1;
      unsigned short port_ = 0;
      std::vector<std::string> ior_hosts_;
      bool tls_ = false;
    };
  }
}

#endif /* TAO_SRC_SERVER_LISTENER_H */
