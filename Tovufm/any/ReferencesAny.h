// Any insertion and extraction of references to the module's three interfaces, and the
// conversion of such a reference in an Any to a plain CORBA::Object.
#ifndef TOVUFM_ANY_REFERENCES_ANY_H
#define TOVUFM_ANY_REFERENCES_ANY_H

#include "Tovufm_export.h"
#include "references/AlarmConsumer.h"
#include "references/AlarmSupplier.h"
#include "references/NorthboundFaultManager.h"
#include "tao/AnyTypeCode/Any.h"
#include "tao/AnyTypeCode/Any_Impl_T.h"

// A reference held in an Any comes out as a CORBA::Object with a count of its own.
namespace TAO
{
  template <>
  Tovufm_Export ::CORBA::Boolean
  Any_Impl_T< ::Tovufm::AlarmConsumer>::to_object (::CORBA::Object_ptr &) const;
  template <>
  Tovufm_Export ::CORBA::Boolean
  Any_Impl_T< ::Tovufm::AlarmSupplier>::to_object (::CORBA::Object_ptr &) const;
  template <>
  Tovufm_Export ::CORBA::Boolean
  Any_Impl_T< ::Tovufm::NorthboundFaultManager>::to_object (::CORBA::Object_ptr &) const;
}

Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::AlarmConsumer_ptr);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::AlarmConsumer_ptr *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::AlarmConsumer_ptr &);

Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::AlarmSupplier_ptr);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::AlarmSupplier_ptr *);
Tovufm_Export ::CORBA::Boolean operator>>= (const ::CORBA::Any &, Tovufm::AlarmSupplier_ptr &);

Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::NorthboundFaultManager_ptr);
Tovufm_Export void operator<<= (::CORBA::Any &, Tovufm::NorthboundFaultManager_ptr *);
Tovufm_Export ::CORBA::Boolean
operator>>= (const ::CORBA::Any &, Tovufm::NorthboundFaultManager_ptr &);

#endif /* TOVUFM_ANY_REFERENCES_ANY_H */
