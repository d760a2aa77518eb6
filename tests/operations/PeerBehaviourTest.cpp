// What the peer does beyond echoing fixtures, as our client sees it: system exceptions with
// their minor codes and completion status, a nil supplier, a reply too large for one GIOP
// message, and how a consumer reference travels in subscribe.
#include "FixtureValues.h"
#include "PeerSession.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
  using fixture_values::make;
  using fixture_values::mismatch;
  using peer_fixture::Completion;

  class PeerBehaviour : public PeerTest
  {
  };

  // Every standard system exception the peer can raise reaches the caller as that
  // exception, with the minor code and the completion status it was raised with.
  TEST_F (PeerBehaviour, SystemExceptionsArriveWithTheirMinorCodeAndCompletion)
  {
    const Completion completions[] = { Completion::Yes, Completion::No, Completion::Maybe };
    for (int i = 0; i < peer_fixture::kSystemExceptionCount; ++i)
      {
        const Completion completion = completions[i % 3];
        SCOPED_TRACE (peer_fixture::kSystemExceptions[i]);
        auto info = make<Tovufm::OpInfo> ("logout.in.opInfo");
        info.Wsid = peer_fixture::raise_wsid (i, completion);
        try
          {
            session ().manager->logout (info);
            ADD_FAILURE () << "no exception";
          }
        catch (const CORBA::SystemException &e)
          {
            EXPECT_STREQ (peer_fixture::kSystemExceptions[i], e._name ()) << describe (e);
            EXPECT_EQ (std::string ("IDL:omg.org/CORBA/") + peer_fixture::kSystemExceptions[i]
                         + ":1.0",
                       e._rep_id ());
            EXPECT_EQ (peer_fixture::raised_minor (i), e.minor ());
            EXPECT_EQ (static_cast<int> (completion), static_cast<int> (e.completed ()));
          }
      }
  }

  // A failing call returns nothing, writes no out value and leaves the in values as the
  // caller gave them.
  TEST_F (PeerBehaviour, AFailingCallChangesNeitherInNorOutValues)
  {
    const OperationPaths op ("startQueryAlarmEX");
    const int transient = peer_fixture::system_exception_index ("TRANSIENT");
    auto info = make<Tovufm::OpInfo> (op.in ("opInfo"));
    info.Wsid = peer_fixture::raise_wsid (transient, Completion::No);
    const auto queryCond = make<Tovufm::QueryCond> (op.in ("queryCond"));
    const auto exNumbers = make<Tovufm::LGSeq> (op.in ("exNumbers"));
    const std::string exText1 = peer_fixture::fixture_string (op.in ("exText1"));
    CORBA::Long outNumber = 12345;
    CORBA::Long result = 67890;
    try
      {
        result = session ().manager->startQueryAlarmEX (info, 'a', 'b', 'c', queryCond,
                                                        exText1.c_str (), "", exNumbers, outNumber);
        ADD_FAILURE () << "no exception";
      }
    catch (const CORBA::TRANSIENT &e)
      {
        EXPECT_EQ (peer_fixture::raised_minor (transient), e.minor ());
        EXPECT_EQ (CORBA::COMPLETED_NO, e.completed ());
      }
    EXPECT_EQ (67890, result);
    EXPECT_EQ (12345, outNumber);
    EXPECT_EQ (peer_fixture::raise_wsid (transient, Completion::No), info.Wsid);
    info.Wsid = peer_fixture::fixture_long (op.in ("opInfo") + ".Wsid");
    EXPECT_EQ ("", mismatch (info, op.in ("opInfo")));
    EXPECT_EQ ("", mismatch (queryCond, op.in ("queryCond")));
    EXPECT_EQ ("", mismatch (exNumbers, op.in ("exNumbers")));
    EXPECT_EQ ("", fixture_values::string_mismatch (exText1.c_str (), op.in ("exText1")));
  }

  // The push channel raises on request too: subscribe through its first condition,
  // pushAlarm through the first event's id.
  TEST_F (PeerBehaviour, PushChannelOperationsDeliverTheExceptionsRaisedOnThem)
  {
    const int no_permission = peer_fixture::system_exception_index ("NO_PERMISSION");
    auto conditions = make<Tovufm::CONDSeq> ("subscribe.in.conditions");
    conditions[0] = peer_fixture::raise_condition (no_permission, Completion::Maybe).c_str ();
    try
      {
        session ().supplier->subscribe (session ().consumer.in (), conditions);
        ADD_FAILURE () << "subscribe raised nothing";
      }
    catch (const CORBA::NO_PERMISSION &e)
      {
        EXPECT_EQ (peer_fixture::raised_minor (no_permission), e.minor ());
        EXPECT_EQ (CORBA::COMPLETED_MAYBE, e.completed ());
      }

    const int obj_adapter = peer_fixture::system_exception_index ("OBJ_ADAPTER");
    auto events = make<Tovufm::AlarmEventSeq> ("pushAlarm.in.alarmEvents");
    events[0].eventId = peer_fixture::raise_wsid (obj_adapter, Completion::Yes);
    try
      {
        session ().consumer->pushAlarm (events);
        ADD_FAILURE () << "pushAlarm raised nothing";
      }
    catch (const CORBA::OBJ_ADAPTER &e)
      {
        EXPECT_EQ (peer_fixture::raised_minor (obj_adapter), e.minor ());
        EXPECT_EQ (CORBA::COMPLETED_YES, e.completed ());
      }
  }

  TEST_F (PeerBehaviour, ANilSupplierArrivesAsNilWithTheResult)
  {
    const OperationPaths op ("getAlarmSupplier");
    auto info = make<Tovufm::OpInfo> (op.in ("opInfo"));
    info.Wsid = peer_fixture::kNilSupplierWsid;
    // A value already held is released when the _var is passed as the out parameter.
    Tovufm::AlarmSupplier_var supplier =
      Tovufm::AlarmSupplier::_duplicate (session ().supplier.in ());
    EXPECT_EQ (peer_fixture::fixture_long (op.result ()),
               session ().manager->getAlarmSupplier (info, supplier));
    EXPECT_TRUE (CORBA::is_nil (supplier.in ()));
  }

  // subscribe writes the consumer as it is: the peer tells by its result whether it
  // received its own consumer, nil or another object. The caller's count is unchanged.
  TEST_F (PeerBehaviour, SubscribeCarriesTheConsumerReferenceAsGiven)
  {
    const auto conditions = make<Tovufm::CONDSeq> ("subscribe.in.conditions");
    Tovufm::AlarmConsumer_var other =
      Tovufm::AlarmConsumer::_unchecked_narrow (session ().manager.in ());
    ASSERT_FALSE (CORBA::is_nil (other.in ()));
    struct Case
    {
      const char *name;
      Tovufm::AlarmConsumer_ptr consumer;
      const char *result_path;
    };
    const Case cases[] = {
      { "own", session ().consumer.in (), "subscribe.result" },
      { "nil", Tovufm::AlarmConsumer::_nil (), "subscribe.result.nil" },
      { "other", other.in (), "subscribe.result.other" },
    };
    for (const Case &c : cases)
      {
        SCOPED_TRACE (c.name);
        const CORBA::ULong count = CORBA::is_nil (c.consumer) ? 0 : c.consumer->_refcount_value ();
        EXPECT_EQ (peer_fixture::fixture_long (c.result_path),
                   session ().supplier->subscribe (c.consumer, conditions));
        if (!CORBA::is_nil (c.consumer))
          {
            EXPECT_EQ (count, c.consumer->_refcount_value ());
          }
      }
  }

  // 10,000 records (about 2.4 MB) exceed omniORB's message size: it sends the reply as
  // GIOP 1.2 fragments, which must join into the same records.
  TEST_F (PeerBehaviour, AFragmentedReplyJoinsIntoTheRecords)
  {
    const OperationPaths op ("getQueryAlarmData");
    const CORBA::Long records_asked = 10000;
    Tovufm::AlmRecordSeq_var almRecords;
    Tovufm::BufferInfo bufferInfo{};
    EXPECT_EQ (peer_fixture::fixture_long (op.result ()),
               session ().manager->getQueryAlarmData (
                 make<Tovufm::OpInfo> (op.in ("opInfo")), make<CORBA::Char> (op.in ("code")),
                 records_asked, make<CORBA::Long> (op.in ("number2")), almRecords, bufferInfo));
    ASSERT_EQ (static_cast<CORBA::ULong> (records_asked), almRecords->length ());
    for (CORBA::ULong i = 0; i < almRecords->length (); ++i)
      {
        const std::string path = peer_fixture::at (op.out ("almRecords"), i);
        const std::string m = mismatch (almRecords[i], path);
        if (!m.empty ())
          FAIL () << m;
      }
    EXPECT_EQ ("", mismatch (bufferInfo, op.out ("bufferInfo")));
  }

  // An empty list in a reply is an empty sequence the caller owns like any other.
  TEST_F (PeerBehaviour, AnEmptyReplyListIsAnEmptySequence)
  {
    const OperationPaths op ("getExternalQueryData");
    Tovufm::ExternalAlarmRecordSeq_var records;
    EXPECT_EQ (peer_fixture::fixture_long (op.result ()),
               session ().manager->getExternalQueryData (
                 make<Tovufm::OpInfo> (op.in ("opInfo")), make<CORBA::Char> (op.in ("code")), 0,
                 make<CORBA::Long> (op.in ("number2")), records));
    ASSERT_NE (nullptr, records.ptr ());
    EXPECT_EQ (0u, records->length ());
  }
}
