// An OpenSSL BIO over a socket descriptor, blocking or not, that never blocks: every read
// and write is MSG_DONTWAIT, so the session waits in poll() by its deadline instead. Writes
// use MSG_NOSIGNAL, as on a plain connection: OpenSSL's own socket BIO uses write(), and a
// server that went away would end the process with SIGPIPE. It does not own the descriptor.
#ifndef TAO_TLS_SOCKET_BIO_H
#define TAO_TLS_SOCKET_BIO_H

typedef struct bio_st BIO;

namespace TAO
{
  namespace tls
  {
    /// A new BIO over @a fd, or null when out of memory.
    BIO *new_socket_bio (int fd);
  }
}

#endif /* TAO_TLS_SOCKET_BIO_H */
