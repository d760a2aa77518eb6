/*
 * Brings up the ORB and its POA, lets consumers be activated on it, and takes it down again.
 * Starting goes from the arguments to the ORB, the POA, a trial reference that opens the listening
 * socket, and last the threads that wait in run (). Stopping shuts the ORB down, joins those
 * threads, drops the POA and then destroys the ORB. Setup failures of the ORB or its listening
 * address are raised as SettingsError.
 */
#include "EngineOrb.h"

#include "Engine.h"
#include "OrbSetup.h"
#include "tao/AnyTypeCode/Any.h"
#include "tao/BiDir_GIOP/BiDirGIOP.h"
#include "tao/SystemException.h"

namespace collector
{

  std::string listen_endpoint (const std::string &listen)
  {
    // The last colon splits, so "[a::b]:5000" gives the host "[a::b]" and the port "5000"; a bare
    // "a::b:5000" leaves colons in the host and is refused below.
    const std::size_t colon = listen.rfind (':');
    if (colon == std::string::npos || colon == 0)
      throw SettingsError ("'" + listen + "' is not HOST:PORT");
    const std::string host = listen.substr (0, colon), port = listen.substr (colon + 1);
    const bool bracketed = host.front () == '[' && host.back () == ']';
    if (!bracketed && host.find (':') != std::string::npos)
      throw SettingsError ("an IPv6 address goes in brackets: [" + host + "]:" + port);
    // With at most five digits stol cannot overflow. "99999" gets past this and fails the range
    // check; "0683" comes out as 683.
    const bool digits = !port.empty () && port.size () <= 5
                        && port.find_first_not_of ("0123456789") == std::string::npos;
    const long number = digits ? std::stol (port) : -1;
    if (number < 0 || number > 65535)
      throw SettingsError ("the port '" + port + "' is not 0 to 65535");
    return "iiop://" + host + ":" + std::to_string (number);
  }

  namespace
  {
    /// A POA under @a root whose connections to servers carry their calls back.
    PortableServer::POA_ptr bidir_poa (CORBA::ORB_ptr orb, PortableServer::POA_ptr root,
                                       PortableServer::POAManager_ptr manager)
    {
      CORBA::Any both;
      both <<= BiDirPolicy::BOTH;
      CORBA::PolicyList policies;
      policies.length (1);
      policies[0] = orb->create_policy (BiDirPolicy::BIDIRECTIONAL_POLICY_TYPE, both);
      // Sharing the root's manager lets the one activate () in start () open this POA too.
      return root->create_POA ("consumers", manager, policies);
    }
  } // namespace

  EngineOrb::EngineOrb (const EngineSettings &settings)
  {
    try
      {
        start (settings);
      }
    catch (...)
      {
        // The destructor does not run when a constructor throws, and destroying a thread that is
        // still joinable would terminate the process.
        stop ();
        throw;
      }
  }

  EngineOrb::~EngineOrb ()
  {
    stop ();
  }

  void EngineOrb::start (const EngineSettings &settings)
  {
    std::vector<std::string> args = settings.orb_args;
    if (args.empty ())
      args.push_back ("tovufm-collector");
    if (!settings.listen.empty ())
      {
        args.push_back ("-ORBListenEndpoints");
        args.push_back (listen_endpoint (settings.listen));
      }
    try
      {
        orb_ = client::start_orb (std::move (args));
      }
    catch (const client::SetupError &e)
      {
        throw SettingsError (e.what ());
      }

    // The listening socket opens with the first reference the server side makes, so the
    // address is tried here with one made for nothing.
    try
      {
        CORBA::Object_var object = orb_->resolve_initial_references ("RootPOA");
        poa_ = PortableServer::POA::_narrow (object.in ());
        PortableServer::POAManager_var manager = poa_->the_POAManager ();
        if (settings.bidir)
          poa_ = bidir_poa (orb_.in (), poa_.in (), manager.in ());
        // A POA manager starts out holding requests; without this call the upcalls to the
        // consumers would wait unserved.
        manager->activate ();
        CORBA::Object_var probe = poa_->create_reference ("IDL:Tovufm/AlarmConsumer:1.0");
      }
    catch (const CORBA::SystemException &e)
      {
        const std::string where = e._tao_where ();
        throw SettingsError (
          "cannot listen on "
          + (settings.listen.empty () ? std::string ("the default address") : settings.listen)
          + ": " + (where.empty () ? std::string (e._name ()) : where + " (" + e._name () + ")"));
      }

    // The threads borrow this pointer, which holds because stop () joins them before it lets orb_
    // go.
    CORBA::ORB_ptr orb = orb_.in ();
    const unsigned threads = settings.upcall_threads > 0 ? settings.upcall_threads : 1;
    for (unsigned i = 0; i < threads; ++i)
      event_loops_.emplace_back ([orb] {
        try
          {
            orb->run ();
          }
        catch (const CORBA::Exception &)
          {
            // Ends with shutdown; nothing to report.
          }
      });
  }

  Tovufm::AlarmConsumer_ptr
  EngineOrb::activate (PortableServer::Servant servant, PortableServer::ObjectId_var &id)
  {
    // The POA assigns the id, which the caller keeps for deactivate (); the caller also owns the
    // returned reference.
    id = poa_->activate_object (servant);
    CORBA::Object_var reference = poa_->id_to_reference (id.in ());
    return Tovufm::AlarmConsumer::_unchecked_narrow (reference.in ());
  }

  void EngineOrb::deactivate (const PortableServer::ObjectId &id)
  {
    try
      {
        poa_->deactivate_object (id);
      }
    catch (const CORBA::Exception &)
      {
        // Already gone with the ORB.
      }
  }

  void EngineOrb::stop ()
  {
    // Makes a second call do nothing, and covers a start that failed before there was an ORB.
    if (CORBA::is_nil (orb_.in ()))
      return;
    try
      {
        // Waits for requests in progress and makes run () return, so it must come before the joins
        // and must not be called from an upcall.
        orb_->shutdown (true);
      }
    catch (const CORBA::Exception &)
      {
        // Already down.
      }
    for (auto &loop : event_loops_)
      loop.join ();
    event_loops_.clear ();
    poa_ = PortableServer::POA::_nil ();
    try
      {
        orb_->destroy ();
      }
    catch (const CORBA::Exception &)
      {
        // Nothing left to release.
      }
    orb_ = CORBA::ORB::_nil ();
  }

} // namespace collector
