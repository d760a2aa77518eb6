#include "orb/ORB_Arguments.h"

#include "tao/SystemException.h"

#include <cctype>
#include <cstring>
#include <limits>
#include <strings.h>

namespace
{
  [[noreturn]] void bad_option ()
  {
    throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
  }

  /// A decimal number in [low, high], digits only.
  unsigned long long number (const char *s, unsigned long long low, unsigned long long high)
  {
    if (s == nullptr || *s == '\0' || std::strlen (s) > 19)
      bad_option ();
    unsigned long long n = 0;
    for (const char *p = s; *p != '\0'; ++p)
      {
        if (!std::isdigit (static_cast<unsigned char> (*p)))
          bad_option ();
        n = n * 10 + static_cast<unsigned long long> (*p - '0');
      }
    if (n < low || n > high)
      bad_option ();
    return n;
  }

  const unsigned long long max_ms = std::numeric_limits<CORBA::Long>::max ();
  /// A GIOP message is at least its 12-octet header.
  const unsigned long long min_message_size = 12;
}

void
TAO::details::parse_orb_arguments (int argc, char *argv[], ORB_Options &options,
                                   std::vector<char *> &rest)
{
  rest.clear ();
  if (argc <= 0 || argv == nullptr)
    return;
  rest.push_back (argv[0]);
  for (int i = 1; i < argc; ++i)
    {
      const char *arg = argv[i];
      if (arg == nullptr || strncasecmp (arg, "-ORB", 4) != 0)
        {
          rest.push_back (argv[i]);
          continue;
        }
      // Every option takes one value.
      const char *value = i + 1 < argc ? argv[i + 1] : nullptr;
      if (value == nullptr)
        bad_option ();
      if (strcasecmp (arg, "-ORBId") == 0)
        options.orb_id = value;
      else if (strcasecmp (arg, "-ORBDebugLevel") == 0)
        options.debug_level = static_cast<int> (number (value, 0, 10));
      else if (strcasecmp (arg, "-ORBConnectTimeout") == 0)
        options.connect_timeout_ms = static_cast<unsigned long> (number (value, 1, max_ms));
      else if (strcasecmp (arg, "-ORBRoundTripTimeout") == 0)
        options.roundtrip_timeout_ms = static_cast<unsigned long> (number (value, 0, max_ms));
      else if (strcasecmp (arg, "-ORBInitRef") == 0)
        {
          // Id=URL, both non-empty.
          const char *eq = std::strchr (value, '=');
          if (eq == nullptr || eq == value || eq[1] == '\0')
            bad_option ();
          options.init_refs[std::string (value, eq)] = eq + 1;
        }
      else if (strcasecmp (arg, "-ORBMaxMessageSize") == 0)
        options.max_message_size = static_cast<CORBA::ULong> (
          number (value, min_message_size, std::numeric_limits<CORBA::ULong>::max ()));
      else if (strcasecmp (arg, "-ORBListenEndpoints") == 0
               || strcasecmp (arg, "-ORBEndpoint") == 0)
        options.listen_endpoints.push_back (value);
      else if (strcasecmp (arg, "-ORBDottedDecimalAddresses") == 0)
        options.dotted_decimal_addresses = number (value, 0, 1) == 1;
      else
        bad_option ();
      ++i;
    }
}
