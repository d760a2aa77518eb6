// TAO's own policy names, where TAO programs include them from: the connection time-out
// policy (TAO::CONNECTION_TIMEOUT_POLICY_TYPE, TAO::ConnectionTimeoutPolicy) is declared
// with the time-out policies of CORBA Messaging (tao/Messaging/Messaging.h).
#ifndef TAO_TAOC_H
#define TAO_TAOC_H

#include "tao/Messaging/Messaging.h"

#endif /* TAO_TAOC_H */
