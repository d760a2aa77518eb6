// Upcalls of the alarm push channel: the three operations of AlarmConsumer and the three of
// AlarmSupplier, in declaration order.
//
// Every upcall has one shape: read the in-values from the request in declaration order into
// values of its own, call the servant, start the reply and write the result and the
// out-values in declaration order, and hand the reply to the ORB to send. The _var holders
// free the strings, references and out-values when the upcall returns, after the reply
// has left.
#include "skeletons/Upcalls.h"
#include "skeletons/UpcallArguments.h"

void
POA_Tovufm::upcall::pushAlarm (TAO_ServerRequest &request, AlarmConsumer &servant)
{
  ::Tovufm::AlarmEventSeq alarmEvents;
  read_in (request.incoming (), alarmEvents);

  servant.pushAlarm (alarmEvents);

  send_reply (request);
}

void
POA_Tovufm::upcall::disconnectConsumer (TAO_ServerRequest &request, AlarmConsumer &servant)
{
  servant.disconnectConsumer ();

  send_reply (request);
}

void
POA_Tovufm::upcall::shakeHandWithConsumer (TAO_ServerRequest &request, AlarmConsumer &servant)
{
  servant.shakeHandWithConsumer ();

  send_reply (request);
}

void
POA_Tovufm::upcall::subscribe (TAO_ServerRequest &request, AlarmSupplier &servant)
{
  ::Tovufm::AlarmConsumer_var consumer;
  ::Tovufm::CONDSeq conditions;
  read_in (request.incoming (), consumer.out (), conditions);

  const ::CORBA::Long _tao_retval = servant.subscribe (consumer.in (), conditions);

  send_reply (request, _tao_retval);
}

void
POA_Tovufm::upcall::disconnectSupplier (TAO_ServerRequest &request, AlarmSupplier &servant)
{
  servant.disconnectSupplier ();

  send_reply (request);
}

void
POA_Tovufm::upcall::shakeHandWithSupplier (TAO_ServerRequest &request, AlarmSupplier &servant)
{
  servant.shakeHandWithSupplier ();

  send_reply (request);
}
