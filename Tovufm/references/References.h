// Aggregate header; filled in by the module.
#ifndef TOVUFM_REFERENCES_REFERENCES_H
#define TOVUFM_REFERENCES_REFERENCES_H

#endif
