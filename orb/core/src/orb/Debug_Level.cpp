/*
 * Defines the global debug level, which ORB_init takes as its default.
 */
#include "tao/debug.h"

unsigned int TAO_debug_level = 0;
