// Export macro of the Tovufm skeleton library.
#ifndef TOVUFM_S_EXPORT_H
#define TOVUFM_S_EXPORT_H

#define TovufmS_Export __attribute__ ((visibility ("default")))

#endif /* TOVUFM_S_EXPORT_H */
