/*
 * Implements the POA: a tree of named adapters, each mapping object ids to servants and servants
 * back to ids. Methods ending in _locked expect the caller to hold the adapter's lock; the public
 * ones acquire it, check that the POA is not destroyed, and then work on the maps. Each active
 * servant carries one count owned by the map, and each child POA one owned by its parent. Counts
 * to be dropped are collected under the lock and released after it. References are built outside
 * the lock from fields set at construction.
 */
#include "POA_Impl.h"

#include "Object_Id_Octets.h"
#include "POA_Adapter.h"
#include "POA_Manager_Impl.h"
#include "tao/Server_Minor_Codes.h"
#include "POA_Policies.h"

#include "tao/CORBA_String.h"
#include "tao/Object_KeyC.h"
#include "tao/ORB_Core.h"
#include "tao/PortableServer/Servant_Base.h"

#include <memory>

namespace TAO
{
  namespace Portable_Server
  {
    namespace
    {
      /// The settings @a policies ask for; InvalidPolicy for one this POA does not know.
      POA_Settings settings_of (const CORBA::PolicyList &policies)
      {
        // Starts from the defaults and applies the policies in order, so of two of the same kind
        // the later one counts. The exception carries the position of the refused entry: an
        // unknown policy in third place gives InvalidPolicy (2).
        POA_Settings s;
        for (CORBA::ULong i = 0; i != policies.length (); ++i)
          {
            CORBA::Policy_ptr p = policies[i].in ();
            if (p == nullptr)
              throw PortableServer::POA::InvalidPolicy (static_cast<CORBA::UShort> (i));
            // Narrowing to the wrong kind gives nil, so trying each kind in turn finds out which
            // one the policy is.
            PortableServer::LifespanPolicy_var lifespan =
              PortableServer::LifespanPolicy::_narrow (p);
            PortableServer::IdAssignmentPolicy_var ids =
              PortableServer::IdAssignmentPolicy::_narrow (p);
            if (lifespan.in () != nullptr)
              s.lifespan = lifespan->value ();
            else if (ids.in () != nullptr)
              s.id_assignment = ids->value ();
            else
              throw PortableServer::POA::InvalidPolicy (static_cast<CORBA::UShort> (i));
          }
        return s;
      }

      // Eight octets, most significant first: 1 becomes seven zero octets and then a 1.
      void put_ulonglong (std::string &out, CORBA::ULongLong v)
      {
        for (int shift = 56; shift >= 0; shift -= 8)
          out.push_back (static_cast<char> (v >> shift));
      }
    }

    // Runs with the adapter's lock held, as it registers the POA in the adapter's tables. The
    // count the new object starts with belongs to whoever made it.
    POA_Impl::POA_Impl (POA_Adapter &adapter, const std::string &name, POA_Impl *parent,
                        POA_Manager_Impl *manager, const POA_Settings &settings)
      : adapter_ (adapter), name_ (name), parent_ (parent),
        manager_ (static_cast<POA_Manager_Impl *> (PortableServer::POAManager::_duplicate (manager))),
        settings_ (settings)
    {
      // Keeps the ORB core alive as long as this POA object, which a caller may hold long after
      // destroy (). The destructor gives it back.
      this->adapter_.orb_core ()._incr_refcount ();
      if (parent != nullptr)
        {
          // The root's own name is left out: the root has an empty path, its child a has "a", and
          // a's child b has "a", "b".
          this->path_ = parent->path_;
          this->path_.push_back (name);
        }
      // A persistent POA is found by its path and needs no serial number.
      if (!this->persistent ())
        this->serial_ = this->adapter_.register_transient_locked (this);
      this->adapter_.register_poa_locked (this);
    }

    // The adapter's tables are not touched here; destroy_locked () has taken the POA out of them.
    // The manager goes first, while the ORB core is still held.
    POA_Impl::~POA_Impl ()
    {
      CORBA::release (this->manager_);
      this->adapter_.orb_core ()._decr_refcount ();
    }

    // Callers may hold counts on a POA that has been destroyed, so operations that need a live one
    // test this after locking.
    void
    POA_Impl::check_alive_locked () const
    {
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
      // Done before the lock and before anything is made: a bad policy leaves no trace in the
      // tree.
      POA_Settings const settings = settings_of (policies);
      PortableServer::POAManager_var manager;
      // With no manager given, the child gets one of its own and does not share its parent's. The
      // var drops it if a later step throws.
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

      std::lock_guard<std::mutex> guard (this->adapter_.lock ());
      this->check_alive_locked ();
      // Tested under the same lock as the insertion, so two threads cannot both add a child of
      // this name.
      if (this->children_.count (adapter_name) != 0)
        throw AdapterAlreadyExists ();
      POA_Impl *child = new POA_Impl (this->adapter_, adapter_name, this,
                                      static_cast<POA_Manager_Impl *> (manager.in ()), settings);
      this->children_[adapter_name] = child;   // the map keeps the first count
      // A second count, for the caller, beside the one the map keeps.
      return PortableServer::POA::_duplicate (child);
    }

    // The flag is ignored: a child that does not exist is reported and not activated on demand.
    PortableServer::POA_ptr
    POA_Impl::find_POA (const char *adapter_name, CORBA::Boolean)
    {
      if (adapter_name == nullptr)
        throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
      std::lock_guard<std::mutex> guard (this->adapter_.lock ());
      this->check_alive_locked ();
      auto const it = this->children_.find (adapter_name);
      if (it == this->children_.end ())
        throw AdapterNonExistent ();
      return PortableServer::POA::_duplicate (it->second);
    }

    // Gives null and not an exception, which lets the adapter's walk along a persistent key simply
    // stop. No count is added, so the result holds while the lock does.
    POA_Impl *
    POA_Impl::child_locked (std::string_view name) const
    {
      auto const it = this->children_.find (name);
      return it == this->children_.end () ? nullptr : it->second;
    }

    // Takes this POA and all below it out of use, and hands the counts they held to the two lists.
    // The caller must release them once the lock is free. This POA's own count is left to the
    // caller too.
    void
    POA_Impl::destroy_locked (std::vector<PortableServer::Servant> &servants,
                              std::vector<POA_Impl *> &poas)
    {
      if (this->destroyed_)
        return;
      this->destroyed_ = true;
      for (auto &child : this->children_)
        {
          // Descendants come before their parent in the list: destroying the root of a chain root,
          // a, b adds b and then a.
          child.second->destroy_locked (servants, poas);
          child.second->parent_ = nullptr;
          poas.push_back (child.second);
        }
      this->children_.clear ();
      // The count that activation took moves to the list; ids_ holds plain pointers and has none
      // to give.
      for (auto &active : this->servants_)
        servants.push_back (active.second);
      this->servants_.clear ();
      this->ids_.clear ();
      if (!this->persistent ())
        this->adapter_.unregister_transient_locked (this->serial_);
      this->adapter_.unregister_poa_locked (this);
    }

    // This POA is tested apart from the list, because a root, having no parent, is not in it.
    bool
    POA_Impl::all_idle_locked (const std::vector<POA_Impl *> &poas) const
    {
      if (this->requests_ != 0)
        return false;
      for (const POA_Impl *p : poas)
        if (p->requests_ != 0)
          return false;
      return true;
    }

    // The first flag is ignored. The tree is detached under the lock, then requests under way are
    // waited for if asked, and the counts are released last.
    void
    POA_Impl::destroy (CORBA::Boolean, CORBA::Boolean wait_for_completion)
    {
      // A request ends after its upcall returns, so waiting here for the request that made this
      // call would not finish. The test covers upcalls of any adapter on this thread.
      if (wait_for_completion && POA_Adapter::in_upcall ())
        throw CORBA::BAD_INV_ORDER (minor::wait_in_upcall, CORBA::COMPLETED_NO);
      std::vector<PortableServer::Servant> servants;
      std::vector<POA_Impl *> poas;
      {
        std::unique_lock<std::mutex> guard (this->adapter_.lock ());
        // Destroying twice is harmless: the second call finds nothing left to give back.
        if (this->destroyed_)
          return;
        this->destroy_locked (servants, poas);
        // destroy_locked () detaches the descendants from their parents, but not the POA it was
        // called on, so that is done here. A root has no parent and skips this.
        if (this->parent_ != nullptr)
          {
            auto const it = this->parent_->children_.find (this->name_);
            if (it != this->parent_->children_.end () && it->second == this)
              {
                this->parent_->children_.erase (it);
                poas.push_back (this);   // the parent's count
              }
            this->parent_ = nullptr;
          }
        // The wait gives up the lock while it sleeps, which lets Request_Hold end the running
        // requests and wake it; the test is then repeated under the lock.
        if (wait_for_completion)
          this->adapter_.changed ().wait (guard, [&] { return this->all_idle_locked (poas); });
      }
      // Outside the lock: a servant's destructor may call into a POA.
      for (PortableServer::Servant s : servants)
        s->_remove_ref ();
      // This POA may be in the list, so no member is used after the loop.
      for (POA_Impl *p : poas)
        CORBA::release (p);
    }

    // ------------------------------------------------------------------ attributes

    PortableServer::LifespanPolicy_ptr
    POA_Impl::create_lifespan_policy (PortableServer::LifespanPolicyValue value)
    {
      return new Lifespan_Policy (value);
    }

    PortableServer::IdAssignmentPolicy_ptr
    POA_Impl::create_id_assignment_policy (PortableServer::IdAssignmentPolicyValue value)
    {
      return new Id_Assignment_Policy (value);
    }

    // Needs neither the lock nor a live POA, as the name is set at construction.
    char *
    POA_Impl::the_name ()
    {
      return CORBA::string_dup (this->name_.c_str ());
    }

    PortableServer::POA_ptr
    POA_Impl::the_parent ()
    {
      std::lock_guard<std::mutex> guard (this->adapter_.lock ());
      this->check_alive_locked ();
      // Nil for the root POA.
      return PortableServer::POA::_duplicate (this->parent_);
    }

    PortableServer::POAManager_ptr
    POA_Impl::the_POAManager ()
    {
      std::lock_guard<std::mutex> guard (this->adapter_.lock ());
      this->check_alive_locked ();
      return PortableServer::POAManager::_duplicate (this->manager_);
    }

    // ------------------------------------------------------------------ activation

    std::string
    POA_Impl::new_system_id_locked ()
    {
      // An id is a counter, preceded in a persistent POA by the adapter's instance octets. The
      // first id is thus 8 octets with value 1 in a transient POA, and 16 octets in a persistent
      // one.
      std::string id;
      // Ids of a persistent POA must differ from those of its earlier lives.
      if (this->persistent ())
        id.append (reinterpret_cast<const char *> (this->adapter_.instance ().data ()),
                   this->adapter_.instance ().size ());
      put_ulonglong (id, ++this->next_id_);
      return id;
    }

    // Keeps the two maps inverse to each other: an id has one servant, and a servant has at most
    // one id in this POA. Both tests come before the first change.
    void
    POA_Impl::activate_locked (const std::string &oid, PortableServer::Servant servant)
    {
      if (this->servants_.count (oid) != 0)
        throw ObjectAlreadyActive ();
      if (this->ids_.count (servant) != 0)
        throw ServantAlreadyActive ();
      this->servants_[oid] = servant;
      try
        {
          this->ids_[servant] = oid;
        }
      catch (...)
        {
          // Without this, servants_ would keep a servant on which no count was taken, and a later
          // deactivation would drop one too many.
          this->servants_.erase (oid);
          throw;
        }
      // Taken last, so the throws above leave no count to give back.
      servant->_add_ref ();
    }

    PortableServer::ObjectId *
    POA_Impl::activate_object (PortableServer::Servant p_servant)
    {
      if (p_servant == nullptr)
        throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
      std::lock_guard<std::mutex> guard (this->adapter_.lock ());
      this->check_alive_locked ();
      if (this->settings_.id_assignment != PortableServer::SYSTEM_ID)
        throw WrongPolicy ();
      // Tested before an id is made, so a refused servant uses up no number.
      if (this->ids_.count (p_servant) != 0)
        throw ServantAlreadyActive ();
      std::string const oid = this->new_system_id_locked ();
      this->activate_locked (oid, p_servant);
      return new_object_id (oid);
    }

    // The id assignment policy is not consulted: a chosen id is accepted under either setting,
    // provided it is not in use.
    void
    POA_Impl::activate_object_with_id (const PortableServer::ObjectId &id,
                                       PortableServer::Servant p_servant)
    {
      if (p_servant == nullptr)
        throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
      std::lock_guard<std::mutex> guard (this->adapter_.lock ());
      this->check_alive_locked ();
      this->activate_locked (octets_of (id), p_servant);
    }

    // Stops new requests from finding the object. Requests already under way hold their own count,
    // so the servant lives until the last of them ends.
    void
    POA_Impl::deactivate_object (const PortableServer::ObjectId &oid)
    {
      PortableServer::Servant servant = nullptr;
      {
        std::lock_guard<std::mutex> guard (this->adapter_.lock ());
        this->check_alive_locked ();
        auto const it = this->servants_.find (octets_of (oid));
        if (it == this->servants_.end ())
          throw ObjectNotActive ();
        // Copied out before the entry is erased; the map's count is now this function's to
        // release.
        servant = it->second;
        this->ids_.erase (servant);
        this->servants_.erase (it);
      }
      // Outside the lock, as this may run the servant's destructor.
      servant->_remove_ref ();
    }

    // Adds no count: a caller that needs the servant beyond the lock must add one first.
    PortableServer::Servant
    POA_Impl::servant_locked (const std::string &oid) const
    {
      auto const it = this->servants_.find (oid);
      return it == this->servants_.end () ? nullptr : it->second;
    }

    // Leaves oid unchanged when the servant is not active here.
    bool
    POA_Impl::id_of_locked (PortableServer::Servant servant, std::string &oid) const
    {
      auto const it = this->ids_.find (servant);
      if (it == this->ids_.end ())
        return false;
      oid = it->second;
      return true;
    }

    // Counted in the POA for destroy () and passed on to the manager as well. Each call must be
    // matched by one end_request_locked ().
    void
    POA_Impl::begin_request_locked ()
    {
      ++this->requests_;
      this->manager_->begin_request_locked ();
    }

    void
    POA_Impl::end_request_locked ()
    {
      --this->requests_;
      this->manager_->end_request_locked ();
    }

    // ------------------------------------------------------------------ references

    std::string
    POA_Impl::object_key (const std::string &oid) const
    {
      // Fills in the fields of both kinds; encode_object_key writes those that the persistent flag
      // selects. No lock is needed, since path and serial are set at construction.
      Object_Key key;
      key.persistent = this->persistent ();
      key.instance = this->adapter_.instance ();
      key.serial = this->serial_;
      key.path = this->path_;
      key.object_id = oid;
      return encode_object_key (key);
    }

    CORBA::Object_ptr
    POA_Impl::make_reference (const std::string &oid, const char *type_id)
    {
      return this->adapter_.orb_core ().make_server_reference (
        type_id == nullptr ? "" : type_id, this->object_key (oid));
    }

    // Activates nothing: requests on the reference are refused with OBJECT_NOT_EXIST until a
    // servant is activated under its id.
    CORBA::Object_ptr
    POA_Impl::create_reference (const char *intf)
    {
      std::string oid;
      {
        std::lock_guard<std::mutex> guard (this->adapter_.lock ());
        this->check_alive_locked ();
        if (this->settings_.id_assignment != PortableServer::SYSTEM_ID)
          throw WrongPolicy ();
        oid = this->new_system_id_locked ();
      }
      return this->make_reference (oid, intf);
    }

    // The lock covers just the test that the POA is alive; the id is neither looked up nor
    // recorded.
    CORBA::Object_ptr
    POA_Impl::create_reference_with_id (const PortableServer::ObjectId &oid, const char *intf)
    {
      {
        std::lock_guard<std::mutex> guard (this->adapter_.lock ());
        this->check_alive_locked ();
      }
      return this->make_reference (octets_of (oid), intf);
    }

    // An active servant gives its existing id. One that is not active is activated under a new id
    // if the settings allow it; settings_of () does not turn that on, whereas the adapter does for
    // its root POA.
    PortableServer::ObjectId *
    POA_Impl::servant_to_id (PortableServer::Servant p_servant)
    {
      if (p_servant == nullptr)
        throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
      std::lock_guard<std::mutex> guard (this->adapter_.lock ());
      this->check_alive_locked ();
      std::string oid;
      if (this->id_of_locked (p_servant, oid))
        return new_object_id (oid);
      if (!this->settings_.implicit_activation
          || this->settings_.id_assignment != PortableServer::SYSTEM_ID)
        throw ServantNotActive ();
      oid = this->new_system_id_locked ();
      this->activate_locked (oid, p_servant);
      return new_object_id (oid);
    }

    // May activate the servant, through servant_to_id (). That call has given the lock back by the
    // time the reference is built.
    CORBA::Object_ptr
    POA_Impl::servant_to_reference (PortableServer::Servant p_servant)
    {
      PortableServer::ObjectId_var id = this->servant_to_id (p_servant);
      return this->make_reference (octets_of (id.in ()), p_servant->_interface_repository_id ());
    }

    // Gives the object id in a reference, provided its key names this very POA: by path when
    // persistent, by instance and serial number when transient. It does not ask whether the object
    // is active.
    std::string
    POA_Impl::id_of_reference (CORBA::Object_ptr reference) const
    {
      if (reference == nullptr)
        throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
      if (reference->_is_local ())
        throw WrongAdapter ();
      // Must live until the comparison below is done, because the decoded names point into these
      // octets. The object id returned is a copy.
      std::unique_ptr<TAO::ObjectKey> octets (reference->_key ());
      Object_Key key;
      if (octets.get () == nullptr
          || !decode_object_key (reinterpret_cast<const char *> (octets->get_buffer ()),
                                 octets->length (), key)
          || key.persistent != this->persistent ()
          || (key.persistent ? !(key.names == this->path_)
                             : key.instance != this->adapter_.instance ()
                               || key.serial != this->serial_))
        throw WrongAdapter ();
      return key.object_id;
    }

    // Succeeds for an object that is not active, too: the id comes from the reference alone.
    PortableServer::ObjectId *
    POA_Impl::reference_to_id (CORBA::Object_ptr reference)
    {
      std::string const oid = this->id_of_reference (reference);
      std::lock_guard<std::mutex> guard (this->adapter_.lock ());
      this->check_alive_locked ();
      return new_object_id (oid);
    }

    // The result carries a count that the caller must drop, taken under the lock so that a
    // concurrent deactivation cannot delete the servant first.
    PortableServer::Servant
    POA_Impl::reference_to_servant (CORBA::Object_ptr reference)
    {
      std::string const oid = this->id_of_reference (reference);
      std::lock_guard<std::mutex> guard (this->adapter_.lock ());
      this->check_alive_locked ();
      PortableServer::Servant s = this->servant_locked (oid);
      if (s == nullptr)
        throw ObjectNotActive ();
      s->_add_ref ();
      return s;
    }

    // As with reference_to_servant (), the caller owns a count on the result.
    PortableServer::Servant
    POA_Impl::id_to_servant (const PortableServer::ObjectId &oid)
    {
      std::lock_guard<std::mutex> guard (this->adapter_.lock ());
      this->check_alive_locked ();
      PortableServer::Servant s = this->servant_locked (octets_of (oid));
      if (s == nullptr)
        throw ObjectNotActive ();
      s->_add_ref ();
      return s;
    }

    CORBA::Object_ptr
    POA_Impl::id_to_reference (const PortableServer::ObjectId &oid)
    {
      std::string const id = octets_of (oid);
      PortableServer::ServantBase_var servant;
      {
        std::lock_guard<std::mutex> guard (this->adapter_.lock ());
        this->check_alive_locked ();
        PortableServer::Servant s = this->servant_locked (id);
        if (s == nullptr)
          throw ObjectNotActive ();
        // Keeps the servant alive after the lock is released, when it is asked for its repository
        // id. That virtual call into the servant is thus made without the lock.
        s->_add_ref ();
        servant = s;
      }
      return this->make_reference (id, servant->_interface_repository_id ());
    }
  }
}
