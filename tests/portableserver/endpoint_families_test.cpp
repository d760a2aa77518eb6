// The default endpoint (every interface, an ephemeral port): one socket takes IPv4 and
// IPv6 clients where the host has both, and references name it in a way both reach.
// Clients connect to 127.0.0.1 and ::1 only. A listening socket queues as many connects as
// the system allows.
#include "Server_Fixture.h"
#include "ScriptedGiopClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstdio>
#include <fstream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace
{
  using namespace echo_test;
  using tovufm_test::GiopWriter;
  using tovufm_test::ScriptedGiopClient;

  /// ::1 can be connected to on this host (IPv6 is configured on loopback).
  bool has_ipv6_loopback ()
  {
    int const fd = ::socket (AF_INET6, SOCK_STREAM, 0);
    if (fd < 0)
      return false;
    sockaddr_in6 a = {};
    a.sin6_family = AF_INET6;
    a.sin6_addr = in6addr_loopback;
    bool const ok = ::bind (fd, reinterpret_cast<sockaddr *> (&a), sizeof a) == 0;
    ::close (fd);
    return ok;
  }

  /// Sends @a request to [::1]:@a port and reads the reply's header: its message type,
  /// or -1 when none came.
  int reply_type_over_ipv6 (unsigned short port, const GiopWriter::Octets &request)
  {
    int const fd = ::socket (AF_INET6, SOCK_STREAM, 0);
    sockaddr_in6 a = {};
    a.sin6_family = AF_INET6;
    a.sin6_addr = in6addr_loopback;
    a.sin6_port = htons (port);
    timeval const five = { 5, 0 };
    ::setsockopt (fd, SOL_SOCKET, SO_RCVTIMEO, &five, sizeof five);
    std::uint8_t header[12];
    int type = -1;
    if (::connect (fd, reinterpret_cast<sockaddr *> (&a), sizeof a) == 0
        && ::send (fd, request.data (), request.size (), MSG_NOSIGNAL)
             == static_cast<ssize_t> (request.size ())
        && ::recv (fd, header, sizeof header, MSG_WAITALL) == sizeof header)
      type = header[7];
    ::close (fd);
    return type;
  }

  /// The backlog of the socket listening on 127.0.0.1:@a port, as ss shows it (Send-Q of a
  /// listening socket); -1 when ss cannot tell.
  long listen_backlog_of (unsigned short port)
  {
    std::string const command =
      "ss -ltnH 'src 127.0.0.1 and sport = :" + std::to_string (port) + "' 2>/dev/null";
    std::FILE *ss = ::popen (command.c_str (), "r");
    if (ss == nullptr)
      return -1;
    char state[32] = {};
    long queued = 0, backlog = -1;
    if (std::fscanf (ss, "%31s %ld %ld", state, &queued, &backlog) != 3
        || std::string (state) != "LISTEN")
      backlog = -1;
    ::pclose (ss);
    return backlog;
  }

  TEST (Endpoint_Families, TheListenBacklogIsTheSystemsMaximum)
  {
    long somaxconn = 0;
    std::ifstream limit ("/proc/sys/net/core/somaxconn");
    if (!(limit >> somaxconn) || somaxconn <= 0)
      GTEST_SKIP () << "the system's maximum backlog is not readable";
    CORBA::ORB_var orb = make_orb ("backlog", "iiop://127.0.0.1:0");
    PortableServer::POA_var poa = root_poa (orb.in ());
    CORBA::Object_var ref = poa->create_reference (echo_id);
    long const backlog = listen_backlog_of (port_of (ref.in ()));
    if (backlog < 0)
      {
        orb->destroy ();
        GTEST_SKIP () << "ss (iproute2) does not show the listening socket";
      }
    EXPECT_EQ (backlog, somaxconn);
    orb->destroy ();
  }

  TEST (Endpoint_Families, TheDefaultEndpointServesIPv4AndIPv6Clients)
  {
    CORBA::ORB_var orb = make_orb ("default-endpoint", "");
    PortableServer::POA_var poa;
    Echo servant;
    unsigned short port = 0;
    std::string key;
    serve (orb.in (), &servant, poa, port, key);
    GiopWriter w (2, 0, true);
    GiopWriter::Octets const add =
      w.request_header_1_2 (1, true, key, "add").ulong_ (1).ulong_ (2).finish ();

    ScriptedGiopClient v4 (port);
    ScriptedGiopClient::Message m;
    ASSERT_TRUE (v4.send (add));
    ASSERT_EQ (v4.read (m), ScriptedGiopClient::Outcome::message);
    EXPECT_EQ (m.status, 0u);
    if (has_ipv6_loopback ())
      {
        EXPECT_EQ (reply_type_over_ipv6 (port, add), 1);
      }
    orb->destroy ();
  }

  TEST (Endpoint_Families, NumericAddressesNameIPv4FirstAndIPv6Beside)
  {
    CORBA::ORB_var orb = make_orb ("default-dotted", "", { "-ORBDottedDecimalAddresses", "1" });
    PortableServer::POA_var poa = root_poa (orb.in ());
    CORBA::Object_var ref = poa->create_reference (echo_id);
    const auto &profiles = ref->_stubobj ()->iiop_profiles ();
    ASSERT_GE (profiles.size (), 1u);
    ASSERT_LE (profiles.size (), 2u);
    in_addr v4;
    EXPECT_EQ (::inet_pton (AF_INET, profiles[0].endpoint.host.c_str (), &v4), 1)
      << profiles[0].endpoint.host;
    if (profiles.size () == 2)
      {
        in6_addr v6;
        EXPECT_EQ (::inet_pton (AF_INET6, profiles[1].endpoint.host.c_str (), &v6), 1)
          << profiles[1].endpoint.host;
        EXPECT_EQ (profiles[1].endpoint.port, profiles[0].endpoint.port);
        EXPECT_EQ (profiles[1].object_key, profiles[0].object_key);
      }
    orb->destroy ();
  }
}
