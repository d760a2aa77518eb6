// The module's tie templates (TovufmS_T.h): every operation of the three interfaces, called
// by the omniORB client on ties of objects that only have the operations' member
// functions, reaches the tied object with the values the client sent and answers with
// its values; a tie deletes the object it owns and keeps the one it was lent.
#include "CheckingServants.h"
#include "DriverProcess.h"
#include "SkeletonServer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
  TEST (SkeletonTie, OmniOrbClientCallsEveryOperationThroughTheTies)
  {
    // The tied objects outlive the server; the ties are the POA's to free at its end.
    CallLog log;
    CheckingConsumer consumer (log);
    CheckingSupplier supplier (log);
    CheckingManager manager (log);
    SkeletonServer server;
    auto *consumer_tie = new POA_Tovufm::AlarmConsumer_tie<CheckingConsumer> (consumer);
    auto *supplier_tie = new POA_Tovufm::AlarmSupplier_tie<CheckingSupplier> (supplier);
    auto *manager_tie = new POA_Tovufm::NorthboundFaultManager_tie<CheckingManager> (manager);
    CORBA::Object_var c = server.activate (consumer_tie);
    CORBA::Object_var s = server.activate (supplier_tie);
    CORBA::Object_var m = server.activate (manager_tie);
    consumer_tie->_remove_ref ();
    supplier_tie->_remove_ref ();
    manager_tie->_remove_ref ();
    Tovufm::AlarmConsumer_var consumer_ref = Tovufm::AlarmConsumer::_narrow (c.in ());
    Tovufm::AlarmSupplier_var supplier_ref = Tovufm::AlarmSupplier::_narrow (s.in ());
    supplier.own_consumer (consumer_ref.in ());
    manager.supplier (supplier_ref.in ());

    const DriverRun run =
      run_driver (server.ior (m.in ()), server.ior (s.in ()), server.ior (c.in ()), {});

    EXPECT_EQ (0, run.status) << run.output;
    EXPECT_EQ (std::string::npos, run.output.find ("FAIL")) << run.output;
    const std::vector<std::string> upcalls = log.operations ();
    EXPECT_EQ (40u, std::set<std::string> (upcalls.begin (), upcalls.end ()).size ());
    EXPECT_TRUE (log.differences ().empty ());
  }

  struct Counted
  {
    explicit Counted (int &alive) : alive (alive) { ++alive; }
    ~Counted () { --alive; }
    void pushAlarm (const Tovufm::AlarmEventSeq &) {}
    void disconnectConsumer () {}
    void shakeHandWithConsumer () {}
    int &alive;
  };

  TEST (SkeletonTie, DeletesTheObjectItOwnsAndKeepsALentOne)
  {
    int alive = 0;
    Counted lent (alive);
    {
      POA_Tovufm::AlarmConsumer_tie<Counted> tie (new Counted (alive));
      EXPECT_TRUE (tie._is_owner ());
      EXPECT_EQ (2, alive);
      tie._tied_object (lent);
      EXPECT_EQ (1, alive);
      EXPECT_FALSE (tie._is_owner ());
      EXPECT_EQ (&lent, tie._tied_object ());
      tie._tied_object (new Counted (alive), true);
      EXPECT_EQ (2, alive);
    }
    EXPECT_EQ (1, alive);
    EXPECT_STREQ ("IDL:Tovufm/AlarmConsumer:1.0",
                  POA_Tovufm::AlarmConsumer_tie<Counted> (lent)._interface_repository_id ());
  }
}
