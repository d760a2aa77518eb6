// _is_a answers for the type id a reference's IOR carries without sending anything (so
// _narrow to that type costs no request); every other id still asks the object.
#include "ScriptedGiopServer.h"

#include "TovufmC.h"
#include "tao/ORB.h"
#include "tao/Stub.h"
#include "tao/IOP_IORC.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
  using Server = tovufm_test::ScriptedGiopServer;

  /// A GIOP 1.2 little-endian NO_EXCEPTION reply with a boolean true.
  Server::Answer says_yes (const Server::Received &r)
  {
    Server::Octets m = { 'G', 'I', 'O', 'P', 1, 2, 1, 1, 13, 0, 0, 0 };
    for (int i = 0; i < 4; ++i)
      m.push_back (static_cast<std::uint8_t> (r.request_id >> (8 * i)));
    m.insert (m.end (), { 0, 0, 0, 0, 0, 0, 0, 0, 1 });
    return Server::Answer{ { m } };
  }

  /// An IOR of type @a type_id for key "k" at the server, as a string.
  std::string ior_at (CORBA::ORB_ptr orb, const Server &server, const char *type_id)
  {
    // The profile of a corbaloc reference to the server, under the type id asked for,
    // stringified as object_to_string does: a byte-order octet, then the IOR.
    const std::string url = "corbaloc::127.0.0.1:" + std::to_string (server.port ()) + "/k";
    CORBA::Object_var plain = orb->string_to_object (url.c_str ());
    TAO_OutputCDR out;
    out << ACE_OutputCDR::from_boolean (ACE_CDR_BYTE_ORDER);
    CORBA::Object::tao_object_initialize (plain.in ());
    IOP::IOR ior (plain->_stubobj ()->ior ());
    ior.type_id = type_id;
    out << ior;
    std::string hex = "IOR:";
    static const char digits[] = "0123456789abcdef";
    for (const ACE_Message_Block *b = out.begin (); b != nullptr; b = b->cont ())
      for (const char *p = b->rd_ptr (); p != b->wr_ptr (); ++p)
        {
          hex += digits[(static_cast<unsigned char> (*p) >> 4) & 15];
          hex += digits[static_cast<unsigned char> (*p) & 15];
        }
    return hex;
  }
}

TEST (NarrowWithoutRoundTrip, TheIorsOwnTypeIsAnsweredLocallyOthersByTheObject)
{
  int argc = 1;
  char name[] = "narrow_test";
  char *argv[] = { name, nullptr };
  CORBA::ORB_var orb = CORBA::ORB_init (argc, argv, "narrow_test");
  Server server;
  server.otherwise (says_yes);
  const std::string ior = ior_at (orb.in (), server, "IDL:Tovufm/NorthboundFaultManager:1.0");
  CORBA::Object_var obj = orb->string_to_object (ior.c_str ());

  Tovufm::NorthboundFaultManager_var fm = Tovufm::NorthboundFaultManager::_narrow (obj.in ());
  EXPECT_FALSE (CORBA::is_nil (fm.in ()));
  EXPECT_TRUE (obj->_is_a ("IDL:Tovufm/NorthboundFaultManager:1.0"));
  EXPECT_EQ (server.requests ().size (), 0u);

  // Another id: the object is asked (and says yes).
  Tovufm::AlarmSupplier_var supplier = Tovufm::AlarmSupplier::_narrow (obj.in ());
  EXPECT_FALSE (CORBA::is_nil (supplier.in ()));
  const auto requests = server.requests ();
  ASSERT_EQ (requests.size (), 1u);
  EXPECT_EQ (requests[0].operation, "_is_a");
  orb->destroy ();
}
