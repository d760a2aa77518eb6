// Object URLs as string_to_object reads them: "IOR:", "corbaloc:", "corbaname:" and
// "file://". Whatever the input names, nothing leaves the machine (see Loopback_Only.cpp):
// a "corbaname:" URL reaches for its naming context at a local port where nothing
// listens, and a "file:" input is the content of a file of the target's own, not a path.
// A reference that results is written back as a string.
#include "Loopback_Only.h"

#include "tao/CORBA_String.h"
#include "tao/ORB.h"
#include "tao/Object.h"
#include "tao/SystemException.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
  CORBA::ORB_ptr orb = nullptr;
  std::string closed_address; // "127.0.0.1:port", where nothing listens
  std::string content_file;   // holds a "file:" input's content

  bool starts_with (const std::string &s, const char *prefix)
  {
    std::size_t i = 0;
    for (; prefix[i] != '\0'; ++i)
      if (i == s.size () || std::tolower (static_cast<unsigned char> (s[i])) != prefix[i])
        return false;
    return true;
  }

  /// A port bound but not listening: connections to it are refused at once.
  std::string reserve_closed_port (unsigned short &port)
  {
    int const fd = ::socket (AF_INET, SOCK_STREAM, 0);
    struct sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (fd < 0 || ::bind (fd, reinterpret_cast<struct sockaddr *> (&a), sizeof a) != 0
        || ::getsockname (fd, reinterpret_cast<struct sockaddr *> (&a), &len) != 0)
      std::abort ();
    port = ntohs (a.sin_port);
    return "127.0.0.1:" + std::to_string (port); // fd stays open
  }

  /// The URL to resolve for @a input; empty to skip it.
  std::string url_of (const std::string &input)
  {
    if (starts_with (input, "file:"))
      {
        std::FILE *f = std::fopen (content_file.c_str (), "wb");
        if (f == nullptr)
          std::abort ();
        std::fwrite (input.data () + 5, 1, input.size () - 5, f);
        std::fclose (f);
        return "file://" + content_file;
      }
    if (starts_with (input, "corbaname:"))
      {
        // The addresses give way to the closed local port; key and name stay fuzzed.
        std::size_t const rest = input.find_first_of ("/#", 10);
        return "corbaname::" + closed_address
               + (rest == std::string::npos ? std::string () : input.substr (rest));
      }
    return input;
  }
}

extern "C" int
LLVMFuzzerInitialize (int *, char ***)
{
  unsigned short port = 0;
  closed_address = reserve_closed_port (port);
  tovufm_fuzz::allow_only_port (port);
  char path[] = "/tmp/tovufm-fuzz-url-XXXXXX";
  int const fd = ::mkstemp (path);
  if (fd < 0)
    std::abort ();
  ::close (fd);
  content_file = path;
  std::atexit ([] { std::remove (content_file.c_str ()); });

  std::string const init_ref = "NameService=corbaloc::" + closed_address + "/NameService";
  char a0[] = "fuzz_object_url", a1[] = "-ORBInitRef", a3[] = "-ORBConnectTimeout", a4[] = "200",
       a5[] = "-ORBRoundTripTimeout", a6[] = "200";
  std::string a2 (init_ref);
  char *argv[] = { a0, a1, &a2[0], a3, a4, a5, a6, nullptr };
  int argc = 7;
  orb = CORBA::ORB_init (argc, argv);
  return 0;
}

extern "C" int
LLVMFuzzerTestOneInput (const std::uint8_t *data, std::size_t size)
{
  std::string const input (reinterpret_cast<const char *> (data), size);
  std::string const url = url_of (input);
  if (url.find ('\0') != std::string::npos)
    return 0; // a C string cannot hold it
  try
    {
      CORBA::Object_var obj = orb->string_to_object (url.c_str ());
      if (!CORBA::is_nil (obj.in ()))
        CORBA::String_var back = orb->object_to_string (obj.in ());
    }
  catch (const CORBA::Exception &)
    {
    }
  return 0;
}
