// What the calling thread's upcall is for: the POA, the object id and the servant, as
// POACurrent gives them. A scope sets it for the time of one request; scopes nest.
#ifndef TAO_PORTABLESERVER_SRC_UPCALL_CONTEXT_H
#define TAO_PORTABLESERVER_SRC_UPCALL_CONTEXT_H

#include "tao/PortableServer/PS_ForwardC.h"

#include <string>

namespace TAO
{
  namespace Portable_Server
  {
    class POA_Impl;

    struct Upcall_Context
    {
      POA_Impl *poa;
      const std::string &object_id;
      /// Null while a servant manager is still finding the servant.
      PortableServer::Servant servant;
      const Upcall_Context *outer;
    };

    /// The calling thread's innermost upcall; null outside any.
    const Upcall_Context *current_upcall ();

    class Upcall_Scope
    {
    public:
      /// @a poa and @a object_id outlive the scope.
      Upcall_Scope (POA_Impl *poa, const std::string &object_id);
      ~Upcall_Scope ();

      Upcall_Scope (const Upcall_Scope &) = delete;
      Upcall_Scope &operator= (const Upcall_Scope &) = delete;

      /// The servant found for the request (not counted: the request holds it).
      void servant (PortableServer::Servant s) { this->context_.servant = s; }

    private:
      Upcall_Context context_;
    };
  }
}

#endif /* TAO_PORTABLESERVER_SRC_UPCALL_CONTEXT_H */
