// PortableServer::Current: the upcall context of the calling thread, and the
// "POACurrent" initial reference that gives it.
#include "tao/PortableServer/PS_CurrentC.h"

#include "Object_Id_Octets.h"
#include "POA_Impl.h"
#include "Upcall_Context.h"

#include "tao/CDR.h"
#include "tao/Initial_Reference_Registry.h"
#include "tao/PortableServer/Servant_Base.h"
#include "tao/SystemException.h"

#include <cstring>

namespace TAO
{
  namespace Portable_Server
  {
    namespace
    {
      thread_local const Upcall_Context *innermost = nullptr;

      class POA_Current_Impl : public PortableServer::Current
      {
      public:
        PortableServer::POA_ptr get_POA () override
        {
          return PortableServer::POA::_duplicate (context ().poa);
        }

        PortableServer::ObjectId *get_object_id () override
        {
          return new_object_id (context ().object_id);
        }

        CORBA::Object_ptr get_reference () override
        {
          const Upcall_Context &c = context ();
          const char *type_id = c.servant != nullptr ? c.servant->_interface_repository_id () : "";
          return c.poa->make_reference (c.object_id, type_id);
        }

        PortableServer::Servant get_servant () override
        {
          PortableServer::Servant s = context ().servant;
          if (s == nullptr)
            throw NoContext ();
          s->_add_ref ();
          return s;
        }

      private:
        static const Upcall_Context &context ()
        {
          if (innermost == nullptr)
            throw NoContext ();
          return *innermost;
        }
      };

      CORBA::Object_ptr make_poa_current (TAO_ORB_Core &)
      {
        return new POA_Current_Impl;
      }

      const bool poa_current_registered =
        (TAO::register_initial_reference ("POACurrent", make_poa_current), true);
    }

    const Upcall_Context *current_upcall ()
    {
      (void)poa_current_registered;
      return innermost;
    }

    Upcall_Scope::Upcall_Scope (POA_Impl *poa, const std::string &object_id)
      : context_{ poa, object_id, nullptr, innermost }
    {
      innermost = &this->context_;
    }

    Upcall_Scope::~Upcall_Scope ()
    {
      innermost = this->context_.outer;
    }
  }
}

// ---------------------------------------------------------------------- Current

namespace
{
  const char current_id[] = "IDL:omg.org/PortableServer/Current:2.3";
  const char no_context_id[] = "IDL:omg.org/PortableServer/Current/NoContext:2.3";
}

PortableServer::Current::Current () = default;
PortableServer::Current::~Current () = default;

PortableServer::Current_ptr
PortableServer::Current::_duplicate (Current_ptr p)
{
  if (p != nullptr)
    p->_add_ref ();
  return p;
}

PortableServer::Current_ptr
PortableServer::Current::_narrow (CORBA::Object_ptr obj)
{
  return _duplicate (dynamic_cast<Current *> (obj));
}

CORBA::Boolean
PortableServer::Current::_is_a (const char *logical_type_id)
{
  return (logical_type_id != nullptr && std::strcmp (logical_type_id, current_id) == 0)
         || CORBA::Object::_is_a (logical_type_id);
}

const char *
PortableServer::Current::_interface_repository_id () const
{
  return current_id;
}

PortableServer::Current::NoContext::NoContext () : CORBA::UserException (no_context_id, "NoContext")
{
}

void
PortableServer::Current::NoContext::_raise () const
{
  throw *this;
}

CORBA::Exception *
PortableServer::Current::NoContext::_tao_duplicate () const
{
  return new NoContext (*this);
}

void
PortableServer::Current::NoContext::_tao_encode (TAO_OutputCDR &cdr) const
{
  if (!(cdr << this->_rep_id ()))
    throw CORBA::MARSHAL ();
}

void
PortableServer::Current::NoContext::_tao_decode (TAO_InputCDR &)
{
}

PortableServer::Current::NoContext *
PortableServer::Current::NoContext::_downcast (CORBA::Exception *e)
{
  return dynamic_cast<NoContext *> (e);
}

const PortableServer::Current::NoContext *
PortableServer::Current::NoContext::_downcast (const CORBA::Exception *e)
{
  return dynamic_cast<const NoContext *> (e);
}

PortableServer::Current_ptr
TAO::Objref_Traits<PortableServer::Current>::duplicate (PortableServer::Current_ptr p)
{
  return PortableServer::Current::_duplicate (p);
}

void
TAO::Objref_Traits<PortableServer::Current>::release (PortableServer::Current_ptr p)
{
  CORBA::release (p);
}

PortableServer::Current_ptr
TAO::Objref_Traits<PortableServer::Current>::nil ()
{
  return nullptr;
}

CORBA::Boolean
TAO::Objref_Traits<PortableServer::Current>::marshal (const PortableServer::Current_ptr,
                                                      TAO_OutputCDR &)
{
  return false; // a local object has no IOR
}
