// Certificates for TLS tests, made at run time with the openssl command in a temporary
// folder that goes with the object: a CA, a server certificate for 127.0.0.1 and a client
// certificate from it, an expired server certificate, one for another address, and a
// server certificate from another CA. Server files hold certificate and key in one PEM,
// as omniORB's SSL transport reads them, the key encrypted with the password in
// key_password_file (made at random). RSA keys of 2048 bits, which omniORB's transport
// can use; making them all takes about a second.
#ifndef TOVUFM_TESTS_TLS_CERTIFICATES_H
#define TOVUFM_TESTS_TLS_CERTIFICATES_H

#include <string>

class TlsCertificates
{
public:
  /// Makes every file; throws std::runtime_error (with openssl's output) on failure.
  TlsCertificates ();
  ~TlsCertificates ();
  TlsCertificates (const TlsCertificates &) = delete;
  TlsCertificates &operator= (const TlsCertificates &) = delete;

  std::string ca () const { return this->dir_ + "/ca.pem"; }
  std::string server () const { return this->dir_ + "/server.bundle.pem"; }
  std::string expired_server () const { return this->dir_ + "/expired.bundle.pem"; }
  std::string other_host_server () const { return this->dir_ + "/otherhost.bundle.pem"; }
  /// The server certificate and its key (not encrypted), as files of their own.
  std::string server_cert () const { return this->dir_ + "/server.pem"; }
  std::string server_key () const { return this->dir_ + "/server.key"; }
  std::string other_ca_server () const { return this->dir_ + "/otherca.bundle.pem"; }
  std::string other_ca () const { return this->dir_ + "/otherca.pem"; }
  std::string client_cert () const { return this->dir_ + "/client.pem"; }
  std::string client_key () const { return this->dir_ + "/client.key"; }
  /// A client certificate from the other CA: a server trusting ca () refuses it.
  std::string untrusted_client_cert () const { return this->dir_ + "/otherclient.pem"; }
  std::string untrusted_client_key () const { return this->dir_ + "/otherclient.key"; }
  std::string key_password_file () const { return this->dir_ + "/keypass"; }
  const std::string &dir () const { return this->dir_; }

private:
  std::string dir_;
};

#endif
