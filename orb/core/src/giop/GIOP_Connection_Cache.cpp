/*
 * Keeps the idle connections of each endpoint and does the work left over when the inline take ()
 * and give_back () cannot finish with an entry's atomic slot alone. Further connections then move
 * through the entry's list, under its lock. Where both locks are needed, the map's is taken before
 * an entry's. Retiring sets a flag and then empties slots and lists, so connections coming back
 * late are closed too.
 */
#include "giop/GIOP_Connection_Cache.h"

namespace TAO
{
  namespace giop
  {
    namespace
    {
      std::atomic<std::uint64_t> next_cache_id{ 1 };
    }

    Endpoint_Entry::~Endpoint_Entry ()
    {
      // The slot holds a raw pointer but owns the connection; those in the list free themselves.
      delete this->spare.exchange (nullptr);
    }

    Endpoint_Entry_Slot::~Endpoint_Entry_Slot ()
    {
      if (Endpoint_Entry *const e = this->entry_.load (std::memory_order_acquire))
        e->release ();
    }

    // Copies nothing: the slot is left empty, and the next call looks the entry up again.
    Endpoint_Entry_Slot &Endpoint_Entry_Slot::operator= (const Endpoint_Entry_Slot &)
    {
      // The endpoint changes: what it remembered was another one's.
      if (Endpoint_Entry *const e = this->entry_.exchange (nullptr))
        e->release ();
      return *this;
    }

    void Endpoint_Entry_Slot::remember (Endpoint_Entry &e) const
    {
      // Counted before it is published, so the slot never shows an entry it holds no count on.
      e.add_ref ();
      Endpoint_Entry *none = nullptr;
      if (!this->entry_.compare_exchange_strong (none, &e, std::memory_order_acq_rel))
        e.release (); // another thread remembered one first
    }

    Connection_Cache::Connection_Cache () : id_ (next_cache_id.fetch_add (1)) {}

    Connection_Cache::~Connection_Cache ()
    {
      // Entries still remembered by endpoints survive the release below, so they must be emptied
      // first.
      this->clear ();
      for (auto &kv : this->entries_)
        kv.second->release ();
    }

    Endpoint_Entry *Connection_Cache::find (const std::string &host, unsigned short port) const
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      auto const it = this->entries_.find (std::make_pair (host, port));
      return it == this->entries_.end () ? nullptr : it->second;
    }

    Endpoint_Entry &Connection_Cache::entry (const std::string &host, unsigned short port)
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      // A new key starts as null, which marks an entry still to be made; its initial count of 1 is
      // the map's.
      Endpoint_Entry *&slot = this->entries_[std::make_pair (host, port)];
      if (slot == nullptr)
        slot = new Endpoint_Entry (host, port, this->id_);
      return *slot;
    }

    Endpoint_Entry &Connection_Cache::entry_to_remember (const Endpoint &ep)
    {
      Endpoint_Entry &e = this->entry (ep.host, ep.port);
      // An endpoint remembers the entry of the first cache it is called through; called
      // through another (a reference read without an ORB, served by whichever is the
      // default), it is looked up by name each time.
      if (ep.entry.get () == nullptr)
        ep.entry.remember (e);
      return e;
    }

    std::unique_ptr<Connection> Connection_Cache::take_more (Endpoint_Entry &e)
    {
      std::lock_guard<std::mutex> guard (e.lock);
      if (e.more.empty ())
        return nullptr;
      // The most recently used one: the likeliest to be still open.
      std::unique_ptr<Connection> c = std::move (e.more.back ());
      e.more.pop_back ();
      return c;
    }

    thread_local Connection_Cache::Given Connection_Cache::last_given_ = { nullptr, nullptr };

    std::unique_ptr<Connection>
    Connection_Cache::take_own (Endpoint_Entry &e, const Connection *own)
    {
      // Only addresses are compared, since the connection at own may have been destroyed.
      std::lock_guard<std::mutex> guard (e.lock);
      for (auto i = e.more.begin (); i != e.more.end (); ++i)
        if (i->get () == own)
          {
            std::unique_ptr<Connection> c = std::move (*i);
            e.more.erase (i);
            return c;
          }
      return nullptr;
    }

    void
    Connection_Cache::give_back_more (Endpoint_Entry &e, std::unique_ptr<Connection> connection)
    {
      std::unique_ptr<Connection> surplus;
      {
        // clear () takes this lock after retire () has set retired_.
        std::lock_guard<std::mutex> guard (e.lock);
        // The 1 stands for the connection in the slot: with a limit of 8, the list takes a seventh
        // connection but not an eighth.
        if (!this->retired_.load () && e.more.size () + 1 < max_idle_per_endpoint)
          {
            e.more.push_back (std::move (connection));
            return;
          }
        surplus = std::move (connection);
      }
      // Closed outside the lock.
    }

    void Connection_Cache::clear ()
    {
      // Declared before the guard, so it is destroyed after the locks are released and the
      // connections close outside them.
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

    void Connection_Cache::retire ()
    {
      // The flag must come first: a connection given back between an earlier clear () and the flag
      // would stay in the cache.
      this->retired_.store (true);
      this->clear ();
    }

    size_t Connection_Cache::idle (const std::string &host, unsigned short port) const
    {
      Endpoint_Entry *const e = this->find (host, port);
      if (e == nullptr)
        return 0;
      std::lock_guard<std::mutex> guard (e->lock);
      // The lock covers the list only; the slot can change meanwhile, so the sum is a momentary
      // figure.
      return (e->spare.load () != nullptr ? 1 : 0) + e->more.size ();
    }
  }
}
