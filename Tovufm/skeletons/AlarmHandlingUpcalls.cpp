// Upcalls of the fault manager's alarm handling operations: acknowledging, clearing,
// confirming and checking alarms, alarm comments and batch brackets.
//
// Every upcall has one shape: read the in-values from the request in declaration order into
// values of its own, call the servant, start the reply and write the result and the
// out-values in declaration order, and hand the reply to the ORB to send. The _var holders
// free the strings, references and out-values when the upcall returns, after the reply
// has left.
#include "skeletons/Upcalls.h"
#include "skeletons/UpcallArguments.h"

// Order matters: the request is read in full before the servant runs, and the reply is started
// only after the servant has returned. An exception from the servant thus leaves before any result
// is written.
void
POA_Tovufm::upcall::clearNeAlarm (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::Tovufm::LGSeq alarmCsns;
  ::CORBA::String_var neText;
  ::Tovufm::AlarmOperateErrInfoSeq_var errInfos;
  // neText.out () lets the read store its string straight in the _var, which frees it on each way
  // out, an exception included.
  read_in (request.incoming (), opInfo, alarmCsns, neText.out ());

  // The servant only borrows neText and has to duplicate it to keep it. It must set errInfos to an
  // allocated sequence, even an empty one, as CORBA allows no null out-value.
  const ::CORBA::Long _tao_retval = servant.clearNeAlarm (
      opInfo, alarmCsns, neText.in (), errInfos.out ());

  // ptr () lends the sequence without giving up ownership. With _retn () the _var would let go of
  // it and no longer free it.
  send_reply (request, _tao_retval, held (errInfos.ptr ()));
}

void
POA_Tovufm::upcall::acknowledgeNeAlarm (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::Tovufm::LGSeq alarmCsns;
  ::CORBA::String_var neText;
  // The same three in-values as clearNeAlarm, but no out-value is declared.
  read_in (request.incoming (), opInfo, alarmCsns, neText.out ());

  const ::CORBA::Long _tao_retval = servant.acknowledgeNeAlarm (opInfo, alarmCsns, neText.in ());

  // The reply consists of the Long result alone, so this operation has no way to report single
  // alarms.
  send_reply (request, _tao_retval);
}

void
POA_Tovufm::upcall::deAcknowledgeNeAlarm (TAO_ServerRequest &request,
                                          NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::Tovufm::LGSeq alarmCsns;
  ::CORBA::String_var neText;
  read_in (request.incoming (), opInfo, alarmCsns, neText.out ());

  // Arguments and result have the same types as in acknowledgeNeAlarm. Calling the wrong one of
  // the two would compile, so the method name is the only thing that separates them.
  const ::CORBA::Long _tao_retval = servant.deAcknowledgeNeAlarm (opInfo, alarmCsns, neText.in ());

  send_reply (request, _tao_retval);
}

void
POA_Tovufm::upcall::checkCurrentNeAlarm (TAO_ServerRequest &request,
                                         NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::Tovufm::LGSeq alarmCsns;
  ::CORBA::String_var neText;
  ::Tovufm::FailReasonSeq_var failReasons;
  read_in (request.incoming (), opInfo, alarmCsns, neText.out ());

  // The details come back as a FailReasonSeq, not as the AlarmOperateErrInfoSeq of the clearing
  // operations; the client's stub has to read the same type.
  const ::CORBA::Long _tao_retval = servant.checkCurrentNeAlarm (
      opInfo, alarmCsns, neText.in (), failReasons.out ());

  send_reply (request, _tao_retval, held (failReasons.ptr ()));
}

void
POA_Tovufm::upcall::checkActiveNeAlarm (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::Tovufm::LGSeq alarmCsns;
  ::CORBA::String_var neText;
  ::Tovufm::FailReasonSeq_var failReasons;
  read_in (request.incoming (), opInfo, alarmCsns, neText.out ());

  // Differs from checkCurrentNeAlarm only in the servant method called.
  const ::CORBA::Long _tao_retval = servant.checkActiveNeAlarm (
      opInfo, alarmCsns, neText.in (), failReasons.out ());

  send_reply (request, _tao_retval, held (failReasons.ptr ()));
}

void
POA_Tovufm::upcall::acknowledgeAlarm (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::Tovufm::LGSeq alarmCsns;
  // Two in-values only: the operations without "Ne" in their name have no text in the request, so
  // reading one here would run past the arguments.
  read_in (request.incoming (), opInfo, alarmCsns);

  const ::CORBA::Long _tao_retval = servant.acknowledgeAlarm (opInfo, alarmCsns);

  send_reply (request, _tao_retval);
}

void
POA_Tovufm::upcall::clearAlarm (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::Tovufm::LGSeq alarmCsns;
  ::Tovufm::AlarmOperateErrInfoSeq_var errInfos;
  read_in (request.incoming (), opInfo, alarmCsns);

  // errInfos.out () passes an empty holder that the servant fills; the _var then owns what was put
  // in.
  const ::CORBA::Long _tao_retval = servant.clearAlarm (opInfo, alarmCsns, errInfos.out ());

  send_reply (request, _tao_retval, held (errInfos.ptr ()));
}

void
POA_Tovufm::upcall::confirmAlarm (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::Tovufm::LGSeq alarmCsns;
  ::Tovufm::AlarmOperateErrInfoSeq_var errInfos;
  read_in (request.incoming (), opInfo, alarmCsns);

  // Same signature as clearAlarm and unConfirmAlarm, so the compiler does not notice if their
  // calls are exchanged.
  const ::CORBA::Long _tao_retval = servant.confirmAlarm (opInfo, alarmCsns, errInfos.out ());

  send_reply (request, _tao_retval, held (errInfos.ptr ()));
}

void
POA_Tovufm::upcall::unConfirmAlarm (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::Tovufm::LGSeq alarmCsns;
  ::Tovufm::AlarmOperateErrInfoSeq_var errInfos;
  read_in (request.incoming (), opInfo, alarmCsns);

  const ::CORBA::Long _tao_retval = servant.unConfirmAlarm (opInfo, alarmCsns, errInfos.out ());

  // The result is written before errInfos, as the client reads its return value first.
  send_reply (request, _tao_retval, held (errInfos.ptr ()));
}

void
POA_Tovufm::upcall::addNBAlarmComment (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::CORBA::Long number1 = 0;
  ::CORBA::Long number2 = 0;
  ::CORBA::String_var comment;
  // The numbers are read by reference, the string through out (), since a String_var needs its
  // storage replaced.
  read_in (request.incoming (), opInfo, number1, number2, comment.out ());

  const ::CORBA::Long _tao_retval = servant.addNBAlarmComment (
      opInfo, number1, number2, comment.in ());

  send_reply (request, _tao_retval);
}

void
POA_Tovufm::upcall::getNBAlarmComment (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::CORBA::Long number1 = 0;
  ::CORBA::Long number2 = 0;
  ::CORBA::Long outNumber = 0;
  ::CORBA::String_var outText1;
  ::CORBA::String_var outText2;
  // Only the in-values are read. outNumber and both texts are not part of the request; outNumber
  // starts at 0, so the reply has a defined value even if the servant leaves it alone.
  read_in (request.incoming (), opInfo, number1, number2);

  // The servant has to set both texts with CORBA::string_dup or string_alloc, because the
  // String_vars release them with string_free.
  const ::CORBA::Long _tao_retval = servant.getNBAlarmComment (
      opInfo, number1, number2, outNumber, outText1.out (), outText2.out ());

  // Four values go out: the result, outNumber, outText1, outText2.
  send_reply (request, _tao_retval, outNumber, outText1.in (), outText2.in ());
}

void
POA_Tovufm::upcall::updateNBAlarmComment (TAO_ServerRequest &request,
                                          NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::CORBA::Long number1 = 0;
  ::CORBA::Long number2 = 0;
  ::CORBA::String_var comment;
  read_in (request.incoming (), opInfo, number1, number2, comment.out ());

  // The servant receives the same argument types as in addNBAlarmComment; the new text is lent for
  // the length of the call.
  const ::CORBA::Long _tao_retval = servant.updateNBAlarmComment (
      opInfo, number1, number2, comment.in ());

  send_reply (request, _tao_retval);
}

void
POA_Tovufm::upcall::startBatchOperation (TAO_ServerRequest &request,
                                         NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::CORBA::Long number1 = 0;
  ::CORBA::Long number2 = 0;
  ::CORBA::Long number3 = 0;
  // Three Longs in a row: a changed order here would be read without an error and give the servant
  // exchanged numbers.
  read_in (request.incoming (), opInfo, number1, number2, number3);

  const ::CORBA::Long _tao_retval = servant.startBatchOperation (opInfo, number1, number2, number3);

  send_reply (request, _tao_retval);
}

void
POA_Tovufm::upcall::endBatchOperation (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::CORBA::Long number1 = 0;
  ::CORBA::Long number2 = 0;
  // Two Longs, one fewer than startBatchOperation reads. Nothing is kept between the two upcalls,
  // so pairing them is left to the servant and the client.
  read_in (request.incoming (), opInfo, number1, number2);

  const ::CORBA::Long _tao_retval = servant.endBatchOperation (opInfo, number1, number2);

  send_reply (request, _tao_retval);
}
