// The argument classes the stubs build for the module's types, seen from a request
// interceptor: interceptor_value copies the argument's value into an Any that carries the
// type's own type code, for in values, for out values once decoded, and for references.
#include "CdrOctets.h"
#include "FixtureValues.h"
#include "references/OperationArgTraits.h"
#include "tao/ORB.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
  using fixture_values::make;
  using fixture_values::mismatch;

  /// What an interceptor would find in @a any: the fixture of @a path, as a T.
  template <class T>
  std::string any_mismatch (const CORBA::Any &any, CORBA::TypeCode_ptr tc, const std::string &path)
  {
    if (!any._tao_get_typecode ()->equal (tc))
      return "the Any holds another type";
    const T *value = nullptr;
    if (!(any >>= value))
      return "the Any's value cannot be extracted";
    return mismatch (*value, path);
  }

  /// @a value written with its CDR operator and read back through @a arg's demarshal.
  template <class T> bool demarshal_into (TAO::Argument &arg, const T &value)
  {
    TAO_OutputCDR out;
    if (!(out << value))
      return false;
    tovufm_test::InputOver in (tovufm_test::octets_of (out), ACE_CDR::BYTE_ORDER_NATIVE);
    return arg.demarshal (in.cdr ());
  }

  TEST (ArgumentTraits, InValuesReachAnInterceptorAsCopiesOfTheirType)
  {
    const std::string op_path = "login.in.opInfo";
    const auto info = make<Tovufm::OpInfo> (op_path);
    TAO::Arg_Traits<Tovufm::OpInfo>::in_arg_val op_arg (info);
    CORBA::Any op_any;
    op_arg.interceptor_value (&op_any);
    EXPECT_EQ ("", any_mismatch<Tovufm::OpInfo> (op_any, Tovufm::_tc_OpInfo, op_path));

    const std::string seq_path = "acknowledgeAlarm.in.alarmCsns";
    const auto csns = make<Tovufm::LGSeq> (seq_path);
    TAO::Arg_Traits<Tovufm::LGSeq>::in_arg_val seq_arg (csns);
    CORBA::Any seq_any;
    seq_arg.interceptor_value (&seq_any);
    EXPECT_EQ ("", any_mismatch<Tovufm::LGSeq> (seq_any, Tovufm::_tc_LGSeq, seq_path));

    const std::string item_path = "statisticAlarm.in.statItem";
    const auto item = make<Tovufm::StatItem> (item_path);
    TAO::Arg_Traits<Tovufm::StatItem>::in_arg_val item_arg (item);
    CORBA::Any item_any;
    item_arg.interceptor_value (&item_any);
    EXPECT_EQ ("", any_mismatch<Tovufm::StatItem> (item_any, Tovufm::_tc_StatItem, item_path));
  }

  TEST (ArgumentTraits, OutValuesReachAnInterceptorOnceDecoded)
  {
    // A variable-size record arrives in a new record of the caller's.
    const std::string result_path = "statisticAlarm.out.statResult";
    Tovufm::NBStatResult_var result;
    TAO::Arg_Traits<Tovufm::NBStatResult>::out_arg_val result_arg (result);
    ASSERT_TRUE (demarshal_into (result_arg, make<Tovufm::NBStatResult> (result_path)));
    ASSERT_NE (nullptr, result.ptr ());
    EXPECT_EQ ("", mismatch (result.in (), result_path));
    CORBA::Any result_any;
    result_arg.interceptor_value (&result_any);
    EXPECT_EQ (
      "", any_mismatch<Tovufm::NBStatResult> (result_any, Tovufm::_tc_NBStatResult, result_path));

    // A fixed-size record is read straight into the caller's.
    const std::string buffer_path = "getQueryAlarmData.out.bufferInfo";
    Tovufm::BufferInfo buffer{ 0, 0 };
    TAO::Arg_Traits<Tovufm::BufferInfo>::out_arg_val buffer_arg (buffer);
    ASSERT_TRUE (demarshal_into (buffer_arg, make<Tovufm::BufferInfo> (buffer_path)));
    EXPECT_EQ ("", mismatch (buffer, buffer_path));
    CORBA::Any buffer_any;
    buffer_arg.interceptor_value (&buffer_any);
    EXPECT_EQ ("",
               any_mismatch<Tovufm::BufferInfo> (buffer_any, Tovufm::_tc_BufferInfo, buffer_path));
  }

  TEST (ArgumentTraits, ReferencesReachAnInterceptorWithTheInterfaceTypeCode)
  {
    int argc = 1;
    char arg0[] = "operations_test";
    char *argv[] = { arg0, nullptr };
    CORBA::ORB_var orb = CORBA::ORB_init (argc, argv);
    {
      CORBA::Object_var object = orb->string_to_object ("corbaloc:iiop:1.2@127.0.0.1:9/consumer");
      Tovufm::AlarmConsumer_var consumer = Tovufm::AlarmConsumer::_unchecked_narrow (object.in ());
      ASSERT_FALSE (CORBA::is_nil (consumer.in ()));
      const CORBA::ULong count = consumer->_refcount_value ();

      TAO::Arg_Traits<Tovufm::AlarmConsumer>::in_arg_val arg (consumer.in ());
      {
        CORBA::Any any;
        arg.interceptor_value (&any);
        EXPECT_TRUE (any._tao_get_typecode ()->equal (Tovufm::_tc_AlarmConsumer));
        Tovufm::AlarmConsumer_ptr inside = Tovufm::AlarmConsumer::_nil ();
        ASSERT_TRUE (any >>= inside);
        EXPECT_TRUE (inside->_is_equivalent (consumer.in ()));
      }
      // The Any's copy took a count of its own and gave it back.
      EXPECT_EQ (count, consumer->_refcount_value ());
    }
    orb->destroy ();
  }
}
