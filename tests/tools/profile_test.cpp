// Profiles and remembered sessions of tovufm-client against the simulator: where each
// setting comes from (flag, environment, profile, default), what a configuration may not
// hold, a login whose session later commands use without naming it, a session the server
// no longer knows, and a session file that is damaged. Every run has a home of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "ClientProcess.h"
#include "PeerProcess.h"
#include "TempDir.h"

namespace
{

  using Args = std::vector<std::string>;
  using Env = std::map<std::string, std::string>;

  /// A home directory of one test's own, removed after it.
  struct Home
  {
    Home () : path_ (make_temp_dir ("tovufm-client-profile")) {}
    // The command goes through the shell, and the single quotes keep a path with spaces one word.
    // It also removes what the client left under this home, such as its session files.
    ~Home () { std::system (("rm -rf '" + path_ + "'").c_str ()); }
    const std::string &path () const { return path_; }

  private:
    std::string path_;
  };

  // One simulator serves the whole suite, while googletest builds a new fixture, and so a new
  // home, for each test. Files therefore never pass from one test to the next, but a session left
  // open on the simulator can.
  class ClientProfiles : public ::testing::Test
  {
  protected:
    static void SetUpTestSuite ()
    {
      PeerProcess::Options options;
      options.mode = "sim";
      options.extra_args = { "--sim-alarms", "50", "--sim-new-alarm-ms", "0", "--quiet" };
      peer_ = new PeerProcess (TOVUFM_PEER_PATH, options);
    }
    static void TearDownTestSuite ()
    {
      delete peer_;
      peer_ = nullptr;
    }

    // Both profiles point at the same simulator. Only sim, the default, has a Wsid and a token
    // file, so a test that wants the same session through other must pass --wsid itself.
    void SetUp () override
    {
      // The temporary stream closes at the end of the statement, so the token is on disk before
      // its mode is changed. Mode 0600 matters: the client refuses a token file that others can
      // read.
      std::ofstream (home_.path () + "/token") << "profile-token\n";
      ::chmod ((home_.path () + "/token").c_str (), 0600);
      write_config ("default-profile = \"sim\"\n"
                    "[profile.sim]\n"
                    "target = \""
                    + peer_->manager_ior ()
                    + "\"\n"
                      "wsid = 777100\n"
                      "token-file = \"~/token\"\n"
                      "[profile.other]\n"
                      "target = \""
                    + peer_->manager_ior ()
                    + "\"\n"
                      "timeout = 7.5\n"
                      "output = \"csv\"\n");
    }

    // Replaces the whole configuration, since opening the stream truncates the file. mkdir makes
    // one level at a time, so the parent comes first; on later calls both directories exist and
    // the failing results are ignored.
    void write_config (const std::string &text)
    {
      ::mkdir ((home_.path () + "/config").c_str (), 0700);
      ::mkdir ((home_.path () + "/config/tovufm").c_str (), 0700);
      std::ofstream (config_path ()) << text;
    }
    std::string config_path () const { return home_.path () + "/config/tovufm/config.toml"; }
    std::string state_dir () const { return home_.path () + "/state/tovufm"; }

    // The environment is taken by value, so the caller's map stays as it was. emplace does not
    // replace an existing key, so a test that sets HOME or an XDG variable itself keeps its own
    // value.
    ClientRun run (const Args &args, Env env = {}) const
    {
      env.emplace ("HOME", home_.path ());
      env.emplace ("XDG_CONFIG_HOME", home_.path () + "/config");
      env.emplace ("XDG_STATE_HOME", home_.path () + "/state");
      return run_client (TOVUFM_CLIENT_PATH, args, env);
    }
    /// The value and the source config show gives for @a key.
    std::string shown (const std::string &key, const Args &args, const Env &env = {}) const
    {
      // The caller's arguments go after the subcommand, so flags such as -p and --wsid are read in
      // that position.
      Args all = { "config", "show", "--json" };
      all.insert (all.end (), args.begin (), args.end ());
      const ClientRun r = run (all, env);
      EXPECT_EQ (r.status, 0) << r.err;
      // The expression is evaluated in Python with d as the parsed output, and the tuple comes
      // back in Python's notation. That is why the expected strings carry parentheses and single
      // quotes, as in ('sim', '5', 'environment (TOVUFM_WSID)').
      return json_eval (r.out, "(d['profile'], d['settings']['" + key
                                 + "']['value'], d['settings']['" + key + "']['from'])");
    }

    Home home_;
    // Static because SetUpTestSuite and TearDownTestSuite run without a fixture object.
    static PeerProcess *peer_;
  };
  PeerProcess *ClientProfiles::peer_;

  // The rows for one key add a source at a time to show which wins. For wsid the profile alone
  // gives 777100, TOVUFM_WSID=5 beats it, and --wsid 6 beats both. The profile is itself chosen
  // this way: --profile sim wins over TOVUFM_PROFILE=other.
  TEST_F (ClientProfiles, FlagsThenEnvironmentThenProfileThenDefaults)
  {
    const struct
    {
      Args args;
      Env env;
      const char *key;
      std::string expected; // (profile, value, from)
    } cases[] = {
      { {}, {}, "wsid", "('sim', '777100', 'profile sim')" },
      { {}, { { "TOVUFM_WSID", "5" } }, "wsid", "('sim', '5', 'environment (TOVUFM_WSID)')" },
      { { "--wsid", "6" }, { { "TOVUFM_WSID", "5" } }, "wsid", "('sim', '6', 'flag')" },
      { {}, {}, "timeout", "('sim', '', 'default')" },
      { {}, { { "TOVUFM_PROFILE", "other" } }, "timeout", "('other', '7.5', 'profile other')" },
      { { "-p", "other" }, {}, "output", "('other', 'csv', 'profile other')" },
      { { "--profile", "sim" },
        { { "TOVUFM_PROFILE", "other" } },
        "output",
        "('sim', '', 'default')" },
      { { "--target", "corbaloc::127.0.0.1:1/x" },
        { { "TOVUFM_TARGET", "IOR:00" } },
        "target",
        "('sim', 'corbaloc::127.0.0.1:1/x', 'flag')" },
      { {},
        { { "TOVUFM_TARGET", "IOR:00" } },
        "target",
        "('sim', 'IOR:00', 'environment (TOVUFM_TARGET)')" },
      { {}, {}, "token-file", "('sim', '" + home_.path () + "/token', 'profile sim')" },
    };
    for (const auto &c : cases)
      {
        // key is a plain character pointer, so the std::string in the middle is what makes the
        // concatenation work.
        SCOPED_TRACE (c.key + std::string (" ") + (c.args.empty () ? "" : c.args[0]));
        EXPECT_EQ (shown (c.key, c.args, c.env), c.expected);
      }
    // The settings reach the calls: the profile's target, Wsid and token.
    const ClientRun query = run ({ "query", "--limit", "2", "--json" });
    EXPECT_EQ (query.status, 0) << query.err;
    EXPECT_EQ (query.err, "");
    // The other profile's output, for a command that lists records.
    const ClientRun csv = run ({ "-p", "other", "query", "--limit", "1", "--quiet" });
    // rfind with position 0 can match only at the start, so this is a prefix test. No output flag
    // is given; the CSV comes from the profile's own setting.
    EXPECT_EQ (csv.out.rfind ("Csn,Level,", 0), 0u) << csv.out;
    // The listing does not follow the file, where sim is written before other.
    EXPECT_EQ (run ({ "config", "list" }).out, "other\nsim (default)\n");
    EXPECT_EQ (run ({ "config", "check" }).status, 0);
  }

  // The target is given as a flag in each run, so it is the configuration that stops the command
  // and not a missing target. Even a fault in a profile that was not asked for is enough.
  TEST_F (ClientProfiles, BadConfigurationsAreRefusedWithFileLineAndKey)
  {
    const struct
    {
      const char *text;
      // Starts with the line number, counted from 1: wsdi stands on the third line of its text,
      // hence "3:". The last row fixes only the line and leaves the wording of the syntax error
      // open.
      const char *message; // after "PATH:"
    } cases[] = {
      { "[profile.a]\ntarget = \"IOR:00\"\nwsdi = 3\n",
        "3: unknown key 'wsdi' in [profile.a] (did you mean 'wsid'?)" },
      { "[profile.a]\nwsid = \"many\"\n", "2: [profile.a] wsid must be a whole number" },
      { "[profile.a]\ntls-required = 1\n", "2: [profile.a] tls-required must be true or false" },
      { "[profile.a]\ntimeout = -1\n", "2: [profile.a] timeout must be a number of seconds" },
      { "[profile.a]\ntoken = \"s3cret\"\n", "2: a token is never kept in the configuration" },
      { "colour = 1\n", "1: unknown key 'colour'" },
      { "default-profile = \"b\"\n[profile.a]\n", "1: default-profile 'b' is not a profile here" },
      { "[profile.a\n", "1: " },
    };
    for (const auto &c : cases)
      {
        SCOPED_TRACE (c.text);
        write_config (c.text);
        const ClientRun r = run ({ "--target", "IOR:00", "get", "1" });
        EXPECT_EQ (r.status, 2);
        // Again a prefix test, so the client may add more after the expected message.
        EXPECT_EQ (r.err.rfind ("tovufm-client: " + config_path () + ":" + c.message, 0), 0u)
          << r.err;
        // The error must not repeat the token's value, which would otherwise end up in terminals
        // and logs.
        EXPECT_EQ (r.err.find ("s3cret"), std::string::npos);
      }
    // Valid this time, but without a profile c; the message has to list the names that do exist.
    write_config ("[profile.a]\n[profile.b]\n");
    const ClientRun missing = run ({ "-p", "c", "config", "show" });
    EXPECT_EQ (missing.status, 2);
    EXPECT_EQ (missing.err,
               "tovufm-client: no profile 'c' in " + config_path () + " (profiles: a, b)\n");
    const ClientRun named = run ({ "--config", home_.path () + "/none.toml", "config", "list" });
    EXPECT_EQ (named.status, 2);
    EXPECT_NE (named.err.find ("cannot read the configuration"), std::string::npos);
  }

  // The mode set here undoes the 0600 from SetUp. The default profile names this file, so a plain
  // get fails on it, and config check reports the same problem with the key in front.
  TEST_F (ClientProfiles, ATokenFileOthersCanReadIsRefused)
  {
    ::chmod ((home_.path () + "/token").c_str (), 0644);
    const ClientRun r = run ({ "get", "1" });
    EXPECT_EQ (r.status, 2);
    EXPECT_EQ (r.err, "tovufm-client: the token file " + home_.path ()
                        + "/token can be read by others (mode 0644): make it yours alone with "
                          "chmod 600 "
                        + home_.path () + "/token\n");
    const ClientRun check = run ({ "config", "check" });
    EXPECT_EQ (check.status, 2);
    EXPECT_NE (check.err.find ("token-file: " + home_.path () + "/token can be read by others"),
               std::string::npos)
      << check.err;
  }

  // The steps build on each other, so their order matters. The results object of the JSON output
  // lists the server calls a command made, in order; a login or logout in it means the command
  // opened a session of its own instead of using the remembered one.
  TEST_F (ClientProfiles, LoginIsRememberedUntilLogout)
  {
    ASSERT_EQ (run ({ "login" }).status, 0);
    const ClientRun query = run ({ "query", "--limit", "2", "--json" });
    EXPECT_EQ (query.status, 0) << query.err;
    // The remembered session: no login or logout of its own.
    EXPECT_EQ (json_eval (query.out, "list(d['results'])"),
               "['startQueryAlarm', 'getQueryAlarmData', 'endQueryAlarm']");
    // The struct keyword is needed because stat is also the name of a function; the empty braces
    // zero the fields.
    struct stat st
    {
    };
    // The name is taken from the directory, so the test need not know how the client forms it.
    // Index 0 is enough because this fresh home has seen a single login.
    const std::string file =
      state_dir () + "/"
      + python_eval ("", "import os,sys\nprint(os.listdir('" + state_dir () + "')[0])");
    ASSERT_EQ (::stat (file.c_str (), &st), 0) << file;
    // The mask drops the file type bits and leaves the permissions: read and write for the owner
    // alone.
    EXPECT_EQ (st.st_mode & 0777, 0600u);
    ASSERT_EQ (run ({ "logout" }).status, 0);
    EXPECT_NE (::stat (file.c_str (), &st), 0);
    const ClientRun after = run ({ "get", "1", "--json" });
    EXPECT_EQ (json_eval (after.out, "list(d['results'])"), "['login', 'getAlmsByCsns', 'logout']");

    // watch uses the remembered session too, and leaves it open.
    ASSERT_EQ (run ({ "login" }).status, 0);
    // Port 0 lets the system pick a free port, so parallel runs do not collide, and the duration
    // ends the watch by itself.
    const ClientRun watched =
      run ({ "watch", "--listen", "127.0.0.1:0", "--duration", "1", "--level", "1", "-q" });
    EXPECT_EQ (watched.status, 0) << watched.err;
    const ClientRun still = run ({ "get", "1", "--json" });
    EXPECT_EQ (json_eval (still.out, "d['results']"), "{'getAlmsByCsns': 0}");
    ASSERT_EQ (run ({ "logout" }).status, 0);

    // Ended behind the client's back (here through the other profile, same Wsid): said in
    // words, with the command that logs in again, and forgotten.
    ASSERT_EQ (run ({ "login" }).status, 0);
    // This ends the session on the server but leaves the file remembered for sim in place, which
    // is the mismatch the next command has to notice.
    ASSERT_EQ (run ({ "-p", "other", "--wsid", "777100", "logout", "-o", "table" }).status, 0);
    const ClientRun gone = run ({ "get", "1" });
    // Status 4 sets a lost session apart from the configuration errors, which end with 2.
    EXPECT_EQ (gone.status, 4);
    EXPECT_NE (gone.err.find ("the server no longer knows the session remembered here (Wsid "
                              "777100, logged in "),
               std::string::npos)
      << gone.err;
    EXPECT_NE (gone.err.find ("); log in again: tovufm-client --profile sim login\n"),
               std::string::npos)
      << gone.err;
    EXPECT_NE (::stat (file.c_str (), &st), 0);
  }

  // watch on a session the server no longer knows says so as the other commands do: for a
  // remembered one (ended behind the client's back through the other profile, same Wsid),
  // that it is forgotten and the login that opens a new one; for one named with --no-login
  // --wsid, the login for that Wsid.
  TEST_F (ClientProfiles, WatchOnASessionTheServerForgotSaysHowToLogInAgain)
  {
    // The 30 seconds are only an upper bound; a watch on a lost session is expected to end with
    // status 4, not to run its time out.
    const Args watch = { "watch", "--listen", "127.0.0.1:0", "--duration", "30", "--level", "1" };
    ASSERT_EQ (run ({ "login" }).status, 0);
    ASSERT_EQ (run ({ "-p", "other", "--wsid", "777100", "logout", "-o", "table" }).status, 0);
    const ClientRun remembered = run (watch);
    EXPECT_EQ (remembered.status, 4) << remembered.err;
    EXPECT_NE (remembered.err.find ("tovufm-client: the server no longer knows the session "
                                    "remembered here (Wsid 777100, logged in "),
               std::string::npos)
      << remembered.err;
    EXPECT_NE (remembered.err.find ("); log in again: tovufm-client --profile sim login\n"),
               std::string::npos)
      << remembered.err;
    // Forgotten: the next command logs in and out itself.
    const ClientRun after = run ({ "get", "1", "--json" });
    EXPECT_EQ (json_eval (after.out, "list(d['results'])"), "['login', 'getAlmsByCsns', 'logout']");

    Args named = watch;
    // No test logs in under 777101, so the server cannot know it. The flag overrides the profile's
    // 777100, and --no-login keeps the client from opening a session first.
    named.insert (named.end (), { "--no-login", "--wsid", "777101" });
    const ClientRun unknown = run (named);
    EXPECT_EQ (unknown.status, 4) << unknown.err;
    EXPECT_NE (unknown.err.find ("tovufm-client: the server does not know the session under Wsid "
                                 "777101 (ended or timed out); log in again: tovufm-client login "
                                 "--wsid 777101\n"),
               std::string::npos)
      << unknown.err;
  }

  // A real login comes first so that the file overwritten below is the one the client looks for.
  TEST_F (ClientProfiles, ADamagedSessionFileIsIgnoredWithAWarning)
  {
    ASSERT_EQ (run ({ "login" }).status, 0);
    const std::string name =
      python_eval ("", "import os\nprint(os.listdir('" + state_dir () + "')[0])");
    const std::string file = state_dir () + "/" + name;
    // Three kinds of damage: text without any key, a Wsid that is not a number, and an empty file.
    for (const char *text : { "garbage\n", "wsid=12x\ntarget=IOR:00\n", "" })
      {
        SCOPED_TRACE (text);
        // Truncating an existing file keeps its mode, so the content alone is at fault here and
        // not the permissions.
        std::ofstream (file) << text;
        const ClientRun r = run ({ "get", "1", "--json" });
        EXPECT_EQ (r.status, 0) << r.err;
        EXPECT_EQ (r.err,
                   "tovufm-client: warning: ignoring the session file " + file + " (damaged)\n");
        // Not trusted: the command had a session of its own.
        EXPECT_EQ (json_eval (r.out, "list(d['results'])"), "['login', 'getAlmsByCsns', 'logout']");
      }
    // One that others could have written is not trusted either.
    std::ofstream (file) << "wsid=777100\ntarget=" << peer_->manager_ior () << "\nsince=x\n";
    ::chmod (file.c_str (), 0644);
    // The file now holds a well-formed Wsid and the right target, so its mode 0644 is what makes
    // the client pass it over.
    const ClientRun shared = run ({ "get", "1", "--json" });
    EXPECT_NE (shared.err.find ("(not yours alone: mode and owner)"), std::string::npos)
      << shared.err;
    // A login entry with result 0 shows that the command logged in itself.
    EXPECT_EQ (json_eval (shared.out, "d['results']['login']"), "0");
    // Clears Wsid 777100 on the shared simulator before another test uses it. The result is not
    // checked, so it does not matter whether a session was still open.
    run ({ "--wsid", "777100", "logout" });
  }

} // namespace
