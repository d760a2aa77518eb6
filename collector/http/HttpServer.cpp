/*
 * Binds a listening socket in the constructor, serves two read-only pages from a background thread
 * and joins that thread in the destructor. Both handlers compute their answer at request time from
 * the Metrics object, which is held by reference and so must outlive the server.
 */
#include "HttpServer.h"

#include <chrono>

#include <httplib.h>

namespace collector
{

  HttpServer::HttpServer (const std::string &hostport, Metrics &metrics,
                          std::function<std::string ()> problem)
    : server_ (std::make_unique<httplib::Server> ())
  {
    server_->Get ("/metrics", [&metrics] (const httplib::Request &, httplib::Response &res) {
      res.set_content (metrics.render (), "text/plain; version=0.0.4; charset=utf-8");
    });
    server_->Get ("/healthz",
                  [&metrics, problem] (const httplib::Request &, httplib::Response &res) {
                    // Runs on a thread of the HTTP library for each request, so the callback has
                    // to tolerate being called beside the rest of the program.
                    const std::string why = problem ();
                    std::string body = why.empty () ? "ok\n" : why + '\n';
                    for (const auto &[state, count] : metrics.states ())
                      body += state + ' ' + std::to_string (count) + '\n';
                    res.status = why.empty () ? 200 : 503;
                    res.set_content (body, "text/plain; charset=utf-8");
                  });
    // SO_REUSEADDR only: cpp-httplib's default SO_REUSEPORT would let a second collector
    // share the port and answer half the scrapes.
    server_->set_socket_options ([] (socket_t sock) {
      int yes = 1;
      setsockopt (sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // The last colon separates the port, so "[::1]:9100" splits into "[::1]" and 9100; the
    // brackets are then dropped for the bind.
    const auto colon = hostport.rfind (':');
    std::string host = hostport.substr (0, colon);
    if (host.size () > 2 && host.front () == '[' && host.back () == ']')
      host = host.substr (1, host.size () - 2);
    const int port = std::stoi (hostport.substr (colon + 1));
    // Port 0 lets the system choose and yields the number it chose; a failed bind ends as -1
    // either way.
    port_ = port == 0 ? server_->bind_to_any_port (host)
                      : (server_->bind_to_port (host, port) ? port : -1);
    // Thrown before the thread exists, so no joinable thread is left behind when construction
    // fails.
    if (port_ <= 0)
      throw HttpError ("http: cannot listen on " + hostport);
    thread_ = std::thread ([this] {
      server_->listen_after_bind ();
      // Set once the loop returns, so that the wait below also ends if listening fails at once.
      ended_ = true;
    });
    // A stop before the loop runs would be lost, and the loop would never end.
    while (!server_->is_running () && !ended_)
      std::this_thread::sleep_for (std::chrono::milliseconds (1));
  }

  HttpServer::~HttpServer ()
  {
    server_->stop ();
    thread_.join ();
  }

} // namespace collector
