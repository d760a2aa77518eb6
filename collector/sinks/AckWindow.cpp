/*
 * Tracks unanswered seqs in an ordered set and remembers the lowest refused one, so the confirmed
 * position follows from two minimums.
 */
#include "AckWindow.h"

#include <algorithm>
#include <cassert>

namespace collector
{

  void AckWindow::sent (std::int64_t seq)
  {
    assert (seq > last_sent_ || (last_sent_ == 0 && in_flight_.empty ()));
    last_sent_ = seq;
    in_flight_.insert (seq);
  }

  void AckWindow::acknowledged (std::int64_t seq)
  {
    in_flight_.erase (seq);
  }

  void AckWindow::refused (std::int64_t seq, const std::string &why)
  {
    if (in_flight_.erase (seq) == 0)
      return; // not ours (any more)
    ++refused_count_;
    if (!first_refused_ || seq < *first_refused_)
      {
        first_refused_ = seq;
        refusal_ = why.empty () ? "refused" : why;
      }
  }

  std::int64_t AckWindow::confirmed (std::int64_t given) const
  {
    std::int64_t upto = given;
    // With 10 given, 7 and 9 in flight and 5 refused, this gives 6 and the refusal then lowers it
    // to 4.
    if (!in_flight_.empty ())
      upto = std::min (upto, *in_flight_.begin () - 1);
    if (first_refused_)
      upto = std::min (upto, *first_refused_ - 1);
    return upto;
  }

  void AckWindow::clear ()
  {
    in_flight_.clear ();
    first_refused_.reset ();
    refusal_.clear ();
    refused_count_ = 0;
    // Lets the assertion in sent accept the lower seqs that are sent again.
    last_sent_ = 0;
  }

} // namespace collector
