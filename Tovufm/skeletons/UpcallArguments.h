// How an upcall reads its in-values and writes its reply, with the module's CDR operators.
//
//   read_in (request.incoming (), opInfo, ACE_InputCDR::to_char (code), text.out ());
//   const ::CORBA::Long _tao_retval = servant.op (opInfo, code, text.in (), records.out ());
//   send_reply (request, _tao_retval, held (records.ptr ()));
//
// send_reply hands the written reply to the ORB at once (reply_complete), so that it
// leaves before the upcall's in-values and out-values are freed.
//
// The first in-value that does not decode ends the request with MARSHAL, COMPLETED_NO:
// the servant was not called. A reply value that cannot be written, or a variable-size
// out value the servant left unset, ends it with MARSHAL, COMPLETED_YES: the servant ran.
#ifndef TOVUFM_SKELETONS_UPCALL_ARGUMENTS_H
#define TOVUFM_SKELETONS_UPCALL_ARGUMENTS_H

#include "tao/PortableServer/Server_Request.h"
#include "tao/CDR.h"
#include "tao/SystemException.h"

#include <utility>

namespace POA_Tovufm
{
  namespace upcall
  {
    /// Reads @a values in declaration order.
    template <class... Values>
    void read_in (TAO_InputCDR &in, Values &&... values)
    {
      if (!(... && (in >> std::forward<Values> (values))))
        throw ::CORBA::MARSHAL (0, ::CORBA::COMPLETED_NO);
    }

    /// Writes the result and the out-values in declaration order.
    template <class... Values>
    void write_out (TAO_OutputCDR &out, const Values &... values)
    {
      if (!(... && (out << values)))
        throw ::CORBA::MARSHAL (0, ::CORBA::COMPLETED_YES);
    }

    /// Writes the reply (the result and the out-values in declaration order) and lets the
    /// ORB send it before the upcall's values are freed.
    template <class... Values>
    void send_reply (TAO_ServerRequest &request, const Values &... values)
    {
      write_out (request.reply (), values...);
      request.reply_complete ();
    }

    /// The variable-size out value the servant set: a null pointer cannot be written.
    template <class T>
    const T &held (const T *value)
    {
      if (value == nullptr)
        throw ::CORBA::MARSHAL (0, ::CORBA::COMPLETED_YES);
      return *value;
    }
  }
}

#endif /* TOVUFM_SKELETONS_UPCALL_ARGUMENTS_H */
