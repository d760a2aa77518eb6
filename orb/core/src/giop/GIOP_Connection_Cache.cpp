#include "giop/GIOP_Connection_Cache.h"

namespace TAO
{
  namespace giop
  {
    Connection_Cache::Endpoint_Entry::~Endpoint_Entry ()
    {
      delete this->spare.exchange (nullptr);
    }

    Connection_Cache::~Connection_Cache ()
    {
      this->clear ();
    }

    Connection_Cache::Endpoint_Entry *
    Connection_Cache::find (const std::string &host, unsigned short port) const
    {
      Endpoint_Entry *const last = this->last_.load (std::memory_order_acquire);
      if (last != nullptr && last->port == port && last->host == host)
        return last;
      std::lock_guard<std::mutex> guard (this->lock_);
      auto const it = this->entries_.find (std::make_pair (host, port));
      return it == this->entries_.end () ? nullptr : it->second.get ();
    }

    Connection_Cache::Endpoint_Entry &
    Connection_Cache::entry (const std::string &host, unsigned short port)
    {
      Endpoint_Entry *e = this->find (host, port);
      if (e == nullptr)
        {
          std::lock_guard<std::mutex> guard (this->lock_);
          std::unique_ptr<Endpoint_Entry> &slot = this->entries_[std::make_pair (host, port)];
          if (!slot)
            slot.reset (new Endpoint_Entry (host, port));
          e = slot.get ();
        }
      this->last_.store (e, std::memory_order_release);
      return *e;
    }

    std::unique_ptr<Connection>
    Connection_Cache::take (const std::string &host, unsigned short port)
    {
      Endpoint_Entry &e = this->entry (host, port);
      if (Connection *c = e.spare.exchange (nullptr, std::memory_order_acq_rel))
        return std::unique_ptr<Connection> (c);
      std::lock_guard<std::mutex> guard (e.lock);
      if (e.more.empty ())
        return nullptr;
      // The most recently used one: the likeliest to be still open.
      std::unique_ptr<Connection> c = std::move (e.more.back ());
      e.more.pop_back ();
      return c;
    }

    void
    Connection_Cache::give_back (std::unique_ptr<Connection> connection)
    {
      if (this->retired_.load (std::memory_order_acquire))
        return;   // closed here
      Endpoint_Entry &e = this->entry (connection->host (), connection->port ());
      Connection *empty = nullptr;
      // Into the slot first, then the check (both sequentially consistent, as is
      // retire ()): a retire () the check misses empties the slot after it.
      if (e.spare.compare_exchange_strong (empty, connection.get ()))
        {
          connection.release ();
          if (this->retired_.load ())
            delete e.spare.exchange (nullptr);
          return;
        }
      std::unique_ptr<Connection> surplus;
      {
        // clear () takes this lock after retire () has set retired_.
        std::lock_guard<std::mutex> guard (e.lock);
        if (!this->retired_.load () && e.more.size () + 1 < max_idle_per_endpoint)
          {
            e.more.push_back (std::move (connection));
            return;
          }
        surplus = std::move (connection);
      }
      // Closed outside the lock.
    }

    void
    Connection_Cache::clear ()
    {
      std::vector<std::unique_ptr<Connection>> all;
      std::lock_guard<std::mutex> guard (this->lock_);
      for (auto &kv : this->entries_)
        {
          Endpoint_Entry &e = *kv.second;
          all.emplace_back (e.spare.exchange (nullptr));
          std::lock_guard<std::mutex> entry_guard (e.lock);
          for (auto &c : e.more)
            all.push_back (std::move (c));
          e.more.clear ();
        }
    }

    void
    Connection_Cache::retire ()
    {
      this->retired_.store (true);
      this->clear ();
    }

    size_t
    Connection_Cache::idle (const std::string &host, unsigned short port) const
    {
      Endpoint_Entry *const e = this->find (host, port);
      if (e == nullptr)
        return 0;
      std::lock_guard<std::mutex> guard (e->lock);
      return (e->spare.load () != nullptr ? 1 : 0) + e->more.size ();
    }
  }
}
