// Receives pushed alarms: logs in, gets the alarm supplier, serves a consumer, subscribes it
// and prints every alarm pushed to it, until SIGINT or N events; then it unsubscribes and
// logs out.
//
//   tovufm_example_receive_alarms REFERENCE [--events N] [CONDITION...] [-ORB... options]
//
// REFERENCE is an IOR:, corbaloc:, corbaname: or file:// reference to a
// NorthboundFaultManager; CONDITIONs are the supplier's subscription conditions (for the
// simulator e.g. Level=1,2). The operator's token comes from TOVUFM_TOKEN. The supplier must
// be able to reach this process: -ORBListenEndpoints iiop://HOST:PORT chooses where it
// listens (with hostname_in_ior=NAME behind NAT).
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "TovufmS.h"
#include "tao/ORB.h"
#include "tao/PortableServer/PortableServer.h"
#include "tao/SystemException.h"
#include "ace/Time_Value.h"

namespace
{
  volatile std::sig_atomic_t interrupted = 0;

  void on_interrupt (int)
  {
    interrupted = 1;
  }

  /// Prints each pushed alarm; done once it has seen the events it waits for or the
  /// supplier has disconnected it.
  class PrintingConsumer : public virtual POA_Tovufm::AlarmConsumer
  {
  public:
    explicit PrintingConsumer (unsigned long limit) : limit_ (limit) {}

    void pushAlarm (const Tovufm::AlarmEventSeq &alarmEvents) override
    {
      for (CORBA::ULong i = 0; i < alarmEvents.length (); ++i)
        {
          const Tovufm::AlmRecord &a = alarmEvents[i].alarm;
          std::printf ("event %d: alarm %d level %c %s %s\n",
                       static_cast<int> (alarmEvents[i].eventId), static_cast<int> (a.Csn), a.Level,
                       a.Restore == '1' ? "cleared" : "active", a.FDN.in ());
        }
      std::fflush (stdout);
      if (this->limit_ != 0 && (this->received_ += alarmEvents.length ()) >= this->limit_)
        this->done_ = true;
    }

    // The supplier checks that the consumer is alive: the reply is the answer.
    void shakeHandWithConsumer () override
    {
      std::printf ("hand-shake\n");
      std::fflush (stdout);
    }

    void disconnectConsumer () override
    {
      std::printf ("disconnected by the supplier\n");
      this->done_ = true;
    }

    bool done () const { return this->done_; }

  private:
    const unsigned long limit_;
    std::atomic<unsigned long> received_{ 0 };
    std::atomic<bool> done_{ false };
  };

  Tovufm::OpInfo operator_info ()
  {
    Tovufm::OpInfo op;
    op.Wsid = 4713;
    op.Domain = "";
    op.Username = "example";
    op.Userid = 0;
    op.Terminal = "example-terminal";
    const char *token = std::getenv ("TOVUFM_TOKEN");
    const CORBA::ULong token_length = token ? static_cast<CORBA::ULong> (std::strlen (token)) : 0;
    op.Token.length (token_length);
    for (CORBA::ULong i = 0; i < token_length; ++i)
      op.Token[i] = static_cast<CORBA::Octet> (token[i]);
    return op;
  }
}

int
main (int argc, char *argv[])
{
  try
    {
      CORBA::ORB_var orb = CORBA::ORB_init (argc, argv);
      unsigned long limit = 0;
      Tovufm::CONDSeq conditions;
      for (int i = 2; i < argc; ++i)
        {
          if (std::strcmp (argv[i], "--events") == 0 && i + 1 < argc)
            limit = std::strtoul (argv[++i], nullptr, 10);
          else
            {
              const CORBA::ULong n = conditions.length ();
              conditions.length (n + 1);
              // A const char * is copied; a plain char * would be adopted and freed.
              conditions[n] = static_cast<const char *> (argv[i]);
            }
        }
      if (argc < 2)
        {
          std::fprintf (stderr,
                        "usage: %s REFERENCE [--events N] [CONDITION...] "
                        "[-ORB... options]\n",
                        argv[0]);
          return 2;
        }
      CORBA::Object_var obj = orb->string_to_object (argv[1]);
      Tovufm::NorthboundFaultManager_var manager =
        Tovufm::NorthboundFaultManager::_narrow (obj.in ());
      if (CORBA::is_nil (manager.in ()))
        {
          std::fprintf (stderr, "%s is not a NorthboundFaultManager\n", argv[1]);
          return 1;
        }

      // The consumer lives in the root POA; the POA manager lets requests in.
      CORBA::Object_var poa_object = orb->resolve_initial_references ("RootPOA");
      PortableServer::POA_var poa = PortableServer::POA::_narrow (poa_object.in ());
      PortableServer::POAManager_var poa_manager = poa->the_POAManager ();
      poa_manager->activate ();
      PrintingConsumer servant (limit);
      PortableServer::ObjectId_var id = poa->activate_object (&servant);
      CORBA::Object_var consumer_object = poa->id_to_reference (id.in ());
      Tovufm::AlarmConsumer_var consumer = Tovufm::AlarmConsumer::_narrow (consumer_object.in ());

      const Tovufm::OpInfo op = operator_info ();
      Tovufm::AlmEfdCond everything;
      if (manager->login (op, everything) != 0)
        {
          std::fprintf (stderr, "login refused\n");
          return 1;
        }
      Tovufm::AlarmSupplier_var supplier;
      if (manager->getAlarmSupplier (op, supplier.out ()) != 0 || CORBA::is_nil (supplier.in ()))
        {
          std::fprintf (stderr, "no alarm supplier\n");
          manager->logout (op);
          return 1;
        }
      // What the result means is the server's; the simulator numbers subscriptions from 1.
      const CORBA::Long subscription = supplier->subscribe (consumer.in (), conditions);
      std::printf ("subscribe: %d\n", static_cast<int> (subscription));
      std::fflush (stdout);

      // Serve pushes until done; a signal handler may only set a flag, so the ORB runs in
      // short slices and the flag is looked at between them.
      std::signal (SIGINT, on_interrupt);
      while (!interrupted && !servant.done ())
        {
          ACE_Time_Value slice (0, 200000);
          orb->run (slice);
        }

      supplier->disconnectSupplier ();
      manager->logout (op);
      poa->deactivate_object (id.in ());
      orb->destroy ();
      return 0;
    }
  catch (const CORBA::SystemException &e)
    {
      std::fprintf (stderr, "CORBA failure: %s minor 0x%x\n", e._name (),
                    static_cast<unsigned> (e.minor ()));
      return 1;
    }
}
