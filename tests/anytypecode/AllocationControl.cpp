// Replaces the global operator new and delete of the test program (the libraries' calls
// come here too).
#include "AllocationControl.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
  // The counters are atomics with constant initial values, so they are ready for allocations made
  // by static constructors before main. allocate() and release() keep them, and the operators at
  // the end of the file go through those two.
  std::atomic<long> live{ 0 };
  std::atomic<long> countdown{ 0 }; // 0: no failure armed
  std::atomic<bool> failure_happened{ false };
  std::atomic<std::size_t> largest{ 0 };

  void *allocate (std::size_t n)
  {
    std::size_t seen = largest.load ();
    // A failed exchange reloads seen, so the loop ends when this request is stored or another
    // thread has stored one at least as large.
    while (n > seen && !largest.compare_exchange_weak (seen, n))
      ;
    long c = countdown.load ();
    // Each call takes one value off the countdown and stops at 0. Armed with 3, three calls see 3,
    // 2 and 1; the one that took 1 fails, and the countdown is then disarmed.
    while (c > 0 && !countdown.compare_exchange_weak (c, c - 1))
      ;
    if (c == 1)
      {
        failure_happened = true;
        return nullptr;
      }
    // malloc(0) may return null, which would look like exhausted memory.
    void *p = std::malloc (n == 0 ? 1 : n);
    if (p != nullptr)
      ++live;
    return p;
  }

  void release (void *p)
  {
    // Deleting null is legal and must not lower the count.
    if (p == nullptr)
      return;
    --live;
    std::free (p);
  }
}

long
tovufm_test::live_allocations ()
{
  return live.load ();
}

std::size_t
tovufm_test::largest_allocation ()
{
  return largest.load ();
}

void
tovufm_test::reset_largest_allocation ()
{
  largest = 0;
}

tovufm_test::FailingAllocation::FailingAllocation (long n)
{
  failure_happened = false;
  // Armed after the flag is cleared, so a failure that follows at once is not wiped out.
  countdown = n;
}

tovufm_test::FailingAllocation::~FailingAllocation ()
{
  // Disarms a countdown that was not used up; otherwise a later, unrelated allocation would fail.
  countdown = 0;
}

bool
tovufm_test::FailingAllocation::failed () const
{
  return failure_happened.load ();
}

void *
operator new (std::size_t n)
{
  void *p = allocate (n);
  // A chosen failure reaches the caller as real exhaustion would: bad_alloc here, null from the
  // nothrow forms.
  if (p == nullptr)
    throw std::bad_alloc ();
  return p;
}
void *
operator new[] (std::size_t n)
{
  return operator new (n);
}
void *
operator new (std::size_t n, const std::nothrow_t &) noexcept
{
  return allocate (n);
}
void *
operator new[] (std::size_t n, const std::nothrow_t &) noexcept
{
  return allocate (n);
}
void
operator delete (void *p) noexcept
{
  release (p);
}
void
operator delete[] (void *p) noexcept
{
  release (p);
}
void
operator delete (void *p, std::size_t) noexcept
{
  release (p);
}
void
operator delete[] (void *p, std::size_t) noexcept
{
  release (p);
}
void
operator delete (void *p, const std::nothrow_t &) noexcept
{
  release (p);
}
void
operator delete[] (void *p, const std::nothrow_t &) noexcept
{
  release (p);
}
