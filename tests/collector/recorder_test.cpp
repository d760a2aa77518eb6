// The daemon's recipient: pushes recorded before they are answered, refused past the spool
// limit until the sinks catch up, and a periodic resync that finds what no push brought
// taken for a deaf channel only when no push follows.
#include <thread>

#include <gtest/gtest.h>

#include "EventLog.h"
#include "Metrics.h"
#include "Recorder.h"
#include "StateFile.h"

namespace
{
  using namespace collector;
  using collector_test::alarm;
  using collector_test::TempDir;

  Tovufm::AlarmEventSeq events (std::initializer_list<int> csns)
  {
    Tovufm::AlarmEventSeq seq;
    seq.length (static_cast<CORBA::ULong> (csns.size ()));
    CORBA::ULong i = 0;
    for (int csn : csns)
      {
        seq[i].eventId = 100 + csn;
        seq[i].alarm = alarm (csn);
        ++i;
      }
    return seq;
  }

  SessionEvent session (SessionEvent::Kind kind)
  {
    SessionEvent e;
    e.server = "a";
    e.kind = kind;
    return e;
  }

  struct Fixture
  {
    TempDir dir;
    Store store{ dir.file ("c.db") };
    Metrics metrics;
    std::int64_t undelivered = 0;
    std::vector<std::string> logged;
    Recorder recorder{ store,
                       metrics,
                       1000,
                       [this] { return undelivered; },
                       [this] (const std::string &line) { logged.push_back (line); },
                       std::chrono::milliseconds (0) };

    void resync (std::initializer_list<int> csns)
    {
      recorder.resync_begin ("a");
      for (int csn : csns)
        recorder.resync_alarm ("a", alarm (csn));
      recorder.resync_end ("a", true);
    }
  };

  TEST (CollectorRecorder, PushesAreRecordedAndRefusedPastTheSpoolLimit)
  {
    Fixture f;
    EXPECT_EQ (f.recorder.pushed ("a", events ({ 1, 2 })), Intake::taken);
    EXPECT_EQ (f.store.alarms ("a").size (), 2u);
    f.undelivered = 1000;
    EXPECT_EQ (f.recorder.pushed ("a", events ({ 3 })), Intake::full);
    EXPECT_EQ (f.recorder.pushed ("b", events ({ 3 })), Intake::full);
    EXPECT_EQ (f.store.alarms ("a").size (), 2u);
    EXPECT_TRUE (f.recorder.room_again ().empty ()); // still more than half
    f.undelivered = 500;
    EXPECT_EQ (f.recorder.room_again (), (std::vector<std::string>{ "a", "b" }));
    EXPECT_TRUE (f.recorder.room_again ().empty ());
    ASSERT_EQ (f.logged.size (), 2u);
    EXPECT_NE (f.logged[0].find ("past spool-limit 1000"), std::string::npos) << f.logged[0];
  }

  TEST (CollectorRecorder, APeriodicResyncThatFindsWhatNoPushBroughtIsDeafOnlyWithoutPushes)
  {
    Fixture f;
    f.recorder.session_event (session (SessionEvent::Kind::subscribed));
    f.resync ({ 1, 2 }); // right after subscribing: the gap before it, not deafness
    EXPECT_TRUE (f.recorder.deaf ().empty ());
    f.resync ({ 1, 2 }); // periodic, nothing missed
    EXPECT_TRUE (f.recorder.deaf ().empty ());
    f.resync ({ 1, 2, 3 }); // periodic, 3 missed, and no push since
    EXPECT_EQ (f.recorder.deaf (), (std::vector<std::string>{ "a" }));
    EXPECT_TRUE (f.recorder.deaf ().empty ()); // once per finding
    f.resync ({ 1, 2, 3, 4 }); // missed again, but a push follows: the channel lives
    f.recorder.pushed ("a", events ({ 5 }));
    EXPECT_TRUE (f.recorder.deaf ().empty ());
    EXPECT_EQ (f.store.alarms ("a").size (), 5u); // 1..4 found, 5 pushed
  }

} // namespace
