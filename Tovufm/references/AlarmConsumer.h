// Reference class of the interface AlarmConsumer, the receiving end of the alarm push channel: alarm events are pushed to it.
#ifndef TOVUFM_REFERENCES_ALARMCONSUMER_H
#define TOVUFM_REFERENCES_ALARMCONSUMER_H

#include "Tovufm_export.h"
#include "types/Types.h"

#include "tao/Object.h"
#include "tao/Object_T.h"
#include "tao/Objref_VarOut_T.h"
#include "tao/CDR.h"

// Gives a client a typed, reference-counted handle on a consumer, which may be remote or
// collocated. The pointer, _var and _out names come first because both the traits and the class
// are written in terms of them. The traits let TAO's generic templates duplicate, release and
// marshal the handle. A handle is obtained by narrowing a CORBA::Object or by reading it from a
// CDR stream.
class TAO_Stub;
class TAO_ORB_Core;
class TAO_Abstract_ServantBase;

namespace Tovufm
{
  class AlarmConsumer;
  typedef AlarmConsumer *AlarmConsumer_ptr;
  typedef TAO_Objref_Var_T<AlarmConsumer> AlarmConsumer_var;
  typedef TAO_Objref_Out_T<AlarmConsumer> AlarmConsumer_out;
}

namespace TAO
{
  // C++ requires an explicit specialisation to be declared before its first implicit
  // instantiation, so this stands ahead of the class and of code that creates an
  // AlarmConsumer_var.
  template <>
  struct Tovufm_Export Objref_Traits< ::Tovufm::AlarmConsumer>
  {
    static ::Tovufm::AlarmConsumer_ptr duplicate (::Tovufm::AlarmConsumer_ptr p);
    static void release (::Tovufm::AlarmConsumer_ptr p);
    static ::Tovufm::AlarmConsumer_ptr nil ();
    static ::CORBA::Boolean marshal (const ::Tovufm::AlarmConsumer_ptr p, TAO_OutputCDR &cdr);
  };
}

namespace Tovufm
{
  class Tovufm_Export AlarmConsumer : public virtual ::CORBA::Object
  {
  public:
    friend class TAO::Narrow_Utils<AlarmConsumer>;

    typedef AlarmConsumer_ptr _ptr_type;
    typedef AlarmConsumer_var _var_type;
    typedef AlarmConsumer_out _out_type;

    // A servant that keeps the consumer it receives in subscribe must take a count here, because
    // the upcall holds the reference in a _var that releases its own count when the upcall
    // returns.
    static AlarmConsumer_ptr _duplicate (AlarmConsumer_ptr obj);
    static void _tao_release (AlarmConsumer_ptr obj);
    static AlarmConsumer_ptr _narrow (::CORBA::Object_ptr obj);
    static AlarmConsumer_ptr _unchecked_narrow (::CORBA::Object_ptr obj);
    static AlarmConsumer_ptr _nil ()
    {
      return nullptr;
    }
    static void _tao_any_destructor (void *x);

    // The operations, in IDL order.
    virtual void pushAlarm (
        const ::Tovufm::AlarmEventSeq & alarmEvents);

    virtual void disconnectConsumer ();

    virtual void shakeHandWithConsumer ();

    virtual ::CORBA::Boolean _is_a (const char *type_id);
    virtual const char *_interface_repository_id () const;
    virtual ::CORBA::Boolean marshal (TAO_OutputCDR &cdr);

  protected:
    AlarmConsumer ();
    AlarmConsumer (::IOP::IOR *ior, TAO_ORB_Core *orb_core);
    AlarmConsumer (TAO_Stub *objref, ::CORBA::Boolean _tao_collocated = false,
                   TAO_Abstract_ServantBase *servant = nullptr, TAO_ORB_Core *orb_core = nullptr);
    // Protected so that clients cannot delete a reference that other holders may still count on;
    // they give up their count through release instead.
    virtual ~AlarmConsumer ();

  private:
    AlarmConsumer (const AlarmConsumer &) = delete;
    void operator= (const AlarmConsumer &) = delete;
  };
}

Tovufm_Export ::CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovufm::AlarmConsumer_ptr);
Tovufm_Export ::CORBA::Boolean operator>> (TAO_InputCDR &, Tovufm::AlarmConsumer_ptr &);

#endif /* TOVUFM_REFERENCES_ALARMCONSUMER_H */
