// A server written as TAO servers are: two child POAs whose policies call for servants
// found per request. "Defaulted" (USER_ID, MULTIPLE_ID, NON_RETAIN, USE_DEFAULT_SERVANT)
// serves every id with one default servant; "Located" (NON_RETAIN, USE_SERVANT_MANAGER)
// asks a servant locator that logs each request around its upcall. It prints a reference
// of each ("defaulted IOR:...", "located IOR:..."), serves until disconnectConsumer, and
// prints what each request met.
//
//   poa_policies_server [-ORB... options]
#include "TovufmS.h"
#include "tao/LocalObject.h"
#include "tao/PortableServer/PortableServer.h"
#include "tao/PortableServer/ServantLocatorC.h"

#include "ace/OS_NS_stdio.h"
#include "ace/OS_main.h"

namespace
{
  /// Says which id each request is for, through POACurrent.
  class Consumer : public virtual POA_Tovufm::AlarmConsumer
  {
  public:
    Consumer (CORBA::ORB_ptr orb, PortableServer::Current_ptr current)
      : orb_ (CORBA::ORB::_duplicate (orb)),
        current_ (PortableServer::Current::_duplicate (current))
    {
    }

    void pushAlarm (const Tovufm::AlarmEventSeq &events) override
    {
      this->say ("pushAlarm", static_cast<unsigned> (events.length ()));
    }
    void disconnectConsumer () override
    {
      this->say ("disconnectConsumer", 0);
      this->orb_->shutdown (false);
    }
    void shakeHandWithConsumer () override { this->say ("shakeHandWithConsumer", 0); }

  private:
    void say (const char *operation, unsigned events)
    {
      PortableServer::POA_var poa = this->current_->get_POA ();
      CORBA::String_var poa_name = poa->the_name ();
      PortableServer::ObjectId_var id = this->current_->get_object_id ();
      CORBA::String_var text = PortableServer::ObjectId_to_string (id.in ());
      ACE_OS::printf ("%s in %s for %s (%u events)\n", operation, poa_name.in (), text.in (),
                      events);
      ACE_OS::fflush (stdout);
    }

    CORBA::ORB_var orb_;
    PortableServer::Current_var current_;
  };

  class Logging_Locator : public virtual PortableServer::ServantLocator,
                          public virtual CORBA::LocalObject
  {
  public:
    explicit Logging_Locator (PortableServer::Servant servant) : servant_ (servant) {}

    PortableServer::Servant preinvoke (const PortableServer::ObjectId &oid, PortableServer::POA_ptr,
                                       const char *operation, Cookie_out the_cookie) override
    {
      CORBA::String_var text = PortableServer::ObjectId_to_string (oid);
      ACE_OS::printf ("preinvoke %s %s\n", text.in (), operation);
      the_cookie = this;
      return this->servant_;
    }

    void postinvoke (const PortableServer::ObjectId &oid, PortableServer::POA_ptr,
                     const char *operation, Cookie the_cookie, PortableServer::Servant) override
    {
      CORBA::String_var text = PortableServer::ObjectId_to_string (oid);
      ACE_OS::printf ("postinvoke %s %s%s\n", text.in (), operation,
                      the_cookie == this ? "" : " with a foreign cookie");
      ACE_OS::fflush (stdout);
    }

  private:
    PortableServer::Servant servant_;
  };

  void print_reference (CORBA::ORB_ptr orb, PortableServer::POA_ptr poa, const char *label,
                        const char *id)
  {
    PortableServer::ObjectId_var oid = PortableServer::string_to_ObjectId (id);
    CORBA::Object_var obj =
      poa->create_reference_with_id (oid.in (), "IDL:Tovufm/AlarmConsumer:1.0");
    CORBA::String_var ior = orb->object_to_string (obj.in ());
    ACE_OS::printf ("%s %s\n", label, ior.in ());
  }
}

int
ACE_TMAIN (int argc, ACE_TCHAR *argv[])
{
  try
    {
      CORBA::ORB_var orb = CORBA::ORB_init (argc, argv);
      CORBA::Object_var obj = orb->resolve_initial_references ("RootPOA");
      PortableServer::POA_var root = PortableServer::POA::_narrow (obj.in ());
      PortableServer::POAManager_var manager = root->the_POAManager ();
      CORBA::Object_var current_obj = orb->resolve_initial_references ("POACurrent");
      PortableServer::Current_var current = PortableServer::Current::_narrow (current_obj.in ());

      CORBA::PolicyList policies (4);
      policies.length (4);
      policies[0] = root->create_id_assignment_policy (PortableServer::USER_ID);
      policies[1] = root->create_id_uniqueness_policy (PortableServer::MULTIPLE_ID);
      policies[2] = root->create_servant_retention_policy (PortableServer::NON_RETAIN);
      policies[3] = root->create_request_processing_policy (PortableServer::USE_DEFAULT_SERVANT);
      PortableServer::POA_var defaulted = root->create_POA ("Defaulted", manager.in (), policies);
      for (CORBA::ULong i = 0; i != policies.length (); ++i)
        policies[i]->destroy ();

      policies.length (2);
      policies[0] = root->create_servant_retention_policy (PortableServer::NON_RETAIN);
      policies[1] = root->create_request_processing_policy (PortableServer::USE_SERVANT_MANAGER);
      PortableServer::POA_var located = root->create_POA ("Located", manager.in (), policies);
      for (CORBA::ULong i = 0; i != policies.length (); ++i)
        policies[i]->destroy ();

      Consumer servant (orb.in (), current.in ());
      defaulted->set_servant (&servant);
      PortableServer::ServantLocator_var locator = new Logging_Locator (&servant);
      located->set_servant_manager (locator.in ());
      manager->activate ();

      print_reference (orb.in (), defaulted.in (), "defaulted", "alarm-7");
      print_reference (orb.in (), located.in (), "located", "consumer-3");
      ACE_OS::fflush (stdout);

      orb->run ();
      root->destroy (true, true);
      orb->destroy ();
      ACE_OS::printf ("done\n");
      return 0;
    }
  catch (const CORBA::Exception &ex)
    {
      ex._tao_print_exception ("poa_policies_server");
      return 1;
    }
}
