#include "server/Listener.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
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

      /// The numeric address of this host's name in @a family, or empty when it has
      /// none, for IORs of an endpoint on every interface with dotted decimal addresses
      /// asked for.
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
        return result;
      }

      /// The system's most pending connections: a smaller backlog makes a burst of
      /// connects wait for the retransmission of their SYN (a second or more).
      int listen_backlog ()
      {
        static int const backlog = [] {
          std::ifstream limit ("/proc/sys/net/core/somaxconn");
          int n = 0;
          return limit >> n && n > 0 ? n : SOMAXCONN;
        }();
        return backlog;
      }

      struct Addrinfo_Deleter
      {
        void operator() (addrinfo *a) const { ::freeaddrinfo (a); }
      };

      /// A listening socket on the first of @a list that can be bound; -1, with @a
      /// error saying why, when none can. Every interface in IPv6 takes IPv4 too.
      int listen_on (const addrinfo *list, const std::string &where, const addrinfo *&bound,
                     std::string &error)
      {
        for (const addrinfo *ai = list; ai != nullptr; ai = ai->ai_next)
          {
            int const fd = ::socket (ai->ai_family, ai->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                     ai->ai_protocol);
            if (fd < 0)
              {
                error = "cannot listen on '" + where + "': " + std::strerror (errno);
                continue;
              }
            int const one = 1, zero = 0;
            // A fixed port can be bound again at once after a restart (TIME_WAIT).
            ::setsockopt (fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
            if (ai->ai_family == AF_INET6)
              ::setsockopt (fd, IPPROTO_IPV6, IPV6_V6ONLY, &zero, sizeof zero);
            if (::bind (fd, ai->ai_addr, ai->ai_addrlen) == 0
                && ::listen (fd, listen_backlog ()) == 0)
              {
                bound = ai;
                return fd;
              }
            error = "cannot listen on '" + where + "': " + std::strerror (errno);
            ::close (fd);
          }
        return -1;
      }

      /// The addresses an endpoint binds: @a host's, or every interface (IPv6 and
      /// IPv4 where the host has both, IPv4 alone where it has no IPv6).
      addrinfo *resolve (const std::string &host, const char *service, int family)
      {
        addrinfo hints;
        std::memset (&hints, 0, sizeof hints);
        hints.ai_family = family;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
        addrinfo *list = nullptr;
        if (::getaddrinfo (host.empty () ? nullptr : host.c_str (), service, &hints, &list) != 0)
          return nullptr;
        return list;
      }
    }

    Listener::~Listener ()
    {
      this->close ();
    }

    void Listener::close ()
    {
      if (this->fd_ >= 0)
        {
          ::close (this->fd_);
          this->fd_ = -1;
        }
    }

    bool Listener::open (const Endpoint_Spec &spec, bool dotted_decimal, std::string &error)
    {
      char service[8];
      std::snprintf (service, sizeof service, "%u", static_cast<unsigned> (spec.port));
      std::string const where = spec.host + ":" + service;
      bool const everywhere = spec.host.empty ();
      std::unique_ptr<addrinfo, Addrinfo_Deleter> list (
        resolve (spec.host, service, everywhere ? AF_INET6 : AF_UNSPEC));
      if (!list && !everywhere)
        {
          error = "cannot resolve host '" + spec.host + "'";
          return false;
        }
      const addrinfo *bound = nullptr;
      int fd = list ? listen_on (list.get (), where, bound, error) : -1;
      if (fd < 0 && everywhere)
        {
          // A host without IPv6.
          list.reset (resolve (spec.host, service, AF_INET));
          fd = list ? listen_on (list.get (), where, bound, error) : -1;
        }
      if (fd < 0)
        return false;

      sockaddr_storage local;
      socklen_t len = sizeof local;
      ::getsockname (fd, reinterpret_cast<sockaddr *> (&local), &len);
      this->port_ =
        ntohs (local.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6 *> (&local)->sin6_port
                                           : reinterpret_cast<sockaddr_in *> (&local)->sin_port);
      this->ior_hosts_.clear ();
      if (!spec.hostname_in_ior.empty ())
        this->ior_hosts_.push_back (spec.hostname_in_ior);
      else if (everywhere && dotted_decimal)
        this->name_every_family (bound->ai_family == AF_INET6);
      else if (everywhere)
        this->ior_hosts_.push_back (host_name ()); // resolves to each family it has
      else if (dotted_decimal)
        this->ior_hosts_.push_back (numeric_host (reinterpret_cast<sockaddr *> (&local), len));
      else
        this->ior_hosts_.push_back (spec.host);
      this->fd_ = fd;
      return true;
    }

    void Listener::name_every_family (bool dual_stack)
    {
      // The host's IPv4 address first, which every client can reach, then its IPv6 one
      // when the socket takes both and the host has one.
      std::string const v4 = host_address (AF_INET);
      this->ior_hosts_.push_back (v4.empty () ? "127.0.0.1" : v4);
      std::string const v6 = dual_stack ? host_address (AF_INET6) : std::string ();
      if (!v6.empty ())
        this->ior_hosts_.push_back (v6);
    }

    int Listener::accept ()
    {
      for (;;)
        {
          int const fd = ::accept4 (this->fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
          if (fd >= 0 || errno != EINTR)
            return fd;
        }
    }
  }
}
