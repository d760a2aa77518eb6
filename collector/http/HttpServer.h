// /metrics (Prometheus text) and /healthz on the configured HTTP address, served by a
// thread of cpp-httplib's own. /healthz answers 200 "ok" while the state can be written
// and 503 with the reason when not; both list the servers by state.
#ifndef TOVUFM_COLLECTOR_HTTP_SERVER_H
#define TOVUFM_COLLECTOR_HTTP_SERVER_H

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "Metrics.h"

namespace httplib
{
  class Server;
}

namespace collector
{

  class HttpError : public std::runtime_error
  {
  public:
    using std::runtime_error::runtime_error;
  };

  class HttpServer
  {
  public:
    /// Listens on @a hostport ("HOST:PORT", port 0 for any); HttpError when it cannot.
    /// @a problem: "" while healthy, else why not.
    HttpServer (const std::string &hostport, Metrics &metrics,
                std::function<std::string ()> problem);
    ~HttpServer ();

    int port () const { return port_; }

  private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::atomic<bool> ended_{ false };
    std::thread thread_;
  };

} // namespace collector

#endif
