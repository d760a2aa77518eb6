// A skeleton's dispatch on requests no real client sends: unknown operation names, in-values
// that do not decode, a servant that leaves an out-value unset. Each ends in the system
// exception the reply must carry, and a request that does not decode never reaches the
// servant.
#include "CheckingServants.h"

#include "tao/PortableServer/Server_Request.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
  /// A request over octets written here, as the ORB's GIOP server would hand it over.
  class ScriptedRequest : public TAO_ServerRequest
  {
  public:
    // The body is read back from its first octet, so a case's operators must write the in-values
    // in the order the skeleton extracts them.
    ScriptedRequest (std::string operation, const TAO_OutputCDR &body)
      : operation_ (std::move (operation)), incoming_ (body)
    {
    }

    const char *operation () const override { return this->operation_.c_str (); }
    size_t operation_length () const override { return this->operation_.size (); }
    bool response_expected () const override { return true; }
    TAO_InputCDR &incoming () override { return this->incoming_; }
    TAO_OutputCDR &reply () override
    {
      this->replied_ = true;
      return this->reply_;
    }

    // Counts the calls and notes how long the reply is at that moment. Octets written after
    // completion would make length () larger than length_at_completion (), which is how the reply
    // test notices a late write.
    void reply_complete () override
    {
      ++this->completions_;
      this->length_at_completion_ = this->reply_.total_length ();
    }

    bool replied () const { return this->replied_; }
    int completions () const { return this->completions_; }
    size_t length_at_completion () const { return this->length_at_completion_; }
    size_t length () const { return this->reply_.total_length (); }

  private:
    const std::string operation_;
    TAO_InputCDR incoming_;
    TAO_OutputCDR reply_;
    bool replied_ = false;
    int completions_ = 0;
    size_t length_at_completion_ = 0;
  };

  /// A manager whose queryAlarmExp forgets to set its out-value.
  class ForgetfulManager : public CheckingManager
  {
  public:
    explicit ForgetfulManager (CallLog &log) : CheckingManager (log), log_ (log) {}

    // The out parameter has no name and is never assigned, yet the method returns normally. The
    // failure therefore arises in the skeleton, when it writes the reply after the upcall, and not
    // in the servant.
    CORBA::Long queryAlarmExp (const Tovufm::OpInfo &, const Tovufm::AlmInfoSeq &,
                               Tovufm::NBAlmExpSeq_out) override
    {
      return UpcallChecks (this->log_, "queryAlarmExp").result ();
    }

  private:
    CallLog &log_;
  };

  struct Servants
  {
    CallLog log;
    CheckingConsumer consumer{ log };
    CheckingSupplier supplier{ log };
    ForgetfulManager manager{ log };

    // A name other than "consumer" or "supplier" selects the manager.
    PortableServer::ServantBase &of (const std::string &which)
    {
      if (which == "consumer")
        return this->consumer;
      if (which == "supplier")
        return this->supplier;
      return this->manager;
    }
  };

  struct Case
  {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // letters, digits and underscores.
    const char *name;
    const char *servant;
    const char *operation;
    /// Writes the request body.
    std::function<void (TAO_OutputCDR &)> body;
    const char *exception;
    // COMPLETED_NO where the request is refused before the upcall, COMPLETED_YES where the servant
    // has already run and only the reply fails.
    CORBA::CompletionStatus completed;
    bool reaches_servant;
  };

  // For an unknown operation the empty body plays no part, as the name alone decides. For login it
  // is the fault itself, since there are no octets to decode an in-value from.
  void nothing (TAO_OutputCDR &) {}

  const Case cases[] = {
    { "UnknownOperation", "manager", "noSuchOperation", nothing, "BAD_OPERATION",
      CORBA::COMPLETED_NO, false },
    // Names compare with their length: a prefix or an extension of a name is no name.
    { "PrefixOfAName", "consumer", "pushAlar", nothing, "BAD_OPERATION", CORBA::COMPLETED_NO,
      false },
    { "ExtensionOfAName", "supplier", "subscribeX", nothing, "BAD_OPERATION", CORBA::COMPLETED_NO,
      false },
    { "CaseMatters", "manager", "Login", nothing, "BAD_OPERATION", CORBA::COMPLETED_NO, false },
    { "EmptyBody", "manager", "login", nothing, "MARSHAL", CORBA::COMPLETED_NO, false },
    { "CountBeyondTheOctets", "consumer", "pushAlarm",
      [] (TAO_OutputCDR &out) { out << CORBA::ULong (1000000); }, "MARSHAL", CORBA::COMPLETED_NO,
      false },
    { "LastInValueMissing", "manager", "endBatchOperation",
      [] (TAO_OutputCDR &out) {
        // Two of the three in-values are written and number2 is left out. Decoding succeeds twice
        // and then runs out of octets, which shows that a partly decoded request does not reach
        // the servant either.
        out << fixture_values::make<Tovufm::OpInfo> ("endBatchOperation.in.opInfo");
        out << CORBA::Long (peer_fixture::fixture_long ("endBatchOperation.in.number1"));
      },
      "MARSHAL", CORBA::COMPLETED_NO, false },
    { "OutValueLeftUnset", "manager", "queryAlarmExp",
      [] (TAO_OutputCDR &out) {
        out << fixture_values::make<Tovufm::OpInfo> ("queryAlarmExp.in.opInfo");
        out << fixture_values::make<Tovufm::AlmInfoSeq> ("queryAlarmExp.in.almInfos");
      },
      "MARSHAL", CORBA::COMPLETED_YES, true },
  };

  void PrintTo (const Case &c, std::ostream *os)
  {
    *os << c.name;
  }

  class SkeletonDispatch : public ::testing::TestWithParam<Case>
  {
  };

  TEST_P (SkeletonDispatch, AnswersWithTheSystemException)
  {
    const Case &c = GetParam ();
    Servants servants;
    TAO_OutputCDR body;
    c.body (body);
    ScriptedRequest request (c.operation, body);

    try
      {
        // The skeleton is called directly, with no ORB between, so its exception arrives here as
        // thrown and not as a reply.
        servants.of (c.servant)._dispatch (request);
        FAIL () << "the dispatch returned";
      }
    catch (const CORBA::SystemException &e)
      {
        EXPECT_STREQ (c.exception, e._name ());
        EXPECT_EQ (c.completed, e.completed ());
      }
    // Checked after the catch block because the log must be judged once the dispatch has ended,
    // whichever exception it raised.
    EXPECT_EQ (c.reaches_servant, !servants.log.operations ().empty ());
    EXPECT_EQ (std::vector<std::string> (), servants.log.differences ());
  }

  INSTANTIATE_TEST_SUITE_P (BrokenRequests, SkeletonDispatch, ::testing::ValuesIn (cases),
                            [] (const ::testing::TestParamInfo<Case> &info) {
                              return std::string (info.param.name);
                            });

  // Uses one set of servants for three requests: one with a result, one that returns nothing, and
  // one whose reply cannot be written.
  TEST (SkeletonReply, IsCompletedOnceWhenWrittenWholeAndNotOnFailure)
  {
    // The ORB may send a completed reply before the upcall's values are freed: the
    // skeleton completes it once, with the result and every out-value in it.
    Servants servants;
    TAO_OutputCDR body;
    body << fixture_values::make<Tovufm::OpInfo> ("endBatchOperation.in.opInfo");
    body << CORBA::Long (peer_fixture::fixture_long ("endBatchOperation.in.number1"));
    body << CORBA::Long (peer_fixture::fixture_long ("endBatchOperation.in.number2"));
    ScriptedRequest ok ("endBatchOperation", body);
    servants.manager._dispatch (ok);
    EXPECT_EQ (1, ok.completions ());
    // The whole reply is four octets, the size of one CORBA::Long. A length of 0 here would mean
    // that the reply was completed before the result was written.
    EXPECT_EQ (4u, ok.length_at_completion ());
    EXPECT_EQ (ok.length (), ok.length_at_completion ());

    TAO_OutputCDR events;
    events << fixture_values::make<Tovufm::AlarmEventSeq> ("pushAlarm.in.alarmEvents");
    ScriptedRequest push ("pushAlarm", events);
    servants.consumer._dispatch (push);
    // pushAlarm returns void and has no out-values, but its reply still has to be completed.
    EXPECT_EQ (1, push.completions ());

    // A reply that fails to be written is not completed: the exception is the answer.
    TAO_OutputCDR forgetful;
    forgetful << fixture_values::make<Tovufm::OpInfo> ("queryAlarmExp.in.opInfo");
    forgetful << fixture_values::make<Tovufm::AlmInfoSeq> ("queryAlarmExp.in.almInfos");
    ScriptedRequest unset ("queryAlarmExp", forgetful);
    EXPECT_THROW (servants.manager._dispatch (unset), CORBA::MARSHAL);
    EXPECT_EQ (0, unset.completions ());
  }

  // Asks each servant about each of the three ids, nine questions in all, of which only the three
  // about its own id may be answered with true.
  TEST (SkeletonIdentity, EachIsItsInterfaceAndAnObjectOnly)
  {
    Servants s;
    const struct
    {
      // A reference, so that the rows speak of the servants in s and not of copies.
      PortableServer::ServantBase &servant;
      const char *id;
    } rows[] = {
      { s.consumer, "IDL:Tovufm/AlarmConsumer:1.0" },
      { s.supplier, "IDL:Tovufm/AlarmSupplier:1.0" },
      { s.manager, "IDL:Tovufm/NorthboundFaultManager:1.0" },
    };
    for (const auto &row : rows)
      {
        EXPECT_STREQ (row.id, row.servant._interface_repository_id ());
        EXPECT_TRUE (row.servant._is_a ("IDL:omg.org/CORBA/Object:1.0"));
        // Row addresses tell whether both loops stand on the same servant. For the consumer row
        // the expected answers are true, false, false.
        for (const auto &other : rows)
          EXPECT_EQ (&other == &row, row.servant._is_a (other.id)) << row.id << " / " << other.id;
        // A null id has to be answered with false, not with a crash.
        EXPECT_FALSE (row.servant._is_a (nullptr));
      }
  }
}
