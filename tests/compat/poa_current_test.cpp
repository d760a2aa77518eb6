// POACurrent as TAO servants use it: inside an upcall it names the request's POA, object
// id, reference and servant; outside one every operation raises NoContext.
#include "Server_Orb.h"

#include "TovufmS.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
  /// Records what POACurrent says during each upcall.
  class Current_Reader : public virtual POA_Tovufm::AlarmConsumer
  {
  public:
    // The _var member releases its reference on destruction, so it takes a duplicate and the
    // caller keeps its own.
    explicit Current_Reader (PortableServer::Current_ptr current)
      : current_ (PortableServer::Current::_duplicate (current))
    {
    }

    void pushAlarm (const Tovufm::AlarmEventSeq &) override {}
    void disconnectConsumer () override {}
    // Queries the current object while the request is being served and keeps the answers in
    // members, because the same calls would raise NoContext once the upcall is over. The test
    // checks them afterwards.
    void shakeHandWithConsumer () override
    {
      PortableServer::POA_var poa = this->current_->get_POA ();
      CORBA::String_var name = poa->the_name ();
      this->poa_name = name.in ();
      PortableServer::ObjectId_var id = this->current_->get_object_id ();
      CORBA::String_var text = PortableServer::ObjectId_to_string (id.in ());
      this->object_id = text.in ();
      this->reference = this->current_->get_reference ();
      PortableServer::ServantBase_var servant = this->current_->get_servant ();
      // get_servant returns a counted reference, which the _var gives back; only the address is
      // compared.
      this->servant_is_this = servant.in () == this;
    }

    std::string poa_name;
    std::string object_id;
    CORBA::Object_var reference;
    bool servant_is_this = false;

  private:
    PortableServer::Current_var current_;
  };

  // The caller owns the returned reference and should hold it in a _var. Resolving works outside
  // an upcall too; only the operations need a request.
  PortableServer::Current_ptr poa_current (CORBA::ORB_ptr orb)
  {
    CORBA::Object_var obj = orb->resolve_initial_references ("POACurrent");
    return PortableServer::Current::_narrow (obj.in ());
  }
}

TEST (PoaCurrent, NamesTheRequestInsideAnUpcall)
{
  compat_test::Server_Orb server ("poa_current_upcall");
  PortableServer::Current_var current = poa_current (server.orb.in ());
  ASSERT_FALSE (CORBA::is_nil (current.in ()));

  CORBA::PolicyList policies (1);
  // The constructor argument only reserves room; the length must be set before element 0 exists.
  policies.length (1);
  // USER_ID lets the test choose "consumer-7" as the object id and recognise it in the upcall.
  policies[0] = server.root_poa->create_id_assignment_policy (PortableServer::USER_ID);
  PortableServer::POA_var child =
    server.root_poa->create_POA ("Consumers", server.manager.in (), policies);
  // create_POA keeps its own copy of the policy, so this one can be destroyed at once.
  policies[0]->destroy ();

  // The servant is on the stack while the child POA refers to it, so the POA has to be destroyed
  // before this scope ends.
  Current_Reader reader (current.in ());
  PortableServer::ObjectId_var id = PortableServer::string_to_ObjectId ("consumer-7");
  child->activate_object_with_id (id.in (), &reader);
  CORBA::Object_var obj = child->id_to_reference (id.in ());
  Tovufm::AlarmConsumer_var consumer = Tovufm::AlarmConsumer::_narrow (obj.in ());
  consumer->shakeHandWithConsumer ();

  EXPECT_EQ (reader.poa_name, "Consumers");
  EXPECT_EQ (reader.object_id, "consumer-7");
  ASSERT_FALSE (CORBA::is_nil (reader.reference.in ()));
  // The reference seen in the upcall must denote the same object as the one the client called
  // through.
  EXPECT_TRUE (reader.reference->_is_equivalent (obj.in ()));
  EXPECT_TRUE (reader.servant_is_this);
  child->destroy (false, true); // waits for the request to give back its count
}

TEST (PoaCurrent, OutsideAnUpcallEveryOperationIsNoContext)
{
  compat_test::Server_Orb server ("poa_current_outside");
  PortableServer::Current_var current = poa_current (server.orb.in ());
  // Here and below, the _var would take ownership of a result if the call returned instead of
  // throwing.
  EXPECT_THROW (PortableServer::POA_var (current->get_POA ()), PortableServer::Current::NoContext);
  EXPECT_THROW (PortableServer::ObjectId_var (current->get_object_id ()),
                PortableServer::Current::NoContext);
  EXPECT_THROW (CORBA::Object_var (current->get_reference ()), PortableServer::Current::NoContext);
  EXPECT_THROW (PortableServer::ServantBase_var (current->get_servant ()),
                PortableServer::Current::NoContext);
  // The id is the library's: a program cannot register another object under it.
  CORBA::Object_var other = server.orb->string_to_object ("corbaloc::127.0.0.1:1/x");
  EXPECT_THROW (server.orb->register_initial_reference ("POACurrent", other.in ()),
                CORBA::ORB::InvalidName);
  EXPECT_THROW (server.orb->register_initial_reference ("RootPOA", other.in ()),
                CORBA::ORB::InvalidName);
}
