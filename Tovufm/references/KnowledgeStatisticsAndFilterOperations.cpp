// Stubs of the fault manager's alarm explanations and knowledge, alarm statistics and
// filter condition operations.
//
// Every stub has one shape: complete the reference if it holds only an IOR, build the
// result slot and one argument object per parameter on the stack, hand the array (result
// first) with the operation name and its length to the invocation adapter, invoke, and
// return the result. The argument classes come from TAO::Arg_Traits.
#include "references/OperationArgTraits.h"
#include "tao/Invocation_Adapter.h"

::CORBA::Long
Tovufm::NorthboundFaultManager::queryAlarmExp (
    const ::Tovufm::OpInfo & opInfo,
    const ::Tovufm::AlmInfoSeq & almInfos,
    ::Tovufm::NBAlmExpSeq_out almExps)
{
  // A reference that holds only an IOR has no stub to send through yet. Once initialised it stays
  // evaluated, so later calls on the same proxy skip this step.
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  // This slot has to outlive invoke: the adapter decodes the reply's Long into it, and retn reads
  // it afterwards.
  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  TAO::Arg_Traits< ::Tovufm::AlmInfoSeq>::in_arg_val _tao_almInfos (almInfos);
  // On success the caller's pointer is set to a newly allocated sequence, which the caller has to
  // release. Passing a _var takes care of that.
  TAO::Arg_Traits< ::Tovufm::NBAlmExpSeq>::out_arg_val _tao_almExps (almExps);

  // Position decides the wire layout. The in arguments are written to the request in this order,
  // and the result followed by the out arguments is read from the reply in the same order.
  // Swapping two entries still compiles, since all are TAO::Argument pointers, but the bytes would
  // no longer match what the server expects.
  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_almInfos,
      &_tao_almExps
    };

  // The 4 counts the result slot plus three parameters, and 13 is the length of queryAlarmExp
  // without its terminating zero. Neither is checked by the compiler, so both have to follow a
  // change of the signature or the name. With the POA strategy, a call to a servant in the same
  // process still goes through its POA instead of straight to the servant.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      4,
      "queryAlarmExp",
      13,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  // The null table with 0 entries means that no user exceptions are declared, so one raised by the
  // server reaches the caller as CORBA::UNKNOWN. System exceptions propagate as they are. In
  // either case the return below is not reached.
  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::queryAlarmExpByTimeStamp (
    const ::Tovufm::OpInfo & opInfo,
    ::CORBA::Long timeStamp,
    ::Tovufm::NBAlmExpSeq_out almExps)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  // The value travels as a signed 32-bit CORBA long, so it cannot exceed 2147483647. The stub
  // neither checks nor converts it.
  TAO::Arg_Traits< ::CORBA::Long>::in_arg_val _tao_timeStamp (timeStamp);
  TAO::Arg_Traits< ::Tovufm::NBAlmExpSeq>::out_arg_val _tao_almExps (almExps);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_timeStamp,
      &_tao_almExps
    };

  // The name is 24 characters: 13 for queryAlarmExp and 11 for ByTimeStamp. IDL has no
  // overloading, so the server tells the two queries apart by this name alone.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      4,
      "queryAlarmExpByTimeStamp",
      24,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::setAlarmKnowledge (
    const ::Tovufm::OpInfo & opInfo,
    const ::Tovufm::NBAlmKnowlgSeq & almKnowlgs)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  // An empty sequence is still sent, as an element count of 0; the stub does not filter it out.
  TAO::Arg_Traits< ::Tovufm::NBAlmKnowlgSeq>::in_arg_val _tao_almKnowlgs (almKnowlgs);

  // With no out argument, the reply body holds just the Long. The adapter's count is therefore 3:
  // the result and two in arguments.
  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_almKnowlgs
    };

  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      3,
      "setAlarmKnowledge",
      17,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::statisticAlarm (
    const ::Tovufm::OpInfo & opInfo,
    const ::Tovufm::NBStatFilter & statFilter,
    const ::Tovufm::StatItem & statItem,
    ::Tovufm::NBStatResult_out statResult)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  TAO::Arg_Traits< ::Tovufm::NBStatFilter>::in_arg_val _tao_statFilter (statFilter);
  // StatItem uses the fixed-size traits. As an in argument it behaves like its variable-size
  // neighbours; the difference in allocation would show only for an out argument.
  TAO::Arg_Traits< ::Tovufm::StatItem>::in_arg_val _tao_statItem (statItem);
  // This is a single record and not a sequence, but it is variable-size, so it too arrives on the
  // heap and has to be released by the caller.
  TAO::Arg_Traits< ::Tovufm::NBStatResult>::out_arg_val _tao_statResult (statResult);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_statFilter,
      &_tao_statItem,
      &_tao_statResult
    };

  // Five entries: the result, three in arguments and one out argument.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      5,
      "statisticAlarm",
      14,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::statisticAlarmEX (
    const ::Tovufm::OpInfo & opInfo,
    const ::Tovufm::NBStatFilter & statFilter,
    const ::Tovufm::StatItem & statItem,
    const char * exText1,
    const char * exText2,
    const ::Tovufm::LGSeq & exNumbers,
    ::Tovufm::NBStatResult_out statResult)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  TAO::Arg_Traits< ::Tovufm::NBStatFilter>::in_arg_val _tao_statFilter (statFilter);
  TAO::Arg_Traits< ::Tovufm::StatItem>::in_arg_val _tao_statItem (statItem);
  // The string traits are keyed by char * even though the parameter is const; the in form only
  // reads the text. CORBA has no null string, so a caller without a text passes an empty one and
  // not a null pointer.
  TAO::Arg_Traits< char *>::in_arg_val _tao_exText1 (exText1);
  TAO::Arg_Traits< char *>::in_arg_val _tao_exText2 (exText2);
  TAO::Arg_Traits< ::Tovufm::LGSeq>::in_arg_val _tao_exNumbers (exNumbers);
  TAO::Arg_Traits< ::Tovufm::NBStatResult>::out_arg_val _tao_statResult (statResult);

  // The request starts like that of statisticAlarm and then carries two strings and a number
  // sequence; the out result stays last.
  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_statFilter,
      &_tao_statItem,
      &_tao_exText1,
      &_tao_exText2,
      &_tao_exNumbers,
      &_tao_statResult
    };

  // Eight entries are the result, six in arguments and one out argument. The length is 14 for
  // statisticAlarm plus 2 for EX.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      8,
      "statisticAlarmEX",
      16,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::filtrateConditionOperation (
    const ::Tovufm::OpInfo & opInfo,
    ::CORBA::Long number,
    const ::Tovufm::FilterCondSeq & filterConds,
    ::Tovufm::stCommonFailInfoSeq_out failInfos)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  // The stub forwards number without interpreting it or comparing it with filterConds, which
  // carries its own element count in the message.
  TAO::Arg_Traits< ::CORBA::Long>::in_arg_val _tao_number (number);
  TAO::Arg_Traits< ::Tovufm::FilterCondSeq>::in_arg_val _tao_filterConds (filterConds);
  // A normal return from the stub shows only that a reply arrived. The outcome has to be read from
  // the Long and from this sequence.
  TAO::Arg_Traits< ::Tovufm::stCommonFailInfoSeq>::out_arg_val _tao_failInfos (failInfos);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_number,
      &_tao_filterConds,
      &_tao_failInfos
    };

  // The length 26 is 8 + 9 + 9 for filtrate, Condition and Operation.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      5,
      "filtrateConditionOperation",
      26,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::queryFiltrateCondition (
    const ::Tovufm::OpInfo & opInfo,
    ::CORBA::Char code,
    const ::Tovufm::StrSeq & texts,
    ::Tovufm::FilterCondSeq_out filterConds)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  // TAO keys its char argument class by ACE's to_char wrapper, not by CORBA::Char itself, so the
  // wrapper has to be named here.
  TAO::Arg_Traits< ::ACE_InputCDR::to_char>::in_arg_val _tao_code (code);
  TAO::Arg_Traits< ::Tovufm::StrSeq>::in_arg_val _tao_texts (texts);
  // The sequence type that filtrateConditionOperation sends is received here: the same traits
  // class supplies both forms, and only the out form allocates.
  TAO::Arg_Traits< ::Tovufm::FilterCondSeq>::out_arg_val _tao_filterConds (filterConds);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_code,
      &_tao_texts,
      &_tao_filterConds
    };

  // Five entries again, and a length of 5 + 8 + 9 = 22.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      5,
      "queryFiltrateCondition",
      22,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}
