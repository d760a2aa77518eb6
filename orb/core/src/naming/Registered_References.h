// The objects a program gave its ORB with register_initial_reference, by id. They are
// released when the ORB is destroyed. ORB state, not an IDL type: written by hand.
#ifndef TAO_SRC_NAMING_REGISTERED_REFERENCES_H
#define TAO_SRC_NAMING_REGISTERED_REFERENCES_H

#include "tao/Object.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace TAO
{
  namespace details
  {
    class Registered_References
    {
    public:
      /// Keeps a count of @a obj under @a id; false when @a id has an object already.
      bool add (const char *id, CORBA::Object_ptr obj)
      {
        std::lock_guard<std::mutex> guard (this->lock_);
        CORBA::Object_var &slot = this->objects_[id];
        if (slot.in () != nullptr)
          return false;
        slot = CORBA::Object::_duplicate (obj);
        return true;
      }

      /// The object of @a id with a count for the caller; nil when there is none.
      CORBA::Object_ptr find (const char *id) const
      {
        std::lock_guard<std::mutex> guard (this->lock_);
        auto const it = this->objects_.find (id);
        return it == this->objects_.end () ? nullptr : CORBA::Object::_duplicate (it->second.in ());
      }

      std::vector<std::string> ids () const
      {
        std::lock_guard<std::mutex> guard (this->lock_);
        std::vector<std::string> ids;
        for (const auto &entry : this->objects_)
          ids.push_back (entry.first);
        return ids;
      }

      /// Gives back every count; released outside the lock, as a reference's release may
      /// reach into its ORB.
      void clear ()
      {
        std::map<std::string, CORBA::Object_var, std::less<>> gone;
        {
          std::lock_guard<std::mutex> guard (this->lock_);
          gone.swap (this->objects_);
        }
      }

    private:
      mutable std::mutex lock_;
      std::map<std::string, CORBA::Object_var, std::less<>> objects_;
    };
  }
}

#endif /* TAO_SRC_NAMING_REGISTERED_REFERENCES_H */
