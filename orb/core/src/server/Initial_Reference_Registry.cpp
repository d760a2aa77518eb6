/*
 * Maps names to factories for the whole process, under one lock, and resolves a name by running
 * its factory.
 */
#include "tao/Initial_Reference_Registry.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace
{
  struct Registry
  {
    std::mutex lock;
    std::map<std::string, TAO::Initial_Reference_Factory> factories;
  };

  Registry &registry ()
  {
    // Made on the first call, so registration works from static initialisers in whatever order
    // they run.
    static Registry *r = new Registry; // never destroyed: libraries register at load
    return *r;
  }
}

void
TAO::register_initial_reference (const char *name, Initial_Reference_Factory factory)
{
  Registry &r = registry ();
  std::lock_guard<std::mutex> guard (r.lock);
  // A later registration under the same name replaces the earlier one.
  r.factories[name] = factory;
}

bool
TAO::is_registered_reference (const char *name)
{
  Registry &r = registry ();
  std::lock_guard<std::mutex> guard (r.lock);
  return r.factories.count (name) != 0;
}

CORBA::Object_ptr
TAO::resolve_registered_reference (TAO_ORB_Core &orb_core, const char *name)
{
  Initial_Reference_Factory factory = nullptr;
  {
    // The lock is dropped before the factory runs, because a factory that used the registry itself
    // would otherwise deadlock on the non-recursive mutex.
    Registry &r = registry ();
    std::lock_guard<std::mutex> guard (r.lock);
    auto const it = r.factories.find (name);
    if (it == r.factories.end ())
      return nullptr;
    factory = it->second;
  }
  return factory (orb_core);
}
