/*
 * Turns an endpoint into a bound, listening, non-blocking socket and works out the host and port
 * that IORs give for it. open () resolves the host, takes the first address that binds and
 * listens, and reads the bound port back; the members are set only once that has succeeded. accept
 * () and close () then work on the descriptor it stored.
 */
#include "server/Listener.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace TAO
{
  namespace server
  {
    namespace
    {
      std::string numeric_host (const sockaddr *sa, socklen_t len)
      {
        char host[NI_MAXHOST];
        if (::getnameinfo (sa, len, host, sizeof host, nullptr, 0, NI_NUMERICHOST) != 0)
          return std::string ();
        return host;
      }

      std::string host_name ()
      {
        char name[256];
        if (::gethostname (name, sizeof name) != 0)
          return "localhost";
        // gethostname () may leave a name that was cut short without its NUL.
        name[sizeof name - 1] = '\0';
        return name;
      }

      /// The numeric address of this host's name, for IORs of an endpoint on every
      /// interface with dotted decimal addresses asked for.
      std::string host_address (int family)
      {
        addrinfo hints;
        std::memset (&hints, 0, sizeof hints);
        hints.ai_family = family;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo *list = nullptr;
        std::string result;
        if (::getaddrinfo (host_name ().c_str (), nullptr, &hints, &list) == 0 && list != nullptr)
          result = numeric_host (list->ai_addr, list->ai_addrlen);
        if (list != nullptr)
          ::freeaddrinfo (list);
        // A name that does not resolve in the family asked for gives that family's loopback
        // address.
        if (result.empty ())
          result = family == AF_INET6 ? "::1" : "127.0.0.1";
        return result;
      }

      struct Addrinfo_Deleter
      {
        void operator() (addrinfo *a) const { ::freeaddrinfo (a); }
      };
    }

    Listener::~Listener ()
    {
      this->close ();
    }

    void
    Listener::close ()
    {
      if (this->fd_ >= 0)
        {
          ::close (this->fd_);
          // Makes a second call do nothing: the destructor may follow an explicit close (), when
          // the number may already belong to another descriptor.
          this->fd_ = -1;
        }
    }

    bool
    Listener::open (const Endpoint_Spec &spec, bool dotted_decimal, std::string &error)
    {
      addrinfo hints;
      std::memset (&hints, 0, sizeof hints);
      hints.ai_family = spec.host.empty () ? AF_INET : AF_UNSPEC;
      hints.ai_socktype = SOCK_STREAM;
      hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
      char service[8];
      std::snprintf (service, sizeof service, "%u", static_cast<unsigned> (spec.port));
      addrinfo *raw = nullptr;
      int const rc = ::getaddrinfo (spec.host.empty () ? nullptr : spec.host.c_str (),
                                    service, &hints, &raw);
      // Keeps the list until open () returns, since bound points into it and is used for the IOR
      // host below.
      std::unique_ptr<addrinfo, Addrinfo_Deleter> list (raw);
      if (rc != 0 || raw == nullptr)
        {
          error = "cannot resolve host '" + spec.host + "'";
          return false;
        }
      int fd = -1;
      const addrinfo *bound = nullptr;
      // A failed bind or listen puts fd back to -1, which lets the next address be tried; the
      // first success ends the loop.
      for (const addrinfo *ai = raw; ai != nullptr && fd < 0; ai = ai->ai_next)
        {
          fd = ::socket (ai->ai_family, ai->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                         ai->ai_protocol);
          if (fd < 0)
            continue;
          int const one = 1;
          // A fixed port can be bound again at once after a restart (TIME_WAIT).
          ::setsockopt (fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
          if (::bind (fd, ai->ai_addr, ai->ai_addrlen) == 0 && ::listen (fd, 128) == 0)
            bound = ai;
          else
            {
              // The text is built before ::close, which may change errno.
              error = std::string ("cannot listen on '") + spec.host + ":" + service
                + "': " + std::strerror (errno);
              ::close (fd);
              fd = -1;
            }
        }
      if (fd < 0)
        return false;

      sockaddr_storage local;
      socklen_t len = sizeof local;
      ::getsockname (fd, reinterpret_cast<sockaddr *> (&local), &len);
      // For port 0 the system chose the number at bind, so it is taken from the socket and not
      // from the spec.
      this->port_ = ntohs (local.ss_family == AF_INET6
                           ? reinterpret_cast<sockaddr_in6 *> (&local)->sin6_port
                           : reinterpret_cast<sockaddr_in *> (&local)->sin_port);
      // hostname_in_ior wins over dotted_decimal. Clients cannot connect to a wildcard address, so
      // for an empty host this machine's name or numeric address stands in.
      if (!spec.hostname_in_ior.empty ())
        this->ior_host_ = spec.hostname_in_ior;
      else if (spec.host.empty ())
        this->ior_host_ = dotted_decimal ? host_address (bound->ai_family) : host_name ();
      else if (dotted_decimal)
        this->ior_host_ = numeric_host (reinterpret_cast<sockaddr *> (&local), len);
      else
        this->ior_host_ = spec.host;
      this->fd_ = fd;
      return true;
    }

    int
    Listener::accept ()
    {
      for (;;)
        {
          int const fd = ::accept4 (this->fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
          // Only an interrupted call is repeated; for other failures the caller gets -1 with errno
          // as accept4 left it, which Server::accept_from () looks at.
          if (fd >= 0 || errno != EINTR)
            return fd;
        }
    }
  }
}
