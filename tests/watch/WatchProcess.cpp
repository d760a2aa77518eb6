/*
 * Runs a child process for a test with its standard output and error redirected to files in a
 * temporary folder, so that the output can be polled while the child still runs. Construction
 * makes the folder and spawns the child; wait_for, running and wait then poll, sharing pid_ and
 * status_, and the destructor kills a child that is left and deletes the folder. Whichever call
 * reaps the child sets pid_ to -1, which turns later signals into no-ops. The free functions find
 * a port, split text, and evaluate Python over JSON Lines through the same spawn helper.
 */
#include "WatchProcess.h"

#include "ChildEnvironment.h"
#include "TempDir.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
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

  std::string make_dir ()
  {
    std::string dir = make_temp_dir ("tovufm-watch-test");
    if (dir.empty ())
      throw std::runtime_error ("mkdtemp failed");
    return dir;
  }

  std::string read_file (const std::string &path)
  {
    std::ifstream in (path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf ();
    return s.str ();
  }

  // Returns the error number of posix_spawn itself, 0 on success, so callers pass it to strerror
  // instead of reading errno. pid is meaningful only after 0.
  int
  spawn (const std::vector<std::string> &argv_strings, const std::vector<std::string> &env_strings,
         const std::string &out, const std::string &err, pid_t &pid)
  {
    // The pointers borrow the buffers of the caller's strings, which outlive the call; both arrays
    // must end with a null pointer.
    std::vector<char *> argv, envp;
    for (const auto &a : argv_strings)
      argv.push_back (const_cast<char *> (a.c_str ()));
    argv.push_back (nullptr);
    for (const auto &e : env_strings)
      envp.push_back (const_cast<char *> (e.c_str ()));
    envp.push_back (nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_addopen (&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen (&actions, STDOUT_FILENO, out.c_str (),
                                      O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen (&actions, STDERR_FILENO, err.c_str (),
                                      O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The client decides about its signals itself: nothing blocked or ignored is inherited.
    posix_spawnattr_t attr;
    posix_spawnattr_init (&attr);
    sigset_t none, defaults;
    sigemptyset (&none);
    sigemptyset (&defaults);
    sigaddset (&defaults, SIGINT);
    sigaddset (&defaults, SIGTERM);
    sigaddset (&defaults, SIGPIPE);
    posix_spawnattr_setsigmask (&attr, &none);
    posix_spawnattr_setsigdefault (&attr, &defaults);
    // Without these flags the mask and the default set stored above would be ignored.
    posix_spawnattr_setflags (&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const int rc = ::posix_spawn (&pid, argv[0], &actions, &attr, argv.data (), envp.data ());
    posix_spawn_file_actions_destroy (&actions);
    posix_spawnattr_destroy (&attr);
    return rc;
  }

} // namespace

WatchProcess::WatchProcess (const std::string &executable, const std::vector<std::string> &args,
                            const std::map<std::string, std::string> &env,
                            const std::string &stdout_path)
  : dir_ (make_dir ())
{
  std::vector<std::string> argv = { executable };
  argv.insert (argv.end (), args.begin (), args.end ());
  const std::vector<std::string> envs = child_environment (env);
  const int rc =
    spawn (argv, envs, stdout_path.empty () ? dir_ + "/out" : stdout_path, dir_ + "/err", pid_);
  if (rc != 0)
    throw std::runtime_error ("cannot start " + executable + ": " + std::strerror (rc));
}

WatchProcess::~WatchProcess ()
{
  if (running ())
    {
      ::kill (pid_, SIGKILL);
      // Reaps the killed child before its folder is deleted.
      wait (std::chrono::milliseconds (5000));
    }
  std::error_code ignored;
  std::filesystem::remove_all (dir_, ignored);
}

std::string
WatchProcess::out () const
{
  return read_file (dir_ + "/out");
}
std::string
WatchProcess::err () const
{
  return read_file (dir_ + "/err");
}
std::vector<std::string>
WatchProcess::out_lines () const
{
  return lines_of (out ());
}

bool
WatchProcess::wait_for (const std::function<bool (const std::string &, const std::string &)> &ready,
                        std::chrono::milliseconds timeout)
{
  const auto deadline = std::chrono::steady_clock::now () + timeout;
  for (;;)
    {
      if (ready (out (), err ()))
        return true;
      // The condition is checked once more, because the child may have written its last output
      // between the check above and its exit.
      if (std::chrono::steady_clock::now () > deadline || !running ())
        return ready (out (), err ());
      std::this_thread::sleep_for (std::chrono::milliseconds (20));
    }
}

void
WatchProcess::signal (int signal_number)
{
  if (pid_ > 0)
    ::kill (pid_, signal_number);
}

bool
WatchProcess::running ()
{
  if (pid_ <= 0)
    return false;
  int status = 0;
  // WNOHANG makes this a poll: 0 means still running, while the child's own pid means it has ended
  // and is now reaped, so its status can be read only this once.
  const pid_t r = ::waitpid (pid_, &status, WNOHANG);
  if (r == 0)
    return true;
  if (r == pid_)
    status_ = WIFEXITED (status) ? WEXITSTATUS (status) : -1;
  // A reaped pid may be reused by the system, so it is forgotten here and signal() can't hit
  // another process.
  pid_ = -1;
  return false;
}

int
WatchProcess::wait (std::chrono::milliseconds timeout)
{
  const auto deadline = std::chrono::steady_clock::now () + timeout;
  while (running ())
    {
      if (std::chrono::steady_clock::now () > deadline)
        {
          ::kill (pid_, SIGKILL);
          // SIGKILL can't be caught, so a blocking wait is enough; it is repeated when a signal
          // interrupts it.
          int status = 0;
          while (::waitpid (pid_, &status, 0) < 0 && errno == EINTR)
            {
            }
          pid_ = -1;
          status_ = -1;
          break;
        }
      std::this_thread::sleep_for (std::chrono::milliseconds (5));
    }
  return status_;
}

unsigned short
free_port ()
{
  // The zeroed address asks for port 0, so bind picks a free one and getsockname reads it back.
  const int fd = ::socket (AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (fd < 0 || ::bind (fd, reinterpret_cast<sockaddr *> (&address), sizeof address) != 0
      || ::getsockname (fd, reinterpret_cast<sockaddr *> (&address), &length) != 0)
    throw std::runtime_error ("no free loopback port");
  ::close (fd);
  return ntohs (address.sin_port);
}

std::vector<std::string>
lines_of (const std::string &text)
{
  // "a\nb" and "a\nb\n" both give two lines, since a last line counts without its newline; empty
  // text gives none.
  std::vector<std::string> lines;
  std::istringstream s (text);
  for (std::string line; std::getline (s, line);)
    lines.push_back (line);
  return lines;
}

std::string
json_lines_eval (const std::string &json_lines, const std::string &expr)
{
  const std::string dir = make_dir ();
  {
    // The temporary stream closes at the end of this statement, so the data is on file before
    // Python opens it.
    std::ofstream (dir + "/in", std::ios::binary) << json_lines;
  }
  const std::string program =
    "import json,sys\n"
    "rows=[json.loads(line) for line in open(sys.argv[1],encoding='utf-8').read().splitlines()]\n"
    "print("
    + expr + ")";
  // The whole environment is handed on, PATH included, by which env finds python3.
  std::vector<std::string> env;
  for (char **e = environ; *e; ++e)
    env.push_back (*e);
  pid_t pid = -1;
  if (spawn ({ "/usr/bin/env", "python3", "-c", program, dir + "/in" }, env, dir + "/out",
             dir + "/err", pid)
      != 0)
    throw std::runtime_error ("cannot start python3");
  int status = 0;
  while (::waitpid (pid, &status, 0) < 0 && errno == EINTR)
    {
    }
  // Both files are read before the folder goes, as err is needed for the exception.
  const std::string out = read_file (dir + "/out"), err = read_file (dir + "/err");
  std::error_code ignored;
  std::filesystem::remove_all (dir, ignored);
  if (!WIFEXITED (status) || WEXITSTATUS (status) != 0)
    throw std::runtime_error ("not JSON Lines, or the expression failed: " + err);
  // Removes the one newline that print adds, so "True\n" compares equal to "True".
  return out.empty () || out.back () != '\n' ? out : out.substr (0, out.size () - 1);
}
