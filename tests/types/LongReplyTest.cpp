// A long page of records from a scripted server: its count is believed only once octets
// have been read ahead for it (the read buffer grows past the size it keeps between
// messages), the page comes out as the same page decoded in memory, and the next reply
// on the same connection, read after the buffer went back to its usual size, decodes as
// well. The body is written by our own output
// stream, in the machine's byte order, and the reply is flagged so.
#include "CdrOctets.h"
#include "ScriptedGiopServer.h"
#include "TovufmC.h"
#include "tao/ORB.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
  using tovufm_test::ScriptedGiopServer;
  using Octets = ScriptedGiopServer::Octets;
  using tovufm_test::octets_of;

  /// A GIOP 1.2 NO_EXCEPTION Reply in the machine's byte order: header, request id,
  /// status and an empty service context list (24 octets, so the body starts aligned
  /// on 8 as its stream wrote it), then @a body.
  Octets reply (std::uint32_t request_id, const Octets &body)
  {
    bool const little = ACE_CDR::BYTE_ORDER_NATIVE == ACE_CDR::BYTE_ORDER_LITTLE_ENDIAN;
    Octets m = { 'G', 'I', 'O', 'P', 1, 2, static_cast<std::uint8_t> (little ? 1 : 0), 1 };
    auto ulong = [&] (std::uint32_t v) {
      for (int i = 0; i < 4; ++i)
        m.push_back (static_cast<std::uint8_t> (little ? v >> (8 * i) : v >> (24 - 8 * i)));
    };
    ulong (static_cast<std::uint32_t> (12 + body.size ()));
    ulong (request_id);
    ulong (0);
    ulong (0);
    m.insert (m.end (), body.begin (), body.end ());
    return m;
  }

  /// Record @a i of the page: its numbers from i, a name on every 997th, a parameter list
  /// on every 101st.
  void fill (Tovufm::AlmRecord &r, CORBA::Long i)
  {
    r.Csn = i;
    r.Category = 'c';
    r.NE.NEType = -i;
    r.DevCsn = r.Id = r.LinkType = r.ReasonId = 0;
    r.Type = r.Level = r.Restore = r.Confirm = 'x';
    if (i % 997 == 0)
      r.FDN = ("NE=" + std::to_string (i)).c_str ();
    if (i % 101 == 0)
      {
        r.Paras.length (2);
        r.Paras[0] = i;
        r.Paras[1] = i + 1;
      }
  }
}

TEST (LongReply, APageReadAheadForDecodesWholeAndTheNextReplyToo)
{
  // 100,000 records take some 18 MB in memory: their count is believed once over a
  // megabyte of the reply has been read ahead, more than a read buffer keeps.
  CORBA::ULong const n = 100000;
  Tovufm::AlmRecordSeq page;
  page.length (n);
  for (CORBA::ULong i = 0; i != n; ++i)
    fill (page[i], static_cast<CORBA::Long> (i));
  TAO_OutputCDR body;
  ASSERT_TRUE (body << CORBA::Long (7));
  ASSERT_TRUE (body << page);
  Octets const page_body = octets_of (body);

  ScriptedGiopServer server;
  server.then ([&] (const ScriptedGiopServer::Received &r) {
    return ScriptedGiopServer::Answer{ { reply (r.request_id, page_body) } };
  });
  server.then ([] (const ScriptedGiopServer::Received &r) {
    return ScriptedGiopServer::Answer{ { reply (r.request_id, { 42, 0, 0, 0 }) } };
  });

  int argc = 1;
  char arg0[] = "types_test";
  char *argv[] = { arg0, nullptr };
  CORBA::ORB_var orb = CORBA::ORB_init (argc, argv);
  std::string const url =
    "corbaloc:iiop:1.2@127.0.0.1:" + std::to_string (server.port ()) + "/manager";
  CORBA::Object_var object = orb->string_to_object (url.c_str ());
  Tovufm::NorthboundFaultManager_var manager =
    Tovufm::NorthboundFaultManager::_unchecked_narrow (object.in ());

  Tovufm::OpInfo info;
  info.Wsid = info.Userid = 1;
  Tovufm::LGSeq csns;
  Tovufm::AlmRecordSeq_var got;
  EXPECT_EQ (7, manager->getAlmsByCsns (info, csns, got.out ()));
  ASSERT_EQ (got->length (), n);
  for (CORBA::ULong i = 0; i != n; ++i)
    {
      const Tovufm::AlmRecord &a = got[i], &b = page[i];
      ASSERT_EQ (a.Csn, b.Csn) << i;
      ASSERT_EQ (a.NE.NEType, b.NE.NEType) << i;
      ASSERT_STREQ (a.FDN.in (), b.FDN.in ()) << i;
      ASSERT_EQ (a.Confirm, 'x') << i;
      ASSERT_EQ (a.Paras.length (), b.Paras.length ()) << i;
      for (CORBA::ULong k = 0; k != a.Paras.length (); ++k)
        ASSERT_EQ (a.Paras[k], b.Paras[k]) << i;
      ASSERT_EQ (a.strExtParam.length (), 0u) << i;
    }
  EXPECT_EQ (42, manager->logout (info));
  EXPECT_EQ (server.connections (), 1u);

  manager = Tovufm::NorthboundFaultManager::_nil ();
  object = CORBA::Object::_nil ();
  orb->destroy ();
  server.stop ();
}
