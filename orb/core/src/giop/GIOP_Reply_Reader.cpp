/*
 * Blocking read of one reply: read_reply decides which message may come next, and the local Reader
 * fetches its octets and turns socket outcomes and refused headers into CORBA exceptions. Each
 * round reads a fixed-size header, checks the declared size against the limit, and only then
 * appends the body to the connection's reply buffer. The running count held is both the write
 * position and the size being checked, so it advances only as octets are stored. A CloseConnection
 * in place of the Reply is the one early end that returns instead of throwing.
 */
#include "giop/GIOP_Reply_Reader.h"
#include "giop/GIOP_Connection.h"
#include "giop/GIOP_Minor_Codes.h"

#include <cstring>

namespace TAO
{
  namespace giop
  {
    namespace
    {
      // Serves a single read_reply call: it keeps references to the caller's connection, deadline
      // and expectation, so it must not outlive them.
      class Reader
      {
      public:
        Reader (Connection &c, const Deadline &d, const Reply_Expectation &e)
          : c_ (c), deadline_ (d), expect_ (e)
        {
        }

        /// Reads @a n octets to @a at; throws when they do not all arrive.
        void read (char *at, size_t n)
        {
          size_t got = 0;
          Io_Status const s = this->c_.socket ().recv_exact (at, n, this->deadline_, got);
          // Noted before the status is examined, so that a close after a partial read counts as
          // mid-reply.
          if (got != 0)
            this->any_octet_ = true;
          switch (s)
            {
            case Io_Status::ok:
              return;
            case Io_Status::timed_out:
              throw CORBA::TIMEOUT (minor::reply_timed_out, CORBA::COMPLETED_MAYBE);
            case Io_Status::closed:
              throw CORBA::COMM_FAILURE (this->any_octet_ ? minor::closed_mid_reply
                                                          : minor::closed_before_reply,
                                         CORBA::COMPLETED_MAYBE);
            case Io_Status::failed:
              break;
            }
          throw CORBA::COMM_FAILURE (minor::receive_failed, CORBA::COMPLETED_MAYBE);
        }

        /// Reads @a n octets to the end of the message held so far, growing the buffer
        /// only as fast as octets come in. When @a more fragments follow, the buffer may
        /// grow past these octets (geometrically, as for any message), so that each
        /// fragment does not make it anew and copy everything held so far.
        void append (size_t &held, size_t n, bool more)
        {
          Message_Buffer &b = this->c_.reply_buffer ();
          // For a last piece the limit is exact: 100 octets after a 12-octet header give 112. It
          // is taken before the loop because held and n change there, though their sum does not.
          size_t const limit = more ? size_t (this->expect_.max_message_size) : held + n;
          while (n > 0)
            {
              size_t step = Message_Buffer::growth_step (held);
              if (step > n)
                step = n;
              // Reserving may replace the block, so data () is asked for again after it, at every
              // step.
              b.reserve (held + step, held, limit < held + n ? held + n : limit);
              this->read (b.data () + held, step);
              held += step;
              n -= step;
            }
        }

        /// Reads and checks a message header into @a octets.
        Message_Header header (char *octets)
        {
          this->read (octets, header_size);
          Message_Header h;
          switch (parse_header (octets, h))
            {
            case Header_Check::ok:
              return h;
            case Header_Check::bad_magic:
              this->refuse (minor::bad_magic);
              break;
            case Header_Check::bad_version:
              this->refuse (minor::bad_version);
              break;
            case Header_Check::bad_flags:
              this->refuse (minor::bad_flags);
              break;
            case Header_Check::unknown_type:
              this->send_message_error ();
              throw CORBA::COMM_FAILURE (minor::unexpected_message, CORBA::COMPLETED_MAYBE);
            }
          return h;
        }

        // The total includes the first message header, and it is checked before the octets it
        // counts are read.
        void check_size (size_t total)
        {
          if (total > this->expect_.max_message_size)
            throw CORBA::IMP_LIMIT (minor::reply_too_large, CORBA::COMPLETED_MAYBE);
        }

        [[noreturn]] void refuse (CORBA::ULong minor_code)
        {
          this->send_message_error ();
          throw CORBA::MARSHAL (minor_code, CORBA::COMPLETED_MAYBE);
        }

        /// Tells the server its message could not be understood, as GIOP asks; the
        /// connection is closed right after.
        void send_message_error ()
        {
          char m[header_size];
          write_bodiless_header (m, this->expect_.minor, Message_Type::message_error);
          // The result is ignored: both callers throw next, and that exception is what must reach
          // the caller.
          this->c_.socket ().send_nowait (m, sizeof m);
        }

      private:
        Connection &c_;
        const Deadline &deadline_;
        const Reply_Expectation &expect_;
        // Never reset, so a close between two fragments is also reported as mid-reply.
        bool any_octet_ = false;
      };

      CORBA::ULong ulong_at (const char *p, bool little_endian)
      {
        // Unsigned octets keep values from 0x80 up from being sign-extended. The octets 01 02 03
        // 04 give 0x04030201 when little-endian and 0x01020304 otherwise.
        const unsigned char *u = reinterpret_cast<const unsigned char *> (p);
        return little_endian
          ? CORBA::ULong (u[0]) | CORBA::ULong (u[1]) << 8 | CORBA::ULong (u[2]) << 16
              | CORBA::ULong (u[3]) << 24
          : CORBA::ULong (u[3]) | CORBA::ULong (u[2]) << 8 | CORBA::ULong (u[1]) << 16
              | CORBA::ULong (u[0]) << 24;
      }
    }

    Read_Outcome
    read_reply (Connection &connection, const Deadline &deadline,
                const Reply_Expectation &expect, Reply_Message &reply)
    {
      Reader r (connection, deadline, expect);
      Message_Buffer &buffer = connection.reply_buffer ();
      buffer.reserve (header_size, 0, ~size_t (0));

      Message_Header const h = r.header (buffer.data ());
      switch (h.type)
        {
        case Message_Type::reply:
          break;
        case Message_Type::close_connection:
          return Read_Outcome::close_connection;
        case Message_Type::message_error:
          throw CORBA::COMM_FAILURE (minor::message_error, CORBA::COMPLETED_NO);
        case Message_Type::fragment:
          throw CORBA::COMM_FAILURE (minor::bad_fragment, CORBA::COMPLETED_MAYBE);
        default:
          throw CORBA::COMM_FAILURE (minor::unexpected_message, CORBA::COMPLETED_MAYBE);
        }
      // Compared after the type, so a CloseConnection in another minor version that parse_header
      // accepts still ends the read normally.
      if (h.minor != expect.minor)
        r.refuse (minor::bad_version);

      size_t held = header_size;
      r.check_size (held + size_t (h.body_size));
      r.append (held, h.body_size, h.more_fragments ());

      reply.header = h;
      reply.fragments = 0;
      bool more = h.more_fragments ();
      while (more)
        {
          // Fragment headers go to this local array, not the reply buffer, so the bodies end up
          // contiguous.
          char octets[header_size + fragment_header_size_1_2];
          Message_Header const f = r.header (octets);
          // Only the first header is kept for decoding, so every fragment must share its version
          // and byte order.
          if (f.type != Message_Type::fragment || f.minor != h.minor
              || f.little_endian () != h.little_endian ())
            throw CORBA::COMM_FAILURE (minor::bad_fragment, CORBA::COMPLETED_MAYBE);
          size_t share = f.body_size;
          bool const names_request = f.minor >= 2;
          if (names_request)
            {
              // Without this check the subtraction below would wrap around to a huge share.
              if (share < fragment_header_size_1_2)
                throw CORBA::COMM_FAILURE (minor::bad_fragment, CORBA::COMPLETED_MAYBE);
              share -= fragment_header_size_1_2;
            }
          r.check_size (held + share);
          if (names_request)
            {
              // GIOP 1.2 names the request each fragment belongs to.
              r.read (octets + header_size, fragment_header_size_1_2);
              if (ulong_at (octets + header_size, f.little_endian ()) != expect.request_id)
                throw CORBA::COMM_FAILURE (minor::request_id_mismatch, CORBA::COMPLETED_MAYBE);
            }
          r.append (held, share, f.more_fragments ());
          ++reply.fragments;
          more = f.more_fragments ();
        }
      // Set only once the last fragment is in; after an exception or a CloseConnection it still
      // has the caller's value.
      reply.length = held;
      return Read_Outcome::reply;
    }
  }
}
