/*
 * Keeps a state and running counts per server under one mutex and writes them, with the figures of
 * the sinks, as one text page on request. Updates lock, change the server's entry in the map and
 * return; all of them but the removal create the entry when the name is new. Sink figures are not
 * stored here: a callback registered beforehand is asked for them at each render. The page goes
 * metric by metric, each with its header first and then its samples, servers in the order of their
 * names.
 */
#include "Metrics.h"

#include <sstream>

namespace collector
{
  namespace
  {
    // Every server gets one sample per word listed here, 1 for its current state and 0 for the
    // others. A state set to some other word would show as 0 in all of them, so a new state has to
    // be added here too.
    const char *const states_known[] = { "connecting", "up",       "down",
                                         "withdrawn",  "given_up", "stopped" };

    // The format allows these two lines once per metric, ahead of its samples, so callers write
    // them outside their loops over servers or sinks.
    void header (std::ostream &out, const char *name, const char *type, const char *help)
    {
      out << "# HELP " << name << ' ' << help << "\n# TYPE " << name << ' ' << type << '\n';
    }
  } // namespace

  std::string label_value (const std::string &text)
  {
    std::string out;
    for (char c : text)
      {
        // Only the backslash is added here; the character itself follows at the end of the loop. A
        // line feed is replaced whole instead, since a raw one would end the sample line.
        if (c == '\\' || c == '"')
          out += '\\';
        if (c == '\n')
          {
            out += "\\n";
            continue;
          }
        out += c;
      }
    return out;
  }

  void Metrics::add_server (const std::string &server)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    // The lookup inserts a default entry only when the name is absent, which is why a repeated
    // call resets nothing.
    servers_[server];
  }

  // Drops the counts with the entry. An update that arrives afterwards for the same name brings
  // the server back, counting from zero.
  void Metrics::remove_server (const std::string &server)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    servers_.erase (server);
  }

  void Metrics::set_state (const std::string &server, const std::string &state)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    servers_[server].state = state;
  }

  void Metrics::pushed (const std::string &server, std::int64_t events, std::int64_t now_ms)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    Server &s = servers_[server];
    // Counts add up, but the time simply replaces the previous one; render takes it as
    // milliseconds since the Unix epoch.
    s.pushed += events;
    s.last_event_ms = now_ms;
  }

  // Any kind is counted, but render writes only the four it lists.
  void Metrics::logged (const std::string &server, const std::string &kind, std::int64_t events)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    servers_[server].logged[kind] += events;
  }

  void Metrics::resynced (const std::string &server, bool complete)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    ++(complete ? servers_[server].resyncs_complete : servers_[server].resyncs_incomplete);
  }

  void Metrics::logged_in (const std::string &server)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    ++servers_[server].logins;
  }

  void Metrics::lost (const std::string &server)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    ++servers_[server].reconnects;
  }

  void Metrics::withdrawn (const std::string &server)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    ++servers_[server].withdrawals;
  }

  // Replaces the earlier callback. Whatever it captures must stay valid for as long as a render
  // may run.
  void Metrics::on_render (std::function<void (std::vector<SinkMetrics> &, std::int64_t &)> f)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    sinks_ = std::move (f);
  }

  std::map<std::string, int> Metrics::states ()
  {
    std::lock_guard<std::mutex> lock (mutex_);
    std::map<std::string, int> out;
    // A count starts at 0 when its state is first met, so states that no server is in are left
    // out.
    for (const auto &[name, s] : servers_)
      ++out[s.state];
    return out;
  }

  std::string Metrics::render ()
  {
    std::vector<SinkMetrics> sinks;
    std::int64_t last_seq = 0;
    std::function<void (std::vector<SinkMetrics> &, std::int64_t &)> ask;
    {
      // The callback is copied under the lock and called without it: the mutex is not recursive,
      // so a callback that used this object would otherwise deadlock, and a slow one would hold up
      // every update.
      std::lock_guard<std::mutex> lock (mutex_);
      ask = sinks_;
    }
    if (ask)
      ask (sinks, last_seq);

    // Held from here to the end, so all server figures on one page belong to the same moment;
    // those of the sinks were taken just before.
    std::lock_guard<std::mutex> lock (mutex_);
    std::ostringstream out;
    header (out, "tovufm_collector_server_state", "gauge",
            "1 for the state the server's session is in");
    for (const auto &[name, s] : servers_)
      for (const char *state : states_known)
        out << "tovufm_collector_server_state{server=\"" << label_value (name) << "\",state=\""
            << state << "\"} " << (s.state == state ? 1 : 0) << '\n';
    // Writes a whole counter metric, header and one sample per server; the field argument picks
    // the number out of the entry.
    auto counter = [&] (const char *metric, const char *help, auto field) {
      header (out, metric, "counter", help);
      for (const auto &[name, s] : servers_)
        out << metric << "{server=\"" << label_value (name) << "\"} " << field (s) << '\n';
    };
    counter ("tovufm_collector_pushed_events_total", "Events the server pushed",
             [] (const Server &s) { return s.pushed; });
    counter ("tovufm_collector_logins_total", "Sessions opened with the server",
             [] (const Server &s) { return s.logins; });
    counter ("tovufm_collector_reconnects_total", "Sessions lost and opened anew",
             [] (const Server &s) { return s.reconnects; });
    counter ("tovufm_collector_withdrawals_total",
             "Subscriptions withdrawn because the spool was past its bound",
             [] (const Server &s) { return s.withdrawals; });
    header (out, "tovufm_collector_events_total", "counter",
            "Events logged for the sinks, by kind (push, new, changed, absent)");
    for (const auto &[name, s] : servers_)
      for (const char *kind : { "push", "new", "changed", "absent" })
        {
          // A kind not logged yet is written as 0, so its series exists before its first event.
          const auto it = s.logged.find (kind);
          out << "tovufm_collector_events_total{server=\"" << label_value (name) << "\",kind=\""
              << kind << "\"} " << (it == s.logged.end () ? 0 : it->second) << '\n';
        }
    header (out, "tovufm_collector_resyncs_total", "counter",
            "Resynchronisations that ended, complete or not");
    for (const auto &[name, s] : servers_)
      {
        out << "tovufm_collector_resyncs_total{server=\"" << label_value (name)
            << "\",complete=\"true\"} " << s.resyncs_complete << '\n';
        out << "tovufm_collector_resyncs_total{server=\"" << label_value (name)
            << "\",complete=\"false\"} " << s.resyncs_incomplete << '\n';
      }
    header (out, "tovufm_collector_last_event_timestamp_seconds", "gauge",
            "Unix time of the last push (0: none yet)");
    // Seconds with one decimal, cut and not rounded: 12345 ms gives 12.3.
    for (const auto &[name, s] : servers_)
      out << "tovufm_collector_last_event_timestamp_seconds{server=\"" << label_value (name)
          << "\"} " << s.last_event_ms / 1000 << '.' << (s.last_event_ms % 1000) / 100 << '\n';
    header (out, "tovufm_collector_event_log_seq", "gauge", "The last seq of the event log");
    out << "tovufm_collector_event_log_seq " << last_seq << '\n';
    header (out, "tovufm_collector_sink_up", "gauge", "1 while the sink takes events");
    for (const auto &k : sinks)
      out << "tovufm_collector_sink_up{sink=\"" << label_value (k.name) << "\"} " << (k.up ? 1 : 0)
          << '\n';
    header (out, "tovufm_collector_sink_lag_events", "gauge",
            "Events in the log the sink has not delivered yet");
    // With the log at 120 and the sink at 100 the lag is 20; a position past the log's last seq
    // gives 0, not a negative number.
    for (const auto &k : sinks)
      out << "tovufm_collector_sink_lag_events{sink=\"" << label_value (k.name) << "\"} "
          << (last_seq > k.position ? last_seq - k.position : 0) << '\n';
    header (out, "tovufm_collector_sink_delivered_total", "counter",
            "Events the sink delivered since the start");
    for (const auto &k : sinks)
      out << "tovufm_collector_sink_delivered_total{sink=\"" << label_value (k.name) << "\"} "
          << k.delivered << '\n';
    header (out, "tovufm_collector_sink_failures_total", "counter",
            "Deliveries that failed and were tried again");
    for (const auto &k : sinks)
      out << "tovufm_collector_sink_failures_total{sink=\"" << label_value (k.name) << "\"} "
          << k.failures << '\n';
    return out.str ();
  }

} // namespace collector
