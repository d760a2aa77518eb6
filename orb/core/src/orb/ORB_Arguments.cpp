// The -ORB options as one table: a name and how its value is read.
#include "orb/ORB_Arguments.h"

#include "tao/SystemException.h"

#include "ace/Log_Msg.h"

#include <cctype>
#include <cstring>
#include <limits>
#include <string>
#include <strings.h>

namespace
{
  /// Traced at the debug level read so far (TAO_debug_level, or -ORBDebugLevel when it
  /// came first).
  [[noreturn]] void
  bad_option (const TAO::ORB_Options &options, const std::string &where, const char *why)
  {
    // Logged before the throw, as the ORB's own logging options are not applied until it exists.
    if (options.debug_level > 0)
      ACE_ERROR ((LM_ERROR, ACE_TEXT ("TAO (%P|%t) - ORB_init: %C: %C\n"), why, where.c_str ()));
    CORBA::BAD_PARAM e (0, CORBA::COMPLETED_NO);
    // Attaches the offending text to the exception, so the caller can tell which option failed
    // even with tracing off.
    e._tao_where (where);
    throw e;
  }

  /// The option and its value, for a value that is not accepted.
  [[noreturn]] void
  bad_value (const TAO::ORB_Options &options, const char *option, const char *value)
  {
    // Joins both words, so that -ORBDebugLevel with 99 is reported as "-ORBDebugLevel 99".
    bad_option (options, std::string (option) + " " + value, "invalid value of option");
  }

  /// A decimal number in [low, high], digits only; false otherwise.
  bool read_number (const char *s, unsigned long long low, unsigned long long high,
                    unsigned long long &n)
  {
    // Nineteen digits reach at most 9999999999999999999, below the 64-bit limit of
    // 18446744073709551615, so the sum below cannot overflow. Leading zeros count towards the 19.
    if (*s == '\0' || std::strlen (s) > 19)
      return false;
    n = 0;
    for (const char *p = s; *p != '\0'; ++p)
      {
        // Signs, spaces and hexadecimal are refused with this test. The cast is needed because
        // isdigit is undefined for negative char values.
        if (!std::isdigit (static_cast<unsigned char> (*p)))
          return false;
        n = n * 10 + static_cast<unsigned long long> (*p - '0');
      }
    // n may have been changed even when the result is false, so callers use it only on true.
    return n >= low && n <= high;
  }

  // 2147483647 ms, so a timeout also fits a signed 32-bit number.
  const unsigned long long max_ms = std::numeric_limits<CORBA::Long>::max ();
  /// A GIOP message is at least its 12-octet header.
  const unsigned long long min_message_size = 12;
  /// Far beyond the descriptors a process gets.
  const unsigned long long max_server_connections = 1u << 20;
  /// Far beyond the memory of any host.
  const unsigned long long max_buffered_bytes = 1ull << 50;
  /// A Fragment may not be larger than a message can be.
  const unsigned long long max_fragment_size = 0xffffffffull;

  /// Reads one option's value into the options; false when the value is not accepted.
  typedef bool (*Reader) (const char *value, TAO::ORB_Options &options);

  // One row of the option table. A reader returns false to refuse a value, and the parser turns
  // that into BAD_PARAM.
  struct Option
  {
    const char *name;
    Reader read;
  };

  // One reader for each numeric option: the field and its limits are template arguments, so each
  // row of the table names its own range. With limits 0 and 10, "10" is stored and "11" is
  // refused.
  template <typename T, T TAO::ORB_Options::*field, unsigned long long low, unsigned long long high>
  bool number_into (const char *value, TAO::ORB_Options &options)
  {
    unsigned long long n = 0;
    if (!read_number (value, low, high, n))
      return false;
    // The limits must fit T, since the cast does not check.
    options.*field = static_cast<T> (n);
    return true;
  }

  // Accepts any text, an empty one included. A repeated option replaces the earlier value.
  template <std::string TAO::ORB_Options::*field>
  bool text_into (const char *value, TAO::ORB_Options &options)
  {
    options.*field = value;
    return true;
  }

  bool init_ref (const char *value, TAO::ORB_Options &options)
  {
    // Id=URL, both non-empty.
    const char *eq = std::strchr (value, '=');
    // Only the first '=' divides: "A=b=c" gives the id "A" and the URL "b=c". "=b" and "A=" are
    // refused.
    if (eq == nullptr || eq == value || eq[1] == '\0')
      return false;
    // Giving the same id again replaces its URL; different ids add up.
    options.init_refs[std::string (value, eq)] = eq + 1;
    return true;
  }

  bool default_init_ref (const char *value, TAO::ORB_Options &options)
  {
    if (*value == '\0')
      return false;
    options.default_init_ref = value;
    return true;
  }

  bool listen_endpoint (const char *value, TAO::ORB_Options &options)
  {
    // Each use adds an endpoint, in command line order, and the text is not checked here.
    options.listen_endpoints.push_back (value);
    return true;
  }

  bool dotted_decimal (const char *value, TAO::ORB_Options &options)
  {
    unsigned long long n = 0;
    // Only the numbers 0 and 1 are accepted; words such as "yes" are refused.
    if (!read_number (value, 0, 1, n))
      return false;
    options.dotted_decimal_addresses = n == 1;
    return true;
  }

  bool obj_ref_style (const char *value, TAO::ORB_Options &options)
  {
    if (strcasecmp (value, "IOR") != 0 && strcasecmp (value, "URL") != 0)
      return false;
    // Kept in the case it was given, so code that reads it must compare without regard to case.
    options.obj_ref_style = value;
    return true;
  }

  template <bool TAO::ORB_Options::*field>
  bool flag_into (const char *value, TAO::ORB_Options &options)
  {
    unsigned long long n = 0;
    if (!read_number (value, 0, 1, n))
      return false;
    options.*field = n == 1;
    return true;
  }

  bool collocation (const char *value, TAO::ORB_Options &options)
  {
    if (strcasecmp (value, "global") != 0 && strcasecmp (value, "per-orb") != 0
        && strcasecmp (value, "no") != 0)
      return false;
    // Stored as written, after a comparison that ignores case; "Global" stays "Global".
    options.collocation = value;
    return true;
  }

  bool service_configuration (const char *value, TAO::ORB_Options &options)
  {
    // -ORBSvcConf and -ORBSvcConfDirective share this list, which keeps their order but not which
    // option each entry came from.
    options.service_configuration.push_back (value);
    return true;
  }

  /// A TLS file or cipher option: a path or list, not empty.
  template <std::string TAO::TLS_Options::*field>
  bool tls_text_into (const char *value, TAO::ORB_Options &options)
  {
    if (*value == '\0')
      return false;
    // Only the text is stored. Whether the file exists or the list is usable is not tested here.
    options.tls.*field = value;
    return true;
  }

  /// -ORBSSLVerifyMode peer|none (TAO's SSLIOP says NONE and SERVER for the same).
  bool tls_verify_mode (const char *value, TAO::ORB_Options &options)
  {
    // Any other word is refused instead of falling back to a mode, so a misspelling cannot change
    // whether the peer is verified.
    if (strcasecmp (value, "peer") == 0 || strcasecmp (value, "server") == 0)
      options.tls.verify_peer = true;
    else if (strcasecmp (value, "none") == 0)
      options.tls.verify_peer = false;
    else
      return false;
    return true;
  }

  bool tls_required (const char *value, TAO::ORB_Options &options)
  {
    unsigned long long n = 0;
    if (!read_number (value, 0, 1, n))
      return false;
    options.tls.required = n == 1;
    return true;
  }

  // Every option here takes exactly one value, which the parser relies on. A new option needs a
  // row and a reader. Zero is accepted for the round-trip and server read timeouts and the
  // fragment size, but not for the connect timeout.
  const Option option_table[] = {
    { "-ORBId", text_into<&TAO::ORB_Options::orb_id> },
    { "-ORBDebugLevel", number_into<int, &TAO::ORB_Options::debug_level, 0, 10> },
    { "-ORBConnectTimeout",
      number_into<unsigned long, &TAO::ORB_Options::connect_timeout_ms, 1, max_ms> },
    { "-ORBRoundTripTimeout",
      number_into<unsigned long, &TAO::ORB_Options::roundtrip_timeout_ms, 0, max_ms> },
    { "-ORBMaxMessageSize",
      number_into<CORBA::ULong, &TAO::ORB_Options::max_message_size, min_message_size,
                  std::numeric_limits<CORBA::ULong>::max ()> },
    { "-ORBMaxServerConnections",
      number_into<size_t, &TAO::ORB_Options::max_server_connections, 1, max_server_connections> },
    { "-ORBServerReadTimeout",
      number_into<unsigned long, &TAO::ORB_Options::server_read_timeout_ms, 0, max_ms> },
    { "-ORBMaxServerBufferedBytes",
      number_into<size_t, &TAO::ORB_Options::max_server_buffered_bytes, 1, max_buffered_bytes> },
    { "-ORBFragmentSize",
      number_into<size_t, &TAO::ORB_Options::fragment_size, 0, max_fragment_size> },
    { "-ORBInitRef", init_ref },
    { "-ORBDefaultInitRef", default_init_ref },
    { "-ORBListenEndpoints", listen_endpoint },
    { "-ORBEndpoint", listen_endpoint },
    { "-ORBDottedDecimalAddresses", dotted_decimal },
    { "-ORBLogFile", text_into<&TAO::ORB_Options::log_file> },
    { "-ORBVerboseLogging", number_into<int, &TAO::ORB_Options::verbose_logging, 0, 2> },
    { "-ORBObjRefStyle", obj_ref_style },
    { "-ORBSvcConf", service_configuration },
    { "-ORBSvcConfDirective", service_configuration },
    { "-ORBNodelay", flag_into<&TAO::ORB_Options::nodelay> },
    { "-ORBUseSharedProfile", flag_into<&TAO::ORB_Options::use_shared_profile> },
    { "-ORBCollocation", collocation },
    { "-ORBSSLCertFile", tls_text_into<&TAO::TLS_Options::certificate_file> },
    { "-ORBSSLPrivateKey", tls_text_into<&TAO::TLS_Options::private_key_file> },
    { "-ORBSSLCAFile", tls_text_into<&TAO::TLS_Options::ca_file> },
    { "-ORBSSLCAPath", tls_text_into<&TAO::TLS_Options::ca_path> },
    { "-ORBSSLVerifyMode", tls_verify_mode },
    { "-ORBSSLRequired", tls_required },
    { "-ORBSSLCipherList", tls_text_into<&TAO::TLS_Options::cipher_list> },
    { "-ORBSSLCipherSuites", tls_text_into<&TAO::TLS_Options::cipher_suites> },
  };

  // Compares whole names without regard to case: "-orbid" is found, while a shortened "-ORBDebug"
  // is not.
  const Option *find_option (const char *name)
  {
    for (const Option &o : option_table)
      if (strcasecmp (name, o.name) == 0)
        return &o;
    return nullptr;
  }
}

void
TAO::details::parse_orb_arguments (int argc, char *argv[], ORB_Options &options,
                                   std::vector<char *> &rest)
{
  rest.clear ();
  if (argc <= 0 || argv == nullptr)
    return;
  // The program name is kept without being examined, whatever it looks like.
  rest.push_back (argv[0]);
  for (int i = 1; i < argc; ++i)
    {
      const char *arg = argv[i];
      // Anything without the prefix stays for the program, in its order. A word that has the
      // prefix but is not in the table is an error, so a mistyped option does not slip through.
      if (arg == nullptr || strncasecmp (arg, "-ORB", 4) != 0)
        {
          rest.push_back (argv[i]);
          continue;
        }
      const Option *option = find_option (arg);
      if (option == nullptr)
        bad_option (options, arg, "unknown option");
      // The next word is the value whatever it looks like, even when it begins with -ORB itself.
      const char *value = i + 1 < argc ? argv[i + 1] : nullptr;
      if (value == nullptr)
        bad_option (options, arg, "option without its value");
      // Options take effect from left to right, so for those with a single value the last one
      // wins. An exception here leaves argv untouched, since only rest and options are written.
      if (!option->read (value, options))
        bad_value (options, arg, value);
      // Steps over the value, which would otherwise be read as an argument of its own.
      ++i;
    }
}
