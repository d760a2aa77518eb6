// A skeleton's table from operation name to upcall, searched by _dispatch: the
// PortableServer library's table for every skeleton (Skeleton_Upcall_T.h), under the names
// the module's skeletons use.
#ifndef TOVUFM_SKELETONS_UPCALL_TABLE_H
#define TOVUFM_SKELETONS_UPCALL_TABLE_H

#include "tao/PortableServer/Skeleton_Upcall_T.h"

namespace POA_Tovufm
{
  namespace upcall
  {
    template <class Servant>
    using Entry = TAO::Upcall::Entry<Servant>;
    using TAO::Upcall::dispatch;
  }
}

#endif /* TOVUFM_SKELETONS_UPCALL_TABLE_H */
