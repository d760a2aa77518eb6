// What the collector counts, per server and per sink, written in the Prometheus text format
// (version 0.0.4). Every method is safe from any thread.
#ifndef TOVUFM_COLLECTOR_METRICS_H
#define TOVUFM_COLLECTOR_METRICS_H

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace collector
{

  struct SinkMetrics
  {
    std::string name;
    bool up = true;
    std::int64_t position = 0;
    std::int64_t delivered = 0;
    std::int64_t failures = 0;
  };

  class Metrics
  {
  public:
    /// The server is configured; its counters start at zero (or stay, when it was known).
    void add_server (const std::string &server);
    void remove_server (const std::string &server);

    /// "connecting", "up", "down", "withdrawn", "given_up", "stopped".
    void set_state (const std::string &server, const std::string &state);
    void pushed (const std::string &server, std::int64_t events, std::int64_t now_ms);
    void logged (const std::string &server, const std::string &kind, std::int64_t events);
    void resynced (const std::string &server, bool complete);
    void logged_in (const std::string &server);
    void lost (const std::string &server);
    void withdrawn (const std::string &server);

    /// Asked for the sinks and the last seq of the event log at each render.
    void on_render (std::function<void (std::vector<SinkMetrics> &, std::int64_t &)> f);

    std::string render ();
    /// Servers by state, for /healthz.
    std::map<std::string, int> states ();

  private:
    struct Server
    {
      std::string state = "connecting";
      std::int64_t pushed = 0;
      std::map<std::string, std::int64_t> logged; // by kind
      std::int64_t resyncs_complete = 0;
      std::int64_t resyncs_incomplete = 0;
      std::int64_t logins = 0;
      std::int64_t reconnects = 0;
      std::int64_t withdrawals = 0;
      std::int64_t last_event_ms = 0;
    };

    std::mutex mutex_;
    std::map<std::string, Server> servers_;
    std::function<void (std::vector<SinkMetrics> &, std::int64_t &)> sinks_;
  };

  /// @a text as a label value: backslash, double quote and line feed escaped.
  std::string label_value (const std::string &text);

} // namespace collector

#endif
