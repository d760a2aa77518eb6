/*
 * Runs an ORB that is client and server at once, from the check of the listen address to an
 * orderly end. The constructor goes through start, which initialises the ORB, activates the
 * consumer and only then starts the event loop thread; the destructor and a failed construction
 * both go through stop. Since stop can meet a half-built object, it tests or tolerates each part
 * that may not be there. The consumer servant is not owned here and has to outlive the endpoint.
 */
#include "WatchEndpoint.h"

#include "Arguments.h"
#include "tao/SystemException.h"

namespace client
{

  std::string listen_endpoint (const std::string &listen)
  {
    // The last colon separates the port, so "[::1]:7000" splits into "[::1]" and "7000". Without
    // brackets "::1:7000" would leave the host "::1", which is ambiguous and is refused below.
    const std::size_t colon = listen.rfind (':');
    if (colon == std::string::npos || colon == 0)
      throw UsageError ("--listen: '" + listen + "' is not HOST:PORT");
    const std::string host = listen.substr (0, colon), port = listen.substr (colon + 1);
    const bool bracketed = host.front () == '[' && host.back () == ']';
    if (!bracketed && host.find (':') != std::string::npos)
      throw UsageError ("--listen: an IPv6 address goes in brackets: [" + host + "]:" + port);
    // An empty port becomes -1 so that the range test below refuses it with the same message; 0 is
    // accepted.
    const long number = port.empty () ? -1 : parse_long (port, "--listen port");
    if (number < 0 || number > 65535)
      throw UsageError ("--listen: the port '" + port + "' is not 0 to 65535");
    return "iiop://" + host + ":" + std::to_string (number);
  }

  WatchEndpoint::WatchEndpoint (std::vector<std::string> orb_args, const std::string &listen,
                                PortableServer::Servant consumer)
  {
    try
      {
        start (std::move (orb_args), listen, consumer);
      }
    catch (...)
      {
        // The destructor does not run for an object whose constructor throws, so the parts already
        // started are taken down here.
        stop ();
        throw;
      }
  }

  WatchEndpoint::~WatchEndpoint ()
  {
    stop ();
  }

  void WatchEndpoint::start (std::vector<std::string> orb_args, const std::string &listen,
                             PortableServer::Servant consumer)
  {
    if (!listen.empty ())
      {
        orb_args.push_back ("-ORBListenEndpoints");
        orb_args.push_back (listen_endpoint (listen));
      }
    // ORB_init wants writable, null-terminated char pointers. They point into the strings of
    // orb_args, a by-value parameter, which must not be changed while argv is in use.
    std::vector<char *> argv;
    for (auto &a : orb_args)
      argv.push_back (&a[0]);
    argv.push_back (nullptr);
    int argc = static_cast<int> (orb_args.size ());
    try
      {
        orb_ = CORBA::ORB_init (argc, argv.data ());
      }
    catch (const CORBA::BAD_PARAM &)
      {
        throw UsageError ("an -ORB option is unknown, lacks its value or has one out of range");
      }
    // ORB_init takes the options it knows out of argv and lowers argc to match. Whatever remains
    // after the program name was not an ORB option.
    if (argc > 1)
      throw UsageError (std::string ("not an ORB option: ") + argv[1]);

    // The listening socket opens with the first reference the server side makes: a failure
    // up to there is the address's (or the -ORB options').
    try
      {
        CORBA::Object_var object = orb_->resolve_initial_references ("RootPOA");
        poa_ = PortableServer::POA::_narrow (object.in ());
        PortableServer::POAManager_var manager = poa_->the_POAManager ();
        // A new POA manager holds requests back; without this the supplier's calls to the consumer
        // would wait unanswered.
        manager->activate ();
        consumer_id_ = poa_->activate_object (consumer);
        CORBA::Object_var reference = poa_->id_to_reference (consumer_id_.in ());
        // Unchecked because the servant's type is known here; a checked narrow could ask the
        // object itself for its type.
        consumer_ = Tovufm::AlarmConsumer::_unchecked_narrow (reference.in ());
      }
    catch (const CORBA::SystemException &e)
      {
        const std::string where = e._tao_where ();
        throw UsageError (
          "cannot listen on " + (listen.empty () ? std::string ("the default address") : listen)
          + ": " + (where.empty () ? std::string (e._name ()) : where + " (" + e._name () + ")"));
      }

    // The thread borrows a plain pointer without a reference count of its own. That holds because
    // stop joins the thread before it releases orb_.
    CORBA::ORB_ptr orb = orb_.in ();
    event_loop_ = std::thread ([orb] {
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

  // Can be called again: orb_ is set to nil at the end, and a nil orb_ returns at once. It waits
  // for running requests and joins the event loop, so it must not be called from within a call to
  // the consumer.
  void WatchEndpoint::stop ()
  {
    if (CORBA::is_nil (orb_.in ()))
      return;
    try
      {
        orb_->shutdown (true);
      }
    catch (const CORBA::Exception &)
      {
        // Already down.
      }
    // The thread does not exist when start failed before its last step.
    if (event_loop_.joinable ())
      event_loop_.join ();
    consumer_ = Tovufm::AlarmConsumer::_nil ();
    try
      {
        if (!CORBA::is_nil (poa_.in ()) && consumer_id_.ptr ())
          poa_->deactivate_object (consumer_id_.in ());
      }
    catch (const CORBA::Exception &)
      {
        // The ORB's end deactivates it too.
      }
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

} // namespace client
