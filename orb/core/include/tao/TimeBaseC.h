// The OMG time service's basic types, as time-out policies take them.
#ifndef TAO_TIMEBASEC_H
#define TAO_TIMEBASEC_H

#include "tao/Basic_Types.h"

namespace TimeBase
{
  /// A time or a duration in units of 100 nanoseconds (10000 to the millisecond).
  typedef CORBA::ULongLong TimeT;
  typedef TimeT InaccuracyT;
  /// Minutes east of Greenwich.
  typedef CORBA::Short TdfT;
}

#endif /* TAO_TIMEBASEC_H */
