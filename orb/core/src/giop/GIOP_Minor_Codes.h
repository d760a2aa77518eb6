// Minor codes of the system exceptions the GIOP client transport raises.
//
// Where the OMG defines a fitting code it is used (OMGVMCID | n); every other failure has a
// code of its own in this ORB's vendor set, so that a log line tells which check failed.
// The table below is the one list of those codes: each row gives the constant's name, its
// offset in the vendor set and the short reason tao/Minor_Codes.h hands out for it.
//
//   exception      completion  minor                  when
//   TRANSIENT      NO          OMGVMCID | 2           the target has no endpoint at all
//   TRANSIENT      NO          connect_failed         no endpoint accepted a connection
//   TRANSIENT      NO          connect_timed_out      ... the last one did not answer in time
//   TRANSIENT      NO          host_not_resolved      ... the last one's host has no address
//   TRANSIENT      NO          server_keeps_closing   CloseConnection on every retry
//   TIMEOUT        NO          connect_timed_out      round-trip time-out ran out connecting
//   TIMEOUT        NO          send_timed_out         ... while the request was being written
//   TIMEOUT        MAYBE       reply_timed_out        ... while waiting for the reply
//   COMM_FAILURE   NO          send_failed            the request could not be written
//                                                     (after the one retry)
//   COMM_FAILURE   NO          message_error          the server answered MessageError
//   COMM_FAILURE   MAYBE       closed_before_reply    connection lost after the request
//   COMM_FAILURE   MAYBE       closed_mid_reply       connection lost inside the reply
//   COMM_FAILURE   MAYBE       receive_failed         reading failed otherwise
//   COMM_FAILURE   MAYBE       unexpected_message     a message other than Reply arrived
//   COMM_FAILURE   MAYBE       request_id_mismatch    a reply or fragment for another request
//   COMM_FAILURE   MAYBE       bad_fragment           a fragment that continues nothing, or
//                                                     in another version or byte order
//   MARSHAL        MAYBE       bad_magic              the header does not start with "GIOP"
//   MARSHAL        MAYBE       bad_version            not GIOP 1.0 to 1.2, or not the
//                                                     request's version
//   MARSHAL        MAYBE       bad_flags              GIOP 1.0 byte order octet not 0 or 1
//   MARSHAL        MAYBE       bad_reply_header       the reply header cannot be read
//   MARSHAL        MAYBE       unknown_reply_status   a reply status this version lacks
//   MARSHAL        MAYBE       bad_exception_body     a system exception that cannot be read
//   MARSHAL        NO          bad_request_argument   an in argument could not be written
//   MARSHAL        NO          addressing_mode        NEEDS_ADDRESSING_MODE: only the object
//                                                     key addressing is offered
//   MARSHAL        YES         bad_reply_body         the result or an out value cannot be read,
//                                                     or a user exception's id or members
//   IMP_LIMIT      NO          request_too_large      request above max_message_size
//   IMP_LIMIT      MAYBE       reply_too_large        reply (fragments summed) above it
//   COMM_FAILURE   NO          call_abandoned         a call started while calls are
//                                                     abandoned (tao/Call_Abandon.h)
//   UNKNOWN        YES         OMGVMCID | 1           a user exception the operation does
//                                                     not declare
#ifndef TAO_GIOP_MINOR_CODES_H
#define TAO_GIOP_MINOR_CODES_H

#include "tao/SystemException.h"

/// X (name, offset in the vendor set, short reason): one row per vendor minor code.
#define TAO_GIOP_MINOR_CODE_TABLE(X) \
  X (connect_failed, 0x01, "connection refused") \
  X (connect_timed_out, 0x02, "no connection within the connect time-out") \
  X (host_not_resolved, 0x03, "the host name has no address") \
  X (server_keeps_closing, 0x04, "the server closed the connection on every retry") \
  X (send_timed_out, 0x05, "the request could not be sent within the time-out") \
  X (reply_timed_out, 0x06, "no reply within the round-trip time-out") \
  X (send_failed, 0x07, "the request could not be sent") \
  X (message_error, 0x08, "the server rejected the message (MessageError)") \
  X (closed_before_reply, 0x09, "the connection closed before the reply") \
  X (closed_mid_reply, 0x0a, "the connection closed in the middle of the reply") \
  X (receive_failed, 0x0b, "the reply could not be read") \
  X (unexpected_message, 0x0c, "the server sent a message other than a reply") \
  X (request_id_mismatch, 0x0d, "a reply for another request arrived") \
  X (bad_fragment, 0x0e, "a reply fragment does not continue the reply") \
  X (bad_magic, 0x0f, "the server does not speak GIOP") \
  X (bad_version, 0x10, "a GIOP version other than the request's") \
  X (bad_flags, 0x11, "a GIOP header with an invalid byte order") \
  X (bad_reply_header, 0x12, "the reply header cannot be read") \
  X (unknown_reply_status, 0x13, "a reply status this GIOP version lacks") \
  X (bad_exception_body, 0x14, "the server's system exception cannot be read") \
  X (bad_request_argument, 0x15, "an argument could not be encoded") \
  X (addressing_mode, 0x16, "the server asks for an addressing mode this client lacks") \
  X (bad_reply_body, 0x17, "the result or an out value cannot be read") \
  X (request_too_large, 0x18, "the request is larger than the maximum message size") \
  X (reply_too_large, 0x19, "the reply is larger than the maximum message size") \
  X (call_abandoned, 0x1a, "the call was given up (abandon_calls)")

namespace TAO
{
  namespace giop
  {
    namespace minor
    {
      /// Vendor minor code set of this ORB's GIOP transport ("TV" in the upper 20 bits).
      const CORBA::ULong vendor_base = 0x54560000U;

      const CORBA::ULong no_endpoint = CORBA::OMGVMCID | 2;
      const CORBA::ULong unlisted_user_exception = CORBA::OMGVMCID | 1;

#define TAO_GIOP_MINOR_CODE_CONSTANT(name, offset, reason) \
  const CORBA::ULong name = vendor_base | offset;
      TAO_GIOP_MINOR_CODE_TABLE (TAO_GIOP_MINOR_CODE_CONSTANT)
#undef TAO_GIOP_MINOR_CODE_CONSTANT
    }
  }
}

#endif /* TAO_GIOP_MINOR_CODES_H */
