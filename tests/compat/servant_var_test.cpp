// PortableServer::Servant_var as TAO servers hold heap servants: it adopts the creator's
// count, copies take counts of their own, and the servant goes once the last count and the
// POA's are given back.
#include "Server_Orb.h"

#include "TovufmS.h"
#include "tao/PortableServer/Servant_var.h"

#include <gtest/gtest.h>

namespace
{
  class Counted_Consumer : public virtual POA_Tovufm::AlarmConsumer
  {
  public:
    explicit Counted_Consumer (int &alive) : alive_ (alive) { ++this->alive_; }
    ~Counted_Consumer () override { --this->alive_; }

    void pushAlarm (const Tovufm::AlarmEventSeq &) override {}
    void disconnectConsumer () override {}
    void shakeHandWithConsumer () override { ++this->calls; }

    int calls = 0;

  private:
    int &alive_;
  };
}

TEST (ServantVar, HoldsCountsAsTaoServersUseIt)
{
  compat_test::Server_Orb server ("servant_var");
  int alive = 0;
  {
    PortableServer::Servant_var<Counted_Consumer> servant = new Counted_Consumer (alive);
    EXPECT_EQ (servant->_refcount_value (), 1u);
    PortableServer::ObjectId_var id = server.root_poa->activate_object (servant.in ());
    EXPECT_EQ (servant->_refcount_value (), 2u); // the POA's

    PortableServer::Servant_var<Counted_Consumer> copy = servant;
    EXPECT_EQ (servant->_refcount_value (), 3u);
    EXPECT_TRUE (copy == servant);
    PortableServer::Servant_var<POA_Tovufm::AlarmConsumer> as_base = copy;
    EXPECT_EQ (as_base.in (), servant.in ());
    EXPECT_EQ (servant->_refcount_value (), 4u);
    copy = PortableServer::Servant_var<Counted_Consumer>::_duplicate (servant.in ());
    EXPECT_EQ (servant->_refcount_value (), 4u); // the old count went, a new one came
    Counted_Consumer *handed = copy._retn ();
    EXPECT_EQ (copy.in (), nullptr);
    handed->_remove_ref ();
    as_base = nullptr;
    EXPECT_EQ (servant->_refcount_value (), 2u);

    CORBA::Object_var obj = server.root_poa->id_to_reference (id.in ());
    Tovufm::AlarmConsumer_var consumer = Tovufm::AlarmConsumer::_narrow (obj.in ());
    consumer->shakeHandWithConsumer ();
    EXPECT_EQ ((*servant).calls, 1);
    // The reply may come before the request gives its count back: wait until it has.
    server.manager->hold_requests (true);
    EXPECT_EQ (servant->_refcount_value (), 2u);

    server.root_poa->deactivate_object (id.in ());
    EXPECT_EQ (servant->_refcount_value (), 1u);
    EXPECT_EQ (alive, 1);
  }
  EXPECT_EQ (alive, 0);
}
