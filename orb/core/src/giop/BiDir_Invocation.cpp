/*
 * Carries one request and its reply over a channel that other calls may be using at the same time.
 * The request is marshalled whole, its id is registered with the channel, and only then is it
 * sent; the calling thread sleeps in wait until the reading side delivers the reply, which is
 * decoded from a buffer this call owns. Failures are sorted by whether the peer may have acted on
 * the request: not_sent lets the caller try another connection, while COMPLETED_MAYBE exceptions
 * rule that out.
 */
#include "giop/BiDir_Invocation.h"
#include "giop/GIOP_Minor_Codes.h"
#include "giop/GIOP_Reply_Header.h"
#include "giop/GIOP_Request_Writer.h"
#include "giop/GIOP_System_Exception_Reply.h"
#include "tao/Argument.h"
#include "tao/CDR.h"
#include "tao/SystemException.h"

#include "ace/Log_Msg.h"

namespace TAO
{
  namespace giop
  {
    namespace
    {
      // Takes the exception by its own type, so that the throw keeps that type and a handler for
      // TIMEOUT or MARSHAL still matches.
      template <typename E> [[noreturn]] void raise_at (E ex, const std::string &where)
      {
        ex._tao_where (where);
        throw ex;
      }

      /// Writes the request into @a out; its length.
      size_t marshal (TAO_OutputCDR &out, Request_Fields &f, const Bidir_Call &call)
      {
        Request_Layout layout;
        if (!write_request_header (out, f, layout))
          throw CORBA::NO_MEMORY (0, CORBA::COMPLETED_NO);
        // args[0] is skipped here but read by decode: it travels only in the reply.
        for (size_t i = 1; i < call.nargs; ++i)
          if (!call.args[i]->marshal (out))
            throw CORBA::MARSHAL (minor::bad_request_argument, CORBA::COMPLETED_NO);
        size_t const length = finish_request (out, f, layout);
        // Checked before any octet leaves, so a request over the limit costs the shared connection
        // nothing and is reported with COMPLETED_NO.
        if (length > call.max_message_size)
          throw CORBA::IMP_LIMIT (minor::request_too_large, CORBA::COMPLETED_NO);
        return length;
      }

      /// Decodes the whole Reply message @a data (@a length octets).
      Bidir_Outcome decode (const char *data, size_t length, CORBA::ULong request_id,
                            const Bidir_Call &call, const std::string &where)
      {
        Message_Header m;
        // The length is tested first because parse_header is given no length and needs a full
        // header to read.
        if (length < header_size || parse_header (data, m) != Header_Check::ok
            || m.type != Message_Type::reply)
          raise_at (CORBA::MARSHAL (minor::bad_reply_header, CORBA::COMPLETED_MAYBE), where);
        if (m.minor != 2)
          raise_at (CORBA::MARSHAL (minor::bad_version, CORBA::COMPLETED_MAYBE), where);
        // The stream starts at the GIOP header, which is then skipped, because CDR alignment in a
        // message counts from the header's first octet.
        TAO_InputCDR cdr (data, length, m.byte_order (), 1, 2);
        cdr.skip_bytes (header_size);
        Reply_Header h;
        if (!read_reply_header (cdr, 2, h))
          raise_at (CORBA::MARSHAL (minor::bad_reply_header, CORBA::COMPLETED_MAYBE), where);
        // The channel hands a reply only to the request of its id.
        if (h.request_id != request_id)
          raise_at (CORBA::COMM_FAILURE (minor::request_id_mismatch, CORBA::COMPLETED_MAYBE),
                    where);
        if (call.debug_level > 0)
          ACE_DEBUG ((LM_DEBUG,
                      ACE_TEXT ("TAO (%P|%t) - GIOP_Client, bidirectional reply %u, ")
                        ACE_TEXT ("status %u\n"),
                      static_cast<unsigned> (h.request_id), static_cast<unsigned> (h.status)));
        switch (static_cast<Reply_Status> (h.status))
          {
          case Reply_Status::no_exception:
            // The peer has reported success, so a value that does not decode is raised with
            // COMPLETED_YES: the operation ran.
            for (size_t i = 0; i < call.nargs; ++i)
              if (!call.args[i]->demarshal (cdr))
                raise_at (CORBA::MARSHAL (minor::bad_reply_body, CORBA::COMPLETED_YES), where);
            return Bidir_Outcome::completed;
          case Reply_Status::user_exception:
            // The handler is expected to throw the exception it recognises; if it returns, the
            // caller gets UNKNOWN.
            call.handler.user_exception (cdr);
            throw CORBA::UNKNOWN (minor::unlisted_user_exception, CORBA::COMPLETED_YES);
          case Reply_Status::system_exception:
            raise_system_exception (cdr);
          case Reply_Status::location_forward:
            call.handler.forward (cdr, false);
            return Bidir_Outcome::forwarded;
          case Reply_Status::location_forward_perm:
            call.handler.forward (cdr, true);
            return Bidir_Outcome::forwarded;
          case Reply_Status::needs_addressing_mode:
            throw CORBA::MARSHAL (minor::addressing_mode, CORBA::COMPLETED_NO);
          }
        // Reached by a status outside the enumeration, 9 for instance, which matches no case
        // above.
        raise_at (CORBA::MARSHAL (minor::unknown_reply_status, CORBA::COMPLETED_MAYBE), where);
      }
    }

    Bidir_Outcome invoke_over (Bidir_Channel &channel, const Bidir_Call &call)
    {
      Request_Fields f;
      f.minor = 2;
      f.request_id = channel.next_request_id ();
      f.response_expected = call.response_expected;
      f.object_key = &call.target.object_key;
      f.operation = call.operation;
      f.operation_length = call.operation_length;
      // Asked once and kept, since first_request answers true a single time: a second query would
      // lose either the code sets or the offer.
      bool const first = channel.first_request ();
      f.code_sets = first && call.target.send_code_sets;
      f.char_codeset = call.target.char_codeset;
      f.wchar_codeset = call.target.wchar_codeset;
      f.bidir_context = first ? call.offer : nullptr;

      TAO_OutputCDR out;
      size_t const length = marshal (out, f, call);
      // Registered before sending, because the reading side may deliver the reply before
      // send_message returns. A oneway call gets no reply and registers nothing.
      if (call.response_expected && !channel.expect (f.request_id))
        return Bidir_Outcome::not_sent;
      if (call.debug_level > 0)
        ACE_DEBUG ((LM_DEBUG,
                    ACE_TEXT ("TAO (%P|%t) - GIOP_Client, bidirectional request %u \"%C\" ")
                      ACE_TEXT ("to %C, %u octets%C\n"),
                    static_cast<unsigned> (f.request_id), call.operation, channel.where ().c_str (),
                    static_cast<unsigned> (length),
                    f.bidir_context != nullptr ? ", with the offer" : ""));
      Io_Status const s = channel.send_message (out, length, call.deadline);
      if (s != Io_Status::ok)
        {
          // No wait will follow to remove the registration, so it is dropped here.
          channel.forget (f.request_id);
          if (s == Io_Status::closed || s == Io_Status::failed)
            return Bidir_Outcome::not_sent;
          raise_at (CORBA::TIMEOUT (minor::send_timed_out, CORBA::COMPLETED_NO), channel.where ());
        }
      if (!call.response_expected)
        return Bidir_Outcome::completed;
      Message_Buffer reply;
      size_t reply_length = 0;
      // The same deadline covers sending and waiting, so time spent on the send shortens the wait.
      // CloseConnection means the request was not acted on and can go elsewhere; a plain close
      // leaves that unknown and is raised.
      switch (channel.wait (f.request_id, call.deadline, reply, reply_length))
        {
        case Bidir_Channel::Wait::reply:
          break;
        case Bidir_Channel::Wait::closed_unread:
          return Bidir_Outcome::not_sent;
        case Bidir_Channel::Wait::closed:
          raise_at (CORBA::COMM_FAILURE (minor::closed_before_reply, CORBA::COMPLETED_MAYBE),
                    channel.where ());
        case Bidir_Channel::Wait::timed_out:
          raise_at (CORBA::TIMEOUT (minor::reply_timed_out, CORBA::COMPLETED_MAYBE),
                    channel.where ());
        }
      return decode (reply.data (), reply_length, f.request_id, call, channel.where ());
    }
  }
}
