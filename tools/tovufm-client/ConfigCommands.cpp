// config list, show and check: the profiles of the configuration file, without a server.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <strings.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "Commands.h"
#include "Help.h"
#include "Profiles.h"
#include "Report.h"

namespace client
{
  namespace
  {

    // The environment variable of each profile key, for the precedence shown.
    const char *variable_of (const std::string &key)
    {
      // Keys are written as in the configuration file, without the leading dashes of the option. A
      // new profile key that can also come from the environment needs its line here, or config
      // show will not take its variable into account.
      static const struct
      {
        const char *key, *variable;
      } variables[] = { { "target", "TOVUFM_TARGET" },
                        { "wsid", "TOVUFM_WSID" },
                        { "user", "TOVUFM_USER" },
                        { "terminal", "TOVUFM_TERMINAL" },
                        { "token-file", "TOVUFM_TOKEN_FILE" },
                        { "tls-ca", "TOVUFM_TLS_CA" },
                        { "tls-cert", "TOVUFM_TLS_CERT" },
                        { "tls-key", "TOVUFM_TLS_KEY" },
                        { "tls-required", "TOVUFM_TLS_REQUIRED" } };
      for (const auto &v : variables)
        if (key == v.key)
          return v.variable;
      // A null pointer says that the key has no variable. run_config_show hands it on unchanged to
      // setting and setting_source.
      return nullptr;
    }

    // With --names the output is strictly one name per line: the "(default)" mark and the notice
    // about an absent configuration are both held back, so that a script can use each line as it
    // stands. The JSON document is filled the same way in either mode.
    void run_config_list (Context &ctx)
    {
      const ProfileFile &file = profile_file ();
      Value names = Value::array ();
      for (const auto &[name, settings] : file.profiles)
        {
          names.push (name);
          if (ctx.args.has ("--names"))
            ctx.report.line (name);
          else
            ctx.report.line (name + (name == file.default_profile ? " (default)" : ""));
        }
      ctx.report.json ().set ("file", file.path);
      ctx.report.json ().set ("profiles", std::move (names));
      ctx.report.json ().set ("defaultProfile", file.default_profile);
      if (!file.exists && !ctx.args.has ("--names"))
        ctx.report.line ("(no configuration at " + file.path + ")");
    }

    void run_config_show (Context &ctx)
    {
      if (ctx.args.positional.size () > 1)
        throw UsageError ("config show takes one profile name at most");
      // A positional name does not select a profile; it is only compared with the one already in
      // force. A different name is refused with a hint to use --profile, since otherwise the
      // settings of another profile would be shown under the name that was asked for.
      if (!ctx.args.positional.empty () && ctx.args.positional[0] != profile_name ())
        throw UsageError ("config show: name the profile with --profile " + ctx.args.positional[0]);
      TextTable table;
      table.headers = { "key", "value", "from" };
      Value settings = Value::object ();
      for (const auto &key : profile_keys ())
        {
          // Value and origin are looked up with the same option and variable, so that the "from"
          // column describes the value beside it. A key set nowhere still gets a row, with the
          // empty default as its value.
          const std::string option = "--" + key;
          const char *variable = variable_of (key);
          const std::string value = setting (ctx.args, option.c_str (), variable, "");
          const std::string from = setting_source (ctx.args, option.c_str (), variable);
          table.rows.push_back ({ key, value, from });
          // set returns a reference to the stored object, which is then filled in place. The
          // reference is used only within this pass of the loop, before settings is moved into the
          // report.
          Value &item = settings.set (key, Value::object ());
          item.set ("value", value);
          item.set ("from", from);
        }
      ctx.report.json ().set ("file", profile_file ().path);
      ctx.report.json ().set ("profile", profile_name ());
      ctx.report.json ().set ("settings", std::move (settings));
      ctx.report.line ("profile " + (profile_name ().empty () ? "(none)" : profile_name ()) + " of "
                       + profile_file ().path + ":");
      ctx.report.table (std::move (table));
    }

    // What makes a profile unusable though the file reads well.
    std::vector<std::string>
    problems_of (const std::string &name, const std::map<std::string, ProfileSetting> &settings)
    {
      std::vector<std::string> problems;
      // Builds the start of a message, for example "PATH:7: [profile.lab] target", with the line
      // where the key stands. settings.at throws for a key that is absent, so it may be called
      // only after the key was found.
      auto at = [&] (const std::string &key) {
        return profile_file ().path + ":" + std::to_string (settings.at (key).line) + ": [profile."
               + name + "] " + key;
      };
      for (const char *key : { "token-file", "tls-ca", "tls-cert", "tls-key" })
        {
          if (!settings.count (key))
            continue;
          const std::string &path = settings.at (key).text;
          struct stat st
          {
          };
          // stat comes first because its mode bits are needed in the next branch, and access then
          // asks whether this user may read the file. The permission test applies to the token
          // file alone: mode 0640 is reported because the group can read it, 0600 is not.
          if (::stat (path.c_str (), &st) != 0 || ::access (path.c_str (), R_OK) != 0)
            problems.push_back (at (key) + ": cannot read " + path + ": " + std::strerror (errno));
          else if (std::strcmp (key, "token-file") == 0 && (st.st_mode & (S_IRGRP | S_IROTH)))
            problems.push_back (at (key) + ": " + path + " can be read by others: chmod 600 "
                                + path);
        }
      // parse_format is called only for its verdict, and the result is dropped. Its UsageError is
      // turned into a list entry so that the remaining checks still run.
      if (settings.count ("output"))
        try
          {
            parse_format (settings.at ("output").text);
          }
        catch (const UsageError &e)
          {
            problems.push_back (at ("output") + ": " + e.what ());
          }
      if (settings.count ("target"))
        {
          const std::string &t = settings.at ("target").text;
          bool known = false;
          // Only the start of the text is compared, without regard to case, so "ior:" passes like
          // "IOR:". Whether the rest is a usable reference is not tested, and nothing is
          // contacted.
          for (const char *scheme : { "IOR:", "corbaloc:", "corbaname:", "file://" })
            known = known || strncasecmp (t.c_str (), scheme, std::strlen (scheme)) == 0;
          if (!known)
            problems.push_back (at ("target")
                                + ": expected IOR:, corbaloc:, corbaname: or file://");
        }
      return problems;
    }

    // Gathers the problems of all profiles before reporting, so that one run shows everything
    // there is to correct. The JSON part is filled before the outcome is decided and so holds the
    // list even when the command then fails. A configuration that does not exist has no problems
    // and counts as success.
    void run_config_check (Context &ctx)
    {
      const ProfileFile &file = profile_file ();
      std::vector<std::string> problems;
      for (const auto &[name, settings] : file.profiles)
        for (auto &p : problems_of (name, settings))
          problems.push_back (std::move (p));
      Value list = Value::array ();
      for (const auto &p : problems)
        list.push (p);
      ctx.report.json ().set ("file", file.path);
      ctx.report.json ().set ("problems", std::move (list));
      if (problems.empty ())
        {
          ctx.report.line (file.path + ": " + std::to_string (file.profiles.size ())
                           + (file.profiles.size () == 1 ? " profile" : " profiles")
                           + (file.exists ? ", all usable" : " (no such file)"));
          return;
        }
      // Starts at 1 because the first problem travels in the exception below, which also makes the
      // command fail. With three problems, the second and third are printed here, and the
      // exception's message then points back to them as "the problems above".
      for (std::size_t i = 1; i < problems.size (); ++i)
        std::cerr << program << ": " << problems[i] << '\n';
      throw UsageError (problems.front ()
                        + (problems.size () > 1 ? " (and the problems above)" : ""));
    }

  } // namespace

  // The three commands share one details text. It is a string literal, so the pointer stays valid
  // in the table after this function returns. SessionUse::none marks them as working without a
  // session, in keeping with handlers that only read local files and settings.
  void add_config_commands (std::vector<Command> &out)
  {
    const char *const details =
      "The configuration is --config PATH, TOVUFM_CONFIG or $XDG_CONFIG_HOME/tovufm/config.toml\n"
      "(~/.config without XDG_CONFIG_HOME): default-profile = \"NAME\" and [profile.NAME] tables\n"
      "whose keys are the long options' names. Flags come first, then the environment, then\n"
      "the profile, then the defaults.";
    out.push_back ({ "config list",
                     "[--names]",
                     "list the profiles of the configuration",
                     details,
                     { { "--names", nullptr, "the names alone, one per line" } },
                     SessionUse::none,
                     run_config_list });
    out.push_back ({ "config show",
                     "[--profile NAME]",
                     "show the settings of a profile and where each comes from",
                     details,
                     {},
                     SessionUse::none,
                     run_config_show });
    out.push_back ({ "config check",
                     "",
                     "check the configuration: files readable, token files yours alone",
                     details,
                     {},
                     SessionUse::none,
                     run_config_check });
  }

} // namespace client
