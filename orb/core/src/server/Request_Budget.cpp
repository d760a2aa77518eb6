#include "server/Request_Budget.h"

#include <algorithm>
#include <cassert>
#include <chrono>

namespace TAO
{
  namespace server
  {
    size_t Request_Budget::held () const
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      return this->total_;
    }

    Request_Budget::Holder::~Holder ()
    {
      this->release ();
    }

    bool Request_Budget::Holder::hold (size_t octets, const Deadline &deadline)
    {
      return this->budget_.hold (*this, octets, deadline);
    }

    void Request_Budget::Holder::release ()
    {
      // Only the holder's own thread changes what it holds: nothing held, nothing to lock.
      if (this->held_ == 0)
        return;
      this->budget_.release (*this);
    }

    void Request_Budget::Holder::give_up ()
    {
      this->budget_.give_up (*this);
    }

    void Request_Budget::give_up (Holder &h)
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      h.evicted_ = true;
      this->released_.notify_all ();
    }

    bool Request_Budget::hold (Holder &h, size_t octets, const Deadline &deadline)
    {
      std::unique_lock<std::mutex> guard (this->lock_);
      if (octets <= h.held_)
        return true;
      if (octets > this->limit_)
        return false;
      while (!h.evicted_)
        {
          if (this->total_ - h.held_ + octets <= this->limit_)
            {
              if (h.held_ == 0)
                this->holders_.push_back (&h);
              this->total_ += octets - h.held_;
              h.held_ = octets;
              return true;
            }
          if (!this->make_room_locked (h, octets) || !this->wait_locked (guard, deadline))
            return false;
        }
      return false;
    }

    bool Request_Budget::make_room_locked (Holder &h, size_t octets)
    {
      // What the holders already closed will give back counts as free.
      size_t giving_back = 0;
      for (const Holder *o : this->holders_)
        if (o->evicted_)
          giving_back += o->held_;
      while (this->total_ - giving_back - h.held_ + octets > this->limit_)
        {
          Holder *largest = nullptr;
          for (Holder *o : this->holders_)
            if (o != &h && !o->evicted_ && (largest == nullptr || o->held_ > largest->held_))
              largest = o;
          if (largest == nullptr || largest->held_ <= h.held_)
            {
              h.evicted_ = true;
              return false;
            }
          largest->evicted_ = true;
          largest->evict ();
          giving_back += largest->held_;
          this->released_.notify_all (); // it may itself be waiting for room
        }
      return true;
    }

    bool Request_Budget::wait_locked (std::unique_lock<std::mutex> &guard, const Deadline &deadline)
    {
      if (!deadline.is_set ())
        {
          this->released_.wait (guard);
          return true;
        }
      int const ms = deadline.poll_timeout ();
      if (ms == 0)
        return false;
      this->released_.wait_for (guard, std::chrono::milliseconds (ms));
      return true;
    }

    void Request_Budget::release (Holder &h)
    {
      std::lock_guard<std::mutex> guard (this->lock_);
      if (h.held_ == 0)
        return;
      auto const it = std::find (this->holders_.begin (), this->holders_.end (), &h);
      assert (it != this->holders_.end ());
      this->holders_.erase (it);
      this->total_ -= h.held_;
      h.held_ = 0;
      this->released_.notify_all ();
    }
  }
}
