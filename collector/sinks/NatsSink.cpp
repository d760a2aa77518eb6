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

  NatsSink::NatsSink (std::string url, std::string stream, std::chrono::seconds window,
                      long max_pending)
    : url_ (std::move (url)), stream_ (std::move (stream)), duplicate_window_ (window),
      max_pending_ (max_pending)
  {
    connect ();
  }

  NatsSink::~NatsSink ()
  {
    // What still waits for an answer is taken back, so that no answer comes to a sink that
    // is gone.
    natsMsgList pending{};
    if (js_ && js_PublishAsyncGetPendingList (&pending, js_) == NATS_OK)
      natsMsgList_Destroy (&pending);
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
    // Nothing is kept to be sent once the connection is back: a publish during an outage
    // fails at once and the feeder gives it again from its position, after JetStream has
    // answered. Kept messages would go out as soon as the server takes connections, before
    // its JetStream is ready, and the first of them refused while later ones are stored:
    // out of order.
    if (s == NATS_OK)
      s = natsOptions_SetReconnectBufSize (options, 1);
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
    js_options.PublishAsync.MaxPending = max_pending_;
    js_options.PublishAsync.StallWait = ack_wait_ms;
    js_options.PublishAsync.AckHandler = &NatsSink::answered;
    js_options.PublishAsync.AckHandlerClosure = this;
    s = natsConnection_JetStream (&js_, connection_, &js_options);
    if (s != NATS_OK)
      fail ("JetStream", s);
  }

  void NatsSink::connected (natsConnection *, void *) {}

  void NatsSink::answered (jsCtx *, natsMsg *message, jsPubAck *ack, jsPubAckErr *error, void *self)
  {
    auto *sink = static_cast<NatsSink *> (self);
    {
      std::lock_guard<std::mutex> lock (sink->mutex_);
      const auto it = sink->seqs_.find (message);
      // Not found: given up on before its answer came; it is sent again.
      if (it != sink->seqs_.end ())
        {
          if (ack && !error)
            sink->window_.acknowledged (it->second);
          else
            sink->window_.refused (it->second, error && error->ErrText ? error->ErrText
                                               : error ? natsStatus_GetText (error->Err)
                                                       : "no acknowledgement");
          sink->seqs_.erase (it);
        }
    }
    sink->answer_.notify_all ();
    natsMsg_Destroy (message);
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
    if (!js_) // a new connection failed to be made after the last failure
      connect ();
    ensure_stream ();
    check_refusals ();
    auto next = events.begin ();
    if (probing_ && next != events.end ())
      {
        // After a start or a failure, one message alone first: a stream that is still
        // coming up refuses some messages and stores the ones after them, which would be
        // out of order.
        publish (*next++);
        settle ();
        check_refusals ();
        probing_ = false;
      }
    for (; next != events.end (); ++next)
      publish (*next);
  }

  void NatsSink::publish (const Event &e)
  {
    const std::string body = event_json (e);
    natsMsg *message = nullptr;
    natsStatus s = natsMsg_Create (&message, nats_subject (e).c_str (), nullptr, body.data (),
                                   static_cast<int> (body.size ()));
    if (s == NATS_OK)
      s = natsMsgHeader_Set (message, "Nats-Msg-Id", e.message_id ().c_str ());
    if (s != NATS_OK)
      {
        natsMsg_Destroy (message);
        fail ("a message", s);
      }
    {
      // Before the publish: its answer may come before the call returns.
      std::lock_guard<std::mutex> lock (mutex_);
      seqs_.emplace (message, e.seq);
      window_.sent (e.seq);
    }
    jsPubOptions options;
    jsPubOptions_Init (&options);
    options.MaxWait = ack_wait_ms; // a message not answered by then is refused
    natsMsg *kept = message;
    s = js_PublishMsgAsync (js_, &message, &options);
    if (s == NATS_OK)
      return;
    {
      std::lock_guard<std::mutex> lock (mutex_);
      seqs_.erase (kept);
    }
    natsMsg_Destroy (message); // still ours when the publish failed
    give_up (std::string ("publishing: ") + natsStatus_GetText (s));
  }

  void NatsSink::check_refusals ()
  {
    std::unique_lock<std::mutex> lock (mutex_);
    if (window_.refused_count () == 0)
      return;
    const std::string why =
      std::to_string (window_.refused_count ()) + " messages not stored: " + window_.refusal ();
    lock.unlock ();
    give_up (why);
  }

  std::int64_t NatsSink::confirmed (std::int64_t given)
  {
    check_refusals ();
    std::lock_guard<std::mutex> lock (mutex_);
    return window_.confirmed (given);
  }

  void NatsSink::settle ()
  {
    std::unique_lock<std::mutex> lock (mutex_);
    // Each message is answered (acknowledged or refused) within its MaxWait; the margin is
    // for a library that never answers at all.
    const bool answered = answer_.wait_for (lock, std::chrono::milliseconds (2 * ack_wait_ms),
                                            [this] { return window_.settled (); });
    lock.unlock ();
    if (!answered)
      give_up ("waiting for acknowledgements: none came");
  }

  void NatsSink::give_up (const std::string &what)
  {
    // Not under the lock: the library may hold its own while it answers.
    natsMsgList pending{};
    if (js_ && js_PublishAsyncGetPendingList (&pending, js_) == NATS_OK)
      {
        std::lock_guard<std::mutex> lock (mutex_);
        for (int i = 0; i < pending.Count; ++i)
          seqs_.erase (pending.Msgs[i]);
      }
    natsMsgList_Destroy (&pending);
    {
      std::lock_guard<std::mutex> lock (mutex_);
      window_.clear ();
    }
    // A new connection: the old one may still hold some of what was taken back in its
    // buffer, to send once it is connected again, ahead of what is given anew. Publishing
    // goes on only once JetStream answers, one message first.
    jsCtx_Destroy (js_);
    natsConnection_Destroy (connection_);
    js_ = nullptr;
    connection_ = nullptr;
    stream_ready_ = false;
    probing_ = true;
    connect ();
    throw SinkError ("NATS: " + what);
  }

} // namespace collector
