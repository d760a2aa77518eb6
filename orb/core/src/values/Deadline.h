// A point in time by which a blocking step must be over, or none.
#ifndef TAO_VALUES_DEADLINE_H
#define TAO_VALUES_DEADLINE_H

#include <chrono>
#include <ctime>

namespace TAO
{
  class Deadline
  {
  public:
    using Clock = std::chrono::steady_clock;

    /// Clock::now (), read straight from CLOCK_MONOTONIC, which is libstdc++'s
    /// steady_clock on Linux: the call path stamps every connection twice.
    static Clock::time_point now ()
    {
      timespec ts;
      ::clock_gettime (CLOCK_MONOTONIC, &ts);
      return Clock::time_point (std::chrono::seconds (ts.tv_sec)
                                + std::chrono::nanoseconds (ts.tv_nsec));
    }

    /// No limit.
    Deadline () = default;

    /// @a ms from now; 0 means no limit.
    static Deadline after_ms (unsigned long ms)
    {
      Deadline d;
      if (ms != 0)
        {
          d.set_ = true;
          d.at_ = Clock::now () + std::chrono::milliseconds (ms);
        }
      return d;
    }

    bool is_set () const { return this->set_; }
    /// When it is, if is_set ().
    Clock::time_point at () const { return this->at_; }

    /// The earlier of the two.
    Deadline min (const Deadline &other) const
    {
      if (!other.set_)
        return *this;
      if (!this->set_ || other.at_ < this->at_)
        return other;
      return *this;
    }

    bool expired () const { return this->set_ && Clock::now () >= this->at_; }

    /// Milliseconds left for poll(): -1 without limit, rounded up so that a wait does
    /// not end just before the deadline and spin.
    int poll_timeout () const
    {
      if (!this->set_)
        return -1;
      auto const left = this->at_ - Clock::now ();
      if (left <= Clock::duration::zero ())
        return 0;
      auto const ms = std::chrono::ceil<std::chrono::milliseconds> (left).count ();
      return ms > 0x7fffffff ? 0x7fffffff : static_cast<int> (ms);
    }

  private:
    bool set_ = false;
    Clock::time_point at_;
  };
}

#endif /* TAO_VALUES_DEADLINE_H */
