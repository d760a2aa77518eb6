#include "server/Server_Connection.h"

#include "server/Reply_Writer.h"
#include "server/Request_Header.h"
#include "server/Server.h"
#include "server/Server_Minor_Codes.h"
#include "tao/Object_Adapter_Hook.h"
#include "tao/ORB_Core.h"
#include "tao/SystemException.h"
#include "tao/UserException.h"

#include "ace/Log_Msg.h"

#include <vector>

namespace TAO
{
  namespace server
  {
    namespace
    {
      const size_t initial_reply_size = 8 * 1024;
      const size_t largest_reply_block = 256 * 1024;

      /// The request as the object adapter sees it.
      class Connection_Request : public Incoming_Request
      {
      public:
        Connection_Request (const Request_Header &h, TAO_InputCDR &body, TAO_OutputCDR &reply,
                            CORBA::Octet minor)
          : h_ (h), body_ (body), reply_ (reply), minor_ (minor)
        {}

        const char *object_key () const override { return this->h_.object_key; }
        size_t object_key_length () const override { return this->h_.object_key_length; }
        const char *operation () const override { return this->h_.operation; }
        size_t operation_length () const override { return this->h_.operation_length; }
        bool response_expected () const override { return this->h_.response_expected; }
        TAO_InputCDR &incoming () override { return this->body_; }

        TAO_OutputCDR &reply () override
        {
          begin_reply (this->reply_, this->minor_, this->h_.request_id,
                       giop::Reply_Status::no_exception);
          this->started_ = true;
          return this->reply_;
        }

        bool started () const { return this->started_; }

      private:
        const Request_Header &h_;
        TAO_InputCDR &body_;
        TAO_OutputCDR &reply_;
        CORBA::Octet minor_;
        bool started_ = false;
      };
    }

    Server_Connection::Server_Connection (Server &server, int fd, unsigned id)
      : server_ (server), id_ (id), socket_ (fd),
        reader_ (socket_, server.orb_core ().options ().max_message_size),
        reply_ (new TAO_OutputCDR (initial_reply_size)),
        reply_block_size_ (initial_reply_size), finished_ (false),
        last_activity_ (std::chrono::steady_clock::now ())
    {
    }

    Server_Connection::~Server_Connection ()
    {
      this->join ();
    }

    void
    Server_Connection::start ()
    {
      this->thread_ = std::thread ([this] { this->serve (); });
    }

    void
    Server_Connection::join ()
    {
      if (this->thread_.joinable () && this->thread_.get_id () != std::this_thread::get_id ())
        this->thread_.join ();
    }

    bool
    Server_Connection::busy () const
    {
      std::lock_guard<std::mutex> guard (this->state_lock_);
      return this->busy_;
    }

    bool
    Server_Connection::closing () const
    {
      std::lock_guard<std::mutex> guard (this->state_lock_);
      return this->closing_;
    }

    std::chrono::steady_clock::time_point
    Server_Connection::last_activity () const
    {
      std::lock_guard<std::mutex> guard (this->state_lock_);
      return this->last_activity_;
    }

    void
    Server_Connection::note_activity ()
    {
      std::lock_guard<std::mutex> guard (this->state_lock_);
      this->last_activity_ = std::chrono::steady_clock::now ();
    }

    void
    Server_Connection::send_bodiless (giop::Message_Type type, CORBA::Octet minor)
    {
      char header[giop::header_size];
      giop::write_bodiless_header (header, minor, type);
      this->socket_.send_nowait (header, sizeof header);
    }

    void
    Server_Connection::close ()
    {
      std::lock_guard<std::mutex> guard (this->state_lock_);
      if (this->closing_)
        return;
      this->closing_ = true;
      if (!this->busy_)
        {
          this->send_bodiless (giop::Message_Type::close_connection, this->reader_.last_minor ());
          this->socket_.close_io ();
        }
    }

    void
    Server_Connection::serve ()
    {
      int const debug = this->server_.orb_core ().debug_level ();
      for (;;)
        {
          Request_Message m;
          Read_Status const s = this->reader_.read (m);
          if (s == Read_Status::closed || s == Read_Status::truncated)
            break;
          if (s != Read_Status::message)
            {
              if (debug > 0)
                ACE_DEBUG ((LM_DEBUG, ACE_TEXT ("TAO (%P|%t) - server connection %u: bad ")
                            ACE_TEXT ("framing (%d), MessageError\n"), this->id_,
                            static_cast<int> (s)));
              std::lock_guard<std::mutex> guard (this->state_lock_);
              if (!this->closing_)
                {
                  this->closing_ = true;
                  this->send_bodiless (giop::Message_Type::message_error,
                                       this->reader_.last_minor ());
                }
              break;
            }
          this->note_activity ();
          if (!this->handle (m))
            break;
        }
      this->socket_.close_io ();
      if (debug > 0)
        ACE_DEBUG ((LM_DEBUG, ACE_TEXT ("TAO (%P|%t) - server connection %u closed\n"),
                    this->id_));
      this->finished_ = true;
      this->server_.connection_finished ();
    }

    bool
    Server_Connection::handle (const Request_Message &m)
    {
      switch (m.header.type)
        {
        case giop::Message_Type::request:
          return this->handle_request (m);
        case giop::Message_Type::locate_request:
          return this->handle_locate (m);
        case giop::Message_Type::cancel_request:
          return this->handle_cancel (m);
        case giop::Message_Type::close_connection:
        case giop::Message_Type::message_error:
          return false;
        default:
          {
            // Replies and the like have no business on a server's connection.
            std::lock_guard<std::mutex> guard (this->state_lock_);
            if (!this->closing_)
              {
                this->closing_ = true;
                this->send_bodiless (giop::Message_Type::message_error, m.header.minor);
              }
            return false;
          }
        }
    }

    bool
    Server_Connection::begin_work ()
    {
      std::lock_guard<std::mutex> guard (this->state_lock_);
      if (this->closing_)
        return false;
      this->busy_ = true;
      return true;
    }

    bool
    Server_Connection::end_work (bool send)
    {
      bool const sent = !send || this->send_reply ();
      std::lock_guard<std::mutex> guard (this->state_lock_);
      this->busy_ = false;
      this->last_activity_ = std::chrono::steady_clock::now ();
      if (!sent)
        {
          this->closing_ = true;
          return false;
        }
      if (this->closing_)
        {
          this->send_bodiless (giop::Message_Type::close_connection, this->reader_.last_minor ());
          return false;
        }
      return true;
    }

    bool
    Server_Connection::send_reply ()
    {
      TAO_OutputCDR &cdr = *this->reply_;
      finish_message (cdr);
      std::vector<iovec> iov;
      for (const ACE_Message_Block *b = cdr.begin (); b != nullptr; b = b->cont ())
        if (b->length () != 0)
          iov.push_back (iovec { const_cast<char *> (b->rd_ptr ()), b->length () });
      size_t const total = cdr.total_length ();
      bool const sent = this->socket_.send_all (
        iov.data (), static_cast<int> (iov.size ()),
        giop::Deadline::after_ms (this->server_.send_timeout_ms ()));
      // Replies that keep overflowing the first block get a larger one.
      if (total > this->reply_block_size_ && this->reply_block_size_ < largest_reply_block)
        {
          while (this->reply_block_size_ < total && this->reply_block_size_ < largest_reply_block)
            this->reply_block_size_ *= 2;
          this->reply_.reset (new TAO_OutputCDR (this->reply_block_size_));
        }
      return sent;
    }

    void
    Server_Connection::run_upcall (Request_Header &h, TAO_InputCDR &body,
                                   CORBA::Octet giop_minor)
    {
      TAO_OutputCDR &reply = *this->reply_;
      Connection_Request request (h, body, reply, giop_minor);
      try
        {
          try
            {
              Upcall_Scope scope (this->server_);
              Object_Adapter_Hook *adapter = this->server_.adapter ();
              if (adapter == nullptr)
                throw CORBA::OBJECT_NOT_EXIST (minor::no_adapter, CORBA::COMPLETED_NO);
              adapter->dispatch (request);
              if (!request.started ())
                request.reply ();
            }
          catch (const CORBA::SystemException &ex)
            {
              write_exception_reply (reply, giop_minor, h.request_id,
                                     giop::Reply_Status::system_exception, ex);
            }
          catch (const CORBA::UserException &ex)
            {
              write_exception_reply (reply, giop_minor, h.request_id,
                                     giop::Reply_Status::user_exception, ex);
            }
          catch (...)
            {
              write_exception_reply (reply, giop_minor, h.request_id,
                                     giop::Reply_Status::system_exception,
                                     CORBA::UNKNOWN (minor::servant_exception,
                                                     CORBA::COMPLETED_MAYBE));
            }
          if (reply.total_length () > this->server_.orb_core ().options ().max_message_size)
            write_exception_reply (reply, giop_minor, h.request_id,
                                   giop::Reply_Status::system_exception,
                                   CORBA::IMP_LIMIT (minor::reply_too_large,
                                                     CORBA::COMPLETED_YES));
        }
      catch (...)
        {
          // An exception that could not be written (out of memory): a bare UNKNOWN.
          write_exception_reply (reply, giop_minor, h.request_id,
                                 giop::Reply_Status::system_exception,
                                 CORBA::UNKNOWN (minor::servant_exception,
                                                 CORBA::COMPLETED_MAYBE));
        }
      if (this->server_.orb_core ().debug_level () > 1)
        ACE_DEBUG ((LM_DEBUG, ACE_TEXT ("TAO (%P|%t) - server connection %u: request %u ")
                    ACE_TEXT ("<%C> answered, %u octets\n"), this->id_, h.request_id,
                    h.operation, static_cast<unsigned> (reply.total_length ())));
    }

    bool
    Server_Connection::handle_request (const Request_Message &m)
    {
      const giop::Message_Header &mh = m.header;
      TAO_InputCDR cdr (m.data, m.length, mh.byte_order (), 1, mh.minor,
                        &this->server_.orb_core ());
      cdr.skip_bytes (giop::header_size);
      Request_Header h;
      Header_Result const r = read_request_header (cdr, mh.minor, h);
      if (r == Header_Result::no_request_id)
        {
          std::lock_guard<std::mutex> guard (this->state_lock_);
          if (!this->closing_)
            {
              this->closing_ = true;
              this->send_bodiless (giop::Message_Type::message_error, mh.minor);
            }
          return false;
        }
      if (!this->begin_work ())
        return false;
      if (r == Header_Result::malformed)
        write_exception_reply (*this->reply_, mh.minor, h.request_id,
                               giop::Reply_Status::system_exception,
                               CORBA::MARSHAL (minor::bad_request_header, CORBA::COMPLETED_NO));
      else
        this->run_upcall (h, cdr, mh.minor);
      return this->end_work (h.response_expected);
    }

    bool
    Server_Connection::handle_locate (const Request_Message &m)
    {
      const giop::Message_Header &mh = m.header;
      TAO_InputCDR cdr (m.data, m.length, mh.byte_order (), 1, mh.minor,
                        &this->server_.orb_core ());
      cdr.skip_bytes (giop::header_size);
      Request_Header h;
      if (read_locate_header (cdr, mh.minor, h) != Header_Result::ok)
        {
          std::lock_guard<std::mutex> guard (this->state_lock_);
          if (!this->closing_)
            {
              this->closing_ = true;
              this->send_bodiless (giop::Message_Type::message_error, mh.minor);
            }
          return false;
        }
      if (!this->begin_work ())
        return false;
      bool here = false;
      try
        {
          Object_Adapter_Hook *adapter = this->server_.adapter ();
          here = adapter != nullptr && adapter->locate (h.object_key, h.object_key_length);
        }
      catch (...)
        {
          here = false;
        }
      write_locate_reply (*this->reply_, mh.minor, h.request_id,
                          here ? Locate_Status::object_here : Locate_Status::unknown_object);
      return this->end_work (true);
    }

    bool
    Server_Connection::handle_cancel (const Request_Message &)
    {
      // Requests of a connection run one after the other, and fragments follow their
      // message: the request cancelled has been answered already, or is about to be.
      // The reply stands; GIOP lets the client ignore it.
      return true;
    }
  }
}
