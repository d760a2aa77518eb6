// Test helpers for references: ones that hold only an IOR, and an address nothing serves.
#ifndef TOVUFM_TEST_REFERENCE_HELPERS_H
#define TOVUFM_TEST_REFERENCE_HELPERS_H

#include "tao/Object.h"
#include "tao/Stub.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tovufm_test
{
  /// A reference that holds only an IOR, as the IOR constructor makes them.
  struct Lazy_Reference : CORBA::Object
  {
    explicit Lazy_Reference (IOP::IOR *ior) : CORBA::Object (ior, nullptr) {}
  };

  /// A reference holding only a copy of @a of's IOR.
  inline CORBA::Object_var lazy (CORBA::Object_ptr of)
  {
    CORBA::Object::tao_object_initialize (of);
    return new Lazy_Reference (new IOP::IOR (of->_stubobj ()->ior ()));
  }

  /// A port on 127.0.0.1 that nothing listens on (bound once, then closed).
  inline unsigned short closed_port ()
  {
    const int fd = ::socket (AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
    ::bind (fd, reinterpret_cast<sockaddr *> (&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname (fd, reinterpret_cast<sockaddr *> (&a), &len);
    ::close (fd);
    return ntohs (a.sin_port);
  }
}

#endif /* TOVUFM_TEST_REFERENCE_HELPERS_H */
