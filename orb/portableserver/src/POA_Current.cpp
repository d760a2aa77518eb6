// PortableServer::Current: the upcall context of the calling thread, and the
// "POACurrent" initial reference that gives it.
#include "tao/PortableServer/PS_CurrentC.h"

#include "Object_Id_Octets.h"
#include "POA_Impl.h"
#include "Upcall_Context.h"

#include "tao/Initial_Reference_Registry.h"
#include "tao/PortableServer/Servant_Base.h"
#include "tao/SystemException.h"

namespace TAO
{
  namespace Portable_Server
  {
    namespace
    {
      // Contexts form a stack through their outer pointers: if servant A's upcall calls servant B
      // on the same thread, B's context is innermost until it ends, then A's is again.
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
          // The servant is null until one has been found, for instance while a locator's preinvoke
          // runs; the reference then carries an empty type id.
          const char *type_id = c.servant != nullptr ? c.servant->_interface_repository_id () : "";
          return c.poa->make_reference (c.object_id, type_id);
        }

        PortableServer::Servant get_servant () override
        {
          // A context without a servant counts as no context here, though get_POA and
          // get_object_id already answer.
          PortableServer::Servant s = context ().servant;
          if (s == nullptr)
            throw NoContext ();
          // The caller gets a count of its own, which it must release.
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

    // Starts with no servant; it is filled in once known.
    Upcall_Scope::Upcall_Scope (POA_Impl *poa, const std::string &object_id)
      : context_{ poa, object_id, nullptr, innermost }
    {
      innermost = &this->context_;
    }

    // Scopes must end in reverse order on the thread that opened them, or innermost would point to
    // a dead context.
    Upcall_Scope::~Upcall_Scope ()
    {
      innermost = this->context_.outer;
    }
  }
}
