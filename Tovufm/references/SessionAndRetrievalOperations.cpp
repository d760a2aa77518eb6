// Stubs of the fault manager's session and alarm retrieval operations: login and logout,
// the alarm supplier, the alarm, external and file queries, and alarms by serial number.
//
// Every stub has one shape: complete the reference if it holds only an IOR, build the
// result slot and one argument object per parameter on the stack, hand the array (result
// first) with the operation name and its length to the invocation adapter, invoke, and
// return the result. The argument classes come from TAO::Arg_Traits.
#include "references/OperationArgTraits.h"
#include "tao/Invocation_Adapter.h"

::CORBA::Long
Tovufm::NorthboundFaultManager::getAlarmSupplier (
    const ::Tovufm::OpInfo & opInfo,
    ::Tovufm::AlarmSupplier_out supplier)
{
  // A reference that was read from an IOR is set up lazily, so its stub and profiles may not exist
  // yet. The adapter below needs them to find the target, hence this check has to come before the
  // invocation is built. On an evaluated reference it costs one test.
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  // The slot for the operation's own result. It is filled when the reply is read, so its value
  // means nothing before invoke () has returned.
  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  // The supplier reference comes back through the caller's _out parameter. After a normal return
  // the caller owns it and has to release it, which an AlarmSupplier_var does by itself.
  TAO::Arg_Traits< ::Tovufm::AlarmSupplier>::out_arg_val _tao_supplier (supplier);

  // Index 0 is reserved for the result; the parameters follow in IDL order. CDR carries neither
  // names nor type tags for them, so this order is the wire order and has to match the one the
  // server reads.
  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_supplier
    };

  // The 3 counts the result too: one result, opInfo and supplier. The 16 is the length of the
  // operation name without its terminating null: get (3) + Alarm (5) + Supplier (8). Both numbers
  // are written by hand here, so a changed signature or name needs them changed as well.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      3,
      "getAlarmSupplier",
      16,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  // Blocks until the reply has arrived, since the call is two-way and synchronous. The empty
  // exception list says that the operation declares no user exceptions; system exceptions such as
  // a lost connection are thrown from here, and the return below is then not reached.
  _tao_call.invoke (nullptr, 0);

  // The Long is the server's answer at application level, separate from CORBA failures, which
  // leave the stub as exceptions. The stub passes it on without judging it.
  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::queryAlarmToFile (
    const ::Tovufm::OpInfo & opInfo,
    ::CORBA::Char code1,
    ::CORBA::Char code2,
    ::CORBA::Char code3,
    const ::Tovufm::CONDSeq & conditions,
    const char * text,
    ::CORBA::Long number1,
    ::CORBA::Long number2)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  // The to_char wrapper selects the traits for a CORBA character. Char, Boolean and Octet can be
  // the same or similar C++ types, so the wrapper is what tells the marshaling code which one is
  // meant.
  TAO::Arg_Traits< ::ACE_InputCDR::to_char>::in_arg_val _tao_code1 (code1);
  TAO::Arg_Traits< ::ACE_InputCDR::to_char>::in_arg_val _tao_code2 (code2);
  TAO::Arg_Traits< ::ACE_InputCDR::to_char>::in_arg_val _tao_code3 (code3);
  TAO::Arg_Traits< ::Tovufm::CONDSeq>::in_arg_val _tao_conditions (conditions);
  // The CORBA C++ mapping has no null strings: a caller without a text has to pass an empty
  // string, not a null pointer.
  TAO::Arg_Traits< char *>::in_arg_val _tao_text (text);
  TAO::Arg_Traits< ::CORBA::Long>::in_arg_val _tao_number1 (number1);
  TAO::Arg_Traits< ::CORBA::Long>::in_arg_val _tao_number2 (number2);

  // The three codes have one type, and so do the two numbers. Exchanging two of them here would
  // still compile and marshal, but the server would receive them in each other's place.
  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_code1,
      &_tao_code2,
      &_tao_code3,
      &_tao_conditions,
      &_tao_text,
      &_tao_number1,
      &_tao_number2
    };

  // Nine entries: the result and eight parameters, all of them in-values. The only data the reply
  // brings back is therefore the Long result.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      9,
      "queryAlarmToFile",
      16,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::endQueryAlarmToFile (
    const ::Tovufm::OpInfo & opInfo,
    const char * text)
{
  // The reference is checked here again because each stub can be the first one called on it; none
  // relies on another having completed it.
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  TAO::Arg_Traits< char *>::in_arg_val _tao_text (text);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_text
    };

  // The length 19 is that of queryAlarmToFile (16) plus the prefix "end" (3). The name has to be
  // exact, as the server selects the operation by it.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      3,
      "endQueryAlarmToFile",
      19,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  // The argument object for text refers to the caller's string, which must stay valid until this
  // call returns. Because the invocation is synchronous, a temporary in the caller's expression
  // lives long enough.
  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::login (
    const ::Tovufm::OpInfo & opInfo,
    const ::Tovufm::AlmEfdCond & efdCond)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  // The condition structure is sent whole with the request. Nothing of it, or of opInfo, is kept
  // in the reference afterwards.
  TAO::Arg_Traits< ::Tovufm::AlmEfdCond>::in_arg_val _tao_efdCond (efdCond);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_efdCond
    };

  // Three entries, the result, opInfo and efdCond, and the five letters of "login".
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      3,
      "login",
      5,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  // No session state is stored on the client side: the result only goes to the caller, and the
  // other stubs do not check whether a login came first. opInfo is passed anew with each
  // operation.
  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::logout (
    const ::Tovufm::OpInfo & opInfo)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);

  // The shortest list among these stubs: the result and opInfo alone, hence the count 2 below.
  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo
    };

  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      2,
      "logout",
      6,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  // A failed call throws here, so a caller that logs out while cleaning up, for example in a
  // destructor, has to be ready to catch a CORBA exception.
  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::startQueryAlarm (
    const ::Tovufm::OpInfo & opInfo,
    ::CORBA::Char code1,
    ::CORBA::Char code2,
    ::CORBA::Char code3,
    const ::Tovufm::QueryCond & queryCond,
    ::CORBA::Long_out outNumber)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  TAO::Arg_Traits< ::ACE_InputCDR::to_char>::in_arg_val _tao_code1 (code1);
  TAO::Arg_Traits< ::ACE_InputCDR::to_char>::in_arg_val _tao_code2 (code2);
  TAO::Arg_Traits< ::ACE_InputCDR::to_char>::in_arg_val _tao_code3 (code3);
  TAO::Arg_Traits< ::Tovufm::QueryCond>::in_arg_val _tao_queryCond (queryCond);
  // outNumber is bound to the caller's variable and written when the reply is read. If the
  // invocation throws, the caller must not rely on its value.
  TAO::Arg_Traits< ::CORBA::Long>::out_arg_val _tao_outNumber (outNumber);

  // In-values and out-values share one array, and each argument object knows its own direction:
  // the request takes the five in-values, the reply the result and then outNumber.
  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_code1,
      &_tao_code2,
      &_tao_code3,
      &_tao_queryCond,
      &_tao_outNumber
    };

  // Seven entries: the result, five in-values and one out-value. The name has start (5) + Query
  // (5) + Alarm (5) = 15 characters.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      7,
      "startQueryAlarm",
      15,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::startQueryAlarmEX (
    const ::Tovufm::OpInfo & opInfo,
    ::CORBA::Char code1,
    ::CORBA::Char code2,
    ::CORBA::Char code3,
    const ::Tovufm::QueryCond & queryCond,
    const char * exText1,
    const char * exText2,
    const ::Tovufm::LGSeq & exNumbers,
    ::CORBA::Long_out outNumber)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  TAO::Arg_Traits< ::ACE_InputCDR::to_char>::in_arg_val _tao_code1 (code1);
  TAO::Arg_Traits< ::ACE_InputCDR::to_char>::in_arg_val _tao_code2 (code2);
  TAO::Arg_Traits< ::ACE_InputCDR::to_char>::in_arg_val _tao_code3 (code3);
  TAO::Arg_Traits< ::Tovufm::QueryCond>::in_arg_val _tao_queryCond (queryCond);
  // Both extra texts follow queryCond directly and have the same type, so their order matters and
  // is not checked by the compiler. Neither may be null.
  TAO::Arg_Traits< char *>::in_arg_val _tao_exText1 (exText1);
  TAO::Arg_Traits< char *>::in_arg_val _tao_exText2 (exText2);
  TAO::Arg_Traits< ::Tovufm::LGSeq>::in_arg_val _tao_exNumbers (exNumbers);
  TAO::Arg_Traits< ::CORBA::Long>::out_arg_val _tao_outNumber (outNumber);

  // The first six entries equal those of startQueryAlarm; the three extra in-values are placed
  // before outNumber, as in the signature. The server sees a separate operation, not an optional
  // tail of the shorter one.
  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_code1,
      &_tao_code2,
      &_tao_code3,
      &_tao_queryCond,
      &_tao_exText1,
      &_tao_exText2,
      &_tao_exNumbers,
      &_tao_outNumber
    };

  // Ten entries: the result, eight in-values and one out-value. The two letters "EX" raise the
  // name length from 15 to 17.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      10,
      "startQueryAlarmEX",
      17,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::getQueryAlarmData (
    const ::Tovufm::OpInfo & opInfo,
    ::CORBA::Char code,
    ::CORBA::Long number1,
    ::CORBA::Long number2,
    ::Tovufm::AlmRecordSeq_out almRecords,
    ::Tovufm::BufferInfo_out bufferInfo)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  TAO::Arg_Traits< ::ACE_InputCDR::to_char>::in_arg_val _tao_code (code);
  // CDR aligns a Long to four bytes, so padding may follow the single byte of code. The argument
  // objects take care of that; what has to be kept here is the order.
  TAO::Arg_Traits< ::CORBA::Long>::in_arg_val _tao_number1 (number1);
  TAO::Arg_Traits< ::CORBA::Long>::in_arg_val _tao_number2 (number2);
  // The records are allocated while the reply is read and handed to the caller, who has to free
  // them. An AlmRecordSeq_var passed as the argument does this.
  TAO::Arg_Traits< ::Tovufm::AlmRecordSeq>::out_arg_val _tao_almRecords (almRecords);
  TAO::Arg_Traits< ::Tovufm::BufferInfo>::out_arg_val _tao_bufferInfo (bufferInfo);

  // The reply holds three values in this order: the result, almRecords, bufferInfo. Moving
  // bufferInfo before the records would make the client read the bytes of one as the other.
  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_code,
      &_tao_number1,
      &_tao_number2,
      &_tao_almRecords,
      &_tao_bufferInfo
    };

  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      7,
      "getQueryAlarmData",
      17,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  // Both out-values are complete at this point, whatever the result is. The stub does not link the
  // result to the number of records.
  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::endQueryAlarm (
    const ::Tovufm::OpInfo & opInfo,
    ::CORBA::Char code)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  // A single code is sent here, while startQueryAlarm sends three. The stub does not remember any
  // of those, so the caller has to supply the value.
  TAO::Arg_Traits< ::ACE_InputCDR::to_char>::in_arg_val _tao_code (code);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_code
    };

  // Three entries, and end (3) + Query (5) + Alarm (5) = 13 characters.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      3,
      "endQueryAlarm",
      13,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::startExternalQuery (
    const ::Tovufm::OpInfo & opInfo,
    ::CORBA::Char code1,
    ::CORBA::Char code2,
    ::CORBA::Char code3,
    const ::Tovufm::QueryCond & queryCond,
    ::CORBA::Long_out outNumber)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  TAO::Arg_Traits< ::ACE_InputCDR::to_char>::in_arg_val _tao_code1 (code1);
  TAO::Arg_Traits< ::ACE_InputCDR::to_char>::in_arg_val _tao_code2 (code2);
  TAO::Arg_Traits< ::ACE_InputCDR::to_char>::in_arg_val _tao_code3 (code3);
  TAO::Arg_Traits< ::Tovufm::QueryCond>::in_arg_val _tao_queryCond (queryCond);
  TAO::Arg_Traits< ::CORBA::Long>::out_arg_val _tao_outNumber (outNumber);

  // The same argument types in the same order as in startQueryAlarm. Only the operation name tells
  // the server the two requests apart, so a copied name would start the wrong operation without a
  // marshaling error.
  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_code1,
      &_tao_code2,
      &_tao_code3,
      &_tao_queryCond,
      &_tao_outNumber
    };

  // Seven entries; start (5) + External (8) + Query (5) = 18 characters.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      7,
      "startExternalQuery",
      18,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::getExternalQueryData (
    const ::Tovufm::OpInfo & opInfo,
    ::CORBA::Char code,
    ::CORBA::Long number1,
    ::CORBA::Long number2,
    ::Tovufm::ExternalAlarmRecordSeq_out externalRecords)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  TAO::Arg_Traits< ::ACE_InputCDR::to_char>::in_arg_val _tao_code (code);
  TAO::Arg_Traits< ::CORBA::Long>::in_arg_val _tao_number1 (number1);
  TAO::Arg_Traits< ::CORBA::Long>::in_arg_val _tao_number2 (number2);
  // This query returns records of a type of its own, not AlmRecordSeq, so the two data stubs
  // cannot share their out argument. Ownership passes to the caller in the same way.
  TAO::Arg_Traits< ::Tovufm::ExternalAlarmRecordSeq>::out_arg_val _tao_externalRecords (externalRecords);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_code,
      &_tao_number1,
      &_tao_number2,
      &_tao_externalRecords
    };

  // Six entries, one fewer than in getQueryAlarmData, as there is no bufferInfo: the result, four
  // in-values and one out-value. The name has 20 characters.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      6,
      "getExternalQueryData",
      20,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::endExternalQuery (
    const ::Tovufm::OpInfo & opInfo,
    ::CORBA::Char code)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  TAO::Arg_Traits< ::ACE_InputCDR::to_char>::in_arg_val _tao_code (code);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_code
    };

  // Three entries; end (3) + External (8) + Query (5) = 16 characters.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      3,
      "endExternalQuery",
      16,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}

::CORBA::Long
Tovufm::NorthboundFaultManager::getAlmsByCsns (
    const ::Tovufm::OpInfo & opInfo,
    const ::Tovufm::LGSeq & alarmCsns,
    ::Tovufm::AlmRecordSeq_out almRecords)
{
  if (!this->is_evaluated ())
    ::CORBA::Object::tao_object_initialize (this);

  TAO::Arg_Traits< ::CORBA::Long>::ret_val _tao_retval;
  TAO::Arg_Traits< ::Tovufm::OpInfo>::in_arg_val _tao_opInfo (opInfo);
  // The sequence is sent with its length in front, so an empty one is a valid argument and still
  // causes a remote call.
  TAO::Arg_Traits< ::Tovufm::LGSeq>::in_arg_val _tao_alarmCsns (alarmCsns);
  TAO::Arg_Traits< ::Tovufm::AlmRecordSeq>::out_arg_val _tao_almRecords (almRecords);

  TAO::Argument *_the_tao_operation_signature [] =
    {
      &_tao_retval,
      &_tao_opInfo,
      &_tao_alarmCsns,
      &_tao_almRecords
    };

  // Four entries: the result, two in-values and one out-value. The records come back in this one
  // reply, with no start or end operation around it in the stub.
  TAO::Invocation_Adapter _tao_call (
      this,
      _the_tao_operation_signature,
      4,
      "getAlmsByCsns",
      13,
      TAO::TAO_CO_THRU_POA_STRATEGY,
      TAO::TAO_TWOWAY_INVOCATION,
      TAO::TAO_SYNCHRONOUS_INVOCATION);

  _tao_call.invoke (nullptr, 0);

  return _tao_retval.retn ();
}
