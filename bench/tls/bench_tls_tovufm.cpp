// Our client over TLS against the peer's SSL transport, beside the same calls over plain
// IIOP to the same peer, and the first call of a new ORB (connection and handshake
// included) both ways. The TLS rows carry the names bench_tls_omniorb uses.
//
//   bench_tls_tovufm --peer-ior-dir=DIR --ca=PEM [benchmark flags]
//
// The peer serves plain IIOP and TLS; its references offer TLS, which this client then
// always takes; the plain rows reach the same objects through corbaloc on the plain port.
#include "TovufmC.h"
#include "tao/IIOP_Profile.h"
#include "tao/ORB.h"
#include "tao/Stub.h"
#include "FixtureValues.h"
#include "../common/Bench_Options.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace
{
  std::string ca_file;
  std::string tls_manager_ior, tls_supplier_ior, plain_manager_url, plain_supplier_url;
  CORBA::ORB_ptr orb = nullptr;

  /// A new ORB that trusts the test CA; destroyed with the object.
  class Fresh_Orb
  {
  public:
    Fresh_Orb ()
    {
      static int serial = 0;
      std::string id = "bench" + std::to_string (++serial);
      std::vector<std::string> args = { "bench_tls_tovufm", "-ORBId", id, "-ORBSSLCAFile",
                                        ca_file };
      std::vector<char *> argv;
      for (std::string &a : args)
        argv.push_back (&a[0]);
      argv.push_back (nullptr);
      int argc = static_cast<int> (args.size ());
      this->orb_ = CORBA::ORB_init (argc, argv.data ());
    }
    ~Fresh_Orb () { this->orb_->destroy (); }
    CORBA::ORB_ptr get () const { return this->orb_.in (); }

  private:
    CORBA::ORB_var orb_;
  };

  template <class T> typename T::_ptr_type resolve (CORBA::ORB_ptr o, const std::string &ref)
  {
    CORBA::Object_var obj = o->string_to_object (ref.c_str ());
    return T::_unchecked_narrow (obj.in ());
  }

  void empty_two_way (benchmark::State &state, const std::string &ref)
  {
    Tovufm::AlarmSupplier_var s = resolve<Tovufm::AlarmSupplier> (orb, ref);
    s->shakeHandWithSupplier (); // connected (and handshaken) before the clock runs
    for (auto _ : state)
      s->shakeHandWithSupplier ();
    state.counters["calls_per_second"] =
      benchmark::Counter (static_cast<double> (state.iterations ()), benchmark::Counter::kIsRate);
  }

  void page (benchmark::State &state, const std::string &ref)
  {
    Tovufm::NorthboundFaultManager_var m = resolve<Tovufm::NorthboundFaultManager> (orb, ref);
    auto const asked = static_cast<CORBA::Long> (state.range (0));
    auto const info = fixture_values::make<Tovufm::OpInfo> ("getQueryAlarmData.in.opInfo");
    auto const code = fixture_values::make<CORBA::Char> ("getQueryAlarmData.in.code");
    auto const number2 = fixture_values::make<CORBA::Long> ("getQueryAlarmData.in.number2");
    {
      // The peer builds a reply size once: keep that out of the measurement.
      Tovufm::AlmRecordSeq_var records;
      Tovufm::BufferInfo buffer;
      m->getQueryAlarmData (info, code, asked, number2, records.out (), buffer);
      if (records->length () != static_cast<CORBA::ULong> (asked))
        {
          state.SkipWithError ("the peer answered with another number of records");
          return;
        }
    }
    for (auto _ : state)
      {
        Tovufm::AlmRecordSeq_var records;
        Tovufm::BufferInfo buffer;
        benchmark::DoNotOptimize (
          m->getQueryAlarmData (info, code, asked, number2, records.out (), buffer));
      }
    double const records = static_cast<double> (state.iterations ()) * asked;
    state.SetItemsProcessed (static_cast<int64_t> (records));
    state.counters["records_per_second"] =
      benchmark::Counter (records, benchmark::Counter::kIsRate);
  }

  /// ORB_init, the first call (connecting, for TLS the handshake) and ORB::destroy.
  void first_call (benchmark::State &state, const std::string &ref)
  {
    for (auto _ : state)
      {
        Fresh_Orb o;
        Tovufm::AlarmSupplier_var s = resolve<Tovufm::AlarmSupplier> (o.get (), ref);
        s->shakeHandWithSupplier ();
      }
    state.counters["calls_per_second"] =
      benchmark::Counter (static_cast<double> (state.iterations ()), benchmark::Counter::kIsRate);
  }

  void BM_TlsEmptyTwoWay (benchmark::State &s)
  {
    empty_two_way (s, tls_supplier_ior);
  }
  void BM_PlainEmptyTwoWay (benchmark::State &s)
  {
    empty_two_way (s, plain_supplier_url);
  }
  void BM_TlsGetQueryAlarmData (benchmark::State &s)
  {
    page (s, tls_manager_ior);
  }
  void BM_PlainGetQueryAlarmData (benchmark::State &s)
  {
    page (s, plain_manager_url);
  }
  void BM_TlsFirstCall (benchmark::State &s)
  {
    first_call (s, tls_supplier_ior);
  }
  void BM_PlainFirstCall (benchmark::State &s)
  {
    first_call (s, plain_supplier_url);
  }

  BENCHMARK (BM_TlsEmptyTwoWay)->UseRealTime ();
  BENCHMARK (BM_PlainEmptyTwoWay)->UseRealTime ();
  BENCHMARK (BM_TlsGetQueryAlarmData)->Arg (1000)->UseRealTime ()->Unit (benchmark::kMicrosecond);
  BENCHMARK (BM_PlainGetQueryAlarmData)->Arg (1000)->UseRealTime ()->Unit (benchmark::kMicrosecond);
  BENCHMARK (BM_TlsFirstCall)->UseRealTime ()->Unit (benchmark::kMicrosecond);
  BENCHMARK (BM_PlainFirstCall)->UseRealTime ()->Unit (benchmark::kMicrosecond);

  using bench_options::read_first_line;

  /// Takes "--name=value" out of argv; empty if absent.
  std::string take_option (int &argc, char **argv, const char *name)
  {
    std::string const prefix = std::string ("--") + name + "=";
    for (int i = 1; i < argc; ++i)
      if (std::string (argv[i]).compare (0, prefix.size (), prefix) == 0)
        {
          std::string value = argv[i] + prefix.size ();
          for (int j = i; j < argc; ++j)
            argv[j] = argv[j + 1];
          --argc;
          return value;
        }
    return std::string ();
  }

  /// corbaloc for the object of @a ior on its profile's plain port.
  std::string plain_url (const std::string &ior)
  {
    CORBA::Object_var obj = orb->string_to_object (ior.c_str ());
    CORBA::Object::tao_object_initialize (obj.in ());
    const TAO::IIOP_Profile &p = obj->_stubobj ()->iiop_profiles ().at (0);
    std::string url = "corbaloc::" + p.endpoint.host + ":" + std::to_string (p.endpoint.port) + "/";
    for (unsigned char c : p.object_key)
      {
        char esc[4];
        std::snprintf (esc, sizeof esc, "%%%02x", c);
        url += esc;
      }
    return url;
  }
}

int
main (int argc, char **argv)
{
  std::string const dir = take_option (argc, argv, "peer-ior-dir");
  ca_file = take_option (argc, argv, "ca");
  if (dir.empty () || ca_file.empty ())
    {
      std::fprintf (stderr, "usage: bench_tls_tovufm --peer-ior-dir=DIR --ca=PEM [flags]\n");
      return 2;
    }
  tls_manager_ior = read_first_line (dir + "/manager.ior");
  tls_supplier_ior = read_first_line (dir + "/supplier.ior");
  int rc = 0;
  try
    {
      Fresh_Orb o;
      orb = o.get ();
      plain_manager_url = plain_url (tls_manager_ior);
      plain_supplier_url = plain_url (tls_supplier_ior);
      benchmark::Initialize (&argc, argv);
      if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 2;
      benchmark::RunSpecifiedBenchmarks ();
      benchmark::Shutdown ();
    }
  catch (const CORBA::SystemException &e)
    {
      std::fprintf (stderr, "bench_tls_tovufm: %s\n", e._info ().c_str ());
      rc = 1;
    }
  return rc;
}
