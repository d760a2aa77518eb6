// What an asynchronous sink has sent and which of it was acknowledged, which may come in
// any order: the position it confirms is the last seq before the first message not
// acknowledged (or refused), never past it. Not thread-safe: its owner locks.
#ifndef TOVUFM_COLLECTOR_ACK_WINDOW_H
#define TOVUFM_COLLECTOR_ACK_WINDOW_H

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace collector
{

  class AckWindow
  {
  public:
    /// @a seq is on its way; seqs are sent in increasing order.
    void sent (std::int64_t seq);
    void acknowledged (std::int64_t seq);
    void refused (std::int64_t seq, const std::string &why);

    /// The highest seq up to which everything sent was acknowledged, @a given the last
    /// seq sent.
    std::int64_t confirmed (std::int64_t given) const;
    bool settled () const { return in_flight_.empty (); }
    std::size_t in_flight () const { return in_flight_.size (); }
    /// Why the first refused message was refused; empty while none was.
    const std::string &refusal () const { return refusal_; }
    std::int64_t refused_count () const { return refused_count_; }
    /// Forgets everything: what was in flight is sent again.
    void clear ();

  private:
    std::set<std::int64_t> in_flight_;
    std::optional<std::int64_t> first_refused_;
    std::string refusal_;
    std::int64_t refused_count_ = 0;
    std::int64_t last_sent_ = 0;
  };

} // namespace collector

#endif
