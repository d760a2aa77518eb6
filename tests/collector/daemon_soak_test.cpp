// tovufm-collector over twenty raising simulators while simulators crash or stop and the
// collector is killed or stopped, at moments drawn from a seed (TOVUFM_SOAK_SEED repeats a
// run): afterwards the mirror holds what every simulator holds, and each alarm is in the
// JSON Lines once and in the JetStream stream once. And stopped again and again in a flood.
#include <cstdlib>
#include <random>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "DaemonFixture.h"

namespace
{
  using namespace daemon_fixture;
  using collector_test::eventually;

  constexpr int simulators = 20;
  // Rates sized for a loaded two-core machine under a sanitizer: the faults, not the
  // volume, are what this run is for.
  constexpr Simulator::Rate raising{ 10, 300, 2 };
  constexpr Simulator::Rate quiet{ 10, 0, 1 };

  unsigned soak_seed ()
  {
    if (const char *given = std::getenv ("TOVUFM_SOAK_SEED"))
      return static_cast<unsigned> (std::strtoul (given, nullptr, 10));
    return std::random_device () ();
  }

  /// The faults the run draws from.
  enum class Fault
  {
    simulator_crash,
    simulator_stop,
    collector_kill,
    collector_stop
  };

  class Soak
  {
  public:
    explicit Soak (unsigned seed) : random_ (seed), nats_ (dir_.file (""))
    {
      for (int i = 0; i < simulators; ++i)
        sims_.push_back (std::make_unique<Simulator> (dir_, "sim" + std::to_string (i), raising));
      std::vector<const Simulator *> servers;
      for (const auto &s : sims_)
        servers.push_back (s.get ());
      config_ = write_config (dir_, servers, { jsonl (), nats_.url () });
      collector_ = std::make_unique<Collector> (config_);
    }

    std::string jsonl () const { return dir_.file ("events.jsonl"); }
    std::string state () const { return dir_.file ("state.db"); }
    std::string nats_url () const { return nats_.url (); }
    Collector &collector () { return *collector_; }
    const std::vector<std::unique_ptr<Simulator>> &sims () const { return sims_; }

    /// Faults at drawn moments for about @a duration; returns what was done, for the trace.
    std::string run_faults (std::chrono::seconds duration)
    {
      std::string done;
      const auto end = std::chrono::steady_clock::now () + duration;
      while (std::chrono::steady_clock::now () < end)
        {
          std::this_thread::sleep_for (drawn (300ms, 2000ms));
          const auto fault = static_cast<Fault> (std::uniform_int_distribution<> (0, 3) (random_));
          done += apply (fault) + "; ";
        }
      return done;
    }

    /// Every simulator stopped and started again without raising, so that the state to compare
    /// with stays put.
    void quieten ()
    {
      for (auto &s : sims_)
        {
          s->stop ();
          s->start (quiet);
        }
    }

  private:
    std::chrono::milliseconds drawn (std::chrono::milliseconds low, std::chrono::milliseconds high)
    {
      return std::chrono::milliseconds (
        std::uniform_int_distribution<long> (low.count (), high.count ()) (random_));
    }

    std::string apply (Fault fault)
    {
      Simulator &sim =
        *sims_[std::uniform_int_distribution<std::size_t> (0, sims_.size () - 1) (random_)];
      switch (fault)
        {
        case Fault::simulator_crash:
        case Fault::simulator_stop:
          fault == Fault::simulator_crash ? sim.crash () : sim.stop ();
          std::this_thread::sleep_for (drawn (0ms, 1500ms));
          sim.start (raising);
          return (fault == Fault::simulator_crash ? "crashed " : "stopped ") + sim.name ();
        case Fault::collector_kill:
        case Fault::collector_stop:
          {
            const int status =
              fault == Fault::collector_kill ? collector_->kill () : collector_->stop ();
            // SIGTERM must end it cleanly; after SIGKILL the status says only that it was killed.
            EXPECT_TRUE (fault == Fault::collector_kill || status == 0) << status << '\n'
                                                                        << collector_->log ();
            collector_.reset ();
            std::this_thread::sleep_for (drawn (0ms, 1500ms));
            collector_ = std::make_unique<Collector> (config_);
            return fault == Fault::collector_kill ? "killed the collector"
                                                  : "stopped the collector";
          }
        }
      return "";
    }

    std::mt19937 random_;
    TempDir dir_;
    collector_test::NatsServer nats_;
    std::vector<std::unique_ptr<Simulator>> sims_;
    std::string config_;
    std::unique_ptr<Collector> collector_;
  };

  Held held_by_all (const Soak &soak)
  {
    std::vector<const Simulator *> sims;
    for (const auto &s : soak.sims ())
      sims.push_back (s.get ());
    return held_by (sims);
  }

  TEST (CollectorSoak, KillsAndRestartsLoseAndRepeatNothing)
  {
    if (collector_test::NatsServer::program ().empty ())
      GTEST_SKIP () << "nats-server is not installed";
    const unsigned seed = soak_seed ();
    SCOPED_TRACE ("TOVUFM_SOAK_SEED=" + std::to_string (seed));
    Soak soak (seed);
    ASSERT_TRUE (eventually ([&] { return count_lines (soak.jsonl ()) >= 400; }))
      << soak.collector ().log ();

    const std::string faults = soak.run_faults (25s);
    SCOPED_TRACE (faults);
    soak.quieten ();
    // Once every server is resynchronised after its last restart, the mirror holds what each
    // holds.
    const Held held = held_by_all (soak);
    ASSERT_TRUE (
      eventually ([&] { return mirrors_differing (soak.state (), held).empty (); }, 120s))
      << mirrors_differing (soak.state (), held) << '\n'
      << soak.collector ().log ();
    // The sinks follow the mirror.
    std::vector<Line> lines;
    EXPECT_TRUE (eventually ([&] {
      lines = read_lines (soak.jsonl ());
      return lines_fault (held, lines).empty ();
    }))
      << lines_fault (held, lines);
    EXPECT_EQ (soak.collector ().stop (), 0) << soak.collector ().log ();
    // The stream has what the JSON Lines have, each once, under the same ids.
    std::multiset<std::string> expected;
    for (const auto &l : lines)
      expected.insert (l.kind + " " + message_id_of (l));
    std::multiset<std::string> streamed;
    ASSERT_TRUE (eventually ([&] {
      const auto ids = stream_ids (soak.nats_url ());
      streamed = std::multiset<std::string> (ids.begin (), ids.end ());
      return streamed.size () >= expected.size ();
    }));
    EXPECT_EQ (streamed, expected);
  }

} // namespace

namespace
{
  using namespace daemon_fixture;
  using collector_test::eventually;

  // Stopped while many servers push: the sessions, the recorder's rounds and both sinks'
  // threads (JetStream when nats-server is there) all end with pushes in flight, each time
  // with status 0.
  TEST (CollectorShutdown, StopsCleanlyInAFloodFromManyServersAgainAndAgain)
  {
    TempDir dir;
    std::unique_ptr<collector_test::NatsServer> nats;
    if (!collector_test::NatsServer::program ().empty ())
      nats = std::make_unique<collector_test::NatsServer> (dir.file (""));
    std::vector<std::unique_ptr<Simulator>> sims;
    std::vector<const Simulator *> servers;
    for (int i = 0; i < 16; ++i)
      {
        sims.push_back (std::make_unique<Simulator> (dir, "s" + std::to_string (i),
                                                     Simulator::Rate{ 10, 50, 5 }));
        servers.push_back (sims.back ().get ());
      }
    const auto jsonl = dir.file ("events.jsonl");
    const auto config = write_config (dir, servers, { jsonl, nats ? nats->url () : "" });
    for (int run = 0; run < 10; ++run)
      {
        SCOPED_TRACE ("run " + std::to_string (run));
        const std::size_t before = count_lines (jsonl);
        Collector collector (config);
        ASSERT_TRUE (eventually ([&] { return count_lines (jsonl) >= before + 300; }))
          << collector.log ();
        collector.signal (run % 2 ? SIGINT : SIGTERM);
        EXPECT_EQ (collector.wait (), 0) << collector.log ();
      }
    EXPECT_EQ (lines_fault ({}, read_lines (jsonl)), "");
  }

} // namespace
