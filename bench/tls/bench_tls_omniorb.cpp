// omniORB's client over its SSL transport (libomnisslTP4) against the peer's: the
// yardstick for the TLS rows of bench_tls_tovufm, under the same names and counters.
//
//   bench_tls_omniorb --peer-ior-dir=DIR --ca=PEM --key=PEM --key-password-file=FILE
//                     [benchmark flags]
//
// omniORB's SSL context wants a key of its own even when the server asks for none: the
// client certificate bundle (encrypted key) and its password file serve.
#include <omniORB4/CORBA.h>
#include <omniORB4/sslContext.h>
#include <Tovufm.hh>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "OmniFixture.h"
#include "../common/Bench_Options.h"

namespace
{

  // Set by main after it narrows the peer's references and before any benchmark runs, as a
  // benchmark function receives nothing but its State. These are plain _ptr values that own
  // nothing by themselves, so main releases both at the end.
  Tovufm::NorthboundFaultManager_ptr manager = Tovufm::NorthboundFaultManager::_nil ();
  Tovufm::AlarmSupplier_ptr supplier = Tovufm::AlarmSupplier::_nil ();

  void BM_TlsEmptyTwoWay (benchmark::State &state)
  {
    for (auto _ : state)
      supplier->shakeHandWithSupplier ();
    state.counters["calls_per_second"] =
      benchmark::Counter (static_cast<double> (state.iterations ()), benchmark::Counter::kIsRate);
  }
  // A call spends much of its time waiting for the peer, so the rate is taken over wall-clock
  // time; CPU time of this thread would leave that wait out.
  BENCHMARK (BM_TlsEmptyTwoWay)->UseRealTime ();

  void BM_TlsGetQueryAlarmData (benchmark::State &state)
  {
    const auto asked = static_cast<CORBA::Long> (state.range (0));
    const auto info = omni_fixture::make_value<Tovufm::OpInfo> ("getQueryAlarmData.in.opInfo");
    const auto code = omni_fixture::make_value<CORBA::Char> ("getQueryAlarmData.in.code");
    const auto number2 = omni_fixture::make_value<CORBA::Long> ("getQueryAlarmData.in.number2");
    {
      // One untimed call first, to check that the peer really returns as many records as asked.
      // Otherwise records_per_second, computed from the number asked, would be wrong; the run is
      // skipped instead.
      Tovufm::AlmRecordSeq_var records;
      Tovufm::BufferInfo buffer;
      manager->getQueryAlarmData (info, code, asked, number2, records, buffer);
      if (records->length () != static_cast<CORBA::ULong> (asked))
        {
          state.SkipWithError ("the peer answered with another number of records");
          return;
        }
    }
    for (auto _ : state)
      {
        // Declared inside the loop, so each pass starts with an empty result and the time includes
        // freeing the decoded records.
        Tovufm::AlmRecordSeq_var records;
        Tovufm::BufferInfo buffer;
        benchmark::DoNotOptimize (
          manager->getQueryAlarmData (info, code, asked, number2, records, buffer));
      }
    // Work is counted in records, not calls: 50 iterations of 1000 records give 50000, which
    // kIsRate then divides by the elapsed time.
    const double records = static_cast<double> (state.iterations ()) * asked;
    state.SetItemsProcessed (static_cast<int64_t> (records));
    state.counters["records_per_second"] =
      benchmark::Counter (records, benchmark::Counter::kIsRate);
  }
  BENCHMARK (BM_TlsGetQueryAlarmData)->Arg (1000)->UseRealTime ()->Unit (benchmark::kMicrosecond);

  using bench_options::read_first_line;

  // Takes "--name=value" out of argv; empty if absent.
  std::string take_option (int &argc, char **argv, const char *name)
  {
    const std::string prefix = std::string ("--") + name + "=";
    for (int i = 1; i < argc; ++i)
      {
        if (std::string (argv[i]).compare (0, prefix.size (), prefix) == 0)
          {
            std::string value = argv[i] + prefix.size ();
            // Closes the gap, moving the terminating null pointer down too: with argc 4 and a
            // match at 2, argv[3] and argv[4] move to 2 and 3, and argc becomes 3. The value is
            // copied beforehand because argv[i] is overwritten here.
            for (int j = i; j < argc; ++j)
              argv[j] = argv[j + 1];
            --argc;
            return value;
          }
      }
    return std::string ();
  }

} // namespace

int
main (int argc, char **argv)
{
  // These options must leave argv before the benchmark library sees it, or
  // ReportUnrecognizedArguments would reject them.
  const std::string dir = take_option (argc, argv, "peer-ior-dir");
  const std::string ca = take_option (argc, argv, "ca");
  const std::string key = take_option (argc, argv, "key");
  const std::string password_file = take_option (argc, argv, "key-password-file");
  const std::string password = read_first_line (password_file);
  if (dir.empty () || ca.empty () || key.empty () || password.empty ())
    {
      std::fprintf (stderr, "usage: bench_tls_omniorb --peer-ior-dir=DIR --ca=PEM --key=PEM "
                            "--key-password-file=FILE [flags]\n");
      return 2;
    }
  // Set before ORB_init, which brings up the SSL transport with these settings. The pointers refer
  // to strings local to main, which stay alive until after the ORB is destroyed.
  sslContext::certificate_authority_file = ca.c_str ();
  sslContext::key_file = key.c_str ();
  sslContext::key_file_password = password.c_str ();

  // TLS only: the references also name the plain port.
  int orb_argc = 5;
  char arg0[] = "bench_tls_omniorb", size_option[] = "-ORBgiopMaxMsgSize", size[] = "67108864",
       rule_option[] = "-ORBclientTransportRule", rule[] = "* ssl";
  // The ORB gets its own argument list, so argv keeps just the benchmark flags. The count of 5
  // leaves out the closing nullptr.
  char *orb_argv[] = { arg0, size_option, size, rule_option, rule, nullptr };
  CORBA::ORB_var orb = CORBA::ORB_init (orb_argc, orb_argv);
  int rc = 0;
  try
    {
      CORBA::Object_var m = orb->string_to_object (read_first_line (dir + "/manager.ior").c_str ());
      CORBA::Object_var s =
        orb->string_to_object (read_first_line (dir + "/supplier.ior").c_str ());
      manager = Tovufm::NorthboundFaultManager::_narrow (m);
      supplier = Tovufm::AlarmSupplier::_narrow (s);
      benchmark::Initialize (&argc, argv);
      if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 2;
      benchmark::RunSpecifiedBenchmarks ();
      benchmark::Shutdown ();
    }
  catch (const CORBA::SystemException &e)
    {
      std::fprintf (stderr, "bench_tls_omniorb: %s minor 0x%08lx\n", e._name (),
                    static_cast<unsigned long> (e.minor ()));
      rc = 1;
    }
  // Releasing a nil reference is allowed, so this also holds when an exception came before the
  // narrowing.
  CORBA::release (manager);
  CORBA::release (supplier);
  orb->destroy ();
  return rc;
}
