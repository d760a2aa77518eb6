/*
 * Keeps a watch running: it opens a session, sends heartbeats, and opens a new session after an
 * outage until a stop is requested or the duration ends. run_collector builds the shared parts and
 * hands them to Collector. WatchWakeups links them: the feed, the consumer and the signal thread
 * report stops and lost channels to it, and the collector's loop waits on it. Events go to
 * standard output through the feed, while messages and the closing summary go to standard error.
 */
#include "WatchCollector.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>

#include "Commands.h"
#include "Session.h"
#include "WatchConsumer.h"
#include "WatchEndpoint.h"

namespace client
{
  namespace
  {

    using Clock = WatchWakeups::Clock;

    // Exit statuses of the client (see main.cpp).
    const int kLocalFailure = 1, kCorbaFailure = 3, kServerResult = 4;

    // The wait doubles after each failed attempt, 1, 2, 4, 8, 16, 32 and then 60 seconds, and
    // returns to 1 once a session opens.
    const std::chrono::seconds kFirstPause{ 1 };
    const std::chrono::seconds kLongestPause{ 60 };

    // Carries a lost channel out of keep, so that it takes the same retry path in run as a CORBA
    // failure.
    struct ChannelLost : std::runtime_error
    {
      ChannelLost () : std::runtime_error ("the supplier called disconnectConsumer") {}
    };

    void write_reference (CORBA::ORB_ptr orb, Tovufm::AlarmConsumer_ptr consumer,
                          const std::string &path)
    {
      CORBA::String_var ior = orb->object_to_string (consumer);
      std::ofstream out (path, std::ios::trunc);
      out << ior.in () << '\n';
      // One check covers opening, writing and flushing, because a stream that failed earlier also
      // fails here.
      if (!out.flush ())
        throw UsageError ("cannot write the consumer's reference to " + path);
    }

    class Collector
    {
    public:
      // Holds a reference to the settings, which must outlive the collector. A duration of zero or
      // less means no end time.
      explicit Collector (const CollectorSettings &settings)
        : settings_ (settings),
          end_ (settings.duration.count () > 0 ? Clock::now () + settings.duration
                                               : Clock::time_point::max ())
      {
      }

      int run (WatchWakeups &wakeups, WatchFeed &feed, WatchEndpoint &endpoint);

    private:
      // Keeps one session until it breaks or a stop comes.
      void keep (WatchSession &session, WatchWakeups &wakeups);
      // Caps a wait at the end time, so neither a long heartbeat nor a retry pause overruns the
      // duration.
      Clock::time_point soonest (Clock::duration from_now) const
      {
        const auto at = Clock::now () + from_now;
        return at < end_ ? at : end_;
      }
      // Not a pure query: once the time is up it requests the stop itself, which gives the summary
      // its reason.
      bool ended (WatchWakeups &wakeups) const
      {
        if (Clock::now () >= end_)
          wakeups.request_stop ("duration");
        return wakeups.stopping ();
      }
      void summary (const WatchFeed &feed, const WatchWakeups &wakeups) const;

      const CollectorSettings &settings_;
      const Clock::time_point end_;
      long reconnects_ = 0;
    };

    int Collector::run (WatchWakeups &wakeups, WatchFeed &feed, WatchEndpoint &endpoint)
    {
      std::chrono::seconds pause = kFirstPause;
      bool connected_once = false, failed_since = false;
      int status = 0;
      while (!ended (wakeups))
        {
          WatchSession session (endpoint.orb (), settings_.session);
          std::string failure;
          bool reachable = true;
          try
            {
              // Must come before open: a loss left from the previous session is forgotten, while
              // one reported during opening still counts.
              wakeups.clear_broken ();
              session.open (endpoint.consumer (), feed, wakeups);
              if (failed_since)
                ++reconnects_;
              connected_once = true;
              failed_since = false;
              pause = kFirstPause;
              keep (session, wakeups);
              session.close ();
              break;
            }
          catch (const UsageError &e)
            {
              // A target that cannot be read: on the first try a mistake, later an outage.
              if (!connected_once)
                throw;
              failure = e.what ();
            }
          catch (const SessionRefused &e)
            {
              // A first session the server refuses is a matter of settings, not of an outage.
              failure = e.what ();
              if (!connected_once)
                {
                  std::cerr << "tovufm-client: watch: " << failure << '\n';
                  session.abandon (true);
                  status = kServerResult;
                  break;
                }
            }
          catch (const TargetError &e)
            {
              failure = e.what ();
              if (!connected_once)
                {
                  std::cerr << "tovufm-client: watch: " << failure << '\n';
                  status = kCorbaFailure;
                  break;
                }
            }
          catch (const ChannelLost &e)
            {
              failure = e.what ();
            }
          catch (const CORBA::SystemException &e)
            {
              failure = describe (e, session.operation ());
              reachable = server_reachable (e);
            }
          session.abandon (reachable);
          failed_since = true;
          // Covers a stop that arrived while the session was failing or being closed: no retry
          // message and no pause.
          if (wakeups.stopping ())
            break;
          std::cerr << "tovufm-client: watch: " << failure << "; trying again in " << pause.count ()
                    << " s\n";
          if (wakeups.wait_until (soonest (pause)) == WatchWakeups::Wake::stop)
            break;
          pause = std::min (pause * 2, kLongestPause);
        }
      summary (feed, wakeups);
      // Lines were lost: the run did not do its job.
      if (status == 0 && feed.counts ().output_failed)
        status = kLocalFailure;
      return status;
    }

    // Returns only for a stop; a lost channel or a failed heartbeat leaves by exception. The stop
    // is tested first, so a channel lost at the very end does not start another attempt.
    void Collector::keep (WatchSession &session, WatchWakeups &wakeups)
    {
      for (;;)
        {
          const auto wake = wakeups.wait_until (soonest (settings_.heartbeat));
          if (wake == WatchWakeups::Wake::stop || ended (wakeups))
            return;
          if (wake == WatchWakeups::Wake::broken)
            throw ChannelLost ();
          session.heartbeat ();
        }
    }

    void Collector::summary (const WatchFeed &feed, const WatchWakeups &wakeups) const
    {
      const WatchFeed::Counts c = feed.counts ();
      const std::string reason = wakeups.stop_reason ();
      std::cerr << "tovufm-client: watch: " << c.events << (c.events == 1 ? " event" : " events")
                << " received, " << c.printed << (c.printed == 1 ? " line" : " lines")
                << " written, " << c.resyncs << (c.resyncs == 1 ? " resync, " : " resyncs, ")
                << reconnects_ << (reconnects_ == 1 ? " reconnect" : " reconnects")
                << (reason.empty () ? "" : "; stopped by " + reason) << '\n';
    }

  } // namespace

  int run_collector (const CollectorSettings &settings)
  {
    // Declared first and so destroyed last, because the signal thread and the callbacks below hold
    // references to it.
    WatchWakeups wakeups;
    // Before any other thread starts, so that every one of them leaves the signals alone.
    SignalThread signals (wakeups);
    WatchFeed feed (std::cout, settings.json, settings.headers, settings.columns, settings.count,
                    [&wakeups] (const char *reason) { wakeups.request_stop (reason); });
    WatchConsumer consumer (feed, [&wakeups] { wakeups.channel_broken (); });
    // The endpoint is given the consumer's address, and the consumer uses the feed. This order of
    // declaration destroys each user before what it uses.
    WatchEndpoint endpoint (settings.orb_args, settings.listen, &consumer);
    if (!settings.ior_file.empty ())
      write_reference (endpoint.orb (), endpoint.consumer (), settings.ior_file);
    Collector collector (settings);
    return collector.run (wakeups, feed, endpoint);
  }

} // namespace client
