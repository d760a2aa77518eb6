// Export macro of the ORB core library.
#ifndef TAO_EXPORT_H
#define TAO_EXPORT_H

#if defined(TAO_BUILD_DLL)
#define TAO_Export __attribute__ ((visibility ("default")))
#else
#define TAO_Export __attribute__ ((visibility ("default")))
#endif

#endif /* TAO_EXPORT_H */
