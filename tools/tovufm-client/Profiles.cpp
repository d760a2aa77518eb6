/*
 * Finds and checks a TOML file of named profiles, picks one for the run and answers what value a
 * setting has and where it came from. choose_profile does the first part: config_path finds the
 * file, read_profiles parses it, and the outcome is kept in two variables shared by the rest of
 * the code. setting and setting_source read those variables, so choose_profile has to run before
 * them for a profile to count. Values are checked when the file is read but kept as text, in the
 * form an option would have, so callers parse flags, variables and profile values alike.
 */
#include "Profiles.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <toml++/toml.h>

#include "Suggest.h"

namespace client
{
  namespace
  {

    // Decides which TOML type setting_of accepts for a key and how the value is turned into text.
    enum class Kind
    {
      text,
      path,
      integer,
      seconds,
      flag
    };

    struct Key
    {
      const char *name;
      Kind kind;
    };

    // Each name is the long option without its two dashes, because setting looks a key up that
    // way. The table also feeds profile_keys and the suggestions for misspelt keys, so a new key
    // needs only an entry here to be accepted and listed.
    const Key keys[] = { { "target", Kind::text },       { "wsid", Kind::integer },
                         { "user", Kind::text },         { "terminal", Kind::text },
                         { "token-file", Kind::path },   { "tls-ca", Kind::path },
                         { "tls-cert", Kind::path },     { "tls-key", Kind::path },
                         { "tls-required", Kind::flag }, { "timeout", Kind::seconds },
                         { "output", Kind::text } };

    // Assigned in choose_profile only. Pointers from profile_setting and references from
    // profile_file lead into these objects, so a second choose_profile would change or end what
    // they refer to.
    ProfileFile chosen_file;
    std::string chosen_name;

    // An empty variable counts as unset, and a null name gives nullptr, so setting can be used for
    // an option that has no variable.
    const char *env (const char *name)
    {
      const char *v = name ? std::getenv (name) : nullptr;
      return v && *v ? v : nullptr;
    }

    // Never returns. setting_of relies on that to end its cases without a break, and read_profiles
    // to use a pointer right after testing it.
    [[noreturn]] void refuse (const std::string &path, int line, const std::string &what)
    {
      throw UsageError (path + ":" + std::to_string (line) + ": " + what);
    }

    // "~/x" is the home directory's x.
    std::string expanded (const std::string &path)
    {
      // With HOME=/home/op, "~/x" becomes "/home/op/x": substr (1) drops the tilde and keeps the
      // slash. A path such as "~other/x" stays as it is, as does every path when HOME is unset or
      // empty.
      const char *home = env ("HOME");
      return path.rfind ("~/", 0) == 0 && home ? home + path.substr (1) : path;
    }

    // A stream drops trailing zeros: 2.5 gives "2.5", where std::to_string would give "2.500000".
    std::string number_text (double v)
    {
      std::ostringstream s;
      s << v;
      return s.str ();
    }

    ProfileSetting setting_of (const std::string &path, const std::string &profile, const Key &key,
                               const toml::node &value)
    {
      // Kept with the value and used in the error messages, so both point at the value's own line.
      const int line = static_cast<int> (value.source ().begin.line);
      const std::string where = "[profile." + profile + "] " + key.name;
      // Types are not converted into each other: wsid = "4711" is refused because it is a string.
      // Each case either returns a setting or ends in refuse, so none runs on into the next.
      switch (key.kind)
        {
        case Kind::text:
        case Kind::path:
          if (const auto *s = value.as_string ())
            return { key.kind == Kind::path ? expanded (s->get ()) : s->get (), line };
          refuse (path, line, where + " must be a string");
        case Kind::integer:
          // TOML integers have 64 bits, so the range is checked here: 3000000000 is refused with
          // the same message as a value of another type.
          if (const auto *i = value.as_integer ())
            if (i->get () >= INT32_MIN && i->get () <= INT32_MAX)
              return { std::to_string (i->get ()), line };
          refuse (path, line, where + " must be a whole number");
        case Kind::seconds:
          // as_integer gives null for 2.5, so whole numbers and fractions are tried in turn. A
          // negative value fails its test and reaches refuse.
          if (const auto *i = value.as_integer ())
            if (i->get () >= 0)
              return { std::to_string (i->get ()), line };
          if (const auto *f = value.as_floating_point ())
            if (f->get () >= 0)
              return { number_text (f->get ()), line };
          refuse (path, line, where + " must be a number of seconds, 0 or more");
        case Kind::flag:
          // False is stored as empty text, not left out, so the key still counts as set by the
          // profile.
          if (const auto *b = value.as_boolean ())
            return { b->get () ? "1" : "", line };
          refuse (path, line, where + " must be true or false");
        }
      refuse (path, line, where + ": unknown kind");
    }

    std::vector<std::string> key_names ()
    {
      std::vector<std::string> names;
      for (const auto &k : keys)
        names.push_back (k.name);
      return names;
    }

    void read_profile (ProfileFile &file, const std::string &name, const toml::table &table)
    {
      // Creates the entry even if the table has no keys, so an empty [profile.lab] is still a
      // profile that can be chosen.
      auto &settings = file.profiles[name];
      for (const auto &[key, value] : table)
        {
          const int line = static_cast<int> (key.source ().begin.line);
          const std::string k (key.str ());
          // Tested before the search for known keys, so the user is told what to do instead of
          // just that the key is unknown.
          if (k == "token")
            refuse (file.path, line,
                    "a token is never kept in the configuration: put it in a file only you "
                    "can read (chmod 600) and name that file with token-file");
          const Key *known = nullptr;
          for (const auto &candidate : keys)
            if (k == candidate.name)
              known = &candidate;
          if (!known)
            refuse (file.path, line,
                    "unknown key '" + k + "' in [profile." + name + "]"
                      + did_you_mean (k, key_names ()));
          settings[k] = setting_of (file.path, name, *known, value);
        }
    }

  } // namespace

  const std::vector<std::string> &profile_keys ()
  {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<std::string> names = key_names ();
    return names;
  }

  std::string config_path (const ParsedArgs &args, bool &named)
  {
    // Stays true for the flag and the variable, where the user asked for a certain file, and is
    // reset before the default places are tried. read_profiles uses it to decide whether a missing
    // file is an error.
    named = true;
    if (args.has ("--config"))
      return args.value ("--config");
    if (const char *v = env ("TOVUFM_CONFIG"))
      return v;
    named = false;
    if (const char *v = env ("XDG_CONFIG_HOME"))
      return std::string (v) + "/tovufm/config.toml";
    const char *home = env ("HOME");
    // Without HOME the path starts at the current directory: ./.config/tovufm/config.toml.
    return std::string (home ? home : ".") + "/.config/tovufm/config.toml";
  }

  ProfileFile read_profiles (const std::string &path, bool named)
  {
    ProfileFile file;
    file.path = path;
    std::ifstream in (path);
    if (!in)
      {
        // Only a default file that doesn't exist is passed over. One that exists but can't be
        // opened, for instance for lack of permission, is reported even if nobody named it.
        if (named || errno != ENOENT)
          throw UsageError ("cannot read the configuration " + path + ": " + std::strerror (errno));
        return file;
      }
    toml::table root;
    try
      {
        root = toml::parse (in, path);
      }
    catch (const toml::parse_error &e)
      {
        refuse (path, static_cast<int> (e.source ().begin.line), std::string (e.description ()));
      }
    // Set only after parsing succeeded; the early return above leaves it false.
    file.exists = true;
    for (const auto &[key, value] : root)
      {
        const int line = static_cast<int> (key.source ().begin.line);
        const std::string k (key.str ());
        if (k == "default-profile")
          {
            const auto *s = value.as_string ();
            if (!s)
              refuse (path, line, "default-profile must be a string");
            file.default_profile = s->get ();
          }
        else if (k == "profile" && value.is_table ())
          {
            // Each member of profile must be a table itself. A profile that is not a table never
            // gets here: it falls through to the unknown-key error.
            for (const auto &[name, profile] : *value.as_table ())
              {
                if (!profile.is_table ())
                  refuse (path, static_cast<int> (name.source ().begin.line),
                          "profile." + std::string (name.str ()) + " must be a table");
                read_profile (file, std::string (name.str ()), *profile.as_table ());
              }
          }
        else if (k == "token")
          {
            refuse (path, line,
                    "a token is never kept in the configuration: name a file with "
                    "token-file");
          }
        else
          {
            refuse (path, line,
                    "unknown key '" + k + "' (the file holds default-profile and [profile.NAME])");
          }
      }
    // Checked after the loop, because default-profile may stand before the profile it names.
    if (!file.default_profile.empty () && !file.profiles.count (file.default_profile))
      refuse (path, 1, "default-profile '" + file.default_profile + "' is not a profile here");
    return file;
  }

  void choose_profile (const ParsedArgs &args)
  {
    bool named = false;
    const std::string path = config_path (args, named);
    chosen_file = read_profiles (path, named);
    // The flag wins over TOVUFM_PROFILE, which wins over the file's default-profile; each later
    // source is asked only while the name is still empty.
    chosen_name = args.value ("--profile");
    if (chosen_name.empty ())
      if (const char *v = env ("TOVUFM_PROFILE"))
        chosen_name = v;
    if (chosen_name.empty ())
      chosen_name = chosen_file.default_profile;
    // No name at all is fine and means a run without a profile. A name that isn't in the file is
    // refused here, which is what lets profile_setting use at () without a check.
    if (!chosen_name.empty () && !chosen_file.profiles.count (chosen_name))
      {
        std::string there;
        std::vector<std::string> names;
        for (const auto &[name, settings] : chosen_file.profiles)
          {
            there += (there.empty () ? "" : ", ") + name;
            names.push_back (name);
          }
        throw UsageError ("no profile '" + chosen_name + "' in " + path + " ("
                          + (there.empty () ? "it has none" : "profiles: " + there) + ")"
                          + did_you_mean (chosen_name, names));
      }
  }

  const std::string &profile_name ()
  {
    return chosen_name;
  }

  const ProfileFile &profile_file ()
  {
    return chosen_file;
  }

  const std::string *profile_setting (const std::string &key)
  {
    if (chosen_name.empty ())
      return nullptr;
    const auto &settings = chosen_file.profiles.at (chosen_name);
    const auto it = settings.find (key);
    // Points into chosen_file. A setting that is present but empty gives a pointer to empty text,
    // not nullptr.
    return it == settings.end () ? nullptr : &it->second.text;
  }

  std::string setting (const ParsedArgs &args, const char *option, const char *variable,
                       const std::string &fallback)
  {
    // A flag counts as soon as it is given, even with an empty value, while an empty variable is
    // skipped by env.
    if (args.has (option))
      return args.value (option);
    if (const char *v = env (variable))
      return v;
    // option + 2 skips the dashes: "--tls-ca" becomes the key "tls-ca". So option must always
    // start with two dashes.
    if (const std::string *p = profile_setting (option + 2))
      return *p;
    return fallback;
  }

  std::string setting_source (const ParsedArgs &args, const char *option, const char *variable)
  {
    // Asks the same sources in the same order as setting; a change to one has to be made in both,
    // or the source shown would not match the value used.
    if (args.has (option))
      return "flag";
    if (env (variable))
      return std::string ("environment (") + variable + ")";
    if (profile_setting (option + 2))
      return "profile " + chosen_name;
    return "default";
  }

} // namespace client
