// TLS serving for the peer, with omniORB's own SSL transport (libomnisslTP4): the options
// below set sslContext's static members before ORB_init and add a giop:ssl endpoint on
// 127.0.0.1. The IORs then carry TAG_SSL_SEC_TRANS with the TLS port.
//
//   --tls-key FILE      the server's certificate chain and private key, one PEM file; the
//                       key encrypted (omniORB loads no other)
//   --tls-key-password-file FILE   the key's password, the file's first line
//   --tls-ca FILE       the CA certificates clients are checked against (PEM)
//   --tls-verify MODE   none (default): no client certificate asked for; peer: one is
//                       asked for and checked if sent; require: one must be sent
//   --tls-port N        the TLS port (default 0: an ephemeral one)
//   --tls-only          no plain endpoint: IORs carry IIOP port 0
#ifndef TOVUFM_PEER_TLS_H
#define TOVUFM_PEER_TLS_H

#include <string>
#include <vector>

namespace peer
{

  struct TlsOptions
  {
    std::string key_file;
    std::string key_password_file;
    std::string ca_file;
    std::string verify = "none";
    std::string port = "0";
    bool only = false;

    bool enabled () const { return !key_file.empty (); }
  };

  // Reads the TLS option at argv[i], moving i past its value. 1: read; 0: not a TLS
  // option; -1: a TLS option with a missing or wrong value.
  int parse_tls_option (int argc, char **argv, int &i, TlsOptions &options);

  // Configures omniORB's SSL transport and adds its endpoint to the ORB arguments; with
  // --tls-only the plain endpoint (the two arguments at plain_endpoint) goes. False, with a
  // message on stderr, when the options are incomplete.
  bool apply_tls (const TlsOptions &options, std::vector<char *> &orb_args, size_t plain_endpoint);

} // namespace peer

#endif
