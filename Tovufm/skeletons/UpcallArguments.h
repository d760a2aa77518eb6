// How an upcall reads its in-values and writes its reply, with the module's CDR operators:
// the PortableServer library's templates for every skeleton (Skeleton_Upcall_T.h), under
// the names the module's upcalls use.
//
//   read_in (request.incoming (), opInfo, ACE_InputCDR::to_char (code), text.out ());
//   const ::CORBA::Long _tao_retval = servant.op (opInfo, code, text.in (), records.out ());
//   send_reply (request, _tao_retval, held (records.ptr ()));
#ifndef TOVUFM_SKELETONS_UPCALL_ARGUMENTS_H
#define TOVUFM_SKELETONS_UPCALL_ARGUMENTS_H

#include "tao/PortableServer/Skeleton_Upcall_T.h"

namespace POA_Tovufm
{
  namespace upcall
  {
    using TAO::Upcall::held;
    using TAO::Upcall::read_in;
    using TAO::Upcall::send_reply;
    using TAO::Upcall::write_out;
  }
}

#endif /* TOVUFM_SKELETONS_UPCALL_ARGUMENTS_H */
