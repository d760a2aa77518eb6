// The one ORB of an engine: client of every fault manager and server of every consumer.
// The consumers live in the root POA, or with EngineSettings::bidir in a POA "consumers"
// with BiDirPolicy BOTH; requests are served on the ORB's connection threads, and
// EngineSettings::upcall_threads (at least one) wait in run () until the end.
#ifndef TOVUFM_COLLECTOR_ENGINE_ENGINE_ORB_H
#define TOVUFM_COLLECTOR_ENGINE_ENGINE_ORB_H

#include <string>
#include <thread>
#include <vector>

#include "ServerSettings.h"
#include "TovufmC.h"
#include "tao/PortableServer/PortableServer.h"

namespace collector
{

  class EngineOrb
  {
  public:
    /// SettingsError for unknown -ORB options or a listen address that cannot be opened.
    explicit EngineOrb (const EngineSettings &settings);
    ~EngineOrb ();
    EngineOrb (const EngineOrb &) = delete;
    EngineOrb &operator= (const EngineOrb &) = delete;

    CORBA::ORB_ptr orb () const { return orb_.in (); }

    /// Activates @a servant; its reference and object id.
    Tovufm::AlarmConsumer_ptr
    activate (PortableServer::Servant servant, PortableServer::ObjectId_var &id);
    void deactivate (const PortableServer::ObjectId &id);

  private:
    void start (const EngineSettings &settings);
    void stop ();

    CORBA::ORB_var orb_;
    PortableServer::POA_var poa_;
    std::vector<std::thread> event_loops_;
  };

} // namespace collector

#endif
