// One client connection of the server side and the thread that serves it: it reads each
// message, dispatches requests to the object adapter, and writes replies, LocateReplies,
// MessageError for bad framing, and CloseConnection when the connection is closed from
// this side.
//
// Closing from another thread (shutdown, eviction) and the serving thread agree under one
// lock: an idle connection gets CloseConnection at once; a busy one finishes and sends
// the reply first. A request read after CloseConnection went out is not run (the client
// may send it again, as GIOP allows).
#ifndef TAO_SRC_SERVER_SERVER_CONNECTION_H
#define TAO_SRC_SERVER_SERVER_CONNECTION_H

#include "server/Request_Message_Reader.h"
#include "server/Server_Socket.h"
#include "tao/CDR.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace TAO
{
  namespace server
  {
    class Server;
    struct Request_Header;

    class Server_Connection
    {
    public:
      Server_Connection (Server &server, int fd, unsigned id);
      ~Server_Connection ();
      Server_Connection (const Server_Connection &) = delete;
      Server_Connection &operator= (const Server_Connection &) = delete;

      void start ();
      void join ();
      bool finished () const { return this->finished_.load (); }
      /// A request of this connection is being run.
      bool busy () const;
      /// Closed, or being closed, from this side.
      bool closing () const;
      std::chrono::steady_clock::time_point last_activity () const;

      /// Closes the connection from this side, courteously (see above).
      void close ();

      std::thread::id thread_id () const { return this->thread_.get_id (); }

    private:
      void serve ();
      /// False: the connection is to be closed.
      bool handle (const Request_Message &m);
      bool handle_request (const Request_Message &m);
      bool handle_locate (const Request_Message &m);
      bool handle_cancel (const Request_Message &m);
      /// Runs the upcall and leaves the reply (if any) in reply_.
      void run_upcall (Request_Header &h, TAO_InputCDR &body, CORBA::Octet giop_minor);
      /// Marks the connection busy; false when it is closing.
      bool begin_work ();
      /// Sends what reply_ holds (when @a send) and ends the busy time; false when the
      /// connection is to be closed.
      bool end_work (bool send);
      bool send_reply ();
      void send_bodiless (giop::Message_Type type, CORBA::Octet minor);
      void note_activity ();

      Server &server_;
      unsigned id_;
      Server_Socket socket_;
      Request_Message_Reader reader_;
      std::unique_ptr<TAO_OutputCDR> reply_;
      size_t reply_block_size_;
      std::thread thread_;
      std::atomic<bool> finished_;

      mutable std::mutex state_lock_;
      bool busy_ = false;
      bool closing_ = false;
      std::chrono::steady_clock::time_point last_activity_;
    };
  }
}

#endif /* TAO_SRC_SERVER_SERVER_CONNECTION_H */
