/*
 * Implements one node of the POA tree: its policies, its active objects, its default servant or
 * servant manager, and the object keys that name it in references. Activation fills servants_ and
 * the reverse index ids_ together, and lookups for requests, ids and references read them under
 * the adapter's lock. Lookups ending in _locked return uncounted pointers that hold only while the
 * caller keeps the lock; the public operations take it themselves and return counted ones. Servant
 * managers are called and servants released outside the lock, so destruction first gathers what
 * must go and releases it afterwards.
 */
#include "POA_Impl.h"

#include "Object_Id_Octets.h"
#include "POA_Adapter.h"
#include "POA_Manager_Impl.h"
#include "tao/Server_Minor_Codes.h"
#include "POA_Policies.h"
#include "Upcall_Context.h"

#include "tao/CORBA_String.h"
#include "tao/Object_KeyC.h"
#include "tao/ORB_Core.h"
#include "tao/PortableServer/Server_Request.h"
#include "tao/PortableServer/Servant_Base.h"
#include "tao/Object_Adapter_Hook.h"

#include <memory>

namespace TAO
{
  namespace Portable_Server
  {
    namespace
    {
      // Appends v as eight bytes, highest first: 258 gives six zero bytes, then 1 and 2. The fixed
      // width keeps the counter part of a system id the same length whatever its value.
      void put_ulonglong (std::string &out, CORBA::ULongLong v)
      {
        for (int shift = 56; shift >= 0; shift -= 8)
          out.push_back (static_cast<char> (v >> shift));
      }

      /// What @a find gives, a servant manager's ForwardRequest turned into the
      /// request's LOCATION_FORWARD.
      template <class Find> PortableServer::Servant forwarding (Find find)
      {
        try
          {
            return find ();
          }
        catch (const PortableServer::ForwardRequest &forward)
          {
            // A forward to a nil reference leads nowhere, so the client gets an adapter error
            // instead.
            if (CORBA::is_nil (forward.forward_reference.in ()))
              throw CORBA::OBJ_ADAPTER (minor::wrong_servant, CORBA::COMPLETED_NO);
            throw TAO::Location_Forward (forward.forward_reference.in ());
          }
      }
    }

    // Takes a count on the manager and one on the ORB core, which the destructor gives back. The
    // lock must be held because the adapter's tables learn of this POA before the constructor
    // returns.
    POA_Impl::POA_Impl (const Held_Lock &held, POA_Adapter &adapter, const std::string &name,
                        POA_Impl *parent, POA_Manager_Impl *manager, const POA_Settings &settings)
      : adapter_ (adapter), name_ (name), parent_ (parent),
        manager_ (
          static_cast<POA_Manager_Impl *> (PortableServer::POAManager::_duplicate (manager))),
        settings_ (settings)
    {
      this->adapter_.orb_core ()._incr_refcount ();
      // The root has an empty path and its name appears in no key: a child "a" has the path [a],
      // and its child "b" has [a, b].
      if (parent != nullptr)
        {
          this->path_ = parent->path_;
          this->path_.push_back (name);
        }
      // A transient POA is recognised in keys by its serial number, a persistent one by its path,
      // so the latter takes no serial.
      if (!this->persistent ())
        this->serial_ = this->adapter_.register_transient_locked (held, this);
      this->adapter_.register_poa_locked (held, this);
    }

    POA_Impl::~POA_Impl ()
    {
      if (this->default_servant_ != nullptr) // a POA that was never destroyed
        this->default_servant_->_remove_ref ();
      CORBA::release (this->manager_);
      this->adapter_.orb_core ()._decr_refcount ();
    }

    // A program may still hold a counted pointer to a POA after destroy; this check turns its
    // calls into OBJECT_NOT_EXIST. The answer holds only as long as the lock is kept.
    void POA_Impl::check_alive_locked (const Held_Lock &held) const
    {
      assert_held (held, this->adapter_.lock ());
      if (this->destroyed_)
        throw CORBA::OBJECT_NOT_EXIST (minor::adapter_destroyed, CORBA::COMPLETED_NO);
    }

    // ------------------------------------------------------------------ the POA tree

    PortableServer::POA_ptr
    POA_Impl::create_POA (const char *adapter_name, PortableServer::POAManager_ptr a_POAManager,
                          const CORBA::PolicyList &policies)
    {
      if (adapter_name == nullptr)
        throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
      POA_Settings const settings = settings_of (policies);
      // A POA for callbacks over the connections this ORB opens: from now on they offer.
      if (settings.bidir)
        this->adapter_.orb_core ().offer_bidir ();
      // Declared ahead of the guard, so when a check below throws, the manager is released after
      // the lock has been freed.
      PortableServer::POAManager_var manager;
      if (a_POAManager == nullptr)
        manager = new POA_Manager_Impl (this->adapter_);
      else
        {
          // Only a manager of this ORB's adapter: its state is guarded by our lock.
          POA_Manager_Impl *m = dynamic_cast<POA_Manager_Impl *> (a_POAManager);
          if (m == nullptr || &m->adapter () != &this->adapter_)
            throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
          manager = PortableServer::POAManager::_duplicate (m);
        }

      Held_Lock guard (this->adapter_.lock ());
      this->check_alive_locked (guard);
      if (this->children_.count (adapter_name) != 0)
        throw AdapterAlreadyExists ();
      // The static_cast is valid because the manager was either made above as a POA_Manager_Impl
      // or passed the dynamic_cast.
      POA_Impl *child = new POA_Impl (guard, this->adapter_, adapter_name, this,
                                      static_cast<POA_Manager_Impl *> (manager.in ()), settings);
      this->children_[adapter_name] = child; // the map keeps the first count
      return PortableServer::POA::_duplicate (child);
    }

    // Searches the direct children only; a POA further down takes one call for each level.
    PortableServer::POA_ptr POA_Impl::find_POA (const char *adapter_name, CORBA::Boolean)
    {
      if (adapter_name == nullptr)
        throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
      Held_Lock guard (this->adapter_.lock ());
      this->check_alive_locked (guard);
      auto const it = this->children_.find (adapter_name);
      if (it == this->children_.end ())
        throw AdapterNonExistent ();
      return PortableServer::POA::_duplicate (it->second);
    }

    // Gives null for an unknown name. The pointer has no count, so it must not be used after the
    // lock is released unless the caller adds one.
    POA_Impl *POA_Impl::child_locked (const Held_Lock &held, std::string_view name) const
    {
      assert_held (held, this->adapter_.lock ());
      auto const it = this->children_.find (name);
      return it == this->children_.end () ? nullptr : it->second;
    }

    // Takes this POA and its descendants out of service in one hold of the lock, and calls no
    // program code. What has to be released is moved to objects and poas, for the caller to deal
    // with once unlocked.
    void POA_Impl::destroy_locked (const Held_Lock &held, std::vector<Deactivated> &objects,
                                   std::vector<POA_Impl *> &poas)
    {
      assert_held (held, this->adapter_.lock ());
      if (this->destroyed_)
        return;
      this->destroyed_ = true;
      for (auto &child : this->children_)
        {
          // Descendants are appended before their parent, so poas lists the deepest first. Each
          // entry carries the count that the parent's children_ map held.
          child.second->destroy_locked (held, objects, poas);
          child.second->parent_ = nullptr;
          poas.push_back (child.second);
        }
      this->children_.clear ();
      // The map's count on each servant passes to the vector, so clearing the maps releases
      // nothing.
      for (auto &active : this->servants_)
        objects.push_back (Deactivated{ this, active.first, active.second });
      this->servants_.clear ();
      this->ids_.clear ();
      if (!this->persistent ())
        this->adapter_.unregister_transient_locked (held, this->serial_);
      // Once unregistered, the adapter's tables no longer lead to this POA.
      this->adapter_.unregister_poa_locked (held, this);
    }

    // The wait condition of destroy: neither this POA nor a gathered one has a request under way.
    // This POA is checked by itself because a root is not in the list.
    bool
    POA_Impl::all_idle_locked (const Held_Lock &held, const std::vector<POA_Impl *> &poas) const
    {
      assert_held (held, this->adapter_.lock ());
      if (this->requests_ != 0)
        return false;
      for (const POA_Impl *p : poas)
        if (p->requests_ != 0)
          return false;
      return true;
    }

    void POA_Impl::destroy (CORBA::Boolean etherealize_objects, CORBA::Boolean wait_for_completion)
    {
      // A thread inside an upcall would wait for its own request to end, and so for ever.
      if (wait_for_completion && POA_Adapter::in_upcall ())
        throw CORBA::BAD_INV_ORDER (minor::wait_in_upcall, CORBA::COMPLETED_NO);
      std::vector<Deactivated> objects;
      std::vector<POA_Impl *> poas;
      {
        Held_Lock guard (this->adapter_.lock ());
        if (this->destroyed_)
          return;
        this->destroy_locked (guard, objects, poas);
        // A nested POA is still in its parent's map. Removing it frees the name for a new
        // create_POA and moves the map's count to poas.
        if (this->parent_ != nullptr)
          {
            auto const it = this->parent_->children_.find (this->name_);
            if (it != this->parent_->children_.end () && it->second == this)
              {
                this->parent_->children_.erase (it);
                poas.push_back (this); // the parent's count
              }
            this->parent_ = nullptr;
          }
        // Waiting gives up the lock, so that running requests can finish and be counted off. New
        // ones don't prolong the wait through create or activate calls, since destroyed_ is
        // already set.
        if (wait_for_completion)
          this->adapter_.changed ().wait (guard,
                                          [&] { return this->all_idle_locked (guard, poas); });
      }
      // Outside the lock: a servant's destructor, or an activator, may call into a POA.
      give_back (objects, etherealize_objects);
      // Must come after give_back, which still needs each POA's activator to etherealize its
      // objects.
      for (POA_Impl *p : poas)
        p->release_managers ();
      this->release_managers ();
      // Last, because one of these counts may be the final one on this very object; no member may
      // be touched afterwards.
      for (POA_Impl *p : poas)
        CORBA::release (p);
    }

    // Releases the servants gathered under the lock and, if asked, passes each to its POA's
    // activator. It must run without the lock, and the POAs in the entries must still be alive.
    void give_back (const std::vector<Deactivated> &objects, bool etherealize_objects)
    {
      for (size_t i = 0; i != objects.size (); ++i)
        {
          const Deactivated &o = objects[i];
          // The count held by the object map goes first, so the POA has no hold left on the
          // servant when the activator receives it.
          o.servant->_remove_ref ();
          if (!etherealize_objects)
            continue;
          // Tells the activator whether the servant comes up again later in the list. With S under
          // ids 1 and 2, the call for 1 says true and the call for 2 says false, so S is disposed
          // of once.
          bool remaining = false;
          for (size_t j = i + 1; j != objects.size () && !remaining; ++j)
            remaining = objects[j].servant == o.servant;
          o.poa->etherealize (o.object_id, o.servant, true, remaining);
        }
    }

    // Empties the object maps but leaves the POA alive, unlike destroy_locked: a later request can
    // have an object incarnated anew. The servants' counts move to objects, to be released through
    // give_back.
    void POA_Impl::deactivate_all_locked (const Held_Lock &held, std::vector<Deactivated> &objects)
    {
      assert_held (held, this->adapter_.lock ());
      // Without an activator nobody could etherealize the objects, so they stay active.
      if (!this->settings_.uses_servant_manager () || this->activator_.in () == nullptr)
        return;
      for (auto &active : this->servants_)
        objects.push_back (Deactivated{ this, active.first, active.second });
      this->servants_.clear ();
      this->ids_.clear ();
    }

    // Drops the default servant and servant manager. A second call finds the members empty and
    // does nothing, which destroy relies on, as it may reach the same POA twice.
    void POA_Impl::release_managers ()
    {
      PortableServer::Servant servant = nullptr;
      PortableServer::ServantActivator_var activator;
      PortableServer::ServantLocator_var locator;
      {
        std::lock_guard<std::mutex> guard (this->adapter_.lock ());
        // Moved into locals so that the final releases, which can run program code, happen after
        // the lock is freed.
        std::swap (servant, this->default_servant_);
        activator = this->activator_._retn ();
        locator = this->locator_._retn ();
      }
      if (servant != nullptr)
        servant->_remove_ref ();
    }

    // ------------------------------------------------------------------ attributes

    PortableServer::ThreadPolicy_ptr
    POA_Impl::create_thread_policy (PortableServer::ThreadPolicyValue value)
    {
      // This and the create methods below only make a policy object for the caller; it has no
      // effect on this POA and matters once passed to create_POA.
      return new Thread_Policy (value);
    }

    PortableServer::LifespanPolicy_ptr
    POA_Impl::create_lifespan_policy (PortableServer::LifespanPolicyValue value)
    {
      return new Lifespan_Policy (value);
    }

    PortableServer::IdUniquenessPolicy_ptr
    POA_Impl::create_id_uniqueness_policy (PortableServer::IdUniquenessPolicyValue value)
    {
      return new Id_Uniqueness_Policy (value);
    }

    PortableServer::IdAssignmentPolicy_ptr
    POA_Impl::create_id_assignment_policy (PortableServer::IdAssignmentPolicyValue value)
    {
      return new Id_Assignment_Policy (value);
    }

    PortableServer::ImplicitActivationPolicy_ptr POA_Impl::create_implicit_activation_policy (
      PortableServer::ImplicitActivationPolicyValue value)
    {
      return new Implicit_Activation_Policy (value);
    }

    PortableServer::ServantRetentionPolicy_ptr
    POA_Impl::create_servant_retention_policy (PortableServer::ServantRetentionPolicyValue value)
    {
      return new Servant_Retention_Policy (value);
    }

    PortableServer::RequestProcessingPolicy_ptr
    POA_Impl::create_request_processing_policy (PortableServer::RequestProcessingPolicyValue value)
    {
      return new Request_Processing_Policy (value);
    }

    // ------------------------------------------------------------------ default servant,
    //                                                                    servant managers

    PortableServer::Servant POA_Impl::get_servant ()
    {
      Held_Lock guard (this->adapter_.lock ());
      this->check_alive_locked (guard);
      if (!this->settings_.uses_default_servant ())
        throw WrongPolicy ();
      if (this->default_servant_ == nullptr)
        throw NoServant ();
      // Counted under the lock, since a concurrent set_servant could otherwise release the servant
      // before the caller has it.
      this->default_servant_->_add_ref ();
      return this->default_servant_;
    }

    void POA_Impl::set_servant (PortableServer::Servant p_servant)
    {
      if (p_servant == nullptr)
        throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
      PortableServer::Servant old = nullptr;
      {
        Held_Lock guard (this->adapter_.lock ());
        this->check_alive_locked (guard);
        if (!this->settings_.uses_default_servant ())
          throw WrongPolicy ();
        // Counted after the checks, so a refused call leaves the count alone, and before the old
        // one is released. Setting the same servant again thus adds one and removes one.
        p_servant->_add_ref ();
        old = this->default_servant_;
        this->default_servant_ = p_servant;
      }
      // Outside the lock, because this may run the servant's destructor.
      if (old != nullptr)
        old->_remove_ref ();
    }

    PortableServer::ServantManager_ptr POA_Impl::get_servant_manager ()
    {
      Held_Lock guard (this->adapter_.lock ());
      this->check_alive_locked (guard);
      if (!this->settings_.uses_servant_manager ())
        throw WrongPolicy ();
      // At most one of the two is set; when neither is, the result is nil.
      if (this->activator_.in () != nullptr)
        return PortableServer::ServantManager::_duplicate (this->activator_.in ());
      return PortableServer::ServantManager::_duplicate (this->locator_.in ());
    }

    void POA_Impl::set_servant_manager (PortableServer::ServantManager_ptr imgr)
    {
      // Narrowed before the lock: the manager is the program's object.
      PortableServer::ServantActivator_var activator =
        PortableServer::ServantActivator::_narrow (imgr);
      PortableServer::ServantLocator_var locator = PortableServer::ServantLocator::_narrow (imgr);
      // Taken after both narrowed references were declared, so on a throw below the lock is freed
      // before they are released.
      Held_Lock guard (this->adapter_.lock ());
      this->check_alive_locked (guard);
      if (!this->settings_.uses_servant_manager ())
        throw WrongPolicy ();
      // A POA that retains servants needs an activator and one that doesn't needs a locator. A nil
      // or wrong kind of manager narrows to nil and is refused.
      bool const fits =
        this->settings_.retains () ? activator.in () != nullptr : locator.in () != nullptr;
      if (!fits)
        throw CORBA::OBJ_ADAPTER (minor::no_servant_manager, CORBA::COMPLETED_NO);
      // A servant manager can be set once in the life of the POA; it can't be replaced.
      if (this->activator_.in () != nullptr || this->locator_.in () != nullptr)
        throw CORBA::BAD_INV_ORDER (minor::servant_manager_set, CORBA::COMPLETED_NO);
      if (this->settings_.retains ())
        this->activator_ = activator._retn ();
      else
        this->locator_ = locator._retn ();
    }

    // The mutex to hold around an upcall, or null when requests may run in parallel.
    // SINGLE_THREAD_MODEL serializes this POA alone, MAIN_THREAD_MODEL shares one mutex across the
    // adapter.
    std::mutex *POA_Impl::serial_lock ()
    {
      switch (this->settings_.thread)
        {
        case PortableServer::SINGLE_THREAD_MODEL:
          return &this->serial_lock_;
        case PortableServer::MAIN_THREAD_MODEL:
          return &this->adapter_.main_thread_lock ();
        case PortableServer::ORB_CTRL_MODEL:
          break;
        }
      return nullptr;
    }

    // Gives the servant of an object that was not active, asking the activator and recording the
    // answer in the maps. The result has a count for the caller. Don't call it with the adapter's
    // lock held, as it takes that lock itself.
    PortableServer::Servant POA_Impl::incarnate (const std::string &oid)
    {
      // Held across the call to the activator, so two requests for the same inactive object don't
      // both incarnate it.
      std::lock_guard<std::mutex> one_at_a_time (this->incarnate_lock_);
      PortableServer::ServantActivator_var activator;
      {
        Held_Lock guard (this->adapter_.lock ());
        this->check_alive_locked (guard);
        // Another thread may have incarnated the object while this one waited; its servant is then
        // used and the activator is not asked.
        if (PortableServer::Servant active = this->servant_locked (guard, oid))
          {
            active->_add_ref ();
            return active;
          }
        activator = PortableServer::ServantActivator::_duplicate (this->activator_.in ());
      }
      if (activator.in () == nullptr)
        throw CORBA::OBJ_ADAPTER (minor::no_servant_manager, CORBA::COMPLETED_NO);
      PortableServer::ObjectId_var id = new_object_id (oid);
      // The adapter's lock is free here, so the activator may call back into the POA. A
      // ForwardRequest leaves as a Location_Forward and nothing is activated.
      PortableServer::Servant servant =
        forwarding ([&] { return activator->incarnate (id.in (), this); });
      if (servant == nullptr)
        throw CORBA::OBJ_ADAPTER (minor::wrong_servant, CORBA::COMPLETED_NO);
      try
        {
          // The state is checked afresh because the POA may have changed during the call, for
          // instance if the program activated the same id itself.
          Held_Lock guard (this->adapter_.lock ());
          this->check_alive_locked (guard);
          this->activate_locked (guard, oid, servant);
        }
      catch (...)
        {
          // Destroyed meanwhile, or a servant active under another id (UNIQUE_ID): the
          // activator has its servant back.
          activator->etherealize (id.in (), this, servant, true, false);
          throw CORBA::OBJ_ADAPTER (minor::wrong_servant, CORBA::COMPLETED_NO);
        }
      // The maps took their own count in activate_locked; this one is for the caller.
      servant->_add_ref ();
      return servant;
    }

    // Runs one request on a servant supplied by the locator. Nothing enters the object maps, so
    // the next request for the same id asks the locator again. A preinvoke that throws or returns
    // null is not followed by postinvoke.
    void
    POA_Impl::run_located (const std::string &oid, TAO_ServerRequest &upcall, Upcall_Scope &scope)
    {
      PortableServer::ServantLocator_var locator;
      {
        Held_Lock guard (this->adapter_.lock ());
        this->check_alive_locked (guard);
        locator = PortableServer::ServantLocator::_duplicate (this->locator_.in ());
      }
      if (locator.in () == nullptr)
        throw CORBA::OBJ_ADAPTER (minor::no_servant_manager, CORBA::COMPLETED_NO);
      PortableServer::ObjectId_var id = new_object_id (oid);
      // The name comes with a length, so it is copied to get a terminated string, which also
      // serves postinvoke after the dispatch.
      std::string const operation (upcall.operation (), upcall.operation_length ());
      PortableServer::ServantLocator::Cookie cookie = nullptr;
      PortableServer::Servant servant = forwarding (
        [&] { return locator->preinvoke (id.in (), this, operation.c_str (), cookie); });
      if (servant == nullptr)
        throw CORBA::OBJ_ADAPTER (minor::wrong_servant, CORBA::COMPLETED_NO);
      // Until now the context had no servant; from here POACurrent and servant_to_id can find it.
      scope.servant (servant);
      try
        {
          servant->_dispatch (upcall);
        }
      catch (...)
        {
          // The locator gets its servant and cookie back even when the dispatch fails, and the
          // failure then goes on to the caller.
          locator->postinvoke (id.in (), this, operation.c_str (), cookie, servant);
          throw;
        }
      locator->postinvoke (id.in (), this, operation.c_str (), cookie, servant);
    }

    // Hands a servant back to the activator, and does nothing when there is none. It makes no
    // check for a destroyed POA, because destroy calls it after destroyed_ is set.
    void POA_Impl::etherealize (const std::string &oid, PortableServer::Servant servant,
                                bool cleanup_in_progress, bool remaining_activations)
    {
      PortableServer::ServantActivator_var activator;
      {
        std::lock_guard<std::mutex> guard (this->adapter_.lock ());
        activator = PortableServer::ServantActivator::_duplicate (this->activator_.in ());
      }
      if (activator.in () == nullptr)
        return;
      PortableServer::ObjectId_var id = new_object_id (oid);
      activator->etherealize (id.in (), this, servant, cleanup_in_progress, remaining_activations);
    }

    char *POA_Impl::the_name ()
    {
      return CORBA::string_dup (this->name_.c_str ());
    }

    PortableServer::POA_ptr POA_Impl::the_parent ()
    {
      Held_Lock guard (this->adapter_.lock ());
      this->check_alive_locked (guard);
      // Nil for the root, which has no parent.
      return PortableServer::POA::_duplicate (this->parent_);
    }

    PortableServer::POAManager_ptr POA_Impl::the_POAManager ()
    {
      Held_Lock guard (this->adapter_.lock ());
      this->check_alive_locked (guard);
      return PortableServer::POAManager::_duplicate (this->manager_);
    }

    // ------------------------------------------------------------------ activation

    std::string POA_Impl::new_system_id_locked (const Held_Lock &held)
    {
      assert_held (held, this->adapter_.lock ());
      std::string id;
      // Ids of a persistent POA must differ from those of its earlier lives.
      if (this->persistent ())
        id.append (reinterpret_cast<const char *> (this->adapter_.instance ().data ()),
                   this->adapter_.instance ().size ());
      // activate_object, create_reference and implicit activation draw on this one counter, so an
      // id handed out in a reference is not given to another servant later.
      put_ulonglong (id, ++this->next_id_);
      return id;
    }

    void POA_Impl::require_retain () const
    {
      if (!this->settings_.retains ())
        throw WrongPolicy ();
    }

    // Enters the pair in both maps, or in neither if it throws. The caller must have checked that
    // the POA is alive and retains servants.
    void POA_Impl::activate_locked (const Held_Lock &held, const std::string &oid,
                                    PortableServer::Servant servant)
    {
      assert_held (held, this->adapter_.lock ());
      if (this->servants_.count (oid) != 0)
        throw ObjectAlreadyActive ();
      // Under UNIQUE_ID a servant may stand for one object only; otherwise ids_ holds one entry
      // for each id of the servant.
      if (this->settings_.unique_ids () && this->ids_.count (servant) != 0)
        throw ServantAlreadyActive ();
      this->servants_[oid] = servant;
      // If the second map can't take its entry, the first is undone, as an id in servants_ without
      // its reverse entry would break servant lookups.
      try
        {
          this->ids_.emplace (servant, oid);
        }
      catch (...)
        {
          this->servants_.erase (oid);
          throw;
        }
      // One count for each active id, taken once nothing more can fail.
      servant->_add_ref ();
    }

    // Removes one object from both maps and gives its servant together with the map's count, which
    // the caller must release outside the lock. Null means that the id was not active.
    PortableServer::Servant
    POA_Impl::deactivate_locked (const Held_Lock &held, const std::string &oid)
    {
      assert_held (held, this->adapter_.lock ());
      auto const it = this->servants_.find (oid);
      if (it == this->servants_.end ())
        return nullptr;
      PortableServer::Servant const servant = it->second;
      // A servant can have several ids, so just the entry with this one goes: with S under 1 and
      // 2, deactivating 1 leaves S under 2.
      auto const range = this->ids_.equal_range (servant);
      for (auto i = range.first; i != range.second; ++i)
        if (i->second == oid)
          {
            this->ids_.erase (i);
            break;
          }
      this->servants_.erase (it);
      return servant;
    }

    PortableServer::ObjectId *POA_Impl::activate_object (PortableServer::Servant p_servant)
    {
      if (p_servant == nullptr)
        throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
      Held_Lock guard (this->adapter_.lock ());
      this->check_alive_locked (guard);
      this->require_retain ();
      if (this->settings_.id_assignment != PortableServer::SYSTEM_ID)
        throw WrongPolicy ();
      // Checked here as well as in activate_locked, so that a refused call uses up no id.
      if (this->settings_.unique_ids () && this->ids_.count (p_servant) != 0)
        throw ServantAlreadyActive ();
      std::string const oid = this->new_system_id_locked (guard);
      this->activate_locked (guard, oid, p_servant);
      return new_object_id (oid);
    }

    void POA_Impl::activate_object_with_id (const PortableServer::ObjectId &id,
                                            PortableServer::Servant p_servant)
    {
      if (p_servant == nullptr)
        throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
      Held_Lock guard (this->adapter_.lock ());
      this->check_alive_locked (guard);
      this->require_retain ();
      this->activate_locked (guard, octets_of (id), p_servant);
    }

    // The object disappears from the maps under the lock; the servant is released and etherealized
    // after it is freed.
    void POA_Impl::deactivate_object (const PortableServer::ObjectId &oid)
    {
      std::string const id = octets_of (oid);
      PortableServer::Servant servant = nullptr;
      bool remaining = false;
      {
        Held_Lock guard (this->adapter_.lock ());
        this->check_alive_locked (guard);
        this->require_retain ();
        servant = this->deactivate_locked (guard, id);
        if (servant == nullptr)
          throw ObjectNotActive ();
        // Counted after the removal: true if the servant still stands for another object, so the
        // activator knows not to dispose of it yet.
        remaining = this->ids_.count (servant) != 0;
      }
      servant->_remove_ref ();
      // This POA retains servants, so its manager can only be an activator.
      if (this->settings_.uses_servant_manager ())
        this->etherealize (id, servant, false, remaining);
    }

    PortableServer::Servant
    POA_Impl::servant_locked (const Held_Lock &held, const std::string &oid) const
    {
      assert_held (held, this->adapter_.lock ());
      auto const it = this->servants_.find (oid);
      return it == this->servants_.end () ? nullptr : it->second;
    }

    // The servant for a request without asking a servant manager: the active one first, else the
    // default servant. Null can mean that a manager must be asked or that there is no servant; the
    // caller tells them apart.
    PortableServer::Servant
    POA_Impl::request_servant_locked (const Held_Lock &held, const std::string &oid) const
    {
      assert_held (held, this->adapter_.lock ());
      PortableServer::Servant const active = this->servant_locked (held, oid);
      if (active != nullptr)
        return active;
      return this->settings_.uses_default_servant () ? this->default_servant_ : nullptr;
    }

    bool POA_Impl::serves_locked (const Held_Lock &held, const std::string &oid) const
    {
      assert_held (held, this->adapter_.lock ());
      if (this->request_servant_locked (held, oid) != nullptr)
        return true;
      // The manager is not called, merely assumed able to supply the object, so a request may
      // still fail after a true answer.
      return this->settings_.uses_servant_manager ()
             && (this->activator_.in () != nullptr || this->locator_.in () != nullptr);
    }

    // Gives one id of the servant and leaves oid unchanged when there is none. With several ids it
    // is whichever the map finds, so servant_to_id uses it only under UNIQUE_ID.
    bool POA_Impl::id_of_locked (const Held_Lock &held, PortableServer::Servant servant,
                                 std::string &oid) const
    {
      assert_held (held, this->adapter_.lock ());
      auto const it = this->ids_.find (servant);
      if (it == this->ids_.end ())
        return false;
      oid = it->second;
      return true;
    }

    bool POA_Impl::destroyed_locked (const Held_Lock &held) const
    {
      assert_held (held, this->adapter_.lock ());
      return this->destroyed_;
    }

    // Counts the request on the POA, for destroy to wait on, and on its manager. It needs exactly
    // one end_request_locked, on failure too.
    void POA_Impl::begin_request_locked (const Held_Lock &held)
    {
      assert_held (held, this->adapter_.lock ());
      ++this->requests_;
      this->manager_->begin_request_locked (held);
    }

    void POA_Impl::end_request_locked (const Held_Lock &held)
    {
      assert_held (held, this->adapter_.lock ());
      // Missing this step would keep a destroy that waits for completion from returning.
      --this->requests_;
      this->manager_->end_request_locked (held);
    }

    // ------------------------------------------------------------------ references

    std::string POA_Impl::object_key (const std::string &oid) const
    {
      // Carries both ways of naming the POA, the path and the instance with serial; persistent
      // says which of them id_of_reference compares.
      Object_Key key;
      key.persistent = this->persistent ();
      key.instance = this->adapter_.instance ();
      key.serial = this->serial_;
      key.path = this->path_;
      key.object_id = oid;
      return encode_object_key (key);
    }

    CORBA::Object_ptr POA_Impl::make_reference (const std::string &oid, const char *type_id)
    {
      // A null type id becomes an empty one.
      return this->adapter_.orb_core ().make_server_reference (type_id == nullptr ? "" : type_id,
                                                               this->object_key (oid));
    }

    // Reserves a new id and makes a reference to it without activating anything; a servant can be
    // given later through activate_object_with_id.
    CORBA::Object_ptr POA_Impl::create_reference (const char *intf)
    {
      std::string oid;
      {
        Held_Lock guard (this->adapter_.lock ());
        this->check_alive_locked (guard);
        if (this->settings_.id_assignment != PortableServer::SYSTEM_ID)
          throw WrongPolicy ();
        oid = this->new_system_id_locked (guard);
      }
      return this->make_reference (oid, intf);
    }

    CORBA::Object_ptr
    POA_Impl::create_reference_with_id (const PortableServer::ObjectId &oid, const char *intf)
    {
      {
        // Only the state check needs the lock; the id need not be active.
        Held_Lock guard (this->adapter_.lock ());
        this->check_alive_locked (guard);
      }
      return this->make_reference (octets_of (oid), intf);
    }

    PortableServer::ObjectId *POA_Impl::servant_to_id (PortableServer::Servant p_servant)
    {
      if (p_servant == nullptr)
        throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
      Held_Lock guard (this->adapter_.lock ());
      this->check_alive_locked (guard);
      const POA_Settings &s = this->settings_;
      // Passes with a default servant, or with RETAIN plus either UNIQUE_ID or implicit
      // activation. RETAIN with MULTIPLE_ID and neither of the others is refused, as no single id
      // could be meant.
      if (!s.uses_default_servant ()
          && !(s.retains () && (s.unique_ids () || s.implicit_activation)))
        throw WrongPolicy ();
      std::string oid;
      // With UNIQUE_ID and implicit activation, the first call activates the servant and a second
      // finds that same id here. With MULTIPLE_ID this is skipped, so two calls give two ids.
      if (s.retains () && s.unique_ids () && this->id_of_locked (guard, p_servant, oid))
        return new_object_id (oid);
      if (s.implicit_activation)
        {
          // IMPLICIT_ACTIVATION goes with SYSTEM_ID and RETAIN (create_POA checks).
          oid = this->new_system_id_locked (guard);
          this->activate_locked (guard, oid, p_servant);
          return new_object_id (oid);
        }
      // Inside a request on this servant (a default servant's, a located one's): its id.
      const Upcall_Context *current = current_upcall ();
      // The POA is compared too, since the innermost upcall may belong to another POA that uses
      // the same servant.
      if (current != nullptr && current->poa == this && current->servant == p_servant)
        return new_object_id (current->object_id);
      throw ServantNotActive ();
    }

    CORBA::Object_ptr POA_Impl::servant_to_reference (PortableServer::Servant p_servant)
    {
      // Also rejects a null servant and may activate this one, so it must come before the servant
      // is used below.
      PortableServer::ObjectId_var id = this->servant_to_id (p_servant);
      return this->make_reference (octets_of (id.in ()), p_servant->_interface_repository_id ());
    }

    // Extracts the object id from a reference after making sure that it names this POA. It says
    // nothing about whether the object is active.
    std::string POA_Impl::id_of_reference (CORBA::Object_ptr reference) const
    {
      if (reference == nullptr)
        throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
      if (reference->_is_local ())
        throw WrongAdapter ();
      std::unique_ptr<TAO::ObjectKey> octets (reference->_key ());
      Object_Key key;
      // The tests run in order, so key is compared only once decoded. A persistent key is matched
      // by path and its instance ignored, letting references from an earlier run of the server
      // work. A transient one needs the same instance and serial: serial 3 is refused by a POA
      // with serial 4, even under the same name.
      if (octets.get () == nullptr
          || !decode_object_key (reinterpret_cast<const char *> (octets->get_buffer ()),
                                 octets->length (), key)
          || key.persistent != this->persistent ()
          || (key.persistent
                ? !(key.names == this->path_)
                : key.instance != this->adapter_.instance () || key.serial != this->serial_))
        throw WrongAdapter ();
      return key.object_id;
    }

    PortableServer::ObjectId *POA_Impl::reference_to_id (CORBA::Object_ptr reference)
    {
      std::string const oid = this->id_of_reference (reference);
      Held_Lock guard (this->adapter_.lock ());
      this->check_alive_locked (guard);
      return new_object_id (oid);
    }

    PortableServer::Servant POA_Impl::reference_to_servant (CORBA::Object_ptr reference)
    {
      return this->servant_of (this->id_of_reference (reference));
    }

    // Shared by reference_to_servant and id_to_servant. It never incarnates: an inactive id in a
    // POA with an activator gives ObjectNotActive.
    PortableServer::Servant POA_Impl::servant_of (const std::string &oid)
    {
      Held_Lock guard (this->adapter_.lock ());
      this->check_alive_locked (guard);
      // Without retained servants or a default one there is nothing to look in.
      if (!this->settings_.retains () && !this->settings_.uses_default_servant ())
        throw WrongPolicy ();
      PortableServer::Servant s = this->request_servant_locked (guard, oid);
      if (s == nullptr)
        throw ObjectNotActive ();
      s->_add_ref ();
      return s;
    }

    PortableServer::Servant POA_Impl::id_to_servant (const PortableServer::ObjectId &oid)
    {
      return this->servant_of (octets_of (oid));
    }

    // Looks at active objects only; a default servant doesn't count here.
    CORBA::Object_ptr POA_Impl::id_to_reference (const PortableServer::ObjectId &oid)
    {
      std::string const id = octets_of (oid);
      // Holds a count past the lock, so a concurrent deactivation can't destroy the servant before
      // its type id is read.
      PortableServer::ServantBase_var servant;
      {
        Held_Lock guard (this->adapter_.lock ());
        this->check_alive_locked (guard);
        this->require_retain ();
        PortableServer::Servant s = this->servant_locked (guard, id);
        if (s == nullptr)
          throw ObjectNotActive ();
        s->_add_ref ();
        servant = s;
      }
      return this->make_reference (id, servant->_interface_repository_id ());
    }
  }
}
