// What a generated skeleton is made of: a table from operation name to upcall, searched by
// _dispatch, and the reading of in-values and writing of replies with the types' own CDR
// operators. One upcall reads, calls the servant and replies:
//
//   TAO::Upcall::read_in (request.incoming (), opInfo, ACE_InputCDR::to_char (code));
//   const ::CORBA::Long _tao_retval = servant.op (opInfo, code, records.out ());
//   TAO::Upcall::send_reply (request, _tao_retval, TAO::Upcall::held (records.ptr ()));
//
// A name in the table matches when both its length and its octets are those of the
// request's operation, so a name that only begins like an operation's, or differs in case,
// is no match. send_reply hands the written reply to the ORB at once (reply_complete), so
// that it leaves before the upcall's in-values and out-values are freed.
//
// The first in-value that does not decode ends the request with MARSHAL, COMPLETED_NO: the
// servant was not called. A reply value that cannot be written, or a variable-size out
// value the servant left unset, ends it with MARSHAL, COMPLETED_YES: the servant ran.
#ifndef TAO_PORTABLESERVER_SKELETON_UPCALL_T_H
#define TAO_PORTABLESERVER_SKELETON_UPCALL_T_H

#include "tao/PortableServer/Server_Request.h"
#include "tao/CDR.h"
#include "tao/SystemException.h"

#include <cstddef>
#include <cstring>
#include <utility>

namespace TAO
{
  namespace Upcall
  {
    template <class Servant> struct Entry
    {
      const char *operation;
      std::size_t length;
      void (*run) (TAO_ServerRequest &request, Servant &servant);
    };

    /// Runs the upcall @a request names and returns true, or returns false when the table
    /// has no such operation.
    template <class Servant, std::size_t N>
    bool dispatch (const Entry<Servant> (&table)[N], TAO_ServerRequest &request, Servant &servant)
    {
      const char *name = request.operation ();
      const std::size_t length = request.operation_length ();
      for (const Entry<Servant> &entry : table)
        if (entry.length == length && std::memcmp (entry.operation, name, length) == 0)
          {
            entry.run (request, servant);
            return true;
          }
      return false;
    }

    /// Reads @a values in declaration order.
    template <class... Values> void read_in (TAO_InputCDR &in, Values &&...values)
    {
      if (!(... && (in >> std::forward<Values> (values))))
        throw ::CORBA::MARSHAL (0, ::CORBA::COMPLETED_NO);
    }

    /// Writes the result and the out-values in declaration order.
    template <class... Values> void write_out (TAO_OutputCDR &out, const Values &...values)
    {
      if (!(... && (out << values)))
        throw ::CORBA::MARSHAL (0, ::CORBA::COMPLETED_YES);
    }

    /// Writes the reply (the result and the out-values in declaration order) and lets the
    /// ORB send it before the upcall's values are freed.
    template <class... Values> void send_reply (TAO_ServerRequest &request, const Values &...values)
    {
      write_out (request.reply (), values...);
      request.reply_complete ();
    }

    /// The variable-size out value the servant set: a null pointer cannot be written.
    template <class T> const T &held (const T *value)
    {
      if (value == nullptr)
        throw ::CORBA::MARSHAL (0, ::CORBA::COMPLETED_YES);
      return *value;
    }
  }
}

#endif /* TAO_PORTABLESERVER_SKELETON_UPCALL_T_H */
