// Export macro of the Tovucommon stub library.
#ifndef TOVUCOMMON_EXPORT_H
#define TOVUCOMMON_EXPORT_H

#define Tovucommon_Export __attribute__ ((visibility ("default")))

#endif /* TOVUCOMMON_EXPORT_H */
