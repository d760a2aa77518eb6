// The ORB's server side as TAO users include it: the POA and its manager, servants,
// object ids and the server-request interface skeletons are written against.
//
//   CORBA::Object_var obj = orb->resolve_initial_references ("RootPOA");
//   PortableServer::POA_var poa = PortableServer::POA::_narrow (obj.in ());
//   PortableServer::POAManager_var manager = poa->the_POAManager ();
//   manager->activate ();
//   My_Servant servant;                                  // derives from a skeleton
//   PortableServer::ObjectId_var id = poa->activate_object (&servant);
//   CORBA::Object_var ref = poa->id_to_reference (id.in ());
//   orb->run ();
#ifndef TAO_PORTABLESERVER_PORTABLESERVER_H
#define TAO_PORTABLESERVER_PORTABLESERVER_H

#include "tao/PortableServer/PS_ForwardC.h"
#include "tao/PortableServer/POAManagerC.h"
#include "tao/PortableServer/POAC.h"
#include "tao/PortableServer/PS_CurrentC.h"
#include "tao/PortableServer/Servant_Base.h"
#include "tao/PortableServer/Server_Request.h"

#endif /* TAO_PORTABLESERVER_PORTABLESERVER_H */
