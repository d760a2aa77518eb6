#include "server/Server_Connection.h"

#include "server/Reply_Writer.h"
#include "server/Request_Header.h"
#include "server/Server.h"
#include "tao/Server_Minor_Codes.h"
#include "tao/Object_Adapter_Hook.h"
#include "tao/SystemException.h"
#include "tao/UserException.h"

#include "ace/Log_Msg.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <vector>

namespace TAO
{
  namespace server
  {
    namespace
    {
      // fit_reply_buffer doubles from the first size towards the second: 8, 16, 32, 64, 128, 256
      // KiB, so five doublings at most.
      const size_t initial_reply_size = 8 * 1024;
      const size_t largest_reply_block = 256 * 1024;
      /// A client gets this long for its TLS handshake (omniORB's default too).
      const unsigned long tls_accept_timeout_ms = 10000;
    }

    Server_Connection::Worker::Worker (Server_Connection &c)
      : connection (c), reply_block_size (c.least_reply_block ()),
        fragments (c.server_.options ().fragment_size), writing (c.write_lock_, std::defer_lock),
        in (static_cast<const char *> (nullptr), 0, ACE_CDR::BYTE_ORDER_NATIVE, 1, 2,
            &c.server_.orb_core ())
    {
      this->reply.reset (new TAO_OutputCDR (this->reply_block_size));
      this->buffer.map_large_blocks ();
    }

    Server_Connection::Worker::~Worker ()
    {
      // The reader may still read into this buffer: it must not outlive it. A thread that
      // reads switches to its own buffer first, so only a short wait can find the lock
      // held while the reader is still here.
      for (;;)
        {
          if (this->connection.reader_.current_buffer () != &this->buffer)
            return;
          std::unique_lock<std::mutex> reading (this->connection.read_lock_, std::try_to_lock);
          if (reading.owns_lock ())
            {
              this->connection.reader_.forget_buffer (this->buffer);
              return;
            }
          std::this_thread::yield ();
        }
    }

    void Server_Connection::Worker::end_reply ()
    {
      if (this->writing.owns_lock ())
        this->writing.unlock ();
      this->fragments.end ();
    }

    /// The request as the object adapter sees it.
    class Server_Connection::Connection_Request : public Incoming_Request
    {
    public:
      Connection_Request (Server_Connection &connection, Worker &w, const Request_Header &h,
                          TAO_InputCDR &body, CORBA::Octet minor)
        : connection_ (connection), w_ (w), h_ (h), body_ (body), minor_ (minor)
      {
      }

      const char *object_key () const override { return this->h_.object_key; }
      size_t object_key_length () const override { return this->h_.object_key_length; }
      const char *operation () const override { return this->h_.operation; }
      size_t operation_length () const override { return this->h_.operation_length; }
      bool response_expected () const override { return this->h_.response_expected; }
      TAO_InputCDR &incoming () override { return this->body_; }

      TAO_OutputCDR &reply () override
      {
        TAO_OutputCDR &out = *this->w_.reply;
        begin_reply (out, this->minor_, this->h_.request_id, giop::Reply_Status::no_exception);
        // A large reply leaves in Fragments as the servant's values are written.
        if (this->h_.response_expected)
          this->w_.fragments.begin (out, this->w_, this->minor_, this->h_.request_id,
                                    this->connection_.server_.options ().max_message_size);
        this->started_ = true;
        return out;
      }

      void reply_complete () override
      {
        if (!this->h_.response_expected || this->state_ != Reply::to_send)
          return;
        if (!this->started_)
          this->reply ();
        this->state_ = this->connection_.limit_reply (this->w_, this->h_, this->minor_)
                           && this->connection_.send_reply (this->w_)
                         ? Reply::sent
                         : Reply::failed;
      }

      bool started () const { return this->started_; }
      /// The reply left already: nothing the upcall does from now on changes it.
      bool answered () const { return this->state_ != Reply::to_send; }
      /// Answers with what @a write writes instead of the reply begun, unless the reply
      /// left already; when Fragments of it left, the reply can only be given up (and its
      /// connection with it: the client cannot tell a message cut short).
      template <typename Write> void replace (Write write)
      {
        if (this->answered ())
          return;
        if (this->w_.fragments.streaming () || this->w_.fragments.failed ())
          this->state_ = Reply::failed;
        else
          write ();
      }
      void give_up () { this->state_ = Reply::failed; }
      Reply state () const { return this->h_.response_expected ? this->state_ : Reply::none; }

    private:
      Server_Connection &connection_;
      Worker &w_;
      const Request_Header &h_;
      TAO_InputCDR &body_;
      CORBA::Octet minor_;
      bool started_ = false;
      Reply state_ = Reply::to_send;
    };

    Server_Connection::Server_Connection (Server &server, int fd, unsigned id)
      : giop::Bidir_Channel (false), server_ (server), id_ (id), socket_ (fd),
        reader_ (socket_, server.read_limits (), server.request_budget ()), finished_ (false),
        where_ ("server connection " + std::to_string (id)), last_activity_ (Clock::now ())
    {
    }

    Server_Connection::Server_Connection (Server &server, giop::Socket &&socket, unsigned id,
                                          const std::string &peer)
      : giop::Bidir_Channel (true), server_ (server), id_ (id), socket_ (std::move (socket)),
        reader_ (socket_, server.read_limits (), server.request_budget ()), finished_ (false),
        where_ (peer), carries_requests_ (true), last_activity_ (Clock::now ())
    {
    }

    Server_Connection::~Server_Connection ()
    {
      this->join ();
    }

    void Server_Connection::start ()
    {
      std::lock_guard<std::mutex> guard (this->state_lock_);
      ++this->live_threads_;
      try
        {
          this->threads_.emplace_back ([this] { this->serve (); });
        }
      catch (const std::exception &)
        {
          // Out of threads: the client is turned away, the server goes on.
          --this->live_threads_;
          this->broken_ = this->closing_ = true;
          this->socket_.close_io ();
          this->finished_ = true;
        }
    }

    void Server_Connection::join ()
    {
      std::vector<std::thread> threads;
      {
        std::lock_guard<std::mutex> guard (this->state_lock_);
        threads.swap (this->threads_);
      }
      for (std::thread &t : threads)
        if (t.joinable () && t.get_id () != std::this_thread::get_id ())
          t.join ();
        else if (t.joinable ())
          t.detach ();
    }

    bool Server_Connection::busy () const
    {
      {
        std::lock_guard<std::mutex> guard (this->state_lock_);
        if (this->dispatching_ != 0)
          return true;
      }
      // A call of ours waiting for its reply keeps it too.
      return this->awaiting ();
    }

    bool Server_Connection::closing () const
    {
      std::lock_guard<std::mutex> guard (this->state_lock_);
      return this->closing_;
    }

    Server_Connection::Clock::time_point Server_Connection::last_activity () const
    {
      std::lock_guard<std::mutex> guard (this->state_lock_);
      return this->last_activity_;
    }

    /// A reply written from inside its upcall (reply_complete) is not counted as the
    /// upcall while it is written.
    class Server_Connection::Writing_Scope
    {
    public:
      Writing_Scope (Server_Connection &c, Worker &w) : c_ (c), w_ (w), upcall_ (w.in_upcall)
      {
        if (this->upcall_)
          this->c_.count_upcall (this->w_, false);
      }
      ~Writing_Scope ()
      {
        if (this->upcall_)
          this->c_.count_upcall (this->w_, true);
      }
      Writing_Scope (const Writing_Scope &) = delete;
      Writing_Scope &operator= (const Writing_Scope &) = delete;

    private:
      Server_Connection &c_;
      Worker &w_;
      bool const upcall_;
    };

    bool Server_Connection::Worker::send (iovec *iov, int count)
    {
      Writing_Scope scope (this->connection, *this);
      // Held from a reply's first Fragment to its last: another reply must not come
      // between them.
      if (!this->writing.owns_lock ())
        this->writing.lock ();
      return this->connection.socket_.send_all (
        iov, count, Deadline::after_ms (this->connection.server_.send_timeout_ms ()));
    }

    void Server_Connection::send_bodiless_locked (const Held_Lock &held, giop::Message_Type type,
                                                  CORBA::Octet minor)
    {
      assert_held (held, this->state_lock_);
      char header[giop::header_size];
      giop::write_bodiless_header (header, minor, type);
      std::lock_guard<std::mutex> guard (this->write_lock_);
      this->socket_.send_nowait (header, sizeof header);
    }

    void Server_Connection::message_error (CORBA::Octet minor)
    {
      {
        std::lock_guard<std::mutex> guard (this->state_lock_);
        this->broken_ = true;
        if (this->closing_)
          return;
        this->closing_ = true;
      }
      // Not under state_lock_: a reply may be in the middle of its write, for as long as
      // its deadline, and the acceptor must not wait for it.
      char header[giop::header_size];
      giop::write_bodiless_header (header, minor, giop::Message_Type::message_error);
      std::lock_guard<std::mutex> guard (this->write_lock_);
      this->socket_.send_nowait (header, sizeof header);
    }

    void Server_Connection::close ()
    {
      Held_Lock guard (this->state_lock_);
      if (this->closing_)
        return;
      this->closing_ = true;
      if (this->dispatching_ == 0)
        {
          this->send_bodiless_locked (guard, giop::Message_Type::close_connection,
                                      this->reader_.last_minor ());
          this->socket_.close_io ();
          this->reader_.give_up ();
        }
    }

    void Server_Connection::add_thread_if_blocked (std::chrono::milliseconds patience,
                                                   std::vector<std::thread> &retired)
    {
      std::lock_guard<std::mutex> guard (this->state_lock_);
      // A thread that ended without being joined would keep its stack.
      for (std::thread::id id : this->retired_)
        for (auto t = this->threads_.begin (); t != this->threads_.end (); ++t)
          if (t->get_id () == id)
            {
              retired.push_back (std::move (*t));
              this->threads_.erase (t);
              break;
            }
      this->retired_.clear ();
      // Only upcalls that block earn a thread: one writing a reply its client does not
      // read waits for its deadline, and another thread would only wait behind it.
      if (this->closing_ || this->reading_ || this->upcalls_ < this->live_threads_
          || this->live_threads_ >= max_threads
          || Clock::now () - Clock::time_point (Clock::duration (this->upcall_started_.load ()))
               < patience)
        return;
      // Nobody reads now, so the reader may be asked what it holds.
      std::unique_lock<std::mutex> reading (this->read_lock_, std::try_to_lock);
      if (!reading.owns_lock () || (!this->reader_.holds_more () && !this->socket_.readable ()))
        return;
      reading.unlock ();
      if (!this->server_.take_spare_thread ())
        return;
      ++this->live_threads_;
      try
        {
          this->threads_.emplace_back ([this] { this->serve (); });
        }
      catch (const std::exception &)
        {
          // Out of threads: the threads there are serve on.
          --this->live_threads_;
          this->server_.give_back_spare_thread ();
        }
    }

    bool Server_Connection::read_next (Worker &w, giop::Message_Header &m)
    {
      std::lock_guard<std::mutex> reading (this->read_lock_);
      this->reading_ = true;
      Read_Status const s = this->reader_.read (m, w.in, w.buffer);
      {
        std::lock_guard<std::mutex> guard (this->state_lock_);
        this->reading_ = false;
        if (s == Read_Status::message)
          {
            if (this->closing_)
              return false;
            ++this->dispatching_;
            this->last_activity_ = Clock::now ();
            return true;
          }
        this->broken_ = true;
      }
      // No reply can come any more: calls of ours waiting for one end now.
      giop::Bidir_Channel::close ();
      if (s != Read_Status::closed && s != Read_Status::truncated)
        {
          if (this->server_.debug_level () > 0)
            ACE_DEBUG ((LM_DEBUG,
                        ACE_TEXT ("TAO (%P|%t) - server connection %u: bad ")
                          ACE_TEXT ("framing (%d), MessageError\n"),
                        this->id_, static_cast<int> (s)));
          this->message_error (this->reader_.last_minor ());
        }
      return false;
    }

    bool Server_Connection::retire_if_spare ()
    {
      // The usual connection has one thread: nothing to look at under the lock.
      if (this->live_threads_.load (std::memory_order_relaxed) < 2)
        return false;
      std::lock_guard<std::mutex> guard (this->state_lock_);
      if (this->live_threads_ < 2 || !this->reading_)
        return false;
      // Counted out in the same step, so that the reading thread is the last to go.
      --this->live_threads_;
      this->server_.give_back_spare_thread ();
      this->retired_.push_back (std::this_thread::get_id ());
      return true;
    }

    void Server_Connection::thread_exit ()
    {
      bool last = false;
      bool close_now = false;
      {
        std::lock_guard<std::mutex> guard (this->state_lock_);
        last = --this->live_threads_ == 0;
        if (!last)
          this->server_.give_back_spare_thread ();
        // A connection closed courteously waits for the replies still under way; one
        // that broke stops every thread of it now.
        close_now = this->broken_ || this->dispatching_ == 0;
      }
      if (close_now)
        this->socket_.close_io ();
      if (!last)
        return;
      giop::Bidir_Channel::close ();
      if (this->server_.debug_level () > 0)
        ACE_DEBUG ((LM_DEBUG, ACE_TEXT ("TAO (%P|%t) - server connection %u closed\n"), this->id_));
      this->finished_ = true;
      this->server_.connection_finished ();
    }

    void Server_Connection::serve ()
    {
      if (!this->secure ())
        {
          this->thread_exit ();
          return;
        }
      std::list<Worker>::iterator const self = this->add_worker ();
      Worker &w = *self;
      for (;;)
        {
          giop::Message_Header m;
          if (!this->read_next (w, m))
            break;
          if (!this->handle (w, m))
            break;
          if (this->retire_if_spare ())
            {
              this->remove_worker (self);
              return;
            }
        }
      this->remove_worker (self);
      this->thread_exit ();
    }

    std::list<Server_Connection::Worker>::iterator Server_Connection::add_worker ()
    {
      std::lock_guard<std::mutex> guard (this->state_lock_);
      return this->workers_.emplace (this->workers_.end (), *this);
    }

    void Server_Connection::remove_worker (std::list<Worker>::iterator w)
    {
      std::list<Worker> gone;
      {
        std::lock_guard<std::mutex> guard (this->state_lock_);
        gone.splice (gone.begin (), this->workers_, w);
      }
      // Destroyed after the lock: it may wait a moment for the reader to let go of its
      // buffer.
    }

    bool Server_Connection::secure ()
    {
      // Only the first thread finds it to do: others start once requests have come.
      std::lock_guard<std::mutex> reading (this->read_lock_);
      if (this->tls_ == nullptr || this->socket_.socket ().is_tls ())
        return true;
      Deadline const d = Deadline::after_ms (tls_accept_timeout_ms);
      if (this->socket_.socket ().accept_tls (
            *this->tls_, "of server connection " + std::to_string (this->id_), d))
        return true;
      std::lock_guard<std::mutex> guard (this->state_lock_);
      this->broken_ = true;
      return false;
    }

    bool Server_Connection::handle (Worker &w, const giop::Message_Header &m)
    {
      switch (m.type)
        {
        case giop::Message_Type::request:
          return this->handle_request (w, m);
        case giop::Message_Type::locate_request:
          return this->handle_locate (w, m);
        case giop::Message_Type::reply:
          if (this->carries_requests ())
            return this->handle_reply (w, m);
          this->end_work (w, Reply::none);
          this->message_error (m.minor);
          return false;
        case giop::Message_Type::cancel_request:
          // Requests are read in turn and fragments follow their message: the request
          // cancelled has been answered already, or is about to be. The reply stands;
          // GIOP lets the client ignore it.
          return this->end_work (w, Reply::none);
        case giop::Message_Type::close_connection:
        case giop::Message_Type::message_error:
          {
            // Our requests it did not answer it did not act on (GIOP's CloseConnection).
            if (m.type == giop::Message_Type::close_connection)
              giop::Bidir_Channel::close (true);
            this->end_work (w, Reply::none);
            std::lock_guard<std::mutex> guard (this->state_lock_);
            this->broken_ = true;
            return false;
          }
        default:
          {
            // Replies and the like have no business on a server's connection.
            this->end_work (w, Reply::none);
            this->message_error (m.minor);
            return false;
          }
        }
    }

    bool Server_Connection::end_work (Worker &w, Reply r)
    {
      // The time is taken before the reply leaves: a client that has its reply may go on
      // to another connection before this thread gets the lock, and idleness must follow
      // the order in which clients were answered.
      Clock::time_point const answered = Clock::now ();
      bool const sent = r == Reply::to_send ? this->send_reply (w) : r != Reply::failed;
      w.end_reply ();
      if (r != Reply::none)
        fit_reply_buffer (w);
      Held_Lock guard (this->state_lock_);
      --this->dispatching_;
      this->last_activity_ = answered;
      if (!sent)
        {
          this->closing_ = this->broken_ = true;
          return false;
        }
      if (this->closing_)
        {
          // The last reply under way is out: now the CloseConnection the close asked for.
          if (this->dispatching_ == 0)
            {
              this->send_bodiless_locked (guard, giop::Message_Type::close_connection,
                                          this->reader_.last_minor ());
              this->socket_.close_io ();
            }
          return false;
        }
      return true;
    }

    void Server_Connection::count_upcall (Worker &w, bool in)
    {
      w.in_upcall = in;
      if (in)
        {
          this->upcall_started_.store (Clock::now ().time_since_epoch ().count ());
          ++this->upcalls_;
        }
      else
        --this->upcalls_;
    }

    /// Counts the servant's code running on a thread of the connection.
    class Server_Connection::Upcall_Count
    {
    public:
      Upcall_Count (Server_Connection &c, Worker &w) : c_ (c), w_ (w)
      {
        this->c_.count_upcall (this->w_, true);
      }
      ~Upcall_Count () { this->c_.count_upcall (this->w_, false); }
      Upcall_Count (const Upcall_Count &) = delete;
      Upcall_Count &operator= (const Upcall_Count &) = delete;

    private:
      Server_Connection &c_;
      Worker &w_;
    };

    bool Server_Connection::send_reply (Worker &w)
    {
      Writing_Scope writing (*this, w);
      TAO_OutputCDR &cdr = *w.reply;
      // A Fragment that could not be sent leaves nothing to finish.
      if (w.fragments.failed ())
        return false;
      finish_message (cdr);
      bool const sent = giop::send_octets (cdr, cdr.total_length (), w);
      w.end_reply ();
      return sent;
    }

    size_t Server_Connection::least_reply_block () const
    {
      // Room for a whole Fragment and the value that crosses the threshold, so that a
      // large reply is cut before its stream grows another block.
      size_t const fragment = this->server_.options ().fragment_size;
      size_t const wanted = fragment == 0 ? 0 : fragment + 1024;
      return std::max (initial_reply_size, std::min (wanted, largest_reply_block));
    }

    void Server_Connection::fit_reply_buffer (Worker &w) const
    {
      // Replies that keep overflowing the first block get a larger one.
      size_t const total = w.reply->total_length ();
      if (total > w.reply_block_size && w.reply_block_size < largest_reply_block)
        {
          while (w.reply_block_size < total && w.reply_block_size < largest_reply_block)
            w.reply_block_size *= 2;
          w.reply.reset (new TAO_OutputCDR (w.reply_block_size));
        }
    }

    bool Server_Connection::limit_reply (Worker &w, const Request_Header &h,
                                         CORBA::Octet giop_minor) const
    {
      TAO_OutputCDR &reply = *w.reply;
      if (w.fragments.message_size (reply) <= this->server_.options ().max_message_size)
        return true;
      if (w.fragments.streaming ())
        return false;
      write_exception_reply (reply, giop_minor, h.request_id, giop::Reply_Status::system_exception,
                             CORBA::IMP_LIMIT (minor::reply_too_large, CORBA::COMPLETED_YES));
      return true;
    }

    Server_Connection::Reply
    Server_Connection::run_upcall (Worker &w, Request_Header &h, TAO_InputCDR &body,
                                   CORBA::Octet giop_minor)
    {
      TAO_OutputCDR &reply = *w.reply;
      Connection_Request request (*this, w, h, body, giop_minor);
      // An exception after the reply left (reply_complete) has no one to go to.
      try
        {
          try
            {
              Upcall_Scope scope (this->server_);
              Upcall_Count counting (*this, w);
              Object_Adapter_Hook *adapter = this->server_.adapter ();
              if (adapter == nullptr)
                throw CORBA::OBJECT_NOT_EXIST (minor::no_adapter, CORBA::COMPLETED_NO);
              adapter->dispatch (request);
              if (!request.started ())
                request.reply ();
            }
          catch (const CORBA::SystemException &ex)
            {
              request.replace ([&] {
                write_exception_reply (reply, giop_minor, h.request_id,
                                       giop::Reply_Status::system_exception, ex);
              });
            }
          catch (const CORBA::UserException &ex)
            {
              request.replace ([&] {
                write_exception_reply (reply, giop_minor, h.request_id,
                                       giop::Reply_Status::user_exception, ex);
              });
            }
          catch (const Location_Forward &forward)
            {
              request.replace (
                [&] { write_forward_reply (reply, giop_minor, h.request_id, forward.target ()); });
            }
          catch (...)
            {
              request.replace ([&] {
                write_exception_reply (
                  reply, giop_minor, h.request_id, giop::Reply_Status::system_exception,
                  CORBA::UNKNOWN (minor::servant_exception, CORBA::COMPLETED_MAYBE));
              });
            }
          if (!request.answered () && !this->limit_reply (w, h, giop_minor))
            request.give_up ();
        }
      catch (...)
        {
          // An exception that could not be written (out of memory): a bare UNKNOWN.
          request.replace ([&] {
            write_exception_reply (
              reply, giop_minor, h.request_id, giop::Reply_Status::system_exception,
              CORBA::UNKNOWN (minor::servant_exception, CORBA::COMPLETED_MAYBE));
          });
        }
      if (this->server_.debug_level () > 1)
        ACE_DEBUG ((LM_DEBUG,
                    ACE_TEXT ("TAO (%P|%t) - server connection %u: request %u ")
                      ACE_TEXT ("<%C> answered, %u octets\n"),
                    this->id_, h.request_id, h.operation,
                    static_cast<unsigned> (reply.total_length ())));
      return request.state ();
    }

    bool Server_Connection::handle_request (Worker &w, const giop::Message_Header &mh)
    {
      TAO_InputCDR &cdr = w.in;
      Request_Header h;
      Header_Result const r = read_request_header (cdr, mh.minor, h);
      if (r == Header_Result::no_request_id)
        {
          this->end_work (w, Reply::none);
          this->message_error (mh.minor);
          return false;
        }
      Reply reply = h.response_expected ? Reply::to_send : Reply::none;
      // A broken oneway is dropped: nobody waits for its MARSHAL.
      if (r == Header_Result::malformed && reply == Reply::to_send)
        write_exception_reply (*w.reply, mh.minor, h.request_id,
                               giop::Reply_Status::system_exception,
                               CORBA::MARSHAL (minor::bad_request_header, CORBA::COMPLETED_NO));
      else if (r == Header_Result::ok)
        {
          if (h.bidir_offer != nullptr && mh.minor == 2)
            this->note_offer (h);
          if (this->offer_pending_.load (std::memory_order_relaxed))
            this->accept_offer_if_allowed (h);
          reply = this->run_upcall (w, h, cdr, mh.minor);
        }
      return this->end_work (w, reply);
    }

    bool Server_Connection::handle_locate (Worker &w, const giop::Message_Header &mh)
    {
      TAO_InputCDR &cdr = w.in;
      Request_Header h;
      if (read_locate_header (cdr, mh.minor, h) != Header_Result::ok)
        {
          this->end_work (w, Reply::none);
          this->message_error (mh.minor);
          return false;
        }
      bool here = false;
      CORBA::Object_var forward;
      try
        {
          Object_Adapter_Hook *adapter = this->server_.adapter ();
          here = adapter != nullptr && adapter->locate (h.object_key, h.object_key_length);
        }
      catch (const Location_Forward &f)
        {
          forward = CORBA::Object::_duplicate (f.target ());
        }
      catch (...)
        {
          here = false;
        }
      write_locate_reply (*w.reply, mh.minor, h.request_id,
                          forward.in () != nullptr ? Locate_Status::object_forward
                          : here                   ? Locate_Status::object_here
                                                   : Locate_Status::unknown_object,
                          forward.in ());
      return this->end_work (w, Reply::to_send);
    }

    bool Server_Connection::handle_reply (Worker &w, const giop::Message_Header &m)
    {
      // Bidirectional GIOP is 1.2: the request id is the first field after the header.
      size_t const body = w.in.length ();
      if (m.minor != 2 || body < 4)
        {
          this->end_work (w, Reply::none);
          this->message_error (m.minor);
          return false;
        }
      CORBA::ULong const id = giop::read_ulong (w.in.rd_ptr (), m.little_endian ());
      // The waiting call takes the reply whole, header included, in a buffer of its own:
      // this thread's read buffer goes on with the next message.
      size_t const length = giop::header_size + body;
      w.message.reserve (length, 0, length);
      char *const out = w.message.data ();
      giop::write_bodiless_header (out, m.minor, m.type);
      out[6] = static_cast<char> (m.flags);
      for (int i = 0; i < 4; ++i)
        out[8 + i] =
          static_cast<char> (m.little_endian () ? body >> (8 * i) : body >> (24 - 8 * i));
      std::memcpy (out + giop::header_size, w.in.rd_ptr (), body);
      bool const taken = this->deliver (id, w.message, length);
      if (!taken && this->server_.debug_level () > 0)
        ACE_DEBUG ((LM_DEBUG,
                    ACE_TEXT ("TAO (%P|%t) - server connection %u: reply %u for no call ")
                      ACE_TEXT ("waiting, dropped\n"),
                    this->id_, static_cast<unsigned> (id)));
      return this->end_work (w, Reply::none);
    }

    giop::Io_Status Server_Connection::send_message (const TAO_OutputCDR &out, size_t length,
                                                     const Deadline &deadline)
    {
      std::vector<iovec> iov;
      size_t left = length;
      for (const ACE_Message_Block *b = out.begin (); b != nullptr && left != 0; b = b->cont ())
        {
          size_t const n = b->length () < left ? b->length () : left;
          if (n != 0)
            iov.push_back (iovec{ const_cast<char *> (b->rd_ptr ()), n });
          left -= n;
        }
      {
        std::lock_guard<std::mutex> guard (this->state_lock_);
        if (this->closing_ || this->broken_)
          return giop::Io_Status::closed;
      }
      bool sent = false;
      {
        std::lock_guard<std::mutex> guard (this->write_lock_);
        sent = this->socket_.send_all (iov.data (), static_cast<int> (iov.size ()), deadline);
      }
      if (sent)
        return giop::Io_Status::ok;
      // Part of a request may have gone: the framing is lost, the connection with it.
      {
        std::lock_guard<std::mutex> guard (this->state_lock_);
        this->broken_ = this->closing_ = true;
      }
      this->socket_.close_io ();
      return deadline.expired () ? giop::Io_Status::timed_out : giop::Io_Status::failed;
    }

    void Server_Connection::note_offer (const Request_Header &h)
    {
      if (this->carries_requests ())
        return;
      std::vector<giop::Listen_Point> points;
      // A client that would name many addresses names at most this many.
      static const size_t max_offered = 16;
      if (!giop::decode_bidir_context (h.bidir_offer, h.bidir_offer_length, points)
          || points.empty () || points.size () > max_offered)
        {
          if (this->server_.debug_level () > 0)
            ACE_DEBUG ((LM_DEBUG,
                        ACE_TEXT ("TAO (%P|%t) - server connection %u: bidirectional ")
                          ACE_TEXT ("offer not understood, ignored\n"),
                        this->id_));
          return;
        }
      std::lock_guard<std::mutex> guard (this->state_lock_);
      this->offered_ = std::move (points);
      this->offer_pending_.store (true);
    }

    void Server_Connection::accept_offer_if_allowed (const Request_Header &h)
    {
      // Requests in clear never earn a route when this ORB requires TLS.
      if (this->server_.options ().tls.required && !this->socket_.socket ().is_tls ())
        return;
      Object_Adapter_Hook *adapter = this->server_.adapter ();
      if (adapter == nullptr || !adapter->accepts_bidir (h.object_key, h.object_key_length))
        return;
      std::vector<giop::Listen_Point> points;
      {
        std::lock_guard<std::mutex> guard (this->state_lock_);
        if (!this->offer_pending_.exchange (false))
          return; // another thread accepted it
        points.swap (this->offered_);
      }
      giop::Bidir_Routes *const routes = this->server_.bidir_routes ();
      if (routes == nullptr)
        return;
      this->carry_requests ();
      routes->add (points, this->shared_from_this ());
      if (this->server_.debug_level () > 0)
        for (const giop::Listen_Point &p : points)
          ACE_DEBUG ((LM_DEBUG,
                      ACE_TEXT ("TAO (%P|%t) - server connection %u: bidirectional, ")
                        ACE_TEXT ("calls to %C:%u go over it\n"),
                      this->id_, p.host.c_str (), static_cast<unsigned> (p.port)));
    }
  }
}
