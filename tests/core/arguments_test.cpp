// The argument objects a stub builds: what each writes into a request body or reads from a
// reply body (literal octets, both byte orders on reading), where the output stream is
// offered a fragmentation point, and how each hands its value to a request interceptor.
#include "CoreTestSupport.h"

#include "tao/Argument.h"
#include "tao/Basic_Arguments.h"
#include "tao/Special_Basic_Arguments.h"
#include "tao/UB_String_Arguments.h"
#include "tao/Var_Size_Argument_T.h"
#include "tao/Fixed_Size_Argument_T.h"
#include "tao/Object_Argument_T.h"
#include "tao/Any_Insert_Policy_T.h"
#include "tao/AnyTypeCode_Adapter.h"
#include "tao/CORBA_String.h"
#include "tao/VarOut_T.h"

#include "ace/Log_Msg.h"
#include "ace/Log_Msg_Callback.h"
#include "ace/Log_Record.h"
#include "ace/Service_Config.h"

#include <cstring>
#include <string>
#include <vector>

using namespace core_test;
using tovufm_test::InputOver;

// A record type as the module declares them: in a namespace, CDR operators at global scope.
namespace sample
{
  // Declared ahead of its body because the two typedefs below name it, while the body in turn uses
  // those typedefs as its nested _var_type and _out_type.
  struct Pair;
  typedef TAO_Var_Var_T<Pair> Pair_var;
  typedef TAO_Out_T<Pair> Pair_out;
  struct Pair
  {
    typedef Pair_var _var_type;
    typedef Pair_out _out_type;
    CORBA::Long first = 0;
    CORBA::Long second = 0;
  };
}

// Writes first, then second; && stops at the first failed write. CDR aligns each long to 4, so a
// Pair that follows one octet takes three octets of padding and then eight of data.
CORBA::Boolean
operator<< (TAO_OutputCDR &cdr, const sample::Pair &p)
{
  return (cdr << p.first) && (cdr << p.second);
}

// Must read in the order operator<< writes. A stream that ends between the two members gives false
// but leaves first already stored, which the failed-decoding test below relies on.
CORBA::Boolean
operator>> (TAO_InputCDR &cdr, sample::Pair &p)
{
  return (cdr >> p.first) && (cdr >> p.second);
}

namespace
{
  // Filled by the Any operator below and kept for the whole run of the program, so a test that
  // compares it has to clear it first.
  std::vector<std::string> any_insertions;
}

// Declared after the policy's header, as the module's Any operators are.
void
operator<<= (CORBA::Any &, const sample::Pair &p)
{
  // Leaves the Any untouched and records the value as text, for example "Pair 3,4". This is what
  // makes it possible to pass the raw storage of placeholder_any ().
  any_insertions.push_back ("Pair " + std::to_string (p.first) + "," + std::to_string (p.second));
}

namespace
{
  typedef TAO::In_Var_Size_Argument_T<sample::Pair, TAO::Any_Insert_Policy_Stream> In_Pair;
  typedef TAO::Out_Var_Size_Argument_T<sample::Pair, TAO::Any_Insert_Policy_Stream> Out_Pair;
  typedef TAO::In_Fixed_Size_Argument_T<sample::Pair, TAO::Any_Insert_Policy_Stream> In_Fixed_Pair;
  typedef TAO::Out_Fixed_Size_Argument_T<sample::Pair, TAO::Any_Insert_Policy_Stream>
    Out_Fixed_Pair;

  // Most significant octet first: be32 (0x01020304) gives 1, 2, 3, 4. Each conversion keeps the
  // low eight bits of the shifted value.
  Octets be32 (std::uint32_t x)
  {
    return { Octets::value_type (x >> 24), Octets::value_type (x >> 16),
             Octets::value_type (x >> 8), Octets::value_type (x) };
  }
  // The same value in reverse order: le32 (0x01020304) gives 4, 3, 2, 1.
  Octets le32 (std::uint32_t x)
  {
    return { Octets::value_type (x), Octets::value_type (x >> 8), Octets::value_type (x >> 16),
             Octets::value_type (x >> 24) };
  }

  /// Records the fragmentation points the stream is offered.
  struct Recording_Strategy : TAO_GIOP_Fragmentation_Strategy
  {
    // Sends nothing and changes nothing in the stream. The 0 tells the stream that all went well;
    // another result would make the write, and so marshal (), fail.
    int fragment (TAO_OutputCDR &, ACE_CDR::ULong alignment, ACE_CDR::ULong length) override
    {
      this->points.emplace_back (alignment, length);
      return 0;
    }
    // One (alignment, length) pair for each offer, in the order they came; a long gives { 4, 4 }.
    std::vector<std::pair<ACE_CDR::ULong, ACE_CDR::ULong>> points;
  };

  /// The request body an argument writes after one octet (to show its alignment), and
  /// the fragmentation points it offered.
  struct Written
  {
    Octets octets;
    std::vector<std::pair<ACE_CDR::ULong, ACE_CDR::ULong>> points;
  };

  // The leading 0xaa puts the stream at offset 1, so padding becomes visible: the long 0x01020304
  // comes out as 0xaa, three zeros, then 4, 3, 2, 1. The stream writes in the host's byte order,
  // so the octets the tests expect are those of a little-endian host. The strategy is set after
  // the first octet, which leaves only the argument's own offers in points; they are copied out
  // because the strategy is local.
  Written write_after_one_octet (TAO::Argument &arg)
  {
    TAO_OutputCDR out;
    out.write_octet (0xaa);
    Recording_Strategy strategy;
    out.fragmentation_strategy (&strategy);
    EXPECT_TRUE (arg.marshal (out));
    return Written{ tovufm_test::octets_of (out), strategy.points };
  }

  /// An Any that is never looked into: the core only passes its address on.
  CORBA::Any *placeholder_any ()
  {
    // No Any is constructed in this storage, so whatever receives the pointer may pass it on but
    // must not read through it. The recording adapter and the Pair operator above both ignore
    // their Any.
    alignas (16) static unsigned char storage[256];
    return reinterpret_cast<CORBA::Any *> (storage);
  }

  // ------------------------------------------------------------ the adapter service

  std::vector<std::string> adapter_calls;
  // Kept for comparing addresses only. The string it pointed to may be gone once interceptor_value
  // () has returned, so it must not be read through.
  const char *adapter_string_seen = nullptr;

  // Stands in for the service that puts basic values into an Any. Each overload appends a label to
  // adapter_calls, so the label shows which overload the argument chose; where the value matters
  // to a test it is appended too, as in "long -7".
  struct Recording_Adapter : TAO_AnyTypeCode_Adapter
  {
    void insert_into_any (CORBA::Any *, const CORBA::Char *v) override
    {
      adapter_string_seen = v;
      adapter_calls.push_back (std::string ("string ") + v);
    }
    void insert_into_any (CORBA::Any *, const CORBA::WChar *) override
    {
      adapter_calls.push_back ("wstring");
    }
    void insert_into_any (CORBA::Any *, CORBA::Short v) override
    {
      adapter_calls.push_back ("short " + std::to_string (v));
    }
    void insert_into_any (CORBA::Any *, CORBA::UShort v) override
    {
      adapter_calls.push_back ("ushort " + std::to_string (v));
    }
    void insert_into_any (CORBA::Any *, CORBA::Long v) override
    {
      adapter_calls.push_back ("long " + std::to_string (v));
    }
    void insert_into_any (CORBA::Any *, CORBA::ULong v) override
    {
      adapter_calls.push_back ("ulong " + std::to_string (v));
    }
    void insert_into_any (CORBA::Any *, CORBA::LongLong) override
    {
      adapter_calls.push_back ("longlong");
    }
    void insert_into_any (CORBA::Any *, CORBA::ULongLong) override
    {
      adapter_calls.push_back ("ulonglong");
    }
    void insert_into_any (CORBA::Any *, CORBA::Float) override
    {
      adapter_calls.push_back ("float");
    }
    void insert_into_any (CORBA::Any *, CORBA::Double) override
    {
      adapter_calls.push_back ("double");
    }
    void insert_into_any (CORBA::Any *, const CORBA::LongDouble &) override
    {
      adapter_calls.push_back ("longdouble");
    }
    // Boolean, octet, char and wchar arrive in wrapper types because the plain types may be the
    // same C++ type and could then not be told apart as overloads. The value is in val_.
    void insert_into_any (CORBA::Any *, ACE_OutputCDR::from_boolean v) override
    {
      adapter_calls.push_back (std::string ("boolean ") + (v.val_ ? "1" : "0"));
    }
    void insert_into_any (CORBA::Any *, ACE_OutputCDR::from_octet) override
    {
      adapter_calls.push_back ("octet");
    }
    void insert_into_any (CORBA::Any *, ACE_OutputCDR::from_char v) override
    {
      adapter_calls.push_back (std::string ("char ") + v.val_);
    }
    void insert_into_any (CORBA::Any *, ACE_OutputCDR::from_wchar) override
    {
      adapter_calls.push_back ("wchar");
    }
    // A nil reference is a valid value here and gets a label of its own.
    void insert_into_any (CORBA::Any *, CORBA::Object *v) override
    {
      adapter_calls.push_back (v == nullptr ? "object nil" : "object");
    }
  };

  // The pointer began as the ACE_Service_Object * returned by the factory, so it is cast back to
  // that type first. Going straight from void * to the derived type would skip any adjustment
  // between base and derived addresses.
  void destroy_recording_adapter (void *p)
  {
    delete static_cast<Recording_Adapter *> (static_cast<ACE_Service_Object *> (p));
  }

  /// The service factory: ACE destroys the object through the exterminator it is given.
  ACE_Service_Object *make_recording_adapter (ACE_Service_Object_Exterminator *exterminator)
  {
    if (exterminator != nullptr)
      *exterminator = &destroy_recording_adapter;
    return new Recording_Adapter;
  }

  /// Registers the recording adapter under the service name for the scope.
  struct Registered_Adapter
  {
    // The flags let ACE delete the adapter when the service is removed, by way of the exterminator
    // the factory hands out. Clearing adapter_calls gives each scope an empty record;
    // adapter_string_seen is not reset.
    Registered_Adapter ()
    {
      static ACE_Static_Svc_Descriptor descriptor = {
        ACE_TEXT ("AnyTypeCode_Adapter"), ACE_SVC_OBJ_T, &make_recording_adapter,
        ACE_Service_Type::DELETE_THIS | ACE_Service_Type::DELETE_OBJ, 1
      };
      EXPECT_EQ (ACE_Service_Config::process_directive (descriptor), 0);
      adapter_calls.clear ();
    }
    // Taking the service out again matters to other tests: the one that expects a missing adapter
    // works only while none is registered.
    ~Registered_Adapter () { ACE_Service_Config::remove (ACE_TEXT ("AnyTypeCode_Adapter")); }
  };

  /// Collects what ACE logs for the scope, instead of printing it.
  struct Log_Capture : ACE_Log_Msg_Callback
  {
    // The old callback and flags are saved before the flags change, so the destructor can put them
    // back. ACE_Log_Msg::instance () is per thread, so the callback is installed for the thread
    // that creates the object.
    Log_Capture ()
    {
      ACE_Log_Msg *log = ACE_Log_Msg::instance ();
      this->old_callback = log->msg_callback (this);
      this->old_flags = log->flags ();
      log->set_flags (ACE_Log_Msg::MSG_CALLBACK);
      log->clr_flags (ACE_Log_Msg::STDERR);
    }
    // set_flags () only turns bits on. MSG_CALLBACK is therefore cleared first, or it would stay
    // on after the scope; adding the old flags then brings back STDERR if it was set before.
    ~Log_Capture () override
    {
      ACE_Log_Msg *log = ACE_Log_Msg::instance ();
      log->clr_flags (ACE_Log_Msg::MSG_CALLBACK);
      log->set_flags (this->old_flags);
      log->msg_callback (this->old_callback);
    }
    // The text is copied into a string, since the record belongs to the logger and need not
    // outlive this call.
    void log (ACE_Log_Record &record) override
    {
      this->lines.emplace_back (record.type (), record.msg_data ());
    }
    ACE_Log_Msg_Callback *old_callback = nullptr;
    unsigned long old_flags = 0;
    std::vector<std::pair<ACE_UINT32, std::string>> lines;
  };
}

// The expected offers differ by type: a long makes one of { 4, 4 }, a char none, and a string a
// single { 1, 1 } however long it is.
TEST (Arguments, InArgumentsWriteTheirValueAndOfferFragmentationPointsAsCdrDoes)
{
  const CORBA::Long l = 0x01020304;
  TAO::Arg_Traits<CORBA::Long>::in_arg_val in_long (l);
  Written w = write_after_one_octet (in_long);
  EXPECT_EQ (w.octets, (Octets{ 0xaa, 0, 0, 0, 4, 3, 2, 1 }));
  EXPECT_EQ (w.points, (decltype (w.points){ { 4, 4 } }));

  const CORBA::Char c = 'x';
  TAO::Arg_Traits<ACE_InputCDR::to_char>::in_arg_val in_char (c);
  w = write_after_one_octet (in_char);
  EXPECT_EQ (w.octets, (Octets{ 0xaa, 'x' }));
  EXPECT_TRUE (w.points.empty ());
  TAO::Arg_Traits<CORBA::Char>::in_arg_val in_char_too (c);
  EXPECT_EQ (write_after_one_octet (in_char_too).octets, (Octets{ 0xaa, 'x' }));

  // The length counts the terminating zero, so "ab" is written as 3, 'a', 'b', 0, with the length
  // aligned to 4.
  TAO::Arg_Traits<CORBA::Char *>::in_arg_val in_string ("ab");
  w = write_after_one_octet (in_string);
  EXPECT_EQ (w.octets, (Octets{ 0xaa, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 0 }));
  EXPECT_EQ (w.points, (decltype (w.points){ { 1, 1 } }));

  // -2 is 0xfffffffe, hence the octets fe ff ff ff. The variable-size and fixed-size arguments
  // must produce the same body.
  const sample::Pair pair{ 7, -2 };
  In_Pair in_pair (pair);
  EXPECT_EQ (write_after_one_octet (in_pair).octets,
             (Octets{ 0xaa, 0, 0, 0, 7, 0, 0, 0, 0xfe, 0xff, 0xff, 0xff }));
  In_Fixed_Pair in_fixed (pair);
  EXPECT_EQ (write_after_one_octet (in_fixed).octets,
             (Octets{ 0xaa, 0, 0, 0, 7, 0, 0, 0, 0xfe, 0xff, 0xff, 0xff }));

  // A nil reference is an empty type id followed by no profiles: length 1, the terminating zero,
  // three octets of padding, and a profile count of 0.
  TAO::Arg_Traits<CORBA::Object>::in_arg_val in_nil (nullptr);
  EXPECT_EQ (write_after_one_octet (in_nil).octets,
             (Octets{ 0xaa, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));

  // Out values and results write nothing.
  CORBA::Long out_long = 0;
  TAO::Arg_Traits<CORBA::Long>::out_arg_val out (out_long);
  TAO::Arg_Traits<CORBA::Long>::ret_val ret;
  TAO::RetArgument void_ret;
  for (TAO::Argument *a : std::initializer_list<TAO::Argument *>{ &out, &ret, &void_ret })
    EXPECT_EQ (write_after_one_octet (*a).octets, Octets{ 0xaa });
}

// All six arguments read from one stream, so their order in args must match the order of the body.
// "hi" with its zero takes offsets 12 to 14 and 'q' offset 15, so the first Pair starts at 16 and
// needs no padding. 0xfffffff6 is -10 as a signed long.
TEST (Arguments, OutArgumentsAndResultsReadBothByteOrdersIntoTheCallersStorage)
{
  for (int order : { tovufm_test::big_endian, tovufm_test::little_endian })
    {
      SCOPED_TRACE (order == tovufm_test::big_endian ? "big-endian" : "little-endian");
      auto u32 = order == tovufm_test::big_endian ? be32 : le32;
      // result long, out long, out string "hi", out char, out Pair, out fixed Pair
      const Octets body = u32 (0xfffffff6) + u32 (42) + u32 (3) + Octets{ 'h', 'i', 0, 'q' }
                          + u32 (5) + u32 (6) + u32 (8) + u32 (9);
      InputOver in (body, order);

      TAO::Arg_Traits<CORBA::Long>::ret_val result;
      CORBA::Long number = 0;
      TAO::Arg_Traits<CORBA::Long>::out_arg_val out_number (number);
      // out () frees "old" before the argument gets the pointer, and text then owns the decoded
      // "hi".
      CORBA::String_var text = CORBA::string_dup ("old");
      TAO::Arg_Traits<CORBA::Char *>::out_arg_val out_text (text.out ());
      CORBA::Char ch = 0;
      TAO::Arg_Traits<ACE_InputCDR::to_char>::out_arg_val out_char (ch);
      // The variable-size argument allocates a Pair and stores it in this pointer, so the test
      // deletes it below. The fixed-size one fills the caller's own object in place.
      sample::Pair *pair = nullptr;
      Out_Pair out_pair (pair);
      sample::Pair fixed;
      Out_Fixed_Pair out_fixed (fixed);

      TAO::Argument *args[] = { &result, &out_number, &out_text, &out_char, &out_pair, &out_fixed };
      for (TAO::Argument *a : args)
        ASSERT_TRUE (a->demarshal (in.cdr ()));
      EXPECT_EQ (result.retn (), -10);
      EXPECT_EQ (number, 42);
      EXPECT_STREQ (text.in (), "hi");
      EXPECT_EQ (ch, 'q');
      ASSERT_NE (pair, nullptr);
      EXPECT_EQ (pair->first, 5);
      EXPECT_EQ (pair->second, 6);
      delete pair;
      EXPECT_EQ (fixed.first, 8);
      EXPECT_EQ (fixed.second, 9);
    }
}

// The body holds only first, so demarshal () fails on second. The allocated Pair must still reach
// holder, which frees it; otherwise a broken reply would leak it.
TEST (Arguments, AVariableSizeOutValueBelongsToTheCallerEvenWhenDecodingFails)
{
  const Octets half = le32 (5);
  InputOver in (half, tovufm_test::little_endian);
  sample::Pair_var holder;
  Out_Pair out (holder.out ());
  EXPECT_FALSE (out.demarshal (in.cdr ()));
  ASSERT_NE (holder.ptr (), nullptr);
  EXPECT_EQ (holder->first, 5);

  // The length claims 10 octets but only two follow, so decoding fails and the caller's pointer
  // must end up null.
  InputOver truncated_string (le32 (10) + Octets{ 'a', 'b' }, tovufm_test::little_endian);
  char marker = 0;
  // Points at a local variable and not at heap memory, so an argument that tried to free the old
  // value would break here.
  char *s = &marker;
  TAO::Arg_Traits<CORBA::Char *>::out_arg_val out_s (s); // clears the pointer, frees nothing
  EXPECT_FALSE (out_s.demarshal (truncated_string.cdr ()));
  EXPECT_EQ (s, nullptr);
}

TEST (Arguments, ObjectArgumentsReadANewReferenceAndWriteTheGivenOne)
{
  CORBA::Object_var target = object ("corbaloc::h:1/k");
  TAO::Arg_Traits<CORBA::Object>::in_arg_val in_ref (target.in ());
  TAO_OutputCDR out;
  ASSERT_TRUE (in_ref.marshal (out));
  // Still 1 after marshalling: the in argument borrows the caller's reference and takes no count
  // of its own.
  EXPECT_EQ (target->_refcount_value (), 1u);

  TAO_InputCDR in (out);
  // A copy with its own read position, taken before in is used, so that the out argument and the
  // result can both decode the same reference.
  TAO_InputCDR again (in);
  CORBA::Object_var got;
  TAO::Arg_Traits<CORBA::Object>::out_arg_val out_ref (got.out ());
  ASSERT_TRUE (out_ref.demarshal (in));
  ASSERT_NE (got.in (), nullptr);
  EXPECT_TRUE (got->_is_equivalent (target.in ()));

  TAO::Arg_Traits<CORBA::Object>::ret_val ret_ref;
  ASSERT_TRUE (ret_ref.demarshal (again));
  // retn () hands the reference over to the caller. The count of 1 below shows that the argument
  // keeps no share in it.
  CORBA::Object_var returned = ret_ref.retn ();
  EXPECT_TRUE (returned->_is_equivalent (target.in ()));
  EXPECT_EQ (returned->_refcount_value (), 1u);
}

TEST (Arguments, DirectionsAndBaseBehaviour)
{
  CORBA::Long l = 0;
  TAO::Arg_Traits<CORBA::Long>::in_arg_val in (l);
  TAO::Arg_Traits<CORBA::Long>::out_arg_val out (l);
  TAO::Arg_Traits<CORBA::Long>::ret_val ret;
  TAO::RetArgument void_ret;
  EXPECT_EQ (in.mode (), CORBA::PARAM_IN);
  EXPECT_EQ (out.mode (), CORBA::PARAM_OUT);
  EXPECT_EQ (ret.mode (), CORBA::PARAM_OUT);
  EXPECT_EQ (void_ret.mode (), CORBA::PARAM_OUT);
  EXPECT_EQ (void_ret.clone (), nullptr);
  // With no octets to read, success means that a void result and an in argument take nothing from
  // a reply.
  InputOver empty (Octets{}, tovufm_test::little_endian);
  EXPECT_TRUE (void_ret.demarshal (empty.cdr ()));
  EXPECT_TRUE (in.demarshal (empty.cdr ()));
  void_ret.interceptor_value (placeholder_any ());
}

TEST (Arguments, BasicValuesReachInterceptorsThroughTheAdapterService)
{
  Registered_Adapter registered;
  const CORBA::Long l = -7;
  const CORBA::Char c = 'z';
  const char *text = "text";
  CORBA::Long out_long = 12;
  TAO::Arg_Traits<CORBA::Long>::in_arg_val in_long (l);
  TAO::Arg_Traits<CORBA::Long>::out_arg_val out (out_long);
  TAO::Arg_Traits<ACE_InputCDR::to_char>::in_arg_val in_char (c);
  TAO::Arg_Traits<CORBA::Char *>::in_arg_val in_string (text);
  TAO::Arg_Traits<CORBA::Object>::in_arg_val in_nil (nullptr);
  // Never decoded, so it reports its initial value, which the test expects as "boolean 0".
  TAO::Arg_Traits<CORBA::Boolean>::ret_val ret_bool;
  for (TAO::Argument *a : std::initializer_list<TAO::Argument *>{ &in_long, &out, &in_char,
                                                                  &in_string, &in_nil, &ret_bool })
    a->interceptor_value (placeholder_any ());
  EXPECT_EQ (adapter_calls, (std::vector<std::string>{ "long -7", "long 12", "char z",
                                                       "string text", "object nil", "boolean 0" }));
  // The adapter was handed a copy of the in string, not the caller's.
  EXPECT_NE (adapter_string_seen, text);
}

// No adapter is registered in this scope. Each of the two calls must log one line and return
// normally, which gives the count of 2.
TEST (Arguments, WithoutTheAdapterServiceTheValueIsLoggedAsMissingAndTheCallGoesOn)
{
  Log_Capture capture;
  const CORBA::Long l = 1;
  TAO::Arg_Traits<CORBA::Long>::in_arg_val in_long (l);
  TAO::Arg_Traits<CORBA::Char *>::in_arg_val in_string ("s");
  in_long.interceptor_value (placeholder_any ());
  in_string.interceptor_value (placeholder_any ());
  ASSERT_EQ (capture.lines.size (), 2u);
  for (const auto &line : capture.lines)
    {
      // The process id, thread id and errno text vary from run to run, so only the fixed parts of
      // the message are checked.
      EXPECT_EQ (line.first, static_cast<ACE_UINT32> (LM_ERROR));
      // "(pid|tid) ERROR: unable to find AnyTypeCode Adapter : <errno text>"
      const std::string &m = line.second;
      EXPECT_EQ (m.front (), '(');
      EXPECT_NE (m.find ("|"), std::string::npos);
      EXPECT_NE (m.find (") ERROR: unable to find AnyTypeCode Adapter : "), std::string::npos) << m;
      EXPECT_EQ (m.back (), '\n');
    }
}

TEST (Arguments, ModuleValuesReachInterceptorsThroughTheirOwnAnyOperator)
{
  any_insertions.clear ();
  const sample::Pair p{ 3, 4 };
  In_Pair in (p);
  in.interceptor_value (placeholder_any ());
  // A null pointer stands for an out value before the reply. Its interceptor_value () must insert
  // nothing, so three calls leave only two entries.
  sample::Pair *none = nullptr;
  Out_Pair out_before_reply (none);
  out_before_reply.interceptor_value (placeholder_any ()); // nothing decoded yet
  // The fixed-size argument refers to the caller's object, which holds a value before anything is
  // decoded, so "Pair 5,6" is recorded.
  sample::Pair fixed{ 5, 6 };
  Out_Fixed_Pair out_fixed (fixed);
  out_fixed.interceptor_value (placeholder_any ());
  EXPECT_EQ (any_insertions, (std::vector<std::string>{ "Pair 3,4", "Pair 5,6" }));
}
