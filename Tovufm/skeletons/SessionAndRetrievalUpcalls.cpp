// Upcalls of the fault manager's session and alarm retrieval operations: login and logout,
// the alarm supplier, the alarm, external and file queries, and alarms by serial number.
//
// Every upcall has one shape: read the in-values from the request in declaration order into
// values of its own, call the servant, start the reply and write the result and the
// out-values in declaration order, and hand the reply to the ORB to send. The _var holders
// free the strings, references and out-values when the upcall returns, after the reply
// has left.
#include "skeletons/Upcalls.h"
#include "skeletons/UpcallArguments.h"

// The supplier is an object reference, not a sequence, so it is written through in () without held
// (): a nil reference is not turned into MARSHAL here.
void
POA_Tovufm::upcall::getAlarmSupplier (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::Tovufm::AlarmSupplier_var supplier;
  read_in (request.incoming (), opInfo);

  // out () lets the servant store its reference in the _var, which from then on owns it and
  // releases it at the end of this function, also when the reply fails.
  const ::CORBA::Long _tao_retval = servant.getAlarmSupplier (opInfo, supplier.out ());

  send_reply (request, _tao_retval, supplier.in ());
}

void
POA_Tovufm::upcall::queryAlarmToFile (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::CORBA::Char code1 = 0;
  ::CORBA::Char code2 = 0;
  ::CORBA::Char code3 = 0;
  ::Tovufm::CONDSeq conditions;
  ::CORBA::String_var text;
  ::CORBA::Long number1 = 0;
  ::CORBA::Long number2 = 0;
  // to_char marks the value as a CDR char, since the stream cannot tell char, octet and boolean
  // apart by C++ type alone. The three codes have the same type, so a swapped order would decode
  // without an error and reach the servant in the wrong places.
  read_in (request.incoming (),
      opInfo, ACE_InputCDR::to_char (code1), ACE_InputCDR::to_char (code2),
      ACE_InputCDR::to_char (code3), conditions, text.out (), number1, number2);

  // in () lends the string without giving it up; text still owns it when the servant returns.
  const ::CORBA::Long _tao_retval = servant.queryAlarmToFile (
      opInfo, code1, code2, code3, conditions, text.in (), number1, number2);

  send_reply (request, _tao_retval);
}

void
POA_Tovufm::upcall::endQueryAlarmToFile (TAO_ServerRequest &request,
                                         NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::CORBA::String_var text;
  // The decoder allocates the string and stores it through out (), so text frees it even when the
  // servant throws.
  read_in (request.incoming (), opInfo, text.out ());

  const ::CORBA::Long _tao_retval = servant.endQueryAlarmToFile (opInfo, text.in ());

  send_reply (request, _tao_retval);
}

void
POA_Tovufm::upcall::login (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::Tovufm::AlmEfdCond efdCond;
  // If opInfo does not decode, efdCond is not tried and login is not called; the client gets
  // MARSHAL with COMPLETED_NO.
  read_in (request.incoming (), opInfo, efdCond);

  const ::CORBA::Long _tao_retval = servant.login (opInfo, efdCond);

  send_reply (request, _tao_retval);
}

void
POA_Tovufm::upcall::logout (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  read_in (request.incoming (), opInfo);

  // Nothing in this layer remembers a login, so it neither checks that one came before nor clears
  // anything here; the servant has to track sessions.
  const ::CORBA::Long _tao_retval = servant.logout (opInfo);

  send_reply (request, _tao_retval);
}

void
POA_Tovufm::upcall::startQueryAlarm (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::CORBA::Char code1 = 0;
  ::CORBA::Char code2 = 0;
  ::CORBA::Char code3 = 0;
  ::Tovufm::QueryCond queryCond;
  ::CORBA::Long outNumber = 0;
  // Reading goes left to right and stops at the first failure, so the servant never sees a partly
  // filled queryCond.
  read_in (request.incoming (),
      opInfo, ACE_InputCDR::to_char (code1), ACE_InputCDR::to_char (code2),
      ACE_InputCDR::to_char (code3), queryCond);

  const ::CORBA::Long _tao_retval = servant.startQueryAlarm (
      opInfo, code1, code2, code3, queryCond, outNumber);

  // The result is written before outNumber. Both are longs, so the compiler would accept them
  // swapped and the client would take one for the other.
  send_reply (request, _tao_retval, outNumber);
}

void
POA_Tovufm::upcall::startQueryAlarmEX (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::CORBA::Char code1 = 0;
  ::CORBA::Char code2 = 0;
  ::CORBA::Char code3 = 0;
  ::Tovufm::QueryCond queryCond;
  ::CORBA::String_var exText1;
  ::CORBA::String_var exText2;
  ::Tovufm::LGSeq exNumbers;
  ::CORBA::Long outNumber = 0;
  // The three extra in-values follow queryCond on the wire. Both strings are read through out ()
  // and freed by their _var holders.
  read_in (request.incoming (),
      opInfo, ACE_InputCDR::to_char (code1), ACE_InputCDR::to_char (code2),
      ACE_InputCDR::to_char (code3), queryCond, exText1.out (), exText2.out (), exNumbers);

  const ::CORBA::Long _tao_retval = servant.startQueryAlarmEX (
      opInfo, code1, code2, code3, queryCond, exText1.in (), exText2.in (), exNumbers, outNumber);

  // The reply has the same layout as that of startQueryAlarm: the result, then outNumber.
  send_reply (request, _tao_retval, outNumber);
}

void
POA_Tovufm::upcall::getQueryAlarmData (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::CORBA::Char code = 0;
  ::CORBA::Long number1 = 0;
  ::CORBA::Long number2 = 0;
  ::Tovufm::AlmRecordSeq_var almRecords;
  ::Tovufm::BufferInfo bufferInfo {};
  // The reply values are prepared before this read: bufferInfo starts with both longs at 0, so
  // fields the servant leaves alone go out as 0 and not as stray memory.
  read_in (request.incoming (), opInfo, ACE_InputCDR::to_char (code), number1, number2);

  const ::CORBA::Long _tao_retval = servant.getQueryAlarmData (
      opInfo, code, number1, number2, almRecords.out (), bufferInfo);

  // held () is evaluated before send_reply starts, so a null almRecords raises MARSHAL before any
  // of the reply is written. bufferInfo needs no such test because it is a plain structure here.
  send_reply (request, _tao_retval, held (almRecords.ptr ()), bufferInfo);
}

void
POA_Tovufm::upcall::endQueryAlarm (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::CORBA::Char code = 0;
  // The code is read as a char in the same way as in getQueryAlarmData; this layer does not
  // compare the two values.
  read_in (request.incoming (), opInfo, ACE_InputCDR::to_char (code));

  const ::CORBA::Long _tao_retval = servant.endQueryAlarm (opInfo, code);

  send_reply (request, _tao_retval);
}

void
POA_Tovufm::upcall::startExternalQuery (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::CORBA::Char code1 = 0;
  ::CORBA::Char code2 = 0;
  ::CORBA::Char code3 = 0;
  ::Tovufm::QueryCond queryCond;
  ::CORBA::Long outNumber = 0;
  read_in (request.incoming (),
      opInfo, ACE_InputCDR::to_char (code1), ACE_InputCDR::to_char (code2),
      ACE_InputCDR::to_char (code3), queryCond);

  // Takes the same values as startQueryAlarm but calls a different servant operation; this layer
  // keeps nothing that would link one query to the other.
  const ::CORBA::Long _tao_retval = servant.startExternalQuery (
      opInfo, code1, code2, code3, queryCond, outNumber);

  send_reply (request, _tao_retval, outNumber);
}

void
POA_Tovufm::upcall::getExternalQueryData (TAO_ServerRequest &request,
                                          NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::CORBA::Char code = 0;
  ::CORBA::Long number1 = 0;
  ::CORBA::Long number2 = 0;
  ::Tovufm::ExternalAlarmRecordSeq_var externalRecords;
  read_in (request.incoming (), opInfo, ACE_InputCDR::to_char (code), number1, number2);

  // On an exception from the servant the _var still frees whatever was already stored in
  // externalRecords.
  const ::CORBA::Long _tao_retval = servant.getExternalQueryData (
      opInfo, code, number1, number2, externalRecords.out ());

  // An empty sequence passes held () and is sent with length 0; a null pointer ends as MARSHAL,
  // COMPLETED_YES.
  send_reply (request, _tao_retval, held (externalRecords.ptr ()));
}

void
POA_Tovufm::upcall::endExternalQuery (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::CORBA::Char code = 0;
  read_in (request.incoming (), opInfo, ACE_InputCDR::to_char (code));

  // No record of open external queries exists here, so ending one that was never started still
  // reaches the servant.
  const ::CORBA::Long _tao_retval = servant.endExternalQuery (opInfo, code);

  send_reply (request, _tao_retval);
}

void
POA_Tovufm::upcall::getAlmsByCsns (TAO_ServerRequest &request, NorthboundFaultManager &servant)
{
  ::Tovufm::OpInfo opInfo;
  ::Tovufm::LGSeq alarmCsns;
  ::Tovufm::AlmRecordSeq_var almRecords;
  // A sequence of length 0 decodes normally, so the servant has to cope with an empty list of
  // serial numbers.
  read_in (request.incoming (), opInfo, alarmCsns);

  const ::CORBA::Long _tao_retval = servant.getAlmsByCsns (opInfo, alarmCsns, almRecords.out ());

  // Nothing here compares the number of records with the number of serial numbers asked for; the
  // client gets what the servant returned.
  send_reply (request, _tao_retval, held (almRecords.ptr ()));
}
