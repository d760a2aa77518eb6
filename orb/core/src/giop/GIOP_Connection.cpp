/*
 * Builds a connection around its socket, and swaps its request stream for one with a larger first
 * block once requests outgrow it.
 */
#include "giop/GIOP_Connection.h"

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
      : host_ (host), port_ (port), where_ (host + ":" + std::to_string (port)),
        socket_ (std::move (socket)), request_ (new_request_stream (initial_request_size)),
        reader_ (socket_, read_buffer_, max_message_size),
        // Windowed onto the read buffer by the reader; until then it reads nothing.
        reply_stream_ (static_cast<const char *> (nullptr), 0)
    {
    }

    void Connection::grow_request_block (size_t length)
    {
      if (this->request_block_size_ >= largest_request_block)
        return;
      size_t size = this->request_block_size_;
      // For 20,000 octets, 8,192 doubles to 16,384 and then 32,768; doubling stops at 262,144
      // however long the request was.
      while (size < length && size < largest_request_block)
        size *= 2;
      // The old stream goes with its contents, so the request must have left already.
      this->request_.reset (new_request_stream (size));
      this->request_block_size_ = size;
      // The new block holds no earlier headers to keep.
      this->kept_header_ = 0;
    }
  }
}
