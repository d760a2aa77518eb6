// A connection that carries requests both ways (bidirectional GIOP 1.2), as the client
// transport sees it: the server side reads every message that arrives on it, serves the
// requests and hands each Reply to the call waiting for it here; the client transport
// writes its requests through send_message and waits.
//
// Request ids of the two directions never meet: the side that opened the connection
// numbers its requests with even ids, the side that accepted it with odd ones, and a
// Reply is matched only against the requests this side sent.
#ifndef TAO_GIOP_BIDIR_CHANNEL_H
#define TAO_GIOP_BIDIR_CHANNEL_H

#include "giop/GIOP_Message_Buffer.h"
#include "giop/GIOP_Socket.h"
#include "tao/CDR.h"
#include "values/Deadline.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

namespace TAO
{
  namespace giop
  {
    class Bidir_Channel
    {
    public:
      enum class Wait
      {
        reply,         // the reply is in the buffer
        closed,        // the connection went before it came
        closed_unread, // the peer closed it with CloseConnection: the request was not acted
                       // on, and may go again on another connection
        timed_out,     // the deadline passed
      };

      /// @a opened_here: this side opened the connection (even request ids).
      explicit Bidir_Channel (bool opened_here);
      virtual ~Bidir_Channel ();
      Bidir_Channel (const Bidir_Channel &) = delete;
      Bidir_Channel &operator= (const Bidir_Channel &) = delete;

      /// Writes the first @a length octets of @a out, a whole request, by @a deadline.
      virtual Io_Status
      send_message (const TAO_OutputCDR &out, size_t length, const Deadline &deadline) = 0;
      /// "host:port" of the peer, for exceptions.
      virtual const std::string &where () const = 0;
      /// The descriptor, for giving up a call waiting on it (giop/GIOP_Call_Abandon.h).
      virtual int native_handle () = 0;
      /// It runs over TLS: only then may it carry a call that must go over TLS.
      virtual bool runs_over_tls () = 0;
      bool opened_here () const { return this->opened_here_; }

      CORBA::ULong next_request_id ()
      {
        return this->next_id_.fetch_add (2, std::memory_order_relaxed);
      }

      /// True the first time only: that request carries the connection's one-time
      /// service contexts (code sets, the ORB's bidirectional offer).
      bool first_request () { return !this->first_taken_.exchange (true); }

      /// Registers the request @a id before it is sent; false once the connection is
      /// closed.
      bool expect (CORBA::ULong id);
      /// Waits for the reply of @a id, which is then in @a reply (@a length octets, the
      /// GIOP header included); the request is forgotten in every case.
      Wait wait (CORBA::ULong id, const Deadline &deadline, Message_Buffer &reply, size_t &length);
      /// Forgets a request expected but not sent.
      void forget (CORBA::ULong id);

      /// From the reading side: the reply @a id, @a length octets in @a buffer, which
      /// the waiting call takes (@a buffer gets the call's empty one). False when no call
      /// waits for it (it gave up): the reply is dropped.
      bool deliver (CORBA::ULong id, Message_Buffer &buffer, size_t length);
      /// The connection is gone: every call waiting ends, and none can start. @a orderly:
      /// the peer said so with CloseConnection (the first reason given stands).
      void close (bool orderly = false);
      bool closed () const;
      /// Calls of ours wait for a reply on it.
      bool awaiting () const;

    private:
      /// One call waiting; woken alone when its reply arrives, so that many calls
      /// waiting on one connection do not all wake for each reply.
      struct Waiter
      {
        bool arrived = false;
        Message_Buffer reply;
        size_t length = 0;
        std::condition_variable wake;
      };

      bool const opened_here_;
      std::atomic<CORBA::ULong> next_id_;
      std::atomic<bool> first_taken_{ false };
      mutable std::mutex lock_;
      std::map<CORBA::ULong, Waiter> waiting_;
      bool closed_ = false;
      bool orderly_ = false;
    };
  }
}

#endif /* TAO_GIOP_BIDIR_CHANNEL_H */
