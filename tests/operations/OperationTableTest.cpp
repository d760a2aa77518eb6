// Every operation of the three interfaces, called on the omniORB peer in check mode.
//
// One row per operation: the in values are the fixtures of their paths, so the peer
// raises BAD_PARAM (and logs the path) at the first value that did not arrive as sent;
// the result and every out value must be the fixtures the peer answers with, so a value
// decoded from the wrong place or in the wrong order names its path here.
#include "FixtureValues.h"
#include "PeerSession.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
  using fixture_values::make;
  using fixture_values::mismatch;
  using fixture_values::string_mismatch;

  /// The fixtures of one operation, for one row.
  class Call : public OperationPaths
  {
  public:
    using OperationPaths::OperationPaths;

    template <class T> T in (const char *param) const
    {
      return make<T> (OperationPaths::in (param));
    }
    /// An in string; the caller keeps it alive for the call (a temporary does).
    std::string text (const char *param) const
    {
      return peer_fixture::fixture_string (OperationPaths::in (param));
    }

    void expect_result (CORBA::Long result) const
    {
      EXPECT_EQ (peer_fixture::fixture_long (this->result ()), result) << this->result ();
    }
    template <class T> void expect_out (const T &value, const char *param) const
    {
      EXPECT_EQ ("", mismatch (value, this->out (param)));
    }
    void expect_out_string (const char *value, const char *param) const
    {
      EXPECT_EQ ("", string_mismatch (value, this->out (param)));
    }
  };

  using Tovufm::OpInfo;

  // One table entry. It holds two plain pointers, so gtest can copy it freely as a test parameter.
  struct Row
  {
    // Serves as the prefix of the fixture paths and as the test's name. It must therefore be
    // spelled as in those paths, be unique in the table and hold only characters gtest accepts in
    // a name.
    const char *operation;
    // A plain function pointer, so the lambdas below cannot capture and get all they need from the
    // two arguments. It returns void, which the ASSERT macros require of the function they stand
    // in.
    void (*run) (PeerSession &, const Call &);
  };

  // In declaration order: the push channel, then NorthboundFaultManager.
  const Row rows[] = {
    // ------------------------------------------------------------ AlarmConsumer
    { "pushAlarm",
      [] (PeerSession &s, const Call &c) {
        s.consumer->pushAlarm (c.in<Tovufm::AlarmEventSeq> ("alarmEvents"));
      } },
    { "disconnectConsumer",
      [] (PeerSession &s, const Call &) { s.consumer->disconnectConsumer (); } },
    { "shakeHandWithConsumer",
      [] (PeerSession &s, const Call &) { s.consumer->shakeHandWithConsumer (); } },
    // ------------------------------------------------------------ AlarmSupplier
    { "subscribe",
      [] (PeerSession &s, const Call &c) {
        // The peer's own consumer: the result says the reference arrived as that object.
        c.expect_result (
          s.supplier->subscribe (s.consumer.in (), c.in<Tovufm::CONDSeq> ("conditions")));
      } },
    { "disconnectSupplier",
      [] (PeerSession &s, const Call &) { s.supplier->disconnectSupplier (); } },
    { "shakeHandWithSupplier",
      [] (PeerSession &s, const Call &) { s.supplier->shakeHandWithSupplier (); } },
    // ------------------------------------------------------------ NorthboundFaultManager
    { "queryAlarmExp",
      [] (PeerSession &s, const Call &c) {
        Tovufm::NBAlmExpSeq_var almExps;
        c.expect_result (s.manager->queryAlarmExp (c.in<OpInfo> ("opInfo"),
                                                   c.in<Tovufm::AlmInfoSeq> ("almInfos"), almExps));
        c.expect_out (almExps.in (), "almExps");
      } },
    { "queryAlarmExpByTimeStamp",
      [] (PeerSession &s, const Call &c) {
        Tovufm::NBAlmExpSeq_var almExps;
        c.expect_result (s.manager->queryAlarmExpByTimeStamp (
          c.in<OpInfo> ("opInfo"), c.in<CORBA::Long> ("timeStamp"), almExps));
        c.expect_out (almExps.in (), "almExps");
      } },
    { "getAlarmSupplier",
      [] (PeerSession &s, const Call &c) {
        Tovufm::AlarmSupplier_var supplier;
        c.expect_result (s.manager->getAlarmSupplier (c.in<OpInfo> ("opInfo"), supplier));
        // The peer hands out its own supplier: the reference must take calls and reach
        // that object.
        ASSERT_FALSE (CORBA::is_nil (supplier.in ()));
        supplier->shakeHandWithSupplier ();
        EXPECT_TRUE (supplier->_is_equivalent (s.supplier.in ()));
      } },
    { "queryAlarmToFile",
      [] (PeerSession &s, const Call &c) {
        c.expect_result (s.manager->queryAlarmToFile (
          c.in<OpInfo> ("opInfo"), c.in<CORBA::Char> ("code1"), c.in<CORBA::Char> ("code2"),
          c.in<CORBA::Char> ("code3"), c.in<Tovufm::CONDSeq> ("conditions"),
          c.text ("text").c_str (), c.in<CORBA::Long> ("number1"), c.in<CORBA::Long> ("number2")));
      } },
    { "endQueryAlarmToFile",
      [] (PeerSession &s, const Call &c) {
        c.expect_result (
          s.manager->endQueryAlarmToFile (c.in<OpInfo> ("opInfo"), c.text ("text").c_str ()));
      } },
    { "clearNeAlarm",
      [] (PeerSession &s, const Call &c) {
        Tovufm::AlarmOperateErrInfoSeq_var errInfos;
        c.expect_result (s.manager->clearNeAlarm (c.in<OpInfo> ("opInfo"),
                                                  c.in<Tovufm::LGSeq> ("alarmCsns"),
                                                  c.text ("neText").c_str (), errInfos));
        c.expect_out (errInfos.in (), "errInfos");
      } },
    { "acknowledgeNeAlarm",
      [] (PeerSession &s, const Call &c) {
        c.expect_result (s.manager->acknowledgeNeAlarm (
          c.in<OpInfo> ("opInfo"), c.in<Tovufm::LGSeq> ("alarmCsns"), c.text ("neText").c_str ()));
      } },
    { "deAcknowledgeNeAlarm",
      [] (PeerSession &s, const Call &c) {
        c.expect_result (s.manager->deAcknowledgeNeAlarm (
          c.in<OpInfo> ("opInfo"), c.in<Tovufm::LGSeq> ("alarmCsns"), c.text ("neText").c_str ()));
      } },
    { "checkCurrentNeAlarm",
      [] (PeerSession &s, const Call &c) {
        Tovufm::FailReasonSeq_var failReasons;
        c.expect_result (s.manager->checkCurrentNeAlarm (c.in<OpInfo> ("opInfo"),
                                                         c.in<Tovufm::LGSeq> ("alarmCsns"),
                                                         c.text ("neText").c_str (), failReasons));
        c.expect_out (failReasons.in (), "failReasons");
      } },
    { "checkActiveNeAlarm",
      [] (PeerSession &s, const Call &c) {
        Tovufm::FailReasonSeq_var failReasons;
        c.expect_result (s.manager->checkActiveNeAlarm (c.in<OpInfo> ("opInfo"),
                                                        c.in<Tovufm::LGSeq> ("alarmCsns"),
                                                        c.text ("neText").c_str (), failReasons));
        c.expect_out (failReasons.in (), "failReasons");
      } },
    { "login",
      [] (PeerSession &s, const Call &c) {
        c.expect_result (
          s.manager->login (c.in<OpInfo> ("opInfo"), c.in<Tovufm::AlmEfdCond> ("efdCond")));
      } },
    { "logout",
      [] (PeerSession &s, const Call &c) {
        c.expect_result (s.manager->logout (c.in<OpInfo> ("opInfo")));
      } },
    { "startQueryAlarm",
      [] (PeerSession &s, const Call &c) {
        CORBA::Long outNumber = 0;
        c.expect_result (s.manager->startQueryAlarm (
          c.in<OpInfo> ("opInfo"), c.in<CORBA::Char> ("code1"), c.in<CORBA::Char> ("code2"),
          c.in<CORBA::Char> ("code3"), c.in<Tovufm::QueryCond> ("queryCond"), outNumber));
        c.expect_out (outNumber, "outNumber");
      } },
    { "startQueryAlarmEX",
      [] (PeerSession &s, const Call &c) {
        CORBA::Long outNumber = 0;
        c.expect_result (s.manager->startQueryAlarmEX (
          c.in<OpInfo> ("opInfo"), c.in<CORBA::Char> ("code1"), c.in<CORBA::Char> ("code2"),
          c.in<CORBA::Char> ("code3"), c.in<Tovufm::QueryCond> ("queryCond"),
          c.text ("exText1").c_str (), c.text ("exText2").c_str (),
          c.in<Tovufm::LGSeq> ("exNumbers"), outNumber));
        c.expect_out (outNumber, "outNumber");
      } },
    { "getQueryAlarmData",
      [] (PeerSession &s, const Call &c) {
        // number1 is a fixture (out of the record-count range): the records are fixtures too.
        Tovufm::AlmRecordSeq_var almRecords;
        Tovufm::BufferInfo bufferInfo{};
        c.expect_result (s.manager->getQueryAlarmData (
          c.in<OpInfo> ("opInfo"), c.in<CORBA::Char> ("code"), c.in<CORBA::Long> ("number1"),
          c.in<CORBA::Long> ("number2"), almRecords, bufferInfo));
        c.expect_out (almRecords.in (), "almRecords");
        c.expect_out (bufferInfo, "bufferInfo");
      } },
    { "endQueryAlarm",
      [] (PeerSession &s, const Call &c) {
        c.expect_result (
          s.manager->endQueryAlarm (c.in<OpInfo> ("opInfo"), c.in<CORBA::Char> ("code")));
      } },
    { "startExternalQuery",
      [] (PeerSession &s, const Call &c) {
        CORBA::Long outNumber = 0;
        c.expect_result (s.manager->startExternalQuery (
          c.in<OpInfo> ("opInfo"), c.in<CORBA::Char> ("code1"), c.in<CORBA::Char> ("code2"),
          c.in<CORBA::Char> ("code3"), c.in<Tovufm::QueryCond> ("queryCond"), outNumber));
        c.expect_out (outNumber, "outNumber");
      } },
    { "getExternalQueryData",
      [] (PeerSession &s, const Call &c) {
        Tovufm::ExternalAlarmRecordSeq_var externalRecords;
        c.expect_result (s.manager->getExternalQueryData (
          c.in<OpInfo> ("opInfo"), c.in<CORBA::Char> ("code"), c.in<CORBA::Long> ("number1"),
          c.in<CORBA::Long> ("number2"), externalRecords));
        c.expect_out (externalRecords.in (), "externalRecords");
      } },
    { "endExternalQuery",
      [] (PeerSession &s, const Call &c) {
        c.expect_result (
          s.manager->endExternalQuery (c.in<OpInfo> ("opInfo"), c.in<CORBA::Char> ("code")));
      } },
    { "acknowledgeAlarm",
      [] (PeerSession &s, const Call &c) {
        c.expect_result (
          s.manager->acknowledgeAlarm (c.in<OpInfo> ("opInfo"), c.in<Tovufm::LGSeq> ("alarmCsns")));
      } },
    { "clearAlarm",
      [] (PeerSession &s, const Call &c) {
        Tovufm::AlarmOperateErrInfoSeq_var errInfos;
        c.expect_result (s.manager->clearAlarm (c.in<OpInfo> ("opInfo"),
                                                c.in<Tovufm::LGSeq> ("alarmCsns"), errInfos));
        c.expect_out (errInfos.in (), "errInfos");
      } },
    { "setAlarmKnowledge",
      [] (PeerSession &s, const Call &c) {
        c.expect_result (s.manager->setAlarmKnowledge (
          c.in<OpInfo> ("opInfo"), c.in<Tovufm::NBAlmKnowlgSeq> ("almKnowlgs")));
      } },
    { "getAlmsByCsns",
      [] (PeerSession &s, const Call &c) {
        Tovufm::AlmRecordSeq_var almRecords;
        c.expect_result (s.manager->getAlmsByCsns (c.in<OpInfo> ("opInfo"),
                                                   c.in<Tovufm::LGSeq> ("alarmCsns"), almRecords));
        c.expect_out (almRecords.in (), "almRecords");
      } },
    { "statisticAlarm",
      [] (PeerSession &s, const Call &c) {
        Tovufm::NBStatResult_var statResult;
        c.expect_result (s.manager->statisticAlarm (
          c.in<OpInfo> ("opInfo"), c.in<Tovufm::NBStatFilter> ("statFilter"),
          c.in<Tovufm::StatItem> ("statItem"), statResult));
        c.expect_out (statResult.in (), "statResult");
      } },
    { "statisticAlarmEX",
      [] (PeerSession &s, const Call &c) {
        Tovufm::NBStatResult_var statResult;
        c.expect_result (s.manager->statisticAlarmEX (
          c.in<OpInfo> ("opInfo"), c.in<Tovufm::NBStatFilter> ("statFilter"),
          c.in<Tovufm::StatItem> ("statItem"), c.text ("exText1").c_str (),
          c.text ("exText2").c_str (), c.in<Tovufm::LGSeq> ("exNumbers"), statResult));
        c.expect_out (statResult.in (), "statResult");
      } },
    { "confirmAlarm",
      [] (PeerSession &s, const Call &c) {
        Tovufm::AlarmOperateErrInfoSeq_var errInfos;
        c.expect_result (s.manager->confirmAlarm (c.in<OpInfo> ("opInfo"),
                                                  c.in<Tovufm::LGSeq> ("alarmCsns"), errInfos));
        c.expect_out (errInfos.in (), "errInfos");
      } },
    { "unConfirmAlarm",
      [] (PeerSession &s, const Call &c) {
        Tovufm::AlarmOperateErrInfoSeq_var errInfos;
        c.expect_result (s.manager->unConfirmAlarm (c.in<OpInfo> ("opInfo"),
                                                    c.in<Tovufm::LGSeq> ("alarmCsns"), errInfos));
        c.expect_out (errInfos.in (), "errInfos");
      } },
    { "addNBAlarmComment",
      [] (PeerSession &s, const Call &c) {
        c.expect_result (s.manager->addNBAlarmComment (
          c.in<OpInfo> ("opInfo"), c.in<CORBA::Long> ("number1"), c.in<CORBA::Long> ("number2"),
          c.text ("comment").c_str ()));
      } },
    { "getNBAlarmComment",
      [] (PeerSession &s, const Call &c) {
        CORBA::Long outNumber = 0;
        CORBA::String_var outText1, outText2;
        c.expect_result (s.manager->getNBAlarmComment (
          c.in<OpInfo> ("opInfo"), c.in<CORBA::Long> ("number1"), c.in<CORBA::Long> ("number2"),
          outNumber, outText1, outText2));
        c.expect_out (outNumber, "outNumber");
        c.expect_out_string (outText1.in (), "outText1");
        c.expect_out_string (outText2.in (), "outText2");
      } },
    { "updateNBAlarmComment",
      [] (PeerSession &s, const Call &c) {
        c.expect_result (s.manager->updateNBAlarmComment (
          c.in<OpInfo> ("opInfo"), c.in<CORBA::Long> ("number1"), c.in<CORBA::Long> ("number2"),
          c.text ("comment").c_str ()));
      } },
    { "startBatchOperation",
      [] (PeerSession &s, const Call &c) {
        c.expect_result (s.manager->startBatchOperation (
          c.in<OpInfo> ("opInfo"), c.in<CORBA::Long> ("number1"), c.in<CORBA::Long> ("number2"),
          c.in<CORBA::Long> ("number3")));
      } },
    { "endBatchOperation",
      [] (PeerSession &s, const Call &c) {
        c.expect_result (s.manager->endBatchOperation (
          c.in<OpInfo> ("opInfo"), c.in<CORBA::Long> ("number1"), c.in<CORBA::Long> ("number2")));
      } },
    { "filtrateConditionOperation",
      [] (PeerSession &s, const Call &c) {
        Tovufm::stCommonFailInfoSeq_var failInfos;
        c.expect_result (s.manager->filtrateConditionOperation (
          c.in<OpInfo> ("opInfo"), c.in<CORBA::Long> ("number"),
          c.in<Tovufm::FilterCondSeq> ("filterConds"), failInfos));
        c.expect_out (failInfos.in (), "failInfos");
      } },
    { "queryFiltrateCondition",
      [] (PeerSession &s, const Call &c) {
        Tovufm::FilterCondSeq_var filterConds;
        c.expect_result (
          s.manager->queryFiltrateCondition (c.in<OpInfo> ("opInfo"), c.in<CORBA::Char> ("code"),
                                             c.in<Tovufm::StrSeq> ("texts"), filterConds));
        c.expect_out (filterConds.in (), "filterConds");
      } },
  };

  void PrintTo (const Row &row, std::ostream *os)
  {
    *os << row.operation;
  }

  // PeerTest already derives from testing::Test, so only the parameter interface is added;
  // TestWithParam would bring in Test a second time. The static set-up inherited from PeerTest
  // makes one session for all rows run in a process.
  class OperationTable : public PeerTest, public ::testing::WithParamInterface<Row>
  {
  };

  // Runs once for each row. The body knows nothing of the operation: the row makes the call and
  // the checks, and this test adds the report of an exception.
  TEST_P (OperationTable, RoundTripsFixtureValuesThroughThePeer)
  {
    const Row &row = GetParam ();
    try
      {
        // The Call is a temporary that lives until run returns, so a row must not keep a reference
        // to it.
        row.run (session (), Call (row.operation));
      }
    catch (const CORBA::SystemException &e)
      {
        // BAD_PARAM: the peer logged the path of the first in value that differed.
        FAIL () << row.operation << " raised " << describe (e);
      }
  }

  INSTANTIATE_TEST_SUITE_P (AllOperations, OperationTable, ::testing::ValuesIn (rows),
                            [] (const ::testing::TestParamInfo<Row> &info) {
                              return std::string (info.param.operation);
                            });

  /// The same calls with every request past 64 octets sent in GIOP 1.2 Fragments: omniORB
  /// must take them (cuts fall inside the records, strings and sequences of the fixture).
  class FragmentedRequests : public ::testing::TestWithParam<Row>
  {
  public:
    static void SetUpTestSuite () { session_ = std::make_unique<PeerSession> ("64"); }
    static void TearDownTestSuite () { session_.reset (); }

  protected:
    static std::unique_ptr<PeerSession> session_;
  };

  std::unique_ptr<PeerSession> FragmentedRequests::session_;

  TEST_P (FragmentedRequests, RoundTripThroughThePeer)
  {
    const Row &row = GetParam ();
    try
      {
        row.run (*session_, Call (row.operation));
      }
    catch (const CORBA::SystemException &e)
      {
        FAIL () << row.operation << " raised " << describe (e);
      }
  }

  INSTANTIATE_TEST_SUITE_P (AllOperations, FragmentedRequests, ::testing::ValuesIn (rows),
                            [] (const ::testing::TestParamInfo<Row> &info) {
                              return std::string (info.param.operation);
                            });
}
