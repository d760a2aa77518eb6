// Every operation of the three skeletons, called by an omniORB client on servants our ORB
// serves: the mirror of the operations test, with the two ORBs' roles swapped.
//
// One row per operation. The client (tovufm_peer_driver) sends the fixtures of the
// in-values; the servant compares each with its path (the log keeps the first that
// differs) and answers with the fixtures of the result and out-values, which the client
// compares in turn and names by path when one differs.
#include "CheckingServants.h"
#include "DriverProcess.h"
#include "SkeletonServer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace
{
  struct Servers
  {
    explicit Servers (const std::string &fragment_size)
      : consumer (log), supplier (log), manager (log), server (fragment_size)
    {
      CORBA::Object_var c = this->server.activate (&this->consumer);
      CORBA::Object_var s = this->server.activate (&this->supplier);
      CORBA::Object_var m = this->server.activate (&this->manager);
      Tovufm::AlarmConsumer_var consumer_ref = Tovufm::AlarmConsumer::_narrow (c.in ());
      Tovufm::AlarmSupplier_var supplier_ref = Tovufm::AlarmSupplier::_narrow (s.in ());
      this->supplier.own_consumer (consumer_ref.in ());
      this->manager.supplier (supplier_ref.in ());
      this->consumer_ior = this->server.ior (c.in ());
      this->supplier_ior = this->server.ior (s.in ());
      this->manager_ior = this->server.ior (m.in ());
    }

    // The servants outlive the server that serves them.
    CallLog log;
    CheckingConsumer consumer;
    CheckingSupplier supplier;
    CheckingManager manager;
    SkeletonServer server;
    std::string consumer_ior, supplier_ior, manager_ior;
  };

  struct Row
  {
    const char *operation;
    /// The upcalls the call causes, in order, when it is not the operation alone.
    std::vector<std::string> upcalls;
  };

  // In declaration order: the push channel, then NorthboundFaultManager.
  const Row rows[] = {
    { "pushAlarm", {} },
    { "disconnectConsumer", {} },
    { "shakeHandWithConsumer", {} },
    { "subscribe", {} },
    { "disconnectSupplier", {} },
    { "shakeHandWithSupplier", {} },
    { "queryAlarmExp", {} },
    { "queryAlarmExpByTimeStamp", {} },
    // The client checks the supplier it gets by calling it.
    { "getAlarmSupplier", { "getAlarmSupplier", "shakeHandWithSupplier" } },
    { "queryAlarmToFile", {} },
    { "endQueryAlarmToFile", {} },
    { "clearNeAlarm", {} },
    { "acknowledgeNeAlarm", {} },
    { "deAcknowledgeNeAlarm", {} },
    { "checkCurrentNeAlarm", {} },
    { "checkActiveNeAlarm", {} },
    { "login", {} },
    { "logout", {} },
    { "startQueryAlarm", {} },
    { "startQueryAlarmEX", {} },
    { "getQueryAlarmData", {} },
    { "endQueryAlarm", {} },
    { "startExternalQuery", {} },
    { "getExternalQueryData", {} },
    { "endExternalQuery", {} },
    { "acknowledgeAlarm", {} },
    { "clearAlarm", {} },
    { "setAlarmKnowledge", {} },
    { "getAlmsByCsns", {} },
    { "statisticAlarm", {} },
    { "statisticAlarmEX", {} },
    { "confirmAlarm", {} },
    { "unConfirmAlarm", {} },
    { "addNBAlarmComment", {} },
    { "getNBAlarmComment", {} },
    { "updateNBAlarmComment", {} },
    { "startBatchOperation", {} },
    { "endBatchOperation", {} },
    { "filtrateConditionOperation", {} },
    { "queryFiltrateCondition", {} },
  };

  void PrintTo (const Row &row, std::ostream *os)
  {
    *os << row.operation;
  }

  /// Replies whole, and cut into Fragments of 64 octets (every reply of more than a few
  /// values, with cuts inside its records, strings and sequences).
  const char *const fragment_sizes[] = { "0", "64" };

  class SkeletonOperationTable : public ::testing::TestWithParam<std::tuple<Row, const char *>>
  {
  public:
    static void SetUpTestSuite ()
    {
      for (const char *size : fragment_sizes)
        servers_[size] = std::make_unique<Servers> (size);
    }
    static void TearDownTestSuite () { servers_.clear (); }

  protected:
    static Servers &servers (const char *size) { return *servers_[size]; }

  private:
    static std::map<std::string, std::unique_ptr<Servers>> servers_;
  };

  std::map<std::string, std::unique_ptr<Servers>> SkeletonOperationTable::servers_;

  TEST_P (SkeletonOperationTable, OmniOrbClientRoundTripsFixtureValues)
  {
    const Row &row = std::get<0> (GetParam ());
    Servers &s = servers (std::get<1> (GetParam ()));
    s.log.clear ();

    const DriverRun run =
      run_driver (s.manager_ior, s.supplier_ior, s.consumer_ior, { "--operation", row.operation });

    // The servant's view first: an in-value that arrived wrong is named by its path.
    EXPECT_EQ (std::vector<std::string> (), s.log.differences ());
    const std::vector<std::string> expected =
      row.upcalls.empty () ? std::vector<std::string>{ row.operation } : row.upcalls;
    EXPECT_EQ (expected, s.log.operations ());
    // Then the client's: a result or out-value that arrived wrong.
    EXPECT_EQ (0, run.status) << run.output;
    EXPECT_EQ (std::string ("ok ") + row.operation + "\n", run.output);
  }

  INSTANTIATE_TEST_SUITE_P (
    AllOperations, SkeletonOperationTable,
    ::testing::Combine (::testing::ValuesIn (rows), ::testing::ValuesIn (fragment_sizes)),
    [] (const ::testing::TestParamInfo<std::tuple<Row, const char *>> &info) {
      return std::string (std::get<0> (info.param).operation) + "_fragments_"
             + std::get<1> (info.param);
    });
}
