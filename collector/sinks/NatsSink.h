// Events into one NATS JetStream stream: subject "tovufm.<server>.<kind>", header
// Nats-Msg-Id the event's message_id (), body its JSON line. The stream is created (subjects
// "tovufm.>") when it does not exist. Publishing is asynchronous, with at most max_pending
// messages waiting for their acknowledgement (a publish past that waits); an event counts
// as delivered once it and every event before it are acknowledged, in whatever order the
// acknowledgements came. What is given again after a failure is dropped by JetStream where
// it was stored already (the id), so nothing is stored twice within the duplicate window.
// The connection reconnects forever.
#ifndef TOVUFM_COLLECTOR_NATS_SINK_H
#define TOVUFM_COLLECTOR_NATS_SINK_H

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <unordered_map>

#include "AckWindow.h"
#include "Sink.h"

struct __natsConnection;
struct __jsCtx;
struct __natsMsg;
struct jsPubAck;
struct jsPubAckErr;

namespace collector
{

  class NatsSink : public Sink
  {
  public:
    static constexpr long default_max_pending = 4096;

    NatsSink (std::string url, std::string stream, std::chrono::seconds duplicate_window,
              long max_pending = default_max_pending);
    ~NatsSink () override;

    std::string name () const override { return "nats"; }
    void deliver (const std::vector<Event> &events) override;
    std::int64_t confirmed (std::int64_t given) override;
    void settle () override;

  private:
    void connect ();
    void ensure_stream ();
    void publish (const Event &event);
    /// Gives up when JetStream refused a message.
    void check_refusals ();
    /// Takes back what waits for an acknowledgement, forgets it and raises SinkError.
    [[noreturn]] void give_up (const std::string &what);
    static void
    answered (__jsCtx *, __natsMsg *message, jsPubAck *ack, jsPubAckErr *error, void *self);
    static void connected (__natsConnection *, void *);

    const std::string url_;
    const std::string stream_;
    const std::chrono::seconds duplicate_window_;
    const long max_pending_;
    __natsConnection *connection_ = nullptr;
    __jsCtx *js_ = nullptr;
    bool stream_ready_ = false;
    bool probing_ = true; // the next message goes alone
    std::mutex mutex_;    // the window and the messages: the library answers on its own thread
    std::condition_variable answer_;
    AckWindow window_;
    std::unordered_map<__natsMsg *, std::int64_t> seqs_; // published, not answered
  };

  /// "tovufm.<server>.<kind>".
  std::string nats_subject (const Event &event);

} // namespace collector

#endif
