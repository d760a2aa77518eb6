// Export macro of the Tovufm stub library.
#ifndef TOVUFM_EXPORT_H
#define TOVUFM_EXPORT_H

#define Tovufm_Export __attribute__ ((visibility ("default")))

#endif /* TOVUFM_EXPORT_H */
