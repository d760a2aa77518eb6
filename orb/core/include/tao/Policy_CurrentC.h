// CORBA::PolicyCurrent, where TAO programs include it from; it is declared with
// CORBA::PolicyManager.
#ifndef TAO_POLICY_CURRENTC_H
#define TAO_POLICY_CURRENTC_H

#include "tao/Policy_ManagerC.h"

#endif /* TAO_POLICY_CURRENTC_H */
