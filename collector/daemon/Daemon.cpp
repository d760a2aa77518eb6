/*
 * Runs the collector process from start to exit. A configuration path becomes a Checked, from
 * which serve builds the store, the sinks, the metrics, the recorder, the optional HTTP server and
 * the engine, in that order because later ones hold references to earlier ones. The store's two
 * callbacks tell Sinks of new events, while the loop in serve wakes about once a second to take
 * signals, resubscribe servers, save positions and trim the log. run_daemon turns the failures it
 * catches into exit statuses.
 */
#include "Daemon.h"

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <limits>
#include <memory>
#include <vector>

#include <nats/nats.h>

#include "Config.h"
#include "Engine.h"
#include "HttpServer.h"
#include "JsonLinesSink.h"
#include "Log.h"
#include "Metrics.h"
#include "NatsSink.h"
#include "Recorder.h"
#include "SessionSettings.h"
#include "SinkFeeder.h"
#include "Store.h"

namespace collector
{
  namespace
  {
    /// The configuration and the engine settings of each of its servers, all checked.
    struct Checked
    {
      Config config;
      // Parallel to config.servers: servers[i] is made from config.servers[i], and reload relies
      // on the shared index.
      std::vector<ServerSettings> servers;
      EngineSettings engine;
    };

    // Works on a local Checked only, so a throw leaves the caller's configuration as it was.
    Checked check (const std::string &path)
    {
      Checked c;
      c.config = load_config (path);
      for (const auto &s : c.config.servers)
        c.servers.push_back (server_settings (c.config, s));
      c.engine = engine_settings (c.config);
      return c;
    }

    /// The sinks and what the rest of the daemon asks of them.
    class Sinks
    {
    public:
      // @a store must outlive the feeders: the save callback each of them gets keeps a reference
      // to it.
      Sinks (const Config &c, Store &store)
      {
        auto log = [] (const std::string &line) { log_line (line); };
        // Positions are written with the recorder's rounds: a feeder never waits for its lock.
        auto save = [&store] (const std::string &sink, std::int64_t seq) {
          store.note_position (sink, seq);
        };
        auto feeder = [&] (std::unique_ptr<Sink> sink) {
          feeders_.push_back (std::make_unique<SinkFeeder> (
            store.path (), std::move (sink), log, 2000, SinkFeeder::default_memory_budget, save));
        };
        if (c.jsonl.enabled)
          feeder (std::make_unique<JsonLinesSink> (c.jsonl.path));
        if (c.nats.enabled)
          feeder (std::make_unique<NatsSink> (c.nats.url, c.nats.stream, c.nats.duplicate_window));
        // Counts the backlog of an earlier run at once: with a last seq of 120 and the slowest
        // sink at 100, undelivered () is 20 before any new event. Left at 0, it would hide those
        // 20 until the next commit.
        last_seq_ = store.last_seq ();
      }

      /// The events of a commit, shared by every sink's feeder.
      void offer (const SharedBatch &events)
      {
        for (auto &f : feeders_)
          f->offer (events);
      }

      /// Stops the feeders (their positions noted in the store).
      void stop () { feeders_.clear (); }

      void logged (std::int64_t seq)
      {
        // Stored before the feeders are woken, so that undelivered () already counts the new
        // events when delivery begins.
        last_seq_ = seq;
        for (auto &f : feeders_)
          f->wake (seq);
      }

      /// The lowest position of all sinks; the last seq when there are none.
      std::int64_t delivered () const
      {
        // Starting from last_seq_ covers the case without sinks and caps the result. With a last
        // seq of 120 and feeders at 118 and 95 the result is 95, and undelivered () is 25.
        std::int64_t low = last_seq_;
        for (const auto &f : feeders_)
          low = std::min (low, f->status ().position);
        return low;
      }

      std::int64_t undelivered () const { return last_seq_ - delivered (); }
      std::int64_t last_seq () const { return last_seq_; }

      void reopen ()
      {
        for (auto &f : feeders_)
          f->reopen ();
      }

      std::vector<SinkMetrics> metrics () const
      {
        std::vector<SinkMetrics> out;
        for (const auto &f : feeders_)
          {
            // One status for the whole row, so that its values belong to the same moment.
            const auto s = f->status ();
            out.push_back ({ f->name (), s.up, s.position, s.delivered, s.failures });
          }
        return out;
      }

      /// Waits up to @a limit for the sinks to deliver what is in the log.
      void drain (std::chrono::seconds limit)
      {
        const auto deadline = std::chrono::steady_clock::now () + limit;
        // Polls every 20 ms and returns as soon as the backlog is gone; a backlog that remains at
        // the deadline is left in the log.
        while (undelivered () > 0 && std::chrono::steady_clock::now () < deadline)
          std::this_thread::sleep_for (std::chrono::milliseconds (20));
      }

    private:
      // Filled by the constructor and emptied by stop (). After that delivered () equals
      // last_seq_, so a backlog has to be measured before stop ().
      std::vector<std::unique_ptr<SinkFeeder>> feeders_;
      // Atomic because the store's callback writes it while the daemon's loop, the recorder and
      // the metrics read it, possibly on other threads.
      std::atomic<std::int64_t> last_seq_{ 0 };
    };

    // The one list for both blocking and waiting: a signal added here is blocked in the whole
    // process and has no effect until the loop in serve gets a branch for it.
    sigset_t handled_signals ()
    {
      sigset_t set;
      sigemptyset (&set);
      for (int s : { SIGHUP, SIGTERM, SIGINT })
        sigaddset (&set, s);
      return set;
    }

    void start_server (Engine &engine, Metrics &metrics, const ServerSettings &s)
    {
      // The metrics entry comes before the session, so that "connecting" cannot overwrite a state
      // the session has already reported.
      metrics.add_server (s.name);
      metrics.set_state (s.name, "connecting");
      engine.start (s);
      // A target of 75 characters is logged as its first 60 and "..."; one of exactly 60 is logged
      // whole.
      log_line ("server " + s.name + ": started (" + s.target.substr (0, 60)
                + (s.target.size () > 60 ? "..." : "") + ")");
    }

    void stop_server (Engine &engine, Metrics &metrics, const std::string &name)
    {
      // The reverse of start_server: the session ends while its metrics entry still exists, so its
      // last events have somewhere to go.
      engine.stop (name);
      metrics.remove_server (name);
      log_line ("server " + name + ": stopped");
    }

    /// What a reload cannot change while running.
    void warn_fixed (const Config &old, const Config &now)
    {
      auto warn = [] (const char *key) {
        log_line (std::string ("reload: ") + key
                  + " changed; it takes effect when the collector is started again");
      };
      if (old.state != now.state)
        warn ("state");
      if (old.listen != now.listen)
        warn ("listen");
      if (old.bidir != now.bidir)
        warn ("bidir");
      if (old.http != now.http)
        warn ("http");
      if (old.jsonl.enabled != now.jsonl.enabled || old.jsonl.path != now.jsonl.path
          || old.nats.enabled != now.nats.enabled || old.nats.url != now.nats.url
          || old.nats.stream != now.nats.stream)
        warn ("sink");
      if (old.timeout != now.timeout || old.tls_ca != now.tls_ca || old.tls_cert != now.tls_cert
          || old.tls_key != now.tls_key || old.tls_required != now.tls_required)
        warn ("timeout/tls");
    }

    /// Starts, stops and restarts servers so that the running ones are @a next's.
    void reload (Checked &current, Checked next, Engine &engine, Metrics &metrics)
    {
      warn_fixed (current.config, next.config);
      // Matches by name alone, so a renamed server counts as one removed and one added. The
      // pointer leads into @a c and is valid only until that is moved from.
      auto find = [] (const Checked &c, const std::string &name) -> const ServerConfig * {
        for (const auto &s : c.config.servers)
          if (s.name == name)
            return &s;
        return nullptr;
      };
      // All stops come before the starts, so a changed server's old session ends before a new one
      // takes its name. With A, B and C running and a file of A, a changed B and D, this stops B
      // and C, then starts B and D; A is not touched.
      for (const auto &old : current.config.servers)
        {
          const ServerConfig *now = find (next, old.name);
          if (!now || *now != old)
            stop_server (engine, metrics, old.name);
        }
      for (std::size_t i = 0; i < next.config.servers.size (); ++i)
        {
          const ServerConfig &now = next.config.servers[i];
          const ServerConfig *old = find (current, now.name);
          if (!old || *old != now)
            start_server (engine, metrics, next.servers[i]);
        }
      // Global settings stay as they started.
      Config kept = current.config;
      // Only after both loops, which compare the old list with the new one.
      current = std::move (next);
      // Keeps current describing what really runs. The next SIGHUP compares the file with these
      // values, so an edited state path is warned about at each reload until a restart.
      current.config.state = kept.state;
      current.config.listen = kept.listen;
      current.config.bidir = kept.bidir;
      current.config.http = kept.http;
      current.config.jsonl = kept.jsonl;
      current.config.nats = kept.nats;
      log_line ("reload: " + std::to_string (current.servers.size ()) + " servers");
    }

    int serve (Checked current, const std::string &config_path)
    {
      // Before any thread starts, so that only the loop below receives them.
      const sigset_t signals = handled_signals ();
      // Threads inherit this mask. In a thread without it, one of these signals would take its
      // default action and end the process instead of waiting for sigtimedwait.
      pthread_sigmask (SIG_BLOCK, &signals, nullptr);

      // Locals are destroyed in reverse order, also when a later constructor throws: the engine
      // goes before the recorder it reports to, and the sinks before the store.
      Store store (current.config.state);
      Sinks sinks (current.config, store);
      // Connected before the engine starts, so that no event is logged without the sinks hearing
      // of it.
      store.on_logged ([&sinks] (std::int64_t seq) { sinks.logged (seq); });
      store.on_committed ([&sinks] (SharedBatch events) { sinks.offer (events); });
      Metrics metrics;
      metrics.on_render ([&sinks] (std::vector<SinkMetrics> &out, std::int64_t &last) {
        out = sinks.metrics ();
        last = sinks.last_seq ();
      });
      Recorder recorder (
        store, metrics, current.config.spool_limit, [&sinks] { return sinks.undelivered (); },
        [] (const std::string &line) { log_line (line); });
      std::unique_ptr<HttpServer> http;
      if (!current.config.http.empty ())
        http = std::make_unique<HttpServer> (current.config.http, metrics,
                                             [&recorder] { return recorder.problem (); });
      Engine engine (current.engine, recorder);
      for (const auto &s : current.servers)
        start_server (engine, metrics, s);
      log_line ("running: " + std::to_string (current.servers.size ()) + " servers, state "
                + current.config.state);

      auto last_trim = std::chrono::steady_clock::now ();
      for (;;)
        {
          const timespec second = { 1, 0 };
          // Gives -1 after a second without a signal. That case and a handled SIGHUP both go on to
          // the upkeep below.
          const int signal = sigtimedwait (&signals, nullptr, &second);
          if (signal == SIGTERM || signal == SIGINT)
            {
              log_line (signal == SIGTERM ? "SIGTERM: stopping" : "SIGINT: stopping");
              break;
            }
          if (signal == SIGHUP)
            {
              // Done before the file is read, so the sinks reopen even when the new configuration
              // is refused.
              sinks.reopen ();
              try
                {
                  // check finishes before reload is entered, so a faulty file is refused before
                  // any server is stopped.
                  reload (current, check (config_path), engine, metrics);
                }
              catch (const std::exception &e)
                {
                  log_line (std::string ("reload refused, the running configuration stays: ")
                            + e.what ());
                }
            }
          // The recorder forgets a name as it returns it, here and in deaf (), so each one must be
          // passed on to the engine now.
          for (const auto &name : recorder.room_again ())
            engine.room_again (name);
          for (const auto &name : recorder.deaf ())
            engine.renew (name);
          try
            {
              store.save_positions ();
              store.checkpoint ();
            }
          catch (const std::exception &e)
            {
              log_line (std::string ("checkpoint of the state: ") + e.what ());
            }
          if (std::chrono::steady_clock::now () - last_trim > std::chrono::seconds (10))
            {
              // Set before the attempt, so that a failing trim is tried again after ten seconds
              // and not on every pass.
              last_trim = std::chrono::steady_clock::now ();
              try
                {
                  // The slowest sink sets the limit, so that events it still needs are not given
                  // up for the faster ones.
                  store.trim_events (sinks.delivered ());
                }
              catch (const std::exception &e)
                {
                  log_line (std::string ("trimming the event log: ") + e.what ());
                }
            }
        }
      // The sessions end first so that the backlog stops growing; then the sinks get up to five
      // seconds to work it off.
      engine.stop_all ();
      sinks.drain (std::chrono::seconds (5));
      // Both callbacks walk the feeder list, so they are detached before stop () clears it.
      store.on_logged (nullptr);
      store.on_committed (nullptr);
      sinks.stop ();
      try
        {
          // Must follow stop (), which makes the feeders note their final positions; those noted
          // since the loop's last pass are written here.
          store.save_positions ();
        }
      catch (const std::exception &e)
        {
          log_line (std::string ("saving the sinks' positions: ") + e.what ());
        }
      log_line ("stopped");
      return exit_stopped;
    }
  } // namespace

  int check_config (const std::string &path)
  {
    try
      {
        // Also derives the settings of each server and of the engine, so more than the file's
        // syntax is tested.
        const Checked c = check (path);
        std::cout << path << ": ok, " << c.servers.size () << " servers";
        if (c.config.jsonl.enabled)
          std::cout << ", JSON Lines to " << c.config.jsonl.path;
        if (c.config.nats.enabled)
          std::cout << ", NATS stream " << c.config.nats.stream;
        std::cout << ", state " << c.config.state << '\n';
        return exit_stopped;
      }
    catch (const ConfigError &e)
      {
        std::cerr << "tovufm-collector: " << e.what () << '\n';
        return exit_usage;
      }
  }

  int run_daemon (const std::string &path)
  {
    Checked checked;
    try
      {
        checked = check (path);
      }
    catch (const ConfigError &e)
      {
        log_line (e.what ());
        return exit_usage;
      }
    try
      {
        // Read now because checked is moved from in the next statement.
        const bool nats = checked.config.nats.enabled;
        // When serve returns, its locals are gone, the NATS sink among them, so the library can be
        // closed below.
        const int status = serve (std::move (checked), path);
        // The NATS library's own threads end before the process does, not during exit.
        if (nats)
          nats_CloseAndWait (5000);
        return status;
      }
    catch (const StoreError &e)
      {
        log_line (e.what ());
        return exit_state_failed;
      }
    catch (const SinkError &e)
      {
        log_line (e.what ());
        return exit_state_failed;
      }
    catch (const HttpError &e)
      {
        log_line (e.what ());
        return exit_usage;
      }
    catch (const SettingsError &e)
      {
        log_line (e.what ());
        return exit_usage;
      }
  }

} // namespace collector
