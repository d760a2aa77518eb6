/*
 * Gives OpenSSL a transport made of four callbacks, with the descriptor kept as an integer in the
 * BIO's data pointer. new_socket_bio () makes the method table on its first call, then creates a
 * BIO and stores the descriptor in it, and from there OpenSSL calls the read and write callbacks
 * as a session needs octets.
 */
#include "tls/TLS_Socket_Bio.h"

#include <openssl/bio.h>

#include <sys/socket.h>

#include <cerrno>
#include <cstdint>

namespace TAO
{
  namespace tls
  {
    namespace
    {
      int fd_of (BIO *b)
      {
        return static_cast<int> (reinterpret_cast<std::intptr_t> (BIO_get_data (b)));
      }

      bool would_block (int err)
      {
        // EINTR counts as well: nothing was moved, so the call can simply be repeated.
        return err == EAGAIN || err == EWOULDBLOCK || err == EINTR;
      }

      int bio_write (BIO *b, const char *data, int len)
      {
        // A retry flag left from an earlier call would make a hard error look like a mere wait.
        BIO_clear_retry_flags (b);
        ssize_t const n =
          ::send (fd_of (b), data, static_cast<size_t> (len), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && would_block (errno))
          BIO_set_retry_write (b);
        return static_cast<int> (n);
      }

      int bio_read (BIO *b, char *buf, int len)
      {
        BIO_clear_retry_flags (b);
        ssize_t const n = ::recv (fd_of (b), buf, static_cast<size_t> (len), MSG_DONTWAIT);
        if (n < 0 && would_block (errno))
          BIO_set_retry_read (b);
        return static_cast<int> (n);
      }

      long bio_ctrl (BIO *, int cmd, long, void *)
      {
        // Writes go straight to the socket: there is nothing to flush.
        return cmd == BIO_CTRL_FLUSH ? 1 : 0;
      }

      int bio_create (BIO *b)
      {
        // OpenSSL refuses to read or write a BIO that is not marked initialised.
        BIO_set_init (b, 1);
        return 1;
      }

      BIO_METHOD *make_method ()
      {
        BIO_METHOD *m = BIO_meth_new (BIO_get_new_index () | BIO_TYPE_SOURCE_SINK, "TAO socket");
        if (m == nullptr)
          return nullptr;
        // No destroy callback is set, so freeing the BIO leaves the descriptor open.
        BIO_meth_set_write (m, bio_write);
        BIO_meth_set_read (m, bio_read);
        BIO_meth_set_ctrl (m, bio_ctrl);
        BIO_meth_set_create (m, bio_create);
        return m;
      }
    }

    BIO *new_socket_bio (int fd)
    {
      // One method table for the process; it lives as long as the process.
      static BIO_METHOD *const method = make_method ();
      if (method == nullptr)
        return nullptr;
      BIO *b = BIO_new (method);
      if (b != nullptr)
        BIO_set_data (b, reinterpret_cast<void *> (static_cast<std::intptr_t> (fd)));
      return b;
    }
  }
}
