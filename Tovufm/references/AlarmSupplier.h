// Reference class of the interface AlarmSupplier, the sending end of the alarm push channel: consumers subscribe to it.
#ifndef TOVUFM_REFERENCES_ALARMSUPPLIER_H
#define TOVUFM_REFERENCES_ALARMSUPPLIER_H

#include "Tovufm_export.h"
#include "types/Types.h"
#include "references/AlarmConsumer.h"

#include "tao/Object.h"
#include "tao/Object_T.h"
#include "tao/Objref_VarOut_T.h"
#include "tao/CDR.h"

// Declares the client's handle on a supplier, through which a consumer reference and a sequence of
// conditions are sent and a long comes back. The consumer's header is needed because subscribe
// takes an AlarmConsumer_ptr. Callers hold a counted pointer or a _var and cannot construct or
// delete the object themselves.
class TAO_Stub;
class TAO_ORB_Core;
class TAO_Abstract_ServantBase;

namespace Tovufm
{
  class AlarmSupplier;
  typedef AlarmSupplier *AlarmSupplier_ptr;
  typedef TAO_Objref_Var_T<AlarmSupplier> AlarmSupplier_var;
  typedef TAO_Objref_Out_T<AlarmSupplier> AlarmSupplier_out;
}

namespace TAO
{
  template <>
  struct Tovufm_Export Objref_Traits< ::Tovufm::AlarmSupplier>
  {
    static ::Tovufm::AlarmSupplier_ptr duplicate (::Tovufm::AlarmSupplier_ptr p);
    static void release (::Tovufm::AlarmSupplier_ptr p);
    static ::Tovufm::AlarmSupplier_ptr nil ();
    // The const applies to the pointer, not to the object behind it, so the non-constant virtual
    // marshal can still be called through p.
    static ::CORBA::Boolean marshal (const ::Tovufm::AlarmSupplier_ptr p, TAO_OutputCDR &cdr);
  };
}

namespace Tovufm
{
  // Because CORBA::Object is a virtual base, a static_cast from Object_ptr down to this class does
  // not compile; use _narrow or _unchecked_narrow.
  class Tovufm_Export AlarmSupplier : public virtual ::CORBA::Object
  {
  public:
    friend class TAO::Narrow_Utils<AlarmSupplier>;

    typedef AlarmSupplier_ptr _ptr_type;
    typedef AlarmSupplier_var _var_type;
    typedef AlarmSupplier_out _out_type;

    static AlarmSupplier_ptr _duplicate (AlarmSupplier_ptr obj);
    static void _tao_release (AlarmSupplier_ptr obj);
    static AlarmSupplier_ptr _narrow (::CORBA::Object_ptr obj);
    // Skips the type check that _narrow makes, so the caller must already know that the object
    // supports this interface.
    static AlarmSupplier_ptr _unchecked_narrow (::CORBA::Object_ptr obj);
    static AlarmSupplier_ptr _nil ()
    {
      return nullptr;
    }
    static void _tao_any_destructor (void *x);

    // The operations, in IDL order.
    virtual ::CORBA::Long subscribe (
        ::Tovufm::AlarmConsumer_ptr consumer,
        const ::Tovufm::CONDSeq & conditions);

    virtual void disconnectSupplier ();

    virtual void shakeHandWithSupplier ();

    virtual ::CORBA::Boolean _is_a (const char *type_id);
    virtual const char *_interface_repository_id () const;
    virtual ::CORBA::Boolean marshal (TAO_OutputCDR &cdr);

  protected:
    AlarmSupplier ();
    AlarmSupplier (::IOP::IOR *ior, TAO_ORB_Core *orb_core);
    // With only a stub given, the defaults describe a reference that is not collocated and has no
    // local servant.
    AlarmSupplier (TAO_Stub *objref, ::CORBA::Boolean _tao_collocated = false,
                   TAO_Abstract_ServantBase *servant = nullptr, TAO_ORB_Core *orb_core = nullptr);
    virtual ~AlarmSupplier ();

  private:
    AlarmSupplier (const AlarmSupplier &) = delete;
    void operator= (const AlarmSupplier &) = delete;
  };
}

Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::AlarmSupplier_ptr);
// The extracted reference carries a count the caller must release; passing the out () of an
// AlarmSupplier_var leaves that to the _var.
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::AlarmSupplier_ptr &);

#endif /* TOVUFM_REFERENCES_ALARMSUPPLIER_H */
