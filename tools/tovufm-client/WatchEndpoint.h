// The collector's ORB: the client of the fault manager and the server of the consumer
// the supplier pushes to. The ORB's event loop runs on a thread of its own, so pushes
// arrive while the collector's own thread makes its calls.
#ifndef TOVUFM_CLIENT_WATCH_ENDPOINT_H
#define TOVUFM_CLIENT_WATCH_ENDPOINT_H

#include <string>
#include <thread>
#include <vector>

#include "TovufmC.h"
#include "tao/PortableServer/PortableServer.h"

namespace client
{

  class WatchEndpoint
  {
  public:
    /// Starts the ORB with @a orb_args (argv[0] first) listening on @a listen (HOST:PORT, "" for
    /// the ORB's default), activates @a consumer in the root POA and starts the event loop. A
    /// listen address that cannot be opened is a UsageError; nothing has been sent by then.
    WatchEndpoint (std::vector<std::string> orb_args, const std::string &listen,
                   PortableServer::Servant consumer);
    /// Ends the event loop, deactivates the consumer and destroys the ORB.
    ~WatchEndpoint ();
    WatchEndpoint (const WatchEndpoint &) = delete;
    WatchEndpoint &operator= (const WatchEndpoint &) = delete;

    CORBA::ORB_ptr orb () const { return orb_.in (); }
    Tovufm::AlarmConsumer_ptr consumer () const { return consumer_.in (); }

  private:
    void start (std::vector<std::string> orb_args, const std::string &listen,
                PortableServer::Servant consumer);
    void stop ();

    CORBA::ORB_var orb_;
    PortableServer::POA_var poa_;
    PortableServer::ObjectId_var consumer_id_;
    Tovufm::AlarmConsumer_var consumer_;
    std::thread event_loop_;
  };

  /// "HOST:PORT" ("[v6]:PORT" for IPv6) checked and turned into an ORB listen endpoint
  /// ("iiop://HOST:PORT"); a UsageError names what is wrong.
  std::string listen_endpoint (const std::string &listen);

} // namespace client

#endif
