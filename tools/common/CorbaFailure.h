// What a failed CORBA call says in a message, for the client and the collector alike.
#ifndef TOVUFM_TOOLS_COMMON_CORBA_FAILURE_H
#define TOVUFM_TOOLS_COMMON_CORBA_FAILURE_H

#include <string>

#include "tao/SystemException.h"

namespace client
{

  /// The message of a CORBA failure in @a operation: what it concerns, the minor code's
  /// reason and the facts, e.g. "cannot reach 127.0.0.1:1: connection refused (TRANSIENT,
  /// minor 0x54560001, not completed) during _is_a"; without a known address
  /// "getAlmsByCsns failed (NO_PERMISSION, minor 0x54560042, maybe completed)".
  std::string describe (const CORBA::SystemException &e, const std::string &operation);
  /// The minor code's reason, when known, and the facts: "connection refused (TRANSIENT,
  /// minor 0x54560001, not completed)".
  std::string reason_and_facts (const CORBA::SystemException &e);

  /// True when a failure leaves the server reachable, so a closing call is worth making.
  bool server_reachable (const CORBA::SystemException &e);

} // namespace client

#endif
