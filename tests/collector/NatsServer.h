// A nats-server with JetStream on 127.0.0.1 for one test, with its store in a directory the
// test gives, so that a server stopped and started again keeps its streams.
#ifndef TOVUFM_TESTS_COLLECTOR_NATS_SERVER_H
#define TOVUFM_TESTS_COLLECTOR_NATS_SERVER_H

#include <sys/types.h>

#include <string>
#include <vector>

namespace collector_test
{

  class NatsServer
  {
  public:
    /// The nats-server program, "" when it is not installed.
    static std::string program ();

    /// Starts on @a port (0: a free one) and waits until it takes connections.
    NatsServer (const std::string &store_dir, int port = 0);
    ~NatsServer ();

    void stop ();
    void start ();
    int port () const { return port_; }
    std::string url () const { return "nats://127.0.0.1:" + std::to_string (port_); }

  private:
    std::string store_dir_;
    int port_;
    pid_t pid_ = -1;
  };

  /// "subject id" (the Nats-Msg-Id) of every message of @a stream, in the stream's order,
  /// read straight from JetStream; empty when there is no such stream.
  std::vector<std::string> stream_messages (const std::string &url, const std::string &stream);

  /// A TCP port on 127.0.0.1 that was free a moment ago.
  int free_port ();

} // namespace collector_test

#endif
