/*
 * Turns an ORB's TLS options into OpenSSL contexts, one for outgoing connections and one for
 * listen endpoints. Both come from build (), which applies protocol limits, ciphers, identity,
 * trust anchors and verify mode in turn, and both are kept until the Context is destroyed. An
 * option that cannot be used ends in bad_configuration (), which traces it and throws INITIALIZE.
 * Because a failed build stores nothing, the next call tries again from the start.
 */
#include "tls/TLS_Context.h"
#include "tls/TLS_Minor_Codes.h"

#include "tao/SystemException.h"

#include "ace/Log_Msg.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <memory>
#include <string>

namespace TAO
{
  namespace tls
  {
    namespace
    {
      /// An encrypted key would make OpenSSL prompt on the terminal; refuse instead.
      int no_passphrase (char *, int, int, void *)
      {
        // A passphrase of length 0 is all that is offered, so loading a key never waits for input.
        return 0;
      }

      // Lets build () leave by an exception at any step without leaking the half-configured
      // context.
      struct Ctx_Free
      {
        void operator() (SSL_CTX *c) const { SSL_CTX_free (c); }
      };
      typedef std::unique_ptr<SSL_CTX, Ctx_Free> Ctx_Ptr;

      /// Traces what could not be used and why (OpenSSL's reason; a path, never contents).
      [[noreturn]] void bad_configuration (const char *option, const std::string &value)
      {
        // Peeked, not taken: the last queued error is the most specific one. A check that queues
        // nothing, such as a key given without a certificate, is traced as "rejected".
        unsigned long const e = ERR_peek_last_error ();
        const char *reason = e != 0 ? ERR_reason_error_string (e) : nullptr;
        ACE_ERROR ((LM_ERROR, ACE_TEXT ("TAO (%P|%t) - TLS, cannot use %C %C: %C\n"), option,
                    value.c_str (), reason != nullptr ? reason : "rejected"));
        // The queue belongs to the thread, so entries left here could be mistaken for the cause of
        // a later, unrelated TLS failure.
        ERR_clear_error ();
        CORBA::INITIALIZE e_ (minor::tls_bad_configuration, CORBA::COMPLETED_NO);
        e_._tao_where (std::string (option) + " " + value);
        throw e_;
      }

      void load_identity (SSL_CTX *ctx, const TLS_Options &o)
      {
        if (o.certificate_file.empty ())
          {
            // A key alone identifies nobody. Reporting it here keeps a forgotten certificate
            // option from silently giving a client without identity.
            if (!o.private_key_file.empty ())
              bad_configuration ("-ORBSSLPrivateKey",
                                 o.private_key_file + " (without -ORBSSLCertFile)");
            return;
          }
        if (SSL_CTX_use_certificate_chain_file (ctx, o.certificate_file.c_str ()) != 1)
          bad_configuration ("-ORBSSLCertFile", o.certificate_file);
        // One PEM file may hold both chain and key: with only -ORBSSLCertFile set, the key is
        // looked for in that same file.
        const std::string &key =
          o.private_key_file.empty () ? o.certificate_file : o.private_key_file;
        // The certificate is already loaded, so the key can be compared with it; a valid key that
        // belongs to another certificate is rejected too.
        if (SSL_CTX_use_PrivateKey_file (ctx, key.c_str (), SSL_FILETYPE_PEM) != 1
            || SSL_CTX_check_private_key (ctx) != 1)
          bad_configuration ("-ORBSSLPrivateKey", key);
      }

      void load_trust (SSL_CTX *ctx, const TLS_Options &o)
      {
        if (o.ca_file.empty () && o.ca_path.empty ())
          {
            if (SSL_CTX_set_default_verify_paths (ctx) != 1)
              bad_configuration ("the system's trust store", "");
            return;
          }
        // Null tells OpenSSL that a location was not given. When both are given and loading fails,
        // the error names the file.
        const char *file = o.ca_file.empty () ? nullptr : o.ca_file.c_str ();
        const char *path = o.ca_path.empty () ? nullptr : o.ca_path.c_str ();
        if (SSL_CTX_load_verify_locations (ctx, file, path) != 1)
          bad_configuration (file != nullptr ? "-ORBSSLCAFile" : "-ORBSSLCAPath",
                             file != nullptr ? o.ca_file : o.ca_path);
      }
    }

    Context::Context (const TLS_Options &options, int debug_level)
      : options_ (options), debug_level_ (debug_level)
    {
    }

    Context::~Context ()
    {
      // Null is accepted, so a context that was never built needs no test. Sessions made by
      // SSL_new hold their own reference and outlive this call.
      SSL_CTX_free (this->ctx_);
      SSL_CTX_free (this->server_ctx_);
    }

    void Context::prepare_if_configured ()
    {
      // Only the client context is built here, but the server one uses the same ciphers, identity
      // and trust loaders, so a bad value shows early for both. The verify mode alone triggers
      // nothing, as it names nothing that could fail to load.
      const TLS_Options &o = this->options_;
      if (!o.certificate_file.empty () || !o.private_key_file.empty () || !o.ca_file.empty ()
          || !o.ca_path.empty () || !o.cipher_list.empty () || !o.cipher_suites.empty ())
        this->get ();
    }

    SSL_CTX *Context::get ()
    {
      // Held during the build, so threads that connect first at the same moment share one context.
      // If build () throws, the guard is released and ctx_ stays null.
      std::lock_guard<std::mutex> guard (this->lock_);
      if (this->ctx_ == nullptr)
        this->ctx_ = this->build (false);
      return this->ctx_;
    }

    SSL_CTX *Context::get_server ()
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      if (this->server_ctx_ == nullptr)
        {
          // build () accepts a missing certificate, which is normal for a client, so the server's
          // need for one is checked here.
          if (this->options_.certificate_file.empty ())
            bad_configuration ("-ORBSSLCertFile", "(none: a TLS endpoint needs one)");
          this->server_ctx_ = this->build (true);
        }
      return this->server_ctx_;
    }

    SSL_CTX *Context::build (bool server) const
    {
      // Old entries in this thread's queue would otherwise be traced as the reason for a bad
      // option.
      ERR_clear_error ();
      Ctx_Ptr ctx (SSL_CTX_new (server ? TLS_server_method () : TLS_client_method ()));
      if (!ctx)
        throw CORBA::NO_MEMORY (0, CORBA::COMPLETED_NO);
      const TLS_Options &o = this->options_;
      SSL_CTX_set_min_proto_version (ctx.get (), TLS1_2_VERSION);
      SSL_CTX_set_default_passwd_cb (ctx.get (), no_passphrase);
      // Connections are not resumed: each one is a full handshake.
      SSL_CTX_set_session_cache_mode (ctx.get (), SSL_SESS_CACHE_OFF);
      // A write that has to be retried may then pass its data at another address, as long as the
      // contents are the same.
      SSL_CTX_set_mode (ctx.get (), SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
      // Records are read as many as have arrived per recv(), not header and body apart.
      SSL_CTX_set_read_ahead (ctx.get (), 1);
      // Two settings because OpenSSL keeps them apart: the cipher list governs TLS 1.2, the cipher
      // suites TLS 1.3. An empty option leaves OpenSSL's default.
      if (!o.cipher_list.empty ()
          && SSL_CTX_set_cipher_list (ctx.get (), o.cipher_list.c_str ()) != 1)
        bad_configuration ("-ORBSSLCipherList", o.cipher_list);
      if (!o.cipher_suites.empty ()
          && SSL_CTX_set_ciphersuites (ctx.get (), o.cipher_suites.c_str ()) != 1)
        bad_configuration ("-ORBSSLCipherSuites", o.cipher_suites);
      load_identity (ctx.get (), o);
      load_trust (ctx.get (), o);
      // A server asks for a client certificate and verifies the one it gets (peer); a
      // client that sends none is served.
      SSL_CTX_set_verify (ctx.get (), o.verify_peer ? SSL_VERIFY_PEER : SSL_VERIFY_NONE, nullptr);
      if (server)
        {
          static const unsigned char id[] = "TAO";
          // The length is 3: sizeof counts the terminating null, which is not part of the id.
          SSL_CTX_set_session_id_context (ctx.get (), id, sizeof id - 1);
          // The option stops TLS 1.2 tickets, and the count of 0 stops those TLS 1.3 sends after a
          // handshake.
          SSL_CTX_set_options (ctx.get (), SSL_OP_NO_TICKET);
          SSL_CTX_set_num_tickets (ctx.get (), 0);
        }
      else if (!o.verify_peer && this->debug_level_ > 0)
        ACE_DEBUG ((LM_WARNING, ACE_TEXT ("TAO (%P|%t) - TLS, -ORBSSLVerifyMode none: ")
                                  ACE_TEXT ("servers are not authenticated\n")));
      // Ownership passes to ctx_ or server_ctx_, which the destructor frees.
      return ctx.release ();
    }
  }
}
