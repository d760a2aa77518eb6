// Writes the seed corpora of the fuzz targets from real encodings: the fixture values the
// peer and the tests share (tests/support/FixtureValues.h), encoded by this library as
// they travel in requests, Anys and GIOP replies.
//
//   fuzz_make_seeds <corpus directory>     (fuzz/corpus: one folder per target)
#include "Fuzz_Input.h"
#include "FixtureValues.h"
#include "Module_Types.h"
#include "Loopback_Server.h"
#include "Operation_Calls.h"
#ifdef TOVUFM_FUZZ_SERVER_SIDE
#include "Fuzz_Server.h"
#include "Served_Operations.h"
#endif

#include "tao/AnyTypeCode/Any.h"
#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/ORB.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
  typedef std::vector<std::uint8_t> Octets;

  // Root of every path that write() builds; main sets it before the first seed is written.
  std::string directory;

  // A CDR stream may spread its octets over a chain of message blocks, so all of them are joined;
  // the first block alone could cut a long value short.
  Octets octets_of (const TAO_OutputCDR &cdr)
  {
    Octets out;
    for (const ACE_Message_Block *b = cdr.begin (); b != nullptr; b = b->cont ())
      out.insert (out.end (), reinterpret_cast<const std::uint8_t *> (b->rd_ptr ()),
                  reinterpret_cast<const std::uint8_t *> (b->wr_ptr ()));
    return out;
  }

  // Creates the target's folder if needed and replaces a file of the same name. A failed open or a
  // short write ends the program with status 1, so a truncated seed does not go unnoticed.
  void write (const std::string &target, const std::string &name, const Octets &content)
  {
    std::filesystem::create_directories (directory + "/" + target);
    std::string const path = directory + "/" + target + "/" + name;
    std::FILE *f = std::fopen (path.c_str (), "wb");
    if (f == nullptr || std::fwrite (content.data (), 1, content.size (), f) != content.size ())
      {
        std::perror (path.c_str ());
        std::exit (1);
      }
    std::fclose (f);
  }

  /// The two leading octets of a CDR target's input (see Fuzz_Input.h), native order.
  Octets lead (std::size_t selector, CORBA::Octet minor)
  {
    // Bit 0 holds the byte order and the bits above it the GIOP minor version: minor 2 gives 1 | 4
    // = 5 on a little-endian host and 4 on a big-endian one.
    std::uint8_t const order = ACE_CDR_BYTE_ORDER == ACE_CDR::BYTE_ORDER_LITTLE_ENDIAN ? 1 : 0;
    return { static_cast<std::uint8_t> (selector), static_cast<std::uint8_t> (order | minor << 1) };
  }

  // Takes the left side by value, so the prefix can be a temporary and neither operand of the
  // caller changes.
  Octets operator+ (Octets a, const Octets &b)
  {
    a.insert (a.end (), b.begin (), b.end ());
    return a;
  }

  std::string short_name (const char *type)
  {
    // For "Tovufm::AlmInfo" the last colon is at 7, so the name starts at 8. Without a colon, npos
    // + 1 wraps to 0 and the whole string is kept.
    std::string s (type);
    return s.substr (s.rfind (':') + 1);
  }

  // ------------------------------------------------------------------ module types

  std::size_t type_count = 0;

  // Each call takes the next selector, so a type's selector is its position in the order of calls.
  // Calling this twice for one type, or skipping one, would shift the selectors of all types after
  // it. The value is returned so that module_type can put the same one in an Any.
  template <class T> T cdr_seed (const char *name)
  {
    T const value = fixture_values::make<T> (std::string ("seed.") + short_name (name));
    TAO_OutputCDR cdr;
    cdr << value;
    write ("cdr_types", short_name (name), lead (type_count++, 2) + octets_of (cdr));
    return value;
  }

  template <class T> void module_type (const char *name)
  {
    T const value = cdr_seed<T> (name);
    // The same value in an Any, and its type code followed by the value.
    CORBA::Any any;
    any <<= value;
    TAO_OutputCDR in_any;
    in_any << any;
    write ("cdr_types", "Any-" + short_name (name),
           lead (tovufm_fuzz::any_selector, 2) + octets_of (in_any));
    // An Any is encoded as its type code and then its value, so the octets already made for the
    // Any seed serve here unchanged, under selector 0.
    write ("type_code", short_name (name), lead (0, 2) + octets_of (in_any));
  }

  // The module's types take the selectors from 0 and the siblings' follow, the order in which
  // Module_Types.h counts them. Swapping the two expansions would give the seeds the wrong
  // selectors. The siblings go straight to cdr_seed because module_type needs an Any insertion
  // operator.
  void module_types ()
  {
#define TOVUFM_FUZZ_SEED(T) module_type<T> (#T);
    TOVUFM_FUZZ_MODULE_TYPES (TOVUFM_FUZZ_SEED)
#undef TOVUFM_FUZZ_SEED
#define TOVUFM_FUZZ_SEED(T) cdr_seed<T> (#T);
    TOVUFM_FUZZ_SIBLING_TYPES (TOVUFM_FUZZ_SEED)
#undef TOVUFM_FUZZ_SEED
  }

  /// Anys of the basic kinds, wide ones among them, in GIOP 1.2 and 1.1.
  void basic_anys (std::size_t any_selector)
  {
    for (CORBA::Octet minor : { 1, 2 })
      {
        CORBA::Any values[4];
        // 0x20ac does not fit in one octet, so the seed exercises a true wide encoding.
        values[0] <<= CORBA::Any::from_wchar (0x20ac);
        values[1] <<= L"wide \x20ac";
        values[2] <<= CORBA::Double (2.5);
        values[3] <<= "narrow";
        const char *names[] = { "wchar", "wstring", "double", "string" };
        for (int i = 0; i != 4; ++i)
          {
            TAO_OutputCDR cdr;
            // The version has to be set before the insertion, because wchar and wstring are
            // encoded differently in GIOP 1.1 and 1.2. The lead octets written below carry the
            // same minor version.
            cdr.set_version (1, minor);
            cdr << values[i];
            std::string const name =
              std::string ("Any-") + names[i] + "-1." + std::to_string (minor);
            write ("cdr_types", name, lead (any_selector, minor) + octets_of (cdr));
            write ("type_code", names[i] + std::string ("-1.") + std::to_string (minor),
                   lead (0, minor) + octets_of (cdr));
          }
      }
  }

  // ------------------------------------------------------------------ replies

  /// A GIOP 1.2 Reply of @a status whose body @a body writes, in native order.
  Octets reply (CORBA::ULong status, const std::function<void (TAO_OutputCDR &)> &body)
  {
    // Header and body share one stream, so CDR alignment counts from the start of the message. The
    // fixed part is 12 octets of header plus id, status and context count, 24 in all; that is a
    // multiple of 8, so the body needs no padding in front of it.
    TAO_OutputCDR cdr;
    const char magic[] = { 'G', 'I', 'O', 'P', 1, 2 };
    cdr.write_char_array (magic, 6);
    cdr.write_octet (ACE_CDR_BYTE_ORDER);
    cdr.write_octet (1); // Reply
    cdr.write_ulong (0); // size, set below
    cdr.write_ulong (1); // request id (the server sets it)
    cdr.write_ulong (status);
    cdr.write_ulong (0); // no service contexts
    body (cdr);
    Octets m = octets_of (cdr);
    // The size field leaves out the 12 header octets: a reply with no body is 24 octets long and
    // states 12. Copying it in native order agrees with the byte order octet written above.
    CORBA::ULong const size = static_cast<CORBA::ULong> (m.size () - 12);
    std::memcpy (&m[8], &size, 4);
    return m;
  }

  // The first octet chooses the call that the reply answers; the message follows it untouched.
  Octets call_seed (std::size_t call, const Octets &message)
  {
    return Octets{ static_cast<std::uint8_t> (call) } + message;
  }

  template <class T> std::function<void (TAO_OutputCDR &)> out (const std::string &path)
  {
    // The path is captured by value because the writer runs later, when the caller's string may be
    // gone. The fixture is built only then.
    return [path] (TAO_OutputCDR &c) { c << fixture_values::make<T> (path); };
  }

  void replies (CORBA::ORB_ptr orb)
  {
    typedef std::function<void (TAO_OutputCDR &)> Writer;
    // Writes an operation's long return value, taken from the fixture named after it, such as
    // "login.result".
    auto result = [] (const std::string &op) -> Writer {
      return [op] (TAO_OutputCDR &c) { c << peer_fixture::fixture_long (op + ".result"); };
    };
    // Runs the writers in the order given. A reply body holds the return value first and then the
    // out values in their declared order, so the order of the parts in each row matters.
    auto both = [] (std::vector<Writer> parts) -> Writer {
      return [parts] (TAO_OutputCDR &c) {
        for (const Writer &w : parts)
          w (c);
      };
    };
    Writer const none = [] (TAO_OutputCDR &) {};
    // This reference is only marshalled, as a result and as a forward address; no call is made on
    // it here.
    CORBA::Object_var supplier = orb->string_to_object ("corbaloc::127.0.0.1:1/supplier");
    // Captures the variable by reference, so this writer must not outlive replies(). The rows that
    // copy it are local too.
    Writer const reference = [&supplier] (TAO_OutputCDR &c) { c << supplier.in (); };

    using namespace Tovufm;
    struct Row
    {
      // Names the seed file; the operation itself is chosen by the row's index.
      const char *op;
      Writer body;
    };
    // In the order of Reply_Target.cpp's calls.
    std::vector<Row> const rows = {
      { "pushAlarm", none },
      { "disconnectConsumer", none },
      { "shakeHandWithConsumer", none },
      { "subscribe", result ("subscribe") },
      { "disconnectSupplier", none },
      { "shakeHandWithSupplier", none },
      { "queryAlarmExp",
        both ({ result ("queryAlarmExp"), out<NBAlmExpSeq> ("queryAlarmExp.out.almExps") }) },
      { "queryAlarmExpByTimeStamp",
        both ({ result ("queryAlarmExpByTimeStamp"),
                out<NBAlmExpSeq> ("queryAlarmExpByTimeStamp.out.almExps") }) },
      { "getAlarmSupplier", both ({ result ("getAlarmSupplier"), reference }) },
      { "queryAlarmToFile", result ("queryAlarmToFile") },
      { "endQueryAlarmToFile", result ("endQueryAlarmToFile") },
      { "clearNeAlarm", both ({ result ("clearNeAlarm"),
                                out<AlarmOperateErrInfoSeq> ("clearNeAlarm.out.errInfos") }) },
      { "acknowledgeNeAlarm", result ("acknowledgeNeAlarm") },
      { "deAcknowledgeNeAlarm", result ("deAcknowledgeNeAlarm") },
      { "checkCurrentNeAlarm",
        both ({ result ("checkCurrentNeAlarm"),
                out<FailReasonSeq> ("checkCurrentNeAlarm.out.failReasons") }) },
      { "checkActiveNeAlarm",
        both ({ result ("checkActiveNeAlarm"),
                out<FailReasonSeq> ("checkActiveNeAlarm.out.failReasons") }) },
      { "login", result ("login") },
      { "logout", result ("logout") },
      { "startQueryAlarm",
        both ({ result ("startQueryAlarm"), out<CORBA::Long> ("startQueryAlarm.out.outNumber") }) },
      { "startQueryAlarmEX", both ({ result ("startQueryAlarmEX"),
                                     out<CORBA::Long> ("startQueryAlarmEX.out.outNumber") }) },
      { "getQueryAlarmData", both ({ result ("getQueryAlarmData"),
                                     out<AlmRecordSeq> ("getQueryAlarmData.out.almRecords"),
                                     out<BufferInfo> ("getQueryAlarmData.out.bufferInfo") }) },
      { "endQueryAlarm", result ("endQueryAlarm") },
      { "startExternalQuery", both ({ result ("startExternalQuery"),
                                      out<CORBA::Long> ("startExternalQuery.out.outNumber") }) },
      { "getExternalQueryData",
        both ({ result ("getExternalQueryData"),
                out<ExternalAlarmRecordSeq> ("getExternalQueryData.out.externalRecords") }) },
      { "endExternalQuery", result ("endExternalQuery") },
      { "acknowledgeAlarm", result ("acknowledgeAlarm") },
      { "clearAlarm",
        both ({ result ("clearAlarm"), out<AlarmOperateErrInfoSeq> ("clearAlarm.out.errInfos") }) },
      { "setAlarmKnowledge", result ("setAlarmKnowledge") },
      { "getAlmsByCsns",
        both ({ result ("getAlmsByCsns"), out<AlmRecordSeq> ("getAlmsByCsns.out.almRecords") }) },
      { "statisticAlarm",
        both ({ result ("statisticAlarm"), out<NBStatResult> ("statisticAlarm.out.statResult") }) },
      { "statisticAlarmEX", both ({ result ("statisticAlarmEX"),
                                    out<NBStatResult> ("statisticAlarmEX.out.statResult") }) },
      { "confirmAlarm", both ({ result ("confirmAlarm"),
                                out<AlarmOperateErrInfoSeq> ("confirmAlarm.out.errInfos") }) },
      { "unConfirmAlarm", both ({ result ("unConfirmAlarm"),
                                  out<AlarmOperateErrInfoSeq> ("unConfirmAlarm.out.errInfos") }) },
      { "addNBAlarmComment", result ("addNBAlarmComment") },
      { "getNBAlarmComment",
        both ({ result ("getNBAlarmComment"), out<CORBA::Long> ("getNBAlarmComment.out.outNumber"),
                [] (TAO_OutputCDR &c) {
                  c << "first comment";
                  c << "second";
                } }) },
      { "updateNBAlarmComment", result ("updateNBAlarmComment") },
      { "startBatchOperation", result ("startBatchOperation") },
      { "endBatchOperation", result ("endBatchOperation") },
      { "filtrateConditionOperation",
        both ({ result ("filtrateConditionOperation"),
                out<stCommonFailInfoSeq> ("filtrateConditionOperation.out.failInfos") }) },
      { "queryFiltrateCondition",
        both ({ result ("queryFiltrateCondition"),
                out<FilterCondSeq> ("queryFiltrateCondition.out.filterConds") }) },
      { "echo",
        [] (TAO_OutputCDR &c) {
          CORBA::Any a;
          a <<= fixture_values::make<AlmRecord> ("seed.echo");
          c << a;
        } },
      { "make",
        [] (TAO_OutputCDR &c) {
          CORBA::Any a;
          a <<= CORBA::Any::from_wchar (0x20ac);
          c << a;
        } },
      { "check", [] (TAO_OutputCDR &c) { c.write_boolean (true); } },
      { "_non_existent", [] (TAO_OutputCDR &c) { c.write_boolean (false); } },
    };
    // The index becomes the call octet, so a row added or moved in the middle changes the call
    // that the later seeds are replayed against. The exception and forward seeds below rely on
    // "subscribe" being row 3. Status 0 is NO_EXCEPTION.
    for (std::size_t i = 0; i != rows.size (); ++i)
      write ("reply", rows[i].op, call_seed (i, reply (0, rows[i].body)));

    // Replies of other kinds, to the first call that returns a long.
    write ("reply", "system-exception", call_seed (3, reply (2, [] (TAO_OutputCDR &c) {
                                                     // Status 2 is SYSTEM_EXCEPTION, whose body is a
                                                     // repository id, a minor code and a completion
                                                     // status; the final 1 is COMPLETED_NO.
                                                     c << "IDL:omg.org/CORBA/TRANSIENT:1.0";
                                                     c << CORBA::ULong (0x4f4d0002);
                                                     c << CORBA::ULong (1);
                                                   })));
    // Status 1 is USER_EXCEPTION. The body is a repository id alone, with no members after it.
    write ("reply", "user-exception",
           call_seed (3, reply (1, [] (TAO_OutputCDR &c) { c << "IDL:Far/Unknown:1.0"; })));
    write ("reply", "location-forward", call_seed (3, reply (3, reference)));
  }
}

#ifdef TOVUFM_FUZZ_SERVER_SIDE
namespace
{
  // ------------------------------------------------------------------ requests

  std::string corbaloc (unsigned short port, const std::string &key)
  {
    static const char digits[] = "0123456789abcdef";
    std::string url = "corbaloc:iiop:1.2@127.0.0.1:" + std::to_string (port) + "/";
    // Every octet of the key is percent-encoded, so one that is a slash, a null or otherwise
    // special in a URL survives: 0x2f becomes "%2f". The loop variable is unsigned, since a
    // negative char would index before the digits.
    for (unsigned char c : key)
      (url += '%') += std::string{ digits[c >> 4], digits[c & 15] };
    return url;
  }

  /// The requests of every call, made to the keys of the fuzz server's objects and
  /// recorded by a server that answers nothing.
  void requests (CORBA::ORB_ptr orb)
  {
    // Supplies the object keys only; the calls below go to the recorder's port.
    tovufm_fuzz::Fuzz_Server keys (false);
    tovufm_fuzz::Loopback_Server recorder;
    auto ref = [&] (const char *name) {
      return orb->string_to_object (corbaloc (recorder.port (), keys.object_key (name)).c_str ());
    };
    CORBA::Object_var manager = ref ("manager"), supplier = ref ("supplier"),
                      consumer = ref ("consumer");
    // The narrowing is unchecked because a checked one may ask the remote object for its type, and
    // the recorder would not answer that.
    tovufm_fuzz::Targets t;
    t.manager = Tovufm::NorthboundFaultManager::_unchecked_narrow (manager.in ());
    t.supplier = Tovufm::AlarmSupplier::_unchecked_narrow (supplier.in ());
    t.consumer = Tovufm::AlarmConsumer::_unchecked_narrow (consumer.in ());
    // Echo calls borrow the manager's reference, so their recorded requests carry the manager's
    // key.
    t.echo = TovufmTest::AnyEcho::_unchecked_narrow (manager.in ());
    for (unsigned i = 0; i != tovufm_fuzz::call_count; ++i)
      {
        // With an empty answer the connection closes without a reply, so a call that waits for one
        // is expected to throw. The request has been recorded by then, which is all that is wanted
        // from the call.
        try
          {
            tovufm_fuzz::calls[i](t);
          }
        catch (const CORBA::Exception &)
          {
          }
        Octets const request = recorder.last_request ();
        if (!request.empty ())
          write ("request", "call-" + std::to_string (i), request);
      }
  }

  /// A twoway GIOP 1.@a minor Request of @a op to @a key, its in-values the fixtures its
  /// servant accepts, so that it is answered with NO_EXCEPTION.
  Octets served_request (const tovufm_fuzz::Served_Operation &op, const std::string &key,
                         CORBA::Octet minor, bool little, CORBA::ULong id)
  {
    // Writes the Request header field by field, since the three GIOP versions lay it out
    // differently. The version set on the stream governs how the values are encoded, and the one
    // in the magic tells the reader; both come from minor.
    TAO_OutputCDR cdr;
    cdr.set_version (1, minor);
    const char magic[] = { 'G', 'I', 'O', 'P', 1, static_cast<char> (minor) };
    cdr.write_char_array (magic, 6);
    // The stream writes numbers in the host's order, so this flag must agree with the host or each
    // number after it would be misread.
    cdr.write_octet (little ? 1 : 0);
    cdr.write_octet (0); // Request
    cdr.write_ulong (0); // size, set below
    // GIOP 1.0 and 1.1 put the service contexts before the request id; 1.2 moves them behind the
    // operation name.
    if (minor < 2)
      cdr.write_ulong (0); // no service contexts
    cdr.write_ulong (id);
    // In 1.0 and 1.1 this is a boolean; in 1.2 it is a set of response flags, where 3 asks for a
    // reply from the target.
    cdr.write_octet (minor < 2 ? 1 : 3); // a reply is expected
    // The reserved octets came with 1.1, so a 1.0 header goes straight on to the key.
    if (minor != 0)
      for (int i = 0; i != 3; ++i)
        cdr.write_octet (0); // reserved
    // A 1.2 request names its target through a union; discriminator 0 means that a plain object
    // key follows, as in the older versions.
    if (minor == 2)
      cdr.write_short (0); // KeyAddr
    cdr.write_ulong (static_cast<CORBA::ULong> (key.size ()));
    cdr.write_octet_array (reinterpret_cast<const CORBA::Octet *> (key.data ()), key.size ());
    cdr << tovufm_fuzz::name_of (op);
    cdr.write_ulong (0); // 1.0/1.1: no principal; 1.2: no service contexts
    // A 1.2 body starts on an 8-octet boundary of the message: after a header that ends at 61 the
    // in-values begin at 64. In 1.0 and 1.1 they follow with no padding but their own alignment.
    if (minor == 2)
      cdr.align_write_ptr (8);
    tovufm_fuzz::write_in_values (op, cdr);
    Octets m = octets_of (cdr);
    CORBA::ULong const size = static_cast<CORBA::ULong> (m.size () - 12);
    // Patches the size in the order the flag announces. A message of 300 octets has size 288,
    // 0x120, stored as 20 01 00 00 in little-endian order.
    for (int i = 0; i != 4; ++i)
      m[8 + i] = static_cast<std::uint8_t> (little ? size >> (8 * i) : size >> (24 - 8 * i));
    return m;
  }

  /// A request of every operation its servant answers with NO_EXCEPTION, in each GIOP
  /// version by turns (in this host's order: the CDR writer writes no other).
  void served_requests ()
  {
    tovufm_fuzz::Fuzz_Server keys (false);
    unsigned i = 0;
    for (const tovufm_fuzz::Served_Operation *op : tovufm_fuzz::served_operations ())
      {
        // Operations 0, 3, 6 and so on use GIOP 1.0, the next ones 1.1 and 1.2. Each operation
        // gets one seed in one version, so a change in the list's order also changes the versions.
        CORBA::Octet const minor = static_cast<CORBA::Octet> (i % 3);
        bool const little = ACE_CDR_BYTE_ORDER == ACE_CDR::BYTE_ORDER_LITTLE_ENDIAN;
        write ("request", std::string ("served-") + tovufm_fuzz::name_of (*op),
               served_request (*op, keys.object_key (tovufm_fuzz::object_of (*op)), minor, little,
                               100 + i));
        ++i;
      }
  }
}
#endif

int
main (int argc, char *argv[])
{
  // A wrong argument count returns 2, while a seed that cannot be written exits with 1 from
  // write().
  if (argc != 2)
    {
      std::fprintf (stderr, "usage: %s <corpus directory>\n", argv[0]);
      return 2;
    }
  directory = argv[1];
  // The ORB is shown the program name alone, so it does not try to interpret the corpus directory
  // as an option.
  int orb_argc = 1;
  CORBA::ORB_var orb = CORBA::ORB_init (orb_argc, argv);
  module_types ();
  basic_anys (tovufm_fuzz::any_selector);
  replies (orb.in ());
#ifdef TOVUFM_FUZZ_SERVER_SIDE
  requests (orb.in ());
  served_requests ();
#endif
  // Comes last because the reply and request seeds use the ORB; the references they made were
  // released when those functions returned.
  orb->destroy ();
  return 0;
}
