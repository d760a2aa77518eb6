#include "CheckingServants.h"

void
CheckingConsumer::pushAlarm (const ::Tovufm::AlarmEventSeq &alarmEvents)
{
  const UpcallChecks call (this->log_, "pushAlarm");
  call.in (alarmEvents, "alarmEvents");
}

void
CheckingConsumer::disconnectConsumer ()
{
  // There is nothing to check, so building the object is the whole upcall. It is a named local so
  // that it lasts until the method returns; an unnamed temporary would be gone at the semicolon.
  const UpcallChecks call (this->log_, "disconnectConsumer");
}

void
CheckingConsumer::shakeHandWithConsumer ()
{
  // The operation name is all that differs from disconnectConsumer, so a request dispatched to the
  // wrong one of the two shows only in this string.
  const UpcallChecks call (this->log_, "shakeHandWithConsumer");
}

::CORBA::Long
CheckingSupplier::subscribe (::Tovufm::AlarmConsumer_ptr consumer,
                             const ::Tovufm::CONDSeq &conditions)
{
  const UpcallChecks call (this->log_, "subscribe");
  call.in (conditions, "conditions");
  // The result tells the caller how its reference arrived, as the peer's does.
  if (CORBA::is_nil (consumer))
    return peer_fixture::fixture_long ("subscribe.result.nil");
  if (!CORBA::is_nil (this->own_consumer_.in ())
      && consumer->_is_equivalent (this->own_consumer_.in ()))
    return call.result ();
  return peer_fixture::fixture_long ("subscribe.result.other");
}

// As in the consumer, the upcall leaves no trace but what goes through the log, since neither a
// value nor own_consumer_ is touched. Disconnecting does not make subscribe forget its consumer.
void
CheckingSupplier::disconnectSupplier ()
{
  const UpcallChecks call (this->log_, "disconnectSupplier");
}

// No state of the servant is read or changed, so this may come before or after subscribe, and any
// number of times.
void
CheckingSupplier::shakeHandWithSupplier ()
{
  const UpcallChecks call (this->log_, "shakeHandWithSupplier");
}

::CORBA::Long
CheckingManager::queryAlarmExp (const ::Tovufm::OpInfo &opInfo,
                                const ::Tovufm::AlmInfoSeq &almInfos,
                                ::Tovufm::NBAlmExpSeq_out almExps)
{
  const UpcallChecks call (this->log_, "queryAlarmExp");
  call.in (opInfo, "opInfo");
  call.in (almInfos, "almInfos");
  almExps = call.out<Tovufm::NBAlmExpSeq> ("almExps");
  return call.result ();
}

::CORBA::Long
CheckingManager::queryAlarmExpByTimeStamp (const ::Tovufm::OpInfo &opInfo, ::CORBA::Long timeStamp,
                                           ::Tovufm::NBAlmExpSeq_out almExps)
{
  const UpcallChecks call (this->log_, "queryAlarmExpByTimeStamp");
  call.in (opInfo, "opInfo");
  call.in (timeStamp, "timeStamp");
  almExps = call.out<Tovufm::NBAlmExpSeq> ("almExps");
  return call.result ();
}

::CORBA::Long
CheckingManager::getAlarmSupplier (const ::Tovufm::OpInfo &opInfo,
                                   ::Tovufm::AlarmSupplier_out supplier)
{
  const UpcallChecks call (this->log_, "getAlarmSupplier");
  call.in (opInfo, "opInfo");
  supplier = Tovufm::AlarmSupplier::_duplicate (this->supplier_.in ());
  return call.result ();
}

::CORBA::Long
CheckingManager::queryAlarmToFile (const ::Tovufm::OpInfo &opInfo, ::CORBA::Char code1,
                                   ::CORBA::Char code2, ::CORBA::Char code3,
                                   const ::Tovufm::CONDSeq &conditions, const char *text,
                                   ::CORBA::Long number1, ::CORBA::Long number2)
{
  const UpcallChecks call (this->log_, "queryAlarmToFile");
  call.in (opInfo, "opInfo");
  call.in (code1, "code1");
  call.in (code2, "code2");
  call.in (code3, "code3");
  call.in (conditions, "conditions");
  call.in (text, "text");
  call.in (number1, "number1");
  call.in (number2, "number2");
  return call.result ();
}

::CORBA::Long
CheckingManager::endQueryAlarmToFile (const ::Tovufm::OpInfo &opInfo, const char *text)
{
  const UpcallChecks call (this->log_, "endQueryAlarmToFile");
  call.in (opInfo, "opInfo");
  call.in (text, "text");
  return call.result ();
}

::CORBA::Long
CheckingManager::clearNeAlarm (const ::Tovufm::OpInfo &opInfo, const ::Tovufm::LGSeq &alarmCsns,
                               const char *neText, ::Tovufm::AlarmOperateErrInfoSeq_out errInfos)
{
  const UpcallChecks call (this->log_, "clearNeAlarm");
  call.in (opInfo, "opInfo");
  call.in (alarmCsns, "alarmCsns");
  call.in (neText, "neText");
  errInfos = call.out<Tovufm::AlarmOperateErrInfoSeq> ("errInfos");
  return call.result ();
}

::CORBA::Long
CheckingManager::acknowledgeNeAlarm (const ::Tovufm::OpInfo &opInfo,
                                     const ::Tovufm::LGSeq &alarmCsns, const char *neText)
{
  const UpcallChecks call (this->log_, "acknowledgeNeAlarm");
  call.in (opInfo, "opInfo");
  call.in (alarmCsns, "alarmCsns");
  call.in (neText, "neText");
  return call.result ();
}

::CORBA::Long
CheckingManager::deAcknowledgeNeAlarm (const ::Tovufm::OpInfo &opInfo,
                                       const ::Tovufm::LGSeq &alarmCsns, const char *neText)
{
  const UpcallChecks call (this->log_, "deAcknowledgeNeAlarm");
  call.in (opInfo, "opInfo");
  call.in (alarmCsns, "alarmCsns");
  call.in (neText, "neText");
  return call.result ();
}

::CORBA::Long
CheckingManager::checkCurrentNeAlarm (const ::Tovufm::OpInfo &opInfo,
                                      const ::Tovufm::LGSeq &alarmCsns, const char *neText,
                                      ::Tovufm::FailReasonSeq_out failReasons)
{
  const UpcallChecks call (this->log_, "checkCurrentNeAlarm");
  call.in (opInfo, "opInfo");
  call.in (alarmCsns, "alarmCsns");
  call.in (neText, "neText");
  failReasons = call.out<Tovufm::FailReasonSeq> ("failReasons");
  return call.result ();
}

::CORBA::Long
CheckingManager::checkActiveNeAlarm (const ::Tovufm::OpInfo &opInfo,
                                     const ::Tovufm::LGSeq &alarmCsns, const char *neText,
                                     ::Tovufm::FailReasonSeq_out failReasons)
{
  const UpcallChecks call (this->log_, "checkActiveNeAlarm");
  call.in (opInfo, "opInfo");
  call.in (alarmCsns, "alarmCsns");
  call.in (neText, "neText");
  failReasons = call.out<Tovufm::FailReasonSeq> ("failReasons");
  return call.result ();
}

::CORBA::Long
CheckingManager::login (const ::Tovufm::OpInfo &opInfo, const ::Tovufm::AlmEfdCond &efdCond)
{
  const UpcallChecks call (this->log_, "login");
  call.in (opInfo, "opInfo");
  call.in (efdCond, "efdCond");
  return call.result ();
}

::CORBA::Long
CheckingManager::logout (const ::Tovufm::OpInfo &opInfo)
{
  const UpcallChecks call (this->log_, "logout");
  call.in (opInfo, "opInfo");
  return call.result ();
}

::CORBA::Long
CheckingManager::startQueryAlarm (const ::Tovufm::OpInfo &opInfo, ::CORBA::Char code1,
                                  ::CORBA::Char code2, ::CORBA::Char code3,
                                  const ::Tovufm::QueryCond &queryCond, ::CORBA::Long_out outNumber)
{
  const UpcallChecks call (this->log_, "startQueryAlarm");
  call.in (opInfo, "opInfo");
  call.in (code1, "code1");
  call.in (code2, "code2");
  call.in (code3, "code3");
  call.in (queryCond, "queryCond");
  outNumber = call.out_long ("outNumber");
  return call.result ();
}

::CORBA::Long
CheckingManager::startQueryAlarmEX (const ::Tovufm::OpInfo &opInfo, ::CORBA::Char code1,
                                    ::CORBA::Char code2, ::CORBA::Char code3,
                                    const ::Tovufm::QueryCond &queryCond, const char *exText1,
                                    const char *exText2, const ::Tovufm::LGSeq &exNumbers,
                                    ::CORBA::Long_out outNumber)
{
  const UpcallChecks call (this->log_, "startQueryAlarmEX");
  call.in (opInfo, "opInfo");
  call.in (code1, "code1");
  call.in (code2, "code2");
  call.in (code3, "code3");
  call.in (queryCond, "queryCond");
  call.in (exText1, "exText1");
  call.in (exText2, "exText2");
  call.in (exNumbers, "exNumbers");
  outNumber = call.out_long ("outNumber");
  return call.result ();
}

::CORBA::Long
CheckingManager::getQueryAlarmData (const ::Tovufm::OpInfo &opInfo, ::CORBA::Char code,
                                    ::CORBA::Long number1, ::CORBA::Long number2,
                                    ::Tovufm::AlmRecordSeq_out almRecords,
                                    ::Tovufm::BufferInfo_out bufferInfo)
{
  const UpcallChecks call (this->log_, "getQueryAlarmData");
  call.in (opInfo, "opInfo");
  call.in (code, "code");
  call.in (number1, "number1");
  call.in (number2, "number2");
  almRecords = call.out<Tovufm::AlmRecordSeq> ("almRecords");
  call.fill_out (bufferInfo, "bufferInfo");
  return call.result ();
}

::CORBA::Long
CheckingManager::endQueryAlarm (const ::Tovufm::OpInfo &opInfo, ::CORBA::Char code)
{
  const UpcallChecks call (this->log_, "endQueryAlarm");
  call.in (opInfo, "opInfo");
  call.in (code, "code");
  return call.result ();
}

::CORBA::Long
CheckingManager::startExternalQuery (const ::Tovufm::OpInfo &opInfo, ::CORBA::Char code1,
                                     ::CORBA::Char code2, ::CORBA::Char code3,
                                     const ::Tovufm::QueryCond &queryCond,
                                     ::CORBA::Long_out outNumber)
{
  const UpcallChecks call (this->log_, "startExternalQuery");
  call.in (opInfo, "opInfo");
  call.in (code1, "code1");
  call.in (code2, "code2");
  call.in (code3, "code3");
  call.in (queryCond, "queryCond");
  outNumber = call.out_long ("outNumber");
  return call.result ();
}

::CORBA::Long
CheckingManager::getExternalQueryData (const ::Tovufm::OpInfo &opInfo, ::CORBA::Char code,
                                       ::CORBA::Long number1, ::CORBA::Long number2,
                                       ::Tovufm::ExternalAlarmRecordSeq_out externalRecords)
{
  const UpcallChecks call (this->log_, "getExternalQueryData");
  call.in (opInfo, "opInfo");
  call.in (code, "code");
  call.in (number1, "number1");
  call.in (number2, "number2");
  externalRecords = call.out<Tovufm::ExternalAlarmRecordSeq> ("externalRecords");
  return call.result ();
}

::CORBA::Long
CheckingManager::endExternalQuery (const ::Tovufm::OpInfo &opInfo, ::CORBA::Char code)
{
  const UpcallChecks call (this->log_, "endExternalQuery");
  call.in (opInfo, "opInfo");
  call.in (code, "code");
  return call.result ();
}

::CORBA::Long
CheckingManager::acknowledgeAlarm (const ::Tovufm::OpInfo &opInfo, const ::Tovufm::LGSeq &alarmCsns)
{
  const UpcallChecks call (this->log_, "acknowledgeAlarm");
  call.in (opInfo, "opInfo");
  call.in (alarmCsns, "alarmCsns");
  return call.result ();
}

::CORBA::Long
CheckingManager::clearAlarm (const ::Tovufm::OpInfo &opInfo, const ::Tovufm::LGSeq &alarmCsns,
                             ::Tovufm::AlarmOperateErrInfoSeq_out errInfos)
{
  const UpcallChecks call (this->log_, "clearAlarm");
  call.in (opInfo, "opInfo");
  call.in (alarmCsns, "alarmCsns");
  errInfos = call.out<Tovufm::AlarmOperateErrInfoSeq> ("errInfos");
  return call.result ();
}

::CORBA::Long
CheckingManager::setAlarmKnowledge (const ::Tovufm::OpInfo &opInfo,
                                    const ::Tovufm::NBAlmKnowlgSeq &almKnowlgs)
{
  const UpcallChecks call (this->log_, "setAlarmKnowledge");
  call.in (opInfo, "opInfo");
  call.in (almKnowlgs, "almKnowlgs");
  return call.result ();
}

::CORBA::Long
CheckingManager::getAlmsByCsns (const ::Tovufm::OpInfo &opInfo, const ::Tovufm::LGSeq &alarmCsns,
                                ::Tovufm::AlmRecordSeq_out almRecords)
{
  const UpcallChecks call (this->log_, "getAlmsByCsns");
  call.in (opInfo, "opInfo");
  call.in (alarmCsns, "alarmCsns");
  almRecords = call.out<Tovufm::AlmRecordSeq> ("almRecords");
  return call.result ();
}

::CORBA::Long
CheckingManager::statisticAlarm (const ::Tovufm::OpInfo &opInfo,
                                 const ::Tovufm::NBStatFilter &statFilter,
                                 const ::Tovufm::StatItem &statItem,
                                 ::Tovufm::NBStatResult_out statResult)
{
  const UpcallChecks call (this->log_, "statisticAlarm");
  call.in (opInfo, "opInfo");
  call.in (statFilter, "statFilter");
  call.in (statItem, "statItem");
  statResult = call.out<Tovufm::NBStatResult> ("statResult");
  return call.result ();
}

::CORBA::Long
CheckingManager::statisticAlarmEX (const ::Tovufm::OpInfo &opInfo,
                                   const ::Tovufm::NBStatFilter &statFilter,
                                   const ::Tovufm::StatItem &statItem, const char *exText1,
                                   const char *exText2, const ::Tovufm::LGSeq &exNumbers,
                                   ::Tovufm::NBStatResult_out statResult)
{
  const UpcallChecks call (this->log_, "statisticAlarmEX");
  call.in (opInfo, "opInfo");
  call.in (statFilter, "statFilter");
  call.in (statItem, "statItem");
  call.in (exText1, "exText1");
  call.in (exText2, "exText2");
  call.in (exNumbers, "exNumbers");
  statResult = call.out<Tovufm::NBStatResult> ("statResult");
  return call.result ();
}

::CORBA::Long
CheckingManager::confirmAlarm (const ::Tovufm::OpInfo &opInfo, const ::Tovufm::LGSeq &alarmCsns,
                               ::Tovufm::AlarmOperateErrInfoSeq_out errInfos)
{
  const UpcallChecks call (this->log_, "confirmAlarm");
  call.in (opInfo, "opInfo");
  call.in (alarmCsns, "alarmCsns");
  errInfos = call.out<Tovufm::AlarmOperateErrInfoSeq> ("errInfos");
  return call.result ();
}

::CORBA::Long
CheckingManager::unConfirmAlarm (const ::Tovufm::OpInfo &opInfo, const ::Tovufm::LGSeq &alarmCsns,
                                 ::Tovufm::AlarmOperateErrInfoSeq_out errInfos)
{
  const UpcallChecks call (this->log_, "unConfirmAlarm");
  call.in (opInfo, "opInfo");
  call.in (alarmCsns, "alarmCsns");
  errInfos = call.out<Tovufm::AlarmOperateErrInfoSeq> ("errInfos");
  return call.result ();
}

::CORBA::Long
CheckingManager::addNBAlarmComment (const ::Tovufm::OpInfo &opInfo, ::CORBA::Long number1,
                                    ::CORBA::Long number2, const char *comment)
{
  const UpcallChecks call (this->log_, "addNBAlarmComment");
  call.in (opInfo, "opInfo");
  call.in (number1, "number1");
  call.in (number2, "number2");
  call.in (comment, "comment");
  return call.result ();
}

::CORBA::Long
CheckingManager::getNBAlarmComment (const ::Tovufm::OpInfo &opInfo, ::CORBA::Long number1,
                                    ::CORBA::Long number2, ::CORBA::Long_out outNumber,
                                    ::CORBA::String_out outText1, ::CORBA::String_out outText2)
{
  const UpcallChecks call (this->log_, "getNBAlarmComment");
  call.in (opInfo, "opInfo");
  call.in (number1, "number1");
  call.in (number2, "number2");
  outNumber = call.out_long ("outNumber");
  outText1 = call.out_string ("outText1");
  outText2 = call.out_string ("outText2");
  return call.result ();
}

::CORBA::Long
CheckingManager::updateNBAlarmComment (const ::Tovufm::OpInfo &opInfo, ::CORBA::Long number1,
                                       ::CORBA::Long number2, const char *comment)
{
  const UpcallChecks call (this->log_, "updateNBAlarmComment");
  call.in (opInfo, "opInfo");
  call.in (number1, "number1");
  call.in (number2, "number2");
  call.in (comment, "comment");
  return call.result ();
}

::CORBA::Long
CheckingManager::startBatchOperation (const ::Tovufm::OpInfo &opInfo, ::CORBA::Long number1,
                                      ::CORBA::Long number2, ::CORBA::Long number3)
{
  const UpcallChecks call (this->log_, "startBatchOperation");
  call.in (opInfo, "opInfo");
  call.in (number1, "number1");
  call.in (number2, "number2");
  call.in (number3, "number3");
  return call.result ();
}

::CORBA::Long
CheckingManager::endBatchOperation (const ::Tovufm::OpInfo &opInfo, ::CORBA::Long number1,
                                    ::CORBA::Long number2)
{
  const UpcallChecks call (this->log_, "endBatchOperation");
  call.in (opInfo, "opInfo");
  call.in (number1, "number1");
  call.in (number2, "number2");
  return call.result ();
}

::CORBA::Long
CheckingManager::filtrateConditionOperation (const ::Tovufm::OpInfo &opInfo, ::CORBA::Long number,
                                             const ::Tovufm::FilterCondSeq &filterConds,
                                             ::Tovufm::stCommonFailInfoSeq_out failInfos)
{
  const UpcallChecks call (this->log_, "filtrateConditionOperation");
  call.in (opInfo, "opInfo");
  call.in (number, "number");
  call.in (filterConds, "filterConds");
  failInfos = call.out<Tovufm::stCommonFailInfoSeq> ("failInfos");
  return call.result ();
}

::CORBA::Long
CheckingManager::queryFiltrateCondition (const ::Tovufm::OpInfo &opInfo, ::CORBA::Char code,
                                         const ::Tovufm::StrSeq &texts,
                                         ::Tovufm::FilterCondSeq_out filterConds)
{
  const UpcallChecks call (this->log_, "queryFiltrateCondition");
  call.in (opInfo, "opInfo");
  call.in (code, "code");
  call.in (texts, "texts");
  filterConds = call.out<Tovufm::FilterCondSeq> ("filterConds");
  return call.result ();
}
