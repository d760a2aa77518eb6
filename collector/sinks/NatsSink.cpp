#include "NatsSink.h"

#include <nats/nats.h>

namespace collector
{
  namespace
  {
    // Waits for the acknowledgements of a batch, and for a stalled publish.
    constexpr std::int64_t ack_wait_ms = 10000;

    [[noreturn]] void fail (const std::string &what, natsStatus s)
    {
      throw SinkError ("NATS: " + what + ": " + natsStatus_GetText (s));
    }
  } // namespace

  std::string nats_subject (const Event &e)
  {
    return "tovufm." + e.server + '.' + e.kind;
  }

  NatsSink::NatsSink (std::string url, std::string stream, std::chrono::seconds window)
    : url_ (std::move (url)), stream_ (std::move (stream)), duplicate_window_ (window)
  {
    connect ();
  }

  NatsSink::~NatsSink ()
  {
    jsCtx_Destroy (js_);
    natsConnection_Destroy (connection_);
  }

  void NatsSink::connect ()
  {
    natsOptions *options = nullptr;
    natsStatus s = natsOptions_Create (&options);
    if (s == NATS_OK)
      s = natsOptions_SetURL (options, url_.c_str ());
    // A server that is down at the start or goes away is waited for, for ever: what is not
    // acknowledged stays in the event log until it returns.
    if (s == NATS_OK)
      s = natsOptions_SetMaxReconnect (options, -1);
    if (s == NATS_OK)
      s = natsOptions_SetReconnectWait (options, 500);
    if (s == NATS_OK)
      // With a callback the first connect goes on in the background; without one it would
      // block here for as many tries as reconnects are allowed: for ever.
      s = natsOptions_SetRetryOnFailedConnect (options, true, &NatsSink::connected, nullptr);
    if (s == NATS_OK)
      {
        s = natsConnection_Connect (&connection_, options);
        if (s == NATS_NOT_YET_CONNECTED)
          s = NATS_OK;
      }
    natsOptions_Destroy (options);
    if (s != NATS_OK)
      fail ("connecting to " + url_, s);
    jsOptions js_options;
    jsOptions_Init (&js_options);
    js_options.Wait = ack_wait_ms;
    js_options.PublishAsync.MaxPending = 20000;
    js_options.PublishAsync.StallWait = ack_wait_ms;
    js_options.PublishAsync.ErrHandler = &NatsSink::refused;
    js_options.PublishAsync.ErrHandlerClosure = this;
    s = natsConnection_JetStream (&js_, connection_, &js_options);
    if (s != NATS_OK)
      fail ("JetStream", s);
  }

  void NatsSink::connected (natsConnection *, void *) {}

  void NatsSink::refused (jsCtx *, jsPubAckErr *error, void *self)
  {
    auto *sink = static_cast<NatsSink *> (self);
    std::lock_guard<std::mutex> lock (sink->mutex_);
    ++sink->refused_;
    sink->refusal_ = error->ErrText ? error->ErrText : natsStatus_GetText (error->Err);
  }

  void NatsSink::ensure_stream ()
  {
    if (stream_ready_)
      return;
    jsStreamInfo *info = nullptr;
    jsErrCode code = static_cast<jsErrCode> (0);
    natsStatus s = js_GetStreamInfo (&info, js_, stream_.c_str (), nullptr, &code);
    if (s == NATS_NOT_FOUND)
      {
        jsStreamConfig config;
        jsStreamConfig_Init (&config);
        config.Name = stream_.c_str ();
        const char *subjects[] = { "tovufm.>" };
        config.Subjects = subjects;
        config.SubjectsLen = 1;
        config.Storage = js_FileStorage;
        config.Duplicates =
          std::chrono::duration_cast<std::chrono::nanoseconds> (duplicate_window_).count ();
        s = js_AddStream (&info, js_, &config, nullptr, &code);
      }
    jsStreamInfo_Destroy (info);
    if (s != NATS_OK)
      fail ("stream " + stream_, s);
    stream_ready_ = true;
  }

  void NatsSink::deliver (const std::vector<Event> &events)
  {
    ensure_stream ();
    refused_ = 0;
    for (const Event &e : events)
      {
        const std::string body = event_json (e);
        natsMsg *message = nullptr;
        natsStatus s = natsMsg_Create (&message, nats_subject (e).c_str (), nullptr, body.data (),
                                       static_cast<int> (body.size ()));
        if (s == NATS_OK)
          s = natsMsgHeader_Set (message, "Nats-Msg-Id", e.message_id ().c_str ());
        if (s == NATS_OK)
          s = js_PublishMsgAsync (js_, &message, nullptr);
        natsMsg_Destroy (message); // null once the library has taken it
        if (s != NATS_OK)
          {
            wait_for_acks ();
            fail ("publishing", s);
          }
      }
    wait_for_acks ();
    if (refused_ > 0)
      {
        std::lock_guard<std::mutex> lock (mutex_);
        throw SinkError ("NATS: " + std::to_string (refused_) + " of "
                         + std::to_string (events.size ()) + " messages not stored: " + refusal_);
      }
  }

  void NatsSink::wait_for_acks ()
  {
    jsPubOptions options;
    jsPubOptions_Init (&options);
    options.MaxWait = ack_wait_ms;
    const natsStatus s = js_PublishAsyncComplete (js_, &options);
    if (s == NATS_OK)
      return;
    // What was not acknowledged is offered again with the next try; the library's copies go.
    natsMsgList pending{};
    if (js_PublishAsyncGetPendingList (&pending, js_) == NATS_OK)
      natsMsgList_Destroy (&pending);
    fail ("waiting for acknowledgements", s);
  }

} // namespace collector
