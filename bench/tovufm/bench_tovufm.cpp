// Benchmark of this library against the check-mode peer, the same measurements as
// bench_omniorb (same names, same counters), so the two can be read side by side.
//
//   bench_tovufm [--peer-ior-dir=DIR | --peer=EXECUTABLE] [--bidir=1] [benchmark flags]
//
// --bidir=1 makes a POA with BiDirPolicy BOTH first: the calls then go over bidirectional
// connections (offered, and accepted by a peer started with --bidir), whose replies the
// server side's reading thread hands to the caller.
//
// With --peer-ior-dir (or TOVUFM_PEER_IOR_DIR) it uses a running peer's manager.ior and
// supplier.ior; otherwise it starts the peer itself: the executable given by --peer (or
// TOVUFM_PEER), by default the one built with it.
#include "TovufmC.h"
#include "tao/AnyTypeCode/Any.h"
#include "tao/BiDir_GIOP/BiDirGIOP.h"
#include "tao/ORB.h"
#include "tao/PortableServer/PortableServer.h"
#include "FixtureValues.h"
#include "PeerProcess.h"
#include "../common/Bench_Counters.h"
#include "../common/Bench_Options.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <fstream>
#include <memory>
#include <string>

namespace
{
  Tovufm::NorthboundFaultManager_ptr manager = nullptr;
  Tovufm::AlarmSupplier_ptr supplier = nullptr;

  using bench_counters::allocations;

  /// Allocations per @a units of work since @a before, as a counter of the run.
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
    unsigned long long const before = allocations ();
    for (auto _ : state)
      supplier->shakeHandWithSupplier ();
    bench_counters::calls () += state.iterations ();
    count_allocations (state, "allocs_per_call", before, static_cast<double> (state.iterations ()));
    state.counters["calls_per_second"] =
      benchmark::Counter (static_cast<double> (state.iterations ()), benchmark::Counter::kIsRate);
  }
  BENCHMARK (BM_EmptyTwoWay)->UseRealTime ()->Threads (1)->Threads (4)->Threads (16);

  struct Page_Request
  {
    Tovufm::OpInfo info = fixture_values::make<Tovufm::OpInfo> ("getQueryAlarmData.in.opInfo");
    CORBA::Char code = fixture_values::make<CORBA::Char> ("getQueryAlarmData.in.code");
    CORBA::Long number2 = fixture_values::make<CORBA::Long> ("getQueryAlarmData.in.number2");

    /// A page of @a n records from the peer.
    Tovufm::AlmRecordSeq *fetch (CORBA::Long n) const
    {
      Tovufm::AlmRecordSeq_var records;
      Tovufm::BufferInfo buffer;
      manager->getQueryAlarmData (this->info, this->code, n, this->number2, records, buffer);
      return records._retn ();
    }
  };

  // (b) getQueryAlarmData answering with range(0) records (number1 asks for them).
  void BM_GetQueryAlarmData (benchmark::State &state)
  {
    const auto records_asked = static_cast<CORBA::Long> (state.range (0));
    const Page_Request request;
    {
      // The peer builds a reply size once; keep that out of the measurement.
      Tovufm::AlmRecordSeq_var records = request.fetch (records_asked);
      if (records->length () != static_cast<CORBA::ULong> (records_asked))
        {
          state.SkipWithError ("the peer answered with another number of records");
          return;
        }
    }
    unsigned long long const before = allocations ();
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
    Tovufm::AlmRecordSeq_var records = Page_Request ().fetch (n);
    for (auto _ : state)
      {
        TAO_OutputCDR out;
        out << records.in ();
        benchmark::DoNotOptimize (out.total_length ());
      }
    const double done = static_cast<double> (state.iterations ()) * n;
    state.counters["records_per_second"] = benchmark::Counter (done, benchmark::Counter::kIsRate);
  }
  BENCHMARK (BM_EncodeAlarmRecords)->Arg (1000)->Unit (benchmark::kMicrosecond);

  void BM_DecodeAlarmRecords (benchmark::State &state)
  {
    const auto n = static_cast<CORBA::Long> (state.range (0));
    Tovufm::AlmRecordSeq_var records = Page_Request ().fetch (n);
    TAO_OutputCDR out;
    out << records.in ();
    // One buffer aligned on 8, as a message's.
    std::vector<std::uint64_t> words ((out.total_length () + 7) / 8);
    char *at = reinterpret_cast<char *> (words.data ());
    for (const ACE_Message_Block *b = out.begin (); b != nullptr; b = b->cont ())
      {
        std::memcpy (at, b->rd_ptr (), b->length ());
        at += b->length ();
      }
    unsigned long long const before = allocations ();
    for (auto _ : state)
      {
        TAO_InputCDR in (reinterpret_cast<const char *> (words.data ()), out.total_length ());
        Tovufm::AlmRecordSeq decoded;
        if (!(in >> decoded))
          state.SkipWithError ("the records do not decode");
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
}

int
main (int argc, char **argv)
{
  std::string ior_dir = take_option (argc, argv, "peer-ior-dir");
  std::string peer_path = take_option (argc, argv, "peer");
  bool const bidir = take_option (argc, argv, "bidir") == "1";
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
      if (bidir)
        options.extra_args.push_back ("--bidir");
      options.stderr_path = "/dev/null";
      peer = std::make_unique<PeerProcess> (peer_path, options);
      manager_ior = peer->manager_ior ();
      supplier_ior = peer->supplier_ior ();
    }

  int orb_argc = 1;
  char arg0[] = "bench_tovufm";
  char *orb_argv[] = { arg0, nullptr };
  int rc = 0;
  CORBA::ORB_var orb;
  try
    {
      orb = CORBA::ORB_init (orb_argc, orb_argv);
      if (bidir)
        {
          CORBA::Object_var r = orb->resolve_initial_references ("RootPOA");
          PortableServer::POA_var root = PortableServer::POA::_narrow (r.in ());
          CORBA::Any both;
          both <<= BiDirPolicy::BOTH;
          CORBA::PolicyList policies;
          policies.length (1);
          policies[0] = orb->create_policy (BiDirPolicy::BIDIRECTIONAL_POLICY_TYPE, both);
          PortableServer::POA_var poa = root->create_POA ("bidir", nullptr, policies);
        }
      CORBA::Object_var m = orb->string_to_object (manager_ior.c_str ());
      CORBA::Object_var s = orb->string_to_object (supplier_ior.c_str ());
      manager = Tovufm::NorthboundFaultManager::_narrow (m.in ());
      supplier = Tovufm::AlarmSupplier::_narrow (s.in ());
      if (CORBA::is_nil (manager) || CORBA::is_nil (supplier))
        {
          std::fprintf (stderr, "bench_tovufm: the peer's references do not narrow\n");
          rc = 1;
        }
      else if (std::getenv ("TOVUFM_BENCH_CALLS") != nullptr)
        {
          // A fixed number of empty calls and nothing else, for counting instructions
          // and system calls from outside (bench/run.sh).
          unsigned long const n = std::strtoul (std::getenv ("TOVUFM_BENCH_CALLS"), nullptr, 10);
          for (unsigned long i = 0; i != n; ++i)
            supplier->shakeHandWithSupplier ();
          bench_counters::calls () += n;
        }
      else
        {
          benchmark::Initialize (&argc, argv);
          if (benchmark::ReportUnrecognizedArguments (argc, argv))
            rc = 2;
          else
            {
              benchmark::RunSpecifiedBenchmarks ();
              benchmark::Shutdown ();
            }
        }
    }
  catch (const CORBA::SystemException &e)
    {
      std::fprintf (stderr, "bench_tovufm: %s minor 0x%08lx\n", e._name (),
                    static_cast<unsigned long> (e.minor ()));
      rc = 1;
    }
  CORBA::release (manager);
  CORBA::release (supplier);
  if (!CORBA::is_nil (orb.in ()))
    orb->destroy ();
  bench_counters::write_figures ();
  return rc;
}
