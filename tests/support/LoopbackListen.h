// A listening TCP socket on 127.0.0.1 at an ephemeral port, for the listeners that stand in
// for servers in the tests.
#ifndef TOVUFM_TESTS_SUPPORT_LOOPBACK_LISTEN_H
#define TOVUFM_TESTS_SUPPORT_LOOPBACK_LISTEN_H

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

/// The listening descriptor, with a backlog of @a backlog; @a address is where it listens.
inline int
listen_on_loopback (int backlog, sockaddr_in &address)
{
  const int fd = ::socket (AF_INET, SOCK_STREAM, 0);
  address = sockaddr_in{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (fd < 0 || ::bind (fd, reinterpret_cast<sockaddr *> (&address), sizeof address) != 0
      || ::listen (fd, backlog) != 0
      || ::getsockname (fd, reinterpret_cast<sockaddr *> (&address), &length) != 0)
    {
      if (fd >= 0)
        ::close (fd);
      throw std::runtime_error ("no loopback listener");
    }
  return fd;
}

#endif
