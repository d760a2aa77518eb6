// The naming service's user exceptions: repository ids, CDR of their members, _info.
#include "orbsvcs/CosNamingC.h"
#include "tao/SystemException.h"

namespace
{
  // The ids of NotFound and CannotProceed are constants because each class has two constructors
  // that must pass the same id; the exceptions without members have one constructor, so their ids
  // stand in the macro calls.
  const char not_found_id[] = "IDL:omg.org/CosNaming/NamingContext/NotFound:1.0";
  const char cannot_proceed_id[] = "IDL:omg.org/CosNaming/NamingContext/CannotProceed:1.0";

  // Shared by encoding and decoding. A failed CDR operator only returns false, so each caller
  // tests the result and turns it into an exception here.
  [[noreturn]] void marshal_failed ()
  {
    // COMPLETED_MAYBE because nothing at this point tells whether the operation has run.
    throw CORBA::MARSHAL (0, CORBA::COMPLETED_MAYBE);
  }

  /// "a/b.kind", as a stringified name would show it (without escapes).
  std::string name_text (const CosNaming::Name &n)
  {
    // For display only: since nothing is escaped, id "a.b" without a kind and id "a" with kind "b"
    // both give "a.b". An empty name gives an empty string.
    std::string out;
    for (CORBA::ULong i = 0; i != n.length (); ++i)
      {
        if (i != 0)
          out += '/';
        out += n[i].id.in ();
        // The dot is written only before a kind that is not empty, so a component with neither id
        // nor kind adds no text.
        if (*n[i].kind.in () != '\0')
          out += std::string (".") + n[i].kind.in ();
      }
    return out;
  }

  const char *reason_name (CosNaming::NamingContext::NotFoundReason why)
  {
    switch (why)
      {
      case CosNaming::NamingContext::missing_node:
        return "missing_node";
      case CosNaming::NamingContext::not_context:
        return "not_context";
      case CosNaming::NamingContext::not_object:
        return "not_object";
      }
    // Reached when the value is none of the three enumerators, so that _info () still has a text
    // to show.
    return "?";
  }
}

/// The members every user exception class of the module has alike.
#define TAO_COSNAMING_EXCEPTION_COMMON(SCOPE, E) \
  SCOPE::E::~E () = default; \
  void SCOPE::E::_raise () const { throw *this; } \
  CORBA::Exception *SCOPE::E::_tao_duplicate () const { return new E (*this); } \
  SCOPE::E *SCOPE::E::_downcast (CORBA::Exception *e) { return dynamic_cast<E *> (e); } \
  const SCOPE::E *SCOPE::E::_downcast (const CORBA::Exception *e) \
  { return dynamic_cast<const E *> (e); } \
  CORBA::Exception *SCOPE::E::_alloc () { return new E; }

/// An exception without members: its repository id alone travels.
#define TAO_COSNAMING_EMPTY_EXCEPTION(SCOPE, E, ID) \
  SCOPE::E::E () : CORBA::UserException (ID, #E) {} \
  TAO_COSNAMING_EXCEPTION_COMMON (SCOPE, E) \
  void SCOPE::E::_tao_encode (TAO_OutputCDR &cdr) const \
  { \
    if (!(cdr << this->_rep_id ())) \
      marshal_failed (); \
  } \
  void SCOPE::E::_tao_decode (TAO_InputCDR &) {}

// For these four _tao_decode reads nothing, as no member follows the repository id.
TAO_COSNAMING_EMPTY_EXCEPTION (CosNaming::NamingContext, InvalidName,
                               "IDL:omg.org/CosNaming/NamingContext/InvalidName:1.0")
TAO_COSNAMING_EMPTY_EXCEPTION (CosNaming::NamingContext, AlreadyBound,
                               "IDL:omg.org/CosNaming/NamingContext/AlreadyBound:1.0")
TAO_COSNAMING_EMPTY_EXCEPTION (CosNaming::NamingContext, NotEmpty,
                               "IDL:omg.org/CosNaming/NamingContext/NotEmpty:1.0")
TAO_COSNAMING_EMPTY_EXCEPTION (CosNaming::NamingContextExt, InvalidAddress,
                               "IDL:omg.org/CosNaming/NamingContextExt/InvalidAddress:1.0")

TAO_COSNAMING_EXCEPTION_COMMON (CosNaming::NamingContext, NotFound)
TAO_COSNAMING_EXCEPTION_COMMON (CosNaming::NamingContext, CannotProceed)

// ---------------------------------------------------------------------- NotFound

CosNaming::NamingContext::NotFound::NotFound ()
  : CORBA::UserException (not_found_id, "NotFound"), why (missing_node)
{
}

CosNaming::NamingContext::NotFound::NotFound (NotFoundReason w, const Name &rest)
  : CORBA::UserException (not_found_id, "NotFound"), why (w), rest_of_name (rest)
{
}

void
CosNaming::NamingContext::NotFound::_tao_encode (TAO_OutputCDR &cdr) const
{
  // The order is the wire format: id, why, rest_of_name. The || stops at the first write that
  // fails.
  if (!(cdr << this->_rep_id ()) || !(cdr << this->why) || !(cdr << this->rest_of_name))
    marshal_failed ();
}

void
CosNaming::NamingContext::NotFound::_tao_decode (TAO_InputCDR &cdr)
{
  // Starts at why, so the repository id must already have been read from the stream. If
  // rest_of_name fails, why has been overwritten by then.
  if (!(cdr >> this->why) || !(cdr >> this->rest_of_name))
    marshal_failed ();
}

ACE_CString
CosNaming::NamingContext::NotFound::_info () const
{
  // With missing_node and the name a/b.kind this adds: ": missing_node, rest of name "a/b.kind"".
  std::string const details = std::string (": ") + reason_name (this->why)
                              + ", rest of name \"" + name_text (this->rest_of_name) + "\"";
  return UserException::_info () + details.c_str ();
}

// ---------------------------------------------------------------------- CannotProceed

CosNaming::NamingContext::CannotProceed::CannotProceed ()
  : CORBA::UserException (cannot_proceed_id, "CannotProceed")
{
}

// The exception takes its own count on the context, so the caller keeps, and still has to release,
// the one it passed.
CosNaming::NamingContext::CannotProceed::CannotProceed (NamingContext_ptr c, const Name &rest)
  : CORBA::UserException (cannot_proceed_id, "CannotProceed"),
    cxt (NamingContext::_duplicate (c)), rest_of_name (rest)
{
}

void
CosNaming::NamingContext::CannotProceed::_tao_encode (TAO_OutputCDR &cdr) const
{
  // in () only lends the reference for writing; the exception keeps its count.
  if (!(cdr << this->_rep_id ()) || !(cdr << this->cxt.in ()) || !(cdr << this->rest_of_name))
    marshal_failed ();
}

void
CosNaming::NamingContext::CannotProceed::_tao_decode (TAO_InputCDR &cdr)
{
  // out () releases a context held from before, so decoding into a filled exception does not leak
  // it. As in NotFound, the id must already be consumed.
  if (!(cdr >> this->cxt.out ()) || !(cdr >> this->rest_of_name))
    marshal_failed ();
}

ACE_CString
CosNaming::NamingContext::CannotProceed::_info () const
{
  // The text leaves out cxt; a handler that wants to go on from there has to take it from the
  // member.
  std::string const details = ": rest of name \"" + name_text (this->rest_of_name) + "\"";
  return UserException::_info () + details.c_str ();
}
