// Deterministic fixture values shared by the omniORB peer and the client tests.
//
// Every value that travels in a call of the check-mode peer is a function of
// its path, a string that names the place of the value, for example
//   "login.in.opInfo.Wsid"
//   "getQueryAlarmData.out.almRecords[1].strExtParam[0][2]"
//   "getQueryAlarmData.result"
// Both sides compute the same values from the same path without sharing any
// type, so a swapped field, a wrong order or a lost padding octet shows up as
// a mismatch. The path grammar is documented in peer/README.md.
//
// Plain C++17, header only, no dependency.
#ifndef TOVUFM_TESTS_SUPPORT_PEER_FIXTURE_H
#define TOVUFM_TESTS_SUPPORT_PEER_FIXTURE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace peer_fixture
{

  // ---------------------------------------------------------------- hashing

  // FNV-1a over the path, finished with the splitmix64 mixer so that paths that
  // differ in their last character differ in every bit.
  constexpr uint64_t path_hash (std::string_view path)
  {
    uint64_t h = 0xcbf29ce484222325ull;
    for (char c : path)
      {
        h ^= static_cast<unsigned char> (c);
        h *= 0x100000001b3ull;
      }
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebull;
    h ^= h >> 31;
    return h;
  }

  // ---------------------------------------------------------------- values

  // A long of magnitude 2^24 .. 2^30-1, negative for about half the paths.
  // Its magnitude keeps it out of every control range below.
  constexpr int32_t fixture_long (std::string_view path)
  {
    const uint64_t h = path_hash (path);
    const int32_t magnitude = static_cast<int32_t> ((h & 0x3FFFFFFFu) | 0x01000000u);
    return ((h >> 40) & 1u) ? -magnitude : magnitude;
  }

  // A short of magnitude 256 .. 16383, negative for about half the paths.
  constexpr int16_t fixture_short (std::string_view path)
  {
    const uint64_t h = path_hash (path);
    const int16_t magnitude = static_cast<int16_t> ((h & 0x3FFFu) | 0x0100u);
    return ((h >> 40) & 1u) ? static_cast<int16_t> (-magnitude) : magnitude;
  }

  // A printable ASCII character, '!' .. '~'.
  constexpr char fixture_char (std::string_view path)
  {
    return static_cast<char> ('!' + path_hash (path) % 94u);
  }

  // Any octet value, 0x00 .. 0xFF.
  constexpr uint8_t fixture_octet (std::string_view path)
  {
    return static_cast<uint8_t> (path_hash (path) >> 8);
  }

  // The element count of the sequence at `path`. A sequence that is itself a
  // parameter, a result or the content of an Any root (a path with at most two
  // dots and no '[') holds 1 .. 3 elements so that every operation carries data;
  // every nested sequence holds 0 .. 3, so empty ones occur too.
  constexpr uint32_t fixture_count (std::string_view path)
  {
    const uint64_t h = path_hash (path);
    std::size_t dots = 0;
    bool indexed = false;
    for (char c : path)
      {
        if (c == '.')
          ++dots;
        if (c == '[')
          indexed = true;
      }
    if (dots <= 2 && !indexed)
      return 1u + static_cast<uint32_t> (h % 3u);
    return static_cast<uint32_t> (h % 4u);
  }

  // A string of printable characters. Its length is one of
  // 0 1 2 3 4 5 7 8 11 12 13 16 21 31 33 47, so empty strings and lengths of
  // every residue modulo 4 occur (the NUL makes length+1 octets on the wire).
  inline std::string fixture_string (std::string_view path)
  {
    constexpr std::size_t kLengths[16] = { 0, 1, 2, 3, 4, 5, 7, 8, 11, 12, 13, 16, 21, 31, 33, 47 };
    constexpr char kAlphabet[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_./=:+#";
    constexpr std::size_t kAlphabetSize = sizeof (kAlphabet) - 1;
    uint64_t h = path_hash (path);
    const std::size_t length = kLengths[(h >> 52) & 0xFu];
    std::string s;
    s.reserve (length);
    for (std::size_t i = 0; i < length; ++i)
      {
        h = h * 6364136223846793005ull + 1442695040888963407ull; // LCG step
        s.push_back (kAlphabet[(h >> 33) % kAlphabetSize]);
      }
    return s;
  }

  // ---------------------------------------------------------------- paths

  // "base[i]"
  inline std::string at (std::string_view base, std::size_t index)
  {
    std::string p (base);
    p += '[';
    p += std::to_string (index);
    p += ']';
    return p;
  }

  // "base.name"
  inline std::string field (std::string_view base, std::string_view name)
  {
    std::string p (base);
    p += '.';
    p += name;
    return p;
  }

  // ---------------------------------------------------------------- mismatch

  // The minor code of the BAD_PARAM the peer raises when the value at `path` is
  // not the fixture's: the low 32 bits of path_hash. For a wrong element count
  // the path is that of the sequence itself. (A hash that would fall into the
  // OMG's own minor code space 0x4F4D0xxx gets its top bit flipped.)
  constexpr uint32_t mismatch_minor (std::string_view path)
  {
    uint32_t m = static_cast<uint32_t> (path_hash (path));
    if ((m & 0xFFFFF000u) == 0x4F4D0000u)
      m ^= 0x80000000u;
    return m;
  }

  // The BAD_PARAM minor code of AnyEcho::make and AnyEcho::check when `which`
  // names no type the peer knows.
  constexpr uint32_t kUnknownWhichMinor = 0x54560FFFu;

  // ---------------------------------------------------------------- control values

  // Values of OpInfo.Wsid (every NorthboundFaultManager operation) that ask the
  // peer for a behaviour instead of a fixture check of Wsid. The other values
  // of the call are still checked.

  // getAlarmSupplier answers with a nil supplier reference.
  constexpr int32_t kNilSupplierWsid = 0;

  // The standard system exceptions in the order CORBA lists them;
  // the index selects one in raise_wsid and raise_condition.
  constexpr const char *kSystemExceptions[] = { "UNKNOWN",
                                                "BAD_PARAM",
                                                "NO_MEMORY",
                                                "IMP_LIMIT",
                                                "COMM_FAILURE",
                                                "INV_OBJREF",
                                                "NO_PERMISSION",
                                                "INTERNAL",
                                                "MARSHAL",
                                                "INITIALIZE",
                                                "NO_IMPLEMENT",
                                                "BAD_TYPECODE",
                                                "BAD_OPERATION",
                                                "NO_RESOURCES",
                                                "NO_RESPONSE",
                                                "PERSIST_STORE",
                                                "BAD_INV_ORDER",
                                                "TRANSIENT",
                                                "FREE_MEM",
                                                "INV_IDENT",
                                                "INV_FLAG",
                                                "INTF_REPOS",
                                                "BAD_CONTEXT",
                                                "OBJ_ADAPTER",
                                                "DATA_CONVERSION",
                                                "OBJECT_NOT_EXIST",
                                                "TRANSACTION_REQUIRED",
                                                "TRANSACTION_ROLLEDBACK",
                                                "INVALID_TRANSACTION",
                                                "INV_POLICY",
                                                "CODESET_INCOMPATIBLE",
                                                "REBIND",
                                                "TIMEOUT",
                                                "TRANSACTION_UNAVAILABLE",
                                                "TRANSACTION_MODE",
                                                "BAD_QOS" };
  constexpr int kSystemExceptionCount =
    static_cast<int> (sizeof (kSystemExceptions) / sizeof (kSystemExceptions[0]));

  // Index of a system exception name ("TRANSIENT"), -1 if unknown.
  constexpr int system_exception_index (std::string_view name)
  {
    for (int i = 0; i < kSystemExceptionCount; ++i)
      if (name == kSystemExceptions[i])
        return i;
    return -1;
  }

  // Completion status of a raised exception, as in CORBA::CompletionStatus.
  enum class Completion : int32_t
  {
    Yes = 0,
    No = 1,
    Maybe = 2
  };

  // The minor code carried by an exception raised on request: 0x54560000 + index.
  constexpr uint32_t raised_minor (int exception_index)
  {
    return 0x54560000u + static_cast<uint32_t> (exception_index);
  }

  // Wsid -100000 - 10*index - completion: raise that system exception with
  // raised_minor(index). Range -100359 .. -100000.
  constexpr int32_t raise_wsid (int exception_index, Completion completion)
  {
    return -100000 - 10 * exception_index - static_cast<int32_t> (completion);
  }

  // Wsid -200000 - n (n = 0 .. 9999): wait n * 10 ms, then answer as usual.
  constexpr int32_t delay_wsid (int32_t hundredths_of_second)
  {
    return -200000 - hundredths_of_second;
  }

  // getQueryAlarmData and getExternalQueryData: a number1 in this range is the
  // number of records to answer with (instead of a fixture check of number1).
  constexpr int32_t kMaxRequestedRecords = 200000;

  // AlarmSupplier::subscribe: a first condition string of this form raises the
  // exception, e.g. "!raise TRANSIENT 1" (index 17, completion No).
  inline std::string raise_condition (int exception_index, Completion completion)
  {
    return "!raise " + std::string (kSystemExceptions[exception_index]) + " "
           + std::to_string (static_cast<int32_t> (completion));
  }

  // AlarmConsumer::pushAlarm: an alarmEvents[0].eventId of raise_wsid(...) raises
  // the exception as a Wsid of that value does.

} // namespace peer_fixture

#endif
