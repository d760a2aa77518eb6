// A loopback listener that takes connections into its backlog and never answers: a server
// that hangs before its first reply, for tests of time-outs and of calls given up.
#ifndef TOVUFM_TESTS_SUPPORT_SILENT_LISTENER_H
#define TOVUFM_TESTS_SUPPORT_SILENT_LISTENER_H

#include "LoopbackListen.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

class SilentListener
{
public:
  SilentListener ()
  {
    sockaddr_in address;
    fd_ = listen_on_loopback (8, address);
    port_ = ntohs (address.sin_port);
  }
  ~SilentListener () { ::close (fd_); }
  SilentListener (const SilentListener &) = delete;
  SilentListener &operator= (const SilentListener &) = delete;

  int port () const { return port_; }
  /// True once a connection waits in the backlog (at most 60 s).
  bool wait_for_connection () const
  {
    pollfd p = { fd_, POLLIN, 0 };
    return ::poll (&p, 1, 60000) == 1;
  }

private:
  int fd_ = -1;
  int port_ = 0;
};

#endif
