// What both benchmark clients count beside time, the same way, so that bench/run.sh can
// put the figures side by side:
//   - heap allocations: every operator new (the ORBs' strings, buffers and values all come
//     from it), counted per thread without a locked instruction (a shared atomic counter
//     would cost the allocations it counts a good part of their time) and summed over the
//     threads when read; include this header in exactly one file of a program, as it
//     replaces the global operator new and delete;
//   - calls made, over the whole run (Google Benchmark's calibration runs included), so that
//     a system-call count taken around the whole process can be divided by them;
//   - the peak resident memory of the process.
// The totals are written at exit to the file TOVUFM_BENCH_FIGURES names, if set.
#ifndef TOVUFM_BENCH_COUNTERS_H
#define TOVUFM_BENCH_COUNTERS_H

#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace bench_counters
{
  /// One thread's allocation count. Only its thread writes it (a plain load and store,
  /// no read-modify-write); readers sum every thread's. Slots are never freed, so the
  /// counts of threads that ended stay in the sum.
  struct Thread_Slot
  {
    std::atomic<unsigned long long> count{ 0 };
    Thread_Slot *next = nullptr;
  };

  inline std::atomic<Thread_Slot *> &slots ()
  {
    static std::atomic<Thread_Slot *> head{ nullptr };
    return head;
  }

  /// This thread's slot, registered at its first allocation. From malloc, not new: it is
  /// made inside operator new.
  inline Thread_Slot *register_slot () noexcept
  {
    void *const memory = std::malloc (sizeof (Thread_Slot));
    if (memory == nullptr)
      std::abort ();
    Thread_Slot *const slot = new (memory) Thread_Slot;
    slot->next = slots ().load (std::memory_order_relaxed);
    while (!slots ().compare_exchange_weak (slot->next, slot, std::memory_order_release,
                                            std::memory_order_relaxed))
      {
      }
    return slot;
  }

  inline void count_allocation () noexcept
  {
    static thread_local Thread_Slot *const slot = register_slot ();
    slot->count.store (slot->count.load (std::memory_order_relaxed) + 1, std::memory_order_relaxed);
  }

  /// The allocations of every thread so far.
  inline unsigned long long allocations ()
  {
    unsigned long long n = 0;
    for (Thread_Slot *s = slots ().load (std::memory_order_acquire); s != nullptr; s = s->next)
      n += s->count.load (std::memory_order_relaxed);
    return n;
  }
  inline std::atomic<unsigned long long> &calls ()
  {
    static std::atomic<unsigned long long> n{ 0 };
    return n;
  }

  inline void *allocate (std::size_t n) noexcept
  {
    count_allocation ();
    return std::malloc (n == 0 ? 1 : n);
  }

  inline void *allocate_or_throw (std::size_t n)
  {
    void *p = allocate (n);
    if (p == nullptr)
      throw std::bad_alloc ();
    return p;
  }

  /// Writes the totals for bench/run.sh: "calls N", "allocations N", "max_rss_kb N".
  inline void write_figures ()
  {
    const char *path = std::getenv ("TOVUFM_BENCH_FIGURES");
    if (path == nullptr || *path == '\0')
      return;
    std::FILE *f = std::fopen (path, "w");
    if (f == nullptr)
      return;
    rusage u{};
    getrusage (RUSAGE_SELF, &u);
    std::fprintf (f, "calls %llu\nallocations %llu\nmax_rss_kb %ld\n", calls ().load (),
                  allocations (), u.ru_maxrss);
    std::fclose (f);
  }
}

void *
operator new (std::size_t n)
{
  return bench_counters::allocate_or_throw (n);
}
void *
operator new[] (std::size_t n)
{
  return bench_counters::allocate_or_throw (n);
}
void *
operator new (std::size_t n, const std::nothrow_t &) noexcept
{
  return bench_counters::allocate (n);
}
void *
operator new[] (std::size_t n, const std::nothrow_t &) noexcept
{
  return bench_counters::allocate (n);
}
void
operator delete (void *p) noexcept
{
  std::free (p);
}
void
operator delete[] (void *p) noexcept
{
  std::free (p);
}
void
operator delete (void *p, std::size_t) noexcept
{
  std::free (p);
}
void
operator delete[] (void *p, std::size_t) noexcept
{
  std::free (p);
}
void
operator delete (void *p, const std::nothrow_t &) noexcept
{
  std::free (p);
}
void
operator delete[] (void *p, const std::nothrow_t &) noexcept
{
  std::free (p);
}

#endif /* TOVUFM_BENCH_COUNTERS_H */
