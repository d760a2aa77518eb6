// The 40 operations of the module called with omniORB on a server under test, one row per
// operation in declaration order: the in-values are the fixtures of their paths, and the
// result and every out-value must be the fixtures the server answers with.
//
//   for (const OperationCall &call : operation_calls ())
//     call.run (targets, call.operation);      // throws omni_fixture::Mismatch
#ifndef TOVUFM_PEER_DRIVER_OPERATION_CALLS_H
#define TOVUFM_PEER_DRIVER_OPERATION_CALLS_H

#include <Tovufm.hh>

#include <string>
#include <vector>

namespace driver
{
  /// The server's three objects.
  struct Targets
  {
    Tovufm::NorthboundFaultManager_var manager;
    Tovufm::AlarmSupplier_var supplier;
    Tovufm::AlarmConsumer_var consumer;
  };

  struct OperationCall
  {
    const char *operation;
    void (*run) (Targets &targets, const std::string &operation);
  };

  /// Every operation, AlarmConsumer's, AlarmSupplier's, then NorthboundFaultManager's.
  const std::vector<OperationCall> &operation_calls ();
}

#endif /* TOVUFM_PEER_DRIVER_OPERATION_CALLS_H */
