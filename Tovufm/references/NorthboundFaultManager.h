// Reference class of the interface NorthboundFaultManager, the fault manager: sessions, alarm queries, alarm handling, knowledge, statistics and filter conditions.
#ifndef TOVUFM_REFERENCES_NORTHBOUNDFAULTMANAGER_H
#define TOVUFM_REFERENCES_NORTHBOUNDFAULTMANAGER_H

#include "Tovufm_export.h"

#include "tao/Object.h"
#include "tao/Object_T.h"
#include "tao/Objref_VarOut_T.h"
#include "tao/CDR.h"

class TAO_Stub;
class TAO_ORB_Core;
class TAO_Abstract_ServantBase;

namespace Tovufm
{
  class NorthboundFaultManager;
  typedef NorthboundFaultManager *NorthboundFaultManager_ptr;
  typedef TAO_Objref_Var_T<NorthboundFaultManager> NorthboundFaultManager_var;
  typedef TAO_Objref_Out_T<NorthboundFaultManager> NorthboundFaultManager_out;
}

namespace TAO
{
  template <>
  struct Tovufm_Export Objref_Traits< ::Tovufm::NorthboundFaultManager>
  {
    static ::Tovufm::NorthboundFaultManager_ptr duplicate (::Tovufm::NorthboundFaultManager_ptr p);
    static void release (::Tovufm::NorthboundFaultManager_ptr p);
    static ::Tovufm::NorthboundFaultManager_ptr nil ();
    static ::CORBA::Boolean marshal (const ::Tovufm::NorthboundFaultManager_ptr p, TAO_OutputCDR &cdr);
  };
}

namespace Tovufm
{
  class Tovufm_Export NorthboundFaultManager : public virtual ::CORBA::Object
  {
  public:
    friend class TAO::Narrow_Utils<NorthboundFaultManager>;

    typedef NorthboundFaultManager_ptr _ptr_type;
    typedef NorthboundFaultManager_var _var_type;
    typedef NorthboundFaultManager_out _out_type;

    static NorthboundFaultManager_ptr _duplicate (NorthboundFaultManager_ptr obj);
    static void _tao_release (NorthboundFaultManager_ptr obj);
    static NorthboundFaultManager_ptr _narrow (::CORBA::Object_ptr obj);
    static NorthboundFaultManager_ptr _unchecked_narrow (::CORBA::Object_ptr obj);
    static NorthboundFaultManager_ptr _nil ()
    {
      return nullptr;
    }
    static void _tao_any_destructor (void *x);

    virtual ::CORBA::Boolean _is_a (const char *type_id);
    virtual const char *_interface_repository_id () const;
    virtual ::CORBA::Boolean marshal (TAO_OutputCDR &cdr);

  protected:
    NorthboundFaultManager ();
    NorthboundFaultManager (::IOP::IOR *ior, TAO_ORB_Core *orb_core);
    NorthboundFaultManager (TAO_Stub *objref, ::CORBA::Boolean _tao_collocated = false,
                            TAO_Abstract_ServantBase *servant = nullptr, TAO_ORB_Core *orb_core = nullptr);
    virtual ~NorthboundFaultManager ();

  private:
    NorthboundFaultManager (const NorthboundFaultManager &) = delete;
    void operator= (const NorthboundFaultManager &) = delete;
  };
}

Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::NorthboundFaultManager_ptr);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::NorthboundFaultManager_ptr &);

#endif /* TOVUFM_REFERENCES_NORTHBOUNDFAULTMANAGER_H */
