// Aggregate header; filled in by the module.
#ifndef TOVUFM_TYPECODES_TYPECODES_H
#define TOVUFM_TYPECODES_TYPECODES_H

#endif
