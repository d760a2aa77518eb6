// The IOR table as TAO servers use it: a name bound to a servant's reference answers
// corbaloc::host:port/Name, by LOCATION_FORWARD to a Request and OBJECT_FORWARD to a
// LocateRequest; bind, rebind and unbind keep the names, with AlreadyBound and NotFound;
// a locator answers for names the table does not hold.
#include "Server_Orb.h"

#include "CdrOctets.h"
#include "ScriptedGiopClient.h"
#include "TovufmS.h"
#include "tao/CDR.h"
#include "tao/IORTable/IORTable.h"
#include "tao/LocalObject.h"
#include "tao/Stub.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
  // Checks how names in the IOR table lead to servants, both through calls made with the ORB's own
  // client side and through hand-built GIOP messages. The fixture activates two servants in one
  // server, and their call counters show which of them a name reached. The table maps a name to a
  // stringified reference: the server answers a request for the name with a forward, and the
  // client then repeats the call at the real object. The last test adds a locator for names that
  // have no entry.
  class Counting_Consumer : public virtual POA_Tovufm::AlarmConsumer
  {
  public:
    void pushAlarm (const Tovufm::AlarmEventSeq &) override {}
    void disconnectConsumer () override {}
    void shakeHandWithConsumer () override { ++this->calls; }
    int calls = 0;
  };

  class Named_Consumers : public ::testing::Test
  {
  protected:
    Named_Consumers () : server_ ("ior_table")
    {
      // server_ is constructed before this body runs, so the ORB and an active POA are ready for
      // the lookup and for the two activations.
      CORBA::Object_var obj = this->server_.orb->resolve_initial_references ("IORTable");
      this->table_ = IORTable::Table::_narrow (obj.in ());
      this->first_ref_ = this->activate (this->first_);
      this->second_ref_ = this->activate (this->second_);
      // The server listens on port 0, which lets the system choose, so the real port has to be
      // read from the first profile of a finished reference.
      this->port_ = this->first_ref_->_stubobj ()->iiop_profiles ().at (0).endpoint.port;
    }

    // The POA makes up the object id. The caller owns the returned reference; the constructor
    // stores it in a _var, which releases it.
    CORBA::Object_ptr activate (Counting_Consumer &servant)
    {
      PortableServer::ObjectId_var id = this->server_.root_poa->activate_object (&servant);
      return this->server_.root_poa->id_to_reference (id.in ());
    }

    std::string ior (CORBA::Object_ptr obj)
    {
      CORBA::String_var s = this->server_.orb->object_to_string (obj);
      // The return value is a std::string built from the characters before s frees them.
      return s.in ();
    }

    /// Calls shakeHandWithConsumer on corbaloc::127.0.0.1:port/@a name.
    void shake_hand (const char *name)
    {
      std::string const url = "corbaloc::127.0.0.1:" + std::to_string (this->port_) + "/" + name;
      CORBA::Object_var obj = this->server_.orb->string_to_object (url.c_str ());
      // An unchecked narrow sends nothing, so the first request under the name is
      // shakeHandWithConsumer itself, and the exceptions the tests expect come from that call.
      Tovufm::AlarmConsumer_var consumer = Tovufm::AlarmConsumer::_unchecked_narrow (obj.in ());
      consumer->shakeHandWithConsumer ();
    }

    /// The reference a scripted Reply or LocateReply body carries at @a offset.
    CORBA::Object_ptr forwarded (const tovufm_test::ScriptedGiopClient::Message &m, size_t offset)
    {
      // The stream covers the whole message, header included, because CDR aligns values relative
      // to the message start. The offset therefore counts from the first octet of raw, and the
      // byte order is the one the message declares.
      tovufm_test::InputOver in (m.raw, m.little_endian ? ACE_CDR::BYTE_ORDER_LITTLE_ENDIAN
                                                        : ACE_CDR::BYTE_ORDER_BIG_ENDIAN);
      TAO_InputCDR &cdr = in.cdr ();
      cdr.skip_bytes (offset);
      // Remains nil if the extraction fails, which is why callers test the result before using it.
      // They also own it and hold it in a _var.
      CORBA::Object_ptr target = nullptr;
      EXPECT_TRUE (cdr >> target);
      return target;
    }

    // The servants outlive the ORB, whose destruction gives back the POA's counts.
    Counting_Consumer first_;
    Counting_Consumer second_;
    compat_test::Server_Orb server_;
    IORTable::Table_var table_;
    CORBA::Object_var first_ref_;
    CORBA::Object_var second_ref_;
    unsigned short port_ = 0;
  };
}

TEST_F (Named_Consumers, ANameIsReachedByCorbalocAndFollowsRebindAndUnbind)
{
  this->table_->bind ("Consumer", this->ior (this->first_ref_.in ()).c_str ());
  this->shake_hand ("Consumer");
  EXPECT_EQ (this->first_.calls, 1);

  EXPECT_THROW (this->table_->bind ("Consumer", this->ior (this->second_ref_.in ()).c_str ()),
                IORTable::AlreadyBound);
  // Unlike bind, rebind accepts a name in use, and the next call has to arrive at the second
  // servant.
  this->table_->rebind ("Consumer", this->ior (this->second_ref_.in ()).c_str ());
  this->shake_hand ("Consumer");
  EXPECT_EQ (this->second_.calls, 1);

  this->table_->unbind ("Consumer");
  EXPECT_THROW (this->table_->unbind ("Consumer"), IORTable::NotFound);
  EXPECT_THROW (this->shake_hand ("Consumer"), CORBA::OBJECT_NOT_EXIST);
  EXPECT_THROW (this->shake_hand ("Other"), CORBA::OBJECT_NOT_EXIST);
  // One call each from before the unbind: 1 + 1 = 2. The two calls that raised OBJECT_NOT_EXIST
  // must not have reached a servant.
  EXPECT_EQ (this->first_.calls + this->second_.calls, 2);

  // A string that names no reference is refused at bind.
  EXPECT_THROW (this->table_->bind ("Broken", "IOR:zz"), CORBA::SystemException);
}

TEST_F (Named_Consumers, RequestAndLocateRequestAreForwardedOnTheWire)
{
  this->table_->bind ("Consumer", this->ior (this->first_ref_.in ()).c_str ());
  tovufm_test::ScriptedGiopClient c (this->port_);
  ASSERT_TRUE (c.connected ());
  // Each GIOP message declares its own byte order, so one connection can carry both rounds.
  for (bool little_endian : { true, false })
    {
      SCOPED_TRACE (little_endian ? "little-endian" : "big-endian");
      tovufm_test::GiopWriter request (2, 0 /* Request */, little_endian);
      // The object key on the wire is the bare name, just as a corbaloc URL would give it; 11 is
      // the request id that the reply has to repeat.
      request.request_header_1_2 (11, true, "Consumer", "shakeHandWithConsumer");
      ASSERT_TRUE (c.send (request.finish ()));
      tovufm_test::ScriptedGiopClient::Message m;
      ASSERT_EQ (c.read (m), tovufm_test::ScriptedGiopClient::Outcome::message);
      EXPECT_EQ (m.type, 1); // Reply
      EXPECT_EQ (m.request_id, 11u);
      EXPECT_EQ (m.status, 3u); // LOCATION_FORWARD
      CORBA::Object_var target = this->forwarded (m, m.body_offset);
      ASSERT_FALSE (CORBA::is_nil (target.in ()));
      EXPECT_TRUE (target->_is_equivalent (this->first_ref_.in ()));
    }
  EXPECT_EQ (this->first_.calls, 0); // only forwarded, never served under the name
}

TEST_F (Named_Consumers, ALocateReplyForwardsWithItsBodyWhereEachVersionPutsIt)
{
  this->table_->bind ("Consumer", this->ior (this->first_ref_.in ()).c_str ());
  tovufm_test::ScriptedGiopClient c (this->port_);
  ASSERT_TRUE (c.connected ());
  // The server answers in its own (little-endian) order: after the 12-octet header come
  // the request id and OBJECT_FORWARD, then the IOR; 1.2 aligns that body on 8.
  using Octets = std::vector<std::uint8_t>;
  struct Case
  {
    std::uint8_t minor;
    bool little_endian;
    Octets after_header; // octets 12 up to the IOR
  };
  // Request id 12 is 12, 0, 0, 0 in little-endian order, and the status 2 follows in the same way,
  // which ends at octet 12 + 8 = 20. GIOP 1.2 then pads with four zeros up to 24, the next
  // multiple of 8. Big-endian requests expect the same octets, as the reply does not follow the
  // order of the request.
  const Case cases[] = {
    { 0, true, { 12, 0, 0, 0, 2, 0, 0, 0 } },
    { 1, false, { 12, 0, 0, 0, 2, 0, 0, 0 } },
    { 2, true, { 12, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0 } },
    { 2, false, { 12, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0 } },
  };
  for (const Case &k : cases)
    {
      SCOPED_TRACE ("GIOP 1." + std::to_string (k.minor) + (k.little_endian ? " LE" : " BE"));
      tovufm_test::GiopWriter locate (k.minor, 3 /* LocateRequest */, k.little_endian);
      locate.ulong_ (12);
      // From 1.2 on the target is a union, so a discriminator comes before the key; in 1.0 and 1.1
      // the key follows the request id directly.
      if (k.minor >= 2)
        locate.ushort_ (0 /* KeyAddr */);
      locate.sequence ("Consumer");
      ASSERT_TRUE (c.send (locate.finish ()));
      tovufm_test::ScriptedGiopClient::Message m;
      ASSERT_EQ (c.read (m), tovufm_test::ScriptedGiopClient::Outcome::message);
      EXPECT_EQ (m.type, 4); // LocateReply
      EXPECT_EQ (m.minor, k.minor);
      // Must stop the test on failure, because the range built next would otherwise run past the
      // end of raw. Strictly greater, as the IOR still has to follow.
      ASSERT_GT (m.raw.size (), 12 + k.after_header.size ());
      EXPECT_EQ (Octets (m.raw.begin () + 12, m.raw.begin () + 12 + k.after_header.size ()),
                 k.after_header);
      CORBA::Object_var located = this->forwarded (m, 12 + k.after_header.size ());
      ASSERT_FALSE (CORBA::is_nil (located.in ()));
      EXPECT_TRUE (located->_is_equivalent (this->first_ref_.in ()));
    }
  EXPECT_EQ (this->first_.calls, 0); // only forwarded, never served under the name
}

namespace
{
  // Knows a single name, Found, and answers it with the reference it was given. Each key is
  // recorded before the decision, so refused names show up in asked as well. Being a LocalObject,
  // it is used within the process and needs no activation in a POA.
  class One_Name_Locator : public virtual IORTable::Locator, public virtual CORBA::LocalObject
  {
  public:
    explicit One_Name_Locator (const std::string &ior) : ior_ (ior) {}
    char *locate (const char *object_key) override
    {
      this->asked += std::string (object_key) + ";";
      if (std::string (object_key) != "Found")
        throw IORTable::NotFound ();
      // The caller takes over the returned string, so it gets a copy and ior_ stays usable for the
      // next question.
      return CORBA::string_dup (this->ior_.c_str ());
    }
    std::string asked;

  private:
    std::string ior_;
  };
}

TEST_F (Named_Consumers, ALocatorAnswersForNamesTheTableDoesNotHold)
{
  // The _var on the next line takes over the reference and releases it at the end; the plain
  // pointer is kept only to read asked, which the interface does not offer.
  One_Name_Locator *counting = new One_Name_Locator (this->ior (this->second_ref_.in ()));
  IORTable::Locator_var locator = counting;
  this->table_->set_locator (locator.in ());
  this->table_->bind ("Bound", this->ior (this->first_ref_.in ()).c_str ());
  this->shake_hand ("Bound");
  this->shake_hand ("Found");
  EXPECT_THROW (this->shake_hand ("Lost"), CORBA::OBJECT_NOT_EXIST);
  EXPECT_EQ (this->first_.calls, 1);
  EXPECT_EQ (this->second_.calls, 1);
  // Bound is absent, so the table answers first and the locator is asked only for a name without
  // an entry, once for each call.
  EXPECT_EQ (counting->asked, "Found;Lost;");
  this->table_->set_locator (IORTable::Locator::_nil ());
  // Found worked a moment ago; that it fails now shows that the locator's answer did not become an
  // entry in the table.
  EXPECT_THROW (this->shake_hand ("Found"), CORBA::OBJECT_NOT_EXIST);
}
