#include "POA_Adapter.h"

#include "IOR_Table_Impl.h"
#include "POA_Impl.h"
#include "POA_Manager_Impl.h"
#include "tao/Server_Minor_Codes.h"
#include "Upcall_Context.h"
#include "Upcall_Request.h"

#include "tao/Initial_Reference_Registry.h"
#include "tao/ORB_Core.h"
#include "tao/PortableServer/Servant_Base.h"

#include <random>
#include <utility>

namespace TAO
{
  namespace Portable_Server
  {
    namespace
    {
      Instance_Id random_instance ()
      {
        std::random_device device;
        Instance_Id id;
        for (auto &octet : id)
          octet = static_cast<unsigned char> (device ());
        return id;
      }

      /// What a request holds while its upcall runs (the POA's count and its request,
      /// and a count of the servant unless a locator owns it); given back on every way
      /// out.
      class Request_Hold
      {
      public:
        Request_Hold (POA_Adapter &adapter, POA_Impl *poa, PortableServer::Servant servant)
          : adapter_ (adapter), poa_ (poa), servant_ (servant)
        {
        }

        /// Adopts a count of @a servant found after the request began.
        void servant (PortableServer::Servant servant) { this->servant_ = servant; }

        ~Request_Hold ()
        {
          // The servant's count first: a wait for completion that returns has every
          // request's count back, so the program may count on its servants' counts.
          if (this->servant_ != nullptr)
            this->servant_->_remove_ref ();
          {
            Held_Lock guard (this->adapter_.lock ());
            this->poa_->end_request_locked (guard);
            this->adapter_.changed ().notify_all ();
          }
          CORBA::release (this->poa_);
        }

        Request_Hold (const Request_Hold &) = delete;
        Request_Hold &operator= (const Request_Hold &) = delete;

      private:
        POA_Adapter &adapter_;
        POA_Impl *poa_;
        PortableServer::Servant servant_;
      };

      /// resolve_initial_references ("RootPOA") and ("IORTable"): the adapter is
      /// installed and the endpoints opened on first use, as TAO does.
      template <class T, T *(POA_Adapter::*get) ()>
      CORBA::Object_ptr make_served (TAO_ORB_Core &orb_core)
      {
        POA_Adapter &adapter = POA_Adapter::of (orb_core);
        orb_core.open_server ();
        return (adapter.*get) ();
      }

      const bool root_poa_registered =
        (TAO::register_initial_reference ("RootPOA", make_served<POA_Impl, &POA_Adapter::root>),
         true);
      const bool ior_table_registered =
        (TAO::register_initial_reference ("IORTable",
                                          make_served<IOR_Table_Impl, &POA_Adapter::ior_table>),
         true);
    }

    POA_Adapter::POA_Adapter (TAO_ORB_Core &orb_core)
      : orb_core_ (orb_core), instance_ (random_instance ())
    {
      (void)root_poa_registered;
      (void)ior_table_registered;
    }

    POA_Adapter::~POA_Adapter ()
    {
      // Only an adapter that was never closed (one that lost the race to be installed
      // has neither).
      if (this->root_ != nullptr || this->ior_table_ != nullptr)
        this->close ();
    }

    POA_Adapter &POA_Adapter::of (TAO_ORB_Core &orb_core)
    {
      Object_Adapter_Hook *hook = orb_core.object_adapter ();
      if (hook == nullptr)
        hook = orb_core.install_object_adapter (new POA_Adapter (orb_core));
      POA_Adapter *adapter = dynamic_cast<POA_Adapter *> (hook);
      if (adapter == nullptr)
        throw CORBA::OBJ_ADAPTER (0, CORBA::COMPLETED_NO);
      return *adapter;
    }

    bool POA_Adapter::in_upcall ()
    {
      return current_upcall () != nullptr;
    }

    POA_Impl *POA_Adapter::root ()
    {
      Held_Lock guard (this->lock_);
      if (this->closed_)
        throw CORBA::BAD_INV_ORDER (CORBA::OMGVMCID | 4, CORBA::COMPLETED_NO);
      if (this->root_ == nullptr)
        {
          PortableServer::POAManager_var manager = new POA_Manager_Impl (*this);
          this->root_ =
            new POA_Impl (guard, *this, "RootPOA", nullptr,
                          static_cast<POA_Manager_Impl *> (manager.in ()), root_settings ());
        }
      this->root_->_add_ref ();
      return this->root_;
    }

    IOR_Table_Impl *POA_Adapter::ior_table ()
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      if (this->closed_)
        throw CORBA::BAD_INV_ORDER (CORBA::OMGVMCID | 4, CORBA::COMPLETED_NO);
      if (this->ior_table_ == nullptr)
        this->ior_table_ = new IOR_Table_Impl (this->orb_core_);
      this->ior_table_->_add_ref ();
      return this->ior_table_;
    }

    void POA_Adapter::forward_by_name (const char *key, size_t length)
    {
      IORTable::Table_var table;
      {
        std::lock_guard<std::mutex> guard (this->lock_);
        if (this->closed_ || this->ior_table_ == nullptr)
          return;
        table = IORTable::Table::_duplicate (this->ior_table_);
      }
      CORBA::Object_var target = static_cast<IOR_Table_Impl *> (table.in ())->find (key, length);
      if (target.in () != nullptr)
        throw Location_Forward (target.in ());
    }

    CORBA::ULong POA_Adapter::register_transient_locked (const Held_Lock &held, POA_Impl *poa)
    {
      assert_held (held, this->lock_);
      CORBA::ULong const serial = this->next_serial_++;
      this->transient_[serial] = poa;
      return serial;
    }

    void POA_Adapter::unregister_transient_locked (const Held_Lock &held, CORBA::ULong serial)
    {
      assert_held (held, this->lock_);
      this->transient_.erase (serial);
    }

    void POA_Adapter::register_poa_locked (const Held_Lock &held, POA_Impl *poa)
    {
      assert_held (held, this->lock_);
      this->poas_.insert (poa);
    }

    void POA_Adapter::unregister_poa_locked (const Held_Lock &held, POA_Impl *poa)
    {
      assert_held (held, this->lock_);
      this->poas_.erase (poa);
    }

    POA_Impl *POA_Adapter::find_poa_locked (const Held_Lock &held, const Object_Key &key) const
    {
      assert_held (held, this->lock_);
      if (!key.persistent)
        {
          if (key.instance != this->instance_)
            return nullptr;
          auto const it = this->transient_.find (key.serial);
          return it == this->transient_.end () ? nullptr : it->second;
        }
      POA_Impl *poa = this->root_;
      key.names.each ([&poa, &held] (std::string_view name) {
        poa = poa == nullptr ? nullptr : poa->child_locked (held, name);
        return poa != nullptr;
      });
      return poa != nullptr && poa->persistent () && !poa->destroyed_locked (held) ? poa : nullptr;
    }

    POA_Impl *POA_Adapter::begin_request_locked (const Held_Lock &held, const Object_Key &key,
                                                 PortableServer::Servant &servant)
    {
      assert_held (held, this->lock_);
      POA_Impl *poa = this->closed_ ? nullptr : this->find_poa_locked (held, key);
      if (poa == nullptr)
        throw CORBA::OBJECT_NOT_EXIST (minor::unknown_adapter, CORBA::COMPLETED_NO);
      switch (poa->manager ().state_locked (held))
        {
        case PortableServer::POAManager::HOLDING:
          throw CORBA::TRANSIENT (minor::holding, CORBA::COMPLETED_NO);
        case PortableServer::POAManager::DISCARDING:
          throw CORBA::TRANSIENT (minor::discarding, CORBA::COMPLETED_NO);
        case PortableServer::POAManager::INACTIVE:
          throw CORBA::OBJ_ADAPTER (minor::inactive, CORBA::COMPLETED_NO);
        case PortableServer::POAManager::ACTIVE:
          break;
        }
      servant = poa->request_servant_locked (held, key.object_id);
      if (servant == nullptr && !poa->settings ().uses_servant_manager ())
        {
          if (poa->settings ().uses_default_servant ())
            throw CORBA::OBJ_ADAPTER (minor::no_default_servant, CORBA::COMPLETED_NO);
          throw CORBA::OBJECT_NOT_EXIST (minor::unknown_object, CORBA::COMPLETED_NO);
        }
      if (servant != nullptr)
        servant->_add_ref ();
      poa->_add_ref ();
      poa->begin_request_locked (held);
      return poa;
    }

    void POA_Adapter::dispatch (Incoming_Request &request)
    {
      Object_Key key;
      if (!decode_object_key (request.object_key (), request.object_key_length (), key))
        {
          this->forward_by_name (request.object_key (), request.object_key_length ());
          throw CORBA::OBJECT_NOT_EXIST (minor::unknown_adapter, CORBA::COMPLETED_NO);
        }
      PortableServer::Servant servant = nullptr;
      POA_Impl *poa = nullptr;
      {
        Held_Lock guard (this->lock_);
        poa = this->begin_request_locked (guard, key, servant);
      }
      Request_Hold hold (*this, poa, servant);
      std::unique_lock<std::mutex> serial;
      if (std::mutex *one_at_a_time = poa->serial_lock ())
        serial = std::unique_lock<std::mutex> (*one_at_a_time);
      Upcall_Scope scope (poa, key.object_id);
      Upcall_Request upcall (request);
      if (servant == nullptr && !poa->settings ().retains ())
        return poa->run_located (key.object_id, upcall, scope);
      if (servant == nullptr)
        {
          servant = poa->incarnate (key.object_id);
          hold.servant (servant);
        }
      scope.servant (servant);
      servant->_dispatch (upcall);
    }

    bool POA_Adapter::locate (const char *object_key, size_t length)
    {
      Object_Key key;
      if (!decode_object_key (object_key, length, key))
        {
          this->forward_by_name (object_key, length);
          return false;
        }
      Held_Lock guard (this->lock_);
      POA_Impl *poa = this->closed_ ? nullptr : this->find_poa_locked (guard, key);
      return poa != nullptr && poa->serves_locked (guard, key.object_id);
    }

    bool POA_Adapter::accepts_bidir (const char *object_key, size_t length)
    {
      Object_Key key;
      if (!decode_object_key (object_key, length, key))
        return false;
      Held_Lock guard (this->lock_);
      POA_Impl *poa = this->closed_ ? nullptr : this->find_poa_locked (guard, key);
      return poa != nullptr && poa->settings ().bidir;
    }

    void POA_Adapter::etherealize_objects_of (const POA_Manager_Impl &manager)
    {
      std::vector<Deactivated> objects;
      std::vector<PortableServer::POA_var> poas; // alive while their objects go
      {
        Held_Lock guard (this->lock_);
        for (POA_Impl *poa : this->poas_)
          if (&poa->manager () == &manager)
            {
              poa->_add_ref ();
              poas.emplace_back (poa);
              poa->deactivate_all_locked (guard, objects);
            }
      }
      give_back (objects, true);
    }

    CORBA::Object_ptr POA_Adapter::reference_of_active_servant (PortableServer::Servant servant)
    {
      POA_Impl *found = nullptr;
      std::string oid;
      {
        Held_Lock guard (this->lock_);
        for (POA_Impl *poa : this->poas_)
          if (poa->id_of_locked (guard, servant, oid))
            {
              found = poa;
              found->_add_ref ();
              break;
            }
      }
      if (found == nullptr)
        return nullptr;
      PortableServer::POA_var hold = found;
      return found->make_reference (oid, servant->_interface_repository_id ());
    }

    void POA_Adapter::close ()
    {
      POA_Impl *root = nullptr;
      IOR_Table_Impl *table = nullptr;
      {
        std::lock_guard<std::mutex> guard (this->lock_);
        this->closed_ = true;
        std::swap (root, this->root_);
        std::swap (table, this->ior_table_);
      }
      if (table != nullptr)
        {
          table->clear ();
          CORBA::release (table);
        }
      if (root != nullptr)
        {
          // As ORB::destroy asks: servant activators etherealize their objects.
          root->destroy (true, false);
          CORBA::release (root);
        }
    }
  }
}
