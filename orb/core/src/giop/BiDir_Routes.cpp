/*
 * Keeps a locked map from address to channel that holds weak references, so a route does not keep
 * its connection alive; find hands out a shared one and removes dead entries as it meets them.
 */
#include "giop/BiDir_Routes.h"

namespace TAO
{
  namespace giop
  {
    std::shared_ptr<Bidir_Channel> Bidir_Routes::find (const std::string &host, unsigned short port)
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      auto const it = this->routes_.find (Key (host, port));
      if (it == this->routes_.end ())
        return nullptr;
      std::shared_ptr<Bidir_Channel> c = it->second.lock ();
      if (c == nullptr || c->closed ())
        {
          // Gone: an offer of a connection that closed is forgotten.
          this->routes_.erase (it);
          return nullptr;
        }
      return c;
    }

    void Bidir_Routes::add (const std::string &host, unsigned short port,
                            const std::shared_ptr<Bidir_Channel> &channel)
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      // Never reset, so none () stays false even after the last route is erased.
      this->used_.store (true, std::memory_order_relaxed);
      // A later channel for the same address replaces the earlier one.
      this->routes_[Key (host, port)] = channel;
    }

    void Bidir_Routes::add (const std::vector<Listen_Point> &points,
                            const std::shared_ptr<Bidir_Channel> &channel)
    {
      // The lock is taken per point, so another thread may find some of the points before the rest
      // are added.
      for (const Listen_Point &p : points)
        this->add (p.host, p.port, channel);
    }
  }
}
