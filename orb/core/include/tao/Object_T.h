// Narrowing a reference to a reference class T.
//
// narrow asks the object whether it is a T (`_is_a`, through the object's own virtual
// table) and then narrows without asking. unchecked_narrow never sends anything:
//  - nil gives nil;
//  - a local object is converted by dynamic_cast (nil when it is not a T), with a count;
//  - a reference that is not evaluated hands its IOR over to a new T, which is evaluated
//    when it is used (the original is left without its IOR);
//  - an evaluated one shares its stub with a new T.
// Allocation failures and CORBA exceptions inside unchecked_narrow give nil. T grants
// access to its protected constructors by befriending Narrow_Utils<T>.
#ifndef TAO_OBJECT_T_H
#define TAO_OBJECT_T_H

#include "tao/Object.h"
#include "tao/Exception.h"

#include <new>

namespace TAO
{
  /// @a obj's stub with one more count, or null when it has none.
  TAO_Export TAO_Stub *duplicate_stub (CORBA::Object_ptr obj);

  template <typename T> class Narrow_Utils
  {
  public:
    typedef T *T_ptr;

    static T_ptr narrow (CORBA::Object_ptr obj, const char *repo_id)
    {
      if (CORBA::is_nil (obj))
        return nullptr;
      if (!obj->_is_a (repo_id))
        return nullptr;
      return unchecked_narrow (obj);
    }

    static T_ptr unchecked_narrow (CORBA::Object_ptr obj, const char * /* repo_id */)
    {
      return unchecked_narrow (obj);
    }

    static T_ptr unchecked_narrow (CORBA::Object_ptr obj)
    {
      if (CORBA::is_nil (obj))
        return nullptr;
      if (obj->_is_local ())
        return T::_duplicate (dynamic_cast<T_ptr> (obj));
      try
        {
          // The memory comes first, so that a failed allocation leaves obj as it was.
          Memory memory;
          if (memory.p == nullptr)
            return nullptr;
          if (!obj->is_evaluated ())
            {
              if (IOP::IOR *ior = obj->steal_ior ())
                return new (memory.release ()) T (ior, obj->orb_core ());
              // No IOR: evaluated by another thread meanwhile, or emptied by an earlier
              // narrowing; in the first case the stub below serves.
            }
          if (TAO_Stub *stub = duplicate_stub (obj))
            return new (memory.release ()) T (stub, obj->_is_collocated (), obj->_servant ());
          return nullptr;
        }
      catch (const CORBA::Exception &)
        {
          return nullptr;
        }
    }

  private:
    struct Memory
    {
      void *p = ::operator new (sizeof (T), std::nothrow);
      ~Memory () { ::operator delete (this->p); }
      void *release ()
      {
        void *q = this->p;
        this->p = nullptr;
        return q;
      }
    };
  };
}

#endif /* TAO_OBJECT_T_H */
