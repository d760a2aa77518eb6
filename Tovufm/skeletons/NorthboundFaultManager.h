// Skeleton of the interface NorthboundFaultManager: a servant that serves the fault
// manager derives from it and implements the 34 operations.
#ifndef TOVUFM_SKELETONS_NORTHBOUNDFAULTMANAGER_H
#define TOVUFM_SKELETONS_NORTHBOUNDFAULTMANAGER_H

#include "skeletons/TovufmS_export.h"
#include "references/NorthboundFaultManager.h"

#include "tao/PortableServer/Servant_Base.h"

namespace POA_Tovufm
{
  // Inheritance is virtual so that a servant combining several skeletons still has a single
  // ServantBase. All operations are pure virtual, so a servant class that misses one, or gets a
  // signature slightly wrong, stays abstract and cannot be instantiated.
  class TovufmS_Export NorthboundFaultManager : public virtual ::PortableServer::ServantBase
  {
  public:
    // These three names let a template written over a skeleton type reach the matching client-side
    // types without knowing the interface.
    typedef ::Tovufm::NorthboundFaultManager _stub_type;
    typedef ::Tovufm::NorthboundFaultManager_ptr _stub_ptr_type;
    // The _var form releases its reference when it goes out of scope; the _ptr form above does
    // not.
    typedef ::Tovufm::NorthboundFaultManager_var _stub_var_type;

    // Virtual, so that a servant deleted through a ServantBase pointer runs its own destructor.
    virtual ~NorthboundFaultManager ();

    /// The servant's reference, activating it in _default_POA () when it is not active.
    ::Tovufm::NorthboundFaultManager_ptr _this ();

    ::CORBA::Boolean _is_a (const char *logical_type_id) override;
    // The string belongs to the skeleton and lives as long as the library is loaded.
    const char *_interface_repository_id () const override;
    // Serves one request from the operation name to the reply. An operation name that nobody knows
    // leaves as BAD_OPERATION, and an exception raised by the upcall passes through to the caller.
    void _dispatch (TAO_ServerRequest &request) override;

    // The operations, in IDL order.
    virtual ::CORBA::Long queryAlarmExp (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::AlmInfoSeq & almInfos,
        ::Tovufm::NBAlmExpSeq_out almExps) = 0;

    // By the CORBA mapping the servant allocates the out sequence and assigns it to almExps, and
    // the caller frees it. When nothing is found it still has to be an empty sequence, not a null
    // pointer.
    virtual ::CORBA::Long queryAlarmExpByTimeStamp (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Long timeStamp,
        ::Tovufm::NBAlmExpSeq_out almExps) = 0;

    // The upcall releases the reference it gets through supplier once the reply is sent. A servant
    // that keeps the supplier for itself therefore has to hand out a duplicate, or it loses its
    // own reference.
    virtual ::CORBA::Long getAlarmSupplier (
        const ::Tovufm::OpInfo & opInfo,
        ::Tovufm::AlarmSupplier_out supplier) = 0;

    // The structures, conditions and text belong to the upcall and are freed when it returns. A
    // servant that goes on writing the file afterwards has to copy what it needs.
    virtual ::CORBA::Long queryAlarmToFile (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Char code1,
        ::CORBA::Char code2,
        ::CORBA::Char code3,
        const ::Tovufm::CONDSeq & conditions,
        const char * text,
        ::CORBA::Long number1,
        ::CORBA::Long number2) = 0;

    // The text is lent for the duration of the call, as in queryAlarmToFile.
    virtual ::CORBA::Long endQueryAlarmToFile (
        const ::Tovufm::OpInfo & opInfo,
        const char * text) = 0;

    // The error list is a variable-size out value, so the servant allocates it even when there are
    // no errors to report.
    virtual ::CORBA::Long clearNeAlarm (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::LGSeq & alarmCsns,
        const char * neText,
        ::Tovufm::AlarmOperateErrInfoSeq_out errInfos) = 0;

    // There is no out-value here, so the returned number is all the caller learns about the
    // outcome, short of an exception. clearNeAlarm, in contrast, can report errors in a list.
    virtual ::CORBA::Long acknowledgeNeAlarm (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::LGSeq & alarmCsns,
        const char * neText) = 0;

    virtual ::CORBA::Long deAcknowledgeNeAlarm (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::LGSeq & alarmCsns,
        const char * neText) = 0;

    // failReasons pairs a serial number with an error code in each element; the servant allocates
    // the sequence, empty if there is nothing to report.
    virtual ::CORBA::Long checkCurrentNeAlarm (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::LGSeq & alarmCsns,
        const char * neText,
        ::Tovufm::FailReasonSeq_out failReasons) = 0;

    virtual ::CORBA::Long checkActiveNeAlarm (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::LGSeq & alarmCsns,
        const char * neText,
        ::Tovufm::FailReasonSeq_out failReasons) = 0;

    // efdCond is lent for the call; a servant that filters later events by it has to keep a copy.
    virtual ::CORBA::Long login (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::AlmEfdCond & efdCond) = 0;

    virtual ::CORBA::Long logout (
        const ::Tovufm::OpInfo & opInfo) = 0;

    // outNumber refers to a variable of the upcall that starts at 0, so a servant that does not
    // assign it sends 0 to the client.
    virtual ::CORBA::Long startQueryAlarm (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Char code1,
        ::CORBA::Char code2,
        ::CORBA::Char code3,
        const ::Tovufm::QueryCond & queryCond,
        ::CORBA::Long_out outNumber) = 0;

    // The two texts and the number sequence stand between queryCond and the out-value. This order
    // is the wire order, which the upcall's reads have to follow.
    virtual ::CORBA::Long startQueryAlarmEX (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Char code1,
        ::CORBA::Char code2,
        ::CORBA::Char code3,
        const ::Tovufm::QueryCond & queryCond,
        const char * exText1,
        const char * exText2,
        const ::Tovufm::LGSeq & exNumbers,
        ::CORBA::Long_out outNumber) = 0;

    // The two out-values differ in ownership: almRecords is a sequence the servant allocates,
    // while bufferInfo has two longs, is of fixed size and is filled in place.
    virtual ::CORBA::Long getQueryAlarmData (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Char code,
        ::CORBA::Long number1,
        ::CORBA::Long number2,
        ::Tovufm::AlmRecordSeq_out almRecords,
        ::Tovufm::BufferInfo_out bufferInfo) = 0;

    virtual ::CORBA::Long endQueryAlarm (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Char code) = 0;

    virtual ::CORBA::Long startExternalQuery (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Char code1,
        ::CORBA::Char code2,
        ::CORBA::Char code3,
        const ::Tovufm::QueryCond & queryCond,
        ::CORBA::Long_out outNumber) = 0;

    // The records have to be allocated even for an empty page, since the upcall answers a null
    // pointer with MARSHAL although the servant has run.
    virtual ::CORBA::Long getExternalQueryData (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Char code,
        ::CORBA::Long number1,
        ::CORBA::Long number2,
        ::Tovufm::ExternalAlarmRecordSeq_out externalRecords) = 0;

    virtual ::CORBA::Long endExternalQuery (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Char code) = 0;

    virtual ::CORBA::Long acknowledgeAlarm (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::LGSeq & alarmCsns) = 0;

    virtual ::CORBA::Long clearAlarm (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::LGSeq & alarmCsns,
        ::Tovufm::AlarmOperateErrInfoSeq_out errInfos) = 0;

    virtual ::CORBA::Long setAlarmKnowledge (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::NBAlmKnowlgSeq & almKnowlgs) = 0;

    virtual ::CORBA::Long getAlmsByCsns (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::LGSeq & alarmCsns,
        ::Tovufm::AlmRecordSeq_out almRecords) = 0;

    // The result structure contains sequences, which makes it variable-size: the servant allocates
    // the whole structure and hands over its ownership.
    virtual ::CORBA::Long statisticAlarm (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::NBStatFilter & statFilter,
        const ::Tovufm::StatItem & statItem,
        ::Tovufm::NBStatResult_out statResult) = 0;

    virtual ::CORBA::Long statisticAlarmEX (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::NBStatFilter & statFilter,
        const ::Tovufm::StatItem & statItem,
        const char * exText1,
        const char * exText2,
        const ::Tovufm::LGSeq & exNumbers,
        ::Tovufm::NBStatResult_out statResult) = 0;

    virtual ::CORBA::Long confirmAlarm (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::LGSeq & alarmCsns,
        ::Tovufm::AlarmOperateErrInfoSeq_out errInfos) = 0;

    virtual ::CORBA::Long unConfirmAlarm (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::LGSeq & alarmCsns,
        ::Tovufm::AlarmOperateErrInfoSeq_out errInfos) = 0;

    virtual ::CORBA::Long addNBAlarmComment (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Long number1,
        ::CORBA::Long number2,
        const char * comment) = 0;

    // Both out strings pass to the caller, so they have to come from CORBA::string_dup or
    // string_alloc. A text that does not exist is returned as an empty string, because the mapping
    // does not allow a null one.
    virtual ::CORBA::Long getNBAlarmComment (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Long number1,
        ::CORBA::Long number2,
        ::CORBA::Long_out outNumber,
        ::CORBA::String_out outText1,
        ::CORBA::String_out outText2) = 0;

    virtual ::CORBA::Long updateNBAlarmComment (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Long number1,
        ::CORBA::Long number2,
        const char * comment) = 0;

    virtual ::CORBA::Long startBatchOperation (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Long number1,
        ::CORBA::Long number2,
        ::CORBA::Long number3) = 0;

    virtual ::CORBA::Long endBatchOperation (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Long number1,
        ::CORBA::Long number2) = 0;

    virtual ::CORBA::Long filtrateConditionOperation (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Long number,
        const ::Tovufm::FilterCondSeq & filterConds,
        ::Tovufm::stCommonFailInfoSeq_out failInfos) = 0;

    // The servant allocates filterConds and gives it up; the texts are lent and end with the call.
    virtual ::CORBA::Long queryFiltrateCondition (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Char code,
        const ::Tovufm::StrSeq & texts,
        ::Tovufm::FilterCondSeq_out filterConds) = 0;

  protected:
    // The constructors and the assignment are protected, so the skeleton part can be made or
    // copied just as part of a derived servant.
    NorthboundFaultManager ();
    NorthboundFaultManager (const NorthboundFaultManager &);
    NorthboundFaultManager &operator= (const NorthboundFaultManager &);
  };
}

#endif /* TOVUFM_SKELETONS_NORTHBOUNDFAULTMANAGER_H */
