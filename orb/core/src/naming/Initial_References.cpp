// resolve_initial_references: the objects named by -ORBInitRef Id=URL.
#include "tao/ORB.h"
#include "tao/ORB_Core.h"
#include "tao/CDR.h"

CORBA::ORB::InvalidName::InvalidName ()
  : Exception ("IDL:omg.org/CORBA/ORB/InvalidName:1.0", "InvalidName")
{
}

void
CORBA::ORB::InvalidName::_raise () const
{
  throw *this;
}

CORBA::Exception *
CORBA::ORB::InvalidName::_tao_duplicate () const
{
  return new InvalidName (*this);
}

void
CORBA::ORB::InvalidName::_tao_encode (TAO_OutputCDR &cdr) const
{
  // A user exception without members: its repository id alone.
  cdr << this->_rep_id ();
}

void
CORBA::ORB::InvalidName::_tao_decode (TAO_InputCDR &)
{
}

CORBA::Object_ptr
CORBA::ORB::resolve_initial_references (const char *identifier)
{
  this->check_running ();
  if (identifier == nullptr)
    throw InvalidName ();
  const auto &refs = this->orb_core_->options ().init_refs;
  const auto it = refs.find (identifier);
  if (it == refs.end ())
    throw InvalidName ();
  return this->string_to_object (it->second.c_str ());
}
