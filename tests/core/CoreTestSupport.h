// What the core tests share: one ORB for the whole test program, and short ways to make
// references from strings and octets.
#ifndef TOVUFM_TESTS_CORE_SUPPORT_H
#define TOVUFM_TESTS_CORE_SUPPORT_H

#include "CdrOctets.h"
#include "ReferenceHelpers.h"

#include "tao/CDR.h"
#include "tao/ORB.h"
#include "tao/Object.h"
#include "tao/Stub.h"
#include "tao/IOP_IORC.h"
#include "tao/SystemException.h"

#include <gtest/gtest.h>

#include <string>

namespace core_test
{
  using tovufm_test::Octets;

  /// The ORB of the default id, made on first use and destroyed by no test.
  inline CORBA::ORB_ptr orb ()
  {
    static CORBA::ORB_ptr the_orb = [] {
      int argc = 1;
      static char name[] = "core_test";
      char *argv[] = { name, nullptr };
      return CORBA::ORB_init (argc, argv);
    }();
    return the_orb;
  }

  /// string_to_object, owned.
  inline CORBA::Object_var object (const std::string &s)
  {
    return orb ()->string_to_object (s.c_str ());
  }

  using tovufm_test::lazy;
  using tovufm_test::Lazy_Reference;

  /// A reference holding only the IOR in @a octets.
  inline CORBA::Object_var lazy (const Octets &octets, int byte_order)
  {
    tovufm_test::InputOver in (octets, byte_order);
    IOP::IOR *ior = new IOP::IOR;
    if (!(in.cdr () >> *ior))
      {
        delete ior;
        ADD_FAILURE () << "no IOR";
        return nullptr;
      }
    return new Lazy_Reference (ior);
  }

  /// The stub of an evaluated reference.
  inline const TAO_Stub &stub_of (CORBA::Object_ptr obj)
  {
    CORBA::Object::tao_object_initialize (obj);
    return *obj->_stubobj ();
  }

  /// The octets as hex, for messages and "IOR:" strings.
  inline std::string hex (const Octets &o)
  {
    static const char d[] = "0123456789abcdef";
    std::string s;
    for (auto b : o)
      {
        s += d[b >> 4];
        s += d[b & 15];
      }
    return s;
  }

  /// Appends @a more to @a o.
  inline Octets operator+ (Octets o, const Octets &more)
  {
    o.insert (o.end (), more.begin (), more.end ());
    return o;
  }
}

#endif /* TOVUFM_TESTS_CORE_SUPPORT_H */
