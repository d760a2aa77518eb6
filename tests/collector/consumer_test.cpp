// The consumer a server pushes to, reached by a scripted GIOP client: a pushAlarm whose
// events do not decode is answered MARSHAL and reaches no recipient, and the consumer
// goes on answering on the same connection.
#include <atomic>

#include <gtest/gtest.h>

#include "EngineOrb.h"
#include "Recipient.h"
#include "ScriptedGiopClient.h"
#include "ServerConsumer.h"
#include "tao/Stub.h"

namespace
{
  using namespace collector;
  using tovufm_test::GiopWriter;
  using tovufm_test::ScriptedGiopClient;

  // Stands in for the real recipient and counts what gets through. The counter is atomic, so the
  // test can read it whichever thread serves the push.
  class CountingRecipient : public Recipient
  {
  public:
    Intake pushed (const std::string &, const Tovufm::AlarmEventSeq &events) override
    {
      // The extra one makes an empty push visible too: 0 events add 1, 3 events add 4. A total of
      // 0 therefore means that pushed() was not called.
      pushes += static_cast<int> (events.length ()) + 1;
      return Intake::taken;
    }
    void resync_begin (const std::string &) override {}
    void resync_alarm (const std::string &, const Tovufm::AlmRecord &) override {}
    void resync_end (const std::string &, bool) override {}
    void session_event (const SessionEvent &) override {}
    std::atomic<int> pushes{ 0 };
  };

  constexpr std::uint8_t request = 0, reply = 1;
  constexpr std::uint32_t no_exception = 0, system_exception = 2;

  TEST (CollectorConsumer, AMalformedPushIsAnsweredMarshalAndTheConsumerGoesOn)
  {
    EngineSettings settings;
    settings.orb_args = { "consumer_test" };
    // Port 0 lets the system choose a free port. The test learns which one from the reference's
    // profile.
    settings.listen = "127.0.0.1:0";
    EngineOrb orb (settings);
    CountingRecipient recipient;
    auto *consumer = new ServerConsumer (
      "s1", recipient, [] {}, [] {});
    PortableServer::ObjectId_var id;
    Tovufm::AlarmConsumer_var reference = orb.activate (consumer, id);
    // The scripted client needs no ORB: the port and the object key in this profile are enough to
    // address the servant. at() throws if the reference has no IIOP profile.
    const auto &profile = reference->_stubobj ()->iiop_profiles ().at (0);

    ScriptedGiopClient client (profile.endpoint.port);
    ASSERT_TRUE (client.connected ());
    struct Case
    {
      const char *what;
      // Just these octets differ between the cases. The header before them is the same well-formed
      // one, so the refusal comes from reading the events.
      GiopWriter::Octets body;
    };
    // Events the body does not hold: a count past the message, an event cut short.
    const Case cases[] = {
      { "a count past the message", { 0xff, 0xff, 0xff, 0x7f } },
      { "an event cut short", { 1, 0, 0, 0, 7, 0, 0, 0 } },
    };
    std::uint32_t next = 1;
    for (const Case &c : cases)
      {
        // The first case uses ids 1 and 2, the second 3 and 4, so a reply left over from one
        // request cannot pass for the answer to another.
        const std::uint32_t push = next++, shake = next++;
        ASSERT_TRUE (
          client.send (GiopWriter (2, request, true)
                         .request_header_1_2 (push, true, profile.object_key, "pushAlarm")
                         .octets (c.body)
                         .finish ()));
        ScriptedGiopClient::Message m;
        ASSERT_EQ (client.read (m), ScriptedGiopClient::Outcome::message) << c.what;
        EXPECT_EQ (m.type, reply) << c.what;
        EXPECT_EQ (m.request_id, push) << c.what;
        EXPECT_EQ (m.status, system_exception) << c.what;
        // The status alone would also fit an unknown object or operation; the repository id shows
        // that it was the decoding that failed.
        EXPECT_EQ (m.exception_id, "IDL:omg.org/CORBA/MARSHAL:1.0") << c.what;
        // The same connection is served on.
        ASSERT_TRUE (client.send (
          GiopWriter (2, request, true)
            .request_header_1_2 (shake, true, profile.object_key, "shakeHandWithConsumer")
            .finish ()));
        ASSERT_EQ (client.read (m), ScriptedGiopClient::Outcome::message) << c.what;
        EXPECT_EQ (m.request_id, shake) << c.what;
        EXPECT_EQ (m.status, no_exception) << c.what;
      }
    EXPECT_EQ (recipient.pushes.load (), 0);
    // The test's own reference goes last, so the servant is still there for the detach and the
    // deactivation.
    consumer->detach ();
    orb.deactivate (id.in ());
    consumer->_remove_ref ();
  }

} // namespace
