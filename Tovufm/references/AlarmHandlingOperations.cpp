// Stubs of the fault manager's alarm handling operations: acknowledging, clearing,
// confirming and checking alarms, alarm comments and batch brackets.
//
// Every stub has one shape: complete the reference if it holds only an IOR, build the
// result slot and one argument object per parameter on the stack, hand the array (result
// first) with the operation name and its length to the invocation adapter, invoke, and
// return the result. The argument classes come from TAO::Arg_Traits.
#include "references/OperationArgTraits.h"
#include "tao/Invocation_Adapter.h"

::CORBA::Long
Tovufm::NorthboundFaultManager::clearNeAlarm (
    const ::Tovufm::OpInfo & opInfo,
    const ::Tovufm::LGSeq & alarmCsns,
    const char * neText,
    ::Tovufm::AlarmOperateErrInfoSeq_out errInfos)
{
  // A reference built from an IOR has no stub or profiles until it is evaluated. The invocation
  // needs them, so this must come before the adapter is used; on a reference already evaluated it
  // costs only the test.
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  // Receives the CORBA::Long from the reply, so it has to outlive invoke and is read only after
  // that call.
  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  TAO::Arg_Traits< ::Tovufm::LGSeq>::in_arg_val _tao_alarmCsns (alarmCsns);
  // The C++ mapping does not allow a null pointer as a string argument; pass an empty string when
  // there is no text.
  TAO::Arg_Traits< char *>::in_arg_val _tao_neText (neText);
  // The sequence is allocated while the reply is read, and the caller owns it afterwards. Holding
  // it in a _var releases it automatically.
  TAO::Arg_Traits< ::Tovufm::AlarmOperateErrInfoSeq>::out_arg_val _tao_errInfos (errInfos);

  // Order is part of the wire contract: in arguments are marshaled in array order, and the reply
  // is read as the return value followed by the out arguments. Slot 0 must be the return value
  // even for operations without outputs.
  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_alarmCsns,
      &_tao_neText,
      &_tao_errInfos
    };

  // The count covers the return slot as well: one result, three inputs and one output make 5. The
  // name length excludes the terminating null, so "clearNeAlarm" gives 12. Both are written by
  // hand and must be changed together with the array or the name.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      5,
      "clearNeAlarm",
      12,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  // The null list with count 0 means that no user exceptions are declared for this operation.
  // Failures of the call itself surface as CORBA system exceptions, and then the return statement
  // is not reached.
  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::acknowledgeNeAlarm (
    const ::Tovufm::OpInfo & opInfo,
    const ::Tovufm::LGSeq & alarmCsns,
    const char * neText)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  // Unlike clearNeAlarm there is no output sequence, so the returned number is the only result a
  // caller gets from a completed call.
  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  TAO::Arg_Traits< ::Tovufm::LGSeq>::in_arg_val _tao_alarmCsns (alarmCsns);
  TAO::Arg_Traits< char *>::in_arg_val _tao_neText (neText);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_alarmCsns,
      &_tao_neText
    };

  // Four slots: the result and three inputs. The name counts 11 characters for "acknowledge" and 7
  // for "NeAlarm", giving 18.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      4,
      "acknowledgeNeAlarm",
      18,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  // Blocks until the reply arrives, because the call is two-way and synchronous. That is also what
  // allows the argument objects to live on the stack.
  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::deAcknowledgeNeAlarm (
    const ::Tovufm::OpInfo & opInfo,
    const ::Tovufm::LGSeq & alarmCsns,
    const char * neText)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  // Same argument list as acknowledgeNeAlarm; only the operation name tells the server which of
  // the two is wanted, so a name copied from the other stub would compile and call the wrong
  // operation.
  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  TAO::Arg_Traits< ::Tovufm::LGSeq>::in_arg_val _tao_alarmCsns (alarmCsns);
  TAO::Arg_Traits< char *>::in_arg_val _tao_neText (neText);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_alarmCsns,
      &_tao_neText
    };

  // The two extra letters of "de" bring the name length from 18 to 20, while the slot count stays
  // 4.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      4,
      "deAcknowledgeNeAlarm",
      20,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::checkCurrentNeAlarm (
    const ::Tovufm::OpInfo & opInfo,
    const ::Tovufm::LGSeq & alarmCsns,
    const char * neText,
    ::Tovufm::FailReasonSeq_out failReasons)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  TAO::Arg_Traits< ::Tovufm::LGSeq>::in_arg_val _tao_alarmCsns (alarmCsns);
  TAO::Arg_Traits< char *>::in_arg_val _tao_neText (neText);
  // The failure reasons come back in a sequence separate from the returned number. Their type
  // differs from the error records of the clear and confirm operations, so the two kinds of output
  // cannot share a variable.
  TAO::Arg_Traits< ::Tovufm::FailReasonSeq>::out_arg_val _tao_failReasons (failReasons);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_alarmCsns,
      &_tao_neText,
      &_tao_failReasons
    };

  // Three inputs, one output and the result give 5; "checkCurrentNeAlarm" has 19 characters.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      5,
      "checkCurrentNeAlarm",
      19,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::checkActiveNeAlarm (
    const ::Tovufm::OpInfo & opInfo,
    const ::Tovufm::LGSeq & alarmCsns,
    const char * neText,
    ::Tovufm::FailReasonSeq_out failReasons)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  // The parameters match those of checkCurrentNeAlarm exactly, so the compiler cannot detect a
  // mix-up between the two calls.
  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  TAO::Arg_Traits< ::Tovufm::LGSeq>::in_arg_val _tao_alarmCsns (alarmCsns);
  TAO::Arg_Traits< char *>::in_arg_val _tao_neText (neText);
  TAO::Arg_Traits< ::Tovufm::FailReasonSeq>::out_arg_val _tao_failReasons (failReasons);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_alarmCsns,
      &_tao_neText,
      &_tao_failReasons
    };

  // "Active" is one letter shorter than "Current", hence 18 here against 19 in the sibling stub.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      5,
      "checkActiveNeAlarm",
      18,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::acknowledgeAlarm (
    const ::Tovufm::OpInfo & opInfo,
    const ::Tovufm::LGSeq & alarmCsns)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  // The alarm numbers are wrapped, not modified: an in argument refers to the caller's sequence,
  // which must stay unchanged by other threads until invoke returns.
  TAO::Arg_Traits< ::Tovufm::LGSeq>::in_arg_val _tao_alarmCsns (alarmCsns);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_alarmCsns
    };

  // Without the text argument of acknowledgeNeAlarm the array shrinks to 3 entries: the result,
  // opInfo and alarmCsns. Leaving the count at 4 would make the adapter read past the end of the
  // array.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      3,
      "acknowledgeAlarm",
      16,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::clearAlarm (
    const ::Tovufm::OpInfo & opInfo,
    const ::Tovufm::LGSeq & alarmCsns,
    ::Tovufm::AlarmOperateErrInfoSeq_out errInfos)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  TAO::Arg_Traits< ::Tovufm::LGSeq>::in_arg_val _tao_alarmCsns (alarmCsns);
  // Wrapping an _out parameter lets the reply replace the caller's pointer. The pointer is
  // meaningful only after a normal return, not after an exception.
  TAO::Arg_Traits< ::Tovufm::AlarmOperateErrInfoSeq>::out_arg_val _tao_errInfos (errInfos);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_alarmCsns,
      &_tao_errInfos
    };

  // Two inputs, one output and the result give 4. This operation and clearNeAlarm differ in
  // arguments and name, so neither call can stand in for the other on the wire.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      4,
      "clearAlarm",
      10,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  // The strategy given above sends a call to a servant in the same process through its POA instead
  // of straight to the servant, so the POA's dispatching still applies there.
  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::confirmAlarm (
    const ::Tovufm::OpInfo & opInfo,
    const ::Tovufm::LGSeq & alarmCsns,
    ::Tovufm::AlarmOperateErrInfoSeq_out errInfos)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  TAO::Arg_Traits< ::Tovufm::LGSeq>::in_arg_val _tao_alarmCsns (alarmCsns);
  // Error records are delivered beside the returned number, so a caller that looks only at the
  // return value misses them.
  TAO::Arg_Traits< ::Tovufm::AlarmOperateErrInfoSeq>::out_arg_val _tao_errInfos (errInfos);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_alarmCsns,
      &_tao_errInfos
    };

  // "confirmAlarm" has 12 characters, the same as "clearNeAlarm", but the array here holds 4
  // entries and not 5 because there is no text argument.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      4,
      "confirmAlarm",
      12,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::unConfirmAlarm (
    const ::Tovufm::OpInfo & opInfo,
    const ::Tovufm::LGSeq & alarmCsns,
    ::Tovufm::AlarmOperateErrInfoSeq_out errInfos)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  TAO::Arg_Traits< ::Tovufm::LGSeq>::in_arg_val _tao_alarmCsns (alarmCsns);
  // As in confirmAlarm, the caller releases the returned sequence, even when it holds no elements.
  TAO::Arg_Traits< ::Tovufm::AlarmOperateErrInfoSeq>::out_arg_val _tao_errInfos (errInfos);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_alarmCsns,
      &_tao_errInfos
    };

  // The prefix "un" raises the name length from 12 to 14; the signature is otherwise that of
  // confirmAlarm, with 4 slots.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      4,
      "unConfirmAlarm",
      14,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::addNBAlarmComment (
    const ::Tovufm::OpInfo & opInfo,
    ::CORBA::Long number1,
    ::CORBA::Long number2,
    const char * comment)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  // number1 and number2 have the same type, so exchanging them here or in the array would still
  // compile and marshal, but the server would receive them in the wrong places.
  TAO::Arg_Traits< ::CORBA::Long>::in_arg_val _tao_number1 (number1);
  TAO::Arg_Traits< ::CORBA::Long>::in_arg_val _tao_number2 (number2);
  TAO::Arg_Traits< char *>::in_arg_val _tao_comment (comment);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_number1,
      &_tao_number2,
      &_tao_comment
    };

  // Four inputs and the result give 5, and "addNBAlarmComment" has 17 characters.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      5,
      "addNBAlarmComment",
      17,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::getNBAlarmComment (
    const ::Tovufm::OpInfo & opInfo,
    ::CORBA::Long number1,
    ::CORBA::Long number2,
    ::CORBA::Long_out outNumber,
    ::CORBA::String_out outText1,
    ::CORBA::String_out outText2)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  TAO::Arg_Traits< ::CORBA::Long>::in_arg_val _tao_number1 (number1);
  TAO::Arg_Traits< ::CORBA::Long>::in_arg_val _tao_number2 (number2);
  // A Long output is written straight into the caller's variable, so nothing has to be freed for
  // it.
  TAO::Arg_Traits< ::CORBA::Long>::out_arg_val _tao_outNumber (outNumber);
  // Each output string is allocated when the reply is read and must be freed by the caller with
  // CORBA::string_free, or held in a String_var.
  TAO::Arg_Traits< char *>::out_arg_val _tao_outText1 (outText1);
  TAO::Arg_Traits< char *>::out_arg_val _tao_outText2 (outText2);

  // The last three entries are filled from the reply in this order. outText1 and outText2 share a
  // type, so swapping them would silently exchange the texts.
  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_number1,
      &_tao_number2,
      &_tao_outNumber,
      &_tao_outText1,
      &_tao_outText2
    };

  // One result, three inputs and three outputs make 7, the longest array in this group of
  // operations.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      7,
      "getNBAlarmComment",
      17,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::updateNBAlarmComment (
    const ::Tovufm::OpInfo & opInfo,
    ::CORBA::Long number1,
    ::CORBA::Long number2,
    const char * comment)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  TAO::Arg_Traits< ::CORBA::Long>::in_arg_val _tao_number1 (number1);
  TAO::Arg_Traits< ::CORBA::Long>::in_arg_val _tao_number2 (number2);
  // The text is read during marshaling inside invoke, so the caller's buffer is needed only until
  // this stub returns.
  TAO::Arg_Traits< char *>::in_arg_val _tao_comment (comment);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_number1,
      &_tao_number2,
      &_tao_comment
    };

  // Takes the same arguments as addNBAlarmComment, which leaves the name and its length of 20 as
  // the only difference in the request.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      5,
      "updateNBAlarmComment",
      20,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::startBatchOperation (
    const ::Tovufm::OpInfo & opInfo,
    ::CORBA::Long number1,
    ::CORBA::Long number2,
    ::CORBA::Long number3)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  // Three neighbouring Longs follow opInfo; their order here, in the array and in the IDL has to
  // agree, since the types give no protection.
  TAO::Arg_Traits< ::CORBA::Long>::in_arg_val _tao_number1 (number1);
  TAO::Arg_Traits< ::CORBA::Long>::in_arg_val _tao_number2 (number2);
  TAO::Arg_Traits< ::CORBA::Long>::in_arg_val _tao_number3 (number3);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_number1,
      &_tao_number2,
      &_tao_number3
    };

  // The stub only forwards the request: it records nothing locally about an open batch, so pairing
  // the start with endBatchOperation is left to the caller.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      5,
      "startBatchOperation",
      19,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::endBatchOperation (
    const ::Tovufm::OpInfo & opInfo,
    ::CORBA::Long number1,
    ::CORBA::Long number2)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  // The returned number is passed on without being interpreted; a completed call does not by
  // itself show what the server decided.
  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  TAO::Arg_Traits< ::CORBA::Long>::in_arg_val _tao_number1 (number1);
  TAO::Arg_Traits< ::CORBA::Long>::in_arg_val _tao_number2 (number2);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_number1,
      &_tao_number2
    };

  // One Long fewer than startBatchOperation gives 4 slots, and "endBatchOperation" has 17
  // characters.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      4,
      "endBatchOperation",
      17,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}
