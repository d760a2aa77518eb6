// A one-thread TLS (or deliberately not TLS) server on 127.0.0.1 for tests of the TLS
// layer, written on OpenSSL directly. It serves connections one after the other:
//
//   echo       TLS handshake, then every octet read is written back
//   plain      no TLS: reads what comes and answers with a GIOP MessageError, as a plain
//              GIOP server does to octets that are not GIOP, then closes
//   silent     accepts and reads, never answers
//   close      accepts and closes at once
//
// It counts the octets it received, over all connections.
#ifndef TOVUFM_TESTS_TLS_TEST_SERVER_H
#define TOVUFM_TESTS_TLS_TEST_SERVER_H

#include <atomic>
#include <string>
#include <thread>

typedef struct ssl_ctx_st SSL_CTX;

class TlsTestServer
{
public:
  enum class Mode
  {
    echo,
    plain,
    silent,
    close
  };
  enum class Client_Certificate
  {
    none,
    optional,
    required
  };

  /// @a bundle: the server's certificate and encrypted key (PEM), @a password_file the
  /// key's password; @a ca: to check client certificates against.
  TlsTestServer (Mode mode, const std::string &bundle = std::string (),
                 const std::string &password_file = std::string (),
                 const std::string &ca = std::string (),
                 Client_Certificate client = Client_Certificate::none);
  ~TlsTestServer ();
  TlsTestServer (const TlsTestServer &) = delete;
  TlsTestServer &operator= (const TlsTestServer &) = delete;

  unsigned short port () const { return this->port_; }
  size_t octets_received () const { return this->received_; }
  unsigned connections () const { return this->connections_; }

private:
  void run ();
  void serve (int fd);
  void serve_tls (int fd);

  Mode mode_;
  SSL_CTX *ctx_ = nullptr;
  std::string password_;
  int listen_fd_ = -1;
  int wake_[2] = { -1, -1 };
  unsigned short port_ = 0;
  std::atomic<size_t> received_{ 0 };
  std::atomic<unsigned> connections_{ 0 };
  std::thread thread_;
};

#endif
