// Faults a test makes for a client or a collector: a pipe whose reader pauses, a private
// network namespace in which nftables cut the test's own traffic.
#ifndef TOVUFM_TESTS_WATCH_FAULT_TOOLS_H
#define TOVUFM_TESTS_WATCH_FAULT_TOOLS_H

#include <fcntl.h>
#include <net/if.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

namespace fault_tools
{
  using namespace std::chrono_literals;

  /// The read end of a pipe that a test reads while it is not paused.
  class PausableReader
  {
  public:
    explicit PausableReader (const std::string &path)
    {
      ::mkfifo (path.c_str (), 0600);
      fd_ = ::open (path.c_str (), O_RDONLY | O_NONBLOCK);
      thread_ = std::thread ([this] { run (); });
    }
    ~PausableReader ()
    {
      done_ = true;
      thread_.join ();
      ::close (fd_);
    }
    void pause (bool paused) { paused_ = paused; }
    std::string text () const
    {
      std::lock_guard<std::mutex> lock (mutex_);
      return text_;
    }

  private:
    void run ()
    {
      char buffer[65536];
      while (!done_)
        {
          if (paused_)
            {
              std::this_thread::sleep_for (20ms);
              continue;
            }
          pollfd p{ fd_, POLLIN, 0 };
          if (::poll (&p, 1, 20) <= 0)
            continue;
          const ssize_t n = ::read (fd_, buffer, sizeof buffer);
          if (n > 0)
            {
              std::lock_guard<std::mutex> lock (mutex_);
              text_.append (buffer, static_cast<std::size_t> (n));
            }
          else if (n == 0)
            std::this_thread::sleep_for (20ms); // no writer (yet, or any more)
        }
    }

    int fd_ = -1;
    std::atomic<bool> done_{ false }, paused_{ false };
    mutable std::mutex mutex_;
    std::string text_;
    std::thread thread_;
  };

  /// Moves this test's process into a network namespace of its own with its loopback up,
  /// so that nftables rules cut only its own traffic. "" when done, else why not.
  inline std::string private_network ()
  {
    if (::unshare (CLONE_NEWNET) != 0)
      return std::string ("unshare (CLONE_NEWNET): ") + std::strerror (errno);
    const int s = ::socket (AF_INET, SOCK_DGRAM, 0);
    ifreq request{};
    std::strcpy (request.ifr_name, "lo");
    const bool up = s >= 0 && ::ioctl (s, SIOCGIFFLAGS, &request) == 0
                    && (request.ifr_flags |= IFF_UP, ::ioctl (s, SIOCSIFFLAGS, &request) == 0);
    if (s >= 0)
      ::close (s);
    if (!up)
      return "cannot bring the namespace's loopback up";
    if (std::system ("nft list tables >/dev/null 2>&1") != 0)
      return "nft does not run here";
    return "";
  }

} // namespace fault_tools

#endif
