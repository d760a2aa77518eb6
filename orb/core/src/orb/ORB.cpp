/*
 * Creates, finds and ends ORBs, and turns object references into strings and back. ORB_init parses
 * the options, then finds or creates the ORB under the lock of the table that keeps ORBs by id. An
 * ORB holds one count of its core, which stubs may keep alive after the ORB is gone. Shutdown
 * stops the server side before the transport; destroy does the same once only and then takes the
 * ORB out of the table.
 */
#include "tao/ORB.h"
#include "tao/ORB_Core.h"
#include "tao/Stub.h"
#include "tao/SystemException.h"
#include "tao/CORBA_String.h"
#include "tao/Naming_Resolver.h"
#include "tao/debug.h"

#include "ior/Encapsulation.h"
#include "ior/Object_URL.h"
#include "naming/Registered_References.h"
#include "objects/Reference.h"
#include "orb/ORB_Arguments.h"
#include "orb/ORB_Logging.h"
#include "orb/ORB_Table.h"
#include "server/Server.h"

#include "ace/Log_Msg.h"

#include <memory>
#include <strings.h>
#include <string>
#include <vector>

namespace
{
  /// CORBA's minor code of BAD_INV_ORDER for an ORB that has shut down.
  const CORBA::ULong orb_shut_down = CORBA::OMGVMCID | 4;
  /// CORBA's minor code of MARSHAL for a local object, which has no IOR.
  const CORBA::ULong local_object = CORBA::OMGVMCID | 4;
}

// Takes over the caller's count of the core and makes itself known to it. The core must not be
// null.
CORBA::ORB::ORB (TAO_ORB_Core *orb_core)
  : refcount_ (1), shut_down_ (false), destroyed_ (false), orb_core_ (orb_core),
    registered_ (new TAO::details::Registered_References)
{
  this->orb_core_->orb (this);
}

CORBA::ORB::~ORB ()
{
  delete this->registered_;
  this->orb_core_->shutdown ();
  // Stubs may still hold the core. Clearing its pointer back lets Object::_get_orb see that the
  // ORB is gone instead of using a deleted one.
  this->orb_core_->orb (nullptr);
  this->orb_core_->_decr_refcount ();
}

CORBA::ORB_ptr
CORBA::ORB::_duplicate (ORB_ptr orb)
{
  if (orb != nullptr)
    orb->_incr_refcount ();
  return orb;
}

void
CORBA::ORB::_tao_release (ORB_ptr orb)
{
  if (orb != nullptr)
    orb->_decr_refcount ();
}

void
CORBA::ORB::_incr_refcount ()
{
  this->refcount_.fetch_add (1, std::memory_order_relaxed);
}

void
CORBA::ORB::_decr_refcount ()
{
  if (this->refcount_.fetch_sub (1, std::memory_order_acq_rel) == 1)
    delete this;
}

CORBA::ULong
CORBA::ORB::_refcount_value () const
{
  return this->refcount_.load (std::memory_order_relaxed);
}

void
CORBA::ORB::check_running () const
{
  if (this->shut_down_.load ())
    throw CORBA::BAD_INV_ORDER (orb_shut_down, CORBA::COMPLETED_NO);
}

CORBA::Object_ptr
CORBA::ORB::string_to_object (const char *str)
{
  this->check_running ();
  // The first 10 characters are the scheme with its colon, compared without regard to case. Such a
  // name is resolved by asking a naming service, so this call may go over the network.
  if (str != nullptr && strncasecmp (str, "corbaname:", 10) == 0)
    return TAO::Naming::resolve_corbaname (this, str);
  IOP::IOR ior;
  TAO::details::parse_object_string (str, ior);
  // A nil IOR is a valid string for no object, so the result is null and not an exception.
  if (TAO::details::is_nil_ior (ior))
    return nullptr;
  TAO_Stub *stub = new TAO_Stub (std::move (ior), this->orb_core_);
  try
    {
      return new TAO::details::Reference (stub);
    }
  catch (...)
    {
      // The reference would have adopted this count; as it was not built, the count is given back
      // here.
      stub->_decr_refcount ();
      throw;
    }
}

char *
CORBA::ORB::object_to_string (Object_ptr obj)
{
  this->check_running ();
  TAO_OutputCDR cdr;
  TAO::details::begin_encapsulation (cdr);
  // Nil is written as a nil IOR and gives a string. Only a reference with nothing to write, such
  // as a local object, fails.
  if (!(cdr << obj))
    throw CORBA::MARSHAL (local_object, CORBA::COMPLETED_NO);
  return CORBA::string_dup (TAO::details::stringify (cdr).c_str ());
}

void
CORBA::ORB::shutdown (Boolean wait_for_completion)
{
  // Only destroy makes this an error; calling shutdown again after an earlier shutdown is allowed.
  if (this->destroyed_.load ())
    throw CORBA::BAD_INV_ORDER (orb_shut_down, CORBA::COMPLETED_NO);
  // First: from inside an upcall, waiting is BAD_INV_ORDER and changes nothing.
  this->orb_core_->server ().shutdown (wait_for_completion);
  this->shut_down_ = true;
  this->orb_core_->shutdown ();
}

void
CORBA::ORB::destroy ()
{
  // Tested before the flag is set, so a call refused inside an upcall leaves the ORB usable and
  // destroy can be called again later.
  if (this->orb_core_->server ().in_upcall ())
    throw CORBA::BAD_INV_ORDER (CORBA::OMGVMCID | 3, CORBA::COMPLETED_NO);
  // The exchange lets exactly one of several concurrent callers go on; the others get the
  // exception.
  if (this->destroyed_.exchange (true))
    throw CORBA::BAD_INV_ORDER (orb_shut_down, CORBA::COMPLETED_NO);
  this->shut_down_ = true;
  // Every request answered and every servant given back before the transport goes.
  this->orb_core_->server ().destroy ();
  this->registered_->clear ();
  this->orb_core_->shutdown ();
  if (this->orb_core_->debug_level () > 0)
    ACE_DEBUG (
      (LM_DEBUG, ACE_TEXT ("TAO (%P|%t) - ORB <%C> destroyed\n"), this->orb_core_->orbid ()));
  // Last: the table's count may be the last one.
  TAO::details::ORB_Table::instance ().remove (this);
}

char *
CORBA::ORB::id ()
{
  return CORBA::string_dup (this->orb_core_->orbid ());
}

CORBA::ORB_ptr
CORBA::ORB_init (int &argc, char *argv[], const char *orb_id)
{
  TAO::ORB_Options options;
  if (orb_id != nullptr)
    options.orb_id = orb_id;
  // A level the program set before ORB_init holds unless -ORBDebugLevel overrides it.
  options.debug_level = static_cast<int> (TAO_debug_level > 10 ? 10 : TAO_debug_level);
  std::vector<char *> rest;
  TAO::details::parse_orb_arguments (argc, argv, options, rest);

  TAO::details::ORB_Table &table = TAO::details::ORB_Table::instance ();
  CORBA::ORB_ptr orb = nullptr;
  {
    // Held across the search and the creation, so two threads asking for the same id cannot each
    // create an ORB.
    TAO::Held_Lock guard (table.lock ());
    orb = table.find_locked (guard, options.orb_id);
    if (orb == nullptr)
      {
        TAO_ORB_Core *core = new TAO_ORB_Core (options);
        try
          {
            orb = new ORB (core);
          }
        catch (...)
          {
            // The ORB did not take over the core, so its first count is given back here.
            core->_decr_refcount ();
            throw;
          }
        table.add_locked (guard, options.orb_id, orb);
        // Reached only for a new ORB: when the id is already in the table, the options of this
        // call are parsed and removed but change nothing in the existing ORB.
        TAO::details::apply_logging_options (options);
        if (options.debug_level > 0)
          ACE_DEBUG ((LM_DEBUG,
                      ACE_TEXT ("TAO (%P|%t) - ORB <%C> initialised: connect timeout %u ms, ")
                        ACE_TEXT ("round-trip timeout %u ms, max message size %u\n"),
                      options.orb_id.c_str (), static_cast<unsigned> (options.connect_timeout_ms),
                      static_cast<unsigned> (options.roundtrip_timeout_ms),
                      static_cast<unsigned> (options.max_message_size)));
      }
  }

  // The options are consumed only once the ORB exists.
  if (argc > 0 && argv != nullptr)
    {
      // With prog -ORBDebugLevel 5 x, rest is {prog, x}: slots 0 and 1 are rewritten, slot 2
      // becomes null and argc drops from 4 to 2.
      for (size_t i = 0; i != rest.size (); ++i)
        argv[i] = rest[i];
      // The slot after the last argument is inside the array only when some were taken.
      if (static_cast<int> (rest.size ()) < argc)
        argv[rest.size ()] = nullptr;
      argc = static_cast<int> (rest.size ());
    }
  return orb;
}
