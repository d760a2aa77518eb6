#include "invocation/User_Exception_Reply.h"
#include "giop/GIOP_Minor_Codes.h"
#include "tao/CDR.h"
#include "tao/CORBA_String.h"
#include "tao/Exception_Data.h"
#include "tao/SystemException.h"

#include <cstring>
#include <memory>

namespace
{
  const TAO::Exception_Data *find (const char *id, const TAO::Exception_Data *table, size_t count)
  {
    for (size_t i = 0; table != nullptr && i != count; ++i)
      if (table[i].id != nullptr && table[i].alloc != nullptr && std::strcmp (table[i].id, id) == 0)
        return &table[i];
    return nullptr;
  }
}

namespace TAO
{
  namespace details
  {
    void raise_user_exception (TAO_InputCDR &cdr, const Exception_Data *table, size_t count)
    {
      // The server has acted on the request: every failure here is COMPLETED_YES.
      CORBA::String_var id;
      if (!(cdr >> id.out ()))
        throw CORBA::MARSHAL (giop::minor::bad_reply_body, CORBA::COMPLETED_YES);
      const Exception_Data *entry = find (id.in (), table, count);
      if (entry == nullptr)
        throw CORBA::UNKNOWN (giop::minor::unlisted_user_exception, CORBA::COMPLETED_YES);
      std::unique_ptr<CORBA::Exception> exception (entry->alloc ());
      if (!exception)
        throw CORBA::NO_MEMORY (0, CORBA::COMPLETED_YES);
      try
        {
          exception->_tao_decode (cdr);
        }
      catch (const CORBA::SystemException &)
        {
          throw CORBA::MARSHAL (giop::minor::bad_reply_body, CORBA::COMPLETED_YES);
        }
      exception->_raise ();
      // _raise throws; an implementation that returns is a bug in that exception class.
      throw CORBA::INTERNAL (0, CORBA::COMPLETED_YES);
    }
  }
}
