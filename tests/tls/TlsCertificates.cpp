/*
 * Makes a fresh folder under /tmp and runs a shell script that fills it with the test
 * certificates, then deletes the folder with the object. The script's output goes to openssl.log
 * in that folder, from which the constructor takes the text of its exception.
 */
#include "TlsCertificates.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

TlsCertificates::TlsCertificates ()
{
  // mkdtemp replaces the X's in place, so this must be a writable array.
  char name[] = "/tmp/tovufm-tls-XXXXXX";
  if (::mkdtemp (name) == nullptr)
    throw std::runtime_error ("mkdtemp failed");
  this->dir_ = name;
  const std::string command = std::string ("sh '") + TOVUFM_TLS_MAKE_CERTIFICATES + "' '"
                              + this->dir_ + "' >'" + this->dir_ + "/openssl.log' 2>&1";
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
