// CORBA::ORB's event loop: run, work_pending and perform_work wait on the server side,
// whose connection threads serve the requests (see server/Server.h).
#include "tao/ORB.h"
#include "tao/ORB_Core.h"

#include "server/Server.h"

#include "ace/Time_Value.h"

#include <chrono>

namespace
{
  using Clock = std::chrono::steady_clock;

  /// What perform_work () without a time gives: 10 ms.
  const suseconds_t perform_work_slice_us = 10000;

  Clock::time_point deadline_of (const ACE_Time_Value &tv)
  {
    return Clock::now () + std::chrono::microseconds (tv.usec ())
           + std::chrono::seconds (tv.sec ());
  }

  /// Waits until shutdown or @a tv's time is up; @a tv keeps what was left.
  void wait_for (TAO::server::Server &server, ACE_Time_Value &tv)
  {
    Clock::time_point const until = deadline_of (tv);
    server.wait_for_shutdown (&until);
    auto const left = until - Clock::now ();
    if (left <= Clock::duration::zero ())
      tv = ACE_Time_Value::zero;
    else
      {
        auto const us = std::chrono::duration_cast<std::chrono::microseconds> (left).count ();
        tv.set (static_cast<time_t> (us / 1000000), static_cast<suseconds_t> (us % 1000000));
      }
  }
}

void
CORBA::ORB::run ()
{
  this->check_running ();
  this->orb_core_->server ().wait_for_shutdown (nullptr);
}

void
CORBA::ORB::run (ACE_Time_Value &tv)
{
  this->check_running ();
  wait_for (this->orb_core_->server (), tv);
}

void
CORBA::ORB::run (ACE_Time_Value *tv)
{
  if (tv == nullptr)
    this->run ();
  else
    this->run (*tv);
}

CORBA::Boolean
CORBA::ORB::work_pending ()
{
  this->check_running ();
  return false;
}

CORBA::Boolean
CORBA::ORB::work_pending (ACE_Time_Value &tv)
{
  this->check_running ();
  wait_for (this->orb_core_->server (), tv);
  return false;
}

void
CORBA::ORB::perform_work ()
{
  // A short wait, not none: a loop of perform_work () alone must not spin the CPU.
  ACE_Time_Value slice (0, perform_work_slice_us);
  this->perform_work (slice);
}

void
CORBA::ORB::perform_work (ACE_Time_Value &tv)
{
  this->check_running ();
  wait_for (this->orb_core_->server (), tv);
}

void
CORBA::ORB::perform_work (ACE_Time_Value *tv)
{
  if (tv == nullptr)
    this->perform_work ();
  else
    this->perform_work (*tv);
}
