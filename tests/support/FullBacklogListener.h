// A loopback listener whose backlog is full: it never accepts, and the one connection its
// backlog holds is its own, so the kernel drops every other SYN and a connect to it never
// completes its handshake, as to a host that does not answer. For tests of connects given
// up or timed out.
#ifndef TOVUFM_TESTS_SUPPORT_FULL_BACKLOG_LISTENER_H
#define TOVUFM_TESTS_SUPPORT_FULL_BACKLOG_LISTENER_H

#include "LoopbackListen.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

class FullBacklogListener
{
public:
  FullBacklogListener ()
  {
    // A backlog of 0 holds one connection: the filler's.
    sockaddr_in address;
    listener_ = listen_on_loopback (0, address);
    port_ = ntohs (address.sin_port);
    filler_ = ::socket (AF_INET, SOCK_STREAM, 0);
    if (filler_ < 0
        || ::connect (filler_, reinterpret_cast<sockaddr *> (&address), sizeof address) != 0)
      {
        if (filler_ >= 0)
          ::close (filler_);
        ::close (listener_);
        throw std::runtime_error ("cannot fill the listener's backlog");
      }
  }
  ~FullBacklogListener ()
  {
    ::close (filler_);
    ::close (listener_);
  }
  FullBacklogListener (const FullBacklogListener &) = delete;
  FullBacklogListener &operator= (const FullBacklogListener &) = delete;

  int port () const { return port_; }

  /// True once a socket of this host is connecting to the listener (SYN sent, no answer),
  /// as /proc/net/tcp shows; at most 60 s.
  bool wait_for_connect_attempt () const
  {
    for (int i = 0; i < 6000; ++i)
      {
        if (connecting ())
          return true;
        std::this_thread::sleep_for (std::chrono::milliseconds (10));
      }
    return false;
  }

private:
  bool connecting () const
  {
    char remote[16];
    std::snprintf (remote, sizeof remote, "0100007F:%04X", static_cast<unsigned> (port_));
    std::ifstream table ("/proc/net/tcp");
    std::string line;
    std::getline (table, line); // the header
    while (std::getline (table, line))
      {
        std::istringstream fields (line);
        std::string slot, local, rem, state;
        fields >> slot >> local >> rem >> state;
        if (rem == remote && state == "02") // TCP_SYN_SENT
          return true;
      }
    return false;
  }

  int listener_ = -1;
  int filler_ = -1;
  int port_ = 0;
};

#endif
