/*
 * Starts a naming service as a child process, waits until it is usable, and ends it again. The
 * constructor makes a private directory, then repeats pick a port, spawn and poll until a child
 * both reports its root context in its log and accepts a connection; pid_ stays negative until
 * that has happened and is what the retry loop and stop() go by. Child output goes to a file in
 * that directory, which says_started reads back. The destructor stops the child before it deletes
 * the directory.
 */
#include "NamingServiceProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <vector>

extern char **environ;

namespace
{

  // Port 0 is a legal argument: free_loopback_port passes it to bind so that the kernel chooses a
  // port. Both fields are stored in network byte order.
  sockaddr_in loopback (unsigned short port)
  {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons (port);
    a.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
    return a;
  }

  // Makes a real TCP connection and drops it at once. It shows that somebody listens on the port,
  // not who, so the constructor also reads the child's own log.
  bool accepts (unsigned short port)
  {
    const int s = ::socket (AF_INET, SOCK_STREAM, 0);
    if (s < 0)
      return false;
    sockaddr_in a = loopback (port);
    const bool ok = ::connect (s, reinterpret_cast<sockaddr *> (&a), sizeof a) == 0;
    ::close (s);
    return ok;
  }

  // omniNames says so in its own output once it has made its root context.
  bool says_started (const std::string &log)
  {
    std::ifstream in (log);
    const std::string text ((std::istreambuf_iterator<char> (in)),
                            std::istreambuf_iterator<char> ());
    return text.find ("Root context is") != std::string::npos;
  }

} // namespace

// Binds to port 0 and asks getsockname which port the kernel picked. The socket is closed before
// returning, so the port is merely free at that moment and callers have to cope with losing it.
unsigned short
free_loopback_port ()
{
  const int s = ::socket (AF_INET, SOCK_STREAM, 0);
  if (s < 0)
    throw std::runtime_error ("socket failed");
  sockaddr_in a = loopback (0);
  socklen_t len = sizeof a;
  if (::bind (s, reinterpret_cast<sockaddr *> (&a), sizeof a) != 0
      || ::getsockname (s, reinterpret_cast<sockaddr *> (&a), &len) != 0)
    {
      ::close (s);
      throw std::runtime_error ("cannot find a free port");
    }
  ::close (s);
  return ntohs (a.sin_port);
}

NamingServiceProcess::NamingServiceProcess (const std::string &executable)
{
  const char *tmp = std::getenv ("TMPDIR");
  std::string pattern = std::string (tmp && *tmp ? tmp : "/tmp") + "/tovufm-names-XXXXXX";
  // mkdtemp replaces the X characters in place, so it needs a writable, zero-terminated buffer.
  std::vector<char> buffer (pattern.begin (), pattern.end ());
  buffer.push_back ('\0');
  if (!::mkdtemp (buffer.data ()))
    throw std::runtime_error ("mkdtemp failed");
  dir_ = buffer.data ();

  // The port may be taken between the probe and omniNames' bind: try a few.
  for (int attempt = 0; attempt < 5 && pid_ < 0; ++attempt)
    {
      port_ = free_loopback_port ();
      const std::string port = std::to_string (port_);
      const std::string endpoint = "giop:tcp:127.0.0.1:" + port;
      std::vector<std::string> args = { executable, "-start",       port,    "-logdir",
                                        dir_,       "-ORBendPoint", endpoint };
      // argv holds pointers into the strings of args, as envp does into env_strings. Neither
      // vector of strings may change or go away before posix_spawn returns.
      std::vector<char *> argv;
      for (auto &arg : args)
        argv.push_back (arg.data ());
      argv.push_back (nullptr);
      // The site's omniORB configuration must not change the test.
      std::vector<std::string> env_strings = { "OMNIORB_CONFIG=/dev/null" };
      for (char **e = environ; *e; ++e)
        if (std::strncmp (*e, "OMNIORB_CONFIG=", 15) != 0)
          env_strings.push_back (*e);
      std::vector<char *> envp;
      for (auto &e : env_strings)
        envp.push_back (e.data ());
      envp.push_back (nullptr);

      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init (&actions);
      const std::string log = dir_ + "/omniNames.out";
      // Both streams open the same file separately; O_APPEND makes each write go to the end, so
      // neither overwrites the other.
      posix_spawn_file_actions_addopen (&actions, STDOUT_FILENO, log.c_str (),
                                        O_WRONLY | O_CREAT | O_APPEND, 0644);
      posix_spawn_file_actions_addopen (&actions, STDERR_FILENO, log.c_str (),
                                        O_WRONLY | O_CREAT | O_APPEND, 0644);
      posix_spawn_file_actions_addopen (&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
      pid_t pid = -1;
      const int rc =
        ::posix_spawn (&pid, executable.c_str (), &actions, nullptr, argv.data (), envp.data ());
      posix_spawn_file_actions_destroy (&actions);
      if (rc != 0)
        throw std::runtime_error ("cannot start " + executable + ": " + std::strerror (rc));

      const auto deadline = std::chrono::steady_clock::now () + std::chrono::seconds (10);
      while (std::chrono::steady_clock::now () < deadline)
        {
          int status = 0;
          if (::waitpid (pid, &status, WNOHANG) == pid)
            {
              pid = -1; // exited: the port was taken, or a log was left over
              break;
            }
          // The port accepting is not enough: another process may have taken it between the
          // probe and omniNames' bind, and ours then exits. Ours has started when it says so
          // and is still there once the port accepts.
          if (says_started (log) && accepts (port_))
            {
              // A child that lost its port may still be shutting down here. After this pause a
              // second waitpid tells it from one that stays up.
              std::this_thread::sleep_for (std::chrono::milliseconds (100));
              if (::waitpid (pid, &status, WNOHANG) == pid)
                {
                  pid = -1;
                  break;
                }
              pid_ = pid;
              break;
            }
          std::this_thread::sleep_for (std::chrono::milliseconds (20));
        }
      // A positive pid with pid_ still unset means the deadline passed with the child alive. It is
      // killed and reaped before the next attempt.
      if (pid_ < 0 && pid > 0)
        {
          ::kill (pid, SIGKILL);
          ::waitpid (pid, nullptr, 0);
        }
      // A failed start may leave a log behind, which -start would refuse next time.
      for (const auto &entry : std::filesystem::directory_iterator (dir_))
        if (pid_ < 0 && entry.path ().extension () == ".log")
          std::filesystem::remove (entry.path ());
    }
  if (pid_ < 0)
    {
      std::filesystem::remove_all (dir_);
      throw std::runtime_error ("omniNames did not start");
    }
}

NamingServiceProcess::~NamingServiceProcess ()
{
  stop ();
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all (dir_, ignored);
}

void
NamingServiceProcess::stop ()
{
  // Makes a second call, or one without a child, do nothing.
  if (pid_ <= 0)
    return;
  ::kill (pid_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now () + std::chrono::seconds (5);
  int status = 0;
  // Zero means the child is still running. After five seconds SIGKILL replaces SIGTERM, and the
  // blocking waitpid then reaps the child.
  while (::waitpid (pid_, &status, WNOHANG) == 0)
    {
      if (std::chrono::steady_clock::now () > deadline)
        {
          ::kill (pid_, SIGKILL);
          ::waitpid (pid_, &status, 0);
          break;
        }
      std::this_thread::sleep_for (std::chrono::milliseconds (10));
    }
  pid_ = -1;
}

std::string
NamingServiceProcess::root_url () const
{
  return "corbaloc::127.0.0.1:" + std::to_string (port_) + "/NameService";
}
