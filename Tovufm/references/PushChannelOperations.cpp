// Stubs of the alarm push channel: the three operations of AlarmConsumer and the three of
// AlarmSupplier, in declaration order.
//
// Every stub has one shape: complete the reference if it holds only an IOR, build the
// result slot and one argument object per parameter on the stack, hand the array (result
// first) with the operation name and its length to the invocation adapter, invoke, and
// return the result. The argument classes come from TAO::Arg_Traits.
#include "references/OperationArgTraits.h"
#include "tao/Invocation_Adapter.h"

void
Tovufm::AlarmConsumer::pushAlarm (
    const ::Tovufm::AlarmEventSeq & alarmEvents)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  // Stands in for the result of a void operation. It holds no value but fills entry 0, which the
  // adapter reserves for the result.
  TAO::RetArgument _tao_retval;
  // Refers to the caller's sequence, which must not change until invoke returns.
  TAO::Arg_Traits< ::Tovufm::AlarmEventSeq>::in_arg_val _tao_alarmEvents (alarmEvents);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_alarmEvents
    };

  // The 2 counts the empty result and alarmEvents; 9 is the length of pushAlarm. The call is
  // two-way despite its void result, so the pushing thread waits for the consumer's reply and a
  // slow consumer holds it up.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      2,
      "pushAlarm",
      9,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);
}

void
Tovufm::AlarmConsumer::disconnectConsumer ()
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::RetArgument _tao_retval;

  // Even without parameters the array keeps its result entry, so the count below is 1 and not 0.
  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval
    };

  // The length 18 is 10 for disconnect plus 8 for Consumer.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      1,
      "disconnectConsumer",
      18,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);
}

void
Tovufm::AlarmConsumer::shakeHandWithConsumer ()
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::RetArgument _tao_retval;

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval
    };

  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      1,
      "shakeHandWithConsumer",
      21,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  // With no result to read, a normal return is the sign that the consumer answered. An unreachable
  // one shows up as a system exception such as CORBA::TRANSIENT.
  _tao_call.invoke (nullptr, 0);
}

::CORBA::Long
Tovufm::AlarmSupplier::subscribe (
    ::Tovufm::AlarmConsumer_ptr consumer,
    const ::Tovufm::CONDSeq & conditions)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  // What travels is the reference and not the object, so the consumer's servant has to stay active
  // for as long as alarms are to be pushed to it.
  TAO::Arg_Traits< ::Tovufm::AlarmConsumer>::in_arg_val _tao_consumer (consumer);
  TAO::Arg_Traits< ::Tovufm::CONDSeq>::in_arg_val _tao_conditions (conditions);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_consumer,
      &_tao_conditions
    };

  // Three entries: the Long result, the consumer and the conditions.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      3,
      "subscribe",
      9,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

void
Tovufm::AlarmSupplier::disconnectSupplier ()
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  // As in the consumer's void stubs, the placeholder is the array's sole entry.
  TAO::RetArgument _tao_retval;

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval
    };

  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      1,
      "disconnectSupplier",
      18,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);
}

void
Tovufm::AlarmSupplier::shakeHandWithSupplier ()
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::RetArgument _tao_retval;

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval
    };

  // The length 21 is 5 + 4 + 4 + 8 for shake, Hand, With and Supplier.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      1,
      "shakeHandWithSupplier",
      21,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  // No user exceptions are declared here either, so a failed handshake reaches the caller as a
  // CORBA system exception.
  _tao_call.invoke (nullptr, 0);
}
