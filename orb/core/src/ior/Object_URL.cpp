#include "ior/Object_URL.h"

#include "ior/Encapsulation.h"
#include "tao/IIOP_Profile.h"
#include "tao/SystemException.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace
{
  const CORBA::ULong bad_scheme = CORBA::OMGVMCID | 7;
  const CORBA::ULong bad_address = CORBA::OMGVMCID | 8;
  const CORBA::ULong bad_specific_part = CORBA::OMGVMCID | 9;
  const CORBA::ULong bad_file = CORBA::OMGVMCID | 10;

  /// The default port of corbaloc addresses, and the GIOP version of addresses that name
  /// none.
  const CORBA::UShort default_corbaloc_port = 2809;
  const CORBA::Octet default_minor_version = 2;

  /// A file holding a stringified reference is small; this bounds what a wrong path
  /// (a device, a huge file) makes the ORB read.
  const std::streamsize max_file_size = 16 * 1024 * 1024;

  // Being noreturn, a call ends the parse on the spot, so code after a failed check can rely on
  // what was checked.
  [[noreturn]] void bad_param (CORBA::ULong minor)
  {
    throw CORBA::BAD_PARAM (minor, CORBA::COMPLETED_NO);
  }

  // The casts to unsigned char matter: tolower is undefined for negative values, which a plain
  // char above 127 may have.
  bool starts_with_nocase (const std::string &s, const char *prefix)
  {
    const size_t n = std::strlen (prefix);
    if (s.size () < n)
      return false;
    for (size_t i = 0; i != n; ++i)
      if (std::tolower (static_cast<unsigned char> (s[i]))
          != std::tolower (static_cast<unsigned char> (prefix[i])))
        return false;
    return true;
  }

  int hex_value (char c)
  {
    if (c >= '0' && c <= '9')
      return c - '0';
    if (c >= 'a' && c <= 'f')
      return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
      return c - 'A' + 10;
    return -1;
  }

  // Also guards std::stoul, which would throw its own exception on an empty string and would
  // accept signs and leading blanks.
  bool all_digits (const std::string &s)
  {
    if (s.empty ())
      return false;
    for (char c : s)
      if (!std::isdigit (static_cast<unsigned char> (c)))
        return false;
    return true;
  }

  // ------------------------------------------------------------------ IOR:<hex>

  void parse_ior (const std::string &hex, IOP::IOR &ior)
  {
    if (hex.empty () || hex.size () % 2 != 0)
      bad_param (bad_specific_part);
    const size_t n = hex.size () / 2;
    // ACE reads aligned data relative to addresses: decode into an 8-aligned buffer.
    std::vector<std::uint64_t> buffer (n / sizeof (std::uint64_t) + 1);
    unsigned char *octets = reinterpret_cast<unsigned char *> (buffer.data ());
    for (size_t i = 0; i != n; ++i)
      {
        // Two digits make one octet, high half first: "4f" gives 4 << 4 | 15 = 79.
        const int hi = hex_value (hex[2 * i]);
        const int lo = hex_value (hex[2 * i + 1]);
        if (hi < 0 || lo < 0)
          bad_param (bad_specific_part);
        octets[i] = static_cast<unsigned char> (hi << 4 | lo);
      }
    // The reader may use the buffer in place instead of copying it, so the buffer has to live
    // until decoding is done. The first octet is taken as the byte order.
    TAO::details::Encapsulation_Reader r (octets, n);
    IOP::IOR decoded;
    if (!r.ok () || !(r.cdr () >> decoded))
      throw CORBA::INV_OBJREF (0, CORBA::COMPLETED_NO);
    ior = std::move (decoded);
  }

  // ------------------------------------------------------------------ corbaloc:

  /// A DNS name or an IPv4 address.
  bool valid_host_name (const std::string &h)
  {
    if (h.empty ())
      return false;
    for (char c : h)
      if (!std::isalnum (static_cast<unsigned char> (c)) && c != '-' && c != '.' && c != '_')
        return false;
    return true;
  }

  /// The inside of "[...]": hex digits, colons, dots (an embedded IPv4 address) and an
  /// optional zone after '%'.
  bool valid_ipv6 (const std::string &h)
  {
    if (h.empty () || h.find (':') == std::string::npos)
      return false;
    const size_t zone = h.find ('%');
    for (size_t i = 0; i != h.size (); ++i)
      {
        const unsigned char c = static_cast<unsigned char> (h[i]);
        const bool ok =
          i == zone
          || (zone != std::string::npos && i > zone && (std::isalnum (c) || c == '_' || c == '-'))
          || std::isxdigit (c) || c == ':' || c == '.';
        if (!ok)
          return false;
      }
    return zone != h.size () - 1;
  }

  CORBA::UShort parse_port (const std::string &s)
  {
    // Five digits are enough for 65535 and keep stoul from overflowing; 99999 gets past this test
    // and is refused by the range check below.
    if (!all_digits (s) || s.size () > 5)
      bad_param (bad_address);
    const unsigned long port = std::stoul (s);
    if (port == 0 || port > 65535)
      bad_param (bad_address);
    return static_cast<CORBA::UShort> (port);
  }

  /// "[major.minor@]host[:port]"
  TAO::IIOP_Profile parse_iiop_address (const std::string &addr)
  {
    TAO::IIOP_Profile p;
    p.major = 1;
    p.minor = default_minor_version;
    std::string rest = addr;
    const size_t at = rest.find ('@');
    if (at != std::string::npos)
      {
        const std::string version = rest.substr (0, at);
        const size_t dot = version.find ('.');
        if (dot == std::string::npos)
          bad_param (bad_address);
        const std::string major = version.substr (0, dot);
        const std::string minor = version.substr (dot + 1);
        if (!all_digits (major) || !all_digits (minor) || major.size () > 3 || minor.size () > 3
            || std::stoul (major) != 1 || std::stoul (minor) > 255)
          bad_param (bad_address);
        p.minor = static_cast<CORBA::Octet> (std::stoul (minor));
        rest = rest.substr (at + 1);
      }

    std::string port;
    if (!rest.empty () && rest[0] == '[')
      {
        const size_t close = rest.find (']');
        if (close == std::string::npos)
          bad_param (bad_address);
        p.endpoint.host = rest.substr (1, close - 1);
        if (!valid_ipv6 (p.endpoint.host))
          bad_param (bad_address);
        const std::string after = rest.substr (close + 1);
        if (!after.empty ())
          {
            if (after[0] != ':')
              bad_param (bad_address);
            port = after.substr (1);
            if (port.empty ())
              bad_param (bad_address);
          }
      }
    else
      {
        const size_t colon = rest.find (':');
        p.endpoint.host = rest.substr (0, colon);
        if (!valid_host_name (p.endpoint.host))
          bad_param (bad_address);
        if (colon != std::string::npos)
          {
            port = rest.substr (colon + 1);
            if (port.empty ())
              bad_param (bad_address);
          }
      }
    p.endpoint.port = port.empty () ? default_corbaloc_port : parse_port (port);
    return p;
  }

  /// The key string with its %-escapes decoded.
  std::string decode_key (const std::string &key)
  {
    std::string out;
    out.reserve (key.size ());
    for (size_t i = 0; i < key.size (); ++i)
      {
        if (key[i] != '%')
          {
            out += key[i];
            continue;
          }
        // Both digits must be present: in "a%2" the '%' is at 1 and 1 + 2 reaches the size 3, so
        // it is refused, while "%2f" passes and yields '/'.
        if (i + 2 >= key.size ())
          bad_param (bad_specific_part);
        const int hi = hex_value (key[i + 1]);
        const int lo = hex_value (key[i + 2]);
        if (hi < 0 || lo < 0)
          bad_param (bad_specific_part);
        out += static_cast<char> (hi << 4 | lo);
        i += 2;
      }
    return out;
  }

  /// "corbaloc:" obj_addr ("," obj_addr)* ["/" key]; obj_addr is "iiop:" or ":" followed
  /// by an IIOP address. Each address becomes one IIOP profile with the same key.
  void parse_corbaloc (const std::string &body, IOP::IOR &ior)
  {
    const size_t slash = body.find ('/');
    const std::string list = body.substr (0, slash);
    const std::string key =
      slash == std::string::npos ? std::string () : decode_key (body.substr (slash + 1));

    std::vector<TAO::IIOP_Profile> profiles;
    size_t start = 0;
    for (;;)
      {
        const size_t comma = list.find (',', start);
        const std::string addr =
          list.substr (start, comma == std::string::npos ? std::string::npos : comma - start);
        std::string iiop;
        if (starts_with_nocase (addr, "iiop:"))
          iiop = addr.substr (5);
        else if (!addr.empty () && addr[0] == ':')
          iiop = addr.substr (1);
        else if (starts_with_nocase (addr, "rir:"))
          bad_param (bad_scheme); // resolve_initial_references is not supported
        else
          bad_param (bad_address);
        profiles.push_back (parse_iiop_address (iiop));
        profiles.back ().object_key = key;
        if (comma == std::string::npos)
          break;
        start = comma + 1;
      }

    IOP::IOR result;
    result.type_id = "";
    result.profiles.length (static_cast<CORBA::ULong> (profiles.size ()));
    for (size_t i = 0; i != profiles.size (); ++i)
      TAO::encode_iiop_profile (profiles[i], result.profiles[static_cast<CORBA::ULong> (i)]);
    ior = std::move (result);
  }

  // ------------------------------------------------------------------ file://

  std::string trimmed (const std::string &s)
  {
    const char *space = " \t\r\n\f\v";
    const size_t b = s.find_first_not_of (space);
    if (b == std::string::npos)
      return std::string ();
    const size_t e = s.find_last_not_of (space);
    return s.substr (b, e - b + 1);
  }

  std::string read_reference_file (const std::string &path)
  {
    if (path.empty ())
      bad_param (bad_file);
    std::ifstream in (path, std::ios::binary);
    if (!in)
      bad_param (bad_file);
    std::string content;
    char chunk[4096];
    // The last, short read sets the fail state but still delivers octets, hence the gcount test. A
    // 5000-octet file gives 4096, then 904, then 0, which ends the loop. The size is tested after
    // each chunk, so memory use exceeds the limit by less than one chunk.
    while (in.read (chunk, sizeof chunk) || in.gcount () > 0)
      {
        content.append (chunk, static_cast<size_t> (in.gcount ()));
        if (content.size () > static_cast<size_t> (max_file_size))
          bad_param (bad_file);
      }
    // Reaching the end of the file is not an error here; only a failed read sets bad.
    if (in.bad ())
      bad_param (bad_file);
    return trimmed (content);
  }

  void parse (const std::string &s, IOP::IOR &ior, bool allow_file)
  {
    if (starts_with_nocase (s, "IOR:"))
      parse_ior (s.substr (4), ior);
    else if (starts_with_nocase (s, "corbaloc:"))
      parse_corbaloc (s.substr (9), ior);
    else if (allow_file && starts_with_nocase (s, "file://"))
      parse (read_reference_file (s.substr (7)), ior, false);
    else
      bad_param (bad_scheme);
  }
}

void
TAO::details::parse_object_string (const char *str, IOP::IOR &ior)
{
  if (str == nullptr)
    bad_param (bad_scheme);
  parse (std::string (str), ior, true);
}

std::string
TAO::details::ior_to_string (const IOP::IOR &ior)
{
  TAO_OutputCDR cdr;
  begin_encapsulation (cdr);
  cdr << ior;
  return stringify (cdr);
}

std::string
TAO::details::stringify (const TAO_OutputCDR &cdr)
{
  static const char digits[] = "0123456789abcdef";
  std::string s;
  s.reserve (4 + 2 * cdr.total_length ());
  s = "IOR:";
  // The stream's octets may be spread over a chain of blocks, so each block is walked from its
  // read to its write pointer.
  for (const ACE_Message_Block *b = cdr.begin (); b != nullptr; b = b->cont ())
    for (const char *p = b->rd_ptr (); p != b->wr_ptr (); ++p)
      {
        const unsigned char o = static_cast<unsigned char> (*p);
        s += digits[o >> 4];
        s += digits[o & 0xf];
      }
  return s;
}

bool
TAO::details::is_nil_ior (const IOP::IOR &ior)
{
  return ior.profiles.length () == 0
         && (ior.type_id.in () == nullptr || *ior.type_id.in () == '\0');
}
