// Runs the client programs of clients/ against the omniORB peer (simulator mode), omniNames
// and a server that never answers, and checks what they print.
#include "ClientProcess.h"
#include "NamingServiceProcess.h"
#include "PeerProcess.h"
#include "ScriptedGiopServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
  // Runs the four client programs as separate processes and judges them by their exit status and
  // the text they print. The fixture starts the peer and the naming service once for the whole
  // suite and keeps them in static pointers that the tests share; a null pointer means that the
  // start failed and leads to a skip. Each test passes its options to run_client and searches the
  // ClientRun it gets back. The clients' wording is therefore a contract: a changed printf there
  // needs the same change here.
  class CompatPrograms : public ::testing::Test
  {
  protected:
    static void SetUpTestSuite ()
    {
      // Each start has its own try block, so a naming service that does not come up costs only the
      // naming test. The exception ends here as a message, and the null pointer carries the result
      // to the tests.
      try
        {
          PeerProcess::Options options;
          options.mode = "sim";
          options.extra_args = { "--quiet", "--sim-alarms", "40", "--sim-new-alarm-ms", "0" };
          peer_ = std::make_unique<PeerProcess> (TOVUFM_PEER_PATH, options);
        }
      catch (const std::exception &e)
        {
          std::fprintf (stderr, "compat programs skipped: %s\n", e.what ());
        }
      try
        {
          names_ = std::make_unique<NamingServiceProcess> (TOVUFM_OMNINAMES_PATH);
        }
      catch (const std::exception &e)
        {
          std::fprintf (stderr, "naming programs skipped: %s\n", e.what ());
        }
    }

    static void TearDownTestSuite ()
    {
      // The pointers are static and would otherwise keep both processes' objects until the test
      // program exits.
      names_.reset ();
      peer_.reset ();
    }

    // A skip in SetUp keeps the test body from running, so the bodies can use peer_ without
    // testing it for null.
    void SetUp () override
    {
      if (!peer_)
        GTEST_SKIP () << "needs the peer";
    }

    // A match anywhere counts, even in the middle of a line, so expected texts end in a newline
    // where the end of the line matters.
    static bool has (const ClientRun &run, const std::string &text)
    {
      return run.out.find (text) != std::string::npos;
    }

    static std::unique_ptr<PeerProcess> peer_;
    static std::unique_ptr<NamingServiceProcess> names_;
  };

  std::unique_ptr<PeerProcess> CompatPrograms::peer_;
  std::unique_ptr<NamingServiceProcess> CompatPrograms::names_;
}

TEST_F (CompatPrograms, ASessionLogsInQueriesAndLogsOut)
{
  const ClientRun run = run_client (COMPAT_FM_SESSION_PATH, { "-k", peer_->manager_ior () });
  EXPECT_EQ (run.status, 0) << run.out << run.err;
  EXPECT_TRUE (has (run, "login: 0\n")) << run.out;
  // The 5 records agree with the 5 the client passes to getQueryAlarmData, and the second 5 means
  // that none of them has an empty FDN.
  EXPECT_TRUE (has (run, "getQueryAlarmData: 0, 5 records, 5 with an FDN\n")) << run.out;
  EXPECT_TRUE (has (run, "session done with IOR:")) << run.out;
}

TEST_F (CompatPrograms, NamingBindsResolvesListsAndTellsMissingFromNotAContext)
{
  // Tested here and not in SetUp because the other tests run without a naming service.
  if (!names_)
    GTEST_SKIP () << "needs omniNames (Debian package omniorb-nameserver)";
  const std::string port = std::to_string (names_->port ());
  // Once through -ORBInitRef, once through -ORBDefaultInitRef.
  for (const std::vector<std::string> &options :
       { std::vector<std::string>{ "-ORBInitRef", "NameService=" + names_->root_url () },
         std::vector<std::string>{ "-ORBDefaultInitRef", "corbaloc::127.0.0.1:" + port } })
    {
      SCOPED_TRACE (options[0]);
      std::vector<std::string> args = { "-k", peer_->manager_ior () };
      args.insert (args.end (), options.begin (), options.end ());
      // Both rounds use the same naming service, so the second one also meets whatever the first
      // left there; the client removes its context before it ends.
      const ClientRun run = run_client (COMPAT_NAMING_PATH, args);
      EXPECT_EQ (run.status, 0) << run.out << run.err;
      EXPECT_TRUE (has (run, "resolved Compat/manager.fm\n")) << run.out;
      EXPECT_TRUE (has (run, "binding: manager.fm (object)\n")) << run.out;
      EXPECT_TRUE (has (run, "Compat/nothing: NotFound, missing_node\n")) << run.out;
      // Either answer passes, since a service may report a path that continues below an object in
      // both ways.
      EXPECT_TRUE (has (run, "Compat/manager.fm/deeper: NotFound, not_context\n")
                   || has (run, "Compat/manager.fm/deeper: CannotProceed\n"))
        << run.out;
      EXPECT_TRUE (has (run, "url: corbaname::127.0.0.1:1#Compat/manager.fm\n")) << run.out;
    }
}

TEST_F (CompatPrograms, TimeOutsOfTheThreeLevels)
{
  tovufm_test::ScriptedGiopServer silent; // accepts, reads and never answers
  const std::string url = "corbaloc::127.0.0.1:" + std::to_string (silent.port ()) + "/silent";
  const ClientRun run =
    run_client (COMPAT_TIMEOUTS_PATH, { "-k", peer_->manager_ior (), "-s", url });
  EXPECT_EQ (run.status, 0) << run.out << run.err;
  // Shows which level wins: the client sets 10000 ms on the ORB, 5000 ms on the thread and 200 ms
  // on one reference. The manager's reference has no override of its own, so the thread's value
  // applies to it.
  EXPECT_TRUE (has (run, "in force: manager 5000 ms, silent server 200 ms\n")) << run.out;
  EXPECT_TRUE (has (run, "silent server: ") && has (run, "TIMEOUT")) << run.out;
  EXPECT_TRUE (has (run, "login within the thread's time-out: 0\n")) << run.out;
  // The one request is the _non_existent call that times out; a client that tried again would make
  // this 2.
  EXPECT_EQ (silent.requests ().size (), 1u);
}

TEST_F (CompatPrograms, FailuresArePrintedAsTaoProgramsPrintThem)
{
  // Nothing may listen on this port when the client connects, or login would not end in TRANSIENT.
  const std::string url = "corbaloc::127.0.0.1:" + std::to_string (free_loopback_port ()) + "/x";
  // ORB_init has to consume these -ORB options: any left in argv would reach the client's own
  // parser and end it with 1. -ORBInitRef also adds the Extra entry that the listing must show.
  const ClientRun run = run_client (
    COMPAT_FAILURES_PATH, { "-u", url, "-ORBSvcConf", "svc.conf", "-ORBDottedDecimalAddresses", "1",
                            "-ORBInitRef", "Extra=corbaloc::127.0.0.1:1/x" });
  EXPECT_EQ (run.status, 0) << run.out << run.err;
  EXPECT_TRUE (has (run, "debug level 0\n")) << run.out;
  EXPECT_TRUE (has (run, "initial service: Extra\n")) << run.out;
  EXPECT_TRUE (has (run, "initial service: ORBPolicyManager\n")) << run.out;
  EXPECT_TRUE (has (run, "caught InvalidName\n")) << run.out;
  EXPECT_TRUE (has (run, "streamed: ") && has (run, "TRANSIENT")) << run.out;
  EXPECT_TRUE (has (run, "type code id matches: IDL:omg.org/CORBA/TRANSIENT:1.0\n")) << run.out;
  EXPECT_NE (run.out.find ("EXCEPTION, login on an unreachable server\n"), std::string::npos)
    << run.out;
}

TEST_F (CompatPrograms, AnUnknownOrbOptionIsNamed)
{
  // No -u is needed, because ORB_init refuses the option before the client parses its own; the
  // outer handler prints the exception and returns 1.
  const ClientRun run = run_client (COMPAT_FAILURES_PATH, { "-ORBNoSuchThing", "1" });
  EXPECT_EQ (run.status, 1);
  EXPECT_TRUE (run.err.find ("BAD_PARAM") != std::string::npos
               || run.out.find ("BAD_PARAM") != std::string::npos)
    << run.out << run.err;
}
