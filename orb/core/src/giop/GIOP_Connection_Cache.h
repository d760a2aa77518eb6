// Idle connections, per endpoint (host, port), shared by all threads of one ORB.
//
// A thread takes an idle connection for the length of one request and gives it back when
// the reply has been read whole; a connection in use is in no list, so no two requests
// ever share one and a reply can only reach the request it answers. More threads than
// idle connections simply open more; at most max_idle_per_endpoint are kept afterwards.
//
// The common case costs no lock and no string-keyed lookup: the endpoint last used is
// remembered, and each endpoint keeps one idle connection in a slot that is taken and
// filled with an atomic exchange. Only the further idle connections of an endpoint used by
// several threads at once sit in a list under the endpoint's lock; the map of endpoints is
// locked only when an endpoint is met for the first time.
#ifndef TAO_GIOP_CONNECTION_CACHE_H
#define TAO_GIOP_CONNECTION_CACHE_H

#include "giop/GIOP_Connection.h"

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
    class Connection_Cache
    {
    public:
      static const size_t max_idle_per_endpoint = 8;

      Connection_Cache () = default;
      ~Connection_Cache ();
      Connection_Cache (const Connection_Cache &) = delete;
      Connection_Cache &operator= (const Connection_Cache &) = delete;

      /// An idle connection to the endpoint, or null.
      std::unique_ptr<Connection> take (const std::string &host, unsigned short port);

      /// Keeps @a connection for a later request (or closes it when enough are kept).
      void give_back (std::unique_ptr<Connection> connection);

      /// Closes every idle connection.
      void clear ();

      /// Closes every idle connection, and from now on every one given back.
      void retire ();

      /// Idle connections held for the endpoint.
      size_t idle (const std::string &host, unsigned short port) const;

    private:
      struct Endpoint_Entry
      {
        Endpoint_Entry (const std::string &h, unsigned short p) : host (h), port (p) {}
        ~Endpoint_Entry ();

        std::string const host;
        unsigned short const port;
        /// One idle connection, taken and filled without a lock.
        std::atomic<Connection *> spare { nullptr };
        std::mutex lock;
        std::vector<std::unique_ptr<Connection>> more;   // the others, under lock
      };

      /// The endpoint's entry, made on first use; entries live as long as the cache.
      Endpoint_Entry &entry (const std::string &host, unsigned short port);
      Endpoint_Entry *find (const std::string &host, unsigned short port) const;

      mutable std::mutex lock_;   // of the map
      std::map<std::pair<std::string, unsigned short>, std::unique_ptr<Endpoint_Entry>> entries_;
      std::atomic<Endpoint_Entry *> last_ { nullptr };
      std::atomic<bool> retired_ { false };
    };
  }
}

#endif /* TAO_GIOP_CONNECTION_CACHE_H */
