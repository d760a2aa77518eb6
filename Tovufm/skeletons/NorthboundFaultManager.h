// The skeleton POA_Tovufm::NorthboundFaultManager, which tovu_idl writes into generated/TovufmS.h;
// this path stays for the code that includes it.
#ifndef TOVUFM_SKELETONS_NORTHBOUNDFAULTMANAGER_H
#define TOVUFM_SKELETONS_NORTHBOUNDFAULTMANAGER_H

#include "generated/TovufmS.h"

#endif
