// tovufm_peer_driver: an omniORB client that calls every operation of the module on a
// server under test and checks what comes back.
//
//   tovufm_peer_driver --ior-dir DIR [--operation NAME]... [-ORB... options]
//
// DIR holds manager.ior, supplier.ior and consumer.ior, as the peer writes them. One line
// per call on stdout: "ok NAME", or "FAIL NAME: mismatch at PATH: ..." for the first
// result or out-value that is not its fixture, or "FAIL NAME: raised EXCEPTION ...".
// Exit status 0 when every call passed, 1 otherwise, 2 for a usage error.
#include <omniORB4/CORBA.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "OmniFixture.h"
#include "OperationCalls.h"

// omniORB's own process-lifetime allocations are not ours to report.
extern "C" __attribute__ ((visibility ("default"), used)) const char *
__asan_default_options ()
{
  return "detect_leaks=0";
}

namespace
{
  void usage ()
  {
    std::fprintf (stderr, "usage: tovufm_peer_driver --ior-dir DIR [--operation NAME]... "
                          "[-ORB... options]\n");
  }

  std::string read_ior (const std::string &dir, const char *name)
  {
    std::ifstream in (dir + "/" + name);
    std::string ior;
    std::getline (in, ior);
    return ior;
  }

  template <class T> typename T::_ptr_type narrow (CORBA::ORB_ptr orb, const std::string &ior)
  {
    CORBA::Object_var object = orb->string_to_object (ior.c_str ());
    return T::_narrow (object);
  }

  /// Runs one call and prints its line; true when it passed.
  bool run (const driver::OperationCall &call, driver::Targets &targets)
  {
    try
      {
        call.run (targets, call.operation);
        std::printf ("ok %s\n", call.operation);
        return true;
      }
    catch (const omni_fixture::Mismatch &m)
      {
        std::printf ("FAIL %s: mismatch at %s: %s\n", call.operation, m.path.c_str (),
                     m.detail.c_str ());
      }
    catch (const CORBA::SystemException &e)
      {
        std::printf ("FAIL %s: raised %s minor 0x%08lx completed %d\n", call.operation, e._name (),
                     static_cast<unsigned long> (e.minor ()), static_cast<int> (e.completed ()));
      }
    catch (const CORBA::Exception &e)
      {
        std::printf ("FAIL %s: raised %s\n", call.operation, e._name ());
      }
    return false;
  }
}

int
main (int argc, char **argv)
{
  std::string ior_dir;
  std::vector<std::string> operations;

  // Calls go to the loopback address only and give up after ten seconds.
  static char transport_option[] = "-ORBclientTransportRule";
  static char loopback_only[] = "127.0.0.1 tcp";
  static char call_timeout_option[] = "-ORBclientCallTimeOutPeriod";
  static char call_timeout[] = "10000";
  static char max_size_option[] = "-ORBgiopMaxMsgSize";
  static char max_size[] = "67108864";
  std::vector<char *> orb_args = { argv[0],       transport_option,
                                   loopback_only, call_timeout_option,
                                   call_timeout,  max_size_option,
                                   max_size };

  for (int i = 1; i < argc; ++i)
    {
      const std::string arg = argv[i];
      if (arg == "--ior-dir" && i + 1 < argc)
        ior_dir = argv[++i];
      else if (arg == "--operation" && i + 1 < argc)
        operations.push_back (argv[++i]);
      else if (arg.compare (0, 4, "-ORB") == 0)
        {
          orb_args.push_back (argv[i]);
          if (i + 1 < argc && argv[i + 1][0] != '-')
            orb_args.push_back (argv[++i]);
        }
      else
        {
          usage ();
          return 2;
        }
    }
  if (ior_dir.empty ())
    {
      usage ();
      return 2;
    }
  for (const std::string &name : operations)
    {
      bool known = false;
      for (const driver::OperationCall &call : driver::operation_calls ())
        known = known || name == call.operation;
      if (!known)
        {
          std::fprintf (stderr, "tovufm_peer_driver: no operation %s\n", name.c_str ());
          return 2;
        }
    }

  setenv ("OMNIORB_CONFIG", "/dev/null", 0);
  int failures = 0;
  try
    {
      int orb_argc = static_cast<int> (orb_args.size ());
      orb_args.push_back (nullptr);
      CORBA::ORB_var orb = CORBA::ORB_init (orb_argc, orb_args.data ());
      {
        driver::Targets targets;
        targets.manager =
          narrow<Tovufm::NorthboundFaultManager> (orb, read_ior (ior_dir, "manager.ior"));
        targets.supplier = narrow<Tovufm::AlarmSupplier> (orb, read_ior (ior_dir, "supplier.ior"));
        targets.consumer = narrow<Tovufm::AlarmConsumer> (orb, read_ior (ior_dir, "consumer.ior"));
        for (const driver::OperationCall &call : driver::operation_calls ())
          {
            bool selected = operations.empty ();
            for (const std::string &name : operations)
              selected = selected || name == call.operation;
            if (selected && !run (call, targets))
              ++failures;
          }
      }
      orb->destroy ();
    }
  catch (const CORBA::SystemException &e)
    {
      std::fprintf (stderr, "tovufm_peer_driver: %s, minor 0x%08lx\n", e._name (),
                    static_cast<unsigned long> (e.minor ()));
      return 1;
    }
  catch (const CORBA::Exception &e)
    {
      std::fprintf (stderr, "tovufm_peer_driver: %s\n", e._name ());
      return 1;
    }
  std::fflush (stdout);
  return failures == 0 ? 0 : 1;
}
