// tovufm_peer: an omniORB server of the fault-management interface for tests
// (check mode) and demos (sim mode). See peer/README.md.
#include <omniORB4/CORBA.h>
#include <omniORB4/BiDirPolicy.h>
#include <Tovufm.hh>
#include <TovufmTest.hh>

#include <csignal>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <pthread.h>
#include <unistd.h>

#include "AnyEcho.h"
#include "CheckChannel.h"
#include "CheckManager.h"
#include "Log.h"
#include "SimChannel.h"
#include "SimFaultManager.h"
#include "Tls.h"
#include "SimState.h"

// The peer runs under the sanitizers in CI; omniORB's own process-lifetime
// allocations are not ours to report.
extern "C" __attribute__ ((visibility ("default"), used)) const char *
__asan_default_options ()
{
  // The sanitizer runtime finds this function by its name, so the name and C linkage must stay.
  // Only leak detection is turned off; the other checks keep their settings.
  return "detect_leaks=0";
}

namespace
{

  void usage ()
  {
    std::fprintf (
      stderr,
      "usage: tovufm_peer --ior-dir DIR [--mode check|sim] [--quiet] [--port N]\n"
      "                   [--sim-alarms N] [--sim-new-alarm-ms MS] [--sim-new-alarm-batch N]\n"
      "                   [--sim-new-alarm-flood] [--sim-max-alarms N] [--state-file PATH]\n"
      "                   [--bidir] [-ORB... options]\n"
      "                   [--tls-key PEM --tls-key-password-file FILE --tls-ca PEM\n"
      "                    [--tls-verify none|peer|require] [--tls-port N] [--tls-only]]\n");
  }

  // Writes via a temporary name and a rename, so a reader never sees half a file.
  bool write_file (const std::string &dir, const std::string &name, const std::string &content)
  {
    const std::string final_path = dir + "/" + name;
    // The temporary file lies in the same directory, so the rename stays within one file system
    // and replaces the target in one step.
    const std::string temp_path = dir + "/." + name + ".tmp";
    {
      // The inner block closes the stream before the rename. A failed open or write leaves the
      // stream in a failed state, which the flush test below catches.
      std::ofstream out (temp_path, std::ios::trunc);
      out << content << '\n';
      if (!out.flush ())
        return false;
    }
    return std::rename (temp_path.c_str (), final_path.c_str ()) == 0;
  }

  // A whole decimal number in [low, high]; false otherwise.
  bool parse_number (const char *text, long low, long high, long &value)
  {
    char *end = nullptr;
    // strtol sets errno only on overflow, so it is cleared first. The end checks reject an empty
    // text and trailing characters: "12x" stops at 'x'. value is written even when the result is
    // false, so callers must heed the result.
    errno = 0;
    value = std::strtol (text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && value >= low && value <= high;
  }

  // Objects keep their keys over a restart: a persistent POA with our own ids
  // (with a fixed --port, the references handed out stay valid).
  // With --bidir, its POAs carry BiDirPolicy BOTH: a client's offer to call it back over
  // its own connection is accepted for the requests they serve.
  PortableServer::POA_ptr persistent_poa (CORBA::ORB_ptr orb, PortableServer::POA_ptr root,
                                          const char *name, bool default_servant, bool bidir)
  {
    CORBA::PolicyList policies;
    policies.length (default_servant ? 4 : 2);
    policies[0] = root->create_lifespan_policy (PortableServer::PERSISTENT);
    policies[1] = root->create_id_assignment_policy (PortableServer::USER_ID);
    if (default_servant)
      {
        policies[2] = root->create_request_processing_policy (PortableServer::USE_DEFAULT_SERVANT);
        policies[3] = root->create_id_uniqueness_policy (PortableServer::MULTIPLE_ID);
      }
    if (bidir)
      {
        CORBA::Any both;
        both <<= BiDirPolicy::BOTH;
        policies.length (policies.length () + 1);
        policies[policies.length () - 1] =
          orb->create_policy (BiDirPolicy::BIDIRECTIONAL_POLICY_TYPE, both);
      }
    PortableServer::POAManager_var manager = root->the_POAManager ();
    PortableServer::POA_ptr poa = root->create_POA (name, manager, policies);
    for (CORBA::ULong i = 0; i < policies.length (); ++i)
      policies[i]->destroy ();
    return poa;
  }

} // namespace

int
main (int argc, char **argv)
{
  std::string ior_dir;
  std::string mode = "check";
  bool quiet = false;
  bool bidir = false;
  long sim_alarms = 3000;
  long sim_new_alarm_ms = 5000;
  long sim_new_alarm_batch = 1;
  bool sim_new_alarm_flood = false;
  long sim_max_alarms = static_cast<long> (peer::sim::kMaxAlarms);
  long port = 0;
  std::string state_file;
  bool numbers_ok = true;
  peer::TlsOptions tls;

  static char endpoint_option[] = "-ORBendPoint";
  std::string endpoint = "giop:tcp:127.0.0.1:";
  static char max_size_option[] = "-ORBgiopMaxMsgSize";
  static char max_size[] = "67108864";
  // Calls the peer makes itself (pushes to subscribed consumers) go to the
  // loopback address only, and give up after five seconds.
  static char transport_option[] = "-ORBclientTransportRule";
  static char loopback_only[] = "127.0.0.1 tcp";
  static char call_timeout_option[] = "-ORBclientCallTimeOutPeriod";
  static char call_timeout[] = "5000";
  std::vector<char *> orb_args = {
    argv[0],       endpoint_option,     nullptr,     max_size_option, max_size, transport_option,
    loopback_only, call_timeout_option, call_timeout
  };

  for (int i = 1; i < argc; ++i)
    {
      const std::string arg = argv[i];
      if (const int read = peer::parse_tls_option (argc, argv, i, tls); read != 0)
        {
          if (read < 0)
            {
              std::fprintf (stderr, "tovufm_peer: bad value of %s\n", arg.c_str ());
              usage ();
              return 2;
            }
        }
      else if (arg == "--ior-dir" && i + 1 < argc)
        {
          ior_dir = argv[++i];
        }
      else if (arg == "--mode" && i + 1 < argc)
        {
          mode = argv[++i];
        }
      else if (arg == "--sim-alarms" && i + 1 < argc)
        {
          numbers_ok &= parse_number (argv[++i], 0, 1000000, sim_alarms);
        }
      else if (arg == "--sim-new-alarm-ms" && i + 1 < argc)
        {
          numbers_ok &= parse_number (argv[++i], 0, 86400000, sim_new_alarm_ms);
        }
      else if (arg == "--sim-new-alarm-batch" && i + 1 < argc)
        {
          numbers_ok &= parse_number (argv[++i], 1, 100000, sim_new_alarm_batch);
        }
      else if (arg == "--sim-max-alarms" && i + 1 < argc)
        {
          numbers_ok &=
            parse_number (argv[++i], 1, static_cast<long> (peer::sim::kMaxAlarms), sim_max_alarms);
        }
      else if (arg == "--sim-new-alarm-flood")
        {
          sim_new_alarm_flood = true;
        }
      else if (arg == "--port" && i + 1 < argc)
        {
          numbers_ok &= parse_number (argv[++i], 1, 65535, port);
        }
      else if (arg == "--state-file" && i + 1 < argc)
        {
          state_file = argv[++i];
        }
      else if (arg == "--bidir")
        {
          bidir = true;
        }
      else if (arg == "--quiet")
        {
          quiet = true;
        }
      else if (arg == "--help" || arg == "-h")
        {
          usage ();
          return 0;
        }
      else if (arg.compare (0, 4, "-ORB") == 0)
        {
          orb_args.push_back (argv[i]);
          if (i + 1 < argc && argv[i + 1][0] != '-')
            orb_args.push_back (argv[++i]);
        }
      else
        {
          std::fprintf (stderr, "tovufm_peer: unknown argument %s\n", argv[i]);
          usage ();
          return 2;
        }
    }
  if (ior_dir.empty () || (mode != "check" && mode != "sim") || !numbers_ok
      || (!state_file.empty () && mode != "sim"))
    {
      usage ();
      return 2;
    }
  if (port != 0)
    endpoint += std::to_string (port);
  orb_args[2] = &endpoint[0];
  if (tls.enabled () && !peer::apply_tls (tls, orb_args, 1))
    return 2;
  // Bidirectional GIOP: accepted from clients that offer it (for the POAs above), and
  // pushes to a consumer whose client offered its address go over that client's
  // connection, to any loopback address it names.
  static char accept_bidir_option[] = "-ORBacceptBiDirectionalGIOP";
  static char offer_bidir_option[] = "-ORBofferBiDirectionalGIOP";
  static char one[] = "1";
  static char server_rule_option[] = "-ORBserverTransportRule";
  static char server_rule[] = "* unix,ssl,tcp,bidir";
  static char loopback_bidir[] = "127.0.0.0/255.0.0.0 bidir,tcp";
  static char loopback_bidir_tls[] = "127.0.0.0/255.0.0.0 bidir,ssl,tcp";
  if (bidir)
    {
      orb_args[6] = tls.enabled () ? loopback_bidir_tls : loopback_bidir;
      for (char *a :
           { accept_bidir_option, one, offer_bidir_option, one, server_rule_option, server_rule })
        orb_args.push_back (a);
    }
  peer::set_quiet (quiet);
  peer::set_log_results (mode == "sim");

  // Every thread omniORB starts inherits this mask; the main thread alone
  // takes the stop signals, with sigwait. SIGUSR1 is a crash that keeps the
  // state: the state file is written and the process ends at once, without
  // telling anyone (no disconnectConsumer), as a server that dies and is
  // started again from its database.
  sigset_t stop_signals;
  sigemptyset (&stop_signals);
  sigaddset (&stop_signals, SIGTERM);
  sigaddset (&stop_signals, SIGINT);
  sigaddset (&stop_signals, SIGUSR1);
  pthread_sigmask (SIG_BLOCK, &stop_signals, nullptr);
  std::signal (SIGPIPE, SIG_IGN);

  // Keep the peer hermetic: no site configuration file.
  setenv ("OMNIORB_CONFIG", "/dev/null", 0);

  try
    {
      int orb_argc = static_cast<int> (orb_args.size ());
      orb_args.push_back (nullptr);
      CORBA::ORB_var orb = CORBA::ORB_init (orb_argc, orb_args.data ());
      CORBA::Object_var poa_object = orb->resolve_initial_references ("RootPOA");
      PortableServer::POA_var root_poa = PortableServer::POA::_narrow (poa_object);
      PortableServer::POA_var poa = persistent_poa (orb, root_poa, "tovufm", false, bidir);

      std::unique_ptr<PortableServer::ServantBase> consumer_servant;
      std::unique_ptr<PortableServer::ServantBase> supplier_servant;
      std::unique_ptr<PortableServer::ServantBase> manager_servant;
      CORBA::Object_var consumer, supplier, manager;
      peer::sim::SimSupplier *sim_supplier = nullptr;
      std::shared_ptr<peer::sim::FaultStore> sim_store;

      auto activate = [&] (PortableServer::ServantBase *servant, const char *name) {
        PortableServer::ObjectId_var id = PortableServer::string_to_ObjectId (name);
        poa->activate_object_with_id (id.in (), servant);
        return poa->id_to_reference (id.in ());
      };

      if (mode == "check")
        {
          auto *c = new peer::CheckConsumer;
          consumer_servant.reset (c);
          consumer = activate (c, "consumer");
          auto *s = new peer::CheckSupplier;
          supplier_servant.reset (s);
          supplier = activate (s, "supplier");
          Tovufm::AlarmConsumer_var own_consumer = Tovufm::AlarmConsumer::_narrow (consumer);
          s->set_own_consumer (own_consumer);
          Tovufm::AlarmSupplier_var supplier_ref = Tovufm::AlarmSupplier::_narrow (supplier);
          auto *m = new peer::CheckManager (supplier_ref);
          manager_servant.reset (m);
          manager = activate (m, "manager");
        }
      else
        {
          // A state file that exists replaces the generated alarms.
          const bool resume = !state_file.empty () && ::access (state_file.c_str (), F_OK) == 0;
          sim_store = std::make_shared<peer::sim::FaultStore> (
            resume ? 0 : static_cast<CORBA::ULong> (sim_alarms));
          std::string state_error;
          if (resume && !peer::sim::load_state (*sim_store, state_file, state_error))
            {
              std::fprintf (stderr, "tovufm_peer: %s\n", state_error.c_str ());
              orb->destroy ();
              return 1;
            }
          auto *c = new peer::sim::SimConsumer;
          consumer_servant.reset (c);
          consumer = activate (c, "consumer");
          CORBA::Object_var current_object = orb->resolve_initial_references ("POACurrent");
          PortableServer::Current_var current = PortableServer::Current::_narrow (current_object);
          peer::sim::RaiseSettings raising;
          raising.interval = std::chrono::milliseconds (sim_new_alarm_ms);
          raising.batch = static_cast<CORBA::ULong> (sim_new_alarm_batch);
          raising.flood = sim_new_alarm_flood;
          sim_store->set_alarm_limit (static_cast<std::size_t> (sim_max_alarms));
          sim_supplier = new peer::sim::SimSupplier (sim_store, raising, current);
          // How many subscriptions it holds, in DIR/subscriptions.
          sim_supplier->on_subscriptions ([ior_dir] (std::size_t count) {
            write_file (ior_dir, "subscriptions", std::to_string (count));
          });
          supplier_servant.reset (sim_supplier);
          PortableServer::POA_var suppliers =
            persistent_poa (orb, root_poa, "suppliers", true, bidir);
          suppliers->set_servant (sim_supplier);
          supplier = peer::sim::supplier_reference (suppliers, peer::sim::kSharedChannel);
          auto *m = new peer::sim::SimFaultManager (sim_store, suppliers);
          manager_servant.reset (m);
          manager = activate (m, "manager");
        }

      auto *echo_servant = new peer::AnyEcho (manager, supplier, consumer);
      std::unique_ptr<PortableServer::ServantBase> echo_owner (echo_servant);
      CORBA::Object_var echo = activate (echo_servant, "echo");
      auto *control_servant = new peer::PeerControl;
      std::unique_ptr<PortableServer::ServantBase> control_owner (control_servant);
      CORBA::Object_var control = activate (control_servant, "control");

      PortableServer::POAManager_var poa_manager = root_poa->the_POAManager ();
      poa_manager->activate ();

      const struct
      {
        const char *file;
        CORBA::Object_ptr object;
      } published[] = { { "manager.ior", manager },
                        { "supplier.ior", supplier },
                        { "consumer.ior", consumer },
                        { "echo.ior", echo },
                        { "control.ior", control } };
      bool published_all = true;
      for (const auto &p : published)
        {
          CORBA::String_var ior = orb->object_to_string (p.object);
          if (published_all && !write_file (ior_dir, p.file, ior.in ()))
            {
              std::fprintf (stderr, "tovufm_peer: cannot write %s/%s\n", ior_dir.c_str (), p.file);
              published_all = false;
            }
        }
      if (published_all && !write_file (ior_dir, "ready", std::to_string (getpid ())))
        {
          std::fprintf (stderr, "tovufm_peer: cannot write %s/ready\n", ior_dir.c_str ());
          published_all = false;
        }

      if (published_all)
        {
          std::fprintf (stderr, "tovufm_peer: ready, mode %s, pid %d\n", mode.c_str (),
                        static_cast<int> (getpid ()));
          int signal_number = 0;
          sigwait (&stop_signals, &signal_number);
          if (signal_number == SIGUSR1)
            {
              std::string state_error;
              const bool saved = !sim_store || state_file.empty ()
                                 || peer::sim::save_state (*sim_store, state_file, state_error);
              std::fprintf (stderr, "tovufm_peer: crashing on SIGUSR1%s%s\n", saved ? "" : ": ",
                            state_error.c_str ());
              std::_Exit (saved ? 0 : 1);
            }
          std::fprintf (stderr, "tovufm_peer: stopping on signal %d\n", signal_number);
        }

      // The servants are deleted only after the ORB is gone.
      if (sim_supplier)
        sim_supplier->stop ();
      orb->shutdown (true);
      bool saved = true;
      if (sim_store && !state_file.empty ())
        {
          std::string state_error;
          saved = peer::sim::save_state (*sim_store, state_file, state_error);
          if (!saved)
            std::fprintf (stderr, "tovufm_peer: %s\n", state_error.c_str ());
        }
      orb->destroy ();
      if (!published_all || !saved)
        return 1;
    }
  catch (const CORBA::SystemException &e)
    {
      std::fprintf (stderr, "tovufm_peer: %s, minor 0x%08lx\n", e._name (),
                    static_cast<unsigned long> (e.minor ()));
      return 1;
    }
  catch (const CORBA::Exception &e)
    {
      std::fprintf (stderr, "tovufm_peer: %s\n", e._name ());
      return 1;
    }
  return 0;
}
