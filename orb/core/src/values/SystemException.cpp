// System exceptions travel in a reply body as the repository id, the minor code and the
// completion status, in that order.
#include "tao/SystemException.h"
#include "tao/CDR.h"
#include "tao/Minor_Codes.h"

#include <cstdio>
#include <cstring>

CORBA::SystemException::SystemException (const char *repository_id, const char *local_name,
                                         ULong minor, CompletionStatus completed)
  : Exception (repository_id, local_name), minor_ (minor), completed_ (completed)
{
}

void
CORBA::SystemException::_tao_encode (TAO_OutputCDR &cdr) const
{
  // The || stops at the first insertion that fails, and the failure is raised as MARSHAL.
  if (!(cdr << this->_rep_id ()) || !(cdr << this->minor_)
      || !(cdr << static_cast<ULong> (this->completed_)))
    throw CORBA::MARSHAL ();
}

void
CORBA::SystemException::_tao_decode (TAO_InputCDR &cdr)
{
  // The repository id has been read by whoever chose the exception's type.
  ULong minor = 0;
  // Read as a plain number and checked before the cast, because _info () uses the status as an
  // index into its three names. The members are set only after both reads succeed, so a failure
  // leaves them as they were.
  ULong completed = 0;
  if (!(cdr >> minor) || !(cdr >> completed) || completed > COMPLETED_MAYBE)
    throw CORBA::MARSHAL (0, CORBA::COMPLETED_MAYBE);
  this->minor_ = minor;
  this->completed_ = static_cast<CompletionStatus> (completed);
}

ACE_CString
CORBA::SystemException::_info () const
{
  // "system exception TRANSIENT, minor code 0x54560001 (connect_failed: connection
  // refused), COMPLETED_NO, at 127.0.0.1:1"
  static const char *const statuses[] = { "COMPLETED_YES", "COMPLETED_NO", "COMPLETED_MAYBE" };
  // Eight hex digits, "0x" and the NUL take 11 chars, so a 32-bit code fits.
  char minor[16];
  std::snprintf (minor, sizeof minor, "0x%x", static_cast<unsigned> (this->minor_));
  std::string info = std::string ("system exception ") + this->_name () + ", minor code " + minor;
  if (const TAO::Minor_Code *code = TAO::find_minor_code (this->_name (), this->minor_))
    info += std::string (" (") + code->name + ": " + code->reason + ")";
  // The order of statuses must follow the values of CompletionStatus.
  info += std::string (", ") + statuses[this->completed_];
  if (!this->where_.empty ())
    info += ", at " + this->where_;
  return ACE_CString (info.c_str (), info.size ());
}

CORBA::SystemException *
CORBA::SystemException::_downcast (Exception *e)
{
  return dynamic_cast<SystemException *> (e);
}

const CORBA::SystemException *
CORBA::SystemException::_downcast (const Exception *e)
{
  return dynamic_cast<const SystemException *> (e);
}

// Splits the id into prefix, name and version: "IDL:omg.org/CORBA/TRANSIENT:1.0" leaves
// "TRANSIENT:1.0", 13 characters, of which the first 9 are compared with the list. A null id,
// another prefix or version, or an unlisted name gives UNKNOWN, so the result is not null; it is
// made with new and the caller must delete it.
CORBA::SystemException *
TAO::create_system_exception (const char *repository_id)
{
  static const char prefix[] = "IDL:omg.org/CORBA/";
  if (repository_id != nullptr && std::strncmp (repository_id, prefix, sizeof prefix - 1) == 0)
    {
      const char *name = repository_id + sizeof prefix - 1;
      size_t const len = std::strlen (name);
      if (len > 4 && std::strcmp (name + len - 4, ":1.0") == 0)
        {
// The lengths must match too: strncmp () over len - 4 characters alone would take a shortened name
// for the full one.
#define TAO_CREATE_IF(N) \
  if (len - 4 == sizeof #N - 1 && std::strncmp (name, #N, len - 4) == 0) \
    return new CORBA::N ();
          TAO_STANDARD_SYSTEM_EXCEPTION_LIST (TAO_CREATE_IF)
#undef TAO_CREATE_IF
        }
    }
  return new CORBA::UNKNOWN ();
}
