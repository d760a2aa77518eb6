/*
 * Holds one small function per remote call, so that a caller can make any of them from an index
 * and a set of references. Each entry picks its reference from the Targets it is given, passes
 * fixed in values and drops the result and out values when it returns. The entries catch nothing:
 * a CORBA exception raised by a reply goes up to the caller, and fuzz_reply swallows it there. No
 * entry depends on another having run before it.
 */
#include "Operation_Calls.h"

#include "tao/CORBA_String.h"

namespace tovufm_fuzz
{
  using namespace calls_detail;

  // The position of an entry decides what an input means: fuzz_reply takes its first octet modulo
  // call_count, so with 44 entries octet 50 makes call 6, queryAlarmExp. An entry inserted in the
  // middle shifts the calls after it; one added at the end leaves octets 0 to 43 as they were, but
  // 44 no longer wraps round to pushAlarm.
  const Call calls[] = {
    [] (Targets &t) { t.consumer->pushAlarm (blank<AlarmEventSeq> ()); },
    [] (Targets &t) { t.consumer->disconnectConsumer (); },
    [] (Targets &t) { t.consumer->shakeHandWithConsumer (); },
    [] (Targets &t) { t.supplier->subscribe (t.consumer.in (), blank<CONDSeq> ()); },
    [] (Targets &t) { t.supplier->disconnectSupplier (); },
    [] (Targets &t) { t.supplier->shakeHandWithSupplier (); },
    [] (Targets &t) {
      // A variable-length out value arrives as memory the caller owns. The _var receives it
      // through out () and frees it when the entry ends, also when the call throws.
      NBAlmExpSeq_var o;
      t.manager->queryAlarmExp (op (), blank<AlmInfoSeq> (), o.out ());
    },
    [] (Targets &t) {
      NBAlmExpSeq_var o;
      t.manager->queryAlarmExpByTimeStamp (op (), 0, o.out ());
    },
    [] (Targets &t) {
      AlarmSupplier_var o;
      t.manager->getAlarmSupplier (op (), o.out ());
    },
    [] (Targets &t) {
      t.manager->queryAlarmToFile (op (), 'a', 'b', 'c', blank<CONDSeq> (), "", 0, 0);
    },
    [] (Targets &t) { t.manager->endQueryAlarmToFile (op (), ""); },
    [] (Targets &t) {
      AlarmOperateErrInfoSeq_var o;
      t.manager->clearNeAlarm (op (), blank<LGSeq> (), "", o.out ());
    },
    [] (Targets &t) { t.manager->acknowledgeNeAlarm (op (), blank<LGSeq> (), ""); },
    [] (Targets &t) { t.manager->deAcknowledgeNeAlarm (op (), blank<LGSeq> (), ""); },
    [] (Targets &t) {
      FailReasonSeq_var o;
      t.manager->checkCurrentNeAlarm (op (), blank<LGSeq> (), "", o.out ());
    },
    [] (Targets &t) {
      FailReasonSeq_var o;
      t.manager->checkActiveNeAlarm (op (), blank<LGSeq> (), "", o.out ());
    },
    [] (Targets &t) { t.manager->login (op (), blank<AlmEfdCond> ()); },
    [] (Targets &t) { t.manager->logout (op ()); },
    [] (Targets &t) {
      // A long comes back by reference into n, so there is nothing to free.
      CORBA::Long n = 0;
      t.manager->startQueryAlarm (op (), 'a', 'b', 'c', blank<QueryCond> (), n);
    },
    [] (Targets &t) {
      CORBA::Long n = 0;
      t.manager->startQueryAlarmEX (op (), 'a', 'b', 'c', blank<QueryCond> (), "", "",
                                    blank<LGSeq> (), n);
    },
    [] (Targets &t) {
      AlmRecordSeq_var o;
      BufferInfo b{};
      t.manager->getQueryAlarmData (op (), 'a', 0, 0, o.out (), b);
    },
    [] (Targets &t) { t.manager->endQueryAlarm (op (), 'a'); },
    [] (Targets &t) {
      CORBA::Long n = 0;
      t.manager->startExternalQuery (op (), 'a', 'b', 'c', blank<QueryCond> (), n);
    },
    [] (Targets &t) {
      ExternalAlarmRecordSeq_var o;
      t.manager->getExternalQueryData (op (), 'a', 0, 0, o.out ());
    },
    [] (Targets &t) { t.manager->endExternalQuery (op (), 'a'); },
    [] (Targets &t) { t.manager->acknowledgeAlarm (op (), blank<LGSeq> ()); },
    [] (Targets &t) {
      AlarmOperateErrInfoSeq_var o;
      t.manager->clearAlarm (op (), blank<LGSeq> (), o.out ());
    },
    [] (Targets &t) { t.manager->setAlarmKnowledge (op (), blank<NBAlmKnowlgSeq> ()); },
    [] (Targets &t) {
      AlmRecordSeq_var o;
      t.manager->getAlmsByCsns (op (), blank<LGSeq> (), o.out ());
    },
    [] (Targets &t) {
      NBStatResult_var o;
      t.manager->statisticAlarm (op (), blank<NBStatFilter> (), blank<StatItem> (), o.out ());
    },
    [] (Targets &t) {
      NBStatResult_var o;
      t.manager->statisticAlarmEX (op (), blank<NBStatFilter> (), blank<StatItem> (), "", "",
                                   blank<LGSeq> (), o.out ());
    },
    [] (Targets &t) {
      AlarmOperateErrInfoSeq_var o;
      t.manager->confirmAlarm (op (), blank<LGSeq> (), o.out ());
    },
    [] (Targets &t) {
      AlarmOperateErrInfoSeq_var o;
      t.manager->unConfirmAlarm (op (), blank<LGSeq> (), o.out ());
    },
    [] (Targets &t) { t.manager->addNBAlarmComment (op (), 0, 0, ""); },
    [] (Targets &t) {
      CORBA::Long n = 0;
      CORBA::String_var a, b;
      t.manager->getNBAlarmComment (op (), 0, 0, n, a.out (), b.out ());
    },
    [] (Targets &t) { t.manager->updateNBAlarmComment (op (), 0, 0, ""); },
    [] (Targets &t) { t.manager->startBatchOperation (op (), 0, 0, 0); },
    [] (Targets &t) { t.manager->endBatchOperation (op (), 0, 0); },
    [] (Targets &t) {
      stCommonFailInfoSeq_var o;
      t.manager->filtrateConditionOperation (op (), 0, blank<FilterCondSeq> (), o.out ());
    },
    [] (Targets &t) {
      FilterCondSeq_var o;
      t.manager->queryFiltrateCondition (op (), 'a', blank<StrSeq> (), o.out ());
    },
    [] (Targets &t) {
      CORBA::Any a;
      a <<= CORBA::Long (7);
      // The Any returned belongs to the caller, and the unique_ptr deletes it.
      std::unique_ptr<CORBA::Any> r (t.echo->echo (a));
    },
    [] (Targets &t) { std::unique_ptr<CORBA::Any> r (t.echo->make ("")); },
    [] (Targets &t) { t.echo->check (CORBA::Any (), ""); },
    [] (Targets &t) { t.manager->_non_existent (); },
  };
  // Computed from the array, so it follows when entries are added; one octet can select every
  // entry only while there are at most 256.
  const unsigned call_count = sizeof calls / sizeof calls[0];
}
