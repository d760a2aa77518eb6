// What the logging options of ORB_init do to the process's ACE log.
#ifndef TAO_SRC_ORB_ORB_LOGGING_H
#define TAO_SRC_ORB_ORB_LOGGING_H

#include "tao/ORB_Core.h"

namespace TAO
{
  namespace details
  {
    /// -ORBLogFile: ACE's log (the ORB's traces with it) is appended to the file from
    /// now on, for the whole process; -ORBVerboseLogging 1 or 2 prefixes each line as
    /// ACE's VERBOSE_LITE or VERBOSE do. Traces that -ORBSvcConf and -ORBSvcConfDirective
    /// are not used. A log file that cannot be opened leaves the log where it was, with an
    /// error trace.
    void apply_logging_options (const ORB_Options &options);
  }
}

#endif /* TAO_SRC_ORB_ORB_LOGGING_H */
