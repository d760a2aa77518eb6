// Runs the server programs of servers/ and calls them from omniORB's client (peer/driver):
// the IOR table's name reached as corbaloc::127.0.0.1:port/Consumer.
#include "ClientProcess.h"
#include "DriverProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
  bool has (const std::string &text, const std::string &part)
  {
    return text.find (part) != std::string::npos;
  }
}

TEST (ServerPrograms, AnIorTableNameIsReachedByCorbalocFromOmniOrb)
{
  ClientProcess server (COMPAT_IOR_TABLE_SERVER_PATH, { "-ORBListenEndpoints", "iiop://127.0.0.1:0",
                                                        "-ORBDottedDecimalAddresses", "1" });
  ASSERT_TRUE (server.wait_for_line ());
  const std::string first = server.output ();
  const std::string url = first.substr (0, first.find ('\n'));
  ASSERT_EQ (url.rfind ("corbaloc::127.0.0.1:", 0), 0u) << url;

  // Every reference the driver narrows is the name; only the consumer's operations are
  // called. The driver calls in declaration order, and disconnectConsumer ends the
  // server: it comes in a second run, a second omniORB client.
  const DriverRun calls = run_driver (
    url, url, url, { "--operation", "pushAlarm", "--operation", "shakeHandWithConsumer" });
  EXPECT_EQ (calls.status, 0) << calls.output;
  EXPECT_TRUE (has (calls.output, "ok pushAlarm\nok shakeHandWithConsumer\n")) << calls.output;
  const DriverRun last = run_driver (url, url, url, { "--operation", "disconnectConsumer" });
  EXPECT_EQ (last.status, 0) << last.output;
  EXPECT_TRUE (has (last.output, "ok disconnectConsumer\n")) << last.output;

  const ClientRun run = server.finish ();
  EXPECT_EQ (run.status, 0) << run.out << run.err;
  EXPECT_TRUE (has (run.out, "bound once\n")) << run.out;
  EXPECT_TRUE (has (run.out, "pushAlarm: 2 events\nshakeHandWithConsumer\ndisconnectConsumer\n"))
    << run.out;
  EXPECT_TRUE (has (run.out, "done\n")) << run.out;
}
