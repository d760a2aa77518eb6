// Servants of the three skeletons for the end-to-end tests: every operation checks each
// in-value it receives against the fixture of its path (BAD_PARAM with the peer's minor code
// at the first difference, which the log keeps) and answers with the fixtures of its result
// and out-values, exactly as the omniORB peer does in check mode.
#ifndef TOVUFM_TESTS_SKELETONS_CHECKING_SERVANTS_H
#define TOVUFM_TESTS_SKELETONS_CHECKING_SERVANTS_H

#include "TovufmS.h"
#include "UpcallChecks.h"

class CheckingConsumer : public virtual POA_Tovufm::AlarmConsumer
{
public:
  // The log is kept by reference, not copied: it must outlive the servant, and the test that owns
  // it can read it after the calls. The constructor is explicit so that a CallLog is never turned
  // into a servant silently.
  explicit CheckingConsumer (CallLog &log) : log_ (log) {}

  void pushAlarm (const ::Tovufm::AlarmEventSeq &alarmEvents) override;
  void disconnectConsumer () override;
  void shakeHandWithConsumer () override;

private:
  // Several servants may be given the same log, which then holds the upcalls of them all. Being a
  // reference, it cannot be pointed at another log later, and the class cannot be assigned.
  CallLog &log_;
};

class CheckingSupplier : public virtual POA_Tovufm::AlarmSupplier
{
public:
  // Leaves own_consumer_ nil. A test that expects the ordinary result of subscribe has to call
  // own_consumer before the request is made.
  explicit CheckingSupplier (CallLog &log) : log_ (log) {}

  /// The consumer subscribe recognises as the server's own.
  void own_consumer (Tovufm::AlarmConsumer_ptr consumer)
  {
    this->own_consumer_ = Tovufm::AlarmConsumer::_duplicate (consumer);
  }

  ::CORBA::Long
  subscribe (::Tovufm::AlarmConsumer_ptr consumer, const ::Tovufm::CONDSeq &conditions) override;
  void disconnectSupplier () override;
  void shakeHandWithSupplier () override;

private:
  // Borrowed like that of CheckingConsumer, and needed for as long as requests can still reach
  // this servant.
  CallLog &log_;
  // Holds a count of its own, taken by the _duplicate in the setter, so the caller may release its
  // reference straight after setting it. Setting another one releases the old, and the destructor
  // releases the last. There is no lock around it, so set it before requests can arrive.
  Tovufm::AlarmConsumer_var own_consumer_;
};

class CheckingManager : public virtual POA_Tovufm::NorthboundFaultManager
{
public:
  // Leaves supplier_ nil, so getAlarmSupplier hands out nil until supplier has been called. The
  // other operations do not depend on it.
  explicit CheckingManager (CallLog &log) : log_ (log) {}

  /// The supplier getAlarmSupplier hands out.
  void supplier (Tovufm::AlarmSupplier_ptr supplier)
  {
    this->supplier_ = Tovufm::AlarmSupplier::_duplicate (supplier);
  }

  ::CORBA::Long queryAlarmExp (const ::Tovufm::OpInfo &opInfo, const ::Tovufm::AlmInfoSeq &almInfos,
                               ::Tovufm::NBAlmExpSeq_out almExps) override;
  ::CORBA::Long queryAlarmExpByTimeStamp (const ::Tovufm::OpInfo &opInfo, ::CORBA::Long timeStamp,
                                          ::Tovufm::NBAlmExpSeq_out almExps) override;
  ::CORBA::Long
  getAlarmSupplier (const ::Tovufm::OpInfo &opInfo, ::Tovufm::AlarmSupplier_out supplier) override;
  ::CORBA::Long
  queryAlarmToFile (const ::Tovufm::OpInfo &opInfo, ::CORBA::Char code1, ::CORBA::Char code2,
                    ::CORBA::Char code3, const ::Tovufm::CONDSeq &conditions, const char *text,
                    ::CORBA::Long number1, ::CORBA::Long number2) override;
  ::CORBA::Long endQueryAlarmToFile (const ::Tovufm::OpInfo &opInfo, const char *text) override;
  ::CORBA::Long
  clearNeAlarm (const ::Tovufm::OpInfo &opInfo, const ::Tovufm::LGSeq &alarmCsns,
                const char *neText, ::Tovufm::AlarmOperateErrInfoSeq_out errInfos) override;
  ::CORBA::Long acknowledgeNeAlarm (const ::Tovufm::OpInfo &opInfo,
                                    const ::Tovufm::LGSeq &alarmCsns, const char *neText) override;
  ::CORBA::Long
  deAcknowledgeNeAlarm (const ::Tovufm::OpInfo &opInfo, const ::Tovufm::LGSeq &alarmCsns,
                        const char *neText) override;
  ::CORBA::Long
  checkCurrentNeAlarm (const ::Tovufm::OpInfo &opInfo, const ::Tovufm::LGSeq &alarmCsns,
                       const char *neText, ::Tovufm::FailReasonSeq_out failReasons) override;
  ::CORBA::Long
  checkActiveNeAlarm (const ::Tovufm::OpInfo &opInfo, const ::Tovufm::LGSeq &alarmCsns,
                      const char *neText, ::Tovufm::FailReasonSeq_out failReasons) override;
  ::CORBA::Long
  login (const ::Tovufm::OpInfo &opInfo, const ::Tovufm::AlmEfdCond &efdCond) override;
  ::CORBA::Long logout (const ::Tovufm::OpInfo &opInfo) override;
  ::CORBA::Long
  startQueryAlarm (const ::Tovufm::OpInfo &opInfo, ::CORBA::Char code1, ::CORBA::Char code2,
                   ::CORBA::Char code3, const ::Tovufm::QueryCond &queryCond,
                   ::CORBA::Long_out outNumber) override;
  ::CORBA::Long
  startQueryAlarmEX (const ::Tovufm::OpInfo &opInfo, ::CORBA::Char code1, ::CORBA::Char code2,
                     ::CORBA::Char code3, const ::Tovufm::QueryCond &queryCond, const char *exText1,
                     const char *exText2, const ::Tovufm::LGSeq &exNumbers,
                     ::CORBA::Long_out outNumber) override;
  ::CORBA::Long
  getQueryAlarmData (const ::Tovufm::OpInfo &opInfo, ::CORBA::Char code, ::CORBA::Long number1,
                     ::CORBA::Long number2, ::Tovufm::AlmRecordSeq_out almRecords,
                     ::Tovufm::BufferInfo_out bufferInfo) override;
  ::CORBA::Long endQueryAlarm (const ::Tovufm::OpInfo &opInfo, ::CORBA::Char code) override;
  ::CORBA::Long
  startExternalQuery (const ::Tovufm::OpInfo &opInfo, ::CORBA::Char code1, ::CORBA::Char code2,
                      ::CORBA::Char code3, const ::Tovufm::QueryCond &queryCond,
                      ::CORBA::Long_out outNumber) override;
  ::CORBA::Long
  getExternalQueryData (const ::Tovufm::OpInfo &opInfo, ::CORBA::Char code, ::CORBA::Long number1,
                        ::CORBA::Long number2,
                        ::Tovufm::ExternalAlarmRecordSeq_out externalRecords) override;
  ::CORBA::Long endExternalQuery (const ::Tovufm::OpInfo &opInfo, ::CORBA::Char code) override;
  ::CORBA::Long
  acknowledgeAlarm (const ::Tovufm::OpInfo &opInfo, const ::Tovufm::LGSeq &alarmCsns) override;
  ::CORBA::Long clearAlarm (const ::Tovufm::OpInfo &opInfo, const ::Tovufm::LGSeq &alarmCsns,
                            ::Tovufm::AlarmOperateErrInfoSeq_out errInfos) override;
  ::CORBA::Long setAlarmKnowledge (const ::Tovufm::OpInfo &opInfo,
                                   const ::Tovufm::NBAlmKnowlgSeq &almKnowlgs) override;
  ::CORBA::Long getAlmsByCsns (const ::Tovufm::OpInfo &opInfo, const ::Tovufm::LGSeq &alarmCsns,
                               ::Tovufm::AlmRecordSeq_out almRecords) override;
  ::CORBA::Long
  statisticAlarm (const ::Tovufm::OpInfo &opInfo, const ::Tovufm::NBStatFilter &statFilter,
                  const ::Tovufm::StatItem &statItem,
                  ::Tovufm::NBStatResult_out statResult) override;
  ::CORBA::Long
  statisticAlarmEX (const ::Tovufm::OpInfo &opInfo, const ::Tovufm::NBStatFilter &statFilter,
                    const ::Tovufm::StatItem &statItem, const char *exText1, const char *exText2,
                    const ::Tovufm::LGSeq &exNumbers,
                    ::Tovufm::NBStatResult_out statResult) override;
  ::CORBA::Long confirmAlarm (const ::Tovufm::OpInfo &opInfo, const ::Tovufm::LGSeq &alarmCsns,
                              ::Tovufm::AlarmOperateErrInfoSeq_out errInfos) override;
  ::CORBA::Long unConfirmAlarm (const ::Tovufm::OpInfo &opInfo, const ::Tovufm::LGSeq &alarmCsns,
                                ::Tovufm::AlarmOperateErrInfoSeq_out errInfos) override;
  ::CORBA::Long addNBAlarmComment (const ::Tovufm::OpInfo &opInfo, ::CORBA::Long number1,
                                   ::CORBA::Long number2, const char *comment) override;
  ::CORBA::Long
  getNBAlarmComment (const ::Tovufm::OpInfo &opInfo, ::CORBA::Long number1, ::CORBA::Long number2,
                     ::CORBA::Long_out outNumber, ::CORBA::String_out outText1,
                     ::CORBA::String_out outText2) override;
  ::CORBA::Long updateNBAlarmComment (const ::Tovufm::OpInfo &opInfo, ::CORBA::Long number1,
                                      ::CORBA::Long number2, const char *comment) override;
  ::CORBA::Long startBatchOperation (const ::Tovufm::OpInfo &opInfo, ::CORBA::Long number1,
                                     ::CORBA::Long number2, ::CORBA::Long number3) override;
  ::CORBA::Long endBatchOperation (const ::Tovufm::OpInfo &opInfo, ::CORBA::Long number1,
                                   ::CORBA::Long number2) override;
  ::CORBA::Long filtrateConditionOperation (const ::Tovufm::OpInfo &opInfo, ::CORBA::Long number,
                                            const ::Tovufm::FilterCondSeq &filterConds,
                                            ::Tovufm::stCommonFailInfoSeq_out failInfos) override;
  ::CORBA::Long queryFiltrateCondition (const ::Tovufm::OpInfo &opInfo, ::CORBA::Char code,
                                        const ::Tovufm::StrSeq &texts,
                                        ::Tovufm::FilterCondSeq_out filterConds) override;

private:
  // The servant writes to it through UpcallChecks in each operation and never owns it. A test that
  // shares one log among manager, supplier and consumer must keep it until the last of them is
  // gone.
  CallLog &log_;
  // The servant's own count on the supplier, separate from the one that getAlarmSupplier makes for
  // each reply; handing the reference out many times leaves this one unchanged. As with
  // own_consumer_, set it before requests can arrive, since reading and setting are not locked
  // against each other.
  Tovufm::AlarmSupplier_var supplier_;
};

#endif /* TOVUFM_TESTS_SKELETONS_CHECKING_SERVANTS_H */
