// "corbaname:" object URLs: a corbaloc-style address of a naming context (or "rir:"), then
// "#" and a %-escaped stringified name. The URL syntax is defined in the naming service's
// prose, not in its IDL, so it is written here and not generated.
#include "tao/Naming_Resolver.h"
#include "tao/ORB.h"
#include "tao/CORBA_String.h"
#include "tao/SystemException.h"

#include <cctype>
#include <strings.h>

namespace
{
  const CORBA::ULong bad_scheme = CORBA::OMGVMCID | 7;
  const CORBA::ULong bad_specific_part = CORBA::OMGVMCID | 9;

  [[noreturn]] void malformed ()
  {
    throw CORBA::BAD_PARAM (bad_specific_part, CORBA::COMPLETED_NO);
  }

  int hex_digit (char c)
  {
    if (c >= '0' && c <= '9')
      return c - '0';
    c = static_cast<char> (std::tolower (static_cast<unsigned char> (c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
  }

  /// The string name after "#" is URL-escaped: %XX stands for the octet XX.
  std::string unescape (const std::string &s)
  {
    std::string out;
    for (size_t i = 0; i < s.size (); ++i)
      {
        if (s[i] != '%')
          {
            out += s[i];
            continue;
          }
        if (i + 2 >= s.size ())
          malformed ();
        const int hi = hex_digit (s[i + 1]), lo = hex_digit (s[i + 2]);
        if (hi < 0 || lo < 0)
          malformed ();
        out += static_cast<char> (hi * 16 + lo);
        i += 2;
      }
    return out;
  }

  /// The "rir:" resolutions this thread is inside. Initial references may themselves be
  /// "corbaname:rir:" URLs; a chain of them that comes back on itself must end, not
  /// recurse until the stack runs out.
  thread_local int rir_depth = 0;
  const int max_rir_depth = 8;

  class Rir_Depth_Guard
  {
  public:
    Rir_Depth_Guard ()
    {
      if (rir_depth == max_rir_depth)
        malformed ();
      ++rir_depth;
    }
    ~Rir_Depth_Guard () { --rir_depth; }
    Rir_Depth_Guard (const Rir_Depth_Guard &) = delete;
    Rir_Depth_Guard &operator= (const Rir_Depth_Guard &) = delete;
  };

  /// The object a string_to_object of this ORB would make for @a obj's IOR, so that the
  /// result belongs to the ORB the URL was given to.
  CORBA::Object_ptr in_orb (CORBA::ORB_ptr orb, CORBA::Object_ptr obj)
  {
    if (CORBA::is_nil (obj))
      return nullptr;
    CORBA::String_var ior = orb->object_to_string (obj);
    return orb->string_to_object (ior.in ());
  }
}

CORBA::Object_ptr
TAO::Naming::resolve_corbaname (CORBA::ORB_ptr orb, const char *url)
{
  if (url == nullptr || strncasecmp (url, "corbaname:", 10) != 0)
    throw CORBA::BAD_PARAM (bad_scheme, CORBA::COMPLETED_NO);
  const std::string rest (url + 10);
  const size_t hash = rest.find ('#');
  std::string location = rest.substr (0, hash);
  const Name name =
    string_to_name (hash == std::string::npos ? std::string () : unescape (rest.substr (hash + 1)));

  CORBA::Object_var context;
  if (strncasecmp (location.c_str (), "rir:", 4) == 0)
    {
      std::string key = location.substr (4);
      if (!key.empty () && key[0] != '/')
        malformed ();
      key = key.empty () ? std::string () : key.substr (1);
      if (key.empty ())
        key = "NameService";
      Rir_Depth_Guard const depth;
      try
        {
          context = orb->resolve_initial_references (key.c_str ());
        }
      catch (const CORBA::ORB::InvalidName &)
        {
          malformed ();
        }
    }
  else
    {
      // The naming context's own key defaults to the one of the root context.
      if (location.find ('/') == std::string::npos)
        location += "/NameService";
      context = orb->string_to_object (("corbaloc:" + location).c_str ());
    }
  if (name.empty ())
    return context._retn ();
  CORBA::Object_var found = resolve (context.in (), name);
  return in_orb (orb, found.in ());
}
