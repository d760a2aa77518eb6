// Profiles: named sets of settings in a TOML file, so that an operator gives
// "--profile lab" instead of the target, Wsid and TLS files each time.
//
//   default-profile = "lab"        # used when no profile is named
//   [profile.lab]
//   target = "corbaname::ns.lab:2809#Tovufm/manager"
//   wsid = 4711
//   token-file = "~/.config/tovufm/lab.token"
//
// The keys are the long options' names (target, wsid, user, terminal, token-file, tls-ca,
// tls-cert, tls-key, tls-required, timeout, output). The file is --config PATH,
// TOVUFM_CONFIG, or $XDG_CONFIG_HOME/tovufm/config.toml (~/.config without it); the
// profile --profile NAME, TOVUFM_PROFILE or default-profile. A setting comes from the
// flag, else the environment, else the profile, else the default. The token itself is
// never kept in the file.
#ifndef TOVUFM_CLIENT_PROFILES_H
#define TOVUFM_CLIENT_PROFILES_H

#include <map>
#include <string>
#include <vector>

#include "Arguments.h"

namespace client
{

  struct ProfileSetting
  {
    std::string text; // as an option's value: "4711", "1" for true
    int line = 0;
  };

  struct ProfileFile
  {
    std::string path;
    bool exists = false;
    std::string default_profile;
    std::map<std::string, std::map<std::string, ProfileSetting>> profiles;
  };

  /// The keys a profile may hold, in the order config show lists them.
  const std::vector<std::string> &profile_keys ();

  /// The configuration file's path and whether it was named (--config, TOVUFM_CONFIG).
  std::string config_path (const ParsedArgs &args, bool &named);
  /// Reads and checks @a path: a UsageError "PATH:LINE: ..." for a syntax error, an unknown
  /// key, a value of the wrong type or a token. A file that is not there holds no profiles
  /// (an error when @a named).
  ProfileFile read_profiles (const std::string &path, bool named);

  /// Reads the configuration and chooses the profile for this run (none when none is
  /// named and there is no default); a UsageError names a profile that is not there and
  /// those that are.
  void choose_profile (const ParsedArgs &args);
  /// The profile chosen ("" for none) and the file read.
  const std::string &profile_name ();
  const ProfileFile &profile_file ();
  /// The chosen profile's setting @a key ("wsid"), or nullptr.
  const std::string *profile_setting (const std::string &key);

  /// A setting by its precedence: the flag @a option, else the environment @a variable
  /// (nullptr for none), else the profile's key of the option's name, else @a fallback.
  std::string setting (const ParsedArgs &args, const char *option, const char *variable,
                       const std::string &fallback);
  /// Where setting() found it: "flag", "environment", "profile NAME", "default".
  std::string setting_source (const ParsedArgs &args, const char *option, const char *variable);

} // namespace client

#endif
