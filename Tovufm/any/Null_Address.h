// The test the copying Any insertions make of the address of the value they are given.
//
// A caller that holds only a null pointer to a value may still pass `*p` by reference
// (an argument object does so for an out value that has not arrived). Such a reference is
// outside the rules of C++, so the compiler may assume every reference has a non-null
// address and drop a plain `&value == nullptr`. Reading the address back through a
// volatile object hides where it came from, and the test survives optimisation.
#ifndef TOVUFM_ANY_NULL_ADDRESS_H
#define TOVUFM_ANY_NULL_ADDRESS_H

namespace Tovufm
{
  namespace details
  {
    inline bool is_null_address (const void *address)
    {
      const void *volatile opaque = address;
      return opaque == nullptr;
    }
  }
}

#endif /* TOVUFM_ANY_NULL_ADDRESS_H */
