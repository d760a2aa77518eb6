/*
 * Builds a table that pairs each operation name with a function that calls it on the server and
 * compares what comes back. A function makes its in-values from fixture paths, calls the omniORB
 * stub, then checks the result and after it the out-values; a mismatch is thrown, so the first one
 * ends that row. All paths grow from the operation string passed to the function, which therefore
 * has to be the row's own name. Rows hand no values to each other: what one call returns is
 * checked and dropped, and the next row starts from its own fixtures.
 */
#include "OperationCalls.h"

#include "OmniFixture.h"
#include "peer_fixture.h"

namespace
{
  using driver::Targets;
  using omni_fixture::check;
  using omni_fixture::make_value;

  // T appears only as the return type, so the caller has to name it, and it must be the type the
  // operation declares. in<CORBA::Long> ("queryAlarmExpByTimeStamp", "timeStamp") makes the value
  // of the path "queryAlarmExpByTimeStamp.in.timeStamp". The parameter names in the table are thus
  // lookup keys: renaming one there asks for another fixture.
  template <class T> T in (const std::string &op, const char *param)
  {
    return make_value<T> (op + ".in." + param);
  }

  /// An in string; the caller keeps it alive for the call (a temporary does).
  std::string text (const std::string &op, const char *param)
  {
    return peer_fixture::fixture_string (op + ".in." + param);
  }

  // Each manager operation takes this as its first argument, and each gets the fixture of its own
  // path, such as "logout.in.opInfo".
  Tovufm::OpInfo op_info (const std::string &op)
  {
    return in<Tovufm::OpInfo> (op, "opInfo");
  }

  // The remote call is written as this function's argument, so it has finished and filled its
  // out-values before the result is compared. A wrong result throws here, and the out-values of
  // that row are then not looked at.
  void expect_result (CORBA::Long result, const std::string &op)
  {
    check (result, op + ".result");
  }

  // T is deduced from the value, so sequences, structs and plain numbers share this one function;
  // an out-value of "queryAlarmExp" named "almExps" is compared with the path
  // "queryAlarmExp.out.almExps".
  template <class T> void expect_out (const T &value, const std::string &op, const char *param)
  {
    check (value, op + ".out." + param);
  }

  // Strings have their own function because expect_out would deduce a pointer type for them, while
  // check_string receives the characters to compare.
  void expect_out_string (const char *value, const std::string &op, const char *param)
  {
    omni_fixture::check_string (value, op + ".out." + param);
  }

  /// A reference that must be @a expected: not the fixture of a path, so it is checked by
  /// identity and by a call through it.
  void expect_supplier (Tovufm::AlarmSupplier_ptr got, Tovufm::AlarmSupplier_ptr expected,
                        const std::string &op)
  {
    // A nil reference has no object behind it, so it must be ruled out before the two calls below
    // go through it.
    if (CORBA::is_nil (got))
      throw omni_fixture::Mismatch{ op + ".out.supplier", "a nil reference" };
    if (!got->_is_equivalent (expected))
      throw omni_fixture::Mismatch{ op + ".out.supplier", "not the server's supplier" };
    // Equivalence only compares the references; this call shows that the returned one can really
    // be used. A CORBA exception from it passes on to whoever runs the row.
    got->shakeHandWithSupplier ();
  }

  // The lambdas capture nothing, which is what lets them convert to the plain function pointer in
  // OperationCall; whatever a row needs must come through its two parameters. The vector is filled
  // during static initialisation, so it is meant to be read once main has begun. A new row belongs
  // at its operation's place in declaration order.
  const std::vector<driver::OperationCall> calls = {
    // ------------------------------------------------------------ AlarmConsumer
    { "pushAlarm",
      [] (Targets &t, const std::string &op) {
        // No result is compared here: the row passes when the call returns without an exception,
        // as do the disconnect and shakeHand rows.
        t.consumer->pushAlarm (in<Tovufm::AlarmEventSeq> (op, "alarmEvents"));
      } },
    { "disconnectConsumer",
      [] (Targets &t, const std::string &) { t.consumer->disconnectConsumer (); } },
    { "shakeHandWithConsumer",
      [] (Targets &t, const std::string &) { t.consumer->shakeHandWithConsumer (); } },
    // ------------------------------------------------------------ AlarmSupplier
    { "subscribe",
      [] (Targets &t, const std::string &op) {
        // The server's own consumer: the result says the reference arrived as that object.
        expect_result (
          t.supplier->subscribe (t.consumer.in (), in<Tovufm::CONDSeq> (op, "conditions")), op);
      } },
    { "disconnectSupplier",
      [] (Targets &t, const std::string &) { t.supplier->disconnectSupplier (); } },
    { "shakeHandWithSupplier",
      [] (Targets &t, const std::string &) { t.supplier->shakeHandWithSupplier (); } },
    // ------------------------------------------------------------ NorthboundFaultManager
    { "queryAlarmExp",
      [] (Targets &t, const std::string &op) {
        // The stub allocates a sequence returned as an out-value, and the _var takes ownership of
        // it, so it is freed even when a check below throws.
        Tovufm::NBAlmExpSeq_var almExps;
        expect_result (
          t.manager->queryAlarmExp (op_info (op), in<Tovufm::AlmInfoSeq> (op, "almInfos"), almExps),
          op);
        expect_out (almExps.in (), op, "almExps");
      } },
    { "queryAlarmExpByTimeStamp",
      [] (Targets &t, const std::string &op) {
        Tovufm::NBAlmExpSeq_var almExps;
        // The time stamp travels as a CORBA::Long made from its own fixture; nothing here reads
        // the clock, so the row sends the same kind of request on each run.
        expect_result (t.manager->queryAlarmExpByTimeStamp (
                         op_info (op), in<CORBA::Long> (op, "timeStamp"), almExps),
                       op);
        expect_out (almExps.in (), op, "almExps");
      } },
    { "getAlarmSupplier",
      [] (Targets &t, const std::string &op) {
        // This out-value is an object reference, for which there is no fixture to compare with.
        // The supplier already in Targets stands as the expected one, so that member must be set
        // before the row runs.
        Tovufm::AlarmSupplier_var supplier;
        expect_result (t.manager->getAlarmSupplier (op_info (op), supplier), op);
        // Makes further use of the server, since the check ends with shakeHandWithSupplier on the
        // returned reference.
        expect_supplier (supplier.in (), t.supplier.in (), op);
      } },
    { "queryAlarmToFile",
      [] (Targets &t, const std::string &op) {
        // Several neighbouring arguments share a type, the three codes and the two numbers, so
        // swapping two of them would still compile; the names in the paths are what keeps them in
        // their places. The string behind c_str () is a temporary that lives until the whole
        // statement ends, which is after the call has returned.
        expect_result (t.manager->queryAlarmToFile (
                         op_info (op), in<CORBA::Char> (op, "code1"), in<CORBA::Char> (op, "code2"),
                         in<CORBA::Char> (op, "code3"), in<Tovufm::CONDSeq> (op, "conditions"),
                         text (op, "text").c_str (), in<CORBA::Long> (op, "number1"),
                         in<CORBA::Long> (op, "number2")),
                       op);
      } },
    { "endQueryAlarmToFile",
      [] (Targets &t, const std::string &op) {
        // "text" here is "endQueryAlarmToFile.in.text", a different path from the one the
        // queryAlarmToFile row uses.
        expect_result (t.manager->endQueryAlarmToFile (op_info (op), text (op, "text").c_str ()),
                       op);
      } },
    { "clearNeAlarm",
      [] (Targets &t, const std::string &op) {
        // Declared before the call and outside the argument list, because it has to outlive the
        // result check to be compared afterwards.
        Tovufm::AlarmOperateErrInfoSeq_var errInfos;
        expect_result (t.manager->clearNeAlarm (op_info (op), in<Tovufm::LGSeq> (op, "alarmCsns"),
                                                text (op, "neText").c_str (), errInfos),
                       op);
        expect_out (errInfos.in (), op, "errInfos");
      } },
    { "acknowledgeNeAlarm",
      [] (Targets &t, const std::string &op) {
        // With no out-value declared, the result is all there is to compare, unlike clearNeAlarm,
        // which takes the same in-arguments and also returns errInfos.
        expect_result (t.manager->acknowledgeNeAlarm (op_info (op),
                                                      in<Tovufm::LGSeq> (op, "alarmCsns"),
                                                      text (op, "neText").c_str ()),
                       op);
      } },
    { "deAcknowledgeNeAlarm",
      [] (Targets &t, const std::string &op) {
        // Same shape as acknowledgeNeAlarm, but the different operation name gives it separate
        // fixtures for every argument.
        expect_result (t.manager->deAcknowledgeNeAlarm (op_info (op),
                                                        in<Tovufm::LGSeq> (op, "alarmCsns"),
                                                        text (op, "neText").c_str ()),
                       op);
      } },
    { "checkCurrentNeAlarm",
      [] (Targets &t, const std::string &op) {
        // The reasons come back as a sequence, so they need a _var, and the comparison covers the
        // sequence as a whole.
        Tovufm::FailReasonSeq_var failReasons;
        expect_result (t.manager->checkCurrentNeAlarm (op_info (op),
                                                       in<Tovufm::LGSeq> (op, "alarmCsns"),
                                                       text (op, "neText").c_str (), failReasons),
                       op);
        expect_out (failReasons.in (), op, "failReasons");
      } },
    { "checkActiveNeAlarm",
      [] (Targets &t, const std::string &op) {
        // A fresh _var for this row; it shares only the parameter name with checkCurrentNeAlarm,
        // not the expected value, whose path starts with "checkActiveNeAlarm".
        Tovufm::FailReasonSeq_var failReasons;
        expect_result (t.manager->checkActiveNeAlarm (op_info (op),
                                                      in<Tovufm::LGSeq> (op, "alarmCsns"),
                                                      text (op, "neText").c_str (), failReasons),
                       op);
        expect_out (failReasons.in (), op, "failReasons");
      } },
    { "login",
      [] (Targets &t, const std::string &op) {
        // The condition is a struct built whole from one path, "login.in.efdCond", so its members
        // are not spelled out here.
        expect_result (t.manager->login (op_info (op), in<Tovufm::AlmEfdCond> (op, "efdCond")), op);
      } },
    { "logout",
      [] (Targets &t, const std::string &op) {
        // The row does not log in itself; in table order the login row stands directly before it.
        expect_result (t.manager->logout (op_info (op)), op);
      } },
    { "startQueryAlarm",
      [] (Targets &t, const std::string &op) {
        // A number is a fixed-size out-value that the stub writes in place, so it needs no _var;
        // starting it at 0 keeps it defined whatever the call does.
        CORBA::Long outNumber = 0;
        expect_result (
          t.manager->startQueryAlarm (op_info (op), in<CORBA::Char> (op, "code1"),
                                      in<CORBA::Char> (op, "code2"), in<CORBA::Char> (op, "code3"),
                                      in<Tovufm::QueryCond> (op, "queryCond"), outNumber),
          op);
        expect_out (outNumber, op, "outNumber");
      } },
    { "startQueryAlarmEX",
      [] (Targets &t, const std::string &op) {
        CORBA::Long outNumber = 0;
        // Takes the arguments of startQueryAlarm plus two texts and a number sequence, which stand
        // between queryCond and the out-value. Both texts are separate temporaries, and each stays
        // valid until the call is over.
        expect_result (t.manager->startQueryAlarmEX (
                         op_info (op), in<CORBA::Char> (op, "code1"), in<CORBA::Char> (op, "code2"),
                         in<CORBA::Char> (op, "code3"), in<Tovufm::QueryCond> (op, "queryCond"),
                         text (op, "exText1").c_str (), text (op, "exText2").c_str (),
                         in<Tovufm::LGSeq> (op, "exNumbers"), outNumber),
                       op);
        expect_out (outNumber, op, "outNumber");
      } },
    { "getQueryAlarmData",
      [] (Targets &t, const std::string &op) {
        Tovufm::AlmRecordSeq_var almRecords;
        // A fixed-length struct is passed as it is and filled in place, while the records beside
        // it need a _var because the stub allocates them. The braces zero its members before the
        // call.
        Tovufm::BufferInfo bufferInfo{};
        // number1 and number2 come from this row's fixtures, not from the outNumber that
        // startQueryAlarm returned, so the row can be run alone as far as its arguments go.
        expect_result (t.manager->getQueryAlarmData (op_info (op), in<CORBA::Char> (op, "code"),
                                                     in<CORBA::Long> (op, "number1"),
                                                     in<CORBA::Long> (op, "number2"), almRecords,
                                                     bufferInfo),
                       op);
        // Records are compared first; if they differ, bufferInfo is not reached.
        expect_out (almRecords.in (), op, "almRecords");
        expect_out (bufferInfo, op, "bufferInfo");
      } },
    { "endQueryAlarm",
      [] (Targets &t, const std::string &op) {
        // The single code is named "code", not "code1" as in startQueryAlarm, and the path follows
        // that spelling.
        expect_result (t.manager->endQueryAlarm (op_info (op), in<CORBA::Char> (op, "code")), op);
      } },
    { "startExternalQuery",
      [] (Targets &t, const std::string &op) {
        CORBA::Long outNumber = 0;
        // The argument list matches startQueryAlarm, so calling the wrong one of the two would
        // compile; the operation name in the row and the method called here have to be kept in
        // step.
        expect_result (t.manager->startExternalQuery (
                         op_info (op), in<CORBA::Char> (op, "code1"), in<CORBA::Char> (op, "code2"),
                         in<CORBA::Char> (op, "code3"), in<Tovufm::QueryCond> (op, "queryCond"),
                         outNumber),
                       op);
        expect_out (outNumber, op, "outNumber");
      } },
    { "getExternalQueryData",
      [] (Targets &t, const std::string &op) {
        // Holds a sequence type of its own, ExternalAlarmRecordSeq, and unlike getQueryAlarmData
        // this call has no buffer information to return.
        Tovufm::ExternalAlarmRecordSeq_var externalRecords;
        expect_result (t.manager->getExternalQueryData (op_info (op), in<CORBA::Char> (op, "code"),
                                                        in<CORBA::Long> (op, "number1"),
                                                        in<CORBA::Long> (op, "number2"),
                                                        externalRecords),
                       op);
        expect_out (externalRecords.in (), op, "externalRecords");
      } },
    { "endExternalQuery",
      [] (Targets &t, const std::string &op) {
        // Ends the external query by code alone, and the result is the only value to compare.
        expect_result (t.manager->endExternalQuery (op_info (op), in<CORBA::Char> (op, "code")),
                       op);
      } },
    { "acknowledgeAlarm",
      [] (Targets &t, const std::string &op) {
        // Takes no neText, which sets it apart from acknowledgeNeAlarm; the alarm numbers still
        // come as one sequence.
        expect_result (
          t.manager->acknowledgeAlarm (op_info (op), in<Tovufm::LGSeq> (op, "alarmCsns")), op);
      } },
    { "clearAlarm",
      [] (Targets &t, const std::string &op) {
        // The error list is checked even when the result already matched, so a row passes only if
        // both agree with their fixtures.
        Tovufm::AlarmOperateErrInfoSeq_var errInfos;
        expect_result (
          t.manager->clearAlarm (op_info (op), in<Tovufm::LGSeq> (op, "alarmCsns"), errInfos), op);
        expect_out (errInfos.in (), op, "errInfos");
      } },
    { "setAlarmKnowledge",
      [] (Targets &t, const std::string &op) {
        // The knowledge entries only go in; the row does not read them back to see whether they
        // were stored.
        expect_result (t.manager->setAlarmKnowledge (op_info (op),
                                                     in<Tovufm::NBAlmKnowlgSeq> (op, "almKnowlgs")),
                       op);
      } },
    { "getAlmsByCsns",
      [] (Targets &t, const std::string &op) {
        // Same record sequence type as getQueryAlarmData, but the expected records are those of
        // "getAlmsByCsns.out.almRecords".
        Tovufm::AlmRecordSeq_var almRecords;
        expect_result (
          t.manager->getAlmsByCsns (op_info (op), in<Tovufm::LGSeq> (op, "alarmCsns"), almRecords),
          op);
        expect_out (almRecords.in (), op, "almRecords");
      } },
    { "statisticAlarm",
      [] (Targets &t, const std::string &op) {
        // One _var holds the whole statistic, and in () lends it to the check without giving up
        // ownership.
        Tovufm::NBStatResult_var statResult;
        expect_result (
          t.manager->statisticAlarm (op_info (op), in<Tovufm::NBStatFilter> (op, "statFilter"),
                                     in<Tovufm::StatItem> (op, "statItem"), statResult),
          op);
        expect_out (statResult.in (), op, "statResult");
      } },
    { "statisticAlarmEX",
      [] (Targets &t, const std::string &op) {
        Tovufm::NBStatResult_var statResult;
        // Adds the two texts and the number sequence to the arguments of statisticAlarm, placed
        // before the out-value as in startQueryAlarmEX.
        expect_result (
          t.manager->statisticAlarmEX (op_info (op), in<Tovufm::NBStatFilter> (op, "statFilter"),
                                       in<Tovufm::StatItem> (op, "statItem"),
                                       text (op, "exText1").c_str (), text (op, "exText2").c_str (),
                                       in<Tovufm::LGSeq> (op, "exNumbers"), statResult),
          op);
        expect_out (statResult.in (), op, "statResult");
      } },
    { "confirmAlarm",
      [] (Targets &t, const std::string &op) {
        // confirmAlarm and unConfirmAlarm have identical signatures, so the compiler would not
        // notice if the two calls were exchanged.
        Tovufm::AlarmOperateErrInfoSeq_var errInfos;
        expect_result (
          t.manager->confirmAlarm (op_info (op), in<Tovufm::LGSeq> (op, "alarmCsns"), errInfos),
          op);
        expect_out (errInfos.in (), op, "errInfos");
      } },
    { "unConfirmAlarm",
      [] (Targets &t, const std::string &op) {
        Tovufm::AlarmOperateErrInfoSeq_var errInfos;
        expect_result (
          t.manager->unConfirmAlarm (op_info (op), in<Tovufm::LGSeq> (op, "alarmCsns"), errInfos),
          op);
        expect_out (errInfos.in (), op, "errInfos");
      } },
    { "addNBAlarmComment",
      [] (Targets &t, const std::string &op) {
        // The comment text sent here is not the one getNBAlarmComment is checked against; that row
        // has out fixtures of its own.
        expect_result (t.manager->addNBAlarmComment (op_info (op), in<CORBA::Long> (op, "number1"),
                                                     in<CORBA::Long> (op, "number2"),
                                                     text (op, "comment").c_str ()),
                       op);
      } },
    { "getNBAlarmComment",
      [] (Targets &t, const std::string &op) {
        CORBA::Long outNumber = 0;
        // The stub allocates returned strings too; String_var owns them and frees them when the
        // row ends or a check throws.
        CORBA::String_var outText1, outText2;
        expect_result (t.manager->getNBAlarmComment (op_info (op), in<CORBA::Long> (op, "number1"),
                                                     in<CORBA::Long> (op, "number2"), outNumber,
                                                     outText1, outText2),
                       op);
        // The number goes through the template and the texts through the string check, in the
        // order in which the operation returns them.
        expect_out (outNumber, op, "outNumber");
        expect_out_string (outText1.in (), op, "outText1");
        expect_out_string (outText2.in (), op, "outText2");
      } },
    { "updateNBAlarmComment",
      [] (Targets &t, const std::string &op) {
        // Takes the same arguments as addNBAlarmComment, with "comment" looked up under this
        // operation's name.
        expect_result (t.manager->updateNBAlarmComment (
                         op_info (op), in<CORBA::Long> (op, "number1"),
                         in<CORBA::Long> (op, "number2"), text (op, "comment").c_str ()),
                       op);
      } },
    { "startBatchOperation",
      [] (Targets &t, const std::string &op) {
        // Three numbers of one type in a row, told apart only by their position here and their
        // fixture names.
        expect_result (t.manager->startBatchOperation (
                         op_info (op), in<CORBA::Long> (op, "number1"),
                         in<CORBA::Long> (op, "number2"), in<CORBA::Long> (op, "number3")),
                       op);
      } },
    { "endBatchOperation",
      [] (Targets &t, const std::string &op) {
        expect_result (t.manager->endBatchOperation (op_info (op), in<CORBA::Long> (op, "number1"),
                                                     in<CORBA::Long> (op, "number2")),
                       op);
      } },
    { "filtrateConditionOperation",
      [] (Targets &t, const std::string &op) {
        // The failure list is an out-value of its own next to the result, so a server has to get
        // both right.
        Tovufm::stCommonFailInfoSeq_var failInfos;
        expect_result (t.manager->filtrateConditionOperation (
                         op_info (op), in<CORBA::Long> (op, "number"),
                         in<Tovufm::FilterCondSeq> (op, "filterConds"), failInfos),
                       op);
        expect_out (failInfos.in (), op, "failInfos");
      } },
    { "queryFiltrateCondition",
      [] (Targets &t, const std::string &op) {
        // filterConds is an out-value here but an in-value of filtrateConditionOperation; ".out."
        // and ".in." in the paths keep the two fixtures apart.
        Tovufm::FilterCondSeq_var filterConds;
        expect_result (
          t.manager->queryFiltrateCondition (op_info (op), in<CORBA::Char> (op, "code"),
                                             in<Tovufm::StrSeq> (op, "texts"), filterConds),
          op);
        expect_out (filterConds.in (), op, "filterConds");
      } },
  };
}

// Hands out the one shared table by reference, so nothing is copied and the rows stay valid until
// static objects are destroyed at exit.
const std::vector<driver::OperationCall> &
driver::operation_calls ()
{
  return calls;
}
