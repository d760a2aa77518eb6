/*
 * Runs TLS over a connected descriptor, as client through handshake () or as server through accept
 * (), and then carries octets until close (). Each operation tries the OpenSSL call first; when
 * that wants the socket, it polls until the deadline and tries again. Other errors are sorted into
 * a Failure during the client handshake and into an Io value afterwards. OpenSSL's error queue is
 * cleared before calls because SSL_get_error () also consults it. The handshakes run without
 * lock_, so no other thread may use the session until they return.
 */
#include "tls/TLS_Session.h"
#include "tls/TLS_Context.h"
#include "tls/TLS_Socket_Bio.h"

#include "ace/Log_Msg.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace TAO
{
  namespace tls
  {
    namespace
    {
      // The most plaintext one TLS record can carry, 16384 octets.
      const size_t record_size = 16 * 1024;

      /// Waits for @a events on @a fd; false when the deadline passed first.
      bool wait_for (int fd, short events, const Deadline &deadline)
      {
        for (;;)
          {
            // The time-out is asked for anew on each pass, so a wait interrupted by a signal does
            // not start over with the full time.
            pollfd p = { fd, events, 0 };
            int const n = ::poll (&p, 1, deadline.poll_timeout ());
            if (n > 0)
              return true; // an error or hang-up shows in the next TLS call
            if (n == 0)
              {
                // A poll () that ends with 0 is not taken as proof: the deadline itself decides
                // whether time is up.
                if (deadline.expired ())
                  return false;
                continue;
              }
            // Any other poll () error counts as ready, which leaves it to the next TLS call to
            // report what is wrong with the descriptor.
            if (errno != EINTR)
              return true;
          }
      }

      /// The events to wait for before retrying after @a ssl_error; 0 for a failure.
      short wanted_events (int ssl_error)
      {
        // The event follows from the error and not from the operation, since TLS may need to read
        // in order to write, and the reverse.
        return ssl_error == SSL_ERROR_WANT_READ    ? POLLIN
               : ssl_error == SSL_ERROR_WANT_WRITE ? POLLOUT
                                                   : 0;
      }

      bool is_ip_address (const std::string &name)
      {
        // Large enough for both families: an IPv4 address fills 4 of its 16 octets. The parsed
        // value is not used, only whether parsing succeeded.
        in6_addr a;
        return ::inet_pton (AF_INET, name.c_str (), &a) == 1
               || ::inet_pton (AF_INET6, name.c_str (), &a) == 1;
      }

      /// The reason code of the first error OpenSSL's SSL library queued, the queue
      /// emptied; its text in @a detail.
      int take_ssl_reason (std::string &detail)
      {
        int reason = 0;
        // Reading on after the first match empties the queue. Errors from other OpenSSL libraries
        // are dropped, so the result is 0, with detail untouched, when the SSL library queued
        // none.
        while (unsigned long const e = ERR_get_error ())
          if (reason == 0 && ERR_GET_LIB (e) == ERR_LIB_SSL)
            {
              reason = ERR_GET_REASON (e);
              const char *text = ERR_reason_error_string (e);
              detail = text != nullptr ? text : "";
            }
        return reason;
      }

      /// Alerts by which a server refuses the client's certificate or its absence.
      bool is_refusal_alert (int reason)
      {
        // OpenSSL reports a received alert as its number plus this offset: unknown_ca, alert 48,
        // arrives as reason 1048. A reason of 0 becomes negative and matches no case.
        switch (reason - SSL_AD_REASON_OFFSET)
          {
          case SSL_AD_BAD_CERTIFICATE:
          case SSL_AD_UNSUPPORTED_CERTIFICATE:
          case SSL_AD_CERTIFICATE_REVOKED:
          case SSL_AD_CERTIFICATE_EXPIRED:
          case SSL_AD_CERTIFICATE_UNKNOWN:
          case SSL_AD_UNKNOWN_CA:
          case SSL_AD_ACCESS_DENIED:
          case SSL_AD_CERTIFICATE_REQUIRED:
            return true;
          default:
            return false;
          }
      }

      /// Reasons that mean the octets that came back were not TLS records.
      bool is_not_tls (int reason)
      {
        // A plain-text server answers with octets that OpenSSL tries to read as a record header,
        // so the version or length in it makes no sense.
        switch (reason)
          {
          case SSL_R_WRONG_VERSION_NUMBER:
          case SSL_R_UNKNOWN_PROTOCOL:
          case SSL_R_WRONG_SSL_VERSION:
          case SSL_R_HTTP_REQUEST:
          case SSL_R_HTTPS_PROXY_REQUEST:
          case SSL_R_PACKET_LENGTH_TOO_LONG:
          case SSL_R_RECORD_LENGTH_MISMATCH:
            return true;
          default:
            return false;
          }
      }

      Failure verify_failure (long result)
      {
        // Expiry and a wrong name have their own exceptions; whatever else fails in the chain,
        // such as an unknown issuer, counts as untrusted.
        switch (result)
          {
          case X509_V_ERR_CERT_HAS_EXPIRED:
          case X509_V_ERR_CERT_NOT_YET_VALID:
            return Failure::expired;
          case X509_V_ERR_HOSTNAME_MISMATCH:
          case X509_V_ERR_IP_ADDRESS_MISMATCH:
            return Failure::wrong_host;
          default:
            return Failure::untrusted;
          }
      }
    }

    Session::~Session ()
    {
      this->close ();
    }

    Failure Session::fail_handshake (Failure f, const std::string &detail)
    {
      trace (f, this->peer_, detail, this->debug_level_);
      this->close ();
      return f;
    }

    Failure Session::handshake (Context &context, int fd, const std::string &host,
                                unsigned short port, const Deadline &deadline)
    {
      // A Session can be used again: the former SSL goes first, before fd_ and the peer's name
      // change. Resetting received_data_ lets a refusal by the new server be recognised.
      this->close ();
      this->fd_ = fd;
      this->debug_level_ = context.debug_level ();
      this->received_data_ = false;
      this->peer_ = host + ":" + std::to_string (port);
      // This may build the context and throw INITIALIZE. At that point ssl_ is null, so the
      // session is simply left closed.
      SSL_CTX *const ctx = context.get ();

      ERR_clear_error ();
      this->ssl_ = SSL_new (ctx);
      BIO *const bio = this->ssl_ != nullptr ? new_socket_bio (fd) : nullptr;
      if (bio == nullptr)
        return this->fail_handshake (Failure::handshake, "out of memory");
      // One BIO serves both directions. SSL_set_bio takes over its single reference, and SSL_free
      // releases it.
      SSL_set_bio (this->ssl_, bio, bio);

      // An IPv6 literal may come in brackets: "[::1]" becomes "::1", which inet_pton and the
      // certificate check understand.
      std::string name = host;
      if (name.size () >= 2 && name.front () == '[' && name.back () == ']')
        name = name.substr (1, name.size () - 2);
      // SNI carries host names only, so an address is not sent. The same flag selects whether the
      // certificate is matched by address or by name.
      bool const ip = is_ip_address (name);
      if (!ip)
        SSL_set_tlsext_host_name (this->ssl_, name.c_str ());
      if (context.options ().verify_peer)
        {
          // Set before the handshake so that OpenSSL checks the name as part of verification; a
          // mismatch then fails SSL_connect and is classified as wrong_host.
          int const ok =
            ip ? X509_VERIFY_PARAM_set1_ip_asc (SSL_get0_param (this->ssl_), name.c_str ())
               : SSL_set1_host (this->ssl_, name.c_str ());
          if (ok != 1) // a name that cannot be checked must not pass unchecked
            return this->fail_handshake (Failure::wrong_host, "the host cannot be checked");
          // A star may then stand only for a whole label: "*.example.com" can match,
          // "f*.example.com" cannot.
          SSL_set_hostflags (this->ssl_, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        }

      for (;;)
        {
          int const rc = SSL_connect (this->ssl_);
          if (rc == 1)
            break;
          int const err = SSL_get_error (this->ssl_, rc);
          // This value stands when wait_for () gives up; an error that no waiting can cure
          // replaces it below.
          Failure failure = Failure::timed_out;
          std::string detail;
          if (short const events = wanted_events (err))
            {
              if (wait_for (fd, events, deadline))
                continue;
            }
          else
            failure = this->classify_handshake_failure (err, detail);
          return this->fail_handshake (failure, detail);
        }

      if (this->debug_level_ > 0)
        ACE_DEBUG ((LM_DEBUG, ACE_TEXT ("TAO (%P|%t) - TLS, %C: %C %C, server %C\n"),
                    this->peer_.c_str (), SSL_get_version (this->ssl_),
                    SSL_get_cipher_name (this->ssl_),
                    context.options ().verify_peer ? "verified" : "not verified"));
      return Failure::none;
    }

    bool
    Session::accept (Context &context, int fd, const std::string &peer, const Deadline &deadline)
    {
      this->close ();
      this->fd_ = fd;
      this->debug_level_ = context.debug_level ();
      this->received_data_ = false;
      this->peer_ = peer;
      // Throws INITIALIZE when the ORB has no usable certificate, before any SSL exists for this
      // connection.
      SSL_CTX *const ctx = context.get_server ();

      ERR_clear_error ();
      this->ssl_ = SSL_new (ctx);
      BIO *const bio = this->ssl_ != nullptr ? new_socket_bio (fd) : nullptr;
      if (bio == nullptr)
        {
          this->close ();
          return false;
        }
      SSL_set_bio (this->ssl_, bio, bio);
      for (;;)
        {
          int const rc = SSL_accept (this->ssl_);
          if (rc == 1)
            break;
          int const err = SSL_get_error (this->ssl_, rc);
          std::string detail = "handshake timed out";
          if (short const events = wanted_events (err))
            {
              if (wait_for (fd, events, deadline))
                continue;
            }
          else
            {
              detail = "handshake failed";
              std::string reason;
              take_ssl_reason (reason);
              // A rejected client certificate explains more than the general reason in the queue,
              // so its text takes precedence.
              long const verify = SSL_get_verify_result (this->ssl_);
              if (verify != X509_V_OK)
                reason = X509_verify_cert_error_string (verify);
              if (!reason.empty ())
                detail += ": " + reason;
            }
          if (this->debug_level_ > 0)
            ACE_DEBUG ((LM_DEBUG, ACE_TEXT ("TAO (%P|%t) - TLS, client %C: %C\n"), peer.c_str (),
                        detail.c_str ()));
          this->close ();
          return false;
        }
      if (this->debug_level_ > 0)
        {
          // The call returns a reference of its own, which X509_free gives back; it accepts null
          // when the client sent no certificate.
          X509 *const cert = SSL_get1_peer_certificate (this->ssl_);
          ACE_DEBUG ((LM_DEBUG, ACE_TEXT ("TAO (%P|%t) - TLS, client %C: %C %C, %C\n"),
                      peer.c_str (), SSL_get_version (this->ssl_), SSL_get_cipher_name (this->ssl_),
                      cert != nullptr ? "certificate verified" : "no client certificate"));
          X509_free (cert);
        }
      return true;
    }

    Failure Session::classify_handshake_failure (int ssl_error, std::string &detail) const
    {
      // Saved first, since emptying the error queue may change errno.
      int const saved_errno = errno;
      if (ssl_error == SSL_ERROR_ZERO_RETURN)
        return Failure::closed;
      int const reason = take_ssl_reason (detail);
      // The connection broke beneath TLS. With errno 0 there is no system error to name, and
      // detail keeps what the queue gave, if anything.
      if (ssl_error == SSL_ERROR_SYSCALL)
        {
          if (saved_errno != 0)
            detail = std::strerror (saved_errno);
          return Failure::closed;
        }
      // The queue says only that verification failed; the verify result tells why. For a hostname
      // mismatch it yields wrong_host, and detail names the mismatch.
      if (reason == SSL_R_CERTIFICATE_VERIFY_FAILED)
        {
          long const result = SSL_get_verify_result (this->ssl_);
          detail = X509_verify_cert_error_string (result);
          return verify_failure (result);
        }
      if (reason == SSL_R_UNEXPECTED_EOF_WHILE_READING)
        return Failure::closed;
      if (is_not_tls (reason))
        return Failure::not_tls;
      // What remains unmatched, for instance an alert about having no common cipher, is a general
      // handshake failure.
      if (is_refusal_alert (reason))
        return Failure::refused_by_server;
      return Failure::handshake;
    }

    Io Session::write (const char *p, size_t n, const Deadline &deadline)
    {
      while (n != 0)
        {
          // SSL_write takes an int, so larger buffers go in turns: 3 GiB is sent as 2147483647
          // octets and then 1073741825.
          int const len = n > INT_MAX ? INT_MAX : static_cast<int> (n);
          int rc, err;
          {
            std::lock_guard<std::mutex> guard (this->lock_);
            ERR_clear_error ();
            rc = SSL_write (this->ssl_, p, len);
            // Read before the queue is cleared and before the lock is released, as it depends on
            // the outcome of this very call.
            err = rc > 0 ? SSL_ERROR_NONE : SSL_get_error (this->ssl_, rc);
            if (rc <= 0)
              ERR_clear_error ();
          }
          if (rc > 0)
            {
              p += rc;
              n -= static_cast<size_t> (rc);
              continue;
            }
          // p and n stay as they are on a retry, because OpenSSL requires an unfinished write to
          // be repeated with the same data and length.
          if (short const events = wanted_events (err))
            {
              if (!wait_for (this->fd_, events, deadline))
                return Io::timed_out;
              continue;
            }
          // Called with lock_ free, since it takes the mutex itself. A server that refused the
          // client and closed makes the write fail, while its alert may still be waiting to be
          // read.
          if (this->refused_before_data ())
            return Io::refused;
          return err == SSL_ERROR_ZERO_RETURN || err == SSL_ERROR_SYSCALL ? Io::closed : Io::failed;
        }
      return Io::ok;
    }

    bool Session::refused_before_data ()
    {
      // Once data has come, the server has accepted this client, so a later alert no longer means
      // that the request went unread.
      if (this->received_data_)
        return false;
      char c;
      std::string detail;
      int reason = 0;
      {
        std::lock_guard<std::mutex> guard (this->lock_);
        ERR_clear_error ();
        if (SSL_peek (this->ssl_, &c, 1) > 0) // peek: nothing is taken
          return false;
        reason = take_ssl_reason (detail);
      }
      if (!is_refusal_alert (reason))
        return false;
      trace (Failure::refused_by_server, this->peer_, detail, this->debug_level_);
      return true;
    }

    Io Session::send_all (const iovec *iov, int iovcnt, const Deadline &deadline, size_t &written)
    {
      written = 0;
      if (this->ssl_ == nullptr)
        return Io::failed;
      // The buffer is a member so that its capacity is kept between calls. lock_ does not protect
      // it: two threads must not be in send_all () at once.
      this->staging_.clear ();
      auto flush = [&] () {
        Io const s = this->write (this->staging_.data (), this->staging_.size (), deadline);
        // Only complete batches count. After a failure, part of the current batch may have been
        // sent without showing in written.
        if (s == Io::ok)
          written += this->staging_.size ();
        this->staging_.clear ();
        return s;
      };
      for (int i = 0; i != iovcnt; ++i)
        {
          const char *p = static_cast<const char *> (iov[i].iov_base);
          size_t const len = iov[i].iov_len;
          // Flushing first keeps the order of the pieces and the batch within one record. With
          // 10000 octets staged, a piece of 7000 would make 17000, so the 10000 go out alone; with
          // 16000 staged, a piece of 384 still fits exactly.
          if (this->staging_.size () + len > record_size && !this->staging_.empty ())
            if (Io const s = flush (); s != Io::ok)
              return s;
          // A full record or more gains nothing from gathering and is written without a copy. The
          // staging buffer is empty here, because the test above has flushed it.
          if (len >= record_size)
            {
              if (Io const s = this->write (p, len, deadline); s != Io::ok)
                return s;
              written += len;
            }
          else
            this->staging_.insert (this->staging_.end (), p, p + len);
        }
      return this->staging_.empty () ? Io::ok : flush ();
    }

    Io Session::receive_some (char *buf, size_t n, const Deadline &deadline, size_t &received)
    {
      received = 0;
      if (this->ssl_ == nullptr)
        return Io::failed;
      if (n == 0)
        return Io::ok;
      int const len = n > INT_MAX ? INT_MAX : static_cast<int> (n);
      // A reply is rarely there yet: wait first instead of a read that finds nothing.
      if (!this->has_pending () && !wait_for (this->fd_, POLLIN, deadline))
        return Io::timed_out;
      // A readable socket need not mean data: a record that carries none makes SSL_read ask for
      // more, and the loop waits again by the same deadline.
      for (;;)
        {
          std::unique_lock<std::mutex> guard (this->lock_);
          ERR_clear_error ();
          int const rc = SSL_read (this->ssl_, buf, len);
          if (rc > 0)
            {
              received = static_cast<size_t> (rc);
              this->received_data_ = true;
              return Io::ok;
            }
          int const err = SSL_get_error (this->ssl_, rc);
          if (short const events = wanted_events (err))
            {
              ERR_clear_error ();
              // Released before the wait so that another thread can write in the meantime.
              guard.unlock ();
              if (!wait_for (this->fd_, events, deadline))
                return Io::timed_out;
              continue;
            }
          if (err == SSL_ERROR_ZERO_RETURN || err == SSL_ERROR_SYSCALL)
            {
              ERR_clear_error ();
              return Io::closed;
            }
          std::string detail;
          int const reason = take_ssl_reason (detail);
          guard.unlock ();
          // In TLS 1.3 the client's handshake ends before the server has judged its certificate,
          // so the refusal alert can first appear in this read.
          if (!this->received_data_ && is_refusal_alert (reason))
            {
              trace (Failure::refused_by_server, this->peer_, detail, this->debug_level_);
              return Io::refused;
            }
          // An end of file without close_notify can be reported as an SSL error instead of a
          // system one; both count as closed.
          return reason == SSL_R_UNEXPECTED_EOF_WHILE_READING ? Io::closed : Io::failed;
        }
    }

    void Session::send_nowait (const char *p, size_t n)
    {
      if (this->ssl_ == nullptr || n == 0)
        return;
      std::lock_guard<std::mutex> guard (this->lock_);
      ERR_clear_error ();
      // The result is dropped on purpose: the message is optional, and the caller learns nothing
      // of its fate.
      int const rc = SSL_write (this->ssl_, p, n > INT_MAX ? INT_MAX : static_cast<int> (n));
      (void)rc;
      ERR_clear_error ();
    }

    bool Session::has_pending () const
    {
      // With read-ahead, whole records may already sit in OpenSSL's buffer while the socket is
      // empty. receive_some () asks here first, as poll () alone would wait for octets that have
      // already arrived.
      std::lock_guard<std::mutex> guard (this->lock_);
      return this->ssl_ != nullptr && SSL_has_pending (this->ssl_);
    }

    bool Session::idle_and_open ()
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      // SSL_pending counts decrypted data only; records read but not yet processed are left to the
      // check below.
      if (this->ssl_ == nullptr || SSL_pending (this->ssl_) > 0)
        return false;
      // Polling makes sense only with nothing buffered. A time-out of 0 asks without waiting, and
      // a quiet socket means idle.
      if (!SSL_has_pending (this->ssl_))
        {
          pollfd p = { this->fd_, POLLIN, 0 };
          int n;
          do
            n = ::poll (&p, 1, 0);
          while (n < 0 && errno == EINTR);
          if (n == 0)
            return true;
        }
      // Something came: records without data leave the session idle; anything else
      // (data, close_notify, end of file) means it must not carry a request.
      char c;
      ERR_clear_error ();
      int const rc = SSL_peek (this->ssl_, &c, 1);
      // WANT_READ means that everything received was processed and held no data. Peeking leaves
      // any data in place for the next read.
      bool const idle = rc <= 0 && SSL_get_error (this->ssl_, rc) == SSL_ERROR_WANT_READ;
      ERR_clear_error ();
      return idle;
    }

    void Session::close ()
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      if (this->ssl_ == nullptr)
        return;
      // OpenSSL treats a shutdown during the handshake as an error, so an unfinished session is
      // freed without one. The peer's close_notify is not awaited.
      if (SSL_is_init_finished (this->ssl_))
        SSL_shutdown (this->ssl_); // close_notify if the socket takes it now
      SSL_free (this->ssl_);
      // Null marks the session as closed for is_open () and the other methods, and makes a second
      // close () do nothing. The descriptor remains the caller's to close.
      this->ssl_ = nullptr;
      ERR_clear_error ();
    }
  }
}
