/*
 * Turns the TLS command-line options into omniORB settings in two steps. parse_tls_option is
 * called per argument and fills a TlsOptions; apply_tls then runs once, before ORB_init, and
 * writes sslContext's static members and the ORB argument list. Both rely on verify_mode_of, so a
 * mode that parsing accepted always maps to a valid flag set later.
 */
#include "Tls.h"

#include <omniORB4/CORBA.h>
#include <omniORB4/sslContext.h>

#include <cstdio>
#include <cstring>
#include <fstream>

namespace peer
{

  namespace
  {

    // ORB_init and sslContext keep pointers to these: they live as long as the process.
    std::string ssl_endpoint;
    std::string key_file, ca_file, key_password;

    // Returns -1 for an unknown mode, which is how parse_tls_option detects a wrong --tls-verify
    // value.
    int verify_mode_of (const std::string &mode)
    {
      if (mode == "none")
        return SSL_VERIFY_NONE;
      if (mode == "peer")
        return SSL_VERIFY_PEER;
      if (mode == "require")
        return SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT;
      return -1;
    }

  } // namespace

  int parse_tls_option (int argc, char **argv, int &i, TlsOptions &options)
  {
    const std::string arg = argv[i];
    if (arg == "--tls-only")
      {
        options.only = true;
        return 1;
      }
    std::string *target = arg == "--tls-key"                 ? &options.key_file
                          : arg == "--tls-ca"                ? &options.ca_file
                          : arg == "--tls-verify"            ? &options.verify
                          : arg == "--tls-port"              ? &options.port
                          : arg == "--tls-key-password-file" ? &options.key_password_file
                                                             : nullptr;
    if (!target)
      return 0;
    // Being the last argument means the value is missing: i stays put and the caller reports the
    // option.
    if (i + 1 >= argc)
      return -1;
    *target = argv[++i];
    if (target == &options.verify && verify_mode_of (options.verify) < 0)
      return -1;
    return 1;
  }

  bool apply_tls (const TlsOptions &options, std::vector<char *> &orb_args, size_t plain_endpoint)
  {
    if (options.ca_file.empty ())
      {
        std::fprintf (stderr, "tovufm_peer: --tls-key needs --tls-ca\n");
        return false;
      }
    key_file = options.key_file;
    ca_file = options.ca_file;
    sslContext::certificate_authority_file = ca_file.c_str ();
    sslContext::key_file = key_file.c_str ();
    if (!options.key_password_file.empty ())
      {
        // Only an unreadable or wholly empty file fails here; getline drops the newline, so it
        // never becomes part of the password.
        std::ifstream in (options.key_password_file);
        if (!std::getline (in, key_password))
          {
            std::fprintf (stderr, "tovufm_peer: cannot read %s\n",
                          options.key_password_file.c_str ());
            return false;
          }
        sslContext::key_file_password = key_password.c_str ();
      }
    sslContext::verify_mode = verify_mode_of (options.verify);

    // The peer's own calls (pushes to consumers) may go over TLS too.
    static char rule_option[] = "-ORBclientTransportRule";
    static char loopback_any[] = "127.0.0.1 ssl,tcp";
    // Each occurrence is rewritten, including one given by the user. strcmp needs non-null
    // entries, so the caller must have filled the endpoint slot already.
    for (size_t i = 0; i + 1 < orb_args.size (); ++i)
      if (std::strcmp (orb_args[i], rule_option) == 0)
        orb_args[i + 1] = loopback_any;

    static char endpoint_option[] = "-ORBendPoint";
    ssl_endpoint = "giop:ssl:127.0.0.1:" + options.port;
    // With plain_endpoint 1, slot 2 is overwritten and the option name in slot 1 is reused;
    // otherwise a second endpoint pair is appended.
    if (options.only)
      {
        orb_args[plain_endpoint + 1] = ssl_endpoint.data ();
      }
    else
      {
        orb_args.push_back (endpoint_option);
        orb_args.push_back (ssl_endpoint.data ());
      }
    return true;
  }

} // namespace peer
