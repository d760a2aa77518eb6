// The server side of the Tovufm module: the skeletons POA_Tovufm::AlarmConsumer,
// POA_Tovufm::AlarmSupplier and POA_Tovufm::NorthboundFaultManager. A servant derives from
// one of them, implements its operations and is activated in a POA; the skeleton turns
// each incoming request into a call of the operation it names. The POA API comes along, as
// servers written for TAO expect, and so do the tie templates: POA_Tovufm::AlarmConsumer_tie<T>
// and the other two serve an object of any class T with the interface's member functions.
// All of it is tovu_idl's output from idl/Tovufm.idl (generated/TovufmS.h, TovufmS.cpp and
// TovufmS_T.h, rewritten by scripts/generate-stubs.sh).
#ifndef TOVUFM_S_H
#define TOVUFM_S_H

#include "TovufmC.h"
#include "tao/PortableServer/PortableServer.h"
#include "generated/TovufmS.h"

#endif /* TOVUFM_S_H */
