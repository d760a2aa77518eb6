// Starts omniNames, the naming service of Debian's omniORB, on 127.0.0.1 for one test,
// with a fresh log directory, and stops it again.
#ifndef TOVUFM_TESTS_TOOLS_NAMING_SERVICE_PROCESS_H
#define TOVUFM_TESTS_TOOLS_NAMING_SERVICE_PROCESS_H

#include <sys/types.h>

#include <string>

class NamingServiceProcess
{
public:
  /// Starts @a executable on a free port and waits until it accepts connections. Throws
  /// std::runtime_error when it does not come up.
  explicit NamingServiceProcess (const std::string &executable);
  ~NamingServiceProcess ();
  NamingServiceProcess (const NamingServiceProcess &) = delete;
  NamingServiceProcess &operator= (const NamingServiceProcess &) = delete;

  unsigned short port () const { return port_; }
  /// "corbaloc::127.0.0.1:PORT/NameService", the root context.
  std::string root_url () const;

private:
  void stop ();

  std::string dir_;
  unsigned short port_ = 0;
  pid_t pid_ = -1;
};

/// A port on 127.0.0.1 that nothing listens on right now.
unsigned short free_loopback_port ();

#endif
