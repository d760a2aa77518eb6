#include "giop/GIOP_Connection_Cache.h"

namespace TAO
{
  namespace giop
  {
    Connection_Cache::~Connection_Cache ()
    {
      this->clear ();
    }

    std::unique_ptr<Connection>
    Connection_Cache::take (const std::string &host, unsigned short port)
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      auto const it = this->idle_.find (Key_Less::Ref (host, port));
      if (it == this->idle_.end () || it->second.empty ())
        return nullptr;
      // The most recently used one: the likeliest to be still open.
      std::unique_ptr<Connection> c = std::move (it->second.back ());
      it->second.pop_back ();
      return c;
    }

    void
    Connection_Cache::give_back (std::unique_ptr<Connection> connection)
    {
      std::unique_ptr<Connection> surplus;
      {
        std::lock_guard<std::mutex> guard (this->lock_);
        auto it = this->idle_.find (Key_Less::Ref (connection->host (), connection->port ()));
        if (it == this->idle_.end ())
          it = this->idle_.emplace (std::make_pair (connection->host (), connection->port ()),
                                    Idle_List ()).first;
        if (it->second.size () < max_idle_per_endpoint)
          {
            it->second.push_back (std::move (connection));
            return;
          }
        surplus = std::move (connection);
      }
      // Closed outside the lock.
    }

    void
    Connection_Cache::clear ()
    {
      decltype (this->idle_) all;
      {
        std::lock_guard<std::mutex> guard (this->lock_);
        all.swap (this->idle_);
      }
    }

    size_t
    Connection_Cache::idle (const std::string &host, unsigned short port) const
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      auto const it = this->idle_.find (Key_Less::Ref (host, port));
      return it == this->idle_.end () ? 0 : it->second.size ();
    }
  }
}
