// Runs the server programs of servers/ and calls them from omniORB's client (peer/driver):
// the IOR table's name reached as corbaloc::127.0.0.1:port/Consumer, and the servants a
// default servant and a servant locator give.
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

TEST (ServerPrograms, ADefaultServantAndALoggingLocatorServeOmniOrbsCalls)
{
  ClientProcess server (COMPAT_POA_POLICIES_SERVER_PATH,
                        { "-ORBListenEndpoints", "iiop://127.0.0.1:0" });
  ASSERT_TRUE (server.wait_for_line_with ("located ")) << server.output ();
  const std::string &out = server.output ();
  auto reference = [&out] (const std::string &label) {
    const size_t at = out.find (label + " ");
    return at == std::string::npos
             ? std::string ()
             : out.substr (at + label.size () + 1, out.find ('\n', at) - at - label.size () - 1);
  };
  const std::string defaulted = reference ("defaulted");
  const std::string located = reference ("located");
  ASSERT_EQ (defaulted.rfind ("IOR:", 0), 0u) << server.output ();
  ASSERT_EQ (located.rfind ("IOR:", 0), 0u) << server.output ();

  const DriverRun on_default =
    run_driver (defaulted, defaulted, defaulted,
                { "--operation", "pushAlarm", "--operation", "shakeHandWithConsumer" });
  EXPECT_EQ (on_default.status, 0) << on_default.output;
  const DriverRun on_located =
    run_driver (located, located, located, { "--operation", "shakeHandWithConsumer" });
  EXPECT_EQ (on_located.status, 0) << on_located.output;
  const DriverRun last =
    run_driver (located, located, located, { "--operation", "disconnectConsumer" });
  EXPECT_EQ (last.status, 0) << last.output;

  const ClientRun run = server.finish ();
  EXPECT_EQ (run.status, 0) << run.out << run.err;
  EXPECT_TRUE (has (run.out, "pushAlarm in Defaulted for alarm-7 (2 events)\n"
                             "shakeHandWithConsumer in Defaulted for alarm-7 (0 events)\n"))
    << run.out;
  // The driver's narrow asks _is_a first, through the locator as well.
  EXPECT_TRUE (has (run.out, "preinvoke consumer-3 _is_a\npostinvoke consumer-3 _is_a\n"))
    << run.out;
  EXPECT_TRUE (has (run.out, "preinvoke consumer-3 shakeHandWithConsumer\n"
                             "shakeHandWithConsumer in Located for consumer-3 (0 events)\n"
                             "postinvoke consumer-3 shakeHandWithConsumer\n"))
    << run.out;
  EXPECT_TRUE (has (run.out, "disconnectConsumer in Located for consumer-3 (0 events)\n"
                             "postinvoke consumer-3 disconnectConsumer\n"))
    << run.out;
  EXPECT_TRUE (has (run.out, "done\n")) << run.out;
}
