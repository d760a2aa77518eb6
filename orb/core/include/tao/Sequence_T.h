// Both unbounded sequence templates of the mapping.
#ifndef TAO_SEQUENCE_T_H
#define TAO_SEQUENCE_T_H

#include "tao/Unbounded_Value_Sequence_T.h"
#include "tao/Unbounded_Basic_String_Sequence_T.h"

#endif /* TAO_SEQUENCE_T_H */
