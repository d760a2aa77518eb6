// Everything of the ORB core a client program uses.
#ifndef TAO_CORBA_H
#define TAO_CORBA_H

#include "tao/Basic_Types.h"
#include "tao/CORBA_String.h"
#include "tao/String_Manager_T.h"
#include "tao/SystemException.h"
#include "tao/CDR.h"
#include "tao/Sequence_T.h"
#include "tao/Unbounded_Sequence_CDR_T.h"
#include "tao/VarOut_T.h"
#include "tao/Seq_Var_T.h"
#include "tao/Seq_Out_T.h"

#if __has_include("tao/ORB.h")
#include "tao/ORB.h"
#endif
#if __has_include("tao/Object.h")
#include "tao/Object.h"
#endif

#endif /* TAO_CORBA_H */
