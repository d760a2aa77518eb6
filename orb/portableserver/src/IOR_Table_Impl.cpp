#include "IOR_Table_Impl.h"

#include "tao/CORBA_String.h"
#include "tao/ORB.h"
#include "tao/ORB_Core.h"
#include "tao/SystemException.h"

#include <cstring>
#include <string_view>
#include <utility>

namespace TAO
{
  namespace Portable_Server
  {
    CORBA::Object_ptr IOR_Table_Impl::resolve (const char *ior) const
    {
      if (ior == nullptr)
        throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
      CORBA::ORB_ptr orb = this->orb_core_.orb ();
      if (orb == nullptr)
        throw CORBA::BAD_INV_ORDER (CORBA::OMGVMCID | 4, CORBA::COMPLETED_NO);
      CORBA::Object_var object = orb->string_to_object (ior);
      if (CORBA::is_nil (object.in ()))
        throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO); // nothing to forward to
      return object._retn ();
    }

    void IOR_Table_Impl::bind (const char *object_key, const char *IOR)
    {
      if (object_key == nullptr)
        throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
      CORBA::Object_var object = this->resolve (IOR);
      std::lock_guard<std::mutex> guard (this->lock_);
      auto const inserted = this->names_.emplace (object_key, CORBA::Object_var ());
      if (!inserted.second)
        throw IORTable::AlreadyBound ();
      inserted.first->second = object._retn ();
    }

    void IOR_Table_Impl::rebind (const char *object_key, const char *IOR)
    {
      if (object_key == nullptr)
        throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
      CORBA::Object_var object = this->resolve (IOR);
      std::lock_guard<std::mutex> guard (this->lock_);
      std::swap (this->names_[object_key], object); // the old one goes after the lock
    }

    void IOR_Table_Impl::unbind (const char *object_key)
    {
      if (object_key == nullptr)
        throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
      CORBA::Object_var gone;
      std::lock_guard<std::mutex> guard (this->lock_);
      auto const it = this->names_.find (std::string_view (object_key));
      if (it == this->names_.end ())
        throw IORTable::NotFound ();
      gone = it->second._retn ();
      this->names_.erase (it);
    }

    void IOR_Table_Impl::set_locator (IORTable::Locator_ptr the_locator)
    {
      IORTable::Locator_var locator = IORTable::Locator::_duplicate (the_locator);
      std::lock_guard<std::mutex> guard (this->lock_);
      std::swap (this->locator_, locator);
    }

    CORBA::Object_ptr IOR_Table_Impl::find (const char *key, size_t length)
    {
      std::string_view const name (key, length);
      IORTable::Locator_var locator;
      {
        std::lock_guard<std::mutex> guard (this->lock_);
        auto const it = this->names_.find (name);
        if (it != this->names_.end ())
          return CORBA::Object::_duplicate (it->second.in ());
        locator = IORTable::Locator::_duplicate (this->locator_.in ());
      }
      // A string cannot carry a NUL: no such name can be asked for.
      if (locator.in () == nullptr || name.find ('\0') != std::string_view::npos)
        return nullptr;
      std::string const text (name);
      try
        {
          CORBA::String_var ior = locator->locate (text.c_str ());
          return this->resolve (ior.in ());
        }
      catch (const IORTable::NotFound &)
        {
          return nullptr;
        }
    }

    void IOR_Table_Impl::clear ()
    {
      std::map<std::string, CORBA::Object_var, std::less<>> names;
      IORTable::Locator_var locator;
      std::lock_guard<std::mutex> guard (this->lock_);
      names.swap (this->names_);
      std::swap (locator, this->locator_);
    }
  }
}
