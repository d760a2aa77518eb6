/*
 * Serves both ends of a push channel by checking incoming arguments against fixture values. The
 * first alarm or condition may carry a control value, which is applied before the check. The
 * supplier recognises the peer's own consumer only after set_own_consumer has been called.
 */
#include "CheckChannel.h"

#include "Paths.h"
#include "Serve.h"

namespace peer
{

  void CheckConsumer::pushAlarm (const Tovufm::AlarmEventSeq &alarmEvents)
  {
    static const char op[] = "pushAlarm";
    serve (op, [&] {
      if (alarmEvents.length () > 0 && apply_control_value (alarmEvents[0].eventId))
        {
          // A delay: check the rest as if eventId held its fixture.
          Tovufm::AlarmEventSeq copy (alarmEvents);
          // The argument is const, so a copy takes the fixture eventId; its other fields and
          // elements are checked as received.
          copy[0].eventId = peer_fixture::fixture_long (
            peer_fixture::field (peer_fixture::at (in_path (op, "alarmEvents"), 0), "eventId"));
          check_in (copy, op, "alarmEvents");
          return;
        }
      check_in (alarmEvents, op, "alarmEvents");
    });
  }

  void CheckConsumer::disconnectConsumer ()
  {
    serve ("disconnectConsumer", [] {});
  }

  void CheckConsumer::shakeHandWithConsumer ()
  {
    serve ("shakeHandWithConsumer", [] {});
  }

  void CheckSupplier::set_own_consumer (Tovufm::AlarmConsumer_ptr consumer)
  {
    // The caller keeps its own reference; the _var releases whichever one it held before.
    own_consumer_ = Tovufm::AlarmConsumer::_duplicate (consumer);
  }

  CORBA::Long
  CheckSupplier::subscribe (Tovufm::AlarmConsumer_ptr consumer, const Tovufm::CONDSeq &conditions)
  {
    static const char op[] = "subscribe";
    return serve (op, [&] {
      if (conditions.length () > 0)
        apply_control_condition (conditions[0]);
      check_in (conditions, op, "conditions");
      // The result tells the caller how its reference arrived.
      if (CORBA::is_nil (consumer))
        return peer_fixture::fixture_long ("subscribe.result.nil");
      // Until an own consumer is set, every non-nil reference gives the "other" result.
      if (!CORBA::is_nil (own_consumer_) && consumer->_is_equivalent (own_consumer_))
        return fixture_result (op);
      return peer_fixture::fixture_long ("subscribe.result.other");
    });
  }

  void CheckSupplier::disconnectSupplier ()
  {
    serve ("disconnectSupplier", [] {});
  }

  void CheckSupplier::shakeHandWithSupplier ()
  {
    serve ("shakeHandWithSupplier", [] {});
  }

} // namespace peer
