/*
 * Turns the text of an endpoint option into one record per address. The scheme is checked, the
 * options are cut off at the first slash, and the rest is split at commas, with the same options
 * copied to each address. The helpers may write part of their results before they fail, so records
 * gather in a local vector and reach the caller's only when the whole value has parsed.
 */
#include "server/Endpoint_Spec.h"

#include <cctype>
#include <cstring>
#include <strings.h>

namespace TAO
{
  namespace server
  {
    namespace
    {
      bool parse_port (const std::string &s, unsigned short &port)
      {
        // Five digits keep n at 99999 or less, so the sum cannot overflow; "65536" passes here and
        // fails the range test below.
        if (s.empty () || s.size () > 5)
          return false;
        unsigned long n = 0;
        for (char c : s)
          {
            // The cast matters because isdigit () is undefined for a negative char.
            if (!std::isdigit (static_cast<unsigned char> (c)))
              return false;
            n = n * 10 + static_cast<unsigned long> (c - '0');
          }
        if (n > 65535)
          return false;
        port = static_cast<unsigned short> (n);
        return true;
      }

      /// "[1.x@]host[:port]"
      bool parse_address (std::string a, Endpoint_Spec &e)
      {
        std::string::size_type const at = a.find ('@');
        if (at != std::string::npos)
          {
            // Accepts 1.0, 1.1 and 1.2. The version is then dropped, as Endpoint_Spec has no field
            // for it.
            std::string const version = a.substr (0, at);
            if (version.size () != 3 || version[0] != '1' || version[1] != '.' || version[2] < '0'
                || version[2] > '2')
              return false;
            a.erase (0, at + 1);
          }
        std::string port;
        // Brackets keep the colons of an IPv6 address apart from the one before the port:
        // "[::1]:80" gives host "::1" and port "80".
        if (!a.empty () && a[0] == '[')
          {
            std::string::size_type const close = a.find (']');
            if (close == std::string::npos)
              return false;
            e.host = a.substr (1, close - 1);
            std::string rest = a.substr (close + 1);
            if (!rest.empty ())
              {
                if (rest[0] != ':')
                  return false;
                port = rest.substr (1);
              }
          }
        else
          {
            // Splits at the first colon, so an unbracketed "::1" leaves ":1" as the port, which
            // parse_port () refuses.
            std::string::size_type const colon = a.find (':');
            e.host = a.substr (0, colon);
            if (colon != std::string::npos)
              port = a.substr (colon + 1);
            if (e.host.find_first_of ("[]") != std::string::npos)
              return false;
          }
        // Both spellings of "every interface" become the empty host. This follows the branches so
        // that "[::]" has already lost its brackets.
        if (e.host == "0.0.0.0" || e.host == "::")
          e.host.clear ();
        // Without a port, or with nothing after the colon, e.port keeps its default of 0.
        return port.empty () || parse_port (port, e.port);
      }

      /// "/hostname_in_ior=NAME" and "ssl_port=N", nothing else (joined by '&').
      bool parse_options (const std::string &o, std::string &hostname_in_ior, int &ssl_port)
      {
        std::string::size_type start = 0;
        // With <= an empty item at the end is still looked at and refused, as in "ssl_port=5&".
        // After a proper last item, start is size + 1 and the loop ends.
        while (start <= o.size ())
          {
            std::string::size_type end = o.find ('&', start);
            if (end == std::string::npos)
              end = o.size ();
            std::string const item = o.substr (start, end - start);
            static const char ssl_key[] = "ssl_port=";
            unsigned short port = 0;
            // sizeof counts the terminating null, hence the - 1. An item shorter than the key
            // simply compares unequal.
            if (item.compare (0, sizeof ssl_key - 1, ssl_key) == 0)
              {
                if (!parse_port (item.substr (sizeof ssl_key - 1), port))
                  return false;
                ssl_port = port;
                start = end + 1;
                continue;
              }
            static const char key[] = "hostname_in_ior=";
            // Refuses unknown keys and an empty name alike. When a key is repeated, the last one
            // wins.
            if (item.compare (0, sizeof key - 1, key) != 0 || item.size () == sizeof key - 1)
              return false;
            hostname_in_ior = item.substr (sizeof key - 1);
            start = end + 1;
          }
        return true;
      }
    }

    bool parse_endpoint_spec (const std::string &value, std::vector<Endpoint_Spec> &out)
    {
      static const char scheme[] = "iiop://";
      // The scheme matches in any case, unlike the option keys.
      if (value.size () < sizeof scheme - 1
          || strncasecmp (value.c_str (), scheme, sizeof scheme - 1) != 0)
        return false;
      std::string rest = value.substr (sizeof scheme - 1);
      std::string hostname_in_ior;
      int ssl_port = -1;
      std::string::size_type const slash = rest.find ('/');
      if (slash != std::string::npos)
        {
          std::string const options = rest.substr (slash + 1);
          rest.erase (slash);
          // A bare slash at the end is accepted as no options; parse_options () would refuse an
          // empty string.
          if (!options.empty () && !parse_options (options, hostname_in_ior, ssl_port))
            return false;
        }
      std::vector<Endpoint_Spec> found;
      std::string::size_type start = 0;
      for (;;)
        {
          std::string::size_type const comma = rest.find (',', start);
          Endpoint_Spec e;
          if (!parse_address (
                rest.substr (start, comma == std::string::npos ? std::string::npos : comma - start),
                e))
            return false;
          e.hostname_in_ior = hostname_in_ior;
          e.ssl_port = ssl_port;
          found.push_back (e);
          if (comma == std::string::npos)
            break;
          start = comma + 1;
        }
      out.insert (out.end (), found.begin (), found.end ());
      return true;
    }
  }
}
