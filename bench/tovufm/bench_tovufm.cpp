// Benchmark of this library against the check-mode peer, the same two measurements as
// bench_omniorb (same names, same counters), so the two can be read side by side.
//
//   bench_tovufm [--peer-ior-dir=DIR | --peer=EXECUTABLE] [benchmark flags]
//
// With --peer-ior-dir (or TOVUFM_PEER_IOR_DIR) it uses a running peer's manager.ior and
// supplier.ior; otherwise it starts the peer itself: the executable given by --peer (or
// TOVUFM_PEER), by default the one built with it.
#include "TovufmC.h"
#include "tao/ORB.h"
#include "FixtureValues.h"
#include "PeerProcess.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace
{
  Tovufm::NorthboundFaultManager_ptr manager = nullptr;
  Tovufm::AlarmSupplier_ptr supplier = nullptr;

  // (a) Empty two-way calls: the request path and nothing else.
  void BM_EmptyTwoWay (benchmark::State &state)
  {
    for (auto _ : state)
      supplier->shakeHandWithSupplier ();
    state.counters["calls_per_second"] =
      benchmark::Counter (static_cast<double> (state.iterations ()), benchmark::Counter::kIsRate);
  }
  BENCHMARK (BM_EmptyTwoWay)->UseRealTime ();

  // (b) getQueryAlarmData answering with range(0) records (number1 asks for them).
  void BM_GetQueryAlarmData (benchmark::State &state)
  {
    const auto records_asked = static_cast<CORBA::Long> (state.range (0));
    const auto info = fixture_values::make<Tovufm::OpInfo> ("getQueryAlarmData.in.opInfo");
    const auto code = fixture_values::make<CORBA::Char> ("getQueryAlarmData.in.code");
    const auto number2 = fixture_values::make<CORBA::Long> ("getQueryAlarmData.in.number2");
    {
      // The peer builds a reply size once; keep that out of the measurement.
      Tovufm::AlmRecordSeq_var records;
      Tovufm::BufferInfo buffer;
      manager->getQueryAlarmData (info, code, records_asked, number2, records, buffer);
      if (records->length () != static_cast<CORBA::ULong> (records_asked))
        {
          state.SkipWithError ("the peer answered with another number of records");
          return;
        }
    }
    for (auto _ : state)
      {
        Tovufm::AlmRecordSeq_var records;
        Tovufm::BufferInfo buffer;
        const CORBA::Long result =
          manager->getQueryAlarmData (info, code, records_asked, number2, records, buffer);
        benchmark::DoNotOptimize (result);
        benchmark::DoNotOptimize (records->length ());
      }
    const double records = static_cast<double> (state.iterations ()) * records_asked;
    state.SetItemsProcessed (static_cast<int64_t> (records));
    state.counters["records_per_second"] = benchmark::Counter (records, benchmark::Counter::kIsRate);
  }
  BENCHMARK (BM_GetQueryAlarmData)->Arg (1000)->UseRealTime ()->Unit (benchmark::kMicrosecond);

  std::string read_first_line (const std::string &path)
  {
    std::ifstream in (path);
    std::string line;
    std::getline (in, line);
    return line;
  }

  // Takes "--name=value" (or "--name value") out of argv; empty if absent.
  std::string take_option (int &argc, char **argv, const char *name)
  {
    const std::string prefix = std::string ("--") + name;
    for (int i = 1; i < argc; ++i)
      {
        std::string value;
        int used = 0;
        if (std::strncmp (argv[i], (prefix + "=").c_str (), prefix.size () + 1) == 0)
          {
            value = argv[i] + prefix.size () + 1;
            used = 1;
          }
        else if (prefix == argv[i] && i + 1 < argc)
          {
            value = argv[i + 1];
            used = 2;
          }
        if (used)
          {
            for (int j = i; j + used <= argc; ++j)
              argv[j] = argv[j + used];
            argc -= used;
            return value;
          }
      }
    return {};
  }

  std::string from_env (const char *name)
  {
    const char *v = std::getenv (name);
    return v ? v : "";
  }
}

int main (int argc, char **argv)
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

  int orb_argc = 1;
  char arg0[] = "bench_tovufm";
  char *orb_argv[] = { arg0, nullptr };
  int rc = 0;
  CORBA::ORB_var orb;
  try
    {
      orb = CORBA::ORB_init (orb_argc, orb_argv);
      CORBA::Object_var m = orb->string_to_object (manager_ior.c_str ());
      CORBA::Object_var s = orb->string_to_object (supplier_ior.c_str ());
      manager = Tovufm::NorthboundFaultManager::_narrow (m.in ());
      supplier = Tovufm::AlarmSupplier::_narrow (s.in ());
      if (CORBA::is_nil (manager) || CORBA::is_nil (supplier))
        {
          std::fprintf (stderr, "bench_tovufm: the peer's references do not narrow\n");
          rc = 1;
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
  return rc;
}
