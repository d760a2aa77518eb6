// Replaces every form of the global operator new and delete with malloc and free, so that
// whatever a block was allocated with it is freed alike (ACE allocates through the nothrow
// forms). Each allocation first passes through tovufm_test::on_allocation (), which the
// including test defines to count what it looks for. Include this header in exactly one
// file of a program.
#ifndef TOVUFM_TEST_REPLACED_ALLOCATION_H
#define TOVUFM_TEST_REPLACED_ALLOCATION_H

#include <cstddef>
#include <cstdlib>
#include <new>

namespace tovufm_test
{
  /// Called before every allocation of @a n octets; must not allocate.
  void on_allocation (std::size_t n) noexcept;

  namespace replaced
  {
    inline void *allocate (std::size_t n) noexcept
    {
      on_allocation (n);
      return std::malloc (n == 0 ? 1 : n);
    }

    inline void *allocate_or_throw (std::size_t n)
    {
      if (void *p = allocate (n))
        return p;
      throw std::bad_alloc ();
    }
  }
}

// The replacements pair malloc with free; GCC cannot see that they belong together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void *
operator new (std::size_t n)
{
  return tovufm_test::replaced::allocate_or_throw (n);
}
void *
operator new[] (std::size_t n)
{
  return tovufm_test::replaced::allocate_or_throw (n);
}
void *
operator new (std::size_t n, const std::nothrow_t &) noexcept
{
  return tovufm_test::replaced::allocate (n);
}
void *
operator new[] (std::size_t n, const std::nothrow_t &) noexcept
{
  return tovufm_test::replaced::allocate (n);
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

#endif /* TOVUFM_TEST_REPLACED_ALLOCATION_H */
