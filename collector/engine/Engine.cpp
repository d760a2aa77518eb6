/*
 * Keeps the running servers in a map from name to ServerLoop, guarded by mutex_, over one shared
 * ORB and call gate. Requests for a named server reach its loop under the lock. Ending a server
 * takes its loop out of the map first and destroys it with the lock free, so waiting for its
 * goodbyes does not hold up calls for other servers.
 */
#include "Engine.h"

#include "EngineOrb.h"
#include "ServerLoop.h"

namespace collector
{

  Engine::Engine (const EngineSettings &settings, Recipient &recipient)
    : recipient_ (recipient), orb_ (std::make_unique<EngineOrb> (settings))
  {
  }

  // Runs before the members are destroyed, as the loops still need the ORB to deactivate their
  // consumers.
  Engine::~Engine ()
  {
    stop_all ();
  }

  void Engine::start (const ServerSettings &settings)
  {
    if (settings.name.empty ())
      throw SettingsError ("a server needs a name");
    std::lock_guard<std::mutex> lock (mutex_);
    if (servers_.count (settings.name))
      throw SettingsError ("the server '" + settings.name + "' runs already");
    // Still under the lock of the check, so two starts of one name cannot both pass; a constructor
    // that throws leaves the map as it was.
    servers_.emplace (settings.name,
                      std::make_unique<ServerLoop> (settings, recipient_, *orb_, gate_));
  }

  void Engine::stop (const std::string &name)
  {
    std::unique_ptr<ServerLoop> loop;
    {
      std::lock_guard<std::mutex> lock (mutex_);
      auto it = servers_.find (name);
      if (it == servers_.end ())
        return;
      loop = std::move (it->second);
      servers_.erase (it);
    }
    loop.reset (); // withdraws, logs out, joins, deactivates
  }

  void Engine::stop_all ()
  {
    std::map<std::string, std::unique_ptr<ServerLoop>> ending;
    {
      std::lock_guard<std::mutex> lock (mutex_);
      ending.swap (servers_);
    }
    // All are told first, so that their goodbyes run side by side.
    for (auto &entry : ending)
      entry.second->request_stop ();
    // The loops are joined one after another, but as all were told beforehand, the wait is about
    // that of the slowest.
    ending.clear ();
  }

  void Engine::interrupt_all (std::chrono::milliseconds goodbye_deadline)
  {
    // Lock order: the gate holds its own mutex while this callback takes mutex_, so the gate must
    // not be entered with mutex_ held.
    gate_.interrupt (goodbye_deadline, [this] {
      std::lock_guard<std::mutex> lock (mutex_);
      for (auto &entry : servers_)
        entry.second->request_stop ();
    });
  }

  void Engine::hurry_all ()
  {
    gate_.hurry ();
  }

  void Engine::room_again (const std::string &name)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    auto it = servers_.find (name);
    // The lock held here keeps stop () from destroying the loop during the call.
    if (it != servers_.end ())
      it->second->room_again ();
  }

  void Engine::room_again_all ()
  {
    std::lock_guard<std::mutex> lock (mutex_);
    for (auto &entry : servers_)
      entry.second->room_again ();
  }

  void Engine::renew (const std::string &name)
  {
    std::lock_guard<std::mutex> lock (mutex_);
    auto it = servers_.find (name);
    if (it != servers_.end ())
      it->second->renew ();
  }

  std::vector<std::string> Engine::servers () const
  {
    std::lock_guard<std::mutex> lock (mutex_);
    std::vector<std::string> names;
    for (const auto &entry : servers_)
      names.push_back (entry.first);
    return names;
  }

  std::string Engine::consumer_reference (const std::string &name) const
  {
    std::lock_guard<std::mutex> lock (mutex_);
    auto it = servers_.find (name);
    return it == servers_.end () ? std::string () : it->second->consumer_reference ();
  }

  // The reference is borrowed: the engine keeps it, so the caller must not release it.
  CORBA::ORB_ptr Engine::orb () const
  {
    return orb_->orb ();
  }

} // namespace collector
