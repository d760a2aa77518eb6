// Anys between our library and omniORB, through the peer's TovufmTest::AnyEcho: every
// record and sequence, the record aliases, the string alias, the statistics nodes with
// their nested Anys and the references, decoded from omniORB's encoding (`make`) and
// checked by omniORB in ours (`check`, which also requires an equal type code).
#include "TovufmC.h"
#include "AnyEchoStub.h"
#include "FixtureValues.h"
#include "PeerProcess.h"
#include "peer_fixture.h"
#include "tao/ORB.h"
#include "tao/SystemException.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using fixture_values::make;
using fixture_values::mismatch;
using peer_fixture::field;

namespace
{
  // Gives text such as "BAD_PARAM minor 3", so that a failed test shows the minor code, which
  // tells where the peer found a difference.
  std::string describe (const CORBA::SystemException &e)
  {
    return std::string (e._name ()) + " minor " + std::to_string (e.minor ());
  }

  class AnyInteropTest : public ::testing::Test
  {
  protected:
    // The order matters: the peer must exist before its IORs can be read, and the ORB must exist
    // before it can turn them into references.
    static void SetUpTestSuite ()
    {
      PeerProcess::Options options;
      options.extra_args = { "--quiet" };
      peer_ = new PeerProcess (TOVUFM_PEER_PATH, options);
      // ORB_init takes argc by reference and may rearrange argv, so both are local and writable,
      // and the array ends in a null pointer.
      char arg0[] = "any_interop_test";
      char *argv[] = { arg0, nullptr };
      int argc = 1;
      orb_ = CORBA::ORB_init (argc, argv, "any_interop_test");
      CORBA::Object_var echo = orb_->string_to_object (peer_->echo_ior ().c_str ());
      // _narrow returns a reference of its own, which echo_ keeps until TearDownTestSuite. The
      // _var releases the reference that was narrowed when this function ends.
      echo_ = TovufmTest::AnyEcho::_narrow (echo.in ());
      CORBA::Object_var consumer = orb_->string_to_object (peer_->consumer_ior ().c_str ());
      consumer_ = Tovufm::AlarmConsumer::_narrow (consumer.in ());
    }

    // Undoes the setup in reverse: references go while their ORB still works, then the ORB is
    // destroyed and its own reference released, and the peer object is deleted last.
    static void TearDownTestSuite ()
    {
      CORBA::release (echo_);
      CORBA::release (consumer_);
      orb_->destroy ();
      CORBA::ORB::_tao_release (orb_);
      delete peer_;
    }

    // _narrow returns nil for an object of another type. Checking here fails each test cleanly
    // before its body calls through a nil pointer.
    void SetUp () override
    {
      ASSERT_FALSE (CORBA::is_nil (echo_));
      ASSERT_FALSE (CORBA::is_nil (consumer_));
    }

    /// The peer's Any for @a which, decoded as a T and compared with its fixture; the
    /// type code must be @a tc (names included).
    template <class T> static void from_peer (const char *which, CORBA::TypeCode_ptr tc)
    {
      SCOPED_TRACE (which);
      try
        {
          CORBA::Any_var any = echo_->make (which);
          EXPECT_TRUE (any->_tao_get_typecode ()->equal (tc));
          const T *value = nullptr;
          ASSERT_TRUE (any.in () >>= value);
          EXPECT_EQ ("", mismatch (*value, std::string ("any.") + which));
        }
      catch (const CORBA::SystemException &e)
        {
          ADD_FAILURE () << describe (e);
        }
    }

    /// Our Any of the fixture for @a which, under the type code @a alias when given.
    template <class T> static void to_peer (const char *which, CORBA::TypeCode_ptr alias = nullptr)
    {
      SCOPED_TRACE (which);
      CORBA::Any any;
      any <<= make<T> (std::string ("any.") + which);
      if (alias != nullptr)
        any.type (alias);
      expect_accepted (any, which);
    }

    static void expect_accepted (const CORBA::Any &any, const char *which)
    {
      try
        {
          // The two ways to fail stay apart: a false result means the type codes differ, while an
          // exception means a value differs or the call itself failed.
          EXPECT_TRUE (echo_->check (any, which)) << "type code not equal to omniORB's";
        }
      catch (const CORBA::SystemException &e)
        {
          // BAD_PARAM with the minor code of the path of the first value that differs.
          ADD_FAILURE () << describe (e);
        }
    }

    template <class T> static void both_ways (const char *which, CORBA::TypeCode_ptr tc)
    {
      from_peer<T> (which, tc);
      to_peer<T> (which);
    }

    // The two object references and the ORB are raw pointers that own a count, released by hand in
    // TearDownTestSuite.
    static PeerProcess *peer_;
    static CORBA::ORB_ptr orb_;
    static TovufmTest::AnyEcho_ptr echo_;
    static Tovufm::AlarmConsumer_ptr consumer_;
  };

  PeerProcess *AnyInteropTest::peer_ = nullptr;
  CORBA::ORB_ptr AnyInteropTest::orb_ = nullptr;
  TovufmTest::AnyEcho_ptr AnyInteropTest::echo_ = nullptr;
  Tovufm::AlarmConsumer_ptr AnyInteropTest::consumer_ = nullptr;

  // What the peer puts into the Any of a statistics node, by the node's field name.
  enum class NodeContent
  {
    stat_item,
    long_seq,
    alm_info,
    nothing
  };

  void fill_node (Tovufm::StatItemNode &node, const std::string &path, NodeContent content)
  {
    node.type = peer_fixture::fixture_char (field (path, "type"));
    const std::string inner = field (path, "statItem");
    switch (content)
      {
      case NodeContent::stat_item:
        node.statItem <<= make<Tovufm::StatItem> (inner);
        break;
      case NodeContent::long_seq:
        node.statItem <<= make<Tovufm::LGSeq> (inner);
        break;
      case NodeContent::alm_info:
        node.statItem <<= make<Tovufm::AlmInfo> (inner);
        break;
      case NodeContent::nothing:
        break;
      }
  }

  void expect_node (const Tovufm::StatItemNode &node, const std::string &path, NodeContent content)
  {
    SCOPED_TRACE (path);
    EXPECT_EQ (node.type, peer_fixture::fixture_char (field (path, "type")));
    const std::string inner = field (path, "statItem");
    switch (content)
      {
      case NodeContent::stat_item:
        {
          const Tovufm::StatItem *item = nullptr;
          ASSERT_TRUE (node.statItem >>= item);
          EXPECT_EQ ("", mismatch (*item, inner));
          break;
        }
      case NodeContent::long_seq:
        {
          const Tovufm::LGSeq *longs = nullptr;
          ASSERT_TRUE (node.statItem >>= longs);
          EXPECT_EQ ("", mismatch (*longs, inner));
          break;
        }
      case NodeContent::alm_info:
        {
          const Tovufm::AlmInfo *info = nullptr;
          ASSERT_TRUE (node.statItem >>= info);
          EXPECT_EQ ("", mismatch (*info, inner));
          break;
        }
      case NodeContent::nothing:
        EXPECT_EQ (node.statItem._tao_get_typecode ()->kind (), CORBA::tk_null);
        break;
      }
  }

  // Matched by position with the nodes and names arrays of the two functions below. Index 1, for
  // example, means that Item2s carries an LGSeq, and index 3 that Item4s is empty. Builder and
  // checker share the table, so a change here reaches both.
  const NodeContent item_result_contents[] = { NodeContent::stat_item, NodeContent::long_seq,
                                               NodeContent::alm_info, NodeContent::nothing };

  Tovufm::ItemResult item_result (const std::string &path)
  {
    Tovufm::ItemResult result;
    // Pointers to the members let one loop fill four separately named fields in place.
    Tovufm::StatItemNode *nodes[] = { &result.Item1s, &result.Item2s, &result.Item3s,
                                      &result.Item4s };
    const char *names[] = { "Item1s", "Item2s", "Item3s", "Item4s" };
    for (int i = 0; i != 4; ++i)
      fill_node (*nodes[i], field (path, names[i]), item_result_contents[i]);
    return result;
  }

  void expect_item_result (const Tovufm::ItemResult &result, const std::string &path)
  {
    // Must keep the same order as in item_result, or a node would be compared with another node's
    // fixture.
    const Tovufm::StatItemNode *nodes[] = { &result.Item1s, &result.Item2s, &result.Item3s,
                                            &result.Item4s };
    const char *names[] = { "Item1s", "Item2s", "Item3s", "Item4s" };
    for (int i = 0; i != 4; ++i)
      expect_node (*nodes[i], field (path, names[i]), item_result_contents[i]);
  }
}

// Each string does three jobs: it selects the value the peer makes, names the fixture under "any."
// and labels failures. The template argument and the type code must belong to the same type as the
// string.
TEST_F (AnyInteropTest, SequencesOfPlainValuesAndStrings)
{
  both_ways<Tovufm::CHSeq> ("CHSeq", Tovufm::_tc_CHSeq);
  both_ways<Tovufm::LGSeq> ("LGSeq", Tovufm::_tc_LGSeq);
  both_ways<Tovufm::SHSeq> ("SHSeq", Tovufm::_tc_SHSeq);
  both_ways<Tovufm::ASSeq> ("ASSeq", Tovufm::_tc_ASSeq);
  both_ways<Tovufm::IntSeq> ("IntSeq", Tovufm::_tc_IntSeq);
  both_ways<Tovufm::IntSeqSeq> ("IntSeqSeq", Tovufm::_tc_IntSeqSeq);
  both_ways<Tovufm::StrSeq> ("StrSeq", Tovufm::_tc_StrSeq);
  both_ways<Tovufm::StrSeqSeq> ("StrSeqSeq", Tovufm::_tc_StrSeqSeq);
  both_ways<Tovufm::CONDSeq> ("CONDSeq", Tovufm::_tc_CONDSeq);
}

// Records and their sequences are listed separately because each has its own type code and its own
// fixture. A new type needs one line here, a fixture and support for its name in the peer.
TEST_F (AnyInteropTest, RecordsAndTheirSequences)
{
  both_ways<Tovufm::NBFMNameValue> ("NBFMNameValue", Tovufm::_tc_NBFMNameValue);
  both_ways<Tovufm::NBFMNameValueSeq> ("NBFMNameValueSeq", Tovufm::_tc_NBFMNameValueSeq);
  both_ways<Tovufm::NeInfo> ("NeInfo", Tovufm::_tc_NeInfo);
  both_ways<Tovufm::NeInfoSeq> ("NeInfoSeq", Tovufm::_tc_NeInfoSeq);
  both_ways<Tovufm::OpInfo> ("OpInfo", Tovufm::_tc_OpInfo);
  both_ways<Tovufm::AlmInfo> ("AlmInfo", Tovufm::_tc_AlmInfo);
  both_ways<Tovufm::AlmInfoSeq> ("AlmInfoSeq", Tovufm::_tc_AlmInfoSeq);
  both_ways<Tovufm::NBReason> ("NBReason", Tovufm::_tc_NBReason);
  both_ways<Tovufm::NBReasonSeq> ("NBReasonSeq", Tovufm::_tc_NBReasonSeq);
  both_ways<Tovufm::NBAlmExp> ("NBAlmExp", Tovufm::_tc_NBAlmExp);
  both_ways<Tovufm::NBAlmExpSeq> ("NBAlmExpSeq", Tovufm::_tc_NBAlmExpSeq);
  both_ways<Tovufm::FdnQry> ("FdnQry", Tovufm::_tc_FdnQry);
  both_ways<Tovufm::FdnQrySeq> ("FdnQrySeq", Tovufm::_tc_FdnQrySeq);
  both_ways<Tovufm::QueryCond> ("QueryCond", Tovufm::_tc_QueryCond);
  both_ways<Tovufm::AlmRecord> ("AlmRecord", Tovufm::_tc_AlmRecord);
  both_ways<Tovufm::AlmRecordSeq> ("AlmRecordSeq", Tovufm::_tc_AlmRecordSeq);
  both_ways<Tovufm::AlarmEvent> ("AlarmEvent", Tovufm::_tc_AlarmEvent);
  both_ways<Tovufm::AlarmEventSeq> ("AlarmEventSeq", Tovufm::_tc_AlarmEventSeq);
  both_ways<Tovufm::ExternalAlarmRecord> ("ExternalAlarmRecord", Tovufm::_tc_ExternalAlarmRecord);
  both_ways<Tovufm::ExternalAlarmRecordSeq> ("ExternalAlarmRecordSeq",
                                             Tovufm::_tc_ExternalAlarmRecordSeq);
  both_ways<Tovufm::AlmEfdCond> ("AlmEfdCond", Tovufm::_tc_AlmEfdCond);
  both_ways<Tovufm::BufferInfo> ("BufferInfo", Tovufm::_tc_BufferInfo);
  both_ways<Tovufm::FailReason> ("FailReason", Tovufm::_tc_FailReason);
  both_ways<Tovufm::FailReasonSeq> ("FailReasonSeq", Tovufm::_tc_FailReasonSeq);
  both_ways<Tovufm::AlarmOperateErrInfo> ("AlarmOperateErrInfo", Tovufm::_tc_AlarmOperateErrInfo);
  both_ways<Tovufm::AlarmOperateErrInfoSeq> ("AlarmOperateErrInfoSeq",
                                             Tovufm::_tc_AlarmOperateErrInfoSeq);
  both_ways<Tovufm::NBAlmKnowlg> ("NBAlmKnowlg", Tovufm::_tc_NBAlmKnowlg);
  both_ways<Tovufm::NBAlmKnowlgSeq> ("NBAlmKnowlgSeq", Tovufm::_tc_NBAlmKnowlgSeq);
  both_ways<Tovufm::NBStatFilter> ("NBStatFilter", Tovufm::_tc_NBStatFilter);
  both_ways<Tovufm::StatItem> ("StatItem", Tovufm::_tc_StatItem);
  both_ways<Tovufm::NBStatResult> ("NBStatResult", Tovufm::_tc_NBStatResult);
  both_ways<Tovufm::ITFieldSortItem> ("ITFieldSortItem", Tovufm::_tc_ITFieldSortItem);
  both_ways<Tovufm::ITFieldSortItemSeq> ("ITFieldSortItemSeq", Tovufm::_tc_ITFieldSortItemSeq);
  both_ways<Tovufm::MOInfo> ("MOInfo", Tovufm::_tc_MOInfo);
  both_ways<Tovufm::FieldIDValue> ("FieldIDValue", Tovufm::_tc_FieldIDValue);
  both_ways<Tovufm::FieldIDValueSeq> ("FieldIDValueSeq", Tovufm::_tc_FieldIDValueSeq);
  both_ways<Tovufm::FMIDMAPs> ("FMIDMAPs", Tovufm::_tc_FMIDMAPs);
  both_ways<Tovufm::FMIDMapsSeq> ("FMIDMapsSeq", Tovufm::_tc_FMIDMapsSeq);
  both_ways<Tovufm::Param> ("Param", Tovufm::_tc_Param);
  both_ways<Tovufm::SeqParamList> ("SeqParamList", Tovufm::_tc_SeqParamList);
  both_ways<Tovufm::FilterCond> ("FilterCond", Tovufm::_tc_FilterCond);
  both_ways<Tovufm::FilterCondSeq> ("FilterCondSeq", Tovufm::_tc_FilterCondSeq);
  both_ways<Tovufm::stCommonFailInfo> ("stCommonFailInfo", Tovufm::_tc_stCommonFailInfo);
  both_ways<Tovufm::stCommonFailInfoSeq> ("stCommonFailInfoSeq", Tovufm::_tc_stCommonFailInfoSeq);
  both_ways<Tovufm::GroupReason> ("GroupReason", Tovufm::_tc_GroupReason);
  both_ways<Tovufm::GroupReasonSeq> ("GroupReasonSeq", Tovufm::_tc_GroupReasonSeq);
  both_ways<Tovufm::GroupReasonExp> ("GroupReasonExp", Tovufm::_tc_GroupReasonExp);
  both_ways<Tovufm::GroupReasonExpSeq> ("GroupReasonExpSeq", Tovufm::_tc_GroupReasonExpSeq);
}

// Both directions are spelled out because both_ways would send the record's type code. The
// template argument stays the record, as the alias adds a type code and no operators of its own.
TEST_F (AnyInteropTest, RecordAliasesCarryTheirOwnTypeCode)
{
  // The peer's Any has the alias type code and the record's value; the record's
  // extraction accepts it. Ours gets the alias type code put on explicitly.
  from_peer<Tovufm::NBReason> ("stNBReason", Tovufm::_tc_stNBReason);
  // The third argument is what makes the peer accept this Any; without it the Any would carry
  // _tc_NBReason.
  to_peer<Tovufm::NBReason> ("stNBReason", Tovufm::_tc_stNBReason);
  from_peer<Tovufm::NBAlmExp> ("stNBAlmExp", Tovufm::_tc_stNBAlmExp);
  to_peer<Tovufm::NBAlmExp> ("stNBAlmExp", Tovufm::_tc_stNBAlmExp);
  from_peer<Tovufm::NBAlmKnowlg> ("stNBAlmKnowlg", Tovufm::_tc_stNBAlmKnowlg);
  to_peer<Tovufm::NBAlmKnowlg> ("stNBAlmKnowlg", Tovufm::_tc_stNBAlmKnowlg);
  from_peer<Tovufm::NBStatFilter> ("stNBStatFilter", Tovufm::_tc_stNBStatFilter);
  to_peer<Tovufm::NBStatFilter> ("stNBStatFilter", Tovufm::_tc_stNBStatFilter);
  from_peer<Tovufm::StatItem> ("stStatItem", Tovufm::_tc_stStatItem);
  to_peer<Tovufm::StatItem> ("stStatItem", Tovufm::_tc_stStatItem);
  from_peer<Tovufm::NBStatResult> ("stNBStatResult", Tovufm::_tc_stNBStatResult);
  to_peer<Tovufm::NBStatResult> ("stNBStatResult", Tovufm::_tc_stNBStatResult);
  from_peer<Tovufm::ITFieldSortItem> ("stFieldSortItem", Tovufm::_tc_stFieldSortItem);
  to_peer<Tovufm::ITFieldSortItem> ("stFieldSortItem", Tovufm::_tc_stFieldSortItem);
  from_peer<Tovufm::MOInfo> ("stMOInfo", Tovufm::_tc_stMOInfo);
  to_peer<Tovufm::MOInfo> ("stMOInfo", Tovufm::_tc_stMOInfo);
  from_peer<Tovufm::FilterCond> ("stFilterCond", Tovufm::_tc_stFilterCond);
  to_peer<Tovufm::FilterCond> ("stFilterCond", Tovufm::_tc_stFilterCond);

  // Under the record's own type code the peer refuses an alias.
  CORBA::Any plain;
  // The fixture is that of the alias, so the values agree and the type code is the one thing that
  // differs.
  plain <<= make<Tovufm::MOInfo> ("any.stMOInfo");
  // A plain false is expected, not an exception. It also shows that the alias checks above pass
  // because of the explicit type code.
  EXPECT_FALSE (echo_->check (plain, "stMOInfo"));
}

// Strings are extracted as const char *, not as a pointer to a class, so the from_peer and to_peer
// templates do not fit and the steps are written out.
TEST_F (AnyInteropTest, StringAlias)
{
  CORBA::Any_var any = echo_->make ("CONDString");
  EXPECT_TRUE (any->_tao_get_typecode ()->equal (Tovufm::_tc_CONDString));
  const char *text = nullptr;
  // text points into the string held by any and stays valid as long as any does.
  ASSERT_TRUE (any.in () >>= text);
  EXPECT_EQ (std::string (text), peer_fixture::fixture_string ("any.CONDString"));

  CORBA::Any ours;
  // The temporary string lives to the end of this statement, which is enough because inserting a
  // const char * copies the characters.
  ours <<= peer_fixture::fixture_string ("any.CONDString").c_str ();
  ours.type (Tovufm::_tc_CONDString);
  expect_accepted (ours, "CONDString");
}

// Covers Anys inside Anys: the outer value has to decode first, and then each nested Any must give
// up its own value under its own type code.
TEST_F (AnyInteropTest, StatisticsNodesWithTheirNestedAnys)
{
  // Both rows describe the same C++ struct; the second differs by its alias type code and its
  // fixture.
  const struct
  {
    const char *which;
    CORBA::TypeCode_ptr tc;
  } nodes[] = { { "StatItemNode", Tovufm::_tc_StatItemNode },
                { "stStatItemNode", Tovufm::_tc_stStatItemNode } };
  for (const auto &n : nodes)
    {
      SCOPED_TRACE (n.which);
      const std::string path = std::string ("any.") + n.which;
      CORBA::Any_var any = echo_->make (n.which);
      EXPECT_TRUE (any->_tao_get_typecode ()->equal (n.tc));
      const Tovufm::StatItemNode *node = nullptr;
      ASSERT_TRUE (any.in () >>= node);
      // In both of these fixtures the nested Any holds a StatItem; the other contents are covered
      // by ItemResult below.
      expect_node (*node, path, NodeContent::stat_item);

      Tovufm::StatItemNode ours;
      fill_node (ours, path, NodeContent::stat_item);
      CORBA::Any sent;
      sent <<= ours;
      // Insertion has already set _tc_StatItemNode, so just the alias row needs its type code
      // replaced. Comparing pointers is enough, as the table holds these very constants.
      if (n.tc != Tovufm::_tc_StatItemNode)
        sent.type (n.tc);
      expect_accepted (sent, n.which);
    }

  // One value with four nodes covers a struct, a sequence, a second struct and an empty Any.
  CORBA::Any_var any = echo_->make ("ItemResult");
  EXPECT_TRUE (any->_tao_get_typecode ()->equal (Tovufm::_tc_ItemResult));
  const Tovufm::ItemResult *result = nullptr;
  ASSERT_TRUE (any.in () >>= result);
  expect_item_result (*result, "any.ItemResult");

  CORBA::Any sent;
  sent <<= item_result ("any.ItemResult");
  expect_accepted (sent, "ItemResult");

  // Echoed, omniORB writes our nested Anys again and we read them back.
  CORBA::Any_var echoed = echo_->echo (sent);
  // Only the values are compared after the echo; the check call above has already covered the type
  // code.
  const Tovufm::ItemResult *back = nullptr;
  ASSERT_TRUE (echoed.in () >>= back);
  expect_item_result (*back, "any.ItemResult");
}

TEST_F (AnyInteropTest, References)
{
  {
    CORBA::Any_var any = echo_->make ("AlarmConsumer");
    EXPECT_TRUE (any->_tao_get_typecode ()->equal (Tovufm::_tc_AlarmConsumer));
    Tovufm::AlarmConsumer_ptr consumer = Tovufm::AlarmConsumer::_nil ();
    ASSERT_TRUE (any.in () >>= consumer);
    ASSERT_FALSE (CORBA::is_nil (consumer));
    EXPECT_TRUE (consumer->_is_equivalent (consumer_));
    Tovufm::AlarmSupplier_ptr supplier = Tovufm::AlarmSupplier::_nil ();
    EXPECT_FALSE (any.in () >>= supplier);
  }
  {
    CORBA::Any_var any = echo_->make ("NorthboundFaultManager");
    Tovufm::NorthboundFaultManager_ptr manager = Tovufm::NorthboundFaultManager::_nil ();
    ASSERT_TRUE (any.in () >>= manager);
    EXPECT_FALSE (CORBA::is_nil (manager));
  }
  const struct
  {
    const char *which;
    CORBA::TypeCode_ptr tc;
  } nils[] = { { "AlarmConsumer:nil", Tovufm::_tc_AlarmConsumer },
               { "AlarmSupplier:nil", Tovufm::_tc_AlarmSupplier },
               { "NorthboundFaultManager:nil", Tovufm::_tc_NorthboundFaultManager } };
  for (const auto &n : nils)
    {
      SCOPED_TRACE (n.which);
      CORBA::Any_var any = echo_->make (n.which);
      EXPECT_TRUE (any->_tao_get_typecode ()->equal (n.tc));
    }
  CORBA::Any_var nil_supplier = echo_->make ("AlarmSupplier:nil");
  Tovufm::AlarmSupplier_ptr supplier =
    reinterpret_cast<Tovufm::AlarmSupplier_ptr> (echo_); // not nil
  ASSERT_TRUE (nil_supplier.in () >>= supplier);
  EXPECT_TRUE (CORBA::is_nil (supplier));

  CORBA::Any ours;
  ours <<= consumer_;
  expect_accepted (ours, "AlarmConsumer");
  CORBA::Any nil_manager;
  nil_manager <<= Tovufm::NorthboundFaultManager::_nil ();
  expect_accepted (nil_manager, "NorthboundFaultManager:nil");
  CORBA::Any nil_consumer;
  nil_consumer <<= Tovufm::AlarmConsumer::_nil ();
  expect_accepted (nil_consumer, "AlarmConsumer:nil");
}
