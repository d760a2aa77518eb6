#include "DriverProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char **environ;

namespace
{
  void write_file (const std::string &path, const std::string &content)
  {
    std::ofstream out (path, std::ios::trunc);
    out << content << '\n';
  }

  // A file that cannot be opened gives an empty string.
  std::string read_file (const std::string &path)
  {
    std::ifstream in (path);
    std::stringstream text;
    text << in.rdbuf ();
    return text.str ();
  }

  /// Waits for @a pid at most @a seconds, then kills it; the exit status or -1.
  int wait_for (pid_t pid, int seconds)
  {
    const auto deadline = std::chrono::steady_clock::now () + std::chrono::seconds (seconds);
    int status = 0;
    for (;;)
      {
        const pid_t done = waitpid (pid, &status, WNOHANG);
        // An exit with 3 gives 3; death by a signal gives -1.
        if (done == pid)
          return WIFEXITED (status) ? WEXITSTATUS (status) : -1;
        if (done < 0)
          return -1;
        if (std::chrono::steady_clock::now () > deadline)
          {
            kill (pid, SIGKILL);
            // SIGKILL cannot be caught, so this blocking wait ends, and it reaps the child.
            waitpid (pid, &status, 0);
            return -1;
          }
        std::this_thread::sleep_for (std::chrono::milliseconds (10));
      }
  }
}

DriverRun
run_driver (const std::string &manager_ior, const std::string &supplier_ior,
            const std::string &consumer_ior, const std::vector<std::string> &args, int seconds)
{
  DriverRun run;
  std::string dir_template =
    (std::filesystem::temp_directory_path () / "tovufm-driver-XXXXXX").string ();
  if (mkdtemp (dir_template.data ()) == nullptr)
    return run;
  const std::string dir = dir_template;
  write_file (dir + "/manager.ior", manager_ior);
  write_file (dir + "/supplier.ior", supplier_ior);
  write_file (dir + "/consumer.ior", consumer_ior);
  const std::string output = dir + "/output";

  std::vector<std::string> words = { TOVUFM_PEER_DRIVER_PATH, "--ior-dir", dir };
  words.insert (words.end (), args.begin (), args.end ());
  std::vector<char *> argv;
  for (std::string &w : words)
    argv.push_back (w.data ());
  argv.push_back (nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init (&actions);
  posix_spawn_file_actions_addopen (&actions, STDOUT_FILENO, output.c_str (),
                                    O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  if (posix_spawn (&pid, argv[0], &actions, nullptr, argv.data (), environ) == 0)
    run.status = wait_for (pid, seconds);
  posix_spawn_file_actions_destroy (&actions);

  run.output = read_file (output);
  std::error_code ignored;
  std::filesystem::remove_all (dir, ignored);
  return run;
}
