// One cached connection: the socket to an endpoint and the buffers its requests and
// replies are built and read in. A connection carries one request at a time; whoever holds
// it (the cache or one invoking thread) owns it wholly, so it needs no lock.
#ifndef TAO_GIOP_CONNECTION_H
#define TAO_GIOP_CONNECTION_H

#include "giop/GIOP_Message_Buffer.h"
#include "giop/GIOP_Socket.h"
#include "tao/CDR.h"

#include <memory>
#include <string>

namespace TAO
{
  namespace giop
  {
    class Connection
    {
    public:
      Connection (const std::string &host, unsigned short port, Socket socket);

      const std::string &host () const { return this->host_; }
      unsigned short port () const { return this->port_; }
      Socket &socket () { return this->socket_; }

      /// The request stream, emptied and set to GIOP 1.@a minor.
      TAO_OutputCDR &start_request (CORBA::Octet minor);
      /// Called once a request of @a length octets has left: a connection whose requests
      /// keep overflowing the first block gets a larger one, so the next needs none.
      void request_sent (size_t length);

      Message_Buffer &reply_buffer () { return this->reply_; }

      /// The code set context went out on this connection (it is sent once).
      bool code_sets_sent = false;

    private:
      static const size_t initial_request_size = 8 * 1024;
      static const size_t largest_request_block = 256 * 1024;

      std::string host_;
      unsigned short port_;
      Socket socket_;
      size_t request_block_size_ = initial_request_size;
      std::unique_ptr<TAO_OutputCDR> request_;
      Message_Buffer reply_;
    };
  }
}

#endif /* TAO_GIOP_CONNECTION_H */
