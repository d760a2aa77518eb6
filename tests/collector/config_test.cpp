// The collector's configuration: the keys a file may hold, and a message naming file, line
// and key for each fault.
#include <gtest/gtest.h>

#include "Config.h"

namespace
{
  using collector::ConfigError;
  using collector::parse_config;

  // The first server sets the optional keys and the second leaves them out, so one text shows both
  // the values read and the defaults beside them.
  TEST (CollectorConfig, ReadsEveryKey)
  {
    const auto c = parse_config (R"(
state = "/tmp/c.db"
listen = "127.0.0.1:7001"
bidir = true
http = "127.0.0.1:9100"
spool-limit = 5000
tls-ca = "ca.pem"
tls-required = true

[[server]]
name = "north-1"
target = "corbaloc::127.0.0.1:2809/FM"
wsid = 7
user = "ops"
terminal = "col"
token-file = "/etc/tovufm/token"
heartbeat = 5
resync-every = 0
condition = ["a", "b"]
level = [1, 2]
fdn = "NE=1"

[[server]]
name = "south_2"
target = "file:///tmp/s.ior"
wsid = 8

[sink.jsonl]
path = "-"

[sink.nats]
url = "nats://127.0.0.1:4222"
stream = "FM"
)",
                                 "c.toml");
    EXPECT_EQ (c.state, "/tmp/c.db");
    EXPECT_EQ (c.listen, "127.0.0.1:7001");
    EXPECT_TRUE (c.bidir);
    EXPECT_EQ (c.http, "127.0.0.1:9100");
    EXPECT_EQ (c.spool_limit, 5000);
    EXPECT_EQ (c.tls_ca, "ca.pem");
    EXPECT_TRUE (c.tls_required);
    // The text has no timeout, so this is the default.
    EXPECT_EQ (c.timeout, 30);
    ASSERT_EQ (c.servers.size (), 2u);
    const auto &a = c.servers[0];
    EXPECT_EQ (a.name, "north-1");
    EXPECT_EQ (a.wsid, 7);
    EXPECT_EQ (a.user, "ops");
    EXPECT_EQ (a.terminal, "col");
    EXPECT_EQ (a.token_file, "/etc/tovufm/token");
    EXPECT_EQ (a.heartbeat.count (), 5);
    // The 0 written in the file is kept and not taken for "not set", which would give the 600 seen
    // in the second server.
    EXPECT_EQ (a.resync_every.count (), 0);
    EXPECT_EQ (a.conditions, (std::vector<std::string>{ "a", "b" }));
    // The level and fdn filters land in query as pairs of key and values, while condition has its
    // own field, hence 2 and not 3. Values become lists of strings: the integers [1, 2] turn into
    // "1" and "2", and the single string for fdn into a list of one.
    ASSERT_EQ (a.query.size (), 2u);
    EXPECT_EQ (a.query[0].first, "level");
    EXPECT_EQ (a.query[0].second, (std::vector<std::string>{ "1", "2" }));
    EXPECT_EQ (a.query[1].first, "fdn");
    EXPECT_EQ (a.query[1].second, (std::vector<std::string>{ "NE=1" }));
    const auto &b = c.servers[1];
    EXPECT_EQ (b.heartbeat.count (), 30);
    EXPECT_EQ (b.resync_every.count (), 600);
    EXPECT_TRUE (b.query.empty ());
    // Compares whole server entries: two that differ must be unequal, and one must equal itself.
    EXPECT_NE (a, b);
    EXPECT_EQ (b, b);
    EXPECT_TRUE (c.jsonl.enabled);
    EXPECT_EQ (c.jsonl.path, "-");
    EXPECT_TRUE (c.nats.enabled);
    EXPECT_EQ (c.nats.url, "nats://127.0.0.1:4222");
    EXPECT_EQ (c.nats.stream, "FM");
  }

  // An empty text is a valid configuration. A sink is off unless its table is there, and the state
  // path falls back to a fixed place.
  TEST (CollectorConfig, DefaultsWithoutSinksOrServers)
  {
    const auto c = parse_config ("", "empty.toml");
    EXPECT_TRUE (c.servers.empty ());
    EXPECT_FALSE (c.jsonl.enabled);
    EXPECT_FALSE (c.nats.enabled);
    EXPECT_EQ (c.state, "/var/lib/tovufm/collector.db");
    EXPECT_FALSE (c.bidir);
  }

  struct BadCase
  {
    std::string text;
    const char *message; // what () exactly; null: toml++'s own words after file and line
  };

  TEST (CollectorConfig, FaultsNameFileLineAndKey)
  {
    const std::string server = "[[server]]\nname = \"a\"\ntarget = \"t\"\nwsid = 1\n";
    // Each text should bring out one message. The server named "a b" also lacks its wsid, yet the
    // name is what must be reported, so the order of the checks matters as well.
    const BadCase cases[] = {
      { "state = 3\n", "f.toml:1: state: must be a string" },
      { "\nstat = \"x\"\n", "f.toml:2: stat: unknown key (did you mean 'state'?)" },
      { "listen = \"nowhere\"\n", "f.toml:1: listen: must be HOST:PORT" },
      { "http = \"h:99999\"\n", "f.toml:1: http: must be HOST:PORT" },
      { "state = \"x\"\nstate = \"y\"\n", nullptr },
      { "[[server]]\ntarget = \"t\"\n", "f.toml:1: server[0].name: missing" },
      { "[[server]]\nname = \"a\"\n", "f.toml:1: server[0].target: missing" },
      { "[[server]]\nname = \"a\"\ntarget = \"t\"\n", "f.toml:1: server[0].wsid: missing" },
      { "[[server]]\nname = \"a b\"\ntarget = \"t\"\n",
        "f.toml:2: server[0].name: only letters, digits, '-' and '_' (at most 64)" },
      { server + "heartbeat = 0\n", "f.toml:5: server[0].heartbeat: must be between 1 and 86400" },
      { server + "heartbeat = \"5\"\n", "f.toml:5: server[0].heartbeat: must be an integer" },
      { server + "levle = [1]\n",
        "f.toml:5: server[0].levle: unknown key (did you mean 'level'?)" },
      { server + "level = [1.5]\n",
        "f.toml:5: server[0].level: must be a string, an integer or a list of them" },
      { server + "tls-cert = \"c\"\n",
        "f.toml:5: server[0].tls-cert: set for all servers at the top of the file (one ORB "
        "serves them)" },
      { "tls-required = 1\n", "f.toml:1: tls-required: must be true or false" },
      { "bidir = \"yes\"\n", "f.toml:1: bidir: must be true or false" },
      { "spool-limit = 10\n", "f.toml:1: spool-limit: must be between 1000 and 1099511627776" },
      { server + server, "f.toml:6: server[1].name: \"a\" is configured twice" },
      { "server = 1\n", "f.toml:1: server: must be tables: [[server]]" },
      { "[sink.kafka]\n", "f.toml:1: sink.kafka: unknown key" },
      { "[sink.nats]\nstream = \"S\"\n", "f.toml:1: sink.nats.url: missing" },
      { "[sink.nats]\nurl = \"http://x\"\n",
        "f.toml:2: sink.nats.url: must start with nats:// or tls://" },
      { "[sink.jsonl]\npath = \"\"\n",
        "f.toml:2: sink.jsonl.path: must not be empty (\"-\" for standard output)" },
    };
    for (const auto &c : cases)
      {
        // Adds the configuration text to any failure in this round, as the cases have no names.
        SCOPED_TRACE (c.text);
        try
          {
            parse_config (c.text, "f.toml");
            // Not fatal, so the remaining cases still run after one is wrongly accepted.
            ADD_FAILURE () << "accepted";
          }
        catch (const ConfigError &e)
          {
            if (c.message)
              EXPECT_STREQ (e.what (), c.message);
            else
              EXPECT_EQ (std::string (e.what ()).rfind ("f.toml:2: ", 0), 0u) << e.what ();
          }
      }
  }

  // A file that cannot be read raises the same ConfigError as a fault inside one, so a caller
  // needs one handler. The message has the path but no line, since nothing was parsed.
  TEST (CollectorConfig, UnreadableFileIsNamed)
  {
    try
      {
        collector::load_config ("/nonexistent/c.toml");
        ADD_FAILURE () << "accepted";
      }
    catch (const ConfigError &e)
      {
        EXPECT_STREQ (e.what (), "/nonexistent/c.toml: cannot be read");
      }
  }

} // namespace
