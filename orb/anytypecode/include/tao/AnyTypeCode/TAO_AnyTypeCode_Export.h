// Export macro of the AnyTypeCode library. The library is built with hidden visibility;
// only what carries this macro is part of its interface.
#ifndef TAO_ANYTYPECODE_EXPORT_H
#define TAO_ANYTYPECODE_EXPORT_H

#define TAO_AnyTypeCode_Export __attribute__ ((visibility ("default")))

#endif /* TAO_ANYTYPECODE_EXPORT_H */
