/*
 * Runs a real nats-server as a child process and reads back what a JetStream stream holds. The
 * constructor settles the port and calls start, which forks, executes the program and polls the
 * port until a connection succeeds or the child has exited. stop ends and reaps the child, and
 * start may then be called again with the same port and store. The process id is the state they
 * share: -1 means that there is no child to signal.
 */
#include "NatsServer.h"

#include <arpa/inet.h>
#include <nats/nats.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <thread>

namespace collector_test
{
  namespace
  {
    bool accepts (int port)
    {
      const int fd = ::socket (AF_INET, SOCK_STREAM, 0);
      sockaddr_in a{};
      a.sin_family = AF_INET;
      a.sin_port = htons (static_cast<uint16_t> (port));
      a.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
      const bool ok = ::connect (fd, reinterpret_cast<sockaddr *> (&a), sizeof a) == 0;
      ::close (fd);
      return ok;
    }
  } // namespace

  std::vector<std::string> stream_messages (const std::string &url, const std::string &stream)
  {
    std::vector<std::string> out;
    natsConnection *nc = nullptr;
    jsCtx *js = nullptr;
    jsStreamInfo *si = nullptr;
    // Each step needs the handle made by the one before, so the first failure skips the loop and
    // the result stays empty.
    if (natsConnection_ConnectTo (&nc, url.c_str ()) == NATS_OK
        && natsConnection_JetStream (&js, nc, nullptr) == NATS_OK
        && js_GetStreamInfo (&si, js, stream.c_str (), nullptr, nullptr) == NATS_OK)
      for (std::uint64_t seq = 1; seq <= si->State.LastSeq; ++seq)
        {
          natsMsg *m = nullptr;
          // A sequence number whose message cannot be fetched, such as a deleted one, is left out
          // and the reading goes on.
          if (js_GetMsg (&m, js, stream.c_str (), seq, nullptr, nullptr) != NATS_OK)
            continue;
          const char *id = nullptr;
          natsMsgHeader_Get (m, "Nats-Msg-Id", &id);
          // Subject and id point into the message, so they are copied before it is destroyed. A
          // message without the header gets "?".
          out.push_back (std::string (natsMsg_GetSubject (m)) + ' ' + (id ? id : "?"));
          natsMsg_Destroy (m);
        }
    jsStreamInfo_Destroy (si);
    jsCtx_Destroy (js);
    natsConnection_Destroy (nc);
    return out;
  }

  std::string NatsServer::program ()
  {
    for (const char *p : { "/usr/bin/nats-server", "/usr/sbin/nats-server" })
      if (::access (p, X_OK) == 0)
        return p;
    return "";
  }

  // Binding with port 0 lets the kernel choose, and getsockname tells which port it chose.
  int free_port ()
  {
    const int fd = ::socket (AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
    ::bind (fd, reinterpret_cast<sockaddr *> (&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname (fd, reinterpret_cast<sockaddr *> (&a), &n);
    ::close (fd);
    return ntohs (a.sin_port);
  }

  NatsServer::NatsServer (const std::string &store_dir, int port)
    : store_dir_ (store_dir), port_ (port ? port : free_port ())
  {
    start ();
  }

  NatsServer::~NatsServer ()
  {
    stop ();
  }

  void NatsServer::start ()
  {
    const std::string exe = program ();
    const std::string port = std::to_string (port_);
    pid_ = ::fork ();
    if (pid_ == 0)
      {
        ::execl (exe.c_str (), exe.c_str (), "-js", "-a", "127.0.0.1", "-p", port.c_str (), "-sd",
                 store_dir_.c_str (), "-l", (store_dir_ + "/server.log").c_str (),
                 static_cast<char *> (nullptr));
        ::_exit (127);
      }
    const auto deadline = std::chrono::steady_clock::now () + std::chrono::seconds (20);
    while (!accepts (port_))
      {
        int status;
        // WNOHANG keeps the poll from blocking. A failed exec shows up here too, as the child then
        // exits with 127. The child is reaped by this call, so its id is forgotten before the
        // throw.
        if (::waitpid (pid_, &status, WNOHANG) == pid_)
          {
            pid_ = -1;
            throw std::runtime_error ("nats-server exited at the start");
          }
        if (std::chrono::steady_clock::now () > deadline)
          throw std::runtime_error ("nats-server did not start");
        std::this_thread::sleep_for (std::chrono::milliseconds (20));
      }
  }

  void NatsServer::stop ()
  {
    // kill with -1 or 0 would signal many processes instead of one child, so this check must stay
    // first. It also makes a second stop, or the destructor after a stop, do nothing.
    if (pid_ <= 0)
      return;
    ::kill (pid_, SIGTERM);
    int status;
    ::waitpid (pid_, &status, 0);
    pid_ = -1;
  }

} // namespace collector_test
