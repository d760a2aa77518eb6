#include "DigestMap.h"

#include <cassert>

namespace collector
{

  std::size_t DigestMap::home (std::int32_t csn) const
  {
    // Fibonacci hashing: Csns come in runs, which this spreads over the table.
    const std::uint32_t h = static_cast<std::uint32_t> (csn) * 2654435769u;
    return static_cast<std::size_t> (h >> (32 - bits_));
  }

  std::size_t DigestMap::slot (std::int32_t csn) const
  {
    assert (!used_.empty ());
    const std::size_t mask = used_.size () - 1;
    std::size_t i = home (csn);
    while (used_[i] && keys_[i] != csn)
      i = (i + 1) & mask;
    return i;
  }

  const std::uint64_t *DigestMap::find (std::int32_t csn) const
  {
    if (size_ == 0)
      return nullptr;
    const std::size_t i = slot (csn);
    return used_[i] ? &values_[i] : nullptr;
  }

  void DigestMap::set (std::int32_t csn, std::uint64_t digest)
  {
    // At most three quarters full, so that a probe ends soon.
    if ((size_ + 1) * 4 > used_.size () * 3)
      grow ();
    const std::size_t i = slot (csn);
    if (!used_[i])
      {
        used_[i] = true;
        keys_[i] = csn;
        ++size_;
      }
    values_[i] = digest;
  }

  bool DigestMap::erase (std::int32_t csn)
  {
    if (size_ == 0)
      return false;
    std::size_t hole = slot (csn);
    if (!used_[hole])
      return false;
    // Backward shift: each entry after the hole that may live there moves into it, so that
    // no probe meets a free slot before the entry it looks for.
    const std::size_t mask = used_.size () - 1;
    for (std::size_t j = (hole + 1) & mask; used_[j]; j = (j + 1) & mask)
      {
        const std::size_t want = home (keys_[j]);
        // Free to move when its home is not within (hole, j], cyclically.
        const bool stays = hole <= j ? (hole < want && want <= j) : (hole < want || want <= j);
        if (stays)
          continue;
        keys_[hole] = keys_[j];
        values_[hole] = values_[j];
        hole = j;
      }
    used_[hole] = false;
    --size_;
    return true;
  }

  void DigestMap::grow ()
  {
    std::vector<std::int32_t> keys;
    std::vector<std::uint64_t> values;
    std::vector<bool> used;
    keys.swap (keys_);
    values.swap (values_);
    used.swap (used_);
    bits_ = bits_ == 0 ? 4 : bits_ + 1;
    const std::size_t capacity = std::size_t{ 1 } << bits_;
    keys_.assign (capacity, 0);
    values_.assign (capacity, 0);
    used_.assign (capacity, false);
    size_ = 0;
    for (std::size_t i = 0; i < used.size (); ++i)
      if (used[i])
        set (keys[i], values[i]);
  }

} // namespace collector
