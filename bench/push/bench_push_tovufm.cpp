// pushAlarm received per second by a consumer our ORB serves: logs in to the simulator,
// subscribes a counting consumer to the session's supplier, counts what the supplier's
// flood brings for a while, then unsubscribes and logs out. With --bidir the consumer's
// reference names 127.0.0.2, where it does not listen, and its POA has BiDirPolicy BOTH:
// the pushes come over the connection it opened (a simulator started with --bidir).
//
//   bench_push_tovufm --peer-ior-dir DIR [--warmup S] [--seconds S] [--wsid N] [--bidir]
//                     [-ORB...]
#include "PushMeasure.h"

#include "TovufmS.h"
#include "tao/AnyTypeCode/Any.h"
#include "tao/BiDir_GIOP/BiDirGIOP.h"
#include "tao/ORB.h"
#include "tao/PortableServer/PortableServer.h"
#include "tao/SystemException.h"

#include <cstring>
#include <thread>
#include <vector>

namespace
{
  // Its methods run on the thread inside orb->run, while main sleeps in measure; the atomic
  // counters are what passes between them.
  class CountingConsumer : public virtual POA_Tovufm::AlarmConsumer
  {
  public:
    explicit CountingConsumer (PushCounts &counts) : counts_ (counts) {}

    // Takes just the length, so the cost measured is that of the ORB's receiving and decoding.
    void pushAlarm (const Tovufm::AlarmEventSeq &alarmEvents) override
    {
      this->counts_.received (alarmEvents.length ());
    }
    void disconnectConsumer () override {}
    void shakeHandWithConsumer () override {}

  private:
    PushCounts &counts_;
  };
}

int
main (int argc, char **argv)
{
  try
    {
      char listen_option[] = "-ORBListenEndpoints";
      char loopback[] = "iiop://127.0.0.1:0";
      char unreachable[] = "iiop://127.0.0.1:0/hostname_in_ior=127.0.0.2";
      std::vector<char *> args (argv, argv + argc);
      bool bidir = false;
      for (auto a = args.begin (); a != args.end ();)
        if (std::strcmp (*a, "--bidir") == 0)
          {
            bidir = true;
            a = args.erase (a);
          }
        else
          ++a;
      if (bidir)
        args.insert (args.begin () + 1, { listen_option, unreachable });
      else
        args.insert (args.begin () + 1, { listen_option, loopback });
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
      PortableServer::POA_var root = PortableServer::POA::_narrow (poa_object.in ());
      PortableServer::POAManager_var poa_manager = root->the_POAManager ();
      PortableServer::POA_var poa = PortableServer::POA::_duplicate (root.in ());
      if (bidir)
        {
          CORBA::Any both;
          both <<= BiDirPolicy::BOTH;
          CORBA::PolicyList policies;
          policies.length (1);
          policies[0] = orb->create_policy (BiDirPolicy::BIDIRECTIONAL_POLICY_TYPE, both);
          poa = root->create_POA ("consumers", poa_manager.in (), policies);
        }
      poa_manager->activate ();
      PushCounts counts;
      CountingConsumer servant (counts);
      PortableServer::ObjectId_var id = poa->activate_object (&servant);
      CORBA::Object_var object = poa->id_to_reference (id.in ());
      Tovufm::AlarmConsumer_var consumer = Tovufm::AlarmConsumer::_narrow (object.in ());
      std::thread runner ([&orb] { orb->run (); });

      const std::string manager_ior = read_ior_file (options.peer_ior_dir, "manager.ior");
      CORBA::Object_var manager_object = orb->string_to_object (manager_ior.c_str ());
      Tovufm::NorthboundFaultManager_var manager =
        Tovufm::NorthboundFaultManager::_narrow (manager_object.in ());
      Tovufm::OpInfo op{};
      op.Wsid = static_cast<CORBA::Long> (options.wsid);
      op.Username = "bench";
      Tovufm::AlarmSupplier_var supplier;
      int status = 1;
      if (manager->login (op, Tovufm::AlmEfdCond ()) == 0
          && manager->getAlarmSupplier (op, supplier.out ()) == 0
          && supplier->subscribe (consumer.in (), Tovufm::CONDSeq ()) > 0)
        {
          print_rates (bidir ? "tovufm-bidir" : "tovufm", measure (counts, options));
          supplier->disconnectSupplier ();
          status = 0;
        }
      else
        std::fprintf (stderr, "bench_push_tovufm: the simulator refused the subscription\n");
      manager->logout (op);

      orb->shutdown (true);
      runner.join ();
      root->destroy (true, true);
      orb->destroy ();
      return status;
    }
  catch (const CORBA::SystemException &e)
    {
      std::fprintf (stderr, "bench_push_tovufm: %s\n", e._info ().c_str ());
      return 1;
    }
}
