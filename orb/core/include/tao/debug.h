// TAO_debug_level: the trace level, as TAO programs set it. ORB_init starts a new ORB at
// this level (0 silent .. 10, above 10 counts as 10; see TAO::ORB_Options) unless
// -ORBDebugLevel gives that ORB a level of its own; the option does not change the
// variable, so one ORB's option does not carry over to the ORBs made after it.
#ifndef TAO_DEBUG_H
#define TAO_DEBUG_H

#include "tao/TAO_Export.h"

extern TAO_Export unsigned int TAO_debug_level;

#endif /* TAO_DEBUG_H */
