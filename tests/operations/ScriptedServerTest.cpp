// The stubs against a scripted GIOP server: request bodies against literal octets (the
// padding that one parameter leaves before the next, strings right after twelve chars),
// replies in either byte order, and replies that break part way through the out values.
#include "FixtureValues.h"
#include "ScriptedGiopServer.h"
#include "TovufmC.h"
#include "tao/ORB.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{
  using tovufm_test::ScriptedGiopServer;
  using Octets = ScriptedGiopServer::Octets;

  /// Octets from hex digits; anything else ("|", spaces) only separates.
  Octets hex (const std::string &text)
  {
    Octets out;
    std::string digits;
    for (char c : text)
      if (std::isxdigit (static_cast<unsigned char> (c)))
        digits += c;
    for (std::size_t i = 0; i + 1 < digits.size (); i += 2)
      out.push_back (
        static_cast<std::uint8_t> (std::strtoul (digits.substr (i, 2).c_str (), nullptr, 16)));
    return out;
  }

  std::string show (const Octets &o)
  {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    for (std::size_t i = 0; i < o.size (); ++i)
      {
        if (i != 0)
          s += (i % 4 == 0) ? " | " : " ";
        s += digits[o[i] >> 4];
        s += digits[o[i] & 15];
      }
    return s;
  }

  Octets operator+ (Octets a, const Octets &b)
  {
    a.insert (a.end (), b.begin (), b.end ());
    return a;
  }

  /// A GIOP 1.2 NO_EXCEPTION Reply to @a request_id with @a body. The header, request id,
  /// status and an empty service context list take 24 octets, so the body starts aligned
  /// on 8, as GIOP 1.2 requires, and its literal octets align as written.
  Octets reply (std::uint32_t request_id, bool big_endian, const Octets &body)
  {
    Octets m = { 'G', 'I', 'O', 'P', 1, 2, static_cast<std::uint8_t> (big_endian ? 0 : 1),
                 1,   0,   0,   0,   0 };
    auto ulong = [&] (std::uint32_t v) {
      for (int i = 0; i < 4; ++i)
        m.push_back (static_cast<std::uint8_t> (big_endian ? v >> (24 - 8 * i) : v >> (8 * i)));
    };
    ulong (request_id);
    ulong (0); // NO_EXCEPTION
    ulong (0); // no service context
    m.insert (m.end (), body.begin (), body.end ());
    const std::uint32_t size = static_cast<std::uint32_t> (m.size () - 12);
    for (int i = 0; i < 4; ++i)
      m[8 + i] = static_cast<std::uint8_t> (big_endian ? size >> (24 - 8 * i) : size >> (8 * i));
    return m;
  }

  /// The smallest OpInfo whose encoding ends @a token_octets after a 4-aligned offset:
  /// Wsid 1, three empty strings, Userid 2 and a token of that many octets.
  Tovufm::OpInfo small_op_info (CORBA::ULong token_octets = 0)
  {
    Tovufm::OpInfo info;
    info.Wsid = 1;
    info.Domain = "";
    info.Username = "";
    info.Userid = 2;
    info.Terminal = "";
    info.Token.length (token_octets);
    for (CORBA::ULong i = 0; i < token_octets; ++i)
      info.Token[i] = static_cast<CORBA::Octet> (0xA0 + i);
    return info;
  }

  // Its encoding, little-endian: Wsid, Domain + pad, Username + pad, Userid,
  // Terminal + pad, Token count (36 octets), then the token's octets.
  const char small_op_info_le[] =
    "01 00 00 00 | 01 00 00 00 00 00 00 00 | 01 00 00 00 00 00 00 00 | 02 00 00 00"
    " | 01 00 00 00 00 00 00 00";

  class ScriptedServerTest : public ::testing::Test
  {
  protected:
    void SetUp () override
    {
      int argc = 1;
      char arg0[] = "operations_test";
      char *argv[] = { arg0, nullptr };
      this->orb_ = CORBA::ORB_init (argc, argv);
      this->manager_ = this->reference<Tovufm::NorthboundFaultManager> ("manager");
      this->supplier_ = this->reference<Tovufm::AlarmSupplier> ("supplier");
      this->consumer_ = this->reference<Tovufm::AlarmConsumer> ("consumer");
    }

    void TearDown () override
    {
      this->manager_ = Tovufm::NorthboundFaultManager::_nil ();
      this->supplier_ = Tovufm::AlarmSupplier::_nil ();
      this->consumer_ = Tovufm::AlarmConsumer::_nil ();
      this->orb_->destroy ();
      this->server_.stop ();
    }

    template <class T> T *reference (const char *key)
    {
      const std::string url =
        "corbaloc:iiop:1.2@127.0.0.1:" + std::to_string (this->server_.port ()) + "/" + key;
      CORBA::Object_var object = this->orb_->string_to_object (url.c_str ());
      return T::_unchecked_narrow (object.in ());
    }

    /// Answers the next request with a reply carrying @a body.
    void answer (const Octets &body, bool big_endian = false)
    {
      this->server_.then ([body, big_endian] (const ScriptedGiopServer::Received &r) {
        return ScriptedGiopServer::Answer{ { reply (r.request_id, big_endian, body) } };
      });
    }

    /// The body of the last request, and its operation name.
    Octets last_body (std::string *operation = nullptr) const
    {
      const auto requests = this->server_.requests ();
      if (requests.empty ())
        return {};
      const auto &r = requests.back ();
      if (operation != nullptr)
        *operation = r.operation;
      EXPECT_TRUE (r.little_endian);
      return Octets (r.raw.begin () + r.body_offset, r.raw.end ());
    }

    ScriptedGiopServer server_;
    CORBA::ORB_var orb_;
    Tovufm::NorthboundFaultManager_var manager_;
    Tovufm::AlarmSupplier_var supplier_;
    Tovufm::AlarmConsumer_var consumer_;
  };

  const char result_42[] = "2A 00 00 00";

  // ------------------------------------------------------------------ request bodies

  class RequestBodies : public ScriptedServerTest
  {
  protected:
    // Calls @a call once the next request is answered with @a reply_body, and compares the
    // request's operation name and body with the literal.
    void expect_request (const char *operation, const Octets &reply_body,
                         const std::function<void ()> &call, const Octets &expected_body)
    {
      this->answer (reply_body);
      call ();
      std::string sent_operation;
      const Octets body = this->last_body (&sent_operation);
      EXPECT_EQ (operation, sent_operation);
      EXPECT_EQ (show (expected_body), show (body));
    }
  };

  TEST_F (RequestBodies, ParametersFollowEachOtherWithTheirOwnAlignment)
  {
    const Octets op = hex (small_op_info_le) + hex ("00 00 00 00");
    const Tovufm::OpInfo info = small_op_info ();
    Tovufm::NBAlmExpSeq_var almExps;
    Tovufm::AlarmOperateErrInfoSeq_var errInfos;
    Tovufm::LGSeq one;
    one.length (1);
    one[0] = 5;

    // logout: the body is the OpInfo alone.
    this->expect_request (
      "logout", hex (result_42), [&] { EXPECT_EQ (42, this->manager_->logout (info)); }, op);
    // queryAlarmExpByTimeStamp: only the four octets of the long after it.
    this->expect_request (
      "queryAlarmExpByTimeStamp", hex (result_42) + hex ("00 00 00 00"),
      [&] { this->manager_->queryAlarmExpByTimeStamp (info, 0x0A0B0C0D, almExps); },
      op + hex ("0D 0C 0B 0A"));
    EXPECT_EQ (0u, almExps->length ());
    this->expect_request (
      "startBatchOperation", hex (result_42),
      [&] { this->manager_->startBatchOperation (info, 1, 2, 3); },
      op + hex ("01 00 00 00 | 02 00 00 00 | 03 00 00 00"));
    // An empty list is its count alone.
    this->expect_request (
      "acknowledgeAlarm", hex (result_42),
      [&] { this->manager_->acknowledgeAlarm (info, Tovufm::LGSeq ()); }, op + hex ("00 00 00 00"));
    // The string follows the list with no padding; an empty string is length 1 and a NUL.
    this->expect_request (
      "clearNeAlarm", hex (result_42) + hex ("00 00 00 00"),
      [&] { this->manager_->clearNeAlarm (info, one, "", errInfos); },
      op + hex ("01 00 00 00 | 05 00 00 00 | 01 00 00 00 00"));
    // The same body under another name is another request.
    this->expect_request (
      "confirmAlarm", hex (result_42) + hex ("00 00 00 00"),
      [&] { this->manager_->confirmAlarm (info, one, errInfos); },
      op + hex ("01 00 00 00 | 05 00 00 00"));
  }

  // The three chars of a query's opening call follow the OpInfo directly, and the QueryCond
  // starts with its first count on the next multiple of 4: zero to three octets of padding,
  // depending on where the OpInfo ended.
  TEST_F (RequestBodies, CharsBeforeAQueryConditionPadToItsFirstCount)
  {
    // An empty QueryCond: Category, five longs, Alms, FDNs, Domain "" + pad, AlarmTypes,
    // AlarmLevels, Status, lsNameValue.
    const Octets empty_query =
      hex ("00 00 00 00 | 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
           " | 00 00 00 00 | 00 00 00 00 | 01 00 00 00 00 00 00 00"
           " | 00 00 00 00 | 00 00 00 00 | 00 00 00 00 | 00 00 00 00");
    struct Case
    {
      CORBA::ULong token_octets;
      const char *token_chars_and_padding;
    };
    const Case cases[] = {
      { 0, "00 00 00 00 | 78 79 7A 00" },
      { 1, "01 00 00 00 | A0 78 79 7A" },
      { 2, "02 00 00 00 | A0 A1 78 79 | 7A 00 00 00" },
      { 3, "03 00 00 00 | A0 A1 A2 78 | 79 7A 00 00" },
    };
    for (const Case &c : cases)
      for (const char *operation : { "startQueryAlarm", "startExternalQuery" })
        {
          SCOPED_TRACE (std::string (operation) + " token " + std::to_string (c.token_octets));
          const Tovufm::OpInfo info = small_op_info (c.token_octets);
          CORBA::Long outNumber = 0;
          this->expect_request (
            operation, hex (result_42) + hex ("07 00 00 00"),
            [&] {
              if (std::string (operation) == "startQueryAlarm")
                this->manager_->startQueryAlarm (info, 'x', 'y', 'z', Tovufm::QueryCond (),
                                                 outNumber);
              else
                this->manager_->startExternalQuery (info, 'x', 'y', 'z', Tovufm::QueryCond (),
                                                    outNumber);
            },
            hex (small_op_info_le) + hex (c.token_chars_and_padding) + empty_query);
          EXPECT_EQ (7, outNumber);
        }
  }

  // StatItem is twelve chars without alignment; the statistics filter before it ends on a
  // multiple of 4, and the EX variant's first string length follows the twelve octets
  // directly.
  TEST_F (RequestBodies, StatItemIsTwelveUnalignedOctetsBeforeTheStrings)
  {
    Tovufm::StatItem item;
    CORBA::Char next = 'a';
    for (CORBA::Char *field :
         { &item.NEFDN, &item.FDN, &item.NEType, &item.AlarmName, &item.AlarmLevel, &item.AlarmType,
           &item.Category, &item.Status, &item.Day, &item.Hour, &item.LinkFDN, &item.LinkType })
      *field = next++;
    Tovufm::NBStatFilter filter;
    filter.lTimeType = filter.StartDate = filter.StartTime = filter.EndDate = filter.EndTime = 0;
    filter.LinkTypes.length (1);
    filter.LinkTypes[0] = 9;
    Tovufm::LGSeq numbers;
    numbers.length (1);
    numbers[0] = 3;
    // Five longs, nine empty lists, LinkTypes [9]: 64 octets after the OpInfo's 36.
    const Octets filter_octets =
      hex (std::string (5 * 8, '0') + std::string (9 * 8, '0') + "01 00 00 00 09 00 00 00");
    const Octets twelve = hex ("61 62 63 64 65 66 67 68 69 6A 6B 6C");
    const Octets empty_result = hex (result_42) + hex (std::string (5 * 8, '0'));
    const Octets op = hex (small_op_info_le) + hex ("00 00 00 00");
    Tovufm::NBStatResult_var result;

    this->expect_request (
      "statisticAlarm", empty_result,
      [&] { this->manager_->statisticAlarm (small_op_info (), filter, item, result); },
      op + filter_octets + twelve);
    this->expect_request (
      "statisticAlarmEX", empty_result,
      [&] {
        this->manager_->statisticAlarmEX (small_op_info (), filter, item, "q", "", numbers, result);
      },
      op + filter_octets + twelve
        + hex (
          "02 00 00 00 | 71 00 00 00 | 01 00 00 00 | 00 00 00 00 | 01 00 00 00 | 03 00 00 00"));
    EXPECT_EQ (0u, result->Data.length ());
  }

  TEST_F (RequestBodies, PushChannelBodies)
  {
    // A nil consumer is the nil reference (empty type id, no profile), then the list.
    this->expect_request (
      "subscribe", hex (result_42),
      [&] {
        EXPECT_EQ (42,
                   this->supplier_->subscribe (Tovufm::AlarmConsumer::_nil (), Tovufm::CONDSeq ()));
      },
      hex ("01 00 00 00 00 00 00 00 | 00 00 00 00 | 00 00 00 00"));
    this->expect_request (
      "pushAlarm", Octets (), [&] { this->consumer_->pushAlarm (Tovufm::AlarmEventSeq ()); },
      hex ("00 00 00 00"));
    this->expect_request (
      "shakeHandWithSupplier", Octets (), [&] { this->supplier_->shakeHandWithSupplier (); },
      Octets ());
  }

  // A filter list received from queryFiltrateCondition goes back out as the in list of
  // filtrateConditionOperation in exactly the octets it arrived in.
  TEST_F (RequestBodies, AReceivedFilterListIsSentInTheSameOctets)
  {
    // One condition: FilterID 7, one Param "n" with the values "a" and "bc".
    const Octets list = hex ("01 00 00 00 | 07 00 00 00 | 01 00 00 00 | 02 00 00 00 6E 00 00 00"
                             " | 02 00 00 00 | 02 00 00 00 61 00 00 00 | 03 00 00 00 62 63 00");
    Tovufm::FilterCondSeq_var received;
    this->answer (hex (result_42) + list);
    this->manager_->queryFiltrateCondition (small_op_info (), 'c', Tovufm::StrSeq (), received);
    ASSERT_EQ (1u, received->length ());
    EXPECT_STREQ ("bc", received[0].FilterRule[0].value[1]);

    Tovufm::stCommonFailInfoSeq_var failInfos;
    this->expect_request (
      "filtrateConditionOperation", hex (result_42) + hex ("00 00 00 00"),
      [&] {
        this->manager_->filtrateConditionOperation (small_op_info (), 4, received.in (), failInfos);
      },
      hex (small_op_info_le) + hex ("00 00 00 00 | 04 00 00 00") + list);
  }

  // ------------------------------------------------------------------ replies

  // The out values of getNBAlarmComment and getQueryAlarmData read from literal replies of
  // either byte order: result, then the out values in declaration order.
  TEST_F (ScriptedServerTest, OutValuesAreReadInEitherByteOrder)
  {
    struct Case
    {
      bool big_endian;
      const char *comment_reply;
      const char *query_reply;
    };
    const Case cases[] = {
      { true, "FF FF FF F9 | 01 02 03 04 | 00 00 00 06 66 69 72 73 | 74 00 00 00 | 00 00 00 01 00",
        "00 00 00 01 | 00 00 00 00 | 11 22 33 44 | FF FF FF FE" },
      { false, "F9 FF FF FF | 04 03 02 01 | 06 00 00 00 66 69 72 73 | 74 00 00 00 | 01 00 00 00 00",
        "01 00 00 00 | 00 00 00 00 | 44 33 22 11 | FE FF FF FF" },
    };
    for (const Case &c : cases)
      {
        SCOPED_TRACE (c.big_endian ? "big-endian" : "little-endian");
        CORBA::Long outNumber = 0;
        CORBA::String_var outText1, outText2;
        this->answer (hex (c.comment_reply), c.big_endian);
        EXPECT_EQ (-7, this->manager_->getNBAlarmComment (small_op_info (), 1, 2, outNumber,
                                                          outText1, outText2));
        EXPECT_EQ (0x01020304, outNumber);
        EXPECT_STREQ ("first", outText1.in ());
        EXPECT_STREQ ("", outText2.in ());

        Tovufm::AlmRecordSeq_var records;
        Tovufm::BufferInfo buffer{ 0, 0 };
        this->answer (hex (c.query_reply), c.big_endian);
        EXPECT_EQ (
          1, this->manager_->getQueryAlarmData (small_op_info (), 'c', 3, 4, records, buffer));
        EXPECT_EQ (0u, records->length ());
        EXPECT_EQ (0x11223344, buffer.MaxCount);
        EXPECT_EQ (-2, buffer.Start);
      }
  }

  // A reply that breaks part way through raises MARSHAL; what was decoded before the break
  // is in the caller's storage and belongs to the caller (the _vars free it; the sanitizer
  // build reports any leak), and no result is returned.
  TEST_F (ScriptedServerTest, AReplyThatBreaksLeavesTheValuesDecodedBeforeWithTheCaller)
  {
    struct Case
    {
      const char *name;
      const char *body;
      const char *first_text; // outText1 as decoded, or null when not reached
    };
    const Case cases[] = {
      { "ends after the out long", "2A 00 00 00 | 05 00 00 00", nullptr },
      { "second string too short",
        "2A 00 00 00 | 05 00 00 00 | 06 00 00 00 66 69 72 73 | 74 00 00 00 | 64 00 00 00 61 62",
        "first" },
    };
    for (const Case &c : cases)
      {
        SCOPED_TRACE (c.name);
        CORBA::Long result = -1;
        CORBA::Long outNumber = 0;
        CORBA::String_var outText1, outText2;
        this->answer (hex (c.body));
        EXPECT_THROW (result = this->manager_->getNBAlarmComment (small_op_info (), 1, 2, outNumber,
                                                                  outText1, outText2),
                      CORBA::MARSHAL);
        EXPECT_EQ (-1, result);
        EXPECT_EQ (5, outNumber);
        if (c.first_text != nullptr)
          {
            EXPECT_STREQ (c.first_text, outText1.in ());
          }
      }

    // A variable-size out value is the caller's from before its first element is read.
    Tovufm::AlarmOperateErrInfoSeq_var errInfos;
    this->answer (
      hex ("2A 00 00 00 | 02 00 00 00 | 05 00 00 00 | 02 00 00 00 0A 00 00 00 0B 00 00 00"
           " | 06 00 00 00 | 03 00 00 00 0C 00 00 00"));
    EXPECT_THROW (this->manager_->clearAlarm (small_op_info (), Tovufm::LGSeq (), errInfos),
                  CORBA::MARSHAL);
    EXPECT_NE (nullptr, errInfos.ptr ());

    // A statistics result holds the lists read before the broken one; the rest stay empty.
    Tovufm::NBStatResult_var statResult;
    this->answer (hex (
      "2A 00 00 00 | 01 00 00 00 | 02 00 00 00 61 00 00 00 | 04 00 00 00 | 02 00 00 00 62 00"));
    EXPECT_THROW (this->manager_->statisticAlarm (small_op_info (), Tovufm::NBStatFilter (),
                                                  Tovufm::StatItem (), statResult),
                  CORBA::MARSHAL);
    ASSERT_NE (nullptr, statResult.ptr ());
    ASSERT_EQ (1u, statResult->Item1s.length ());
    EXPECT_STREQ ("a", statResult->Item1s[0]);
    EXPECT_EQ (0u, statResult->Item3s.length ());
    EXPECT_EQ (0u, statResult->Item4s.length ());
    EXPECT_EQ (0u, statResult->Data.length ());
  }

  // A decoded AlarmOperateErrInfoSeq: one element, errCode 5, csnSeq 10 and 11.
  TEST_F (ScriptedServerTest, AFailureReportIsDecodedElementByElement)
  {
    Tovufm::AlarmOperateErrInfoSeq_var errInfos;
    this->answer (
      hex ("2A 00 00 00 | 01 00 00 00 | 05 00 00 00 | 02 00 00 00 0A 00 00 00 0B 00 00 00"));
    EXPECT_EQ (42, this->manager_->unConfirmAlarm (small_op_info (), Tovufm::LGSeq (), errInfos));
    ASSERT_EQ (1u, errInfos->length ());
    EXPECT_EQ (5, errInfos[0].errCode);
    ASSERT_EQ (2u, errInfos[0].csnSeq.length ());
    EXPECT_EQ (10, errInfos[0].csnSeq[0]);
    EXPECT_EQ (11, errInfos[0].csnSeq[1]);
  }
}
