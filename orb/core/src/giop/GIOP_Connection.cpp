#include "giop/GIOP_Connection.h"

#include <cstring>
#include <utility>

namespace TAO
{
  namespace giop
  {
    namespace
    {
      TAO_OutputCDR *new_request_stream (size_t size)
      {
        // Zeroed buffers: see TAO::zeroed_buffer_allocator.
        return new TAO_OutputCDR (size);
      }
    }

    Connection::Connection (const std::string &host, unsigned short port, Socket socket,
                            CORBA::ULong max_message_size)
      : host_ (host),
        port_ (port),
        where_ (host + ":" + std::to_string (port)),
        socket_ (std::move (socket)),
        request_ (new_request_stream (initial_request_size)),
        reader_ (socket_, read_buffer_, max_message_size),
        // Windowed onto the read buffer by the reader; until then it reads nothing.
        reply_stream_ (static_cast<const char *> (nullptr), 0)
    {
    }

    TAO_OutputCDR &
    Connection::start_request (CORBA::Octet minor)
    {
      // The first block is kept from request to request: clear what the last one used
      // beyond its headers, for the same reason the allocator zeroes new blocks.
      const ACE_Message_Block *const first = this->request_->begin ();
      char *const used_end = first->wr_ptr ();
      this->request_->reset ();
      char *const kept_end = first->wr_ptr () + this->kept_header_;
      if (used_end > kept_end)
        std::memset (kept_end, 0, static_cast<size_t> (used_end - kept_end));
      this->request_->set_version (1, minor);
      return *this->request_;
    }

    void
    Connection::grow_request_block (size_t length)
    {
      if (this->request_block_size_ >= largest_request_block)
        return;
      size_t size = this->request_block_size_;
      while (size < length && size < largest_request_block)
        size *= 2;
      this->request_.reset (new_request_stream (size));
      this->request_block_size_ = size;
      this->kept_header_ = 0;
    }
  }
}
