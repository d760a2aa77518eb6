// Control over the test program's heap: counts the blocks alive, and can make a chosen
// allocation fail, to show what the Any facility does when memory runs out and that a
// failed decoding leaves nothing behind.
#ifndef TOVUFM_TEST_ALLOCATION_CONTROL_H
#define TOVUFM_TEST_ALLOCATION_CONTROL_H

#include <cstddef>

namespace tovufm_test
{
  /// Blocks allocated with operator new and not yet deleted.
  long live_allocations ();

  /// The largest block asked of operator new since the last reset_largest_allocation().
  std::size_t largest_allocation ();
  void reset_largest_allocation ();

  /// While alive, the @a n-th allocation from now on (1 = the next) fails, as does none
  /// other. failed() tells whether it happened.
  class FailingAllocation
  {
  public:
    explicit FailingAllocation (long n);
    ~FailingAllocation ();
    FailingAllocation (const FailingAllocation &) = delete;
    FailingAllocation &operator= (const FailingAllocation &) = delete;
    bool failed () const;
  };
}

#endif /* TOVUFM_TEST_ALLOCATION_CONTROL_H */
