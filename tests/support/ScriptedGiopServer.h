// A GIOP server for tests that answers each request with exactly the octets a test
// scripts: well-formed replies, big-endian ones, fragments of odd sizes, broken or partial
// messages, silence, or a closed connection. It records every message it receives.
//
// It listens on 127.0.0.1 on an ephemeral port, accepts any number of connections and
// serves each on a thread of its own. Plain POSIX; no ORB code is involved, so what it
// records is what the client really wrote.
#ifndef TOVUFM_TEST_SCRIPTED_GIOP_SERVER_H
#define TOVUFM_TEST_SCRIPTED_GIOP_SERVER_H

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tovufm_test
{
  class ScriptedGiopServer
  {
  public:
    using Octets = std::vector<std::uint8_t>;

    /// One message as it arrived, with the fields of a Request header picked out.
    struct Received
    {
      Octets raw;              // the whole message, GIOP header included
      unsigned connection = 0; // connections are numbered from 0 in accept order
      std::uint8_t minor = 0;
      std::uint8_t type = 0; // GIOP message type
      bool little_endian = true;
      // Request messages only (valid when parsed is true):
      bool parsed = false;
      std::uint32_t request_id = 0;
      bool response_expected = false;
      std::string object_key;
      std::string operation;
      std::size_t body_offset = 0; // where the request body starts in raw
    };

    /// What to do about one request.
    struct Answer
    {
      std::vector<Octets> writes;           // written in order, each with one send
      std::chrono::milliseconds pause{ 0 }; // before each write after the first
      bool close = false;                   // then close the connection
    };

    using Script = std::function<Answer (const Received &)>;

    ScriptedGiopServer ();
    ~ScriptedGiopServer ();
    ScriptedGiopServer (const ScriptedGiopServer &) = delete;
    ScriptedGiopServer &operator= (const ScriptedGiopServer &) = delete;

    unsigned short port () const { return this->port_; }

    /// Answers the next request that has no answer yet with @a script.
    void then (Script script);
    /// Answers every request once the queued scripts are used up (default: silence).
    void otherwise (Script script);
    /// Resets the connection (RST) as soon as the header of the next message has
    /// arrived, reading none of its body and recording nothing; @a times messages in turn.
    void reset_on_next_header (unsigned times = 1);

    /// Every message received so far, in order of arrival.
    std::vector<Received> received () const;
    /// The Request messages among them.
    std::vector<Received> requests () const;
    unsigned connections () const;

    /// Closes everything and joins the threads; the destructor calls it.
    void stop ();

    /// A Received with the Request header fields parsed from @a raw (when it is one).
    static Received parse (const Octets &raw);

  private:
    void accept_loop ();
    void serve (int fd, unsigned index);
    Script next_script ();
    bool read_exact (int fd, std::uint8_t *buf, std::size_t n);

    int listen_fd_ = -1;
    int wake_[2] = { -1, -1 };
    unsigned short port_ = 0;

    mutable std::mutex lock_;
    std::deque<Script> queued_;
    Script otherwise_;
    std::vector<Received> received_;
    std::vector<std::thread> connection_threads_;
    unsigned resets_pending_ = 0;
    unsigned connections_ = 0;
    bool stopped_ = false;
    std::thread acceptor_;
  };
}

#endif /* TOVUFM_TEST_SCRIPTED_GIOP_SERVER_H */
