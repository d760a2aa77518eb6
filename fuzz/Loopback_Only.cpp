// The fuzz targets must talk to 127.0.0.1 and ::1 alone, whatever address a fuzzed IOR,
// object URL or location forward names. These definitions take the place of the C
// library's for the whole process: a name is resolved only when it is a numeric loopback
// address or "localhost" (no DNS query ever leaves the machine), and a connection to any
// other address is refused. A target may allow one loopback port alone, so that nothing
// it is fed reaches another program's server on this machine.
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <netdb.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>

#include "Loopback_Only.h"

namespace
{
  unsigned short allowed_port = 0;

  unsigned short port_of (const struct sockaddr *a)
  {
    if (a->sa_family == AF_INET)
      return ntohs (reinterpret_cast<const struct sockaddr_in *> (a)->sin_port);
    return ntohs (reinterpret_cast<const struct sockaddr_in6 *> (a)->sin6_port);
  }

  bool is_loopback (const struct sockaddr *a)
  {
    if (a == nullptr)
      return false;
    if (a->sa_family == AF_INET)
      {
        const struct sockaddr_in *in = reinterpret_cast<const struct sockaddr_in *> (a);
        return (ntohl (in->sin_addr.s_addr) >> 24) == 127;
      }
    if (a->sa_family == AF_INET6)
      {
        const struct sockaddr_in6 *in6 = reinterpret_cast<const struct sockaddr_in6 *> (a);
        return IN6_IS_ADDR_LOOPBACK (&in6->sin6_addr) != 0;
      }
    return a->sa_family == AF_UNIX;
  }

  template <typename F> F next (const char *name)
  {
    return reinterpret_cast<F> (dlsym (RTLD_NEXT, name));
  }
}

extern "C" int
connect (int fd, const struct sockaddr *address, socklen_t length)
{
  typedef int (*Connect) (int, const struct sockaddr *, socklen_t);
  static Connect const real = next<Connect> ("connect");
  if (!is_loopback (address) || real == nullptr
      || (allowed_port != 0 && address->sa_family != AF_UNIX && port_of (address) != allowed_port))
    {
      errno = ECONNREFUSED;
      return -1;
    }
  return real (fd, address, length);
}

extern "C" int
getaddrinfo (const char *node, const char *service, const struct addrinfo *hints,
             struct addrinfo **result)
{
  typedef int (*Getaddrinfo) (const char *, const char *, const struct addrinfo *,
                              struct addrinfo **);
  static Getaddrinfo const real = next<Getaddrinfo> ("getaddrinfo");
  if (real == nullptr)
    return EAI_FAIL;
  if (node != nullptr && std::strcmp (node, "localhost") != 0)
    {
      // Numeric addresses only: nothing is looked up.
      struct addrinfo numeric = {};
      if (hints != nullptr)
        numeric = *hints;
      numeric.ai_flags |= AI_NUMERICHOST;
      return real (node, service, &numeric, result);
    }
  return real (node, service, hints, result);
}

void
tovufm_fuzz::allow_only_port (unsigned short port)
{
  allowed_port = port;
}
