// A server written as TAO servers are: an AlarmConsumer activated in the root POA and
// given the simple name "Consumer" in the IOR table, so that clients reach it as
// corbaloc::host:port/Consumer. It prints that URL (its first line), then serves until a
// client calls disconnectConsumer, and prints each call it had. (A TAO server names a fixed
// port with -ORBListenEndpoints; the tests give port 0 and read the one it got.)
//
//   ior_table_server [-ORB... options]
#include "TovufmS.h"
#include "tao/IORTable/IORTable.h"
#include "tao/ORB_Core.h"
#include "tao/PortableServer/PortableServer.h"
#include "tao/PortableServer/Servant_var.h"
#include "tao/Stub.h"

#include "ace/OS_NS_stdio.h"
#include "ace/OS_main.h"

namespace
{
  class Consumer : public virtual POA_Tovufm::AlarmConsumer
  {
  public:
    explicit Consumer (CORBA::ORB_ptr orb) : orb_ (CORBA::ORB::_duplicate (orb)) {}

    void pushAlarm (const Tovufm::AlarmEventSeq &events) override
    {
      ACE_OS::printf ("pushAlarm: %u events\n", static_cast<unsigned> (events.length ()));
    }

    void disconnectConsumer () override
    {
      ACE_OS::printf ("disconnectConsumer\n");
      ACE_OS::fflush (stdout);
      this->orb_->shutdown (false);
    }

    void shakeHandWithConsumer () override
    {
      ACE_OS::printf ("shakeHandWithConsumer\n");
      ACE_OS::fflush (stdout);
    }

  private:
    CORBA::ORB_var orb_;
  };
}

int
ACE_TMAIN (int argc, ACE_TCHAR *argv[])
{
  try
    {
      CORBA::ORB_var orb = CORBA::ORB_init (argc, argv);
      CORBA::Object_var obj = orb->resolve_initial_references ("RootPOA");
      PortableServer::POA_var poa = PortableServer::POA::_narrow (obj.in ());
      PortableServer::POAManager_var manager = poa->the_POAManager ();
      manager->activate ();

      PortableServer::Servant_var<Consumer> servant = new Consumer (orb.in ());
      PortableServer::ObjectId_var id = poa->activate_object (servant.in ());
      CORBA::Object_var consumer = poa->id_to_reference (id.in ());
      CORBA::String_var ior = orb->object_to_string (consumer.in ());

      CORBA::Object_var table_obj = orb->resolve_initial_references ("IORTable");
      IORTable::Table_var table = IORTable::Table::_narrow (table_obj.in ());
      table->bind ("Consumer", ior.in ());

      const TAO::IIOP_Profile &profile = consumer->_stubobj ()->iiop_profiles ().at (0);
      ACE_OS::printf ("corbaloc::%s:%u/Consumer\n", profile.endpoint.host.c_str (),
                      static_cast<unsigned> (profile.endpoint.port));
      ACE_OS::fflush (stdout);
      try
        {
          table->bind ("Consumer", ior.in ());
        }
      catch (const IORTable::AlreadyBound &)
        {
          ACE_OS::printf ("bound once\n");
        }

      orb->run ();
      table->unbind ("Consumer");
      poa->destroy (true, true);
      orb->destroy ();
      ACE_OS::printf ("done\n");
      return 0;
    }
  catch (const CORBA::Exception &ex)
    {
      ex._tao_print_exception ("ior_table_server");
      return 1;
    }
}
