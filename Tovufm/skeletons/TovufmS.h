// The server side of the Tovufm module: the skeletons POA_Tovufm::AlarmConsumer,
// POA_Tovufm::AlarmSupplier and POA_Tovufm::NorthboundFaultManager. A servant derives from
// one of them, implements its operations and is activated in a POA; the skeleton turns
// each incoming request into a call of the operation it names. The POA API comes along, as
// servers written for TAO expect, and so do the tie templates (TovufmS_T.h, which tovu_idl
// writes from idl/Tovufm.idl): POA_Tovufm::AlarmConsumer_tie<T> and the other two serve an
// object of any class T with the interface's member functions.
#ifndef TOVUFM_S_H
#define TOVUFM_S_H

#include "TovufmC.h"
#include "tao/PortableServer/PortableServer.h"
#include "skeletons/AlarmConsumer.h"
#include "skeletons/AlarmSupplier.h"
#include "skeletons/NorthboundFaultManager.h"
#include "TovufmS_T.h"

#endif /* TOVUFM_S_H */
