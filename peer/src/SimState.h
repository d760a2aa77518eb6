// Sim mode: the store kept over a restart in a state file (--state-file), so
// that a simulator stopped and started again serves the alarms it had, with
// their serial numbers and event ids going on where they stopped.
#ifndef TOVUFM_PEER_SIM_STATE_H
#define TOVUFM_PEER_SIM_STATE_H

#include <string>

#include "SimStore.h"

namespace peer::sim
{

  // Loads `path` into `store` when the file exists. False with `error` set when
  // it cannot be read or is not a state file; true (store untouched) when there
  // is no such file yet.
  bool load_state (FaultStore &store, const std::string &path, std::string &error);

  // Writes the store (under its lock) to `path` through a temporary name and a rename, so a
  // reader (or a crash) never sees half a file.
  bool save_state (FaultStore &store, const std::string &path, std::string &error);

} // namespace peer::sim

#endif
