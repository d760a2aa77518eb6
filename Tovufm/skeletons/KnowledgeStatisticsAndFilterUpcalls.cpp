// Upcalls of the fault manager's alarm explanations and knowledge, alarm statistics and
// filter condition operations.
//
// Every upcall has one shape: read the in-values from the request in declaration order into
// values of its own, call the servant, start the reply and write the result and the
// out-values in declaration order, and hand the reply to the ORB to send. The _var holders
// free the strings, references and out-values when the upcall returns, after the reply
// has left.
#include "skeletons/Upcalls.h"
#include "skeletons/UpcallArguments.h"

void
POA_Tovufm::upcall::queryAlarmExp (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::Tovufm::AlmInfoSeq almInfos;
  ::Tovufm::NBAlmExpSeq_var almExps;
  read_in (request.incoming (), opInfo, almInfos);

  const ::CORBA::Long _tao_retval = servant.queryAlarmExp (opInfo, almInfos, almExps.out ());

  send_reply (request, _tao_retval, held (almExps.ptr ()));
}

void
POA_Tovufm::upcall::queryAlarmExpByTimeStamp (TAO_ServerRequest &request,
                                              NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::CORBA::Long timeStamp = 0;
  ::Tovufm::NBAlmExpSeq_var almExps;
  read_in (request.incoming (), opInfo, timeStamp);

  const ::CORBA::Long _tao_retval = servant.queryAlarmExpByTimeStamp (
      opInfo, timeStamp, almExps.out ());

  send_reply (request, _tao_retval, held (almExps.ptr ()));
}

void
POA_Tovufm::upcall::setAlarmKnowledge (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::Tovufm::NBAlmKnowlgSeq almKnowlgs;
  read_in (request.incoming (), opInfo, almKnowlgs);

  const ::CORBA::Long _tao_retval = servant.setAlarmKnowledge (opInfo, almKnowlgs);

  send_reply (request, _tao_retval);
}

void
POA_Tovufm::upcall::statisticAlarm (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::Tovufm::NBStatFilter statFilter;
  ::Tovufm::StatItem statItem;
  ::Tovufm::NBStatResult_var statResult;
  read_in (request.incoming (), opInfo, statFilter, statItem);

  const ::CORBA::Long _tao_retval = servant.statisticAlarm (
      opInfo, statFilter, statItem, statResult.out ());

  send_reply (request, _tao_retval, held (statResult.ptr ()));
}

void
POA_Tovufm::upcall::statisticAlarmEX (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::Tovufm::NBStatFilter statFilter;
  ::Tovufm::StatItem statItem;
  ::CORBA::String_var exText1;
  ::CORBA::String_var exText2;
  ::Tovufm::LGSeq exNumbers;
  ::Tovufm::NBStatResult_var statResult;
  read_in (request.incoming (),
      opInfo, statFilter, statItem, exText1.out (), exText2.out (), exNumbers);

  const ::CORBA::Long _tao_retval = servant.statisticAlarmEX (
      opInfo, statFilter, statItem, exText1.in (), exText2.in (), exNumbers, statResult.out ());

  send_reply (request, _tao_retval, held (statResult.ptr ()));
}

void
POA_Tovufm::upcall::filtrateConditionOperation (TAO_ServerRequest &request,
                                                NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::CORBA::Long number = 0;
  ::Tovufm::FilterCondSeq filterConds;
  ::Tovufm::stCommonFailInfoSeq_var failInfos;
  read_in (request.incoming (), opInfo, number, filterConds);

  const ::CORBA::Long _tao_retval = servant.filtrateConditionOperation (
      opInfo, number, filterConds, failInfos.out ());

  send_reply (request, _tao_retval, held (failInfos.ptr ()));
}

void
POA_Tovufm::upcall::queryFiltrateCondition (TAO_ServerRequest &request,
                                            NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::CORBA::Char code = 0;
  ::Tovufm::StrSeq texts;
  ::Tovufm::FilterCondSeq_var filterConds;
  read_in (request.incoming (), opInfo, ACE_InputCDR::to_char (code), texts);

  const ::CORBA::Long _tao_retval = servant.queryFiltrateCondition (
      opInfo, code, texts, filterConds.out ());

  send_reply (request, _tao_retval, held (filterConds.ptr ()));
}
