// The ORBs of the process by id: ORB_init with an id that is in use returns that ORB.
// The table holds a count on each ORB until the ORB is destroyed.
#ifndef TAO_SRC_ORB_ORB_TABLE_H
#define TAO_SRC_ORB_ORB_TABLE_H

#include "tao/ORB.h"
#include "tao/Lock_Held.h"

#include <map>
#include <mutex>
#include <string>

class TAO_ORB_Core;

namespace TAO
{
  namespace details
  {
    class ORB_Table
    {
    public:
      static ORB_Table &instance ();

      /// Held by ORB_init across its look-up and creation.
      std::mutex &lock () { return this->lock_; }

      /// The ORB with @a id with a count for the caller, or null; @a held holds lock ().
      CORBA::ORB_ptr find_locked (const Held_Lock &held, const std::string &id);
      /// Takes a count of its own on @a orb; @a held holds lock ().
      void add_locked (const Held_Lock &held, const std::string &id, CORBA::ORB_ptr orb);
      /// Drops @a orb and the table's count on it.
      void remove (CORBA::ORB_ptr orb);

      /// The core of the ORB with the default id, or else of the first ORB; counted.
      TAO_ORB_Core *duplicate_default_core ();

    private:
      ORB_Table () = default;
      ~ORB_Table ();

      std::mutex lock_;
      std::map<std::string, CORBA::ORB_ptr> orbs_;
    };
  }
}

#endif /* TAO_SRC_ORB_ORB_TABLE_H */
