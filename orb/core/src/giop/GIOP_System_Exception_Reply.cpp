/*
 * Decodes a system exception in stream order (id, minor code, completion status) and throws the
 * C++ exception made from it.
 */
#include "giop/GIOP_System_Exception_Reply.h"
#include "giop/GIOP_Minor_Codes.h"
#include "tao/CDR.h"
#include "tao/CORBA_String.h"
#include "tao/SystemException.h"

#include <memory>

namespace TAO
{
  namespace giop
  {
    void raise_system_exception (TAO_InputCDR &cdr)
    {
      CORBA::Char *raw_id = nullptr;
      if (!(cdr >> raw_id))
        throw CORBA::MARSHAL (minor::bad_exception_body, CORBA::COMPLETED_MAYBE);
      // Owns the string from here on, so every throw below frees it.
      CORBA::String_var id (raw_id);
      CORBA::ULong minor_code = 0;
      CORBA::ULong completed = 0;
      // The range test comes before the cast: 2 is COMPLETED_MAYBE, while 3 would name no
      // enumerator and gives MARSHAL.
      if (!cdr.read_ulong (minor_code) || !cdr.read_ulong (completed)
          || completed > CORBA::COMPLETED_MAYBE)
        throw CORBA::MARSHAL (minor::bad_exception_body, CORBA::COMPLETED_MAYBE);
      std::unique_ptr<CORBA::SystemException> ex (TAO::create_system_exception (id.in ()));
      ex->minor (minor_code);
      ex->completed (static_cast<CORBA::CompletionStatus> (completed));
      ex->_raise ();
      throw CORBA::INTERNAL (); // _raise() does not return
    }
  }
}
