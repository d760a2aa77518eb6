// The collector's configuration: one TOML file whose keys are the command-line client's long
// option names (without the dashes). Everything is checked when the file is read, so that a
// daemon that starts has nothing left to refuse later.
#ifndef TOVUFM_COLLECTOR_CONFIG_H
#define TOVUFM_COLLECTOR_CONFIG_H

#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace collector
{

  /// A fault in the configuration; what () reads "FILE:LINE: KEY: problem" (without LINE
  /// when the file has none to point at, such as a missing key).
  class ConfigError : public std::runtime_error
  {
  public:
    using std::runtime_error::runtime_error;
  };

  /// One option of a query, as the client's option of that name takes it ("level" with
  /// { "1", "2" }): numbers in the file become their decimal text.
  using QueryOption = std::pair<std::string, std::vector<std::string>>;

  struct ServerConfig
  {
    std::string name; // letters, digits, '-' and '_': a token of a NATS subject
    std::string target;
    long wsid = 0;
    std::string domain;
    std::string user;
    long userid = 0;
    std::string terminal;
    std::string token_file;
    std::chrono::seconds heartbeat{ 30 };
    std::chrono::seconds resync_every{ 600 }; // 0: no periodic resynchronisation
    long page_size = 500;
    std::vector<std::string> conditions;
    std::vector<QueryOption> query; // in the order of the file

    bool operator== (const ServerConfig &o) const;
    bool operator!= (const ServerConfig &o) const { return !(*this == o); }
  };

  struct JsonlSinkConfig
  {
    bool enabled = false;
    std::string path = "-"; // "-": standard output
  };

  struct NatsSinkConfig
  {
    bool enabled = false;
    std::string url;
    std::string stream = "TOVUFM";
    std::chrono::seconds duplicate_window{ 120 };
  };

  struct Config
  {
    std::string file; // where it was read from
    std::string state = "/var/lib/tovufm/collector.db";
    std::string listen; // HOST:PORT of the consumer; "" for the ORB's default
    /// Bidirectional GIOP: servers that accept it push over the collector's connection.
    bool bidir = false;
    std::string http; // HOST:PORT of /metrics and /healthz; "" for none
    /// Events in the log that a sink has not delivered: past this, pushes are refused and
    /// the subscriptions withdrawn until the sinks have caught up to half of it.
    long long spool_limit = 1000000;
    /// Seconds a call to a server may take (the ORB's round trip time-out); 0: no limit.
    long timeout = 30;
    /// TLS of the one ORB all sessions share, as the client's --tls-* options.
    std::string tls_ca;
    std::string tls_cert;
    std::string tls_key;
    bool tls_required = false;
    std::vector<ServerConfig> servers;
    JsonlSinkConfig jsonl;
    NatsSinkConfig nats;
  };

  /// Reads and checks @a path; throws ConfigError.
  Config load_config (const std::string &path);
  /// The same for a text already read; @a file names it in messages.
  Config parse_config (const std::string &text, const std::string &file);

  /// The names of the query options a server takes (without dashes).
  const std::vector<std::string> &query_option_names ();

} // namespace collector

#endif
