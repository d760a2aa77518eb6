// TAO_debug_level: the ORB's trace level, as TAO programs read and set it. ORB_init starts
// a new ORB at this level unless -ORBDebugLevel says otherwise, and sets it to the level
// of the ORB it made (0 silent .. 10; see TAO::ORB_Options).
#ifndef TAO_DEBUG_H
#define TAO_DEBUG_H

#include "tao/TAO_Export.h"

extern TAO_Export unsigned int TAO_debug_level;

#endif /* TAO_DEBUG_H */
