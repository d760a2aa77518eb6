// The OpenSSL client context of one ORB, built from its TLS options: TLS 1.2 or 1.3 only,
// this client's certificate and key if given, the trust anchors, the verify mode and the
// ciphers. It is built on first use (loading a trust store costs milliseconds, and most
// ORBs never speak TLS) unless an option names a file: then ORB_init builds it, so a bad
// path fails there and then.
#ifndef TAO_TLS_CONTEXT_H
#define TAO_TLS_CONTEXT_H

#include "tao/ORB_Options.h"

#include <mutex>

typedef struct ssl_ctx_st SSL_CTX;

namespace TAO
{
  namespace tls
  {
    class Context
    {
    public:
      Context (const TLS_Options &options, int debug_level);
      ~Context ();
      Context (const Context &) = delete;
      Context &operator= (const Context &) = delete;

      /// Builds the OpenSSL context now if an option names a file or cipher list.
      /// INITIALIZE (tls_bad_configuration) when one cannot be used.
      void prepare_if_configured ();

      /// The OpenSSL client context, built on first call; INITIALIZE as above.
      SSL_CTX *get ();

      /// The context of TLS listen endpoints, built on first call: this ORB's certificate
      /// (-ORBSSLCertFile, required) and key; with verify mode peer, client certificates
      /// are asked for and verified when sent. INITIALIZE as above.
      SSL_CTX *get_server ();

      const TLS_Options &options () const { return this->options_; }
      int debug_level () const { return this->debug_level_; }

    private:
      SSL_CTX *build (bool server) const;

      TLS_Options const options_;
      int const debug_level_;
      std::mutex lock_;
      SSL_CTX *ctx_ = nullptr;
      SSL_CTX *server_ctx_ = nullptr;
    };
  }
}

#endif /* TAO_TLS_CONTEXT_H */
