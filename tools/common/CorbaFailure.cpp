/*
 * Turns a CORBA system exception into one line of text and judges whether the server can still be
 * called. describe chooses the wording from the place TAO attached to the exception, the
 * exception's type and TAO's minor code table; reason_and_facts and facts_of supply the closing
 * part.
 */
#include "CorbaFailure.h"

#include <cstdio>

#include "tao/Minor_Codes.h"

namespace client
{
  namespace
  {

    // "(TRANSIENT, minor 0x54560001, not completed)".
    std::string facts_of (const CORBA::SystemException &e)
    {
      // The order follows CORBA's completion status: yes, no, maybe. The range test below keeps
      // other values from indexing past the end.
      static const char *const completion[] = { "completed", "not completed", "maybe completed" };
      char minor[16];
      std::snprintf (minor, sizeof minor, "0x%08x", static_cast<unsigned> (e.minor ()));
      const unsigned c = static_cast<unsigned> (e.completed ());
      return std::string ("(") + e._name () + ", minor " + minor + ", "
             + (c < 3 ? completion[c] : "completion unknown") + ")";
    }

  } // namespace

  std::string reason_and_facts (const CORBA::SystemException &e)
  {
    const TAO::Minor_Code *code = TAO::find_minor_code (e._name (), e.minor ());
    return code ? std::string (code->reason) + " " + facts_of (e) : facts_of (e);
  }

  std::string describe (const CORBA::SystemException &e, const std::string &operation)
  {
    const std::string where = e._tao_where ();
    const bool known = TAO::find_minor_code (e._name (), e.minor ()) != nullptr;
    // Without a known reason the word "failed" replaces the colon, so the facts in brackets still
    // follow a readable phrase.
    if (where.empty ())
      return operation + (known ? ": " : " failed ") + reason_and_facts (e);
    // A where that tells its own reason ('name "a": nothing is bound to "a"') needs no other.
    if (where.find (": ") != std::string::npos)
      return where + " " + facts_of (e) + " during " + operation;
    std::string head;
    if (dynamic_cast<const CORBA::TRANSIENT *> (&e))
      head = "cannot reach " + where;
    else if (dynamic_cast<const CORBA::TIMEOUT *> (&e))
      head = "no answer in time from " + where;
    else if (dynamic_cast<const CORBA::COMM_FAILURE *> (&e))
      head = "connection to " + where + " failed";
    else
      head = where;
    return head + ": " + reason_and_facts (e) + " during " + operation;
  }

  bool server_reachable (const CORBA::SystemException &e)
  {
    // BAD_INV_ORDER counts as unreachable because an ORB raises it when used after its shutdown.
    // Other exceptions, such as NO_PERMISSION, give true.
    return !dynamic_cast<const CORBA::TRANSIENT *> (&e)
           && !dynamic_cast<const CORBA::COMM_FAILURE *> (&e)
           && !dynamic_cast<const CORBA::TIMEOUT *> (&e)
           && !dynamic_cast<const CORBA::BAD_INV_ORDER *> (&e);
  }

} // namespace client
