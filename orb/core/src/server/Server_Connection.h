// One client connection of the server side and the threads that serve it: they read its
// messages, dispatch requests to the object adapter, and write replies, LocateReplies,
// MessageError for bad framing, and CloseConnection when the connection is closed from
// this side.
//
// One thread serves a connection as long as its requests come one after another: it
// reads a request, runs the upcall and writes the reply itself. When every thread of the
// connection has been running an upcall for a while and the client has sent more (a
// client that sends several requests at once, or a callback over the connection whose
// request is under way), the server adds a thread (add_thread_if_blocked), up to a
// bound. A thread writing a reply is not in an upcall: a client that does not read its
// replies keeps one thread, until the write's deadline gives the connection up. A thread that finds
// another reading when its upcall is over ends. One thread reads at a time (read_lock_), one writes
// at a time (write_lock_); each has its own message and reply buffers.
//
// Closing from another thread (shutdown, eviction) and the serving threads agree under
// state_lock_: an idle connection gets CloseConnection at once; a busy one once the
// replies under way are written. A request read after CloseConnection went out is not
// run (the client may send it again, as GIOP allows).
//
// Bidirectional GIOP: the connection is also a giop::Bidir_Channel, so that calls of this
// ORB can go over it the other way, their replies handed over by the thread that reads
// them. That is so for a connection this side opened while offering bidirectional GIOP
// (the client transport gives it here), and for an accepted one once its client's offer
// was accepted; on any other, a Reply is a framing error as before.
#ifndef TAO_SRC_SERVER_SERVER_CONNECTION_H
#define TAO_SRC_SERVER_SERVER_CONNECTION_H

#include "giop/BiDir_Channel.h"
#include "giop/BiDir_Context.h"
#include "giop/GIOP_Fragment_Writer.h"
#include "server/Request_Message_Reader.h"
#include "server/Server_Socket.h"
#include "tao/CDR.h"
#include "tao/Lock_Held.h"

#include <atomic>
#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace TAO
{
  namespace server
  {
    class Server;
    struct Request_Header;

    class Server_Connection : public giop::Bidir_Channel,
                              public std::enable_shared_from_this<Server_Connection>
    {
    public:
      using Clock = std::chrono::steady_clock;

      Server_Connection (Server &server, int fd, unsigned id);
      /// A connection this side opened to @a peer ("host:port"), for bidirectional GIOP.
      Server_Connection (Server &server, giop::Socket &&socket, unsigned id,
                         const std::string &peer);
      /// The connection came to a TLS endpoint: its first thread runs the TLS handshake
      /// with @a context before reading. Called before start ().
      void use_tls (tls::Context &context) { this->tls_ = &context; }
      ~Server_Connection ();
      Server_Connection (const Server_Connection &) = delete;
      Server_Connection &operator= (const Server_Connection &) = delete;

      void start ();
      /// Waits for every thread of the connection.
      void join ();
      bool finished () const { return this->finished_.load (); }
      /// A request of this connection is being run.
      bool busy () const;
      /// Closed, or being closed, from this side.
      bool closing () const;
      Clock::time_point last_activity () const;

      /// Closes the connection from this side, courteously (see above).
      void close ();

      /// Adds a thread when every thread has been running an upcall (servant code, not
      /// the write of a reply) for @a patience and octets of a further message are
      /// waiting. Hands the threads that retired since
      /// the last call to @a retired, for the caller to join after its locks.
      void
      add_thread_if_blocked (std::chrono::milliseconds patience, std::vector<std::thread> &retired);

      // giop::Bidir_Channel
      giop::Io_Status
      send_message (const TAO_OutputCDR &out, size_t length, const Deadline &deadline) override;
      const std::string &where () const override { return this->where_; }
      int native_handle () override { return this->socket_.socket ().native_handle (); }
      bool runs_over_tls () override { return this->socket_.socket ().is_tls (); }
      /// Calls of this ORB may go over it from now on (an offer was accepted).
      void carry_requests () { this->carries_requests_.store (true); }
      bool carries_requests () const { return this->carries_requests_.load (); }

    private:
      /// What each serving thread has of its own. It is where its replies are sent: a
      /// large reply goes out in Fragments while the upcall writes it, under the write
      /// lock from its first Fragment to its last.
      struct Worker : giop::Message_Sink
      {
        explicit Worker (Server_Connection &connection);
        ~Worker () override;
        Worker (const Worker &) = delete;
        Worker &operator= (const Worker &) = delete;
        bool send (iovec *iov, int count) override;
        /// Lets go of the write lock (the reply is out, or given up).
        void end_reply ();

        Server_Connection &connection;
        std::unique_ptr<TAO_OutputCDR> reply;
        size_t reply_block_size;
        giop::Fragment_Writer fragments;
        std::unique_lock<std::mutex> writing;
        /// The request being served stays here, where it arrived, while another thread
        /// reads the next into its own.
        giop::Read_Buffer buffer;
        /// A reply to a call of ours (bidirectional GIOP), copied for the call to take.
        giop::Message_Buffer message;
        /// Reads the request in place.
        TAO_InputCDR in;
        /// In the servant's code (counted in upcalls_).
        bool in_upcall = false;
      };

      void serve ();
      /// The calling thread's Worker, kept by the connection for as long as the thread
      /// serves: what a thread holds is reachable from its connection (and so from the
      /// ORB), not from the thread's stack alone, even at a process exit that leaves
      /// connections open and their threads blocked.
      std::list<Worker>::iterator add_worker ();
      void remove_worker (std::list<Worker>::iterator w);
      /// Runs the TLS handshake if the connection needs one; false when it failed.
      bool secure ();
      /// Reads the next message into @a w (its body then read by w.in); false when the
      /// thread is to stop.
      bool read_next (Worker &w, giop::Message_Header &m);
      /// False: the connection is to be closed.
      bool handle (Worker &w, const giop::Message_Header &m);
      bool handle_request (Worker &w, const giop::Message_Header &m);
      bool handle_locate (Worker &w, const giop::Message_Header &m);
      /// A Reply to a request of ours (bidirectional GIOP).
      bool handle_reply (Worker &w, const giop::Message_Header &m);
      /// Keeps the listen points a client offers with a request, until a request to a POA
      /// with BiDirPolicy::BOTH accepts them (giop::Bidir_Routes).
      void note_offer (const Request_Header &h);
      void accept_offer_if_allowed (const Request_Header &h);
      /// Where a request's reply stands.
      enum class Reply
      {
        none,    // nothing to send (oneway, CancelRequest, ...)
        to_send, // written in the worker's reply stream
        sent,    // sent already, while the upcall was finishing
        failed   // sent already, and the write failed
      };
      class Connection_Request;
      class Upcall_Count;
      class Writing_Scope;
      void count_upcall (Worker &w, bool in);

      /// Runs the upcall; the reply is sent from it (reply_complete) or left in @a w's
      /// reply stream.
      Reply run_upcall (Worker &w, Request_Header &h, TAO_InputCDR &body, CORBA::Octet giop_minor);
      /// An IMP_LIMIT reply instead of one above the size limit; false when Fragments of
      /// it went out already and it can only be given up.
      bool limit_reply (Worker &w, const Request_Header &h, CORBA::Octet giop_minor) const;
      /// Sends @a w's reply when it is @a to_send and ends the request; false when the
      /// connection is to be closed.
      bool end_work (Worker &w, Reply r);
      bool send_reply (Worker &w);
      /// A larger reply buffer for a worker whose replies keep overflowing it.
      void fit_reply_buffer (Worker &w) const;
      /// The size of a worker's first reply block: a Fragment fits in it.
      size_t least_reply_block () const;
      /// Marks the connection broken and closing and sends MessageError (state_lock_ not
      /// held: the write may wait for a reply being written).
      void message_error (CORBA::Octet minor);
      /// Writes a message without body; @a held holds state_lock_.
      void
      send_bodiless_locked (const Held_Lock &held, giop::Message_Type type, CORBA::Octet minor);
      /// True, and the thread counted out, when it is one too many: another is reading.
      bool retire_if_spare ();
      void thread_exit ();

      static const unsigned max_threads = 16;

      Server &server_;
      unsigned id_;
      Server_Socket socket_;
      std::mutex read_lock_;
      Request_Message_Reader reader_;
      std::mutex write_lock_;
      std::atomic<bool> finished_;
      tls::Context *tls_ = nullptr;
      std::string where_;
      std::atomic<bool> carries_requests_{ false };
      /// An offer not yet accepted: its listen points (under state_lock_).
      std::atomic<bool> offer_pending_{ false };
      std::vector<giop::Listen_Point> offered_;

      mutable std::mutex state_lock_;
      std::vector<std::thread> threads_;
      std::list<Worker> workers_;
      /// Threads that retired (retire_if_spare) and are still to be joined.
      std::vector<std::thread::id> retired_;
      /// Changed under state_lock_; atomic so that a thread may look at it without the
      /// lock on the path of every request (retire_if_spare: usually one thread).
      std::atomic<unsigned> live_threads_{ 0 };
      unsigned dispatching_ = 0;
      /// Threads running servant code (not writing its reply), and since when the last
      /// began: counted without the lock as upcalls begin and end, read under it by
      /// add_thread_if_blocked, whose choice a count a moment old does not change.
      std::atomic<unsigned> upcalls_{ 0 };
      std::atomic<Clock::rep> upcall_started_{ 0 };
      /// A thread reads the next message (set without the lock, as above).
      std::atomic<bool> reading_{ false };
      bool closing_ = false;
      /// The client went, the framing is lost or a write failed: no reply can follow.
      bool broken_ = false;
      Clock::time_point last_activity_;
    };
  }
}

#endif /* TAO_SRC_SERVER_SERVER_CONNECTION_H */
