// The skeleton POA_Tovufm::AlarmConsumer, which tovu_idl writes into generated/TovufmS.h; this
// path stays for the code that includes it.
#ifndef TOVUFM_SKELETONS_ALARMCONSUMER_H
#define TOVUFM_SKELETONS_ALARMCONSUMER_H

#include "generated/TovufmS.h"

#endif
