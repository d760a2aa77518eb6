/*
 * Pairs replies read from a shared connection with the calls waiting for them, by request id. A
 * caller registers its id with expect, then either blocks in wait or withdraws through forget;
 * deliver hands a reply to the matching entry, and close wakes whoever is still waiting. One mutex
 * guards the table and the closed state, while each entry has its own condition variable, so a
 * reply wakes just its own waiter.
 */
#include "giop/BiDir_Channel.h"

#include <cassert>
#include <tuple>
#include <utility>

namespace TAO
{
  namespace giop
  {
    Bidir_Channel::Bidir_Channel (bool opened_here)
      : opened_here_ (opened_here), next_id_ (opened_here ? 0 : 1)
    {
    }

    Bidir_Channel::~Bidir_Channel () = default;

    bool Bidir_Channel::expect (CORBA::ULong id)
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      if (this->closed_)
        return false;
      // Built in place because a condition variable can be neither copied nor moved.
      [[maybe_unused]] bool const fresh =
        this->waiting_
          .emplace (std::piecewise_construct, std::forward_as_tuple (id), std::forward_as_tuple ())
          .second;
      assert (fresh); // ids are not reused while a call waits
      return true;
    }

    Bidir_Channel::Wait Bidir_Channel::wait (CORBA::ULong id, const Deadline &deadline,
                                             Message_Buffer &reply, size_t &length)
    {
      std::unique_lock<std::mutex> guard (this->lock_);
      auto const it = this->waiting_.find (id);
      assert (it != this->waiting_.end ()); // expect () came first
      auto const done = [&] { return it->second.arrived || this->closed_; };
      Wait result = Wait::reply;
      if (!deadline.is_set ())
        it->second.wake.wait (guard, done);
      else if (!it->second.wake.wait_until (guard, deadline.at (), done))
        result = Wait::timed_out;
      // Arrival is tested before closure, so a reply delivered just before close still reaches its
      // caller.
      if (it->second.arrived)
        {
          result = Wait::reply;
          std::swap (reply, it->second.reply);
          length = it->second.length;
        }
      else if (result != Wait::timed_out)
        result = this->orderly_ ? Wait::closed_unread : Wait::closed;
      // After a timeout this makes a late reply find no entry, and deliver returns false.
      this->waiting_.erase (it);
      return result;
    }

    void Bidir_Channel::forget (CORBA::ULong id)
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      this->waiting_.erase (id);
    }

    bool Bidir_Channel::deliver (CORBA::ULong id, Message_Buffer &buffer, size_t length)
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      auto const it = this->waiting_.find (id);
      if (it == this->waiting_.end () || it->second.arrived)
        return false;
      // The reader gets the entry's former buffer in exchange; on a false return its buffer is
      // untouched.
      std::swap (it->second.reply, buffer);
      it->second.length = length;
      it->second.arrived = true;
      // Under the lock: the waiter erases its entry once it has woken.
      it->second.wake.notify_one ();
      return true;
    }

    void Bidir_Channel::close (bool orderly)
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      // The first close decides: close (true) followed by close (false) still gives closed_unread.
      if (!this->closed_)
        this->orderly_ = orderly;
      this->closed_ = true;
      for (auto &w : this->waiting_)
        w.second.wake.notify_one ();
    }

    bool Bidir_Channel::closed () const
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      return this->closed_;
    }

    bool Bidir_Channel::awaiting () const
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      return !this->waiting_.empty ();
    }
  }
}
