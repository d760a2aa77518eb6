// pushAlarm received per second by a consumer omniORB serves: the yardstick for
// bench_push_tovufm, the same steps with omniORB's mapping of the same IDL.
//
//   bench_push_omniorb --peer-ior-dir DIR [--warmup S] [--seconds S] [--wsid N] [-ORB...]
#include "PushMeasure.h"

#include <omniORB4/CORBA.h>
#include <Tovufm.hh>

#include <cstdlib>
#include <vector>

// omniORB's own process-lifetime allocations are not ours to report.
extern "C" __attribute__ ((visibility ("default"), used)) const char *
__asan_default_options ()
{
  // The sanitizer runtime calls this by its C name during start-up, before main; that is why it
  // must stay unmangled, visible and kept by the linker. Only leak detection is turned off here.
  return "detect_leaks=0";
}

namespace
{
  // The servant the supplier calls back. Its methods run on omniORB's threads while main sleeps in
  // measure, so the atomic counters are all the two sides share.
  class CountingConsumer : public POA_Tovufm::AlarmConsumer
  {
  public:
    explicit CountingConsumer (PushCounts &counts) : counts_ (counts) {}

    // A push of 50 events adds 50 to the events and 1 to the pushes. Work added here would lower
    // the measured rate.
    void pushAlarm (const Tovufm::AlarmEventSeq &alarmEvents) override
    {
      this->counts_.received (alarmEvents.length ());
    }
    void disconnectConsumer () override {}
    void shakeHandWithConsumer () override {}

  private:
    // Not owned: the counters must outlive the servant.
    PushCounts &counts_;
  };
}

int
main (int argc, char **argv)
{
  setenv ("OMNIORB_CONFIG", "/dev/null", 0);
  try
    {
      // Served on the loopback address, calls to it alone, messages as large as the peer's.
      static char endpoint_option[] = "-ORBendPoint";
      static char endpoint[] = "giop:tcp:127.0.0.1:";
      static char transport_option[] = "-ORBclientTransportRule";
      static char loopback_only[] = "127.0.0.1 tcp";
      static char max_size_option[] = "-ORBgiopMaxMsgSize";
      static char max_size[] = "67108864";
      std::vector<char *> args (argv, argv + argc);
      args.insert (args.begin () + 1, { endpoint_option, endpoint, transport_option, loopback_only,
                                        max_size_option, max_size });
      int orb_argc = static_cast<int> (args.size ());
      args.push_back (nullptr);
      CORBA::ORB_var orb = CORBA::ORB_init (orb_argc, args.data ());
      PushOptions options;
      if (!parse_push_options (orb_argc, args.data (), options))
        {
          std::fprintf (stderr,
                        "usage: %s --peer-ior-dir DIR [--warmup S] [--seconds S] "
                        "[--wsid N] [-ORB...]\n",
                        argv[0]);
          return 2;
        }

      CORBA::Object_var poa_object = orb->resolve_initial_references ("RootPOA");
      PortableServer::POA_var poa = PortableServer::POA::_narrow (poa_object);
      PortableServer::POAManager_var poa_manager = poa->the_POAManager ();
      poa_manager->activate ();
      PushCounts counts;
      CountingConsumer *servant = new CountingConsumer (counts);
      PortableServer::ObjectId_var id = poa->activate_object (servant);
      servant->_remove_ref ();
      CORBA::Object_var object = poa->id_to_reference (id.in ());
      Tovufm::AlarmConsumer_var consumer = Tovufm::AlarmConsumer::_narrow (object);

      const std::string manager_ior = read_ior_file (options.peer_ior_dir, "manager.ior");
      CORBA::Object_var manager_object = orb->string_to_object (manager_ior.c_str ());
      Tovufm::NorthboundFaultManager_var manager =
        Tovufm::NorthboundFaultManager::_narrow (manager_object);
      Tovufm::OpInfo op;
      op.Wsid = static_cast<CORBA::Long> (options.wsid);
      op.Domain = "";
      op.Username = "bench";
      op.Userid = 0;
      op.Terminal = "";
      Tovufm::AlarmSupplier_var supplier;
      int status = 1;
      if (manager->login (op, Tovufm::AlmEfdCond ()) == 0
          && manager->getAlarmSupplier (op, supplier.out ()) == 0
          && supplier->subscribe (consumer.in (), Tovufm::CONDSeq ()) > 0)
        {
          print_rates ("omniORB", measure (counts, options));
          supplier->disconnectSupplier ();
          status = 0;
        }
      else
        std::fprintf (stderr, "bench_push_omniorb: the simulator refused the subscription\n");
      manager->logout (op);

      orb->shutdown (true);
      orb->destroy ();
      return status;
    }
  catch (const CORBA::SystemException &e)
    {
      std::fprintf (stderr, "bench_push_omniorb: %s minor 0x%08lx\n", e._name (),
                    static_cast<unsigned long> (e.minor ()));
      return 1;
    }
}
