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
    /// arguments, argv[0] first, in @a rest. argv is not changed. BAD_PARAM for an
    /// unknown option, a missing value or a value out of range.
    void parse_orb_arguments (int argc, char *argv[], ORB_Options &options,
                              std::vector<char *> &rest);
  }
}

#endif /* TAO_SRC_ORB_ORB_ARGUMENTS_H */
