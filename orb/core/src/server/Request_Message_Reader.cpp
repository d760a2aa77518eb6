#include "server/Request_Message_Reader.h"

namespace TAO
{
  namespace server
  {
    Request_Message_Reader::Request_Message_Reader (Server_Socket &socket,
                                                    const Read_Limits &limits,
                                                    Request_Budget &budget)
      : Request_Budget::Holder (budget), socket_ (socket), current_ (&buffer_),
        reader_ (socket.socket (), buffer_, limits.max_message_size)
    {
      this->buffer_.map_large_blocks ();
      this->reader_.message_timeout_ms (limits.message_timeout_ms);
      this->reader_.quota (this);
    }

    Read_Status Request_Message_Reader::failure ()
    {
      // The connection ends: what it held of a message is of no use any more.
      this->reader_.buffer ().release ();
      this->release ();
      switch (this->reader_.error ())
        {
        case giop::Read_Error::closed:
          return Read_Status::closed;
        case giop::Read_Error::closed_mid_message:
        case giop::Read_Error::timed_out:
        case giop::Read_Error::receive_failed:
        case giop::Read_Error::refused:
        case giop::Read_Error::over_quota:
          return Read_Status::truncated;
        case giop::Read_Error::bad_magic:
        case giop::Read_Error::bad_version:
        case giop::Read_Error::bad_flags:
        case giop::Read_Error::unknown_type:
          return Read_Status::bad_header;
        case giop::Read_Error::too_large:
          return Read_Status::too_large;
        default:
          return Read_Status::bad_fragment;
        }
    }

    void Request_Message_Reader::use (giop::Read_Buffer &buffer)
    {
      this->reader_.use_buffer (buffer);
      this->current_.store (&this->reader_.buffer ());
    }

    void Request_Message_Reader::forget_buffer (giop::Read_Buffer &buffer)
    {
      if (&this->reader_.buffer () == &buffer)
        this->use (this->buffer_);
    }

    Read_Status Request_Message_Reader::read (giop::Message_Header &header, TAO_InputCDR &body,
                                              giop::Read_Buffer &buffer)
    {
      this->use (buffer);
      // A block grown for a large message goes back to its usual size.
      buffer.shrink ();
      bool const started = this->reader_.next_message (header);
      giop::Read_Error const e = this->reader_.error ();
      if (e != giop::Read_Error::bad_magic && e != giop::Read_Error::bad_version
          && e != giop::Read_Error::closed)
        this->last_minor_ = this->reader_.header ().minor;
      if (!started)
        return this->failure ();
      // A Fragment first continues nothing.
      if (header.type == giop::Message_Type::fragment)
        return Read_Status::bad_fragment;
      // The rest of the message, Fragments joined, where it arrives; then it is settled
      // (finish): the stream goes on reading the octets in place.
      this->reader_.attach (body);
      bool const whole = body.gather ();
      if (!this->reader_.finish (body) || !whole)
        return this->failure ();
      header.flags &= static_cast<CORBA::Octet> (~giop::flag_more_fragments);
      this->release ();
      return Read_Status::message;
    }
  }
}
