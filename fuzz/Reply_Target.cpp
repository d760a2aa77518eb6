// The reply path of real calls. The first octet of the input chooses a call; the rest is
// what a server in this process (Loopback_Server) answers it with: the GIOP reply the
// client reads, decodes into its result and out values, or refuses with a system
// exception. Calls go to every operation of the three interfaces, to the test
// interface TovufmTest::AnyEcho (whose results are Anys) and to _non_existent.
#include "AnyEchoStub.h"
#include "Loopback_Only.h"
#include "Loopback_Server.h"

#include "TovufmC.h"
#include "tao/ORB.h"
#include "tao/SystemException.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace
{
  using namespace Tovufm;

  /// A value-initialised in value: zeros, empty strings, empty sequences.
  template <class T>
  const T &blank ()
  {
    static const T value {};
    return value;
  }

  struct Targets
  {
    NorthboundFaultManager_var manager;
    AlarmSupplier_var supplier;
    AlarmConsumer_var consumer;
    TovufmTest::AnyEcho_var echo;
  };

  const OpInfo &op () { return blank<OpInfo> (); }

  typedef void (*Call) (Targets &);

  const Call calls[] = {
    [] (Targets &t) { t.consumer->pushAlarm (blank<AlarmEventSeq> ()); },
    [] (Targets &t) { t.consumer->disconnectConsumer (); },
    [] (Targets &t) { t.consumer->shakeHandWithConsumer (); },
    [] (Targets &t) { t.supplier->subscribe (t.consumer.in (), blank<CONDSeq> ()); },
    [] (Targets &t) { t.supplier->disconnectSupplier (); },
    [] (Targets &t) { t.supplier->shakeHandWithSupplier (); },
    [] (Targets &t) { NBAlmExpSeq_var o; t.manager->queryAlarmExp (op (), blank<AlmInfoSeq> (), o.out ()); },
    [] (Targets &t) { NBAlmExpSeq_var o; t.manager->queryAlarmExpByTimeStamp (op (), 0, o.out ()); },
    [] (Targets &t) { AlarmSupplier_var o; t.manager->getAlarmSupplier (op (), o.out ()); },
    [] (Targets &t) { t.manager->queryAlarmToFile (op (), 'a', 'b', 'c', blank<CONDSeq> (), "", 0, 0); },
    [] (Targets &t) { t.manager->endQueryAlarmToFile (op (), ""); },
    [] (Targets &t) { AlarmOperateErrInfoSeq_var o; t.manager->clearNeAlarm (op (), blank<LGSeq> (), "", o.out ()); },
    [] (Targets &t) { t.manager->acknowledgeNeAlarm (op (), blank<LGSeq> (), ""); },
    [] (Targets &t) { t.manager->deAcknowledgeNeAlarm (op (), blank<LGSeq> (), ""); },
    [] (Targets &t) { FailReasonSeq_var o; t.manager->checkCurrentNeAlarm (op (), blank<LGSeq> (), "", o.out ()); },
    [] (Targets &t) { FailReasonSeq_var o; t.manager->checkActiveNeAlarm (op (), blank<LGSeq> (), "", o.out ()); },
    [] (Targets &t) { t.manager->login (op (), blank<AlmEfdCond> ()); },
    [] (Targets &t) { t.manager->logout (op ()); },
    [] (Targets &t) { CORBA::Long n = 0; t.manager->startQueryAlarm (op (), 'a', 'b', 'c', blank<QueryCond> (), n); },
    [] (Targets &t) { CORBA::Long n = 0; t.manager->startQueryAlarmEX (op (), 'a', 'b', 'c', blank<QueryCond> (), "", "", blank<LGSeq> (), n); },
    [] (Targets &t) { AlmRecordSeq_var o; BufferInfo b {}; t.manager->getQueryAlarmData (op (), 'a', 0, 0, o.out (), b); },
    [] (Targets &t) { t.manager->endQueryAlarm (op (), 'a'); },
    [] (Targets &t) { CORBA::Long n = 0; t.manager->startExternalQuery (op (), 'a', 'b', 'c', blank<QueryCond> (), n); },
    [] (Targets &t) { ExternalAlarmRecordSeq_var o; t.manager->getExternalQueryData (op (), 'a', 0, 0, o.out ()); },
    [] (Targets &t) { t.manager->endExternalQuery (op (), 'a'); },
    [] (Targets &t) { t.manager->acknowledgeAlarm (op (), blank<LGSeq> ()); },
    [] (Targets &t) { AlarmOperateErrInfoSeq_var o; t.manager->clearAlarm (op (), blank<LGSeq> (), o.out ()); },
    [] (Targets &t) { t.manager->setAlarmKnowledge (op (), blank<NBAlmKnowlgSeq> ()); },
    [] (Targets &t) { AlmRecordSeq_var o; t.manager->getAlmsByCsns (op (), blank<LGSeq> (), o.out ()); },
    [] (Targets &t) { NBStatResult_var o; t.manager->statisticAlarm (op (), blank<NBStatFilter> (), blank<StatItem> (), o.out ()); },
    [] (Targets &t) { NBStatResult_var o; t.manager->statisticAlarmEX (op (), blank<NBStatFilter> (), blank<StatItem> (), "", "", blank<LGSeq> (), o.out ()); },
    [] (Targets &t) { AlarmOperateErrInfoSeq_var o; t.manager->confirmAlarm (op (), blank<LGSeq> (), o.out ()); },
    [] (Targets &t) { AlarmOperateErrInfoSeq_var o; t.manager->unConfirmAlarm (op (), blank<LGSeq> (), o.out ()); },
    [] (Targets &t) { t.manager->addNBAlarmComment (op (), 0, 0, ""); },
    [] (Targets &t) { CORBA::Long n = 0; CORBA::String_var a, b; t.manager->getNBAlarmComment (op (), 0, 0, n, a.out (), b.out ()); },
    [] (Targets &t) { t.manager->updateNBAlarmComment (op (), 0, 0, ""); },
    [] (Targets &t) { t.manager->startBatchOperation (op (), 0, 0, 0); },
    [] (Targets &t) { t.manager->endBatchOperation (op (), 0, 0); },
    [] (Targets &t) { stCommonFailInfoSeq_var o; t.manager->filtrateConditionOperation (op (), 0, blank<FilterCondSeq> (), o.out ()); },
    [] (Targets &t) { FilterCondSeq_var o; t.manager->queryFiltrateCondition (op (), 'a', blank<StrSeq> (), o.out ()); },
    [] (Targets &t) { CORBA::Any a; a <<= CORBA::Long (7); std::unique_ptr<CORBA::Any> r (t.echo->echo (a)); },
    [] (Targets &t) { std::unique_ptr<CORBA::Any> r (t.echo->make ("")); },
    [] (Targets &t) { t.echo->check (CORBA::Any (), ""); },
    [] (Targets &t) { t.manager->_non_existent (); },
  };

  Targets *targets = nullptr;
  tovufm_fuzz::Loopback_Server *server = nullptr;
}

extern "C" int
LLVMFuzzerInitialize (int *, char ***)
{
  server = new tovufm_fuzz::Loopback_Server;
  tovufm_fuzz::allow_only_port (server->port ());
  char a0[] = "fuzz_reply", a1[] = "-ORBConnectTimeout", a2[] = "1000",
       a3[] = "-ORBRoundTripTimeout", a4[] = "1000";
  char *argv[] = { a0, a1, a2, a3, a4, nullptr };
  int argc = 5;
  CORBA::ORB_var orb = CORBA::ORB_init (argc, argv);
  std::string const url = "corbaloc:iiop:1.2@127.0.0.1:" + std::to_string (server->port ()) + "/fuzz";
  CORBA::Object_var obj = orb->string_to_object (url.c_str ());
  targets = new Targets;
  targets->manager = NorthboundFaultManager::_unchecked_narrow (obj.in ());
  targets->supplier = AlarmSupplier::_unchecked_narrow (obj.in ());
  targets->consumer = AlarmConsumer::_unchecked_narrow (obj.in ());
  targets->echo = TovufmTest::AnyEcho::_unchecked_narrow (obj.in ());
  return 0;
}

extern "C" int
LLVMFuzzerTestOneInput (const std::uint8_t *data, std::size_t size)
{
  if (size == 0)
    return 0;
  server->answer (data + 1, size - 1);
  try
    {
      calls[data[0] % (sizeof calls / sizeof calls[0])] (*targets);
    }
  catch (const CORBA::Exception &)
    {
    }
  return 0;
}
