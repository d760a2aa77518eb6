// omniORB client benchmark against the check-mode peer.
//
//   bench_omniorb [--peer-ior-dir=DIR | --peer=EXECUTABLE] [benchmark flags]
//
// With --peer-ior-dir (or TOVUFM_PEER_IOR_DIR) it uses a running peer's
// manager.ior and supplier.ior; otherwise it starts the peer itself: the
// executable given by --peer (or TOVUFM_PEER), by default the one built with it.
#include <omniORB4/CORBA.h>
#include <Tovufm.hh>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../common/Bench_Counters.h"
#include "../common/Bench_Options.h"
#include "OmniFixture.h"
#include "PeerProcess.h"
#include "peer_fixture.h"

namespace
{

  Tovufm::NorthboundFaultManager_ptr manager = Tovufm::NorthboundFaultManager::_nil ();
  Tovufm::AlarmSupplier_ptr supplier = Tovufm::AlarmSupplier::_nil ();

  using bench_counters::allocations;

  // Allocations per units of work since before, as a counter of the run.
  void count_allocations (benchmark::State &state, const char *name, unsigned long long before,
                          double units)
  {
    if (state.thread_index () == 0 && state.threads () == 1 && units > 0)
      state.counters[name] = static_cast<double> (allocations () - before) / units;
  }

  // (a) Empty two-way calls: the request path and nothing else; by 1, 4 and 16 threads on
  // the one reference.
  void BM_EmptyTwoWay (benchmark::State &state)
  {
    const unsigned long long before = allocations ();
    for (auto _ : state)
      supplier->shakeHandWithSupplier ();
    bench_counters::calls () += state.iterations ();
    count_allocations (state, "allocs_per_call", before, static_cast<double> (state.iterations ()));
    state.counters["calls_per_second"] =
      benchmark::Counter (static_cast<double> (state.iterations ()), benchmark::Counter::kIsRate);
  }
  BENCHMARK (BM_EmptyTwoWay)->UseRealTime ()->Threads (1)->Threads (4)->Threads (16);

  struct PageRequest
  {
    Tovufm::OpInfo info = omni_fixture::make_value<Tovufm::OpInfo> ("getQueryAlarmData.in.opInfo");
    CORBA::Char code = omni_fixture::make_value<CORBA::Char> ("getQueryAlarmData.in.code");
    CORBA::Long number2 = omni_fixture::make_value<CORBA::Long> ("getQueryAlarmData.in.number2");

    // A page of n records from the peer.
    Tovufm::AlmRecordSeq *fetch (CORBA::Long n) const
    {
      Tovufm::AlmRecordSeq_var records;
      Tovufm::BufferInfo buffer;
      manager->getQueryAlarmData (info, code, n, number2, records, buffer);
      return records._retn ();
    }
  };

  // (b) getQueryAlarmData answering with range(0) records (number1 asks for them).
  void BM_GetQueryAlarmData (benchmark::State &state)
  {
    const auto records_asked = static_cast<CORBA::Long> (state.range (0));
    const PageRequest request;
    {
      // The peer builds a reply size once; keep that out of the measurement.
      Tovufm::AlmRecordSeq_var records = request.fetch (records_asked);
      if (records->length () != static_cast<CORBA::ULong> (records_asked))
        {
          state.SkipWithError ("the peer answered with another number of records");
          return;
        }
    }
    const unsigned long long before = allocations ();
    for (auto _ : state)
      {
        Tovufm::AlmRecordSeq_var records;
        Tovufm::BufferInfo buffer;
        const CORBA::Long result = manager->getQueryAlarmData (
          request.info, request.code, records_asked, request.number2, records, buffer);
        benchmark::DoNotOptimize (result);
        benchmark::DoNotOptimize (records->length ());
      }
    const double records = static_cast<double> (state.iterations ()) * records_asked;
    count_allocations (state, "allocs_per_record", before, records);
    state.SetItemsProcessed (static_cast<int64_t> (records));
    state.counters["records_per_second"] =
      benchmark::Counter (records, benchmark::Counter::kIsRate);
  }
  BENCHMARK (BM_GetQueryAlarmData)
    ->Arg (1000)
    ->Arg (10000)
    ->Arg (100000)
    ->UseRealTime ()
    ->Unit (benchmark::kMicrosecond);

  // (c) The same 1,000 records encoded and decoded in memory, without the transport.
  void BM_EncodeAlarmRecords (benchmark::State &state)
  {
    const auto n = static_cast<CORBA::Long> (state.range (0));
    Tovufm::AlmRecordSeq_var records = PageRequest ().fetch (n);
    for (auto _ : state)
      {
        cdrMemoryStream out;
        records.in () >>= out;
        benchmark::DoNotOptimize (out.bufSize ());
      }
    const double done = static_cast<double> (state.iterations ()) * n;
    state.counters["records_per_second"] = benchmark::Counter (done, benchmark::Counter::kIsRate);
  }
  BENCHMARK (BM_EncodeAlarmRecords)->Arg (1000)->Unit (benchmark::kMicrosecond);

  void BM_DecodeAlarmRecords (benchmark::State &state)
  {
    const auto n = static_cast<CORBA::Long> (state.range (0));
    Tovufm::AlmRecordSeq_var records = PageRequest ().fetch (n);
    cdrMemoryStream encoded;
    records.in () >>= encoded;
    const unsigned long long before = allocations ();
    for (auto _ : state)
      {
        encoded.rewindInputPtr ();
        Tovufm::AlmRecordSeq decoded;
        decoded <<= encoded;
        benchmark::DoNotOptimize (decoded.length ());
      }
    const double done = static_cast<double> (state.iterations ()) * n;
    count_allocations (state, "allocs_per_record", before, done);
    state.counters["records_per_second"] = benchmark::Counter (done, benchmark::Counter::kIsRate);
  }
  BENCHMARK (BM_DecodeAlarmRecords)->Arg (1000)->Unit (benchmark::kMicrosecond);

  using bench_options::from_env;
  using bench_options::read_first_line;
  using bench_options::take_option;

} // namespace

int
main (int argc, char **argv)
{
  std::string ior_dir = take_option (argc, argv, "peer-ior-dir");
  std::string peer_path = take_option (argc, argv, "peer");
  if (ior_dir.empty ())
    ior_dir = from_env ("TOVUFM_PEER_IOR_DIR");
  if (peer_path.empty ())
    peer_path = from_env ("TOVUFM_PEER");
  if (peer_path.empty ())
    peer_path = TOVUFM_PEER_PATH;

  std::unique_ptr<PeerProcess> peer;
  std::string manager_ior, supplier_ior;
  if (!ior_dir.empty ())
    {
      manager_ior = read_first_line (ior_dir + "/manager.ior");
      supplier_ior = read_first_line (ior_dir + "/supplier.ior");
    }
  else
    {
      PeerProcess::Options options;
      options.extra_args = { "--quiet" };
      options.stderr_path = "/dev/null";
      peer = std::make_unique<PeerProcess> (peer_path, options);
      manager_ior = peer->manager_ior ();
      supplier_ior = peer->supplier_ior ();
    }

  // Messages up to 64 MiB, as our client; as many connections to the peer as there are
  // threads calling, as our client opens.
  int orb_argc = 5;
  char arg0[] = "bench_omniorb", size_option[] = "-ORBgiopMaxMsgSize", size[] = "67108864";
  char connections_option[] = "-ORBmaxGIOPConnectionPerServer", connections[] = "16";
  char *orb_argv[] = { arg0, size_option, size, connections_option, connections, nullptr };
  CORBA::ORB_var orb = CORBA::ORB_init (orb_argc, orb_argv);
  int rc = 0;
  try
    {
      CORBA::Object_var m = orb->string_to_object (manager_ior.c_str ());
      CORBA::Object_var s = orb->string_to_object (supplier_ior.c_str ());
      manager = Tovufm::NorthboundFaultManager::_narrow (m);
      supplier = Tovufm::AlarmSupplier::_narrow (s);
      if (CORBA::is_nil (manager) || CORBA::is_nil (supplier))
        {
          std::fprintf (stderr, "bench_omniorb: the peer's references do not narrow\n");
          return 1;
        }
      if (const char *calls = std::getenv ("TOVUFM_BENCH_CALLS"))
        {
          // A fixed number of empty calls and nothing else, for counting instructions and
          // system calls from outside (bench/run.sh).
          const unsigned long n = std::strtoul (calls, nullptr, 10);
          for (unsigned long i = 0; i != n; ++i)
            supplier->shakeHandWithSupplier ();
          bench_counters::calls () += n;
        }
      else
        {
          benchmark::Initialize (&argc, argv);
          if (benchmark::ReportUnrecognizedArguments (argc, argv))
            return 2;
          benchmark::RunSpecifiedBenchmarks ();
          benchmark::Shutdown ();
        }
    }
  catch (const CORBA::SystemException &e)
    {
      std::fprintf (stderr, "bench_omniorb: %s minor 0x%08lx\n", e._name (),
                    static_cast<unsigned long> (e.minor ()));
      rc = 1;
    }
  CORBA::release (manager);
  CORBA::release (supplier);
  orb->destroy ();
  bench_counters::write_figures ();
  return rc;
}
