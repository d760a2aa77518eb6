// tovufm_peer: an omniORB server of the fault-management interface for tests
// (check mode) and demos (sim mode). See peer/README.md.
#include <omniORB4/CORBA.h>
#include <Tovufm.hh>
#include <TovufmTest.hh>

#include <csignal>
#include <cstdio>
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

// The peer runs under the sanitizers in CI; omniORB's own process-lifetime
// allocations are not ours to report.
extern "C" __attribute__((visibility("default"), used)) const char *__asan_default_options() {
  return "detect_leaks=0";
}

namespace {

void usage() {
  std::fprintf(stderr,
               "usage: tovufm_peer --ior-dir DIR [--mode check|sim] [--quiet]\n"
               "                   [--sim-alarms N] [--sim-new-alarm-ms MS] [-ORB... options]\n");
}

// Writes via a temporary name and a rename, so a reader never sees half a file.
bool write_file(const std::string &dir, const std::string &name, const std::string &content) {
  const std::string final_path = dir + "/" + name;
  const std::string temp_path = dir + "/." + name + ".tmp";
  {
    std::ofstream out(temp_path, std::ios::trunc);
    out << content << '\n';
    if (!out.flush()) return false;
  }
  return std::rename(temp_path.c_str(), final_path.c_str()) == 0;
}

}  // namespace

int main(int argc, char **argv) {
  std::string ior_dir;
  std::string mode = "check";
  bool quiet = false;
  long sim_alarms = 3000;
  long sim_new_alarm_ms = 5000;

  static char endpoint_option[] = "-ORBendPoint";
  static char endpoint[] = "giop:tcp:127.0.0.1:";
  static char max_size_option[] = "-ORBgiopMaxMsgSize";
  static char max_size[] = "67108864";
  // Calls the peer makes itself (pushes to subscribed consumers) go to the
  // loopback address only, and give up after five seconds.
  static char transport_option[] = "-ORBclientTransportRule";
  static char loopback_only[] = "127.0.0.1 tcp";
  static char call_timeout_option[] = "-ORBclientCallTimeOutPeriod";
  static char call_timeout[] = "5000";
  std::vector<char *> orb_args = {argv[0],          endpoint_option,     endpoint,
                                  max_size_option,  max_size,            transport_option,
                                  loopback_only,    call_timeout_option, call_timeout};

  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--ior-dir" && i + 1 < argc) {
      ior_dir = argv[++i];
    } else if (arg == "--mode" && i + 1 < argc) {
      mode = argv[++i];
    } else if (arg == "--sim-alarms" && i + 1 < argc) {
      sim_alarms = std::strtol(argv[++i], nullptr, 10);
    } else if (arg == "--sim-new-alarm-ms" && i + 1 < argc) {
      sim_new_alarm_ms = std::strtol(argv[++i], nullptr, 10);
    } else if (arg == "--quiet") {
      quiet = true;
    } else if (arg == "--help" || arg == "-h") {
      usage();
      return 0;
    } else if (arg.compare(0, 4, "-ORB") == 0) {
      orb_args.push_back(argv[i]);
      if (i + 1 < argc && argv[i + 1][0] != '-') orb_args.push_back(argv[++i]);
    } else {
      std::fprintf(stderr, "tovufm_peer: unknown argument %s\n", argv[i]);
      usage();
      return 2;
    }
  }
  if (ior_dir.empty() || (mode != "check" && mode != "sim") || sim_alarms < 0 ||
      sim_alarms > 1000000 || sim_new_alarm_ms < 0) {
    usage();
    return 2;
  }
  peer::set_quiet(quiet);
  peer::set_log_results(mode == "sim");

  // Every thread omniORB starts inherits this mask; the main thread alone
  // takes the stop signals, with sigwait.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGTERM);
  sigaddset(&stop_signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  // Keep the peer hermetic: no site configuration file.
  setenv("OMNIORB_CONFIG", "/dev/null", 0);

  try {
    int orb_argc = static_cast<int>(orb_args.size());
    orb_args.push_back(nullptr);
    CORBA::ORB_var orb = CORBA::ORB_init(orb_argc, orb_args.data());
    CORBA::Object_var poa_object = orb->resolve_initial_references("RootPOA");
    PortableServer::POA_var poa = PortableServer::POA::_narrow(poa_object);

    std::unique_ptr<PortableServer::ServantBase> consumer_servant;
    std::unique_ptr<PortableServer::ServantBase> supplier_servant;
    std::unique_ptr<PortableServer::ServantBase> manager_servant;
    CORBA::Object_var consumer, supplier, manager;
    peer::sim::SimSupplier *sim_supplier = nullptr;

    auto activate = [&](PortableServer::ServantBase *servant) {
      PortableServer::ObjectId_var id = poa->activate_object(servant);
      return poa->id_to_reference(id.in());
    };

    if (mode == "check") {
      auto *c = new peer::CheckConsumer;
      consumer_servant.reset(c);
      consumer = activate(c);
      auto *s = new peer::CheckSupplier;
      supplier_servant.reset(s);
      supplier = activate(s);
      Tovufm::AlarmConsumer_var own_consumer = Tovufm::AlarmConsumer::_narrow(consumer);
      s->set_own_consumer(own_consumer);
      Tovufm::AlarmSupplier_var supplier_ref = Tovufm::AlarmSupplier::_narrow(supplier);
      auto *m = new peer::CheckManager(supplier_ref);
      manager_servant.reset(m);
      manager = activate(m);
    } else {
      auto store = std::make_shared<peer::sim::FaultStore>(static_cast<CORBA::ULong>(sim_alarms));
      auto *c = new peer::sim::SimConsumer;
      consumer_servant.reset(c);
      consumer = activate(c);
      sim_supplier = new peer::sim::SimSupplier(store, std::chrono::milliseconds(sim_new_alarm_ms));
      supplier_servant.reset(sim_supplier);
      supplier = activate(sim_supplier);
      Tovufm::AlarmSupplier_var supplier_ref = Tovufm::AlarmSupplier::_narrow(supplier);
      auto *m = new peer::sim::SimFaultManager(store, supplier_ref);
      manager_servant.reset(m);
      manager = activate(m);
    }

    auto *echo_servant = new peer::AnyEcho(manager, supplier, consumer);
    std::unique_ptr<PortableServer::ServantBase> echo_owner(echo_servant);
    CORBA::Object_var echo = activate(echo_servant);
    auto *control_servant = new peer::PeerControl;
    std::unique_ptr<PortableServer::ServantBase> control_owner(control_servant);
    CORBA::Object_var control = activate(control_servant);

    PortableServer::POAManager_var poa_manager = poa->the_POAManager();
    poa_manager->activate();

    const struct {
      const char *file;
      CORBA::Object_ptr object;
    } published[] = {{"manager.ior", manager},   {"supplier.ior", supplier},
                     {"consumer.ior", consumer}, {"echo.ior", echo},
                     {"control.ior", control}};
    bool published_all = true;
    for (const auto &p : published) {
      CORBA::String_var ior = orb->object_to_string(p.object);
      if (published_all && !write_file(ior_dir, p.file, ior.in())) {
        std::fprintf(stderr, "tovufm_peer: cannot write %s/%s\n", ior_dir.c_str(), p.file);
        published_all = false;
      }
    }
    if (published_all && !write_file(ior_dir, "ready", std::to_string(getpid()))) {
      std::fprintf(stderr, "tovufm_peer: cannot write %s/ready\n", ior_dir.c_str());
      published_all = false;
    }

    if (published_all) {
      std::fprintf(stderr, "tovufm_peer: ready, mode %s, pid %d\n", mode.c_str(),
                   static_cast<int>(getpid()));
      int signal_number = 0;
      sigwait(&stop_signals, &signal_number);
      std::fprintf(stderr, "tovufm_peer: stopping on signal %d\n", signal_number);
    }

    // The servants are deleted only after the ORB is gone.
    if (sim_supplier) sim_supplier->stop();
    orb->shutdown(true);
    orb->destroy();
    if (!published_all) return 1;
  } catch (const CORBA::SystemException &e) {
    std::fprintf(stderr, "tovufm_peer: %s, minor 0x%08lx\n", e._name(),
                 static_cast<unsigned long>(e.minor()));
    return 1;
  } catch (const CORBA::Exception &e) {
    std::fprintf(stderr, "tovufm_peer: %s\n", e._name());
    return 1;
  }
  return 0;
}
