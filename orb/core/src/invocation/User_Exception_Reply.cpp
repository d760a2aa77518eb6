#include "invocation/User_Exception_Reply.h"
#include "giop/GIOP_Minor_Codes.h"
#include "tao/SystemException.h"

namespace TAO
{
  namespace giop
  {
    void
    raise_user_exception (TAO_InputCDR &, const Exception_Data *, size_t)
    {
      throw CORBA::UNKNOWN (minor::unlisted_user_exception, CORBA::COMPLETED_YES);
    }
  }
}
