// The -ORB options of TAO command lines: a table of command lines and what they set, or
// the BAD_PARAM they raise with the offending option in _tao_where (); and what the
// options do: -ORBDefaultInitRef behind resolve_initial_references, -ORBLogFile.
#include "orb/ORB_Arguments.h"
#include "tao/ORB.h"
#include "tao/ORB_Core.h"
#include "tao/SystemException.h"
#include "tao/debug.h"

#include "ace/Log_Msg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
  /// An argv that owns its strings.
  class Args
  {
  public:
    // The strings are moved into the member before their addresses are taken, so the pointers
    // refer to storage that this object owns. They are writable and stay valid as long as strings_
    // is not changed.
    explicit Args (std::vector<std::string> args) : strings_ (std::move (args))
    {
      for (auto &s : this->strings_)
        this->argv_.push_back (&s[0]);
      // Ends the array with a null pointer, as main's argv does; argc_ does not count it.
      this->argv_.push_back (nullptr);
      this->argc_ = static_cast<int> (this->strings_.size ());
    }
    // Returned by reference because ORB_init takes argc as an in-out argument.
    int &argc () { return this->argc_; }
    char **argv () { return this->argv_.data (); }

  private:
    std::vector<std::string> strings_;
    std::vector<char *> argv_;
    int argc_ = 0;
  };

  // A command line that must parse, a predicate on the resulting options, and the number of
  // arguments the parser hands back.
  struct Accepted_Case
  {
    std::vector<std::string> line;
    std::function<bool (const TAO::ORB_Options &)> holds;
    size_t rest; // arguments left, argv[0] included
  };

  // Options and their values are consumed while other arguments stay. In the "-k" row, "p", "-k",
  // "IOR:00" and "x" remain, hence 4; that row also shows that option names match in any letter
  // case.
  const Accepted_Case accepted[] = {
    { { "p", "-ORBDottedDecimalAddresses", "1" },
      [] (const TAO::ORB_Options &o) { return o.dotted_decimal_addresses; },
      1 },
    { { "p", "-ORBDefaultInitRef", "corbaloc::h:2809" },
      [] (const TAO::ORB_Options &o) { return o.default_init_ref == "corbaloc::h:2809"; },
      1 },
    { { "p", "-ORBListenEndpoints", "iiop://127.0.0.1:0", "-ORBEndpoint", "iiop://:0" },
      [] (const TAO::ORB_Options &o) {
        // Repeated endpoints add up in command-line order, and -ORBEndpoint feeds the same list as
        // -ORBListenEndpoints.
        return o.listen_endpoints == std::vector<std::string>{ "iiop://127.0.0.1:0", "iiop://:0" };
      },
      1 },
    { { "p", "-ORBLogFile", "/tmp/x.log" },
      [] (const TAO::ORB_Options &o) { return o.log_file == "/tmp/x.log"; },
      1 },
    { { "p", "-ORBVerboseLogging", "2" },
      [] (const TAO::ORB_Options &o) { return o.verbose_logging == 2; },
      1 },
    { { "p", "-ORBSvcConf", "svc.conf", "-ORBSvcConfDirective", "static Resource_Factory \"\"" },
      [] (const TAO::ORB_Options &o) { return o.service_configuration.size () == 2; },
      1 },
    { { "p", "-ORBObjRefStyle", "url" },
      [] (const TAO::ORB_Options &o) { return o.obj_ref_style == "url"; },
      1 },
    { { "p", "-k", "IOR:00", "-orbdebuglevel", "3", "x" },
      [] (const TAO::ORB_Options &o) { return o.debug_level == 3; },
      4 },
    { { "p", "-ORBInitRef", "NameService=corbaloc::h/NameService", "-ORBInitRef",
        "A=corbaloc::h/A" },
      [] (const TAO::ORB_Options &o) { return o.init_refs.size () == 2; },
      1 },
    { { "p", "-ORBNodelay", "1" }, [] (const TAO::ORB_Options &o) { return o.nodelay; }, 1 },
    { { "p", "-ORBNodelay", "0" }, [] (const TAO::ORB_Options &o) { return !o.nodelay; }, 1 },
    { { "p", "-ORBUseSharedProfile", "1" },
      [] (const TAO::ORB_Options &o) { return o.use_shared_profile; },
      1 },
    { { "p", "-ORBUseSharedProfile", "0" },
      [] (const TAO::ORB_Options &o) { return !o.use_shared_profile; },
      1 },
    { { "p", "-ORBCollocation", "per-orb" },
      [] (const TAO::ORB_Options &o) { return o.collocation == "per-orb"; },
      1 },
    { { "p", "-ORBCollocation", "NO", "arg" },
      [] (const TAO::ORB_Options &o) { return o.collocation == "NO"; },
      2 },
    { { "p", "-ORBServerReadTimeout", "2500", "-ORBMaxServerBufferedBytes", "1048576" },
      [] (const TAO::ORB_Options &o) {
        // The timeout is in milliseconds and the buffer limit in bytes; 1048576 is 1 MiB.
        return o.server_read_timeout_ms == 2500 && o.max_server_buffered_bytes == 1048576;
      },
      1 },
    { { "p", "-ORBServerReadTimeout", "0" },
      [] (const TAO::ORB_Options &o) { return o.server_read_timeout_ms == 0; },
      1 },
    { { "p", "-ORBFragmentSize", "8192" },
      [] (const TAO::ORB_Options &o) { return o.fragment_size == 8192; },
      1 },
    { { "p", "-ORBFragmentSize", "0" },
      [] (const TAO::ORB_Options &o) { return o.fragment_size == 0; },
      1 },
    { { "p", "x" }, // the defaults
      [] (const TAO::ORB_Options &o) {
        // With no option given, the timeout is 30 seconds, the buffer limit 64u << 20 = 67108864
        // bytes (64 MiB) and the fragment size 16 KiB.
        return o.server_read_timeout_ms == 30000 && o.max_server_buffered_bytes == 64u << 20
               && o.fragment_size == 16384;
      },
      2 },
  };

  struct Refused_Case
  {
    std::vector<std::string> line;
    // The option as given, a space, and the refused value. When the value is missing the option
    // stands alone, and when it is an empty string the trailing space remains, as in
    // "-ORBDefaultInitRef ".
    const char *where;
  };

  // Zero depends on the option: it is refused for the connect timeout and the buffer limit, but
  // accepted above for the read timeout and the fragment size. 4294967296 is 2^32, one more than
  // an unsigned 32-bit number can hold.
  const Refused_Case refused[] = {
    { { "p", "-ORBNoSuchOption", "1" }, "-ORBNoSuchOption" },
    { { "p", "-ORBSvcConf" }, "-ORBSvcConf" },
    { { "p", "-ORBDottedDecimalAddresses", "yes" }, "-ORBDottedDecimalAddresses yes" },
    { { "p", "-ORBVerboseLogging", "3" }, "-ORBVerboseLogging 3" },
    { { "p", "-ORBObjRefStyle", "XML" }, "-ORBObjRefStyle XML" },
    { { "p", "-ORBDefaultInitRef", "" }, "-ORBDefaultInitRef " },
    { { "p", "-ORBConnectTimeout", "0" }, "-ORBConnectTimeout 0" },
    { { "p", "-ORBInitRef", "NoUrl" }, "-ORBInitRef NoUrl" },
    { { "p", "-ORBNodelay", "yes" }, "-ORBNodelay yes" },
    { { "p", "-ORBUseSharedProfile", "2" }, "-ORBUseSharedProfile 2" },
    { { "p", "-ORBCollocation", "thru_poa" }, "-ORBCollocation thru_poa" },
    { { "p", "-ORBCollocation" }, "-ORBCollocation" },
    { { "p", "-ORBMaxServerBufferedBytes", "0" }, "-ORBMaxServerBufferedBytes 0" },
    { { "p", "-ORBServerReadTimeout", "-1" }, "-ORBServerReadTimeout -1" },
    { { "p", "-ORBFragmentSize", "-1" }, "-ORBFragmentSize -1" },
    { { "p", "-ORBFragmentSize", "4294967296" }, "-ORBFragmentSize 4294967296" },
  };
}

TEST (OrbOptions, TaoCommandLinesAreAccepted)
{
  for (const auto &c : accepted)
    {
      // Labels a failure with the first argument after the program name, so every row needs at
      // least two strings.
      SCOPED_TRACE (c.line[1]);
      Args a (c.line);
      // Fresh options for each row, so that a value set by one line cannot satisfy the predicate
      // of another.
      TAO::ORB_Options o;
      std::vector<char *> rest;
      TAO::details::parse_orb_arguments (a.argc (), a.argv (), o, rest);
      EXPECT_TRUE (c.holds (o));
      EXPECT_EQ (rest.size (), c.rest);
    }
}

TEST (OrbOptions, WhatStaysUnknownOrWrongIsBadParamNamingTheOption)
{
  for (const auto &c : refused)
    {
      SCOPED_TRACE (c.where);
      Args a (c.line);
      TAO::ORB_Options o;
      std::vector<char *> rest;
      try
        {
          TAO::details::parse_orb_arguments (a.argc (), a.argv (), o, rest);
          // Records the failure without leaving the loop, so the remaining rows are still tried.
          ADD_FAILURE () << "accepted";
        }
      catch (const CORBA::BAD_PARAM &e)
        {
          EXPECT_STREQ (e._tao_where (), c.where);
          EXPECT_EQ (e.completed (), CORBA::COMPLETED_NO);
        }
    }
}

// Three ORBs cover the cases: a corbaloc default next to an explicit reference, a corbaname
// default, and no default at all.
TEST (OrbOptions, DefaultInitRefServesIdsWithoutAnInitRef)
{
  Args a ({ "p", "-ORBDefaultInitRef", "corbaloc::127.0.0.1:2809", "-ORBInitRef",
            "Mine=corbaloc::127.0.0.1:2810/Other" });
  CORBA::ORB_var orb = CORBA::ORB_init (a.argc (), a.argv (), "default_init_ref");
  CORBA::Object_var fallback = orb->resolve_initial_references ("NameService");
  // The default is a prefix: a slash and the id asked for are appended to it.
  CORBA::Object_var expected = orb->string_to_object ("corbaloc::127.0.0.1:2809/NameService");
  EXPECT_TRUE (fallback->_is_equivalent (expected.in ()));
  // An id with its own -ORBInitRef uses that reference, on port 2810, and not the default on 2809.
  CORBA::Object_var mine = orb->resolve_initial_references ("Mine");
  CORBA::Object_var other = orb->string_to_object ("corbaloc::127.0.0.1:2810/Other");
  EXPECT_TRUE (mine->_is_equivalent (other.in ()));

  CORBA::ORB::ObjectIdList_var ids = orb->list_initial_services ();
  std::vector<std::string> listed;
  for (CORBA::ULong i = 0; i != ids->length (); ++i)
    listed.push_back (ids[i].in ());
  EXPECT_NE (std::find (listed.begin (), listed.end (), "Mine"), listed.end ());
  // The list also holds ids that the ORB provides itself, not just those from the command line.
  EXPECT_NE (std::find (listed.begin (), listed.end (), "ORBPolicyManager"), listed.end ());
  EXPECT_NE (std::find (listed.begin (), listed.end (), "PolicyCurrent"), listed.end ());
  orb->destroy ();

  Args b ({ "p", "-ORBDefaultInitRef", "corbaname::127.0.0.1:2809" });
  CORBA::ORB_var named = CORBA::ORB_init (b.argc (), b.argv (), "default_init_ref_name");
  // corbaname:...#Id would ask a naming service; none listens on the port.
  EXPECT_THROW (CORBA::Object_var (named->resolve_initial_references ("Thing")), CORBA::TRANSIENT);
  named->destroy ();

  Args c ({ "p" });
  CORBA::ORB_var plain = CORBA::ORB_init (c.argc (), c.argv (), "no_default_init_ref");
  // With neither option there is nowhere to look for the id, so the call fails with InvalidName
  // and not with a connection error.
  EXPECT_THROW (CORBA::Object_var (plain->resolve_initial_references ("NameService")),
                CORBA::ORB::InvalidName);
  plain->destroy ();
}

TEST (OrbOptions, LogFileTakesTheTracesOfTheOrb)
{
  char path[] = "/tmp/orb_log_XXXXXX";
  // mkstemp creates the file and writes the unique name over the X's, so path must be a writable
  // array. The descriptor is closed because the ORB is given the file by name.
  const int fd = ::mkstemp (path);
  ASSERT_GE (fd, 0);
  ::close (fd);
  // -ORBLogFile redirects the ACE logger that other tests also use, so its flags are saved before
  // the ORB exists.
  const u_long flags_before = ACE_LOG_MSG->flags ();
  Args a ({ "p", "-ORBLogFile", path, "-ORBDebugLevel", "1", "-ORBSvcConf", "svc.conf" });
  CORBA::ORB_var orb = CORBA::ORB_init (a.argc (), a.argv (), "log_file");
  orb->destroy ();
  // Back to the log of the other tests.
  ACE_LOG_MSG->clr_flags (ACE_LOG_MSG->flags ());
  // set_flags only adds bits. The current ones are therefore cleared first, or those set for the
  // log file would stay on.
  ACE_LOG_MSG->set_flags (flags_before);

  std::ifstream in (path);
  std::stringstream text;
  text << in.rdbuf ();
  EXPECT_NE (text.str ().find ("ORB <log_file> initialised"), std::string::npos) << text.str ();
  // The option is accepted but has no effect, and the trace says so by naming the file.
  EXPECT_NE (text.str ().find ("service configuration \"svc.conf\" not used"), std::string::npos)
    << text.str ();
  ::unlink (path);
}

TEST (OrbOptions, OptionsWithoutEffectHereAreTraced)
{
  char path[] = "/tmp/orb_log_XXXXXX";
  const int fd = ::mkstemp (path);
  ASSERT_GE (fd, 0);
  ::close (fd);
  const u_long flags_before = ACE_LOG_MSG->flags ();
  // For each of these three options this is the value that the ORB does not follow, so each should
  // leave one trace.
  Args a ({ "p", "-ORBLogFile", path, "-ORBDebugLevel", "1", "-ORBNodelay", "0",
            "-ORBUseSharedProfile", "1", "-ORBCollocation", "global" });
  CORBA::ORB_var orb = CORBA::ORB_init (a.argc (), a.argv (), "unused_options");
  orb->destroy ();
  // The opposite values, logged to the same file. The counts below therefore cover both ORBs and
  // would show any trace that this one added.
  Args b ({ "p", "-ORBLogFile", path, "-ORBDebugLevel", "1", "-ORBNodelay", "1",
            "-ORBUseSharedProfile", "0", "-ORBCollocation", "no" });
  CORBA::ORB_var followed = CORBA::ORB_init (b.argc (), b.argv (), "followed_options");
  followed->destroy ();
  ACE_LOG_MSG->clr_flags (ACE_LOG_MSG->flags ());
  ACE_LOG_MSG->set_flags (flags_before);

  std::ifstream in (path);
  std::stringstream text;
  text << in.rdbuf ();
  const std::string log = text.str ();
  auto occurrences = [&log] (const char *text) {
    size_t n = 0;
    // Each search resumes one character after the last match, so the loop moves on and stops at
    // npos.
    for (size_t at = log.find (text); at != std::string::npos; at = log.find (text, at + 1))
      ++n;
    return n;
  };
  // Once each: the second ORB, whose values this ORB follows, adds none.
  EXPECT_EQ (occurrences ("-ORBNodelay 0 not used"), 1u) << log;
  EXPECT_EQ (occurrences ("-ORBUseSharedProfile 1 not used"), 1u) << log;
  EXPECT_EQ (occurrences ("-ORBCollocation global not used"), 1u) << log;
  // The total equals the three traces counted above, which rules out a trace for any other option.
  EXPECT_EQ (occurrences ("not used"), 3u) << log;
  ::unlink (path);
}

TEST (OrbOptions, DebugLevelSetByTheProgramIsTheDefaultOfNewOrbs)
{
  // Must be set before ORB_init, which takes it as the starting level of an ORB without
  // -ORBDebugLevel.
  TAO_debug_level = 2;
  Args a ({ "p" });
  CORBA::ORB_var orb = CORBA::ORB_init (a.argc (), a.argv (), "debug_default");
  EXPECT_EQ (orb->orb_core ()->debug_level (), 2);
  orb->destroy ();
  Args b ({ "p", "-ORBDebugLevel", "0" });
  CORBA::ORB_var quiet = CORBA::ORB_init (b.argc (), b.argv (), "debug_option");
  EXPECT_EQ (quiet->orb_core ()->debug_level (), 0);
  // The option changed the level of its own ORB only; the program's value is still 2.
  EXPECT_EQ (TAO_debug_level, 2u);
  quiet->destroy ();
  // The variable is global to the process, so a level left at 2 would carry over to ORBs created
  // by later tests.
  TAO_debug_level = 0;
}
