// The servants a POA's policies call for, as TAO servers set them up: a default servant
// for every id of a child POA, a servant locator that logs each request around its upcall,
// a servant activator that incarnates on first use and etherealizes on deactivation, one
// servant under several ids, and a single-threaded POA.
#include "Server_Orb.h"

#include "TovufmS.h"
#include "tao/LocalObject.h"
#include "tao/PortableServer/ServantActivatorC.h"
#include "tao/PortableServer/ServantLocatorC.h"
#include "tao/PortableServer/Servant_var.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
  using PS = PortableServer::POA;

  // The String_var frees the CORBA string on return, after its text has been copied into the
  // result.
  std::string id_text (const PortableServer::ObjectId &id)
  {
    CORBA::String_var s = PortableServer::ObjectId_to_string (id);
    return s.in ();
  }

  PortableServer::ObjectId_var id_of (const char *text)
  {
    return PortableServer::string_to_ObjectId (text);
  }

  /// A consumer that tells, through POACurrent, which id each request was for.
  class Consumer : public virtual POA_Tovufm::AlarmConsumer
  {
  public:
    // Keeps its own reference to the current object but only borrows the log, which must outlive
    // the servant.
    Consumer (PortableServer::Current_ptr current, std::vector<std::string> &log)
      : current_ (PortableServer::Current::_duplicate (current)), log_ (log)
    {
    }

    void pushAlarm (const Tovufm::AlarmEventSeq &) override {}
    // Gives the tests an upcall that ends in an exception, to see what happens around it. It logs
    // nothing itself.
    void disconnectConsumer () override { throw CORBA::NO_PERMISSION (7, CORBA::COMPLETED_NO); }
    void shakeHandWithConsumer () override
    {
      // The id comes from the request being served, so it is available only during an upcall. That
      // lets one servant report different ids.
      PortableServer::ObjectId_var id = this->current_->get_object_id ();
      this->log_.push_back ("upcall " + id_text (id.in ()));
    }

  private:
    PortableServer::Current_var current_;
    std::vector<std::string> &log_;
  };

  // Holds the policies for as long as create_POA needs them and destroys them afterwards, also
  // when create_POA throws.
  struct Policy_Args
  {
    Policy_Args (PortableServer::POA_ptr root, std::vector<CORBA::Policy_ptr> made)
    {
      (void)root;
      this->list.length (static_cast<CORBA::ULong> (made.size ()));
      for (CORBA::ULong i = 0; i != this->list.length (); ++i)
        this->list[i] = made[i];
    }
    ~Policy_Args ()
    {
      for (CORBA::ULong i = 0; i != this->list.length (); ++i)
        this->list[i]->destroy ();
    }
    CORBA::PolicyList list;
  };

  // Makes a reference without activating anything, so a test can call an id that has no servant
  // yet. The unchecked narrow avoids a type query to the object, which could fail for lack of a
  // servant or add requests to the log.
  Tovufm::AlarmConsumer_ptr consumer_at (PortableServer::POA_ptr poa, const char *id)
  {
    PortableServer::ObjectId_var oid = id_of (id);
    CORBA::Object_var obj =
      poa->create_reference_with_id (oid.in (), "IDL:Tovufm/AlarmConsumer:1.0");
    return Tovufm::AlarmConsumer::_unchecked_narrow (obj.in ());
  }

  // The caller owns the result; the fixture keeps it in a _var.
  PortableServer::Current_ptr poa_current (CORBA::ORB_ptr orb)
  {
    CORBA::Object_var obj = orb->resolve_initial_references ("POACurrent");
    return PortableServer::Current::_narrow (obj.in ());
  }

  class Servant_Managers : public ::testing::Test
  {
  protected:
    // The initializer of current_ uses server_.orb, so server_ has to stay declared first.
    // Destruction runs the other way round and releases current_ while the server still exists.
    Servant_Managers () : server_ ("servant_managers"), current_ (poa_current (server_.orb.in ()))
    {
    }

    // Takes ownership of the policies, so callers can create them inline. The child shares the
    // server's POA manager, and the caller owns the returned reference.
    PortableServer::POA_ptr child (const char *name, std::vector<CORBA::Policy_ptr> policies)
    {
      Policy_Args args (this->root (), std::move (policies));
      return this->root ()->create_POA (name, this->server_.manager.in (), args.list);
    }

    PortableServer::POA_ptr root () { return this->server_.root_poa.in (); }

    compat_test::Server_Orb server_;
    PortableServer::Current_var current_;
    std::vector<std::string> log_;
  };
}

// ---------------------------------------------------------------------- default servant

TEST_F (Servant_Managers, ADefaultServantServesEveryIdOfAChildPoa)
{
  // A default servant stands for many ids, so MULTIPLE_ID has to be given: the default UNIQUE_ID
  // would make create_POA refuse the list. USER_ID lets the test choose readable ids.
  PortableServer::POA_var poa = this->child (
    "Alarms",
    { this->root ()->create_id_assignment_policy (PortableServer::USER_ID),
      this->root ()->create_id_uniqueness_policy (PortableServer::MULTIPLE_ID),
      this->root ()->create_servant_retention_policy (PortableServer::NON_RETAIN),
      this->root ()->create_request_processing_policy (PortableServer::USE_DEFAULT_SERVANT) });
  // The reference carries only the POA and the id. It fails now, while there is no servant, and
  // works unchanged once one is set.
  Tovufm::AlarmConsumer_var first = consumer_at (poa.in (), "alarm-1");
  try
    {
      first->shakeHandWithConsumer ();
      ADD_FAILURE () << "served without a default servant";
    }
  catch (const CORBA::OBJ_ADAPTER &e)
    {
      EXPECT_EQ (e.minor (), CORBA::OMGVMCID | 3);
    }
  EXPECT_THROW (PortableServer::ServantBase_var (poa->get_servant ()), PS::NoServant);

  // The Servant_var takes over the initial count of 1, and set_servant adds the POA's, which makes
  // 2.
  PortableServer::Servant_var<Consumer> servant = new Consumer (this->current_.in (), this->log_);
  poa->set_servant (servant.in ());
  EXPECT_EQ (servant->_refcount_value (), 2u); // the POA's count
  // get_servant hands out a count of its own, which the ServantBase_var gives back.
  PortableServer::ServantBase_var got = poa->get_servant ();
  EXPECT_EQ (got.in (), servant.in ());

  first->shakeHandWithConsumer ();
  Tovufm::AlarmConsumer_var second = consumer_at (poa.in (), "alarm-2");
  second->shakeHandWithConsumer ();
  EXPECT_EQ (this->log_, (std::vector<std::string>{ "upcall alarm-1", "upcall alarm-2" }));

  // Without an active object map: what needs one is WrongPolicy; what a default servant
  // answers, it answers.
  PortableServer::ObjectId_var id = id_of ("alarm-3");
  EXPECT_THROW (poa->activate_object_with_id (id.in (), servant.in ()), PS::WrongPolicy);
  EXPECT_THROW (poa->deactivate_object (id.in ()), PS::WrongPolicy);
  EXPECT_THROW (CORBA::Object_var (poa->id_to_reference (id.in ())), PS::WrongPolicy);
  EXPECT_THROW (PortableServer::ObjectId_var (poa->activate_object (servant.in ())),
                PS::WrongPolicy);
  // No reference was made for this id and it was not activated. The default servant is returned
  // all the same.
  PortableServer::ServantBase_var by_id = poa->id_to_servant (id.in ());
  EXPECT_EQ (by_id.in (), servant.in ());
  PortableServer::ServantBase_var by_reference = poa->reference_to_servant (second.in ());
  EXPECT_EQ (by_reference.in (), servant.in ());
  EXPECT_THROW (PortableServer::ObjectId_var (poa->servant_to_id (servant.in ())),
                PS::ServantNotActive); // outside a request on it
  EXPECT_THROW (PortableServer::ServantManager_var (poa->get_servant_manager ()), PS::WrongPolicy);
  // The second argument waits for running requests, so the POA is done with the servant when its
  // count is checked.
  poa->destroy (false, true);
  // These three still hold counts from the lookups. They have to let go before the check, so that
  // only the count of the test's own Servant_var is left.
  got = nullptr;
  by_id = nullptr;
  by_reference = nullptr;
  EXPECT_EQ (servant->_refcount_value (), 1u); // the POA gave its count back
}

// ---------------------------------------------------------------------- servant locator

namespace
{
  /// Logs each request around its upcall; "moved" is forwarded, other ids are served by
  /// one consumer; the cookie carries the request's number from preinvoke to postinvoke.
  class Logging_Locator : public virtual PortableServer::ServantLocator,
                          public virtual CORBA::LocalObject
  {
  public:
    // The servant is borrowed and must outlive the locator's use, whereas the forward target is
    // duplicated.
    Logging_Locator (PortableServer::Servant servant, CORBA::Object_ptr moved_to,
                     std::vector<std::string> &log)
      : servant_ (servant), moved_to_ (CORBA::Object::_duplicate (moved_to)), log_ (log)
    {
    }

    PortableServer::Servant
    preinvoke (const PortableServer::ObjectId &oid, PortableServer::POA_ptr adapter,
               const char *operation, Cookie_out the_cookie) override
    {
      CORBA::String_var poa_name = adapter->the_name ();
      // Logged before any forwarding, so a forwarded request leaves a preinvoke entry too.
      this->log_.push_back ("preinvoke " + id_text (oid) + " " + operation + " in "
                            + poa_name.in ());
      // Throwing here means there is no upcall and no postinvoke. The client sends the request
      // again to the object named in the exception.
      if (id_text (oid) == "moved")
        throw PortableServer::ForwardRequest (this->moved_to_.in ());
      if (id_text (oid) == "to-local") // an object with no IOR to forward to
        throw PortableServer::ForwardRequest (adapter);
      // The cookie points into a member array because it has to remain valid until postinvoke. The
      // first request gets slot 0 holding 1, the second slot 1 holding 2. Slots are reused after
      // four requests, and forwarded ones take none because they throw earlier.
      the_cookie = &this->numbers_[this->next_++ % 4];
      *static_cast<int *> (the_cookie) = this->next_;
      return this->servant_;
    }

    void
    postinvoke (const PortableServer::ObjectId &oid, PortableServer::POA_ptr, const char *operation,
                Cookie the_cookie, PortableServer::Servant the_servant) override
    {
      // Reads the number back through the cookie and compares the servant with the one preinvoke
      // returned, so the log shows whether the POA passed both on unchanged.
      this->log_.push_back ("postinvoke " + id_text (oid) + " " + operation + " #"
                            + std::to_string (*static_cast<int *> (the_cookie))
                            + (the_servant == this->servant_ ? "" : " with another servant"));
    }

  private:
    PortableServer::Servant servant_;
    CORBA::Object_var moved_to_;
    std::vector<std::string> &log_;
    int numbers_[4] = {};
    int next_ = 0;
  };
}

TEST_F (Servant_Managers, AServantLocatorIsCalledAroundEachRequest)
{
  // NON_RETAIN is what makes the POA expect a locator. With RETAIN, as in the activator test, a
  // servant manager has to be an activator.
  PortableServer::POA_var poa = this->child (
    "Located",
    { this->root ()->create_servant_retention_policy (PortableServer::NON_RETAIN),
      this->root ()->create_request_processing_policy (PortableServer::USE_SERVANT_MANAGER) });
  PortableServer::POA_var targets = this->child (
    "Targets", { this->root ()->create_id_assignment_policy (PortableServer::USER_ID) });
  // A separate log for the forward target, so that its upcall can't be mistaken for one made in
  // the located POA.
  std::vector<std::string> elsewhere;
  Consumer target (this->current_.in (), elsewhere);
  PortableServer::ObjectId_var target_id = id_of ("target");
  // The target is put in the active object map of its own POA, so the forwarded request is served
  // there without a servant manager.
  targets->activate_object_with_id (target_id.in (), &target);
  CORBA::Object_var moved_to = targets->id_to_reference (target_id.in ());

  Consumer located (this->current_.in (), this->log_);
  PortableServer::ServantLocator_var locator =
    new Logging_Locator (&located, moved_to.in (), this->log_);
  Tovufm::AlarmConsumer_var one = consumer_at (poa.in (), "consumer-1");
  EXPECT_THROW (one->shakeHandWithConsumer (), CORBA::OBJ_ADAPTER); // no locator yet
  PortableServer::ServantActivator_var activator;                   // the wrong kind for NON_RETAIN
  EXPECT_THROW (poa->set_servant_manager (activator.in ()), CORBA::OBJ_ADAPTER);
  poa->set_servant_manager (locator.in ());
  // The servant manager can be set only once, even when it is the same object.
  EXPECT_THROW (poa->set_servant_manager (locator.in ()), CORBA::BAD_INV_ORDER);
  PortableServer::ServantManager_var manager = poa->get_servant_manager ();
  EXPECT_EQ (manager.in (), locator.in ());

  one->shakeHandWithConsumer ();
  Tovufm::AlarmConsumer_var two = consumer_at (poa.in (), "consumer-2");
  // The client sees the servant's exception, and postinvoke must still run: the expected log has
  // its entry with #2 and no upcall line.
  EXPECT_THROW (two->disconnectConsumer (), CORBA::NO_PERMISSION);
  Tovufm::AlarmConsumer_var moved = consumer_at (poa.in (), "moved");
  moved->shakeHandWithConsumer (); // answered by the object it was forwarded to
  Tovufm::AlarmConsumer_var to_local = consumer_at (poa.in (), "to-local");
  try
    {
      to_local->shakeHandWithConsumer ();
      ADD_FAILURE () << "forwarded to an object without an IOR";
    }
  catch (const CORBA::MARSHAL &e) // the server's answer, not a reply cut short
    {
      EXPECT_EQ (e.minor (), CORBA::OMGVMCID | 4);
      // COMPLETED_NO, as the locator threw before any servant was called.
      EXPECT_EQ (e.completed (), CORBA::COMPLETED_NO);
    }

  // The two forwarded ids appear with preinvoke alone. The second shakeHandWithConsumer on "moved"
  // shows up only in the other log.
  EXPECT_EQ (this->log_, (std::vector<std::string>{
                           "preinvoke consumer-1 shakeHandWithConsumer in Located",
                           "upcall consumer-1",
                           "postinvoke consumer-1 shakeHandWithConsumer #1",
                           "preinvoke consumer-2 disconnectConsumer in Located",
                           "postinvoke consumer-2 disconnectConsumer #2",
                           "preinvoke moved shakeHandWithConsumer in Located",
                           "preinvoke to-local shakeHandWithConsumer in Located",
                         }));
  EXPECT_EQ (elsewhere, std::vector<std::string>{ "upcall target" });
  // Both POAs are destroyed with waiting, because their servants live on this function's stack and
  // must not be in use when it returns.
  poa->destroy (false, true);
  targets->destroy (false, true);
}

// ---------------------------------------------------------------------- servant activator

namespace
{
  /// Incarnates a heap consumer per id and gives it back on etherealize.
  class Counting_Activator : public virtual PortableServer::ServantActivator,
                             public virtual CORBA::LocalObject
  {
  public:
    Counting_Activator (PortableServer::Current_ptr current, std::vector<std::string> &log)
      : current_ (PortableServer::Current::_duplicate (current)), log_ (log)
    {
    }

    PortableServer::Servant
    incarnate (const PortableServer::ObjectId &oid, PortableServer::POA_ptr) override
    {
      this->log_.push_back ("incarnate " + id_text (oid));
      ++this->alive;
      return new Consumer (this->current_.in (), this->log_);
    }

    // The log shows why the POA let go: "cleanup" marks destruction of the POA or deactivation of
    // its manager, while deactivate_object logs no suffix. "remaining" would mean the servant is
    // still active under another id, which the expected logs rule out here because each id has its
    // own consumer.
    void etherealize (const PortableServer::ObjectId &oid, PortableServer::POA_ptr,
                      PortableServer::Servant serv, CORBA::Boolean cleanup_in_progress,
                      CORBA::Boolean remaining_activations) override
    {
      this->log_.push_back ("etherealize " + id_text (oid) + (cleanup_in_progress ? " cleanup" : "")
                            + (remaining_activations ? " remaining" : ""));
      --this->alive;
      serv->_remove_ref (); // the count incarnate gave
    }

    int alive = 0;

  private:
    PortableServer::Current_var current_;
    std::vector<std::string> &log_;
  };
}

TEST_F (Servant_Managers, AServantActivatorIncarnatesOnFirstUseAndEtherealizes)
{
  // Retention is left at its default, RETAIN, so an incarnated servant stays in the map for later
  // calls.
  PortableServer::POA_var poa = this->child (
    "Activated",
    { this->root ()->create_id_assignment_policy (PortableServer::USER_ID),
      this->root ()->create_request_processing_policy (PortableServer::USE_SERVANT_MANAGER) });
  // The raw pointer serves only to read the counter. The _var next to it owns the activator and
  // keeps the pointer valid.
  Counting_Activator *counting = new Counting_Activator (this->current_.in (), this->log_);
  PortableServer::ServantActivator_var activator = counting;
  poa->set_servant_manager (activator.in ());

  Tovufm::AlarmConsumer_var a = consumer_at (poa.in (), "a");
  a->shakeHandWithConsumer ();
  a->shakeHandWithConsumer (); // active now: no second incarnate
  Tovufm::AlarmConsumer_var b = consumer_at (poa.in (), "b");
  b->shakeHandWithConsumer ();
  EXPECT_EQ (counting->alive, 2);
  PortableServer::ObjectId_var a_id = id_of ("a");
  PortableServer::ServantBase_var a_servant = poa->id_to_servant (a_id.in ());
  // Drops the count from the lookup before the deactivation, so that it can't keep the servant
  // alive beyond etherealize.
  a_servant = nullptr;

  // No request is running on "a" at this point, so its servant is expected to be gone when the
  // call returns, leaving only "b".
  poa->deactivate_object (a_id.in ());
  EXPECT_EQ (counting->alive, 1);
  a->shakeHandWithConsumer (); // incarnated again
  poa->destroy (true, true);   // etherealizes what is active
  EXPECT_EQ (counting->alive, 0);

  // The first six entries have a fixed order. The other four are the second incarnation and upcall
  // of "a", then the two clean-ups in either order; sorting puts the etherealize lines first and
  // makes the comparison stable.
  std::vector<std::string> tail (this->log_.begin () + 6, this->log_.end ());
  std::sort (tail.begin (), tail.end ()); // destroy etherealizes in no set order
  EXPECT_EQ (std::vector<std::string> (this->log_.begin (), this->log_.begin () + 6),
             (std::vector<std::string>{ "incarnate a", "upcall a", "upcall a", "incarnate b",
                                        "upcall b", "etherealize a" }));
  EXPECT_EQ (tail, (std::vector<std::string>{ "etherealize a cleanup", "etherealize b cleanup",
                                              "incarnate a", "upcall a" }));
}

TEST_F (Servant_Managers, DeactivatingThePoaManagerEtherealizesItsObjects)
{
  // A manager of its own (nil), so that the root POA stays active.
  CORBA::PolicyList policies (2);
  policies.length (2);
  policies[0] = this->root ()->create_id_assignment_policy (PortableServer::USER_ID);
  policies[1] =
    this->root ()->create_request_processing_policy (PortableServer::USE_SERVANT_MANAGER);
  PortableServer::POA_var poa =
    this->root ()->create_POA ("OwnManager", PortableServer::POAManager::_nil (), policies);
  // Without Policy_Args the test has to destroy the policies itself.
  policies[0]->destroy ();
  policies[1]->destroy ();
  PortableServer::POAManager_var manager = poa->the_POAManager ();
  // A new POA manager starts in the holding state, where requests are queued, so the call below
  // needs it active.
  manager->activate ();
  Counting_Activator *counting = new Counting_Activator (this->current_.in (), this->log_);
  PortableServer::ServantActivator_var activator = counting;
  poa->set_servant_manager (activator.in ());
  Tovufm::AlarmConsumer_var a = consumer_at (poa.in (), "a");
  a->shakeHandWithConsumer ();
  EXPECT_EQ (counting->alive, 1);

  // The first argument asks for etherealization, the second waits until it is done, so the counter
  // can be read straight away.
  manager->deactivate (true, true);
  EXPECT_EQ (counting->alive, 0);
  EXPECT_EQ (this->log_.back (), "etherealize a cleanup");
  EXPECT_THROW (a->shakeHandWithConsumer (), CORBA::OBJ_ADAPTER); // INACTIVE
  PortableServer::ObjectId_var a_id = id_of ("a");
  // Deactivation emptied the map. Looking up the id reports that and does not make the activator
  // incarnate again.
  EXPECT_THROW (PortableServer::ServantBase_var (poa->id_to_servant (a_id.in ())),
                PS::ObjectNotActive);
  poa->destroy (true, true);
  // Destroying the POA also asks for etherealization, but "a" has already been cleaned up and must
  // not be handed over twice.
  EXPECT_EQ (std::count (this->log_.begin (), this->log_.end (), "etherealize a cleanup"), 1);
}

// ---------------------------------------------------------------------- several ids

TEST_F (Servant_Managers, OneServantUnderSeveralIdsWithMultipleId)
{
  // With the default UNIQUE_ID the second activation of the same servant would be refused.
  PortableServer::POA_var poa = this->child (
    "Shared", { this->root ()->create_id_uniqueness_policy (PortableServer::MULTIPLE_ID),
                this->root ()->create_id_assignment_policy (PortableServer::USER_ID) });
  Consumer shared (this->current_.in (), this->log_);
  PortableServer::ObjectId_var x = id_of ("x");
  PortableServer::ObjectId_var y = id_of ("y");
  poa->activate_object_with_id (x.in (), &shared);
  poa->activate_object_with_id (y.in (), &shared);
  // The servant stands for two ids, so there is no single id to return, and this POA has neither a
  // default servant nor implicit activation.
  EXPECT_THROW (PortableServer::ObjectId_var (poa->servant_to_id (&shared)), PS::WrongPolicy);
  Tovufm::AlarmConsumer_var via_y = consumer_at (poa.in (), "y");
  // Ends only the association with "x". The servant stays active as "y", which the next call
  // checks.
  poa->deactivate_object (x.in ());
  via_y->shakeHandWithConsumer ();
  EXPECT_EQ (this->log_, std::vector<std::string>{ "upcall y" });
  Tovufm::AlarmConsumer_var via_x = consumer_at (poa.in (), "x");
  // With neither a servant manager nor a default servant, an id missing from the map has nothing
  // to serve it.
  EXPECT_THROW (via_x->shakeHandWithConsumer (), CORBA::OBJECT_NOT_EXIST);
  poa->destroy (false, true);
}

// ---------------------------------------------------------------------- one thread

namespace
{
  /// Counts how many of its upcalls run at once.
  class Slow_Consumer : public virtual POA_Tovufm::AlarmConsumer
  {
  public:
    void pushAlarm (const Tovufm::AlarmEventSeq &) override {}
    void disconnectConsumer () override {}
    void shakeHandWithConsumer () override
    {
      // The atomic increment returns a count that includes this call, so overlapping calls get
      // different values.
      int const now = ++this->running;
      int seen = this->most.load ();
      // Raises the maximum without a lock. A failed exchange reloads seen, and the loop ends once
      // the stored value is at least now: with now = 2 and seen = 1 it stores 2, but if another
      // call has stored 3 meanwhile it stops.
      while (now > seen && !this->most.compare_exchange_weak (seen, now))
        {
        }
      // Keeps the upcall open long enough for a second one to overlap if the POA allowed it.
      std::this_thread::sleep_for (std::chrono::milliseconds (50));
      --this->running;
    }

    std::atomic<int> running{ 0 };
    std::atomic<int> most{ 0 };
  };
}

TEST_F (Servant_Managers, ASingleThreadedPoaRunsItsRequestsOneAtATime)
{
  PortableServer::POA_var poa = this->child (
    "Serial", { this->root ()->create_thread_policy (PortableServer::SINGLE_THREAD_MODEL) });
  Slow_Consumer slow;
  PortableServer::ObjectId_var id = poa->activate_object (&slow);
  CORBA::Object_var obj = poa->id_to_reference (id.in ());
  // References belong to the ORB that made them, so the callers get the object as a string and
  // turn it into their own.
  CORBA::String_var ior = this->server_.orb->object_to_string (obj.in ());

  // Each caller its own ORB, so each has its own connection and server thread.
  std::vector<std::thread> callers;
  // The loop variable is captured by value because it changes while the threads run. The IOR can
  // be captured by reference because the threads are joined before it goes away.
  for (int i = 0; i != 3; ++i)
    callers.emplace_back ([&ior, i] {
      int argc = 1;
      char name[] = "caller";
      char *argv[] = { name, nullptr };
      // The index gives each caller a separate ORB id; a shared id would return the same ORB.
      CORBA::ORB_var orb =
        CORBA::ORB_init (argc, argv, ("single_thread_caller_" + std::to_string (i)).c_str ());
      CORBA::Object_var o = orb->string_to_object (ior.in ());
      Tovufm::AlarmConsumer_var c = Tovufm::AlarmConsumer::_narrow (o.in ());
      for (int n = 0; n != 3; ++n)
        c->shakeHandWithConsumer ();
      orb->destroy ();
    });
  // Waits for all nine calls, three from each thread, before the maximum is read.
  for (std::thread &t : callers)
    t.join ();
  // Exactly 1: the calls did run, and no two of them overlapped.
  EXPECT_EQ (slow.most.load (), 1);
  // Waits for the POA to finish with the servant, which lives on this stack.
  poa->destroy (false, true);
}
