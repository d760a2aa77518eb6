// Csn -> digest of the alarms of one server, the part of the state kept in memory for every
// current alarm: open addressing in flat arrays, about 16 bytes an alarm where a node-based
// map takes some 50 (a million alarms: 16 MB, not 50).
#ifndef TOVUFM_COLLECTOR_DIGEST_MAP_H
#define TOVUFM_COLLECTOR_DIGEST_MAP_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace collector
{

  class DigestMap
  {
  public:
    /// The digest of @a csn; null when it is not there.
    const std::uint64_t *find (std::int32_t csn) const;
    void set (std::int32_t csn, std::uint64_t digest);
    /// False when @a csn was not there.
    bool erase (std::int32_t csn);
    std::size_t size () const { return size_; }

    /// Calls @a f (csn, digest) for each, in no particular order.
    template <class F> void for_each (F &&f) const
    {
      for (std::size_t i = 0; i < used_.size (); ++i)
        if (used_[i])
          f (keys_[i], values_[i]);
    }

  private:
    std::size_t home (std::int32_t csn) const;
    /// Where @a csn is, or the free slot where it would go.
    std::size_t slot (std::int32_t csn) const;
    void grow ();

    std::vector<std::int32_t> keys_;
    std::vector<std::uint64_t> values_;
    std::vector<bool> used_;
    std::size_t size_ = 0;
    unsigned bits_ = 0; // used_.size () == 1 << bits_, or 0 before the first set
  };

} // namespace collector

#endif
