// The upcalls of the three skeletons, one per operation: each reads the operation's
// in-values from @a request, calls @a servant and writes the reply. The skeletons' tables
// refer to them; they are the library's own and not exported.
#ifndef TOVUFM_SKELETONS_UPCALLS_H
#define TOVUFM_SKELETONS_UPCALLS_H

#include "skeletons/AlarmConsumer.h"
#include "skeletons/AlarmSupplier.h"
#include "skeletons/NorthboundFaultManager.h"

namespace POA_Tovufm
{
  namespace upcall
  {
    // AlarmConsumer
    void pushAlarm (TAO_ServerRequest &request, AlarmConsumer &servant);
    // Takes no in-values and has no result, so the reply goes out with no values written to it. It
    // is sent after the servant's call returns.
    void disconnectConsumer (TAO_ServerRequest &request, AlarmConsumer &servant);
    void shakeHandWithConsumer (TAO_ServerRequest &request, AlarmConsumer &servant);

    // AlarmSupplier
    void subscribe (TAO_ServerRequest &request, AlarmSupplier &servant);
    // Its servant type is AlarmSupplier, so it fits a table of Entry<AlarmSupplier> and the
    // compiler rejects it in any other skeleton's table.
    void disconnectSupplier (TAO_ServerRequest &request, AlarmSupplier &servant);
    void shakeHandWithSupplier (TAO_ServerRequest &request, AlarmSupplier &servant);

    // NorthboundFaultManager
    void queryAlarmExp (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    // The functions below share the signature of Entry::run for NorthboundFaultManager, which is
    // what lets their addresses stand in the table of _dispatch. A new operation needs a
    // declaration here, a definition and a table entry; without the entry the code still builds,
    // but requests for it end in BAD_OPERATION.
    void queryAlarmExpByTimeStamp (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    // Replies with an object reference that the upcall releases once it has been sent.
    void getAlarmSupplier (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void queryAlarmToFile (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void endQueryAlarmToFile (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    // The request is passed by reference and has to outlive the call, since both its input stream
    // and its reply stream are used.
    void clearNeAlarm (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void acknowledgeNeAlarm (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void deAcknowledgeNeAlarm (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void checkCurrentNeAlarm (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void checkActiveNeAlarm (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void login (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    // An exception thrown by the servant is not caught in the upcall; it travels back through
    // dispatch and _dispatch.
    void logout (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void startQueryAlarm (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void startQueryAlarmEX (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    // Has two out-values besides the result; their order in the reply is the order of the IDL
    // declaration, records first and then the buffer data.
    void getQueryAlarmData (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void endQueryAlarm (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void startExternalQuery (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void getExternalQueryData (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void endExternalQuery (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void acknowledgeAlarm (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void clearAlarm (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void setAlarmKnowledge (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    // Answers from a list of serial numbers in one call, without the start, get and end steps of
    // the queries above.
    void getAlmsByCsns (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void statisticAlarm (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void statisticAlarmEX (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void confirmAlarm (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void unConfirmAlarm (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void addNBAlarmComment (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void getNBAlarmComment (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void updateNBAlarmComment (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void startBatchOperation (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void endBatchOperation (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    void filtrateConditionOperation (TAO_ServerRequest &request, NorthboundFaultManager &servant);
    // No upcall returns a status: dispatch reports true as soon as the name has matched, and
    // failures show up as exceptions.
    void queryFiltrateCondition (TAO_ServerRequest &request, NorthboundFaultManager &servant);
  }
}

#endif /* TOVUFM_SKELETONS_UPCALLS_H */
