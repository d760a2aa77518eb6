// Which open bidirectional connection a call to an address goes over: the connections
// this ORB opened while offering bidirectional GIOP (under the address they were opened
// to), and the connections a client opened to this ORB with an accepted offer (under
// each listen point that connection offered, and only that connection's). A connection
// that closes is no route any more.
#ifndef TAO_GIOP_BIDIR_ROUTES_H
#define TAO_GIOP_BIDIR_ROUTES_H

#include "giop/BiDir_Channel.h"
#include "giop/BiDir_Context.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace TAO
{
  namespace giop
  {
    class Bidir_Routes
    {
    public:
      /// No route was ever added: a call need not look (one relaxed load).
      bool none () const { return !this->used_.load (std::memory_order_relaxed); }

      /// The open connection for (@a host, @a port), or null.
      std::shared_ptr<Bidir_Channel> find (const std::string &host, unsigned short port);

      /// Calls to (@a host, @a port) go over @a channel from now on (while it is open).
      void add (const std::string &host, unsigned short port,
                const std::shared_ptr<Bidir_Channel> &channel);
      void
      add (const std::vector<Listen_Point> &points, const std::shared_ptr<Bidir_Channel> &channel);

    private:
      using Key = std::pair<std::string, unsigned short>;
      std::atomic<bool> used_{ false };
      std::mutex lock_;
      std::map<Key, std::weak_ptr<Bidir_Channel>> routes_;
    };

    /// The server side as the client transport asks it to serve a connection it opened
    /// for requests the other way (implemented in the server layer).
    class Bidir_Host
    {
    public:
      virtual ~Bidir_Host () = default;
      /// The BiDirIIOPServiceContext data naming this ORB's listen points.
      virtual std::string offer () = 0;
      /// Serves @a socket, just opened to @a host:@a port: requests that come on it are
      /// dispatched, replies to ours handed to the channel returned. Null when the
      /// server side cannot take it (shut down).
      virtual std::shared_ptr<Bidir_Channel>
      adopt (Socket &socket, const std::string &host, unsigned short port) = 0;
    };
  }
}

#endif /* TAO_GIOP_BIDIR_ROUTES_H */
