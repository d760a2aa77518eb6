// The calls the fuzz targets make: every operation of the three interfaces, the test
// interface TovufmTest::AnyEcho and _non_existent, with zero in-values. fuzz_reply makes
// them to read fuzzed replies; fuzz_make_seeds makes them to record real requests.
#ifndef TOVUFM_FUZZ_OPERATION_CALLS_H
#define TOVUFM_FUZZ_OPERATION_CALLS_H

#include "AnyEchoStub.h"

#include "TovufmC.h"

#include <memory>

namespace tovufm_fuzz
{
  namespace calls_detail
  {
    using namespace Tovufm;

    /// A value-initialised in value: zeros, empty strings, empty sequences.
    template <class T> const T &blank ()
    {
      static const T value{};
      return value;
    }

    inline const OpInfo &op ()
    {
      return blank<OpInfo> ();
    }
  }

  struct Targets
  {
    Tovufm::NorthboundFaultManager_var manager;
    Tovufm::AlarmSupplier_var supplier;
    Tovufm::AlarmConsumer_var consumer;
    TovufmTest::AnyEcho_var echo;
  };

  typedef void (*Call) (Targets &);

  /// One call per entry; the reply seeds follow this order.
  extern const Call calls[];
  extern const unsigned call_count;
}

#endif /* TOVUFM_FUZZ_OPERATION_CALLS_H */
