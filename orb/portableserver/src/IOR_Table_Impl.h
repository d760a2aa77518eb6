// The IOR table of one ORB: names bound to references, and the locator asked for other
// names. The adapter asks it for request keys that are no POA's.
#ifndef TAO_PORTABLESERVER_SRC_IOR_TABLE_IMPL_H
#define TAO_PORTABLESERVER_SRC_IOR_TABLE_IMPL_H

#include "tao/IORTable/IORTable.h"

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

class TAO_ORB_Core;

namespace TAO
{
  namespace Portable_Server
  {
    class IOR_Table_Impl : public IORTable::Table, public CORBA::LocalObject
    {
    public:
      /// @a orb_core outlives the table (its adapter holds the table).
      explicit IOR_Table_Impl (TAO_ORB_Core &orb_core) : orb_core_ (orb_core) {}

      void bind (const char *object_key, const char *IOR) override;
      void rebind (const char *object_key, const char *IOR) override;
      void unbind (const char *object_key) override;
      void set_locator (IORTable::Locator_ptr the_locator) override;

      /// The reference of the name @a key (bound, or from the locator) with a count for
      /// the caller; nil when there is none.
      CORBA::Object_ptr find (const char *key, size_t length);

      /// Lets go of every reference and the locator: they hold counts of the ORB core
      /// that holds the table.
      void clear ();

    private:
      CORBA::Object_ptr resolve (const char *ior) const;

      TAO_ORB_Core &orb_core_;
      std::mutex lock_;
      std::map<std::string, CORBA::Object_var, std::less<>> names_;
      IORTable::Locator_var locator_;
    };
  }
}

#endif /* TAO_PORTABLESERVER_SRC_IOR_TABLE_IMPL_H */
