/*
 * Runs a test peer as a child process for as long as one object lives. Construction makes a
 * private directory, spawns the executable with that path, polls until a file named ready appears
 * there, then loads five object references from files beside it. running () reaps the child
 * without blocking, and stop () and describe () build on it through the shared pid_ and status_; a
 * pid_ of -1 means there is no child left to signal or wait for. The child is stopped before its
 * directory is removed.
 */
#include "PeerProcess.h"
#include "TempDir.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char **environ;

namespace
{

  std::string make_peer_dir ()
  {
    std::string dir = make_temp_dir ("tovufm-peer");
    if (dir.empty ())
      throw std::runtime_error ("PeerProcess: mkdtemp failed: "
                                + std::string (std::strerror (errno)));
    return dir;
  }

  bool exists (const std::string &path)
  {
    struct stat st;
    return ::stat (path.c_str (), &st) == 0;
  }

  std::string describe_status (int status)
  {
    if (WIFEXITED (status))
      return "exited with status " + std::to_string (WEXITSTATUS (status));
    if (WIFSIGNALED (status))
      return "was killed by signal " + std::to_string (WTERMSIG (status)) + " ("
             + ::strsignal (WTERMSIG (status)) + ")";
    // The starting value of status_, which stays when waitpid could not deliver the child's end.
    if (status == -1)
      return "has ended, how is not known (reaped elsewhere)";
    return "was stopped";
  }

} // namespace

PeerProcess::PeerProcess (const std::string &executable) : PeerProcess (executable, Options ()) {}

PeerProcess::PeerProcess (const std::string &executable, const Options &options)
{
  dir_ = make_peer_dir ();
  try
    {
      start (executable, options);
    }
  catch (...)
    {
      // No destructor runs for an object whose constructor throws, so the child and directory are
      // cleaned up here. If the spawn itself failed, stop () finds no child and returns at once.
      stop (std::chrono::milliseconds (1000));
      remove_dir ();
      throw;
    }
}

PeerProcess::~PeerProcess ()
{
  stop ();
  remove_dir ();
}

void
PeerProcess::start (const std::string &executable, const Options &options)
{
  // argv will point into these strings, so args must not change once the pointers are taken.
  std::vector<std::string> args = { executable, "--ior-dir", dir_, "--mode", options.mode };
  args.insert (args.end (), options.extra_args.begin (), options.extra_args.end ());
  std::vector<char *> argv;
  for (auto &a : args)
    argv.push_back (a.data ());
  argv.push_back (nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init (&actions);
  if (!options.stderr_path.empty ())
    posix_spawn_file_actions_addopen (&actions, STDERR_FILENO, options.stderr_path.c_str (),
                                      O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_addopen (&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

  // The peer blocks its stop signals itself; it must not inherit a mask or
  // ignored dispositions from the test process.
  posix_spawnattr_t attr;
  posix_spawnattr_init (&attr);
  sigset_t none, defaults;
  sigemptyset (&none);
  sigemptyset (&defaults);
  sigaddset (&defaults, SIGTERM);
  sigaddset (&defaults, SIGINT);
  sigaddset (&defaults, SIGPIPE);
  posix_spawnattr_setsigmask (&attr, &none);
  posix_spawnattr_setsigdefault (&attr, &defaults);
  posix_spawnattr_setflags (&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  const int rc = posix_spawn (&pid_, executable.c_str (), &actions, &attr, argv.data (), environ);
  posix_spawn_file_actions_destroy (&actions);
  posix_spawnattr_destroy (&attr);
  if (rc != 0)
    {
      // A failed posix_spawn leaves pid_ unspecified; -1 keeps stop () from signalling some other
      // process.
      pid_ = -1;
      throw std::runtime_error ("PeerProcess: cannot start " + executable + ": "
                                + std::strerror (rc));
    }

  const auto deadline = std::chrono::steady_clock::now () + options.ready_timeout;
  const std::string ready = dir_ + "/ready";
  while (!exists (ready))
    {
      // This call also reaps an exited peer, which is what fills status_ for the message.
      if (!running ())
        throw std::runtime_error ("PeerProcess: " + executable + " " + describe_status (status_)
                                  + " before it was ready");
      if (std::chrono::steady_clock::now () > deadline)
        throw std::runtime_error ("PeerProcess: " + executable + " not ready within "
                                  + std::to_string (options.ready_timeout.count ()) + " ms");
      std::this_thread::sleep_for (std::chrono::milliseconds (5));
    }
  // Each file is read once without a retry, so the peer has to finish all five before it creates
  // ready.
  manager_ior_ = read_ior ("manager.ior");
  supplier_ior_ = read_ior ("supplier.ior");
  consumer_ior_ = read_ior ("consumer.ior");
  echo_ior_ = read_ior ("echo.ior");
  control_ior_ = read_ior ("control.ior");
}

std::string
PeerProcess::read_ior (const char *name) const
{
  std::ifstream in (dir_ + "/" + name);
  std::string ior;
  std::getline (in, ior);
  // A missing file leaves ior empty, which fails this comparison too.
  if (ior.compare (0, 4, "IOR:") != 0)
    throw std::runtime_error ("PeerProcess: no IOR in " + dir_ + "/" + name);
  return ior;
}

bool
PeerProcess::running ()
{
  // waitpid would take 0 or -1 as a request for other children, so those values stop here.
  if (pid_ <= 0)
    return false;
  int status = 0;
  const pid_t r = ::waitpid (pid_, &status, WNOHANG);
  if (r == 0)
    return true;
  if (r == pid_)
    status_ = status;
  // Reached after a reap and after a waitpid error alike, because the number may soon belong to
  // another process.
  pid_ = -1;
  return false;
}

std::string
PeerProcess::describe ()
{
  return running () ? std::string ("still runs") : describe_status (status_);
}

int
PeerProcess::stop (std::chrono::milliseconds grace)
{
  if (!running ())
    return status_;
  const pid_t pid = pid_;
  ::kill (pid, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now () + grace;
  while (running ())
    {
      if (std::chrono::steady_clock::now () > deadline)
        {
          ::kill (pid, SIGKILL);
          // SIGKILL cannot be caught or blocked, so a wait without WNOHANG is enough to collect
          // the end.
          int status = 0;
          while (::waitpid (pid, &status, 0) < 0 && errno == EINTR)
            {
            }
          status_ = status;
          pid_ = -1;
          break;
        }
      std::this_thread::sleep_for (std::chrono::milliseconds (5));
    }
  return status_;
}

void
PeerProcess::remove_dir ()
{
  if (dir_.empty ())
    return;
  // Errors are dropped because the destructor calls this and must not throw.
  std::error_code ignored;
  std::filesystem::remove_all (dir_, ignored);
  dir_.clear ();
}
