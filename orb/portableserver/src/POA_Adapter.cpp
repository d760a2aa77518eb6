#include "POA_Adapter.h"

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

      /// What a request holds while its upcall runs; given back on every way out.
      class Request_Hold
      {
      public:
        Request_Hold (POA_Adapter &adapter, POA_Impl *poa, PortableServer::Servant servant)
          : adapter_ (adapter), poa_ (poa), servant_ (servant)
        {
        }

        ~Request_Hold ()
        {
          {
            std::lock_guard<std::mutex> guard (this->adapter_.lock ());
            this->poa_->end_request_locked ();
            this->adapter_.changed ().notify_all ();
          }
          this->servant_->_remove_ref ();
          CORBA::release (this->poa_);
        }

        Request_Hold (const Request_Hold &) = delete;
        Request_Hold &operator= (const Request_Hold &) = delete;

      private:
        POA_Adapter &adapter_;
        POA_Impl *poa_;
        PortableServer::Servant servant_;
      };

      /// resolve_initial_references ("RootPOA"): the adapter is installed and the
      /// endpoints opened on first use, as TAO does.
      CORBA::Object_ptr make_root_poa (TAO_ORB_Core &orb_core)
      {
        POA_Adapter &adapter = POA_Adapter::of (orb_core);
        orb_core.open_server ();
        return adapter.root ();
      }

      const bool root_poa_registered =
        (TAO::register_initial_reference ("RootPOA", make_root_poa), true);
    }

    POA_Adapter::POA_Adapter (TAO_ORB_Core &orb_core)
      : orb_core_ (orb_core), instance_ (random_instance ())
    {
      (void) root_poa_registered;
    }

    POA_Adapter::~POA_Adapter ()
    {
      // Only a root that was never closed (an adapter that lost the race to be
      // installed has none).
      if (this->root_ != nullptr)
        this->close ();
    }

    POA_Adapter &
    POA_Adapter::of (TAO_ORB_Core &orb_core)
    {
      Object_Adapter_Hook *hook = orb_core.object_adapter ();
      if (hook == nullptr)
        hook = orb_core.install_object_adapter (new POA_Adapter (orb_core));
      POA_Adapter *adapter = dynamic_cast<POA_Adapter *> (hook);
      if (adapter == nullptr)
        throw CORBA::OBJ_ADAPTER (0, CORBA::COMPLETED_NO);
      return *adapter;
    }

    bool
    POA_Adapter::in_upcall ()
    {
      return current_upcall () != nullptr;
    }

    POA_Impl *
    POA_Adapter::root ()
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      if (this->closed_)
        throw CORBA::BAD_INV_ORDER (CORBA::OMGVMCID | 4, CORBA::COMPLETED_NO);
      if (this->root_ == nullptr)
        {
          PortableServer::POAManager_var manager = new POA_Manager_Impl (*this);
          POA_Settings settings;
          settings.implicit_activation = true;
          this->root_ = new POA_Impl (*this, "RootPOA", nullptr,
                                      static_cast<POA_Manager_Impl *> (manager.in ()), settings);
        }
      this->root_->_add_ref ();
      return this->root_;
    }

    CORBA::ULong
    POA_Adapter::register_transient_locked (POA_Impl *poa)
    {
      CORBA::ULong const serial = this->next_serial_++;
      this->transient_[serial] = poa;
      return serial;
    }

    void
    POA_Adapter::unregister_transient_locked (CORBA::ULong serial)
    {
      this->transient_.erase (serial);
    }

    POA_Impl *
    POA_Adapter::find_poa_locked (const Object_Key &key) const
    {
      if (!key.persistent)
        {
          if (key.instance != this->instance_)
            return nullptr;
          auto const it = this->transient_.find (key.serial);
          return it == this->transient_.end () ? nullptr : it->second;
        }
      POA_Impl *poa = this->root_;
      key.names.each ([&poa] (std::string_view name) {
        poa = poa == nullptr ? nullptr : poa->child_locked (name);
        return poa != nullptr;
      });
      return poa != nullptr && poa->persistent () && !poa->destroyed_locked () ? poa : nullptr;
    }

    void
    POA_Adapter::dispatch (Incoming_Request &request)
    {
      Object_Key key;
      if (!decode_object_key (request.object_key (), request.object_key_length (), key))
        throw CORBA::OBJECT_NOT_EXIST (minor::unknown_adapter, CORBA::COMPLETED_NO);
      POA_Impl *poa = nullptr;
      PortableServer::Servant servant = nullptr;
      {
        std::lock_guard<std::mutex> guard (this->lock_);
        poa = this->closed_ ? nullptr : this->find_poa_locked (key);
        if (poa == nullptr)
          throw CORBA::OBJECT_NOT_EXIST (minor::unknown_adapter, CORBA::COMPLETED_NO);
        switch (poa->manager ().state_locked ())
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
        servant = poa->servant_locked (key.object_id);
        if (servant == nullptr)
          throw CORBA::OBJECT_NOT_EXIST (minor::unknown_object, CORBA::COMPLETED_NO);
        servant->_add_ref ();
        poa->_add_ref ();
        poa->begin_request_locked ();
      }
      Request_Hold hold (*this, poa, servant);
      Upcall_Scope scope (poa, key.object_id);
      scope.servant (servant);
      Upcall_Request upcall (request);
      servant->_dispatch (upcall);
    }

    bool
    POA_Adapter::locate (const char *object_key, size_t length)
    {
      Object_Key key;
      if (!decode_object_key (object_key, length, key))
        return false;
      std::lock_guard<std::mutex> guard (this->lock_);
      POA_Impl *poa = this->closed_ ? nullptr : this->find_poa_locked (key);
      return poa != nullptr && poa->servant_locked (key.object_id) != nullptr;
    }

    CORBA::Object_ptr
    POA_Adapter::reference_of_active_servant (PortableServer::Servant servant)
    {
      POA_Impl *found = nullptr;
      std::string oid;
      {
        std::lock_guard<std::mutex> guard (this->lock_);
        for (POA_Impl *poa : this->poas_)
          if (poa->id_of_locked (servant, oid))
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

    void
    POA_Adapter::close ()
    {
      POA_Impl *root = nullptr;
      {
        std::lock_guard<std::mutex> guard (this->lock_);
        this->closed_ = true;
        std::swap (root, this->root_);
      }
      if (root != nullptr)
        {
          root->destroy (false, false);
          CORBA::release (root);
        }
    }
  }
}
