// One server's session thread: opens a session (log in, get the supplier, withdraw a
// subscription an earlier session may have left, subscribe, resynchronise), keeps it
// (heartbeat, periodic resynchronisation, withdrawal while the recipient is full), and
// after any failure tries again with a pause that doubles up to the longest; a stop
// withdraws the subscription and logs out.
#ifndef TOVUFM_COLLECTOR_ENGINE_SERVER_LOOP_H
#define TOVUFM_COLLECTOR_ENGINE_SERVER_LOOP_H

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "CallGate.h"
#include "EngineOrb.h"
#include "Recipient.h"
#include "ServerConsumer.h"
#include "ServerSettings.h"

namespace collector
{

  class ServerSession;

  class ServerLoop
  {
  public:
    /// Activates the consumer and starts the thread. @a gate, the engine's, orders the
    /// goodbyes after an interrupt.
    ServerLoop (const ServerSettings &settings, Recipient &recipient, EngineOrb &orb,
                CallGate &gate);
    /// stop () and the consumer's deactivation.
    ~ServerLoop ();
    ServerLoop (const ServerLoop &) = delete;
    ServerLoop &operator= (const ServerLoop &) = delete;

    /// Asks the thread to end (it withdraws and logs out first); does not wait.
    void request_stop ();
    /// request_stop and waits for the thread.
    void stop ();
    void room_again ();
    void renew ();

    std::string consumer_reference () const;

  private:
    using Clock = std::chrono::steady_clock;
    enum class Wake
    {
      deadline,
      stop,
      disconnected,
      full,
      room,
      renew
    };

    void run ();
    // One session from open to its end; returns normally on a stop.
    void session (ServerSession &session, bool &opened);
    void subscribe_and_resync (ServerSession &session);
    // Reads the current alarms into the recipient; @a begun: resync_begin was called.
    void resync (ServerSession &session, bool begun);
    void keep (ServerSession &session);
    // Withdraws and logs out, as the gate lets it, and reports what it did.
    void say_goodbyes (ServerSession &session);
    // Waits until @a deadline or a wake-up; a full or room wake-up counts only when
    // @a withdrawn says it applies.
    Wake wait_until (Clock::time_point deadline, bool withdrawn);
    /// True when a stop came before @a deadline.
    bool wait_for_stop (Clock::time_point deadline);
    bool stopping () const;
    void
    report (SessionEvent::Kind kind, const std::string &detail = "", long count = 0,
            SessionEvent::Failure failure = SessionEvent::Failure::none, bool complete = false);
    // Sets @a flag, one of those below, and wakes the thread.
    void raise (bool &flag);
    void note_full ();
    void note_disconnected ();

    const ServerSettings settings_;
    Recipient &recipient_;
    EngineOrb &orb_;
    CallGate &gate_;
    ServerConsumer *servant_; // reference counted: see ServerConsumer
    PortableServer::ObjectId_var consumer_id_;
    Tovufm::AlarmConsumer_var consumer_;
    // A supplier whose subscription a broken session could not withdraw for certain.
    Tovufm::AlarmSupplier_var leftover_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false, disconnected_ = false, full_ = false, room_ = false, renew_ = false;
    std::thread thread_;
  };

} // namespace collector

#endif
