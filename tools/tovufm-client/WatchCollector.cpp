#include "WatchCollector.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>

#include "Arguments.h"
#include "Engine.h"
#include "ExitStatus.h"
#include "Interrupt.h"
#include "WatchFeed.h"
#include "WatchSignals.h"

namespace client
{
  namespace
  {

    using Clock = WatchWakeups::Clock;
    using collector::SessionEvent;
    using Kind = SessionEvent::Kind;

    void write_reference (const std::string &ior, const std::string &path)
    {
      std::ofstream out (path, std::ios::trunc);
      out << ior << '\n';
      if (!out.flush ())
        throw UsageError ("cannot write the consumer's reference to " + path);
    }

    std::string plural (long n, const char *one, const char *many)
    {
      return std::to_string (n) + " " + (n == 1 ? one : many);
    }

    /// An engine that callbacks on other threads may reach while it is held, under a lock,
    /// so that none reaches one that has gone.
    class EngineSlot
    {
    public:
      template <typename Use> void with (Use use)
      {
        std::lock_guard<std::mutex> lock (mutex_);
        if (engine_)
          use (*engine_);
      }
      void clear () { set (nullptr); }

      /// Holds @a engine in @a slot for its scope (or until clear).
      class Held
      {
      public:
        Held (EngineSlot &slot, collector::Engine &engine) : slot_ (slot) { slot_.set (&engine); }
        ~Held () { slot_.clear (); }
        Held (const Held &) = delete;
        Held &operator= (const Held &) = delete;

      private:
        EngineSlot &slot_;
      };

    private:
      void set (collector::Engine *engine)
      {
        std::lock_guard<std::mutex> lock (mutex_);
        engine_ = engine;
      }

      std::mutex mutex_;
      collector::Engine *engine_ = nullptr;
    };

    /// What the session events mean for the run: messages on standard error, the
    /// reconnects and withdrawals counted, a first session given up.
    class SessionWatch
    {
    public:
      explicit SessionWatch (WatchWakeups &wakeups) : wakeups_ (wakeups) {}

      void seen (const SessionEvent &e)
      {
        std::lock_guard<std::mutex> lock (mutex_);
        switch (e.kind)
          {
          case Kind::subscribed:
            if (lost_since_)
              ++reconnects_;
            lost_since_ = false;
            break;
          case Kind::lost:
            lost_since_ = true;
            last_failure_ = e.detail;
            break;
          case Kind::retrying:
            say (last_failure_ + "; trying again in " + std::to_string (e.count / 1000) + " s");
            break;
          case Kind::withdrawn:
            ++withdrawals_;
            say ("the output does not keep up (--queue-limit reached): subscription withdrawn "
                 "until it drains");
            break;
          case Kind::resumed:
            say ("the output has drained: subscribing and resynchronising again");
            break;
          case Kind::renewed:
            say ("a resync found alarms that no push brought: subscribing again");
            break;
          case Kind::logged_out:
            if (!e.detail.empty ())
              say (e.detail);
            goodbyes_done_ = e.done;
            break;
          case Kind::given_up:
            // A target that cannot be read is a usage error, told as such at the end.
            if (e.failure != SessionEvent::Failure::unreadable_target)
              say (e.detail);
            given_up_ = e.failure;
            given_up_text_ = e.detail;
            given_up_result_ = e.count;
            wakeups_.request_stop ("");
            break;
          default:
            break;
          }
      }

      long reconnects () const { return locked (reconnects_); }
      long withdrawals () const { return locked (withdrawals_); }
      bool broken_since () const { return locked (lost_since_); }
      SessionEvent::Failure given_up () const { return locked (given_up_); }
      std::string given_up_text () const { return locked (given_up_text_); }
      long given_up_result () const { return locked (given_up_result_); }
      std::string goodbyes_done () const { return locked (goodbyes_done_); }

    private:
      template <typename T> T locked (const T &value) const
      {
        std::lock_guard<std::mutex> lock (mutex_);
        return value;
      }
      static void say (const std::string &text)
      {
        std::cerr << "tovufm-client: watch: " << text << '\n';
      }

      WatchWakeups &wakeups_;
      mutable std::mutex mutex_;
      bool lost_since_ = false;
      long reconnects_ = 0, withdrawals_ = 0, given_up_result_ = 0;
      std::string last_failure_, given_up_text_, goodbyes_done_;
      SessionEvent::Failure given_up_ = SessionEvent::Failure::none;
    };

    void
    summary (const WatchFeed::Counts &c, const SessionWatch &session, const std::string &reason)
    {
      const long reconnects = session.reconnects (), withdrawals = session.withdrawals ();
      std::cerr << "tovufm-client: watch: " << plural (c.events, "event", "events") << " received, "
                << plural (c.printed, "line", "lines") << " written, "
                << plural (c.resyncs, "resync", "resyncs") << ", "
                << plural (reconnects, "reconnect", "reconnects");
      if (withdrawals > 0)
        std::cerr << ", " << plural (withdrawals, "withdrawal", "withdrawals")
                  << " for a full queue";
      if (c.found_by_resync > 0)
        std::cerr << ", " << plural (c.found_by_resync, "alarm", "alarms")
                  << " found only by a resync";
      std::cerr << (reason.empty () ? "" : "; stopped by " + reason);
      // After a signal, what was ended (what was not is said on a line of its own before).
      if (interrupted ())
        {
          const std::string done = session.goodbyes_done ();
          std::cerr << ": " << (done.empty () ? "no goodbye made" : done);
        }
      std::cerr << '\n';
    }

    int status_of (const CollectorSettings &settings, const WatchFeed::Counts &c,
                   const SessionWatch &session)
    {
      switch (session.given_up ())
        {
        case SessionEvent::Failure::not_fault_manager:
          return corba_failure;
        case SessionEvent::Failure::refused:
          return server_result;
        default:
          break;
        }
      // Lines were lost: the run did not do its job. After a signal the reader may have
      // gone with the same Ctrl-C: the signal is the status then.
      if (c.output_failed && !interrupted ())
        return local_failure;
      // A gap outranks the signal that ended the run: a collector is always ended by one,
      // and what it missed is what its supervisor must learn.
      const bool unbridged =
        !settings.server.resync
        && (session.reconnects () > 0 || session.withdrawals () > 0 || session.broken_since ());
      if (c.found_by_resync > 0 || unbridged)
        return missed_alarms;
      return interrupted () ? interrupted_status () : ok;
    }

  } // namespace

  CollectorRun run_collector (const CollectorSettings &settings)
  {
    // A message on standard error must not wait for standard output (which the tie would
    // flush first): the output may be the very thing that is blocked.
    std::cerr.tie (nullptr);
    WatchWakeups wakeups;
    // The engine a signal stops, from its start until its goodbyes have ended.
    EngineSlot interruptible;
    SignalThread signals (
      [&] {
        wakeups.request_stop (interrupted_status () == by_sigterm ? "SIGTERM" : "SIGINT");
        interruptible.with (
          [&] (collector::Engine &e) { e.interrupt_all (settings.goodbye_deadline); });
      },
      [&] { interruptible.with ([] (collector::Engine &e) { e.hurry_all (); }); });
    SessionWatch session (wakeups);
    WatchPrinter printer (std::cout, settings.json, settings.headers, settings.columns);
    // The engine the writer asks for a new subscription, until the goodbyes begin.
    EngineSlot subscribing;
    WatchFeed feed (
      printer, settings.queue_limit, settings.count,
      [&wakeups] (const char *reason) { wakeups.request_stop (reason); },
      [&] (const std::string &server) {
        subscribing.with ([&] (collector::Engine &e) { e.room_again (server); });
      },
      [&] (const std::string &server) {
        subscribing.with ([&] (collector::Engine &e) { e.renew (server); });
      });
    feed.observe ([&session] (const SessionEvent &e) { session.seen (e); });
    {
      std::unique_ptr<collector::Engine> started;
      try
        {
          started = std::make_unique<collector::Engine> (settings.engine, feed);
        }
      catch (const collector::SettingsError &e)
        {
          throw UsageError (e.what ());
        }
      collector::Engine &engine = *started;
      const EngineSlot::Held interruptible_now (interruptible, engine);
      const EngineSlot::Held subscribing_now (subscribing, engine);
      engine.start (settings.server);
      if (!settings.ior_file.empty ())
        write_reference (engine.consumer_reference (settings.server.name), settings.ior_file);
      const auto end = settings.duration.count () > 0 ? Clock::now () + settings.duration
                                                      : Clock::time_point::max ();
      if (wakeups.wait_until (end) == WatchWakeups::Wake::deadline)
        wakeups.request_stop ("duration");
      // A signal that came before the engine could hear of it.
      if (interrupted ())
        engine.interrupt_all (settings.goodbye_deadline);
      if (hurried ())
        engine.hurry_all ();
      feed.stop_waiting ();
      subscribing.clear ();
      engine.stop_all ();
    }
    // Everything received before the goodbyes is printed before the summary.
    feed.finish ();
    if (session.given_up () == SessionEvent::Failure::unreadable_target)
      throw UsageError (session.given_up_text ());
    const WatchFeed::Counts counts = feed.counts ();
    summary (counts, session, wakeups.stop_reason ());
    const bool refused = session.given_up () == SessionEvent::Failure::refused;
    return { status_of (settings, counts, session), refused ? session.given_up_result () : 0 };
  }

} // namespace client
