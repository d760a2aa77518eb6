#!/bin/sh
# Makes the certificates of the TLS tests and benchmarks in folder $1 with the openssl
# command: a CA (ca.pem), a server certificate for 127.0.0.1 (server.bundle.pem), an expired
# one (expired.bundle.pem), one for another address (otherhost.bundle.pem), one from another
# CA (otherca.bundle.pem, CA otherca.pem), and client certificates from each CA (client.pem
# with client.key; otherclient.pem with otherclient.key).
#
#   make-certificates.sh DIR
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
# An ORB that serves and calls presents its one certificate both ways.
server_ext='subjectAltName=IP:127.0.0.1
extendedKeyUsage=serverAuth,clientAuth'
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
