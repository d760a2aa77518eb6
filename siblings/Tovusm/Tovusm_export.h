// Export macro of the Tovusm stub library.
#ifndef TOVUSM_EXPORT_H
#define TOVUSM_EXPORT_H

#define Tovusm_Export __attribute__ ((visibility ("default")))

#endif /* TOVUSM_EXPORT_H */
