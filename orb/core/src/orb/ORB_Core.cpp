#include "tao/ORB_Core.h"

#include "giop/GIOP_Client.h"
#include "tls/TLS_Context.h"
#include "orb/ORB_Table.h"
#include "policy/ORB_Policies.h"
#include "server/Server.h"

#include <cassert>

namespace
{
  TAO::giop::Options transport_options (const TAO::ORB_Options &o)
  {
    TAO::giop::Options t;
    t.connect_timeout_ms = o.connect_timeout_ms;
    t.roundtrip_timeout_ms = o.roundtrip_timeout_ms;
    t.max_message_size = o.max_message_size;
    t.fragment_size = o.fragment_size;
    t.debug_level = o.debug_level;
    t.tls = std::make_shared<TAO::tls::Context> (o.tls, o.debug_level);
    // A certificate, key or CA option that cannot be used fails ORB_init, not a call.
    t.tls->prepare_if_configured ();
    t.tls_required = o.tls.required;
    return t;
  }
}

TAO_ORB_Core::TAO_ORB_Core (const TAO::ORB_Options &options)
  : refcount_ (1), options_ (options),
    client_ (std::make_shared<TAO::giop::Client> (transport_options (options))),
    live_client_ (client_.get ()), orb_ (nullptr),
    policies_ (std::make_shared<TAO::ORB_Policies> ()),
    server_ (new TAO::server::Server (*this, this->options_))
{
  // Offers the server side accepts route this ORB's calls.
  this->server_->bidir_routes (this->client_->bidir_routes ());
}

TAO_ORB_Core::~TAO_ORB_Core () = default;

void
TAO_ORB_Core::_incr_refcount ()
{
  [[maybe_unused]] auto const before = this->refcount_.fetch_add (1, std::memory_order_relaxed);
  assert (before != 0); // a count is taken only from one already held
}

void
TAO_ORB_Core::_decr_refcount ()
{
  auto const before = this->refcount_.fetch_sub (1, std::memory_order_acq_rel);
  assert (before != 0); // each count is given back once
  if (before == 1)
    delete this;
}

CORBA::ORB_ptr
TAO_ORB_Core::orb () const
{
  std::lock_guard<std::mutex> guard (this->lock_);
  return this->orb_;
}

void
TAO_ORB_Core::orb (CORBA::ORB_ptr orb)
{
  std::lock_guard<std::mutex> guard (this->lock_);
  this->orb_ = orb;
}

// The caller shares ownership, so its client outlives a shutdown() on another thread; null once
// shut down.
std::shared_ptr<TAO::giop::Client>
TAO_ORB_Core::client () const
{
  std::lock_guard<std::mutex> guard (this->lock_);
  return this->client_;
}

void
TAO_ORB_Core::shutdown ()
{
  std::shared_ptr<TAO::giop::Client> retired;
  {
    std::lock_guard<std::mutex> guard (this->lock_);
    this->live_client_.store (nullptr, std::memory_order_release);
    retired.swap (this->client_);
    // A second shutdown finds client_ empty, so it neither overwrites retired_client_ nor retires
    // twice.
    if (retired)
      this->retired_client_ = retired;
  }
  // Outside the lock: the idle connections close; requests under way keep theirs.
  if (retired)
    retired->retire ();
}

bool
TAO_ORB_Core::is_shutdown () const
{
  std::lock_guard<std::mutex> guard (this->lock_);
  return !this->client_;
}

TAO_ORB_Core *
TAO_ORB_Core::duplicate_default ()
{
  return TAO::details::ORB_Table::instance ().duplicate_default_core ();
}
