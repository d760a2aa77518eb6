// Events into one NATS JetStream stream: subject "tovufm.<server>.<kind>", header
// Nats-Msg-Id the event's message_id (), body its JSON line. The stream is created (subjects
// "tovufm.>") when it does not exist. Publishing is asynchronous within a batch, and the
// batch counts as delivered once JetStream has acknowledged every message; a batch offered
// again after a failure is dropped by JetStream where it was stored already (the id), so
// nothing is stored twice within the duplicate window. The connection reconnects forever.
#ifndef TOVUFM_COLLECTOR_NATS_SINK_H
#define TOVUFM_COLLECTOR_NATS_SINK_H

#include <atomic>
#include <chrono>
#include <mutex>

#include "Sink.h"

struct __natsConnection;
struct __jsCtx;
struct jsPubAckErr;

namespace collector
{

  class NatsSink : public Sink
  {
  public:
    NatsSink (std::string url, std::string stream, std::chrono::seconds duplicate_window);
    ~NatsSink () override;

    std::string name () const override { return "nats"; }
    void deliver (const std::vector<Event> &events) override;

  private:
    void connect ();
    void ensure_stream ();
    void wait_for_acks ();
    static void refused (__jsCtx *, jsPubAckErr *error, void *self);
    static void connected (__natsConnection *, void *);

    const std::string url_;
    const std::string stream_;
    const std::chrono::seconds duplicate_window_;
    __natsConnection *connection_ = nullptr;
    __jsCtx *js_ = nullptr;
    bool stream_ready_ = false;
    std::atomic<long> refused_{ 0 };
    std::mutex mutex_;
    std::string refusal_; // the last error JetStream gave
  };

  /// "tovufm.<server>.<kind>".
  std::string nats_subject (const Event &event);

} // namespace collector

#endif
