#include "ChildProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

extern char **environ;

ChildProgram::ChildProgram (const std::vector<std::string> &argv)
{
  int pipe_ends[2];
  if (pipe2 (pipe_ends, O_CLOEXEC) != 0)
    throw std::runtime_error ("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init (&actions);
  posix_spawn_file_actions_adddup2 (&actions, pipe_ends[1], STDOUT_FILENO);
  std::vector<std::string> words (argv);
  std::vector<char *> args;
  for (std::string &w : words)
    args.push_back (w.data ());
  args.push_back (nullptr);
  const int failed = posix_spawn (&this->pid_, args[0], &actions, nullptr, args.data (), environ);
  posix_spawn_file_actions_destroy (&actions);
  close (pipe_ends[1]);
  this->output_ = pipe_ends[0];
  if (failed != 0)
    {
      close (this->output_);
      throw std::runtime_error ("cannot start " + argv[0]);
    }
}

ChildProgram::~ChildProgram ()
{
  if (this->pid_ > 0)
    {
      kill (this->pid_, SIGTERM);
      this->wait (10);
    }
  close (this->output_);
}

std::string
ChildProgram::read_line (int seconds)
{
  const auto deadline = std::chrono::steady_clock::now () + std::chrono::seconds (seconds);
  for (;;)
    {
      const std::string::size_type end = this->pending_.find ('\n');
      if (end != std::string::npos)
        {
          std::string line = this->pending_.substr (0, end);
          this->pending_.erase (0, end + 1);
          return line;
        }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds> (
        deadline - std::chrono::steady_clock::now ());
      if (left.count () <= 0)
        return "";
      pollfd p = { this->output_, POLLIN, 0 };
      if (poll (&p, 1, static_cast<int> (left.count ())) <= 0)
        continue;
      char block[4096];
      const ssize_t n = read (this->output_, block, sizeof block);
      if (n <= 0)
        return "";
      this->pending_.append (block, static_cast<std::size_t> (n));
    }
}

int
ChildProgram::wait (int seconds)
{
  const auto deadline = std::chrono::steady_clock::now () + std::chrono::seconds (seconds);
  int status = 0;
  for (;;)
    {
      const pid_t done = waitpid (this->pid_, &status, WNOHANG);
      if (done == this->pid_)
        {
          this->pid_ = -1;
          return WIFEXITED (status) ? WEXITSTATUS (status) : -1;
        }
      if (done < 0)
        return -1;
      if (std::chrono::steady_clock::now () > deadline)
        {
          kill (this->pid_, SIGKILL);
          waitpid (this->pid_, &status, 0);
          this->pid_ = -1;
          return -1;
        }
      std::this_thread::sleep_for (std::chrono::milliseconds (10));
    }
}
