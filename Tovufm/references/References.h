// The three interface reference classes of the module, in the order they refer to each
// other: a supplier takes consumers, the fault manager hands out suppliers.
#ifndef TOVUFM_REFERENCES_REFERENCES_H
#define TOVUFM_REFERENCES_REFERENCES_H

#include "references/AlarmConsumer.h"
#include "references/AlarmSupplier.h"
#include "references/NorthboundFaultManager.h"

#endif /* TOVUFM_REFERENCES_REFERENCES_H */
