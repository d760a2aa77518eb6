// The engine's settings from the configuration, through the command-line client's own
// parsers of the same options (operator identity, token file, target, query conditions), so
// that a key in the file means exactly what the option of its name means to the client.
#ifndef TOVUFM_COLLECTOR_SESSION_SETTINGS_H
#define TOVUFM_COLLECTOR_SESSION_SETTINGS_H

#include "Config.h"
#include "ServerSettings.h"

namespace collector
{

  /// ConfigError "FILE: server NAME: problem" for what the client's parsers refuse.
  ServerSettings server_settings (const Config &config, const ServerConfig &server);

  /// The ORB's arguments (time-outs, TLS) and the consumers' endpoint.
  EngineSettings engine_settings (const Config &config);

} // namespace collector

#endif
