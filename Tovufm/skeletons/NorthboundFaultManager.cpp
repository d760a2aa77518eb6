/*
 * Routes an incoming request that names a fault manager operation to the upcall that serves it,
 * and tells the ORB which interface the servant has. _dispatch searches a static table by
 * operation name; a hit runs the upcall, which decodes the in-values, calls the servant and
 * replies, while a miss goes to _dispatch_builtin and ends in BAD_OPERATION if that declines too.
 * _is_a and _interface_repository_id answer from one shared constant, so they cannot disagree. The
 * skeleton adds no data of its own, so there is nothing here for copying or assignment to carry
 * over.
 */
#include "skeletons/NorthboundFaultManager.h"
#include "skeletons/Upcalls.h"
#include "skeletons/UpcallTable.h"

#include "tao/SystemException.h"

#include <cstring>

namespace
{
  // The same text stands in the interface's type code in TypeCodes.cpp. Ids are compared octet by
  // octet, so a change in one place alone makes the two describe different interfaces.
  const char repository_id[] = "IDL:Tovufm/NorthboundFaultManager:1.0";
}

// ---------------------------------------------------------------------- life cycle

POA_Tovufm::NorthboundFaultManager::NorthboundFaultManager ()
{
}

// ServantBase is a virtual base, so the most derived servant class constructs it and this
// initializer is skipped there. A servant that writes its own copy constructor has to name
// ServantBase itself to have that part copied.
POA_Tovufm::NorthboundFaultManager::NorthboundFaultManager (const NorthboundFaultManager &rhs)
  : ::PortableServer::ServantBase (rhs)
{
}

POA_Tovufm::NorthboundFaultManager &
POA_Tovufm::NorthboundFaultManager::operator= (const NorthboundFaultManager &)
{
  // The right-hand side is ignored, its ServantBase part included, so assignment leaves the
  // skeleton part of the target as it was.
  return *this;
}

POA_Tovufm::NorthboundFaultManager::~NorthboundFaultManager ()
{
}

// ---------------------------------------------------------------------- identity

::Tovufm::NorthboundFaultManager_ptr
POA_Tovufm::NorthboundFaultManager::_this ()
{
  ::CORBA::Object_var object = this->_this_object ();
  // The narrow is unchecked because the servant's type is already known here. The _var gives up
  // its own reference on return; the caller owns the result and has to release it.
  return ::Tovufm::NorthboundFaultManager::_unchecked_narrow (object.in ());
}

::CORBA::Boolean
POA_Tovufm::NorthboundFaultManager::_is_a (const char *logical_type_id)
{
  // The null test comes first because strcmp must not see a null pointer; null yields false. Two
  // ids yield true, this interface's and CORBA::Object's, so "IDL:Tovufm/AlarmSupplier:1.0" yields
  // false.
  return logical_type_id != nullptr
         && (std::strcmp (logical_type_id, repository_id) == 0
             || std::strcmp (logical_type_id, "IDL:omg.org/CORBA/Object:1.0") == 0);
}

// The pointer leads to a static array, so the caller must not free it.
const char *
POA_Tovufm::NorthboundFaultManager::_interface_repository_id () const
{
  return repository_id;
}

// ---------------------------------------------------------------------- dispatch

void
POA_Tovufm::NorthboundFaultManager::_dispatch (TAO_ServerRequest &request)
{
  // The operations in IDL order; the upcalls are in the *Upcalls.cpp files.
  static const upcall::Entry<NorthboundFaultManager> operations[] =
    {
      { "queryAlarmExp", 13, &upcall::queryAlarmExp },
      { "queryAlarmExpByTimeStamp", 24, &upcall::queryAlarmExpByTimeStamp },
      { "getAlarmSupplier", 16, &upcall::getAlarmSupplier },
      { "queryAlarmToFile", 16, &upcall::queryAlarmToFile },
      { "endQueryAlarmToFile", 19, &upcall::endQueryAlarmToFile },
      { "clearNeAlarm", 12, &upcall::clearNeAlarm },
      { "acknowledgeNeAlarm", 18, &upcall::acknowledgeNeAlarm },
      { "deAcknowledgeNeAlarm", 20, &upcall::deAcknowledgeNeAlarm },
      { "checkCurrentNeAlarm", 19, &upcall::checkCurrentNeAlarm },
      { "checkActiveNeAlarm", 18, &upcall::checkActiveNeAlarm },
      { "login", 5, &upcall::login },
      { "logout", 6, &upcall::logout },
      { "startQueryAlarm", 15, &upcall::startQueryAlarm },
      { "startQueryAlarmEX", 17, &upcall::startQueryAlarmEX },
      { "getQueryAlarmData", 17, &upcall::getQueryAlarmData },
      { "endQueryAlarm", 13, &upcall::endQueryAlarm },
      { "startExternalQuery", 18, &upcall::startExternalQuery },
      { "getExternalQueryData", 20, &upcall::getExternalQueryData },
      { "endExternalQuery", 16, &upcall::endExternalQuery },
      { "acknowledgeAlarm", 16, &upcall::acknowledgeAlarm },
      { "clearAlarm", 10, &upcall::clearAlarm },
      { "setAlarmKnowledge", 17, &upcall::setAlarmKnowledge },
      { "getAlmsByCsns", 13, &upcall::getAlmsByCsns },
      { "statisticAlarm", 14, &upcall::statisticAlarm },
      { "statisticAlarmEX", 16, &upcall::statisticAlarmEX },
      { "confirmAlarm", 12, &upcall::confirmAlarm },
      { "unConfirmAlarm", 14, &upcall::unConfirmAlarm },
      { "addNBAlarmComment", 17, &upcall::addNBAlarmComment },
      { "getNBAlarmComment", 17, &upcall::getNBAlarmComment },
      { "updateNBAlarmComment", 20, &upcall::updateNBAlarmComment },
      { "startBatchOperation", 19, &upcall::startBatchOperation },
      { "endBatchOperation", 17, &upcall::endBatchOperation },
      { "filtrateConditionOperation", 26, &upcall::filtrateConditionOperation },
      { "queryFiltrateCondition", 22, &upcall::queryFiltrateCondition },
    };

  // The built-in operations are tried after the table has no match. COMPLETED_NO tells the client
  // that no operation ran. A table length counts the characters without the final null, as 5 for
  // login; an entry with a wrong length would never match and its operation would end here.
  if (!upcall::dispatch (operations, request, *this) && !this->_dispatch_builtin (request))
    throw ::CORBA::BAD_OPERATION (0, ::CORBA::COMPLETED_NO);
}
