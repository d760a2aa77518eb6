/*
 * Describes the operations of the three servants as data: which in values each one reads, which
 * values it returns, and in what order they travel. From that one table a request body can be
 * judged or written and the exact octets of a successful reply built. Each value is named by a
 * path made of operation, direction and parameter, and the fixture for that path is both what an
 * in value must equal and what an out value is written as. What read_in_values finds is passed on
 * to reply_body, because the result of subscribe depends on it.
 */
#include "Served_Operations.h"
#include "FixtureValues.h"

#include "TovufmC.h"

#include <cstring>

// Defined in this file alone, so code elsewhere handles it by pointer or reference and asks
// name_of and object_of. The order of in and out is the order on the wire.
struct tovufm_fuzz::Served_Operation
{
  typedef void (*Reader) (TAO_InputCDR &, const std::string &, In_Values &);
  typedef void (*Writer) (TAO_OutputCDR &, const std::string &);
  struct Value
  {
    const char *name;
    // Null for a value made by out (), which is only written.
    Reader read;
    Writer write;
  };

  const char *name;
  const char *object;
  std::vector<Value> in;
  /// The result (a long) comes first when there is one, then these.
  bool result;
  std::vector<Value> out;
};

namespace
{
  using tovufm_fuzz::In_Values;
  using tovufm_fuzz::Served_Operation;

  // How a value of each kind travels and is checked: as its type, unless one of the tags
  // below names it.
  template <class T> struct Wire
  {
    typedef T Held;
    static bool read (TAO_InputCDR &in, Held &v) { return in >> v; }
    static void write (TAO_OutputCDR &out, const std::string &path)
    {
      out << fixture_values::make<T> (path);
    }
    static bool fixture (const Held &v, const std::string &path, In_Values &)
    {
      // The difference tests false when v equals the fixture for this path.
      return !fixture_values::difference (v, path);
    }
  };

  // Tags that are declared but not defined; they only select a Wire specialisation. A char and a
  // string need one because the CDR operators want a wrapper or a C string for them, and the
  // references because no fixture exists for them.
  struct Code;     // a char
  struct Text;     // a string
  struct Consumer; // an AlarmConsumer reference, which the servant does not compare
  struct Supplier; // the AlarmSupplier getAlarmSupplier hands out: nil in the fuzz server

  template <> struct Wire<Code>
  {
    typedef CORBA::Char Held;
    // The to_char wrapper picks the extraction for a char, which could otherwise be confused with
    // the other one-octet types.
    static bool read (TAO_InputCDR &in, Held &v) { return in >> ACE_InputCDR::to_char (v); }
    static void write (TAO_OutputCDR &out, const std::string &path)
    {
      out << ACE_OutputCDR::from_char (peer_fixture::fixture_char (path));
    }
    static bool fixture (Held v, const std::string &path, In_Values &)
    {
      return !fixture_values::difference (v, path);
    }
  };

  template <> struct Wire<Text>
  {
    typedef CORBA::String_var Held;
    // The string extracted belongs to v, which frees it when read_value returns.
    static bool read (TAO_InputCDR &in, Held &v) { return in >> v.out (); }
    static void write (TAO_OutputCDR &out, const std::string &path)
    {
      out << peer_fixture::fixture_string (path).c_str ();
    }
    static bool fixture (const Held &v, const std::string &path, In_Values &)
    {
      return !fixture_values::difference (v.in (), path);
    }
  };

  template <> struct Wire<Consumer>
  {
    typedef Tovufm::AlarmConsumer_var Held;
    static bool read (TAO_InputCDR &in, Held &v) { return in >> v.out (); }
    static void write (TAO_OutputCDR &out, const std::string &)
    {
      // Requests written from this table thus carry a nil consumer, and the matching result of
      // subscribe is the .nil one.
      out << Tovufm::AlarmConsumer::_nil ();
    }
    static bool fixture (const Held &v, const std::string &, In_Values &in)
    {
      // Any reference is accepted, but whether it was nil is remembered for reply_body.
      in.nil_reference = CORBA::is_nil (v.in ());
      return true;
    }
  };

  template <> struct Wire<Supplier>
  {
    // With no Held, read or fixture, this kind compiles only as an out value.
    static void write (TAO_OutputCDR &out, const std::string &)
    {
      out << Tovufm::AlarmSupplier::_nil ();
    }
  };

  template <class T> void read_value (TAO_InputCDR &in, const std::string &path, In_Values &values)
  {
    typename Wire<T>::Held v{};
    // After one value has failed the position in the stream means nothing, so the rest are
    // skipped.
    if (!values.decoded)
      return;
    // A value that decodes but is no fixture does not stop the reading: a later one may still fail
    // to decode, and then MARSHAL is expected instead of BAD_PARAM.
    if (!Wire<T>::read (in, v))
      values.decoded = false;
    else if (!Wire<T>::fixture (v, path, values))
      values.fixtures = false;
  }

  template <class T> Served_Operation::Value in (const char *name)
  {
    return { name, &read_value<T>, &Wire<T>::write };
  }

  template <class T> Served_Operation::Value out (const char *name)
  {
    return { name, nullptr, &Wire<T>::write };
  }

  using namespace Tovufm;
  typedef std::vector<Served_Operation::Value> Values;

  // The parameters of an operation of the manager, after its OpInfo.
  Served_Operation manager (const char *name, Values in_values, Values out_values)
  {
    // Put in front because opInfo is the first parameter of every manager operation. The vector is
    // the function's own copy, so lists shared between operations stay unchanged.
    in_values.insert (in_values.begin (), in<OpInfo> ("opInfo"));
    return { name, "manager", in_values, true, out_values };
  }

  // The list t is built on the first call and not changed afterwards, so pointers to its elements
  // stay valid for the callers of served_operation and served_operations.
  const std::vector<Served_Operation> &table ()
  {
    static const Values codes = { in<Code> ("code1"), in<Code> ("code2"), in<Code> ("code3") };
    // Joins two lists in wire order. For startQueryAlarmEX this gives code1 to code3, queryCond,
    // exText1, exText2 and exNumbers, and with opInfo in front the body has 8 values.
    auto with = [] (Values a, const Values &b) {
      a.insert (a.end (), b.begin (), b.end ());
      return a;
    };
    // Lists shared by several operations. The names in them still lead to separate fixtures,
    // because the path starts with the operation's name. Renaming a parameter changes its path,
    // and so the fixture asked for.
    Values const csns_text = { in<LGSeq> ("alarmCsns"), in<Text> ("neText") };
    Values const ex = { in<Text> ("exText1"), in<Text> ("exText2"), in<LGSeq> ("exNumbers") };
    Values const comment = { in<CORBA::Long> ("number1"), in<CORBA::Long> ("number2"),
                             in<Text> ("comment") };
    Values const code_numbers = { in<Code> ("code"), in<CORBA::Long> ("number1"),
                                  in<CORBA::Long> ("number2") };
    Values const csns = { in<LGSeq> ("alarmCsns") };
    Values const err_infos = { out<AlarmOperateErrInfoSeq> ("errInfos") };
    Values const out_number = { out<CORBA::Long> ("outNumber") };
    Values const stat = { in<NBStatFilter> ("statFilter"), in<StatItem> ("statItem") };
    static const std::vector<Served_Operation> t = {
      { "pushAlarm", "consumer", { in<AlarmEventSeq> ("alarmEvents") }, false, {} },
      { "disconnectConsumer", "consumer", {}, false, {} },
      { "shakeHandWithConsumer", "consumer", {}, false, {} },
      { "subscribe",
        "supplier",
        { in<Consumer> ("consumer"), in<CONDSeq> ("conditions") },
        true,
        {} },
      { "disconnectSupplier", "supplier", {}, false, {} },
      { "shakeHandWithSupplier", "supplier", {}, false, {} },
      manager ("queryAlarmExp", { in<AlmInfoSeq> ("almInfos") }, { out<NBAlmExpSeq> ("almExps") }),
      manager ("queryAlarmExpByTimeStamp", { in<CORBA::Long> ("timeStamp") },
               { out<NBAlmExpSeq> ("almExps") }),
      manager ("getAlarmSupplier", {}, { out<Supplier> ("supplier") }),
      manager ("queryAlarmToFile",
               with (codes, { in<CONDSeq> ("conditions"), in<Text> ("text"),
                              in<CORBA::Long> ("number1"), in<CORBA::Long> ("number2") }),
               {}),
      manager ("endQueryAlarmToFile", { in<Text> ("text") }, {}),
      manager ("clearNeAlarm", csns_text, err_infos),
      manager ("acknowledgeNeAlarm", csns_text, {}),
      manager ("deAcknowledgeNeAlarm", csns_text, {}),
      manager ("checkCurrentNeAlarm", csns_text, { out<FailReasonSeq> ("failReasons") }),
      manager ("checkActiveNeAlarm", csns_text, { out<FailReasonSeq> ("failReasons") }),
      manager ("login", { in<AlmEfdCond> ("efdCond") }, {}),
      manager ("logout", {}, {}),
      manager ("startQueryAlarm", with (codes, { in<QueryCond> ("queryCond") }), out_number),
      manager ("startQueryAlarmEX", with (with (codes, { in<QueryCond> ("queryCond") }), ex),
               out_number),
      manager ("getQueryAlarmData", code_numbers,
               { out<AlmRecordSeq> ("almRecords"), out<BufferInfo> ("bufferInfo") }),
      manager ("endQueryAlarm", { in<Code> ("code") }, {}),
      manager ("startExternalQuery", with (codes, { in<QueryCond> ("queryCond") }), out_number),
      manager ("getExternalQueryData", code_numbers,
               { out<ExternalAlarmRecordSeq> ("externalRecords") }),
      manager ("endExternalQuery", { in<Code> ("code") }, {}),
      manager ("acknowledgeAlarm", csns, {}),
      manager ("clearAlarm", csns, err_infos),
      manager ("setAlarmKnowledge", { in<NBAlmKnowlgSeq> ("almKnowlgs") }, {}),
      manager ("getAlmsByCsns", csns, { out<AlmRecordSeq> ("almRecords") }),
      manager ("statisticAlarm", stat, { out<NBStatResult> ("statResult") }),
      manager ("statisticAlarmEX", with (stat, ex), { out<NBStatResult> ("statResult") }),
      manager ("confirmAlarm", csns, err_infos),
      manager ("unConfirmAlarm", csns, err_infos),
      manager ("addNBAlarmComment", comment, {}),
      manager ("getNBAlarmComment", { in<CORBA::Long> ("number1"), in<CORBA::Long> ("number2") },
               { out<CORBA::Long> ("outNumber"), out<Text> ("outText1"), out<Text> ("outText2") }),
      manager ("updateNBAlarmComment", comment, {}),
      manager (
        "startBatchOperation",
        { in<CORBA::Long> ("number1"), in<CORBA::Long> ("number2"), in<CORBA::Long> ("number3") },
        {}),
      manager ("endBatchOperation", { in<CORBA::Long> ("number1"), in<CORBA::Long> ("number2") },
               {}),
      manager ("filtrateConditionOperation",
               { in<CORBA::Long> ("number"), in<FilterCondSeq> ("filterConds") },
               { out<stCommonFailInfoSeq> ("failInfos") }),
      manager ("queryFiltrateCondition", { in<Code> ("code"), in<StrSeq> ("texts") },
               { out<FilterCondSeq> ("filterConds") }),
    };
    return t;
  }

  std::string path (const Served_Operation &op, const char *direction, const char *name)
  {
    // For example, login with .in. and efdCond gives login.in.efdCond.
    return std::string (op.name) + direction + name;
  }
}

const tovufm_fuzz::Served_Operation *
tovufm_fuzz::served_operation (const std::string &name)
{
  // The name must match exactly. Other operations, such as those of AnyEcho, give null, and
  // Reply_Checks then leaves their values unchecked.
  for (const Served_Operation &op : table ())
    if (name == op.name)
      return &op;
  return nullptr;
}

std::vector<const tovufm_fuzz::Served_Operation *>
tovufm_fuzz::served_operations ()
{
  std::vector<const Served_Operation *> all;
  for (const Served_Operation &op : table ())
    all.push_back (&op);
  return all;
}

const char *
tovufm_fuzz::name_of (const Served_Operation &op)
{
  return op.name;
}

const char *
tovufm_fuzz::object_of (const Served_Operation &op)
{
  return op.object;
}

tovufm_fuzz::In_Values
tovufm_fuzz::read_in_values (const Served_Operation &op, TAO_InputCDR &body)
{
  In_Values values;
  // Starts true so that an operation without in values, such as disconnectConsumer, counts as
  // decoded. Octets left over after the last value are not looked at.
  values.decoded = true;
  for (const Served_Operation::Value &v : op.in)
    v.read (body, path (op, ".in.", v.name), values);
  return values;
}

void
tovufm_fuzz::write_in_values (const Served_Operation &op, TAO_OutputCDR &body)
{
  // Uses the same paths and order as read_in_values, so what is written here is read back there as
  // fixtures.
  for (const Served_Operation::Value &v : op.in)
    v.write (body, path (op, ".in.", v.name));
}

// Gives an empty body for an operation with neither result nor out values, such as pushAlarm.
std::vector<std::uint8_t>
tovufm_fuzz::reply_body (const Served_Operation &op, const In_Values &in, unsigned minor,
                         std::size_t offset)
{
  TAO_OutputCDR cdr;
  cdr.set_version (1, static_cast<ACE_CDR::Octet> (minor));
  // The octets before the body, so that its values align as they do in the message.
  std::size_t const lead = offset % 8;
  // With a body at offset 28 the lead is 28 % 8 = 4: four zeros go in first and are taken out
  // again at the end. Without them an 8-octet value would be padded differently than in the reply.
  for (std::size_t i = 0; i != lead; ++i)
    cdr.write_octet (0);
  if (op.result)
    {
      std::string result = std::string (op.name) + ".result";
      // The one operation whose result depends on its input: the path ends in subscribe.result.nil
      // for a nil consumer and in subscribe.result.other for another reference.
      if (std::strcmp (op.name, "subscribe") == 0)
        result += in.nil_reference ? ".nil" : ".other";
      cdr << peer_fixture::fixture_long (result);
    }
  for (const Served_Operation::Value &v : op.out)
    v.write (cdr, path (op, ".out.", v.name));
  std::vector<std::uint8_t> octets;
  // A long body can spread over several chained blocks, so the first block alone might not hold
  // all of it.
  for (const ACE_Message_Block *b = cdr.begin (); b != nullptr; b = b->cont ())
    octets.insert (octets.end (), reinterpret_cast<const std::uint8_t *> (b->rd_ptr ()),
                   reinterpret_cast<const std::uint8_t *> (b->wr_ptr ()));
  // Only now, since removing the zeros earlier would shift the alignment of the values after them.
  octets.erase (octets.begin (), octets.begin () + static_cast<std::ptrdiff_t> (lead));
  return octets;
}
