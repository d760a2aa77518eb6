// Every record, alias and sequence of the Tovufm module with its CDR operators, in
// dependency order: plain lists first, then the records that hold them.
#ifndef TOVUFM_TYPES_TYPES_H
#define TOVUFM_TYPES_TYPES_H

#include "types/BasicSequences.h"
#include "types/IdentityRecords.h"
#include "types/AlarmRecords.h"
#include "types/QueryConditions.h"
#include "types/AlarmExplanations.h"
#include "types/StatisticsRecords.h"
#include "types/StatisticsNodes.h"
#include "types/SortItemsAndFieldMaps.h"
#include "types/FilterConditionsAndFailures.h"

#endif /* TOVUFM_TYPES_TYPES_H */
