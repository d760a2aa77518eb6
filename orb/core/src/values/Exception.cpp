/*
 * Holds an exception's repository id and name and prints it; the stdio dump and the stream
 * operator both take their text from _info (), which here is just the name.
 */
#include "tao/Exception.h"

#include <ostream>
#include <pthread.h>
#include <unistd.h>

CORBA::Exception::Exception (const char *repository_id, const char *local_name)
  : id_ (repository_id), name_ (local_name)
{
}

CORBA::Exception::~Exception () = default;

ACE_CString
CORBA::Exception::_info () const
{
  return ACE_CString (this->name_);
}

void
CORBA::Exception::_tao_print_exception (const char *info, FILE *f) const
{
  if (f == nullptr)
    return;
  // Process and thread as ACE's "(%P|%t)" shows them in the ORB's own traces.
  const unsigned long thread = static_cast<unsigned long> (::pthread_self ());
  std::fprintf (f, "(%ld|%lu) EXCEPTION, %s\n%s\n", static_cast<long> (::getpid ()), thread,
                info == nullptr ? "" : info, this->_info ().c_str ());
  // Flushed at once, so that the message is not lost in the buffer if the process aborts soon
  // after.
  std::fflush (f);
}

std::ostream &
CORBA::operator<< (std::ostream &os, const Exception &e)
{
  return os << e._info ().c_str ();
}
