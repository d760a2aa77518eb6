// The octets the server side holds for requests still arriving, over all its connections,
// within one bound (-ORBMaxServerBufferedBytes). Each connection's reader is a Holder: it
// asks before its read-ahead block grows past the usual size for a message in progress,
// and lets go once the message is whole (or the connection failed).
//
// When a request needs more than the bound leaves, the largest holder gives way: its
// connection is closed, and the request waits, by its reader's deadline, for the octets to
// be given back. When the request's own connection is the largest holder, it is the one
// closed. So clients that send large requests and never finish them hold the bound at
// most, while requests that fit the usual block (almost all) never wait.
#ifndef TAO_SRC_SERVER_REQUEST_BUDGET_H
#define TAO_SRC_SERVER_REQUEST_BUDGET_H

#include "giop/GIOP_Message_Reader.h"

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

namespace TAO
{
  namespace server
  {
    class Request_Budget
    {
    public:
      explicit Request_Budget (size_t limit) : limit_ (limit) {}
      Request_Budget (const Request_Budget &) = delete;
      Request_Budget &operator= (const Request_Budget &) = delete;

      /// The octets held now.
      size_t held () const;

      class Holder : public giop::Read_Quota
      {
      public:
        explicit Holder (Request_Budget &budget) : budget_ (budget) {}
        ~Holder () override;
        Holder (const Holder &) = delete;
        Holder &operator= (const Holder &) = delete;

        bool hold (size_t octets, const Deadline &deadline) override;
        /// Gives back all the holder holds.
        void release ();
        /// Its connection is being closed: a wait of its for room ends at once, failing.
        void give_up ();

      protected:
        /// Closes the holder's connection, so that its reader fails and releases (called
        /// with the budget's lock held: it must not wait).
        virtual void evict () = 0;

      private:
        friend class Request_Budget;
        Request_Budget &budget_;
        size_t held_ = 0;
        bool evicted_ = false;
      };

    private:
      bool hold (Holder &h, size_t octets, const Deadline &deadline);
      void release (Holder &h);
      void give_up (Holder &h);
      /// Closes holders other than @a h, largest first, until @a octets more for @a h
      /// fit once they have released; false when @a h holds the most.
      bool make_room_locked (Holder &h, size_t octets);
      /// Waits for a release by @a deadline; false when it passed.
      bool wait_locked (std::unique_lock<std::mutex> &guard, const Deadline &deadline);

      size_t const limit_;
      mutable std::mutex lock_;
      std::condition_variable released_;
      size_t total_ = 0;
      /// Those holding any octets.
      std::vector<Holder *> holders_;
    };
  }
}

#endif /* TAO_SRC_SERVER_REQUEST_BUDGET_H */
