#include "TlsCertificates.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace
{
  // $1: the folder. Each step is one openssl call; the log goes to openssl.log.
  const char script[] = R"(
set -e
cd "$1"
# RSA: omniORB's SSL transport loads RSA server keys only.
key() { openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out "$1"; }
ca() {   # name subject
  key "$1.key"
  openssl req -x509 -new -key "$1.key" -out "$1.pem" -days 2 -subj "/CN=$2" \
    -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign
}
leaf() { # name ca days extensions
  key "$1.key"
  openssl req -new -key "$1.key" -out "$1.csr" -subj "/CN=$1"
  printf '%s\n' "$4" > "$1.ext"
  openssl x509 -req -in "$1.csr" -CA "$2.pem" -CAkey "$2.key" -CAcreateserial \
    -out "$1.pem" -days "$3" -extfile "$1.ext"
  # omniORB loads only encrypted keys: the bundle's key is encrypted with a password made
  # here at random, which the peer reads from a file.
  openssl pkey -in "$1.key" -aes256 -passout file:keypass -out "$1.encrypted.key"
  cat "$1.pem" "$1.encrypted.key" > "$1.bundle.pem"
}
openssl rand -hex 16 > keypass
server_ext='subjectAltName=IP:127.0.0.1
extendedKeyUsage=serverAuth'
client_ext='extendedKeyUsage=clientAuth'
ca ca "Test CA"
ca otherca "Other CA"
leaf server ca 2 "$server_ext"
leaf expired ca -1 "$server_ext"
leaf otherhost ca 2 'subjectAltName=IP:10.255.255.1,DNS:elsewhere.invalid
extendedKeyUsage=serverAuth'
leaf otherca_server otherca 2 "$server_ext"
mv otherca_server.bundle.pem otherca.bundle.pem
leaf client ca 2 "$client_ext"
leaf otherclient otherca 2 "$client_ext"
)";
}

TlsCertificates::TlsCertificates ()
{
  char name[] = "/tmp/tovufm-tls-XXXXXX";
  if (::mkdtemp (name) == nullptr)
    throw std::runtime_error ("mkdtemp failed");
  this->dir_ = name;
  {
    std::ofstream out (this->dir_ + "/make.sh");
    out << script;
  }
  const std::string command = "sh '" + this->dir_ + "/make.sh' '" + this->dir_ + "' >'"
                              + this->dir_ + "/openssl.log' 2>&1";
  if (std::system (command.c_str ()) != 0)
    {
      std::ifstream log (this->dir_ + "/openssl.log");
      std::ostringstream text;
      text << log.rdbuf ();
      throw std::runtime_error ("making test certificates failed: " + text.str ());
    }
}

TlsCertificates::~TlsCertificates ()
{
  const std::string command = "rm -rf '" + this->dir_ + "'";
  if (std::system (command.c_str ()) != 0)
    {
      // Nothing to do: a stale temporary folder is harmless.
    }
}
