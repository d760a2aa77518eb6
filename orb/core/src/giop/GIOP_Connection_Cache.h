// Idle connections, per endpoint (host, port), shared by all threads of one ORB.
//
// A thread takes an idle connection for the length of one request and gives it back when
// the reply has been read whole; a connection in use is in no list, so no two requests
// ever share one and a reply can only reach the request it answers. More threads than
// idle connections simply open more; at most max_idle_per_endpoint are kept afterwards.
//
// The common case costs no lock and no string-keyed lookup: an endpoint of a reference
// remembers its entry here (Endpoint_Entry_Slot) from its first call on, and each entry
// keeps one idle connection in a slot that is taken and filled with an atomic exchange.
// Only the further idle connections of an endpoint used by several threads at once sit
// in a list under the entry's lock; the map of entries is locked only when an endpoint is
// met for the first time by a reference, or by a connection being opened.
//
// A thread takes back the connection it gave back last, when it is still idle, before
// any other. Each connection then stays with one calling thread, and so does the server
// thread that serves it (a thread per connection, as omniORB's and ours): the scheduler
// sees pairs of threads that wake each other, and mostly wakes each on the CPU of the
// other. Handed to whichever thread came next, a connection made each client thread wake
// a different server thread call after call, and the wake-ups went to idle CPUs instead,
// a CPU idling and a cross-CPU wake-up paid on many calls.
//
// Entries are counted: the cache holds one as long as it lives, and so does each endpoint
// that remembers it. An entry that outlives its cache (a reference kept after its ORB was
// destroyed) holds no connection: the cache empties every entry when it retires or goes.
#ifndef TAO_GIOP_CONNECTION_CACHE_H
#define TAO_GIOP_CONNECTION_CACHE_H

#include "giop/GIOP_Client.h"
#include "giop/GIOP_Connection.h"

#include <atomic>
#include <cassert>
#include <cstdint>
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
    /// The idle connections of one endpoint.
    class Endpoint_Entry
    {
    public:
      Endpoint_Entry (const std::string &h, unsigned short p, std::uint64_t cache)
        : host (h), port (p), cache_id (cache)
      {
      }
      Endpoint_Entry (const Endpoint_Entry &) = delete;
      Endpoint_Entry &operator= (const Endpoint_Entry &) = delete;

      void add_ref ()
      {
        [[maybe_unused]] auto const before =
          this->refcount_.fetch_add (1, std::memory_order_relaxed);
        assert (before != 0); // a count is taken only from one already held
      }
      void release ()
      {
        auto const before = this->refcount_.fetch_sub (1, std::memory_order_acq_rel);
        assert (before != 0); // each count is given back once
        if (before == 1)
          delete this;
      }

      std::string const host;
      unsigned short const port;
      /// The cache the entry belongs to (Connection_Cache::id ()).
      std::uint64_t const cache_id;
      /// One idle connection, taken and filled without a lock.
      std::atomic<Connection *> spare{ nullptr };
      std::mutex lock;
      std::vector<std::unique_ptr<Connection>> more; // the others, under lock

    private:
      ~Endpoint_Entry ();
      std::atomic<unsigned long> refcount_{ 1 };
    };

    class Connection_Cache
    {
    public:
      static const size_t max_idle_per_endpoint = 8;

      Connection_Cache ();
      ~Connection_Cache ();
      Connection_Cache (const Connection_Cache &) = delete;
      Connection_Cache &operator= (const Connection_Cache &) = delete;

      /// Tells caches apart for the endpoints that remember an entry: unique in the
      /// process, never reused.
      std::uint64_t id () const { return this->id_; }

      /// The entry of @a ep: the one it remembers, or else the one of its host and port
      /// (made on first use), which it remembers from now on.
      Endpoint_Entry &entry (const Endpoint &ep)
      {
        Endpoint_Entry *const e = ep.entry.get ();
        if (e != nullptr && e->cache_id == this->id_)
          return *e;
        return this->entry_to_remember (ep);
      }
      /// The entry of the endpoint (host, port), made on first use.
      Endpoint_Entry &entry (const std::string &host, unsigned short port);

      /// An idle connection to the entry's endpoint, or null.
      std::unique_ptr<Connection> take (Endpoint_Entry &e)
      {
        if (last_given_.entry == &e)
          {
            // Compared, never followed: the connection may be gone.
            Connection *expected = last_given_.connection;
            if (e.spare.compare_exchange_strong (expected, nullptr))
              return std::unique_ptr<Connection> (expected);
            if (std::unique_ptr<Connection> c = this->take_own (e, last_given_.connection))
              return c;
          }
        if (Connection *c = e.spare.exchange (nullptr, std::memory_order_acq_rel))
          return std::unique_ptr<Connection> (c);
        return this->take_more (e);
      }

      /// Keeps @a connection for a later request (or closes it when enough are kept).
      /// The usual case, inline: the entry's slot is free.
      void give_back (std::unique_ptr<Connection> connection)
      {
        if (this->retired_.load (std::memory_order_acquire))
          return; // closed here
        assert (connection != nullptr && connection->entry != nullptr);
        Endpoint_Entry &e = *connection->entry;
        last_given_ = Given{ &e, connection.get () };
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
        this->give_back_more (e, std::move (connection));
      }

      /// Closes every idle connection.
      void clear ();

      /// Closes every idle connection, and from now on every one given back.
      void retire ();

      /// Idle connections held for the endpoint.
      size_t idle (const std::string &host, unsigned short port) const;

    private:
      Endpoint_Entry &entry_to_remember (const Endpoint &ep);
      std::unique_ptr<Connection> take_more (Endpoint_Entry &e);
      /// give_back () when the entry's slot is taken: into its list.
      void give_back_more (Endpoint_Entry &e, std::unique_ptr<Connection> connection);
      /// @a own out of the entry's list, or null when it is not there.
      std::unique_ptr<Connection> take_own (Endpoint_Entry &e, const Connection *own);

      /// The connection the calling thread gave back last, and its entry.
      struct Given
      {
        const Endpoint_Entry *entry;
        Connection *connection;
      };
      /// Initial-exec: read on every call without the call __tls_get_addr costs.
      static thread_local Given last_given_ __attribute__ ((tls_model ("initial-exec")));
      Endpoint_Entry *find (const std::string &host, unsigned short port) const;

      std::uint64_t const id_;
      mutable std::mutex lock_; // of the map
      std::map<std::pair<std::string, unsigned short>, Endpoint_Entry *> entries_;
      std::atomic<bool> retired_{ false };
    };
  }
}

#endif /* TAO_GIOP_CONNECTION_CACHE_H */
