// Reference class of the interface NorthboundFaultManager, the fault manager: sessions, alarm queries, alarm handling, knowledge, statistics and filter conditions.
#ifndef TOVUFM_REFERENCES_NORTHBOUNDFAULTMANAGER_H
#define TOVUFM_REFERENCES_NORTHBOUNDFAULTMANAGER_H

#include "Tovufm_export.h"
#include "types/Types.h"
#include "references/AlarmSupplier.h"

#include "tao/Object.h"
#include "tao/Object_T.h"
#include "tao/Objref_VarOut_T.h"
#include "tao/CDR.h"

// Used only through pointers in this header, so their definitions need not be included.
class TAO_Stub;
class TAO_ORB_Core;
class TAO_Abstract_ServantBase;

namespace Tovufm
{
  // Declared ahead of its definition because the typedefs and the traits below need the name
  // first, and the class body in turn uses the typedefs.
  class NorthboundFaultManager;
  typedef NorthboundFaultManager *NorthboundFaultManager_ptr;
  // Owns one count and releases it when destroyed. Assigning a raw _ptr takes over that pointer's
  // count without adding one, so a borrowed reference has to go through _duplicate first.
  typedef TAO_Objref_Var_T<NorthboundFaultManager> NorthboundFaultManager_var;
  // Parameter type for returned references. Built from a _var, it first releases what the _var
  // held and resets it to nil.
  typedef TAO_Objref_Out_T<NorthboundFaultManager> NorthboundFaultManager_out;
}

namespace TAO
{
  // This specialisation has to be declared before anything instantiates the traits for this type.
  // The _var and _out templates reach the counting functions through it and so work while the
  // class is still incomplete.
  template <>
  struct Tovufm_Export Objref_Traits< ::Tovufm::NorthboundFaultManager>
  {
    static ::Tovufm::NorthboundFaultManager_ptr duplicate (::Tovufm::NorthboundFaultManager_ptr p);
    static void release (::Tovufm::NorthboundFaultManager_ptr p);
    static ::Tovufm::NorthboundFaultManager_ptr nil ();
    // Takes the reference as a parameter, so a nil one can be written too; the virtual marshal
    // needs an object to be called on.
    static ::CORBA::Boolean marshal (const ::Tovufm::NorthboundFaultManager_ptr p, TAO_OutputCDR &cdr);
  };
}

namespace Tovufm
{
  // An instance is a local proxy: calling an operation sends a request to the remote object. The
  // virtual base keeps a single CORBA::Object when a class combines several interfaces.
  class Tovufm_Export NorthboundFaultManager : public virtual ::CORBA::Object
  {
  public:
    // Narrow_Utils creates the proxies and needs access to the protected constructors.
    friend class TAO::Narrow_Utils<NorthboundFaultManager>;

    // These let template code name the reference types when it knows only the class.
    typedef NorthboundFaultManager_ptr _ptr_type;
    typedef NorthboundFaultManager_var _var_type;
    typedef NorthboundFaultManager_out _out_type;

    static NorthboundFaultManager_ptr _duplicate (NorthboundFaultManager_ptr obj);
    static void _tao_release (NorthboundFaultManager_ptr obj);
    static NorthboundFaultManager_ptr _narrow (::CORBA::Object_ptr obj);
    static NorthboundFaultManager_ptr _unchecked_narrow (::CORBA::Object_ptr obj);
    // Nil is a plain null pointer, so test a reference with CORBA::is_nil before calling an
    // operation on it.
    static NorthboundFaultManager_ptr _nil ()
    {
      return nullptr;
    }
    // The untyped parameter lets an Any keep this as a generic cleanup function for the reference
    // it holds.
    static void _tao_any_destructor (void *x);

    // The operations, in IDL order.
    virtual ::CORBA::Long queryAlarmExp (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::AlmInfoSeq & almInfos,
        ::Tovufm::NBAlmExpSeq_out almExps);

    virtual ::CORBA::Long queryAlarmExpByTimeStamp (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Long timeStamp,
        ::Tovufm::NBAlmExpSeq_out almExps);

    // The returned supplier is a new reference to a separate object, on which subscribe is then
    // called. The caller releases it or holds it in an AlarmSupplier_var.
    virtual ::CORBA::Long getAlarmSupplier (
        const ::Tovufm::OpInfo & opInfo,
        ::Tovufm::AlarmSupplier_out supplier);

    // The three chars share one type, as do the two longs, so swapped arguments compile without a
    // warning. Callers have to keep to the declared order.
    virtual ::CORBA::Long queryAlarmToFile (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Char code1,
        ::CORBA::Char code2,
        ::CORBA::Char code3,
        const ::Tovufm::CONDSeq & conditions,
        const char * text,
        ::CORBA::Long number1,
        ::CORBA::Long number2);

    virtual ::CORBA::Long endQueryAlarmToFile (
        const ::Tovufm::OpInfo & opInfo,
        const char * text);

    // errInfos arrives as a new sequence owned by the caller. The two acknowledge operations that
    // follow have no such output and report through the Long alone.
    virtual ::CORBA::Long clearNeAlarm (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::LGSeq & alarmCsns,
        const char * neText,
        ::Tovufm::AlarmOperateErrInfoSeq_out errInfos);

    virtual ::CORBA::Long acknowledgeNeAlarm (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::LGSeq & alarmCsns,
        const char * neText);

    virtual ::CORBA::Long deAcknowledgeNeAlarm (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::LGSeq & alarmCsns,
        const char * neText);

    // The parameters are identical to those of checkActiveNeAlarm, so choosing the wrong one of
    // the two goes unnoticed by the compiler.
    virtual ::CORBA::Long checkCurrentNeAlarm (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::LGSeq & alarmCsns,
        const char * neText,
        ::Tovufm::FailReasonSeq_out failReasons);

    virtual ::CORBA::Long checkActiveNeAlarm (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::LGSeq & alarmCsns,
        const char * neText,
        ::Tovufm::FailReasonSeq_out failReasons);

    // The class declares no data members, so a login leaves nothing behind in the proxy; opInfo
    // has to be passed again with each later operation.
    virtual ::CORBA::Long login (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::AlmEfdCond & efdCond);

    virtual ::CORBA::Long logout (
        const ::Tovufm::OpInfo & opInfo);

    // Long_out is a reference to the caller's own variable: nothing is allocated, and the value is
    // meaningful only if the call returns without an exception.
    virtual ::CORBA::Long startQueryAlarm (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Char code1,
        ::CORBA::Char code2,
        ::CORBA::Char code3,
        const ::Tovufm::QueryCond & queryCond,
        ::CORBA::Long_out outNumber);

    // The three ex parameters come before outNumber, so a startQueryAlarm call cannot be converted
    // by appending arguments at the end.
    virtual ::CORBA::Long startQueryAlarmEX (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Char code1,
        ::CORBA::Char code2,
        ::CORBA::Char code3,
        const ::Tovufm::QueryCond & queryCond,
        const char * exText1,
        const char * exText2,
        const ::Tovufm::LGSeq & exNumbers,
        ::CORBA::Long_out outNumber);

    // The two outputs differ in ownership: almRecords arrives as a heap sequence the caller
    // releases, while bufferInfo is fixed-size and is filled in the caller's own record.
    virtual ::CORBA::Long getQueryAlarmData (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Char code,
        ::CORBA::Long number1,
        ::CORBA::Long number2,
        ::Tovufm::AlmRecordSeq_out almRecords,
        ::Tovufm::BufferInfo_out bufferInfo);

    virtual ::CORBA::Long endQueryAlarm (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Char code);

    virtual ::CORBA::Long startExternalQuery (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Char code1,
        ::CORBA::Char code2,
        ::CORBA::Char code3,
        const ::Tovufm::QueryCond & queryCond,
        ::CORBA::Long_out outNumber);

    // Unlike getQueryAlarmData, this returns no BufferInfo, and its records have a type of their
    // own.
    virtual ::CORBA::Long getExternalQueryData (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Char code,
        ::CORBA::Long number1,
        ::CORBA::Long number2,
        ::Tovufm::ExternalAlarmRecordSeq_out externalRecords);

    virtual ::CORBA::Long endExternalQuery (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Char code);

    virtual ::CORBA::Long acknowledgeAlarm (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::LGSeq & alarmCsns);

    virtual ::CORBA::Long clearAlarm (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::LGSeq & alarmCsns,
        ::Tovufm::AlarmOperateErrInfoSeq_out errInfos);

    virtual ::CORBA::Long setAlarmKnowledge (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::NBAlmKnowlgSeq & almKnowlgs);

    // Nothing in the signature ties a position in almRecords to one in alarmCsns, so match records
    // by their content and not by index.
    virtual ::CORBA::Long getAlmsByCsns (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::LGSeq & alarmCsns,
        ::Tovufm::AlmRecordSeq_out almRecords);

    virtual ::CORBA::Long statisticAlarm (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::NBStatFilter & statFilter,
        const ::Tovufm::StatItem & statItem,
        ::Tovufm::NBStatResult_out statResult);

    virtual ::CORBA::Long statisticAlarmEX (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::NBStatFilter & statFilter,
        const ::Tovufm::StatItem & statItem,
        const char * exText1,
        const char * exText2,
        const ::Tovufm::LGSeq & exNumbers,
        ::Tovufm::NBStatResult_out statResult);

    virtual ::CORBA::Long confirmAlarm (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::LGSeq & alarmCsns,
        ::Tovufm::AlarmOperateErrInfoSeq_out errInfos);

    virtual ::CORBA::Long unConfirmAlarm (
        const ::Tovufm::OpInfo & opInfo,
        const ::Tovufm::LGSeq & alarmCsns,
        ::Tovufm::AlarmOperateErrInfoSeq_out errInfos);

    virtual ::CORBA::Long addNBAlarmComment (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Long number1,
        ::CORBA::Long number2,
        const char * comment);

    // Both texts come back as heap strings that the caller frees with CORBA::string_free or holds
    // in a String_var; outNumber needs no cleanup.
    virtual ::CORBA::Long getNBAlarmComment (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Long number1,
        ::CORBA::Long number2,
        ::CORBA::Long_out outNumber,
        ::CORBA::String_out outText1,
        ::CORBA::String_out outText2);

    virtual ::CORBA::Long updateNBAlarmComment (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Long number1,
        ::CORBA::Long number2,
        const char * comment);

    // Takes three longs where endBatchOperation takes two; their order is again not checked by the
    // compiler.
    virtual ::CORBA::Long startBatchOperation (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Long number1,
        ::CORBA::Long number2,
        ::CORBA::Long number3);

    virtual ::CORBA::Long endBatchOperation (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Long number1,
        ::CORBA::Long number2);

    virtual ::CORBA::Long filtrateConditionOperation (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Long number,
        const ::Tovufm::FilterCondSeq & filterConds,
        ::Tovufm::stCommonFailInfoSeq_out failInfos);

    virtual ::CORBA::Long queryFiltrateCondition (
        const ::Tovufm::OpInfo & opInfo,
        ::CORBA::Char code,
        const ::Tovufm::StrSeq & texts,
        ::Tovufm::FilterCondSeq_out filterConds);

    // These override CORBA::Object, so code that holds only an Object_ptr still gets the answers
    // for this interface.
    virtual ::CORBA::Boolean _is_a (const char *type_id);
    virtual const char *_interface_repository_id () const;
    virtual ::CORBA::Boolean marshal (TAO_OutputCDR &cdr);

  protected:
    // CORBA::Object is a virtual base, so a class derived further has to initialise it itself; the
    // base arguments given by these constructors are then ignored.
    NorthboundFaultManager ();
    // Keeps just the IOR. The is_evaluated check at the start of an operation completes such a
    // proxy on first use.
    NorthboundFaultManager (::IOP::IOR *ior, TAO_ORB_Core *orb_core);
    // Wraps a stub that already exists, so the proxy counts as evaluated from the start.
    NorthboundFaultManager (TAO_Stub *objref, ::CORBA::Boolean _tao_collocated = false,
                            TAO_Abstract_ServantBase *servant = nullptr, TAO_ORB_Core *orb_core = nullptr);
    // Protected so that callers cannot delete a reference; the proxy goes away when its last count
    // is released.
    virtual ~NorthboundFaultManager ();

  private:
    // A copied proxy would bypass the reference count; use _duplicate for a further reference.
    NorthboundFaultManager (const NorthboundFaultManager &) = delete;
    void operator= (const NorthboundFaultManager &) = delete;
  };
}

Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::NorthboundFaultManager_ptr);
// Overwrites the pointer without releasing what it held, so pass one that owns nothing.
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::NorthboundFaultManager_ptr &);

#endif /* TOVUFM_REFERENCES_NORTHBOUNDFAULTMANAGER_H */
