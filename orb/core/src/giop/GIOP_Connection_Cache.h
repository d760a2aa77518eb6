// Idle connections, per endpoint (host, port), shared by all threads of one ORB.
//
// A thread takes an idle connection for the length of one request and gives it back when
// the reply has been read whole; a connection in use is in no list, so no two requests
// ever share one and a reply can only reach the request it answers. More threads than
// idle connections simply open more; at most max_idle_per_endpoint are kept afterwards.
#ifndef TAO_GIOP_CONNECTION_CACHE_H
#define TAO_GIOP_CONNECTION_CACHE_H

#include "giop/GIOP_Connection.h"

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

      ~Connection_Cache ();

      /// An idle connection to the endpoint, or null.
      std::unique_ptr<Connection> take (const std::string &host, unsigned short port);

      /// Keeps @a connection for a later request (or closes it when enough are kept).
      void give_back (std::unique_ptr<Connection> connection);

      /// Closes every idle connection.
      void clear ();

      /// Idle connections held for the endpoint.
      size_t idle (const std::string &host, unsigned short port) const;

    private:
      // Ordered by (host, port); looked up with the caller's strings, so a lookup
      // allocates nothing.
      struct Key_Less
      {
        using is_transparent = void;
        using Key = std::pair<std::string, unsigned short>;
        using Ref = std::pair<const std::string &, unsigned short>;
        bool operator() (const Key &a, const Key &b) const { return a < b; }
        bool operator() (const Key &a, const Ref &b) const
        { return a.first < b.first || (a.first == b.first && a.second < b.second); }
        bool operator() (const Ref &a, const Key &b) const
        { return a.first < b.first || (a.first == b.first && a.second < b.second); }
      };
      using Idle_List = std::vector<std::unique_ptr<Connection>>;

      mutable std::mutex lock_;
      std::map<std::pair<std::string, unsigned short>, Idle_List, Key_Less> idle_;
    };
  }
}

#endif /* TAO_GIOP_CONNECTION_CACHE_H */
