// One invocation: take a connection, write the request, read the reply, decode it.
//
// Retries. A request goes out again, on a newly opened connection, where the server
// cannot have acted on it, or at least was not seen to be open when it was sent:
//   - the request could not be written whole, or a connection taken unchecked (see
//     below) was closed before any octet of the reply came: once;
//   - the server answered CloseConnection: up to max_close_retries times.
// Every other failure after the request left is reported with COMPLETED_MAYBE; so is a
// close before the reply on a connection checked and found open just before the request.
//
// A connection goes back to the cache only when its last message was read whole and its
// framing understood; after any other failure, a time-out included, it is closed, so no
// late octet can ever be taken for the answer to a later request.
//
// The reply is decoded as it arrives: the connection's reader feeds the reply stream
// fragment by fragment, so the client holds the values decoded so far and the piece being
// read, never the whole message. A cached connection that holds unasked-for octets (a
// CloseConnection, a stray message) is closed unused. One that has been idle for
// idle_check_after or longer is checked without waiting (one poll) before it carries a
// request, since a server closes idle connections when it likes; calls that follow each
// other closely take their connection unchecked, so they cost no system call beyond the
// request's write and the reply's read; a close such a connection meets is taken for the
// server's idle close and the request goes again, as above.
#include "giop/GIOP_Client.h"
#include "giop/BiDir_Invocation.h"
#include "giop/BiDir_Routes.h"
#include "giop/GIOP_Call_Abandon.h"
#include "giop/GIOP_Connection_Cache.h"
#include "giop/GIOP_Fragment_Writer.h"
#include "giop/GIOP_Minor_Codes.h"
#include "tls/TLS_Context.h"
#include "tls/TLS_Minor_Codes.h"
#include "giop/GIOP_Message_Reader.h"
#include "giop/GIOP_Reply_Header.h"
#include "giop/GIOP_System_Exception_Reply.h"
#include "giop/GIOP_Request_Writer.h"
#include "tao/Argument.h"
#include "tao/CDR.h"
#include "tao/CORBA_String.h"
#include "tao/SystemException.h"

#include "ace/Log_Msg.h"

#include <atomic>
#include <cassert>
#include <chrono>
#include <mutex>
#include <optional>
#include <sys/uio.h>

namespace TAO
{
  namespace giop
  {
    namespace
    {
      enum class Attempt
      {
        completed,
        forwarded,
        retry_dead,  // the request did not go out whole
        retry_closed // the server closed instead of replying
      };

      const int max_close_retries = 3;

      /// A cached connection idle this long is checked before it carries a request.
      const std::chrono::milliseconds idle_check_after (1);

      /// Throws @a ex, which concerns the connection to @a where ("host:port").
      template <typename E> [[noreturn]] void raise_at (E ex, const std::string &where)
      {
        ex._tao_where (where);
        throw ex;
      }

      const int iov_batch = 64;

      const char *status_name (CORBA::ULong status)
      {
        static const char *const names[] = { "NO_EXCEPTION",          "USER_EXCEPTION",
                                             "SYSTEM_EXCEPTION",      "LOCATION_FORWARD",
                                             "LOCATION_FORWARD_PERM", "NEEDS_ADDRESSING_MODE" };
        return status < sizeof names / sizeof names[0] ? names[status] : "unknown";
      }

      /// Writes the first @a length octets of @a out's block chain with writev, without
      /// copying them.
      inline __attribute__ ((always_inline)) Io_Status
      send_message (Socket &socket, const TAO_OutputCDR &out, size_t length,
                    const Deadline &deadline)
      {
        const ACE_Message_Block *const first = out.begin ();
        if (first->cont () == nullptr && first->length () >= length)
          {
            // The usual request: one block.
            return socket.send_one (first->rd_ptr (), length, deadline);
          }
        iovec iov[iov_batch];
        int n = 0;
        size_t left = length;
        size_t written = 0;
        for (const ACE_Message_Block *b = out.begin (); b != nullptr && left != 0; b = b->cont ())
          {
            size_t len = b->length ();
            if (len == 0)
              continue;
            if (len > left)
              len = left;
            iov[n].iov_base = b->rd_ptr ();
            iov[n].iov_len = len;
            left -= len;
            if (++n == iov_batch)
              {
                Io_Status const s = socket.send_all (iov, n, deadline, written);
                if (s != Io_Status::ok)
                  return s;
                n = 0;
              }
          }
        return n == 0 ? Io_Status::ok : socket.send_all (iov, n, deadline, written);
      }

      /// Throws the exception for the reader's failure @a e on the connection to @a where,
      /// or, when the reader did not fail, MARSHAL with @a decode_minor: the octets were
      /// there but did not decode.
      [[noreturn]] void
      raise_read_error (Read_Error e, const std::string &where, CORBA::ULong decode_minor,
                        CORBA::CompletionStatus decode_completion)
      {
        switch (e)
          {
          case Read_Error::closed:
            raise_at (CORBA::COMM_FAILURE (minor::closed_before_reply, CORBA::COMPLETED_MAYBE),
                      where);
          case Read_Error::closed_mid_message:
            raise_at (CORBA::COMM_FAILURE (minor::closed_mid_reply, CORBA::COMPLETED_MAYBE), where);
          case Read_Error::timed_out:
            raise_at (CORBA::TIMEOUT (minor::reply_timed_out, CORBA::COMPLETED_MAYBE), where);
          case Read_Error::receive_failed:
            raise_at (CORBA::COMM_FAILURE (minor::receive_failed, CORBA::COMPLETED_MAYBE), where);
          case Read_Error::refused:
            tls::raise (tls::Failure::refused_by_server, where);
          case Read_Error::bad_magic:
            raise_at (CORBA::MARSHAL (minor::bad_magic, CORBA::COMPLETED_MAYBE), where);
          case Read_Error::bad_version:
            raise_at (CORBA::MARSHAL (minor::bad_version, CORBA::COMPLETED_MAYBE), where);
          case Read_Error::bad_flags:
            raise_at (CORBA::MARSHAL (minor::bad_flags, CORBA::COMPLETED_MAYBE), where);
          case Read_Error::unknown_type:
            raise_at (CORBA::COMM_FAILURE (minor::unexpected_message, CORBA::COMPLETED_MAYBE),
                      where);
          case Read_Error::too_large:
            raise_at (CORBA::IMP_LIMIT (minor::reply_too_large, CORBA::COMPLETED_MAYBE), where);
          case Read_Error::bad_fragment:
            raise_at (CORBA::COMM_FAILURE (minor::bad_fragment, CORBA::COMPLETED_MAYBE), where);
          case Read_Error::fragment_id_mismatch:
            raise_at (CORBA::COMM_FAILURE (minor::request_id_mismatch, CORBA::COMPLETED_MAYBE),
                      where);
          case Read_Error::past_end:
          case Read_Error::over_quota: // a client's reader has no quota
          case Read_Error::none:
            break;
          }
        throw CORBA::MARSHAL (decode_minor, decode_completion);
      }

      /// Throws the exception for a request that could not be sent whole on the connection
      /// to @a where for @a s (not ok): the server read none of it. A connection found
      /// dead (closed, failed) is the caller's to retry, not an exception.
      [[noreturn]] void raise_send_error (Io_Status s, const std::string &where)
      {
        if (s == Io_Status::refused)
          tls::raise (tls::Failure::refused_by_server, where);
        if (s == Io_Status::timed_out)
          raise_at (CORBA::TIMEOUT (minor::send_timed_out, CORBA::COMPLETED_NO), where);
        raise_at (CORBA::COMM_FAILURE (minor::send_failed, CORBA::COMPLETED_NO), where);
      }

      /// Whether the reader's failure is one GIOP asks to answer with MessageError.
      bool calls_for_message_error (Read_Error e)
      {
        return e == Read_Error::bad_magic || e == Read_Error::bad_version
               || e == Read_Error::bad_flags || e == Read_Error::unknown_type;
      }
    }

    // The steps of one attempt are functions of their own for the reader; each has one
    // caller, and the call path pays for none of them as a call.
#define ATTEMPT_STEP inline __attribute__ ((always_inline))

    struct Client::Impl
    {
      explicit Impl (const Options &o)
        : options (o),
          tls (o.tls ? o.tls : std::make_shared<tls::Context> (TLS_Options (), o.debug_level))
      {
      }

      /// A connection held by one invocation. It goes back to the cache if marked
      /// reusable, and is closed otherwise: also when an exception leaves the attempt.
      class Lease
      {
      public:
        Lease (Impl &impl, std::unique_ptr<Connection> c) : impl_ (impl), c_ (std::move (c)) {}
        ~Lease ()
        {
          if (this->reusable_)
            {
              this->c_->idle_since = Deadline::now ();
              this->impl_.cache.give_back (std::move (this->c_));
            }
          else
            this->impl_.closing (*this->c_, this->why_);
        }
        Lease (const Lease &) = delete;
        Lease &operator= (const Lease &) = delete;

        Connection &connection ()
        {
          assert (this->c_ != nullptr);
          return *this->c_;
        }
        void reusable (bool r) { this->reusable_ = r; }
        /// Closes the connection at the end, for the reason given (traced).
        void discard (const char *why)
        {
          this->reusable_ = false;
          this->why_ = why;
        }

      private:
        Impl &impl_;
        std::unique_ptr<Connection> c_;
        bool reusable_ = true; // untouched until the request is written
        const char *why_ = "after a failure";
      };

      std::unique_ptr<Connection> acquire (const Target &target, const Deadline &roundtrip,
                                           unsigned long connect_timeout_ms, bool fresh);
      /// What one invocation asks, passed along as one.
      struct Call
      {
        const Target &target;
        CORBA::Octet giop_minor;
        const char *operation;
        size_t operation_length;
        Argument *const *args;
        size_t nargs;
        bool response_expected;
        Reply_Handler &handler;
        const Call_Settings &settings;
        Deadline deadline;
      };

      /// One try of @a call on the lease's connection: sends the request, waits for the
      /// reply's message and decodes it.
      Attempt attempt (Lease &lease, const Call &call);
      /// Writes the headers and the in-values of @a call into the connection's request
      /// stream, @a f filled with the fields written; returns the message's length.
      class Request_Pieces;
      /// The request's length, or 0 when a Fragment of it could not be sent (pieces
      /// tells why).
      size_t
      marshal_request (Connection &c, const Call &call, Request_Fields &f, Request_Pieces &pieces);
      /// A request whose Fragments could not all be sent: a retry (false) when its first
      /// could not, on a connection found dead; else what failed is thrown.
      bool fragments_failed (Lease &lease, const Request_Pieces &pieces);
      /// Marshals and sends the request: false when it did not go out whole on a
      /// connection found dead (nothing the server can have acted on).
      bool send_request (Lease &lease, const Call &call, CORBA::ULong &request_id);
      /// Reads the header of the message that answers: completed when it is a Reply of
      /// the call's version (@a m filled), a retry when the server closed instead.
      Attempt await_reply (Lease &lease, const Call &call, Message_Header &m);
      /// Decodes the Reply @a m into the call's arguments, or raises or forwards what it
      /// carries.
      Attempt decode_reply (Lease &lease, const Call &call, const Message_Header &m,
                            CORBA::ULong request_id);
      /// Settles the reply's message when its decoding ends, whichever way: the
      /// connection is kept only when the message was read to its end.
      class Reply_Decoding
      {
      public:
        Reply_Decoding (Lease &lease, Message_Reader &reader, TAO_InputCDR &cdr)
          : lease_ (lease), reader_ (reader), cdr_ (cdr)
        {
          reader.attach (cdr);
        }
        ~Reply_Decoding ()
        {
          bool const whole = this->reader_.finish (this->cdr_);
          if (whole && this->framing_understood_)
            this->lease_.reusable (true);
          else if (this->framing_understood_)
            this->lease_.discard ("after a reply that was not read to its end");
        }
        /// The reply's header checked out: whatever the body holds, the connection may
        /// carry another request once the message has been read to its end.
        void framing_understood () { this->framing_understood_ = true; }
        Reply_Decoding (const Reply_Decoding &) = delete;
        Reply_Decoding &operator= (const Reply_Decoding &) = delete;

      private:
        Lease &lease_;
        Message_Reader &reader_;
        TAO_InputCDR &cdr_;
        bool framing_understood_ = false;
      };

      /// Answers a reply the reader refused (MessageError where GIOP asks for it) and
      /// throws the matching exception.
      [[noreturn]] void
      refuse (Connection &c, Read_Error e, CORBA::ULong decode_minor, CORBA::Octet giop_minor);

      void closing (const Connection &c, const char *why) const
      {
        if (this->options.debug_level > 0)
          ACE_DEBUG ((LM_DEBUG,
                      ACE_TEXT ("TAO (%P|%t) - GIOP_Client, closing connection to %C:%u %C\n"),
                      c.host ().c_str (), static_cast<unsigned> (c.port ()), why));
      }

      /// A plain endpoint is refused when TLS is required.
      bool usable (const Target &t, const Endpoint &ep) const
      {
        return ep.tls || !(this->options.tls_required || t.tls_required);
      }
      void
      connect_tls (Socket &s, const Endpoint &ep, const Deadline &d, const Deadline &roundtrip);

      /// The call over a bidirectional connection, when there is one for the target or
      /// this client offers; nothing when the call takes the ordinary way.
      std::optional<Outcome> invoke_bidir (const Call &call);
      /// An open bidirectional connection to one of the target's addresses (a TLS one for
      /// an address that TLS protects), or null.
      std::shared_ptr<Bidir_Channel> bidir_route (const Target &target);

      Options const options;
      std::shared_ptr<tls::Context> const tls;
      Connection_Cache cache;
      std::atomic<CORBA::ULong> next_request_id{ 1 };
      Bidir_Routes routes;
      std::atomic<Bidir_Host *> bidir_host{ nullptr };
      std::mutex offer_lock;
      std::string bidir_offer; // set before bidir_host
      std::mutex bidir_open_lock;
    };

    std::shared_ptr<Bidir_Channel> Client::Impl::bidir_route (const Target &target)
    {
      for (const Endpoint &ep : target.endpoints)
        if (this->usable (target, ep))
          if (std::shared_ptr<Bidir_Channel> c = this->routes.find (ep.host, ep.port))
            {
              // A call that must go over TLS never takes a plain connection, whatever a
              // client offered on it.
              bool const needs_tls = ep.tls || this->options.tls_required || target.tls_required;
              if (!needs_tls || c->runs_over_tls ())
                return c;
            }
      return nullptr;
    }

    std::optional<Outcome> Client::Impl::invoke_bidir (const Call &call)
    {
      Bidir_Host *const host = this->bidir_host.load (std::memory_order_acquire);
      for (int tries = 0; tries != 1 + max_close_retries; ++tries)
        {
          std::shared_ptr<Bidir_Channel> channel = this->bidir_route (call.target);
          if (channel == nullptr)
            {
              if (host == nullptr)
                return std::nullopt;
              // One connection per server: threads that find none at once open one.
              std::lock_guard<std::mutex> opening (this->bidir_open_lock);
              channel = this->bidir_route (call.target);
              if (channel == nullptr)
                {
                  std::unique_ptr<Connection> c = this->acquire (
                    call.target, call.deadline, call.settings.connect_timeout_ms, true);
                  channel = host->adopt (c->socket (), c->host (), c->port ());
                  if (channel == nullptr)
                    return std::nullopt; // the server side is shut down
                  this->routes.add (c->host (), c->port (), channel);
                }
            }
          Abandonable_Call const abandonable (channel->native_handle ());
          Bidir_Call const bidir{ call.target,
                                  call.operation,
                                  call.operation_length,
                                  call.args,
                                  call.nargs,
                                  call.response_expected,
                                  call.handler,
                                  call.deadline,
                                  this->options.max_message_size,
                                  this->options.debug_level,
                                  host != nullptr && channel->opened_here () ? &this->bidir_offer
                                                                             : nullptr };
          switch (invoke_over (*channel, bidir))
            {
            case Bidir_Outcome::completed:
              return Outcome::completed;
            case Bidir_Outcome::forwarded:
              return Outcome::forwarded;
            case Bidir_Outcome::not_sent:
              break;
            }
        }
      throw CORBA::COMM_FAILURE (minor::send_failed, CORBA::COMPLETED_NO);
    }

    std::unique_ptr<Connection>
    Client::Impl::acquire (const Target &target, const Deadline &roundtrip,
                           unsigned long connect_timeout_ms, bool fresh)
    {
      if (!fresh)
        for (const Endpoint &ep : target.endpoints)
          while (std::unique_ptr<Connection> c =
                   this->usable (target, ep) ? this->cache.take (this->cache.entry (ep)) : nullptr)
            {
              if (c->reader ().holds_more ())
                this->closing (*c, "holding a message no request asked for");
              else if (c->socket ().is_tls () != ep.tls)
                this->closing (*c, "that is not of the endpoint's kind, plain or TLS");
              else
                {
                  c->checked = Deadline::now () - c->idle_since >= idle_check_after;
                  if (c->checked && !c->socket ().idle_and_open ())
                    {
                      this->closing (*c, "found closed by the server while idle");
                      continue;
                    }
                  c->reused = true;
                  return c;
                }
            }

      CORBA::ULong failure = minor::connect_failed;
      std::string where;
      for (const Endpoint &ep : target.endpoints)
        {
          if (!this->usable (target, ep))
            {
              if (this->options.debug_level > 0)
                ACE_DEBUG ((LM_DEBUG,
                            ACE_TEXT ("TAO (%P|%t) - GIOP_Client, TLS required: not ")
                              ACE_TEXT ("connecting to plain %C:%u\n"),
                            ep.host.c_str (), static_cast<unsigned> (ep.port)));
              where = ep.host + ":" + std::to_string (ep.port);
              failure = tls::minor::tls_required;
              continue;
            }
          Deadline const d = Deadline::after_ms (connect_timeout_ms).min (roundtrip);
          Socket s;
          Connect_Status const st = s.connect (ep.host, ep.port, d);
          if (st == Connect_Status::connected)
            {
              if (this->options.debug_level > 0)
                ACE_DEBUG ((LM_DEBUG, ACE_TEXT ("TAO (%P|%t) - GIOP_Client, connected to %C:%u\n"),
                            ep.host.c_str (), static_cast<unsigned> (ep.port)));
              if (ep.tls)
                this->connect_tls (s, ep, d, roundtrip);
              std::unique_ptr<Connection> c (
                new Connection (ep.host, ep.port, std::move (s), this->options.max_message_size));
              c->entry = &this->cache.entry (ep);
              return c;
            }
          if (this->options.debug_level > 0)
            ACE_DEBUG ((LM_DEBUG,
                        ACE_TEXT ("TAO (%P|%t) - GIOP_Client, cannot connect to %C:%u (%C)\n"),
                        ep.host.c_str (), static_cast<unsigned> (ep.port),
                        st == Connect_Status::timed_out      ? "timed out"
                        : st == Connect_Status::not_resolved ? "host not resolved"
                                                             : "refused or unreachable"));
          where = ep.host + ":" + std::to_string (ep.port);
          if (roundtrip.expired ())
            raise_at (CORBA::TIMEOUT (minor::connect_timed_out, CORBA::COMPLETED_NO), where);
          failure = st == Connect_Status::timed_out      ? minor::connect_timed_out
                    : st == Connect_Status::not_resolved ? minor::host_not_resolved
                                                         : minor::connect_failed;
        }
      raise_at (CORBA::TRANSIENT (failure, CORBA::COMPLETED_NO), where);
    }

    void Client::Impl::connect_tls (Socket &s, const Endpoint &ep, const Deadline &d,
                                    const Deadline &roundtrip)
    {
      tls::Failure const f = s.start_tls (*this->tls, ep.host, ep.port, d);
      if (f == tls::Failure::none)
        return;
      std::string const where = ep.host + ":" + std::to_string (ep.port);
      // The handshake is part of connecting: the round trip's end is a TIMEOUT there too.
      if (f == tls::Failure::timed_out && roundtrip.expired ())
        raise_at (CORBA::TIMEOUT (minor::connect_timed_out, CORBA::COMPLETED_NO), where);
      tls::raise (f, where);
    }

    Attempt Client::Impl::attempt (Lease &lease, const Call &call)
    {
      // From the request to the end of its reply, abandon_calls () can give the call up.
      Abandonable_Call const abandonable (lease.connection ().socket ().native_handle ());
      CORBA::ULong request_id = 0;
      if (!this->send_request (lease, call, request_id))
        return Attempt::retry_dead;
      if (!call.response_expected)
        {
          lease.reusable (true);
          return Attempt::completed;
        }
      Message_Header m;
      if (Attempt const a = this->await_reply (lease, call, m); a != Attempt::completed)
        return a;
      return this->decode_reply (lease, call, m, request_id);
    }

    /// Where a request's Fragments go while its arguments are written: the connection's
    /// socket, within the call's deadline. The first marks the connection as no longer
    /// reusable: the server has part of a message.
    class Client::Impl::Request_Pieces : public Message_Sink
    {
    public:
      Request_Pieces (Lease &lease, const Deadline &deadline, size_t fragment_size)
        : lease_ (lease), deadline_ (deadline), writer (fragment_size)
      {
      }
      ~Request_Pieces () override
      {
        if (this->out_ != nullptr)
          this->out_->fragmentation_strategy (nullptr);
      }
      Request_Pieces (const Request_Pieces &) = delete;
      Request_Pieces &operator= (const Request_Pieces &) = delete;

      /// The request in @a out is cut past the threshold from now on.
      void begin (TAO_OutputCDR &out, const Request_Fields &f, size_t max_message_size)
      {
        this->out_ = &out;
        this->writer.begin (out, *this, f.minor, f.request_id, max_message_size);
      }
      /// Its arguments are written: no more cuts (the stream outlives the writer).
      void end ()
      {
        this->writer.end ();
        if (this->out_ != nullptr)
          this->out_->fragmentation_strategy (nullptr);
        this->out_ = nullptr;
      }

      bool send (iovec *iov, int count) override
      {
        this->lease_.reusable (false);
        size_t written = 0;
        this->status =
          this->lease_.connection ().socket ().send_all (iov, count, this->deadline_, written);
        return this->status == Io_Status::ok;
      }

    private:
      Lease &lease_;
      const Deadline &deadline_;
      TAO_OutputCDR *out_ = nullptr;

    public:
      Fragment_Writer writer;
      Io_Status status = Io_Status::ok;
    };

    ATTEMPT_STEP size_t Client::Impl::marshal_request (Connection &c, const Call &call,
                                                       Request_Fields &f, Request_Pieces &pieces)
    {
      f.minor = call.giop_minor;
      f.request_id = this->next_request_id++;
      f.response_expected = call.response_expected;
      f.object_key = &call.target.object_key;
      f.operation = call.operation;
      f.operation_length = call.operation_length;
      f.code_sets = call.target.send_code_sets && !c.code_sets_sent;
      f.char_codeset = call.target.char_codeset;
      f.wchar_codeset = call.target.wchar_codeset;

      TAO_OutputCDR &out = c.start_request (call.giop_minor);
      Request_Layout layout;
      if (!write_request_header (out, f, layout, c.kept_header ()))
        throw CORBA::NO_MEMORY (0, CORBA::COMPLETED_NO);
      c.headers_written (layout.size_field, layout.body_start);
      pieces.begin (out, f, this->options.max_message_size);
      for (size_t i = 1; i < call.nargs; ++i)
        if (!call.args[i]->marshal (out))
          {
            if (pieces.writer.failed ())
              return 0;
            throw CORBA::MARSHAL (minor::bad_request_argument, CORBA::COMPLETED_NO);
          }
      size_t const whole = pieces.writer.message_size (out);
      bool const streamed = pieces.writer.streaming ();
      pieces.end ();
      size_t length = 0;
      if (!streamed)
        length = finish_request (out, f, layout);
      else
        {
          // The last Fragment: its header is where the request's was, and it is not kept
          // for the next request.
          c.headers_written (nullptr, 0);
          patch_body_size (out);
          length = out.total_length ();
        }
      if ((streamed ? whole : length) > this->options.max_message_size)
        throw CORBA::IMP_LIMIT (minor::request_too_large, CORBA::COMPLETED_NO);
      return length;
    }

    ATTEMPT_STEP bool Client::Impl::fragments_failed (Lease &lease, const Request_Pieces &pieces)
    {
      Connection &c = lease.connection ();
      Io_Status const s = pieces.status;
      if (s == Io_Status::ok)
        {
          // Past the size limit, with part of the request sent.
          lease.discard ("a request past the size limit was cut short");
          throw CORBA::IMP_LIMIT (minor::request_too_large, CORBA::COMPLETED_NO);
        }
      if ((s == Io_Status::closed || s == Io_Status::failed) && pieces.writer.pieces () == 0)
        {
          lease.discard ("found dead writing a request");
          return false;
        }
      lease.discard ("a request cut short");
      raise_send_error (s, c.where ());
    }

    ATTEMPT_STEP bool
    Client::Impl::send_request (Lease &lease, const Call &call, CORBA::ULong &request_id)
    {
      Connection &c = lease.connection ();
      // Marshalling touches only the buffer, unless a large request leaves in Fragments:
      // on failure before that the connection stays usable.
      Request_Fields f;
      Request_Pieces pieces (lease, call.deadline, this->options.fragment_size);
      size_t const length = this->marshal_request (c, call, f, pieces);
      request_id = f.request_id;
      if (length == 0)
        return this->fragments_failed (lease, pieces);

      lease.reusable (false);
      if (this->options.debug_level > 0)
        ACE_DEBUG ((LM_DEBUG,
                    ACE_TEXT ("TAO (%P|%t) - GIOP_Client, 1.%u request %u \"%C\" ")
                      ACE_TEXT ("to %C:%u, %u octets%C\n"),
                    static_cast<unsigned> (call.giop_minor), static_cast<unsigned> (f.request_id),
                    call.operation, c.host ().c_str (), static_cast<unsigned> (c.port ()),
                    static_cast<unsigned> (length), call.response_expected ? "" : ", oneway"));
      Io_Status const s = send_message (c.socket (), c.request (), length, call.deadline);
      if (s == Io_Status::closed || s == Io_Status::failed)
        {
          lease.discard ("found dead writing a request");
          return false;
        }
      if (s != Io_Status::ok)
        raise_send_error (s, c.where ());
      c.request_sent (length);
      if (f.code_sets)
        c.code_sets_sent = true;
      return true;
    }

    ATTEMPT_STEP Attempt Client::Impl::await_reply (Lease &lease, const Call &call,
                                                    Message_Header &m)
    {
      Connection &c = lease.connection ();
      Message_Reader &reader = c.reader ();
      reader.deadline (call.deadline);
      if (!reader.next_message (m))
        {
          // A connection taken unchecked, right after its last call, may have been
          // closed by the server meanwhile: the request then went nowhere, and goes again
          // on a new connection. One checked and found open got the request: the server
          // may have acted on it.
          if (reader.error () == Read_Error::closed && c.reused && !c.checked)
            {
              lease.discard ("found closed by the server while idle");
              return Attempt::retry_dead;
            }
          this->refuse (c, reader.error (), minor::bad_reply_header, call.giop_minor);
        }
      switch (m.type)
        {
        case Message_Type::reply:
          break;
        case Message_Type::close_connection:
          lease.discard ("on the server's CloseConnection");
          return Attempt::retry_closed;
        case Message_Type::message_error:
          raise_at (CORBA::COMM_FAILURE (minor::message_error, CORBA::COMPLETED_NO), c.where ());
        case Message_Type::fragment:
          raise_at (CORBA::COMM_FAILURE (minor::bad_fragment, CORBA::COMPLETED_MAYBE), c.where ());
        default:
          raise_at (CORBA::COMM_FAILURE (minor::unexpected_message, CORBA::COMPLETED_MAYBE),
                    c.where ());
        }
      if (m.minor != call.giop_minor)
        this->refuse (c, Read_Error::bad_version, minor::bad_version, call.giop_minor);
      return Attempt::completed;
    }

    ATTEMPT_STEP Attempt Client::Impl::decode_reply (Lease &lease, const Call &call,
                                                     const Message_Header &m,
                                                     CORBA::ULong request_id)
    {
      Connection &c = lease.connection ();
      Message_Reader &reader = c.reader ();
      Reply_Header h;
      bool const usual = call.giop_minor >= 2 && read_usual_reply_header (reader, h);
      TAO_InputCDR &cdr = c.reply_stream ();
      Reply_Decoding decoding (lease, reader, cdr);
      if (!usual && !read_reply_header (cdr, call.giop_minor, h))
        raise_read_error (reader.error (), c.where (), minor::bad_reply_header,
                          CORBA::COMPLETED_MAYBE);
      if (h.request_id != request_id)
        raise_at (CORBA::COMM_FAILURE (minor::request_id_mismatch, CORBA::COMPLETED_MAYBE),
                  c.where ());
      if (this->options.debug_level > 0)
        ACE_DEBUG ((LM_DEBUG, ACE_TEXT ("TAO (%P|%t) - GIOP_Client, reply %u %C, %C\n"),
                    static_cast<unsigned> (h.request_id), status_name (h.status),
                    m.little_endian () ? "little-endian" : "big-endian"));

      bool const v12 = call.giop_minor >= 2;
      Reply_Status const status = static_cast<Reply_Status> (h.status);
      if (status <= Reply_Status::location_forward
          || (v12 && status <= Reply_Status::needs_addressing_mode))
        decoding.framing_understood ();
      switch (status)
        {
        case Reply_Status::no_exception:
          for (size_t i = 0; i < call.nargs; ++i)
            if (!call.args[i]->demarshal (cdr))
              raise_read_error (reader.error (), c.where (), minor::bad_reply_body,
                                CORBA::COMPLETED_YES);
          if (!reader.read_to_end (cdr))
            raise_read_error (reader.error (), c.where (), minor::bad_reply_body,
                              CORBA::COMPLETED_YES);
          return Attempt::completed;
        case Reply_Status::user_exception:
          call.handler.user_exception (cdr);
          throw CORBA::UNKNOWN (minor::unlisted_user_exception, CORBA::COMPLETED_YES);
        case Reply_Status::system_exception:
          raise_system_exception (cdr);
        case Reply_Status::location_forward:
          call.handler.forward (cdr, false);
          return Attempt::forwarded;
        case Reply_Status::location_forward_perm:
          if (!v12)
            break;
          call.handler.forward (cdr, true);
          return Attempt::forwarded;
        case Reply_Status::needs_addressing_mode:
          if (!v12)
            break;
          throw CORBA::MARSHAL (minor::addressing_mode, CORBA::COMPLETED_NO);
        }
      throw CORBA::MARSHAL (minor::unknown_reply_status, CORBA::COMPLETED_MAYBE);
    }

    void Client::Impl::refuse (Connection &c, Read_Error e, CORBA::ULong decode_minor,
                               CORBA::Octet giop_minor)
    {
      if (calls_for_message_error (e))
        {
          // GIOP asks to tell the server its message was not understood; the connection
          // is closed right after.
          char octets[header_size];
          write_bodiless_header (octets, giop_minor, Message_Type::message_error);
          c.socket ().send_nowait (octets, sizeof octets);
        }
      raise_read_error (e, c.where (), decode_minor, CORBA::COMPLETED_MAYBE);
    }

    void Reply_Handler::user_exception (TAO_InputCDR &)
    {
      throw CORBA::UNKNOWN (minor::unlisted_user_exception, CORBA::COMPLETED_YES);
    }

    Client::Client (const Options &options) : impl_ (new Impl (options)) {}

    Client::~Client () = default;

    const Options &Client::options () const
    {
      return this->impl_->options;
    }

    void Client::offer_bidir (Bidir_Host &host)
    {
      std::lock_guard<std::mutex> guard (this->impl_->offer_lock);
      if (this->impl_->bidir_host.load () != nullptr)
        return;
      this->impl_->bidir_offer = host.offer ();
      this->impl_->bidir_host.store (&host, std::memory_order_release);
    }

    Bidir_Routes &Client::bidir_routes ()
    {
      return this->impl_->routes;
    }

    void Client::retire ()
    {
      // Calls from now on take no new bidirectional connection: the server side goes.
      this->impl_->bidir_host.store (nullptr, std::memory_order_release);
      this->impl_->cache.retire ();
    }

    Outcome Client::invoke (const Target &target, const char *operation, size_t operation_length,
                            Argument *const *args, size_t nargs, bool response_expected,
                            Reply_Handler &handler)
    {
      Call_Settings settings;
      settings.connect_timeout_ms = this->impl_->options.connect_timeout_ms;
      settings.roundtrip_timeout_ms = this->impl_->options.roundtrip_timeout_ms;
      return this->invoke (target, operation, operation_length, args, nargs, response_expected,
                           handler, settings);
    }

    Outcome Client::invoke (const Target &target, const char *operation, size_t operation_length,
                            Argument *const *args, size_t nargs, bool response_expected,
                            Reply_Handler &handler, const Call_Settings &settings)
    {
      if (target.endpoints.empty ())
        throw CORBA::TRANSIENT (minor::no_endpoint, CORBA::COMPLETED_NO);
      // Newer 1.x versions than 1.2 are spoken to in 1.2, which they all understand.
      CORBA::Octet const giop_minor = target.giop_major != 1 || target.giop_minor > highest_minor
                                        ? highest_minor
                                        : target.giop_minor;
      Impl::Call const call{ target,
                             giop_minor,
                             operation,
                             operation_length,
                             args,
                             nargs,
                             response_expected,
                             handler,
                             settings,
                             Deadline::after_ms (settings.roundtrip_timeout_ms) };

      // Bidirectional GIOP is GIOP 1.2's.
      if (giop_minor == 2
          && (!this->impl_->routes.none ()
              || this->impl_->bidir_host.load (std::memory_order_acquire) != nullptr))
        if (std::optional<Outcome> const o = this->impl_->invoke_bidir (call))
          return *o;

      bool fresh = false;
      bool dead_retried = false;
      int close_retries = 0;
      for (;;)
        {
          Impl::Lease lease (
            *this->impl_,
            this->impl_->acquire (target, call.deadline, settings.connect_timeout_ms, fresh));
          switch (this->impl_->attempt (lease, call))
            {
            case Attempt::completed:
              return Outcome::completed;
            case Attempt::forwarded:
              return Outcome::forwarded;
            case Attempt::retry_dead:
              if (dead_retried)
                throw CORBA::COMM_FAILURE (minor::send_failed, CORBA::COMPLETED_NO);
              dead_retried = true;
              break;
            case Attempt::retry_closed:
              if (++close_retries > max_close_retries)
                throw CORBA::TRANSIENT (minor::server_keeps_closing, CORBA::COMPLETED_NO);
              break;
            }
          fresh = true;
        }
    }
  }
}
