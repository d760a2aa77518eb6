// Pushes in batches from our client to a consumer our server serves, with requests and
// replies cut into GIOP 1.2 Fragments of a table of sizes (around the size of one event,
// and none): every batch arrives whole, each event as it was sent, and the connection
// carries the batches one after the other.
#include "FixtureValues.h"
#include "SkeletonServer.h"

#include "TovufmS.h"
#include "tao/CDR.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace
{
  class Recording_Consumer : public virtual POA_Tovufm::AlarmConsumer
  {
  public:
    void pushAlarm (const Tovufm::AlarmEventSeq &alarmEvents) override
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      this->batches_.push_back (alarmEvents);
    }
    void disconnectConsumer () override {}
    void shakeHandWithConsumer () override {}

    /// The batches received so far (from the server's threads).
    std::vector<Tovufm::AlarmEventSeq> batches () const
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      return this->batches_;
    }

  private:
    mutable std::mutex lock_;
    std::vector<Tovufm::AlarmEventSeq> batches_;
  };

  /// The CDR octets of @a events, to compare what arrived with what was sent.
  std::string octets_of (const Tovufm::AlarmEventSeq &events)
  {
    TAO_OutputCDR out;
    out << events;
    std::string s;
    for (const ACE_Message_Block *b = out.begin (); b != nullptr; b = b->cont ())
      s.append (b->rd_ptr (), b->length ());
    return s;
  }

  /// @a n events: the fixture's first, each with its own id and text.
  Tovufm::AlarmEventSeq batch (CORBA::ULong n)
  {
    Tovufm::AlarmEventSeq fixture;
    fixture_values::fill (fixture, "pushAlarm.in.alarmEvents");
    Tovufm::AlarmEventSeq events;
    events.length (n);
    for (CORBA::ULong i = 0; i != n; ++i)
      {
        events[i] = fixture[0];
        events[i].eventId = static_cast<CORBA::Long> (1000 + i);
        events[i].alarm.FDN = CORBA::string_dup (("NE=" + std::to_string (i)).c_str ());
      }
    return events;
  }

  class Fragmented_Pushes : public ::testing::TestWithParam<const char *>
  {
  };

  TEST_P (Fragmented_Pushes, ArriveWholeInEveryBatch)
  {
    Recording_Consumer consumer;
    {
      SkeletonServer server (GetParam ());
      CORBA::Object_var object = server.activate (&consumer);
      // The client's requests go through the same ORB, with the same fragment size.
      Tovufm::AlarmConsumer_var ref = Tovufm::AlarmConsumer::_narrow (object.in ());
      const CORBA::ULong sizes[] = { 1, 2, 7, 100, 1 };
      std::vector<std::string> sent;
      for (CORBA::ULong n : sizes)
        {
          Tovufm::AlarmEventSeq const events = batch (n);
          ref->pushAlarm (events);
          sent.push_back (octets_of (events));
        }
      std::vector<Tovufm::AlarmEventSeq> const got = consumer.batches ();
      ASSERT_EQ (got.size (), sent.size ());
      for (size_t i = 0; i != sent.size (); ++i)
        EXPECT_EQ (octets_of (got[i]), sent[i]) << "batch " << i;
    }
  }

  INSTANTIATE_TEST_SUITE_P (Sizes, Fragmented_Pushes,
                            ::testing::Values ("0", "64", "72", "100", "256", "1000", "16384"),
                            [] (const ::testing::TestParamInfo<const char *> &info) {
                              return std::string ("fragments_") + info.param;
                            });
}
