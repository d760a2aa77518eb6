// Reading ORB_init's -ORB options.
#ifndef TAO_SRC_ORB_ORB_ARGUMENTS_H
#define TAO_SRC_ORB_ORB_ARGUMENTS_H

#include "tao/ORB_Core.h"

#include <vector>

namespace TAO
{
  namespace details
  {
    /// Reads the -ORB options of argv[1..argc) into @a options and lists the other
    /// arguments, argv[0] first, in @a rest. argv is not changed. Every option takes one
    /// value; names match regardless of case. BAD_PARAM (minor 0, COMPLETED_NO) for an
    /// unknown option, a missing value or a value out of range; its _tao_where () names
    /// the option (and the value, when that is what is wrong), and at a debug level above
    /// 0 an error trace says the same.
    TAO_Export void
    parse_orb_arguments (int argc, char *argv[], ORB_Options &options, std::vector<char *> &rest);
  }
}

#endif /* TAO_SRC_ORB_ORB_ARGUMENTS_H */
