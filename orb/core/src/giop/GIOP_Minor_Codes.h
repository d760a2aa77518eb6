// Minor codes of the system exceptions the GIOP client transport raises.
//
// Where the OMG defines a fitting code it is used (OMGVMCID | n); every other failure has a
// code of its own in this ORB's vendor set, so that a log line tells which check failed.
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
//   MARSHAL        YES         bad_reply_body         the result or an out value cannot be read
//   IMP_LIMIT      NO          request_too_large      request above max_message_size
//   IMP_LIMIT      MAYBE       reply_too_large        reply (fragments summed) above it
//   UNKNOWN        YES         OMGVMCID | 1           a user exception: the operations
//                                                     declare none
#ifndef TAO_GIOP_MINOR_CODES_H
#define TAO_GIOP_MINOR_CODES_H

#include "tao/SystemException.h"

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

      const CORBA::ULong connect_failed = vendor_base | 0x01;
      const CORBA::ULong connect_timed_out = vendor_base | 0x02;
      const CORBA::ULong host_not_resolved = vendor_base | 0x03;
      const CORBA::ULong server_keeps_closing = vendor_base | 0x04;
      const CORBA::ULong send_timed_out = vendor_base | 0x05;
      const CORBA::ULong reply_timed_out = vendor_base | 0x06;
      const CORBA::ULong send_failed = vendor_base | 0x07;
      const CORBA::ULong message_error = vendor_base | 0x08;
      const CORBA::ULong closed_before_reply = vendor_base | 0x09;
      const CORBA::ULong closed_mid_reply = vendor_base | 0x0a;
      const CORBA::ULong receive_failed = vendor_base | 0x0b;
      const CORBA::ULong unexpected_message = vendor_base | 0x0c;
      const CORBA::ULong request_id_mismatch = vendor_base | 0x0d;
      const CORBA::ULong bad_fragment = vendor_base | 0x0e;
      const CORBA::ULong bad_magic = vendor_base | 0x0f;
      const CORBA::ULong bad_version = vendor_base | 0x10;
      const CORBA::ULong bad_flags = vendor_base | 0x11;
      const CORBA::ULong bad_reply_header = vendor_base | 0x12;
      const CORBA::ULong unknown_reply_status = vendor_base | 0x13;
      const CORBA::ULong bad_exception_body = vendor_base | 0x14;
      const CORBA::ULong bad_request_argument = vendor_base | 0x15;
      const CORBA::ULong addressing_mode = vendor_base | 0x16;
      const CORBA::ULong bad_reply_body = vendor_base | 0x17;
      const CORBA::ULong request_too_large = vendor_base | 0x18;
      const CORBA::ULong reply_too_large = vendor_base | 0x19;
    }
  }
}

#endif /* TAO_GIOP_MINOR_CODES_H */
