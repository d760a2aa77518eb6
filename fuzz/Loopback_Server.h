// A GIOP server on 127.0.0.1 inside the fuzz process: it reads each request and answers
// it with the octets it was given, then closes the connection, so a client never waits
// for more than the answer holds.
//
// When the answer is a GIOP 1.2 Reply or LocateReply, the request id of the request it
// answers is written into it, so an input seeded from a real reply stays a reply to the
// call that is made, whatever id the client chose.
#ifndef TOVUFM_FUZZ_LOOPBACK_SERVER_H
#define TOVUFM_FUZZ_LOOPBACK_SERVER_H

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace tovufm_fuzz
{
  class Loopback_Server
  {
  public:
    Loopback_Server ();
    ~Loopback_Server ();
    Loopback_Server (const Loopback_Server &) = delete;
    Loopback_Server &operator= (const Loopback_Server &) = delete;

    unsigned short port () const { return this->port_; }

    /// The octets that answer every request from now on.
    void answer (const std::uint8_t *data, std::size_t size);
    /// The last request received, as it came.
    std::vector<std::uint8_t> last_request ();

  private:
    void serve ();
    void serve_connection (int fd);
    std::vector<std::uint8_t> answer_for (const std::vector<std::uint8_t> &request);

    int listen_fd_ = -1;
    unsigned short port_ = 0;
    std::mutex lock_;
    std::vector<std::uint8_t> answer_;
    std::vector<std::uint8_t> last_request_;
    bool stopping_ = false;
    std::thread thread_;
  };
}

#endif /* TOVUFM_FUZZ_LOOPBACK_SERVER_H */
