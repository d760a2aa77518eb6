// Export macro of the PortableServer library.
#ifndef TAO_PORTABLESERVER_EXPORT_H
#define TAO_PORTABLESERVER_EXPORT_H

#define TAO_PortableServer_Export __attribute__ ((visibility ("default")))

#endif /* TAO_PORTABLESERVER_EXPORT_H */
