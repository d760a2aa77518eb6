// Aggregate header; filled in by the module.
#ifndef TOVUFM_ANY_ANYOPERATORS_H
#define TOVUFM_ANY_ANYOPERATORS_H

#endif
