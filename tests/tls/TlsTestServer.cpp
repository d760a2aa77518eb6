/*
 * Listens on a loopback port and serves one connection at a time on a background thread, in the
 * way the mode asks. The constructor completes the TLS context, the socket and the wake pipe
 * before it starts that thread, which then goes from accepting to serving and back. To stop it,
 * the destructor writes one octet to the pipe; nobody reads it, so every later poll sees it too.
 * The counters are atomic because tests read them while the thread runs.
 */
#include "TlsTestServer.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace
{
  /// Waits for @a fd to be readable, or for the wake pipe; false on wake or error.
  int give_password (char *buf, int size, int, void *user)
  {
    // OpenSSL calls this while it decrypts the private key; user is the address of password_. A
    // password that would leave no room for a terminating NUL gives 0, that is, no password.
    const std::string &p = *static_cast<const std::string *> (user);
    if (static_cast<int> (p.size ()) >= size)
      return 0;
    std::memcpy (buf, p.data (), p.size ());
    return static_cast<int> (p.size ());
  }

  bool readable (int fd, int wake)
  {
    pollfd p[2] = { { fd, POLLIN, 0 }, { wake, POLLIN, 0 } };
    // Ten seconds without an event count as false, and a wake wins even when fd is readable too.
    int const n = ::poll (p, 2, 10000);
    return n > 0 && (p[1].revents == 0) && (p[0].revents != 0);
  }
}

TlsTestServer::TlsTestServer (Mode mode, const std::string &bundle,
                              const std::string &password_file, const std::string &ca,
                              Client_Certificate client)
  : mode_ (mode)
{
  // The echo writes with OpenSSL's socket BIO: a client gone must not end the test.
  std::signal (SIGPIPE, SIG_IGN);
  if (mode == Mode::echo)
    {
      this->ctx_ = SSL_CTX_new (TLS_server_method ());
      std::ifstream in (password_file);
      std::getline (in, this->password_);
      // The callback and its data must be in place before the key is loaded below, as loading
      // decrypts it.
      SSL_CTX_set_default_passwd_cb (this->ctx_, give_password);
      SSL_CTX_set_default_passwd_cb_userdata (this->ctx_, &this->password_);
      if (SSL_CTX_use_certificate_chain_file (this->ctx_, bundle.c_str ()) != 1
          || SSL_CTX_use_PrivateKey_file (this->ctx_, bundle.c_str (), SSL_FILETYPE_PEM) != 1)
        throw std::runtime_error ("test server: cannot load " + bundle);
      if (!ca.empty ())
        SSL_CTX_load_verify_locations (this->ctx_, ca.c_str (), nullptr);
      // With optional, the client is asked for a certificate and a bad one fails the handshake,
      // but sending none is accepted.
      int const verify = client == Client_Certificate::none ? SSL_VERIFY_NONE
                         : client == Client_Certificate::optional
                           ? SSL_VERIFY_PEER
                           : SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT;
      SSL_CTX_set_verify (this->ctx_, verify, nullptr);
    }
  this->listen_fd_ = ::socket (AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a;
  // Zeroing leaves port 0, so the kernel picks a free port, which getsockname reads back.
  std::memset (&a, 0, sizeof a);
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  if (::bind (this->listen_fd_, reinterpret_cast<sockaddr *> (&a), sizeof a) != 0
      || ::listen (this->listen_fd_, 8) != 0
      || ::getsockname (this->listen_fd_, reinterpret_cast<sockaddr *> (&a), &len) != 0
      || ::pipe (this->wake_) != 0)
    throw std::runtime_error ("test server: cannot listen");
  this->port_ = ntohs (a.sin_port);
  this->thread_ = std::thread ([this] { this->run (); });
}

TlsTestServer::~TlsTestServer ()
{
  char c = 0;
  if (::write (this->wake_[1], &c, 1) != 1)
    {
      // The thread ends at its next poll time-out instead.
    }
  // Join before closing: the thread still uses these descriptors.
  this->thread_.join ();
  ::close (this->listen_fd_);
  ::close (this->wake_[0]);
  ::close (this->wake_[1]);
  SSL_CTX_free (this->ctx_);
}

void
TlsTestServer::run ()
{
  while (readable (this->listen_fd_, this->wake_[0]))
    {
      int const fd = ::accept4 (this->listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0)
        continue;
      ++this->connections_;
      this->serve (fd);
      ::close (fd);
    }
}

void
TlsTestServer::serve (int fd)
{
  char buf[4096];
  switch (this->mode_)
    {
    case Mode::close:
      return;
    case Mode::echo:
      this->serve_tls (fd);
      return;
    case Mode::silent:
    case Mode::plain:
      // Silent mode stays here until the client closes, the wake comes or ten seconds pass without
      // data; plain mode leaves after its first read.
      while (readable (fd, this->wake_[0]))
        {
          ssize_t const n = ::recv (fd, buf, sizeof buf, 0);
          if (n <= 0)
            return;
          this->received_ += static_cast<size_t> (n);
          if (this->mode_ == Mode::plain)
            {
              static const char message_error[12] = { 'G', 'I', 'O', 'P', 1, 2, 1, 6, 0, 0, 0, 0 };
              if (::send (fd, message_error, sizeof message_error, MSG_NOSIGNAL) < 0)
                return;
              return;
            }
        }
      return;
    }
}

void
TlsTestServer::serve_tls (int fd)
{
  SSL *ssl = SSL_new (this->ctx_);
  SSL_set_fd (ssl, fd);
  if (SSL_accept (ssl) == 1)
    {
      char buf[16384];
      for (;;)
        {
          int const n = SSL_read (ssl, buf, sizeof buf);
          if (n <= 0)
            break;
          this->received_ += static_cast<size_t> (n);
          if (SSL_write (ssl, buf, n) != n)
            break;
        }
      SSL_shutdown (ssl);
    }
  SSL_free (ssl);
  // The error queue belongs to the thread, so a failed handshake must not leave entries for the
  // next connection.
  ERR_clear_error ();
}
