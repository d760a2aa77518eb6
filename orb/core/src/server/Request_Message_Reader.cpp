#include "server/Request_Message_Reader.h"

namespace TAO
{
  namespace server
  {
    Request_Message_Reader::Request_Message_Reader (Server_Socket &socket,
                                                    const Read_Limits &limits,
                                                    Request_Budget &budget)
      : Request_Budget::Holder (budget), socket_ (socket),
        reader_ (socket.socket (), buffer_, limits.max_message_size)
    {
      this->buffer_.map_large_blocks ();
      this->reader_.message_timeout_ms (limits.message_timeout_ms);
      this->reader_.quota (this);
    }

    Read_Status Request_Message_Reader::failure ()
    {
      // The connection ends: what it held of a message is of no use any more.
      this->buffer_.release ();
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

    Read_Status
    Request_Message_Reader::read (Request_Message &message, giop::Message_Buffer &buffer)
    {
      buffer.trim ();
      giop::Message_Header header;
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
      size_t length = 0;
      if (!this->reader_.read_whole (buffer, length))
        return this->failure ();
      message.header = header;
      message.header.flags &= static_cast<CORBA::Octet> (~giop::flag_more_fragments);
      message.header.body_size = static_cast<CORBA::ULong> (length - giop::header_size);
      message.data = buffer.data ();
      message.length = length;
      // The message is whole, in @a buffer: the block it arrived in need not stay large.
      this->buffer_.shrink ();
      this->release ();
      return Read_Status::message;
    }
  }
}
