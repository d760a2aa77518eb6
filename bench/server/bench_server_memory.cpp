// What clients that send large requests and never finish them make a server of this ORB
// hold: the server runs in a child process (an ORB on 127.0.0.1 with its root POA active),
// and the parent opens N connections that each send all of an S MiB Request but its last
// octet, then waits. The server's resident memory is read from /proc before, while they
// are held (after the wait) and once the clients have gone, with the number of
// connections the server closed meanwhile.
//
//   bench_server_memory [--connections N] [--mib S] [--hold-seconds T] [-ORB... options]
//
// The -ORB options go to the server (e.g. -ORBMaxServerBufferedBytes, -ORBServerReadTimeout).
#include "tao/ORB.h"
#include "tao/PortableServer/PortableServer.h"
#include "tao/Stub.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
  struct Settings
  {
    int connections = 4;
    std::size_t mib = 60;
    int hold_seconds = 5;
    std::vector<std::string> orb_options;
  };

  Settings parse (int argc, char **argv)
  {
    Settings s;
    for (int i = 1; i < argc; ++i)
      {
        std::string const a = argv[i];
        bool const has_value = i + 1 < argc;
        if (a == "--connections" && has_value)
          s.connections = std::atoi (argv[++i]);
        else if (a == "--mib" && has_value)
          s.mib = std::strtoul (argv[++i], nullptr, 10);
        else if (a == "--hold-seconds" && has_value)
          s.hold_seconds = std::atoi (argv[++i]);
        else
          s.orb_options.push_back (a);
      }
    return s;
  }

  /// The child: serves until killed, after writing its port to @a out.
  [[noreturn]] void serve (const Settings &s, int out)
  {
    std::vector<std::string> args = { "bench_server", "-ORBListenEndpoints", "iiop://127.0.0.1:0" };
    args.insert (args.end (), s.orb_options.begin (), s.orb_options.end ());
    std::vector<char *> argv;
    for (std::string &a : args)
      argv.push_back (&a[0]);
    int argc = static_cast<int> (argv.size ());
    CORBA::ORB_var orb = CORBA::ORB_init (argc, argv.data ());
    CORBA::Object_var obj = orb->resolve_initial_references ("RootPOA");
    PortableServer::POA_var poa = PortableServer::POA::_narrow (obj.in ());
    PortableServer::POAManager_var manager = poa->the_POAManager ();
    manager->activate ();
    CORBA::Object_var ref = poa->create_reference ("IDL:Bench/Target:1.0");
    unsigned short const port = ref->_stubobj ()->iiop_profiles ().at (0).endpoint.port;
    if (::write (out, &port, sizeof port) != sizeof port)
      std::_Exit (1);
    orb->run ();
    std::_Exit (0);
  }

  /// A memory figure of /proc/PID/status ("VmRSS:", "VmHWM:"), in KiB.
  long status_kib (pid_t pid, const char *field)
  {
    std::ifstream status ("/proc/" + std::to_string (pid) + "/status");
    std::string word;
    while (status >> word)
      if (word == field)
        {
          long kib = 0;
          status >> kib;
          return kib;
        }
    return -1;
  }

  /// All of a GIOP 1.2 Request of @a size octets but its last octet.
  std::vector<char> partial_request (std::size_t size)
  {
    std::vector<char> m (size - 1, 0);
    const char header[8] = { 'G', 'I', 'O', 'P', 1, 2, 1, 0 };
    std::memcpy (m.data (), header, sizeof header);
    std::uint32_t const body = static_cast<std::uint32_t> (size - 12);
    std::memcpy (m.data () + 8, &body, sizeof body); // little-endian, as flagged
    return m;
  }

  int connect_to (unsigned short port)
  {
    int const fd = ::socket (AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
    a.sin_port = htons (port);
    if (fd < 0 || ::connect (fd, reinterpret_cast<sockaddr *> (&a), sizeof a) != 0)
      {
        std::perror ("connect");
        std::exit (1);
      }
    return fd;
  }

  void send_all (int fd, const std::vector<char> &m)
  {
    std::size_t sent = 0;
    while (sent < m.size ())
      {
        ssize_t const n = ::send (fd, m.data () + sent, m.size () - sent, MSG_NOSIGNAL);
        if (n <= 0)
          return; // the server closed the connection
        sent += static_cast<std::size_t> (n);
      }
  }

  /// The server closed @a fd (a read finds its end, or it was reset).
  bool closed_by_server (int fd)
  {
    pollfd p = { fd, POLLIN, 0 };
    char c;
    return ::poll (&p, 1, 0) == 1 && ::recv (fd, &c, 1, MSG_DONTWAIT) <= 0;
  }
}

int
main (int argc, char **argv)
{
  Settings const s = parse (argc, argv);
  int pipe_fds[2];
  if (::pipe (pipe_fds) != 0)
    return 1;
  pid_t const server = ::fork ();
  if (server == 0)
    serve (s, pipe_fds[1]);
  unsigned short port = 0;
  if (::read (pipe_fds[0], &port, sizeof port) != sizeof port)
    return 1;
  std::vector<char> const partial = partial_request (s.mib << 20);
  std::this_thread::sleep_for (std::chrono::milliseconds (300));
  long const before = status_kib (server, "VmRSS:");

  std::vector<int> fds;
  for (int i = 0; i != s.connections; ++i)
    fds.push_back (connect_to (port));
  auto const start = std::chrono::steady_clock::now ();
  std::vector<std::thread> senders;
  for (int fd : fds)
    senders.emplace_back ([fd, &partial] { send_all (fd, partial); });
  for (std::thread &t : senders)
    t.join ();
  double const sending =
    std::chrono::duration<double> (std::chrono::steady_clock::now () - start).count ();
  std::this_thread::sleep_for (std::chrono::seconds (s.hold_seconds));
  long const held = status_kib (server, "VmRSS:");
  long const peak = status_kib (server, "VmHWM:");
  int closed = 0;
  for (int fd : fds)
    closed += closed_by_server (fd) ? 1 : 0;

  for (int fd : fds)
    ::close (fd);
  std::this_thread::sleep_for (std::chrono::seconds (1));
  long const after = status_kib (server, "VmRSS:");
  ::kill (server, SIGKILL);
  ::waitpid (server, nullptr, 0);

  std::printf ("%d connections x %zu MiB partial requests (sent in %.1f s, held %d s)\n",
               s.connections, s.mib, sending, s.hold_seconds);
  std::printf ("server RSS: %.1f MiB before, %.1f MiB while held (+%.1f; peak %.1f), %.1f MiB "
               "after the clients left; %d of %d connections closed by the server\n",
               before / 1024.0, held / 1024.0, (held - before) / 1024.0, peak / 1024.0,
               after / 1024.0, closed, s.connections);
  return 0;
}
