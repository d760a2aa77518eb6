// What a system exception's minor code means: its name in this ORB's tables and a short
// reason fit for a message, for the ORB's own vendor codes and for the OMG's standard
// codes (OMGVMCID | n) where CORBA 3 defines them.
//
//   const TAO::Minor_Code *m = TAO::find_minor_code (ex._name (), ex.minor ());
//   if (m != nullptr) std::cerr << m->reason;     // "connection refused"
#ifndef TAO_MINOR_CODES_H
#define TAO_MINOR_CODES_H

#include "tao/TAO_Export.h"
#include "tao/Basic_Types.h"

namespace TAO
{
  struct Minor_Code
  {
    /// The exception it belongs to ("TRANSIENT"); "" for a vendor code any exception may carry.
    const char *exception;
    CORBA::ULong value;
    /// The constant's name ("connect_failed"), or the OMG's number ("OMG 2").
    const char *name;
    /// A few lowercase words: "connection refused".
    const char *reason;
  };

  /// The entry for @a minor carried by the system exception named @a exception_name
  /// (its local name, "TRANSIENT"); nullptr when no table knows the code. Standard codes
  /// depend on the exception, vendor codes do not.
  TAO_Export const Minor_Code *find_minor_code (const char *exception_name, CORBA::ULong minor);

  /// Every entry, for tools that list them; @a count receives their number.
  TAO_Export const Minor_Code *minor_codes (CORBA::ULong &count);
}

#endif /* TAO_MINOR_CODES_H */
