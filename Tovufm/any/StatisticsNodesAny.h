// Any insertion and extraction of the statistics records that carry an Any.
#ifndef TOVUFM_ANY_STATISTICS_NODES_ANY_H
#define TOVUFM_ANY_STATISTICS_NODES_ANY_H

#include "Tovufm_export.h"
#include "types/StatisticsNodes.h"
#include "tao/AnyTypeCode/Any.h"

// Carries the two statistics records in a CORBA Any: insertion copies a referenced record or takes
// over a pointed-to one, and extraction lends the stored record if the type matches.
Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::StatItemNode &);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::StatItemNode *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::StatItemNode *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::StatItemNode *&);

Tovufm_Export void operator<<= (::CORBA::Any &, const Tovufm::ItemResult &);
// After insertion the caller must leave the record alone, as the Any will free it.
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::ItemResult *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::ItemResult *&);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, const Tovufm::ItemResult *&);

#endif /* TOVUFM_ANY_STATISTICS_NODES_ANY_H */
