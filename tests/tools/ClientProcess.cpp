/*
 * Starts a child program with posix_spawnp and collects its exit status, standard output and
 * standard error for a test. run_client and python_eval give spawn_and_wait a temporary file for
 * each stream and read the files back after the child has gone. ClientProcess instead keeps
 * standard output on a pipe, so a test can react in the middle of a run; the wait functions and
 * finish append to the same out_, so output read early is still in the final result. finish reaps
 * the child and sets pid_ to -1, which tells the destructor that there is nothing left to kill.
 */
#include "ClientProcess.h"

#include "ChildEnvironment.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char **environ;

namespace
{

  struct TempFile
  {
    TempFile ()
    {
      const char *tmp = std::getenv ("TMPDIR");
      // An empty TMPDIR counts as unset, or the file would land in the root directory.
      std::string pattern = std::string (tmp && *tmp ? tmp : "/tmp") + "/tovufm-client-test-XXXXXX";
      std::vector<char> buffer (pattern.begin (), pattern.end ());
      // mkstemp writes the final name over the X's, so it needs a writable, null-terminated
      // buffer.
      buffer.push_back ('\0');
      const int fd = ::mkstemp (buffer.data ());
      if (fd < 0)
        throw std::runtime_error ("mkstemp failed");
      ::close (fd);
      path = buffer.data ();
    }
    ~TempFile () { ::unlink (path.c_str ()); }
    std::string read () const
    {
      std::ifstream in (path, std::ios::binary);
      std::ostringstream s;
      s << in.rdbuf ();
      return s.str ();
    }
    void write (const std::string &text) const { std::ofstream (path, std::ios::binary) << text; }
    std::string path;
  };

  // Returns the exit status, or -1 when a signal ended the child or it ran past 60 seconds. The
  // three files must exist already, since they are opened without O_CREAT.
  int spawn_and_wait (const std::vector<std::string> &argv_strings,
                      const std::vector<std::string> &env_strings, const std::string &in,
                      const std::string &out, const std::string &err)
  {
    // The pointers refer into the strings of the arguments, which outlive the call; each array
    // ends in a null pointer, as exec requires.
    std::vector<char *> argv, envp;
    for (const auto &a : argv_strings)
      argv.push_back (const_cast<char *> (a.c_str ()));
    argv.push_back (nullptr);
    for (const auto &e : env_strings)
      envp.push_back (const_cast<char *> (e.c_str ()));
    envp.push_back (nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_addopen (&actions, STDIN_FILENO, in.c_str (), O_RDONLY, 0);
    posix_spawn_file_actions_addopen (&actions, STDOUT_FILENO, out.c_str (), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen (&actions, STDERR_FILENO, err.c_str (), O_WRONLY | O_TRUNC, 0);
    pid_t pid = -1;
    const int rc = ::posix_spawnp (&pid, argv[0], &actions, nullptr, argv.data (), envp.data ());
    posix_spawn_file_actions_destroy (&actions);
    if (rc != 0)
      throw std::runtime_error (std::string ("cannot start ") + argv[0] + ": "
                                + std::strerror (rc));
    const auto deadline = std::chrono::steady_clock::now () + std::chrono::seconds (60);
    int status = 0;
    while (::waitpid (pid, &status, WNOHANG) == 0)
      {
        // The second waitpid, without WNOHANG, reaps the killed child so that no zombie is left.
        if (std::chrono::steady_clock::now () > deadline)
          {
            ::kill (pid, SIGKILL);
            ::waitpid (pid, &status, 0);
            return -1;
          }
        std::this_thread::sleep_for (std::chrono::milliseconds (2));
      }
    return WIFEXITED (status) ? WEXITSTATUS (status) : -1;
  }

} // namespace

std::vector<std::string>
ClientRun::err_lines () const
{
  std::vector<std::string> lines;
  std::istringstream s (err);
  // A final newline adds no empty line: "a\nb\n" gives two lines, and empty text gives none.
  for (std::string line; std::getline (s, line);)
    lines.push_back (line);
  return lines;
}

ClientRun
run_client (const std::string &executable, const std::vector<std::string> &args,
            const std::map<std::string, std::string> &env, const std::string &input)
{
  std::vector<std::string> argv = { executable };
  argv.insert (argv.end (), args.begin (), args.end ());
  const std::vector<std::string> envs = child_environment (env);
  TempFile in, out, err;
  in.write (input);
  ClientRun run;
  run.status = spawn_and_wait (argv, envs, in.path, out.path, err.path);
  run.out = out.read ();
  run.err = err.read ();
  return run;
}

std::string
json_eval (const std::string &json, const std::string &expr)
{
  return python_eval (
    json, "import json,sys\nd=json.load(open(sys.argv[1],encoding='utf-8'))\nprint(" + expr + ")");
}

std::string
python_eval (const std::string &input, const std::string &program)
{
  TempFile doc;
  doc.write (input);
  std::vector<std::string> env;
  for (char **e = environ; *e; ++e)
    env.push_back (*e);
  TempFile in, out, err;
  const int status =
    spawn_and_wait ({ "python3", "-c", program, doc.path }, env, in.path, out.path, err.path);
  if (status != 0)
    throw std::runtime_error ("the input does not parse or the program failed: " + err.read ());
  std::string result = out.read ();
  // print ends its output with one newline; just that one is removed, so newlines in the value
  // itself stay.
  if (!result.empty () && result.back () == '\n')
    result.pop_back ();
  return result;
}

ClientProcess::ClientProcess (const std::string &executable, const std::vector<std::string> &args,
                              const std::map<std::string, std::string> &env)
{
  std::vector<std::string> argv_strings = { executable };
  argv_strings.insert (argv_strings.end (), args.begin (), args.end ());
  const std::vector<std::string> env_strings = child_environment (env);
  std::vector<char *> argv, envp;
  for (const auto &a : argv_strings)
    argv.push_back (const_cast<char *> (a.c_str ()));
  argv.push_back (nullptr);
  for (const auto &e : env_strings)
    envp.push_back (const_cast<char *> (e.c_str ()));
  envp.push_back (nullptr);

  TempFile err;
  // The file of err goes when the constructor returns, so the child writes to a name derived from
  // it, which stays until the destructor unlinks it.
  err_path_ = err.path + ".err";
  int pipe_fds[2];
  if (::pipe (pipe_fds) != 0)
    throw std::runtime_error ("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init (&actions);
  posix_spawn_file_actions_addopen (&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The child's standard output becomes the write end. The parent closes its own copy after the
  // spawn; while that stayed open, read would not report the end of the output.
  posix_spawn_file_actions_adddup2 (&actions, pipe_fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose (&actions, pipe_fds[0]);
  posix_spawn_file_actions_addopen (&actions, STDERR_FILENO, err_path_.c_str (),
                                    O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  const int rc = ::posix_spawnp (&pid, argv[0], &actions, nullptr, argv.data (), envp.data ());
  posix_spawn_file_actions_destroy (&actions);
  ::close (pipe_fds[1]);
  if (rc != 0)
    {
      ::close (pipe_fds[0]);
      throw std::runtime_error (std::string ("cannot start ") + argv[0] + ": "
                                + std::strerror (rc));
    }
  pid_ = pid;
  out_fd_ = pipe_fds[0];
}

ClientProcess::~ClientProcess ()
{
  if (pid_ > 0)
    {
      ::kill (pid_, SIGKILL);
      ::waitpid (pid_, nullptr, 0);
    }
  if (out_fd_ >= 0)
    ::close (out_fd_);
  if (!err_path_.empty ())
    ::unlink (err_path_.c_str ());
}

// Takes at most one chunk from the pipe into out_. False means that no more will come; true also
// covers a time-out with nothing read, so callers loop and watch their own deadline.
bool
ClientProcess::read_some (int timeout_ms)
{
  if (out_fd_ < 0)
    return false;
  pollfd p = { out_fd_, POLLIN, 0 };
  if (::poll (&p, 1, timeout_ms) <= 0)
    return true;
  char buffer[65536];
  const ssize_t n = ::read (out_fd_, buffer, sizeof buffer);
  if (n <= 0)
    return false;
  out_.append (buffer, static_cast<std::size_t> (n));
  return true;
}

bool
ClientProcess::wait_for_line ()
{
  const auto deadline = std::chrono::steady_clock::now () + std::chrono::seconds (60);
  while (out_.find ('\n') == std::string::npos)
    {
      if (std::chrono::steady_clock::now () > deadline || !read_some (100))
        return false;
    }
  return true;
}

bool
ClientProcess::wait_for_line_with (const std::string &text)
{
  const auto deadline = std::chrono::steady_clock::now () + std::chrono::seconds (60);
  for (;;)
    {
      // The search covers all of out_, so text that arrived in pieces over several reads is found,
      // and so is text read before this call.
      const size_t at = out_.find (text);
      if (at != std::string::npos && out_.find ('\n', at) != std::string::npos)
        return true;
      if (std::chrono::steady_clock::now () > deadline || !read_some (100))
        return false;
    }
}

void
ClientProcess::signal (int number)
{
  ::kill (pid_, number);
}

void
ClientProcess::close_output ()
{
  ::close (out_fd_);
  // With -1, read_some returns false at once, so finish goes straight to waiting for the exit, and
  // the destructor does not close the descriptor again.
  out_fd_ = -1;
}

ClientRun
ClientProcess::finish ()
{
  // One deadline covers reading and waiting. The output is drained first, because a child blocked
  // on a full pipe could not exit.
  const auto deadline = std::chrono::steady_clock::now () + std::chrono::seconds (60);
  while (std::chrono::steady_clock::now () < deadline && read_some (100))
    {
    }
  ClientRun run;
  int status = 0;
  while (::waitpid (pid_, &status, WNOHANG) == 0)
    {
      if (std::chrono::steady_clock::now () > deadline)
        {
          ::kill (pid_, SIGKILL);
          ::waitpid (pid_, &status, 0);
          status = -1;
          break;
        }
      std::this_thread::sleep_for (std::chrono::milliseconds (2));
    }
  pid_ = -1;
  run.status = status != -1 && WIFEXITED (status) ? WEXITSTATUS (status) : -1;
  run.out = out_;
  std::ifstream in (err_path_, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf ();
  run.err = text.str ();
  return run;
}
