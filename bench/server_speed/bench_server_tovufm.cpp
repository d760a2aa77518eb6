// The module served by our ORB for bench/server_speed/run.sh: the manager and the supplier
// of the skeleton tests' checking servants, answering what the omniORB benchmark client
// (bench/omniorb) calls as the check-mode peer answers it: shakeHandWithSupplier, and
// getQueryAlarmData with number1 records, checked in-values and a view on records built
// once per count (the peer lends its cached records the same way).
//
//   bench_server_tovufm --ior-dir DIR [-ORB...]
//
// Writes DIR/manager.ior, DIR/supplier.ior and then DIR/ready, and serves until SIGTERM or
// SIGINT. At exit it writes the totals of bench/common/Bench_Counters.h (calls: the empty
// calls served) to the file TOVUFM_BENCH_FIGURES names.
#include "../common/Bench_Counters.h"
#include "../common/Bench_Options.h"
#include "CheckingServants.h"
#include "FixtureValues.h"

#include "TovufmS.h"
#include "tao/ORB.h"
#include "tao/PortableServer/PortableServer.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
  class Bench_Supplier : public CheckingSupplier
  {
  public:
    using CheckingSupplier::CheckingSupplier;
    void shakeHandWithSupplier () override { ++bench_counters::calls (); }
  };

  class Bench_Manager : public CheckingManager
  {
  public:
    using CheckingManager::CheckingManager;

    ::CORBA::Long
    getQueryAlarmData (const ::Tovufm::OpInfo &opInfo, ::CORBA::Char code, ::CORBA::Long number1,
                       ::CORBA::Long number2, ::Tovufm::AlmRecordSeq_out almRecords,
                       ::Tovufm::BufferInfo_out bufferInfo) override
    {
      static const char op[] = "getQueryAlarmData";
      check (opInfo, op, "in.opInfo");
      check (code, op, "in.code");
      check (number2, op, "in.number2");
      almRecords = this->lend (number1 < 0 ? 0 : static_cast<CORBA::ULong> (number1));
      fixture_values::fill (bufferInfo, std::string (op) + ".out.bufferInfo");
      return peer_fixture::fixture_long (std::string (op) + ".result");
    }

  private:
    template <class T> static void check (const T &value, const char *op, const char *path)
    {
      if (fixture_values::difference (value, std::string (op) + "." + path))
        throw CORBA::BAD_PARAM (0, CORBA::COMPLETED_NO);
    }

    /// A view on @a count records built once: the skeleton writes them and frees the view.
    Tovufm::AlmRecordSeq *lend (CORBA::ULong count)
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      std::unique_ptr<Tovufm::AlmRecordSeq> &records = this->records_[count];
      if (records == nullptr)
        {
          records.reset (new Tovufm::AlmRecordSeq);
          records->length (count);
          for (CORBA::ULong i = 0; i != count; ++i)
            fixture_values::fill ((*records)[i],
                                  peer_fixture::at ("getQueryAlarmData.out.almRecords", i));
        }
      return new Tovufm::AlmRecordSeq (count, count, records->get_buffer (), false);
    }

    std::mutex lock_;
    std::map<CORBA::ULong, std::unique_ptr<Tovufm::AlmRecordSeq>> records_;
  };

  void write_line (const std::string &path, const std::string &text)
  {
    std::ofstream (path) << text << "\n";
  }
}

int
main (int argc, char **argv)
{
  std::string const dir = bench_options::take_option (argc, argv, "ior-dir");
  if (dir.empty ())
    {
      std::fprintf (stderr, "usage: bench_server_tovufm --ior-dir DIR [-ORB...]\n");
      return 2;
    }
  // The signals are taken by a thread of their own, which stops the ORB.
  sigset_t stop;
  sigemptyset (&stop);
  sigaddset (&stop, SIGTERM);
  sigaddset (&stop, SIGINT);
  pthread_sigmask (SIG_BLOCK, &stop, nullptr);

  std::vector<char *> args (argv, argv + argc);
  std::string endpoint_option = "-ORBListenEndpoints", endpoint = "iiop://127.0.0.1:0";
  args.push_back (&endpoint_option[0]);
  args.push_back (&endpoint[0]);
  int orb_argc = static_cast<int> (args.size ());
  args.push_back (nullptr);
  CORBA::ORB_var orb = CORBA::ORB_init (orb_argc, args.data ());
  CORBA::Object_var object = orb->resolve_initial_references ("RootPOA");
  PortableServer::POA_var poa = PortableServer::POA::_narrow (object.in ());
  PortableServer::POAManager_var manager_of_poa = poa->the_POAManager ();
  manager_of_poa->activate ();

  CallLog log;
  Bench_Supplier supplier (log);
  Bench_Manager manager (log);
  PortableServer::ObjectId_var sid = poa->activate_object (&supplier);
  PortableServer::ObjectId_var mid = poa->activate_object (&manager);
  CORBA::Object_var s = poa->id_to_reference (sid.in ());
  CORBA::Object_var m = poa->id_to_reference (mid.in ());
  Tovufm::AlarmSupplier_var supplier_ref = Tovufm::AlarmSupplier::_narrow (s.in ());
  manager.supplier (supplier_ref.in ());
  CORBA::String_var sior = orb->object_to_string (s.in ());
  CORBA::String_var mior = orb->object_to_string (m.in ());
  write_line (dir + "/supplier.ior", sior.in ());
  write_line (dir + "/manager.ior", mior.in ());
  write_line (dir + "/ready", "");

  std::thread stopper ([&orb, stop] {
    int signal = 0;
    sigwait (&stop, &signal);
    orb->shutdown (false);
  });
  orb->run ();
  stopper.join ();
  poa->destroy (true, true);
  orb->destroy ();
  bench_counters::write_figures ();
  return 0;
}
