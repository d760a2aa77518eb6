// Sim mode fault manager: the operations work on a FaultStore. The meaning of
// codes, numbers and results is this simulator's, documented in peer/README.md.
#ifndef TOVUFM_PEER_SIM_FAULT_MANAGER_H
#define TOVUFM_PEER_SIM_FAULT_MANAGER_H

#include <Tovufm.hh>

#include <memory>

#include "SimStore.h"

namespace peer::sim
{

  // Serves the northbound fault interface over CORBA: the generated skeleton unmarshals a request,
  // calls the matching override here and sends back its CORBA::Long result with the out
  // parameters. Every operation takes an OpInfo first, whose Wsid is the key that
  // FaultStore::session looks up. The alarms live in the store, which is held by shared pointer,
  // so other holders of the same store see the same alarms. The store's methods in SimStore.cpp
  // take no lock themselves, so an operation has to hold the store's mutex while it uses them.
  class SimFaultManager : public POA_Tovufm::NorthboundFaultManager
  {
  public:
    // getAlarmSupplier hands out a reference of the session's own channel in
    // the `suppliers` POA (see SimChannel.h).
    SimFaultManager (std::shared_ptr<FaultStore> store, PortableServer::POA_ptr suppliers);

    // Out sequences follow the CORBA C++ mapping: the implementation allocates one and the
    // skeleton frees it after sending. It must be set before a normal return, with length 0 when
    // there is nothing to report, because a null sequence cannot be marshalled.
    CORBA::Long queryAlarmExp (const Tovufm::OpInfo &op_info, const Tovufm::AlmInfoSeq &almInfos,
                               Tovufm::NBAlmExpSeq_out almExps) override;
    CORBA::Long queryAlarmExpByTimeStamp (const Tovufm::OpInfo &op_info, CORBA::Long timeStamp,
                                          Tovufm::NBAlmExpSeq_out almExps) override;
    // The reference put in `supplier` is given away to the skeleton, which releases it, so one
    // that is also kept elsewhere must be duplicated first. Nil is a legal value.
    CORBA::Long
    getAlarmSupplier (const Tovufm::OpInfo &op_info, Tovufm::AlarmSupplier_out supplier) override;
    // `conditions` has the type parse_conditions turns into an AlarmFilter, from strings such as
    // "Level=1,2".
    CORBA::Long
    queryAlarmToFile (const Tovufm::OpInfo &op_info, CORBA::Char code1, CORBA::Char code2,
                      CORBA::Char code3, const Tovufm::CONDSeq &conditions, const char *text,
                      CORBA::Long number1, CORBA::Long number2) override;
    CORBA::Long endQueryAlarmToFile (const Tovufm::OpInfo &op_info, const char *text) override;
    // A serial number a client saw earlier may be gone, since raise_new_alarm drops the lowest
    // ones at the store's limit; FaultStore::alarm then returns null.
    CORBA::Long
    clearNeAlarm (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns, const char *neText,
                  Tovufm::AlarmOperateErrInfoSeq_out errInfos) override;
    // There is no out sequence here, unlike in clearNeAlarm, so the single return value answers
    // for the whole list.
    CORBA::Long acknowledgeNeAlarm (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns,
                                    const char *neText) override;
    CORBA::Long deAcknowledgeNeAlarm (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns,
                                      const char *neText) override;
    CORBA::Long
    checkCurrentNeAlarm (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns,
                         const char *neText, Tovufm::FailReasonSeq_out failReasons) override;
    CORBA::Long
    checkActiveNeAlarm (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns,
                        const char *neText, Tovufm::FailReasonSeq_out failReasons) override;
    // `efdCond` is only borrowed for the call; whatever is needed afterwards must be copied.
    CORBA::Long login (const Tovufm::OpInfo &op_info, const Tovufm::AlmEfdCond &efdCond) override;
    CORBA::Long logout (const Tovufm::OpInfo &op_info) override;
    // QueryCond is what FaultStore::matching evaluates: with all its lists empty and lTimeType 0
    // it selects every alarm. `outNumber` refers to the skeleton's own variable and needs a value
    // before a normal return.
    CORBA::Long
    startQueryAlarm (const Tovufm::OpInfo &op_info, CORBA::Char code1, CORBA::Char code2,
                     CORBA::Char code3, const Tovufm::QueryCond &query_cond,
                     CORBA::Long &outNumber) override;
    CORBA::Long
    startQueryAlarmEX (const Tovufm::OpInfo &op_info, CORBA::Char code1, CORBA::Char code2,
                       CORBA::Char code3, const Tovufm::QueryCond &query_cond, const char *exText1,
                       const char *exText2, const Tovufm::LGSeq &exNumbers,
                       CORBA::Long &outNumber) override;
    // `buffer_info` is a struct that already exists and is filled in place, while `almRecords` has
    // to be allocated.
    CORBA::Long
    getQueryAlarmData (const Tovufm::OpInfo &op_info, CORBA::Char code, CORBA::Long number1,
                       CORBA::Long number2, Tovufm::AlmRecordSeq_out almRecords,
                       Tovufm::BufferInfo &buffer_info) override;
    CORBA::Long endQueryAlarm (const Tovufm::OpInfo &op_info, CORBA::Char code) override;
    CORBA::Long
    startExternalQuery (const Tovufm::OpInfo &op_info, CORBA::Char code1, CORBA::Char code2,
                        CORBA::Char code3, const Tovufm::QueryCond &query_cond,
                        CORBA::Long &outNumber) override;
    // These records have the form FaultStore::external builds, which adds the names and times that
    // a SimAlarm keeps beside its record.
    CORBA::Long getExternalQueryData (const Tovufm::OpInfo &op_info, CORBA::Char code,
                                      CORBA::Long number1, CORBA::Long number2,
                                      Tovufm::ExternalAlarmRecordSeq_out externalRecords) override;
    CORBA::Long endExternalQuery (const Tovufm::OpInfo &op_info, CORBA::Char code) override;
    CORBA::Long
    acknowledgeAlarm (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns) override;
    CORBA::Long clearAlarm (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns,
                            Tovufm::AlarmOperateErrInfoSeq_out errInfos) override;
    CORBA::Long setAlarmKnowledge (const Tovufm::OpInfo &op_info,
                                   const Tovufm::NBAlmKnowlgSeq &almKnowlgs) override;
    CORBA::Long getAlmsByCsns (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns,
                               Tovufm::AlmRecordSeq_out almRecords) override;
    // NBStatFilter is what FaultStore::matches tests; there NEFDNs compares whole names, while
    // FDNs also takes everything below a name.
    CORBA::Long
    statisticAlarm (const Tovufm::OpInfo &op_info, const Tovufm::NBStatFilter &statFilter,
                    const Tovufm::StatItem &stat_item,
                    Tovufm::NBStatResult_out statResult) override;
    CORBA::Long
    statisticAlarmEX (const Tovufm::OpInfo &op_info, const Tovufm::NBStatFilter &statFilter,
                      const Tovufm::StatItem &stat_item, const char *exText1, const char *exText2,
                      const Tovufm::LGSeq &exNumbers, Tovufm::NBStatResult_out statResult) override;
    CORBA::Long confirmAlarm (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns,
                              Tovufm::AlarmOperateErrInfoSeq_out errInfos) override;
    CORBA::Long unConfirmAlarm (const Tovufm::OpInfo &op_info, const Tovufm::LGSeq &alarmCsns,
                                Tovufm::AlarmOperateErrInfoSeq_out errInfos) override;
    CORBA::Long addNBAlarmComment (const Tovufm::OpInfo &op_info, CORBA::Long number1,
                                   CORBA::Long number2, const char *comment) override;
    // Both strings must be allocated with CORBA::string_dup or the like, and be "" rather than
    // null when there is no text.
    CORBA::Long getNBAlarmComment (const Tovufm::OpInfo &op_info, CORBA::Long number1,
                                   CORBA::Long number2, CORBA::Long &outNumber,
                                   CORBA::String_out outText1, CORBA::String_out outText2) override;
    CORBA::Long updateNBAlarmComment (const Tovufm::OpInfo &op_info, CORBA::Long number1,
                                      CORBA::Long number2, const char *comment) override;
    CORBA::Long startBatchOperation (const Tovufm::OpInfo &op_info, CORBA::Long number1,
                                     CORBA::Long number2, CORBA::Long number3) override;
    CORBA::Long endBatchOperation (const Tovufm::OpInfo &op_info, CORBA::Long number1,
                                   CORBA::Long number2) override;
    // The store keeps FilterCond values in filter_conditions, one for each FilterID, and
    // write_state saves them.
    CORBA::Long filtrateConditionOperation (const Tovufm::OpInfo &op_info, CORBA::Long number,
                                            const Tovufm::FilterCondSeq &filterConds,
                                            Tovufm::stCommonFailInfoSeq_out failInfos) override;
    CORBA::Long queryFiltrateCondition (const Tovufm::OpInfo &op_info, CORBA::Char code,
                                        const Tovufm::StrSeq &texts,
                                        Tovufm::FilterCondSeq_out filterConds) override;

  private:
    // Keeps the store alive as long as this servant exists, in whatever order other holders let
    // go.
    std::shared_ptr<FaultStore> store_;
    // Releases its reference on destruction. The constructor's POA_ptr is only borrowed, so it has
    // to be duplicated before it is stored here.
    PortableServer::POA_var suppliers_;
  };

} // namespace peer::sim

#endif
