// The reference classes against the omniORB peer: narrowing answered by a real ORB, the
// four parameterless operations, a fault the peer raises on request, references read
// from CDR, and several threads calling through one reference.
#include "ReferencesTestSupport.h"
#include "PeerProcess.h"

#include "tao/Argument.h"
#include "tao/Basic_Arguments.h"
#include "tao/Invocation_Adapter.h"
#include "tao/Special_Basic_Arguments.h"
#include "tao/UB_String_Arguments.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace references_test;

namespace
{
  /// TovufmTest::PeerControl::failNext (in string operation, in string exceptionName,
  /// in unsigned long minor, in char completion), stubbed by hand.
  void fail_next (CORBA::Object_ptr control, const char *operation, const char *exception,
                  CORBA::ULong minor, CORBA::Char completion)
  {
    TAO::RetArgument result;
    TAO::Arg_Traits<CORBA::Char *>::in_arg_val op (operation);
    TAO::Arg_Traits<CORBA::Char *>::in_arg_val name (exception);
    TAO::Arg_Traits<CORBA::ULong>::in_arg_val code (minor);
    TAO::Arg_Traits<ACE_InputCDR::to_char>::in_arg_val how (completion);
    TAO::Argument *args[] = { &result, &op, &name, &code, &how };
    TAO::Invocation_Adapter call (control, args, 5, "failNext", 8, TAO::TAO_CO_THRU_POA_STRATEGY,
                                  TAO::TAO_TWOWAY_INVOCATION, TAO::TAO_SYNCHRONOUS_INVOCATION);
    call.invoke (nullptr, 0);
  }

  class PeerCalls : public ::testing::Test
  {
  protected:
    static void SetUpTestSuite ()
    {
#ifdef TOVUFM_PEER_PATH
      PeerProcess::Options options;
      options.extra_args = { "--quiet" };
      peer_ = new PeerProcess (TOVUFM_PEER_PATH, options);
#endif
    }
    static void TearDownTestSuite ()
    {
      delete peer_;
      peer_ = nullptr;
    }
    void SetUp () override
    {
      if (peer_ == nullptr)
        GTEST_SKIP () << "the omniORB peer is not built";
    }

    static CORBA::Object_var manager ()
    {
      return object (peer_->manager_ior ());
    }
    static CORBA::Object_var supplier ()
    {
      return object (peer_->supplier_ior ());
    }
    static CORBA::Object_var consumer ()
    {
      return object (peer_->consumer_ior ());
    }
    static CORBA::Object_var control ()
    {
      return object (peer_->control_ior ());
    }

    static PeerProcess *peer_;
  };
  // The pointer stays null when no peer path is compiled in, which is what SetUp tests for.
  PeerProcess *PeerCalls::peer_ = nullptr;
}

TEST_F (PeerCalls, NarrowingIsAnsweredByThePeer)
{
  CORBA::Object_var m = manager (), s = supplier (), c = consumer ();
  Tovufm::NorthboundFaultManager_var fm = Tovufm::NorthboundFaultManager::_narrow (m.in ());
  Tovufm::AlarmSupplier_var sup = Tovufm::AlarmSupplier::_narrow (s.in ());
  Tovufm::AlarmConsumer_var con = Tovufm::AlarmConsumer::_narrow (c.in ());
  EXPECT_NE (fm.in (), nullptr);
  EXPECT_NE (sup.in (), nullptr);
  EXPECT_NE (con.in (), nullptr);

  // The peer says no for the other interfaces.
  EXPECT_EQ (Tovufm::AlarmSupplier::_narrow (c.in ()), nullptr);
  EXPECT_EQ (Tovufm::AlarmConsumer::_narrow (m.in ()), nullptr);
  EXPECT_EQ (Tovufm::NorthboundFaultManager::_narrow (s.in ()), nullptr);
  // The id is not the reference's own, so the question goes to the peer, and a false here is the
  // peer's answer.
  EXPECT_FALSE (con->_is_a ("IDL:Tovufm/AlarmSupplier:1.0"));
  EXPECT_FALSE (sup->_is_a ("IDL:Tovufm/NorthboundFaultManager:1.0"));
  EXPECT_TRUE (m->_is_a ("IDL:Tovufm/NorthboundFaultManager:1.0"));
  EXPECT_FALSE (m->_non_existent ());

  // Narrowing made a separate reference with its own count of 1 and left the count of m alone. The
  // two have only the stub in common.
  EXPECT_EQ (m->_refcount_value (), 1u);
  EXPECT_EQ (fm->_refcount_value (), 1u);
  EXPECT_EQ (fm->_stubobj (), m->_stubobj ());
  EXPECT_TRUE (fm->_is_equivalent (m.in ()));
}

TEST_F (PeerCalls, TheFourParameterlessOperationsReachThePeer)
{
  CORBA::Object_var s = supplier (), c = consumer ();
  Tovufm::AlarmSupplier_var sup = Tovufm::AlarmSupplier::_narrow (s.in ());
  Tovufm::AlarmConsumer_var con = Tovufm::AlarmConsumer::_narrow (c.in ());
  ASSERT_NE (sup.in (), nullptr);
  ASSERT_NE (con.in (), nullptr);
  con->shakeHandWithConsumer ();
  con->disconnectConsumer ();
  sup->shakeHandWithSupplier ();
  sup->disconnectSupplier ();

  // A fault armed for one operation shows that the call really was that operation.
  CORBA::Object_var ctl = control ();
  struct Case
  {
    const char *operation;
    std::function<void ()> call;
  };
  const Case cases[] = {
    { "shakeHandWithConsumer", [&] { con->shakeHandWithConsumer (); } },
    { "disconnectConsumer", [&] { con->disconnectConsumer (); } },
    { "shakeHandWithSupplier", [&] { sup->shakeHandWithSupplier (); } },
    { "disconnectSupplier", [&] { sup->disconnectSupplier (); } },
  };
  CORBA::ULong minor = 0x54560100;
  for (const Case &c : cases)
    {
      fail_next (ctl.in (), c.operation, "NO_PERMISSION", ++minor, 'M');
      try
        {
          c.call ();
          ADD_FAILURE () << c.operation << " did not raise";
        }
      catch (const CORBA::NO_PERMISSION &e)
        {
          EXPECT_EQ (e.minor (), minor) << c.operation;
          EXPECT_EQ (e.completed (), CORBA::COMPLETED_MAYBE) << c.operation;
        }
      c.call (); // the fault was used up
    }

  fail_next (ctl.in (), "shakeHandWithSupplier", "TRANSIENT", 0x54560200, 'N');
  EXPECT_THROW (sup->shakeHandWithSupplier (), CORBA::TRANSIENT);
  sup->shakeHandWithSupplier ();
}

TEST_F (PeerCalls, ReferencesFromCdrOrHoldingOnlyTheIorCallThePeer)
{
  CORBA::Object_var s = supplier ();
  const Octets octets = octets_of (s.in ());
  // The octets were written in this machine's byte order, so the reader has to be told the same
  // order.
  tovufm_test::InputOver in (octets, tovufm_test::little_endian);
  Tovufm::AlarmSupplier_ptr raw = nullptr;
  ASSERT_TRUE (in.cdr () >> raw);
  // Extraction hands over a count with the raw pointer, and the _var takes charge of it. The
  // assertion before it keeps a failed read from being used.
  Tovufm::AlarmSupplier_var read (raw);
  read->shakeHandWithSupplier ();
  EXPECT_TRUE (read->_is_equivalent (s.in ()));

  CORBA::Object_var holder = lazy (s.in ());
  // The unchecked narrow sends nothing and moves the IOR out of holder, so sup is still
  // unevaluated. The first call below is what turns the IOR into a usable stub.
  Tovufm::AlarmSupplier_var sup = Tovufm::AlarmSupplier::_unchecked_narrow (holder.in ());
  EXPECT_FALSE (sup->is_evaluated ());
  sup->shakeHandWithSupplier ();
  EXPECT_TRUE (sup->is_evaluated ());
  EXPECT_TRUE (sup->_is_equivalent (s.in ()));
}

TEST_F (PeerCalls, SeveralThreadsCallThroughOneReference)
{
  CORBA::Object_var s = supplier (), c = consumer ();
  Tovufm::AlarmSupplier_var sup = Tovufm::AlarmSupplier::_narrow (s.in ());
  Tovufm::AlarmConsumer_var con = Tovufm::AlarmConsumer::_unchecked_narrow (c.in ());
  ASSERT_NE (sup.in (), nullptr);
  std::atomic<int> failures{ 0 };
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; ++t)
    threads.emplace_back ([&, t] {
      for (int i = 0; i < 40; ++i)
        {
          try
            {
              if (t % 3 == 0)
                sup->shakeHandWithSupplier ();
              else if (t % 3 == 1)
                con->shakeHandWithConsumer ();
              else
                {
                  Tovufm::AlarmSupplier_var mine = Tovufm::AlarmSupplier::_duplicate (sup.in ());
                  Tovufm::AlarmSupplier_var narrowed = Tovufm::AlarmSupplier::_narrow (mine.in ());
                  if (CORBA::is_nil (narrowed.in ()))
                    ++failures;
                  else
                    narrowed->disconnectSupplier ();
                }
            }
          catch (const CORBA::Exception &)
            {
              ++failures;
            }
        }
    });
  for (std::thread &t : threads)
    t.join ();
  EXPECT_EQ (failures.load (), 0);
  EXPECT_EQ (sup->_refcount_value (), 1u);
  EXPECT_EQ (con->_refcount_value (), 1u);
}
