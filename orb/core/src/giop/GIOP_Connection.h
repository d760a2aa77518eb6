// One cached connection: the socket to an endpoint, the buffer its requests are built in,
// and its read-ahead buffer with the message reader and the input stream its replies are
// decoded from, all reused from call to call. A connection carries one request at a time;
// whoever holds it (the cache or one invoking thread) owns it wholly, so it needs no lock.
#ifndef TAO_GIOP_CONNECTION_H
#define TAO_GIOP_CONNECTION_H

#include "values/Deadline.h"
#include "giop/GIOP_Message_Reader.h"
#include "giop/GIOP_Read_Buffer.h"
#include "giop/GIOP_Socket.h"
#include "tao/CDR.h"

#include <cstring>
#include <memory>
#include <string>

namespace TAO
{
  namespace giop
  {
    class Endpoint_Entry;

    class Connection
    {
    public:
      Connection (const std::string &host, unsigned short port, Socket socket,
                  CORBA::ULong max_message_size);

      const std::string &host () const { return this->host_; }
      unsigned short port () const { return this->port_; }
      /// "host:port", for the exceptions that concern the connection.
      const std::string &where () const { return this->where_; }
      Socket &socket () { return this->socket_; }

      /// The request stream, emptied and set to GIOP 1.@a minor. The headers of the
      /// last request stay in its first block (kept_header () octets), since the next
      /// request on a connection mostly has the same ones; the rest goes back to zeros.
      TAO_OutputCDR &start_request (CORBA::Octet minor)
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
      /// The request last started, as written so far.
      const TAO_OutputCDR &request () const { return *this->request_; }
      size_t kept_header () const { return this->kept_header_; }
      /// The headers just written end at @a body_start; @a size_field is theirs.
      void headers_written (const char *size_field, size_t body_start)
      {
        this->kept_header_ = size_field == this->request_->begin ()->rd_ptr () + 8 ? body_start : 0;
      }
      /// Called once a request of @a length octets has left: a connection whose requests
      /// keep overflowing the first block gets a larger one, so the next needs none.
      void request_sent (size_t length)
      {
        if (length > this->request_block_size_)
          this->grow_request_block (length);
      }

      Message_Reader &reader () { return this->reader_; }
      /// The stream replies are decoded from (the reader feeds it).
      TAO_InputCDR &reply_stream () { return this->reply_stream_; }

      /// The cache's entry of the connection's endpoint, set by whoever opens it.
      Endpoint_Entry *entry = nullptr;

      /// The code set context went out on this connection (it is sent once).
      bool code_sets_sent = false;

      /// The connection carried a request before this one.
      bool reused = false;

      /// When the connection last went back to the cache.
      Deadline::Clock::time_point idle_since{};
      /// It was checked for a close before carrying the current request.
      bool checked = false;

    private:
      void grow_request_block (size_t length);

      static const size_t initial_request_size = 8 * 1024;
      static const size_t largest_request_block = 256 * 1024;

      std::string host_;
      unsigned short port_;
      std::string where_;
      Socket socket_;
      size_t request_block_size_ = initial_request_size;
      size_t kept_header_ = 0;
      std::unique_ptr<TAO_OutputCDR> request_;
      Read_Buffer read_buffer_;
      Message_Reader reader_;
      TAO_InputCDR reply_stream_;
    };
  }
}

#endif /* TAO_GIOP_CONNECTION_H */
