// /metrics parsed as Prometheus text, /healthz healthy and not, on an ephemeral port.
#include <map>
#include <sstream>

#include <gtest/gtest.h>
#include <httplib.h>

#include "HttpServer.h"

namespace
{
  using namespace collector;

  /// Sample lines "name{labels} value" by "name{labels}"; every other line must be a
  /// "# HELP" or "# TYPE" comment, and every sample's metric must have had its TYPE.
  std::map<std::string, std::string> parse (const std::string &text)
  {
    std::map<std::string, std::string> samples;
    std::map<std::string, std::string> types;
    std::istringstream in (text);
    for (std::string line; std::getline (in, line);)
      {
        if (line.rfind ("# HELP ", 0) == 0)
          continue;
        if (line.rfind ("# TYPE ", 0) == 0)
          {
            // The name starts at offset 7, just past "# TYPE " with its trailing space. The stream
            // then splits at white space, so the first word is the metric and the second its type.
            std::istringstream t (line.substr (7));
            std::string name, type;
            t >> name >> type;
            EXPECT_TRUE (type == "gauge" || type == "counter") << line;
            types[name] = type;
            continue;
          }
        // The last space is the separator, since a quoted label value may itself hold spaces. A
        // sample with a timestamp after its value would be split in the wrong place.
        const auto space = line.rfind (' ');
        EXPECT_NE (space, std::string::npos) << line;
        const std::string key = line.substr (0, space);
        // Without labels find gives npos and substr keeps the whole key, so
        // tovufm_collector_event_log_seq is its own name.
        const std::string name = key.substr (0, key.find ('{'));
        EXPECT_TRUE (types.count (name)) << line;
        EXPECT_NO_THROW (std::stod (line.substr (space + 1))) << line;
        // emplace leaves an existing key alone and reports false, which turns a series rendered
        // twice into a failure.
        EXPECT_TRUE (samples.emplace (key, line.substr (space + 1)).second) << "twice: " << line;
      }
    return samples;
  }

  TEST (CollectorHttp, MetricsAndHealth)
  {
    Metrics metrics;
    metrics.add_server ("a");
    // A quote in the server name makes the label values below depend on escaping: it must come out
    // as b\"x in the text.
    metrics.add_server ("b\"x");
    metrics.set_state ("a", "up");
    metrics.pushed ("a", 5, 1700000000250);
    metrics.logged ("a", "push", 4);
    metrics.logged ("a", "absent", 1);
    metrics.resynced ("a", true);
    metrics.resynced ("a", false);
    metrics.logged_in ("a");
    // No state was set for this server, yet it is expected as "connecting" below, both in the
    // state samples and in the health text.
    metrics.lost ("b\"x");
    // The sinks' figures come from this callback. With the last seq at 100, nats at 90 must show a
    // lag of 10 and jsonl at 100 a lag of 0.
    metrics.on_render ([] (std::vector<SinkMetrics> &sinks, std::int64_t &last) {
      sinks.push_back ({ "nats", false, 90, 90, 3 });
      sinks.push_back ({ "jsonl", true, 100, 100, 0 });
      last = 100;
    });
    std::string problem;
    // Port 0 lets the system choose, and port () tells the client which it was. The lambda holds
    // problem by reference, so assigning to it later changes the next /healthz answer.
    HttpServer server ("127.0.0.1:0", metrics, [&] { return problem; });
    httplib::Client client ("127.0.0.1", server.port ());
    auto res = client.Get ("/metrics");
    ASSERT_TRUE (res);
    EXPECT_EQ (res->status, 200);
    EXPECT_EQ (res->get_header_value ("Content-Type"), "text/plain; version=0.0.4; charset=utf-8");
    const auto m = parse (res->body);
    EXPECT_EQ (m.at ("tovufm_collector_server_state{server=\"a\",state=\"up\"}"), "1");
    EXPECT_EQ (m.at ("tovufm_collector_server_state{server=\"a\",state=\"down\"}"), "0");
    EXPECT_EQ (m.at ("tovufm_collector_server_state{server=\"b\\\"x\",state=\"connecting\"}"), "1");
    EXPECT_EQ (m.at ("tovufm_collector_pushed_events_total{server=\"a\"}"), "5");
    EXPECT_EQ (m.at ("tovufm_collector_events_total{server=\"a\",kind=\"push\"}"), "4");
    EXPECT_EQ (m.at ("tovufm_collector_events_total{server=\"a\",kind=\"absent\"}"), "1");
    // Nothing of kind "new" was logged, but its series must be there at 0.
    EXPECT_EQ (m.at ("tovufm_collector_events_total{server=\"a\",kind=\"new\"}"), "0");
    EXPECT_EQ (m.at ("tovufm_collector_resyncs_total{server=\"a\",complete=\"false\"}"), "1");
    EXPECT_EQ (m.at ("tovufm_collector_logins_total{server=\"a\"}"), "1");
    EXPECT_EQ (m.at ("tovufm_collector_reconnects_total{server=\"b\\\"x\"}"), "1");
    EXPECT_EQ (m.at ("tovufm_collector_last_event_timestamp_seconds{server=\"a\"}"),
               "1700000000.2");
    EXPECT_EQ (m.at ("tovufm_collector_sink_lag_events{sink=\"nats\"}"), "10");
    EXPECT_EQ (m.at ("tovufm_collector_sink_up{sink=\"nats\"}"), "0");
    EXPECT_EQ (m.at ("tovufm_collector_sink_failures_total{sink=\"nats\"}"), "3");
    EXPECT_EQ (m.at ("tovufm_collector_sink_lag_events{sink=\"jsonl\"}"), "0");
    EXPECT_EQ (m.at ("tovufm_collector_event_log_seq"), "100");

    auto health = client.Get ("/healthz");
    ASSERT_TRUE (health);
    EXPECT_EQ (health->status, 200);
    EXPECT_EQ (health->body, "ok\nconnecting 1\nup 1\n");
    problem = "state: disk full";
    health = client.Get ("/healthz");
    ASSERT_TRUE (health);
    EXPECT_EQ (health->status, 503);
    EXPECT_EQ (health->body.rfind ("state: disk full\n", 0), 0u);
    EXPECT_EQ (client.Get ("/other")->status, 404);
  }

  TEST (CollectorHttp, AnAddressInUseIsAnError)
  {
    Metrics metrics;
    HttpServer first ("127.0.0.1:0", metrics, [] { return std::string (); });
    // The first server is still alive here and holds its port, so the second must fail in its
    // constructor.
    EXPECT_THROW (HttpServer ("127.0.0.1:" + std::to_string (first.port ()), metrics,
                              [] { return std::string (); }),
                  HttpError);
  }

} // namespace
