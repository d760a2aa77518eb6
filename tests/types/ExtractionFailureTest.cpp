// Reading short, cut or hostile input: a sequence is replaced whole or not at all, a record
// is filled member by member up to the first item that fails, and counts that cannot fit
// the bytes left are refused before anything is allocated.
#include "CdrOctets.h"
#include "SampleValues.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
  using namespace types_test;
  // encode writes in the machine's order, so octets that come from it have to be read back in the
  // same order; literal octets name their own order where it matters.
  const int native = ACE_CDR::BYTE_ORDER_NATIVE;

  Octets prefix (const Octets &o, std::size_t n)
  {
    return Octets (o.begin (), o.begin () + n);
  }

  /// Every strict prefix of @a source's octets fails to read and leaves a target that held
  /// @a previous exactly as it was; the whole octets replace it.
  template <typename S> void expect_all_or_nothing (const S &source, const S &previous)
  {
    bool ok = false;
    const Octets full = encode (source, &ok);
    ASSERT_TRUE (ok);
    const Octets before = encode (previous);
    for (std::size_t cut = 0; cut != full.size (); ++cut)
      {
        S target (previous);
        ASSERT_FALSE (decode (prefix (full, cut), native, target)) << "cut at " << cut;
        ASSERT_EQ (target.length (), previous.length ()) << "cut at " << cut;
        ASSERT_EQ (dump (encode (target)), dump (before)) << "cut at " << cut;
      }
    S target (previous);
    ASSERT_TRUE (decode (full, native, target));
    EXPECT_EQ (dump (encode (target)), dump (full));
  }

  /// Every strict prefix of @a value's octets fails to read, and the record it was read into
  /// stays valid: it can still be written.
  template <typename R> void expect_every_prefix_fails (const R &value)
  {
    bool ok = false;
    const Octets full = encode (value, &ok);
    ASSERT_TRUE (ok);
    for (std::size_t cut = 0; cut != full.size (); ++cut)
      {
        R target (value);
        ASSERT_FALSE (decode (prefix (full, cut), native, target)) << "cut at " << cut;
        bool still_writable = false;
        encode (target, &still_writable);
        ASSERT_TRUE (still_writable) << "cut at " << cut;
      }
  }

  using Check = std::pair<const char *, std::function<void ()>>;

  void run (const std::vector<Check> &checks)
  {
    for (const Check &c : checks)
      {
        // The name is added to each failure message raised during this round. A fatal assertion
        // inside a check returns only from the function it stands in, so the remaining checks
        // still run.
        SCOPED_TRACE (c.first);
        c.second ();
      }
  }

  TEST (SequenceExtraction, CutAnywhereLeavesTargetUnchanged)
  {
    using namespace Tovufm;
    const AlmRecord alarm = sample_alarm ();
    AlmRecord other = sample_alarm ();
    other.FDN = "previous";

    run ({
      { "LGSeq",
        [] {
          expect_all_or_nothing (seq<LGSeq, CORBA::Long> ({ 1, 2, 3 }),
                                 seq<LGSeq, CORBA::Long> ({ 9 }));
        } },
      { "SHSeq",
        [] {
          expect_all_or_nothing (seq<SHSeq, CORBA::Short> ({ 1, 2, 3 }),
                                 seq<SHSeq, CORBA::Short> ({ 9, 8 }));
        } },
      { "ASSeq",
        [] {
          expect_all_or_nothing (seq<ASSeq, const char *> ({ "a", "bc", "def" }),
                                 seq<ASSeq, const char *> ({ "old" }));
        } },
      { "IntSeqSeq",
        [] {
          expect_all_or_nothing (
            seq<IntSeqSeq, IntSeq> (
              { seq<IntSeq, CORBA::Long> ({ 1, 2 }), IntSeq (), seq<IntSeq, CORBA::Long> ({ 3 }) }),
            seq<IntSeqSeq, IntSeq> ({ seq<IntSeq, CORBA::Long> ({ 7 }) }));
        } },
      { "StrSeqSeq",
        [] {
          expect_all_or_nothing (
            seq<StrSeqSeq, StrSeq> (
              { seq<StrSeq, const char *> ({ "a" }), seq<StrSeq, const char *> ({ "b", "c" }) }),
            seq<StrSeqSeq, StrSeq> ({ seq<StrSeq, const char *> ({ "old" }) }));
        } },
      { "AlmRecordSeq",
        [&] {
          expect_all_or_nothing (seq<AlmRecordSeq, AlmRecord> ({ alarm, alarm, alarm }),
                                 seq<AlmRecordSeq, AlmRecord> ({ other }));
        } },
      { "AlmInfoSeq",
        [] {
          expect_all_or_nothing (seq<AlmInfoSeq, AlmInfo> ({ { 1, 2 }, { 3, 4 } }),
                                 seq<AlmInfoSeq, AlmInfo> ({ { 5, 6 } }));
        } },
      { "NBAlmExpSeq",
        [] {
          expect_all_or_nothing (
            seq<NBAlmExpSeq, NBAlmExp> ({ sample_explanation (1), sample_explanation (2) }),
            seq<NBAlmExpSeq, NBAlmExp> ({ sample_explanation (3) }));
        } },
      { "FMIDMapsSeq",
        [] {
          expect_all_or_nothing (
            seq<FMIDMapsSeq, FMIDMAPs> ({ sample_map ("f"), sample_map ("g") }),
            seq<FMIDMapsSeq, FMIDMAPs> ({ sample_map ("old") }));
        } },
      { "FilterCondSeq",
        [] {
          expect_all_or_nothing (
            seq<FilterCondSeq, FilterCond> ({ sample_filter (1), sample_filter (2) }),
            seq<FilterCondSeq, FilterCond> ({ sample_filter (3) }));
        } },
      { "AlarmOperateErrInfoSeq",
        [] {
          expect_all_or_nothing (
            seq<AlarmOperateErrInfoSeq, AlarmOperateErrInfo> (
              { { 1, seq<LGSeq, CORBA::Long> ({ 10 }) },
                { 2, seq<LGSeq, CORBA::Long> ({ 11, 12 }) } }),
            seq<AlarmOperateErrInfoSeq, AlarmOperateErrInfo> ({ { 3, LGSeq () } }));
        } },
    });
  }

  TEST (RecordExtraction, EveryCutFailsAndLeavesAValidRecord)
  {
    using namespace Tovufm;
    ExternalAlarmRecord external{};
    external.fdn = "fdn";
    external.paras = seq<LGSeq, CORBA::Long> ({ 1 });
    NBStatFilter filter{};
    filter.NEFDNs = seq<ASSeq, const char *> ({ "ne" });
    filter.AlarmIDs = seq<AlmInfoSeq, AlmInfo> ({ { 1, 2 } });
    filter.LinkTypes = seq<LGSeq, CORBA::Long> ({ 3 });
    QueryCond query{};
    query.FDNs = seq<FdnQrySeq, FdnQry> ({ { "x", seq<LGSeq, CORBA::Long> ({ 5 }) } });
    query.lsNameValue = seq<NBFMNameValueSeq, NBFMNameValue> ({ { "n", "v" } });
    AlmEfdCond login{};
    login.FDNs = seq<ASSeq, const char *> ({ "a" });
    login.AlarmIDs = seq<SHSeq, CORBA::Short> ({ 4 });

    run ({
      { "AlmRecord", [] { expect_every_prefix_fails (sample_alarm ()); } },
      { "AlarmEvent",
        [] {
          expect_every_prefix_fails (AlarmEvent{ 1, sample_alarm () });
        } },
      { "ExternalAlarmRecord", [&] { expect_every_prefix_fails (external); } },
      { "OpInfo",
        [] {
          expect_every_prefix_fails (
            OpInfo{ 1, "d", "u", 2, "t", seq<Tovusm::SecurityToken, CORBA::Octet> ({ 7 }) });
        } },
      { "QueryCond", [&] { expect_every_prefix_fails (query); } },
      { "AlmEfdCond", [&] { expect_every_prefix_fails (login); } },
      { "NBAlmExp", [] { expect_every_prefix_fails (sample_explanation (1)); } },
      { "NBStatFilter", [&] { expect_every_prefix_fails (filter); } },
      { "StatItem",
        [] {
          expect_every_prefix_fails (
            StatItem{ 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l' });
        } },
      { "FMIDMAPs", [] { expect_every_prefix_fails (sample_map ("f")); } },
      { "FilterCond", [] { expect_every_prefix_fails (sample_filter (1)); } },
      { "GroupReasonExp",
        [] {
          expect_every_prefix_fails (GroupReasonExp{ 1, 2, "e", "a" });
        } },
    });
  }

  /// Reads the first @a cut octets of @a value's encoding into @a target.
  template <typename R> bool read_cut (const R &value, std::size_t cut, R &target)
  {
    const Octets full = encode (value);
    EXPECT_LT (cut, full.size ());
    return decode (prefix (full, cut), native, target);
  }

  // A record is filled in place: the items before the failing one hold what was read, a
  // string whose read failed holds no string, and later members keep their old values.
  TEST (RecordExtraction, FailedStringLeavesEarlierFieldsNewAndLaterOnesOld)
  {
    Tovufm::AlmRecord target = sample_alarm ();
    // The old values set here differ from the sample's, so the checks can tell a member that was
    // read from one that was kept: 100 against 1, 'z' against 'A'.
    target.Csn = 100;
    target.Category = 'z';
    target.FDN = "old";
    target.NE.NEType = 20;
    target.NE.NEFdn = "oldne";
    target.Operator = "oldop";

    // Csn, Category and pad, the FDN length 2, then only one of its two octets.
    ASSERT_FALSE (read_cut (sample_alarm (), 13, target));
    EXPECT_EQ (target.Csn, 1);
    EXPECT_EQ (target.Category, 'A');
    // Neither the old text nor an empty string: code that looks at the member after a failed
    // extraction has to expect null.
    EXPECT_EQ (target.FDN.in (), nullptr);
    EXPECT_EQ (target.NE.NEType, 20);
    EXPECT_STREQ (target.NE.NEFdn.in (), "oldne");
    EXPECT_STREQ (target.Operator.in (), "oldop");
  }

  TEST (RecordExtraction, FailedLongLeavesEarlierFieldsNewAndLaterOnesOld)
  {
    Tovufm::NBReason target{ 5, 'q', 6, "oldexp", "oldadvice", "", "" };
    ASSERT_FALSE (read_cut (Tovufm::NBReason{ 101, 'o', 1, "x", "", "", "" }, 10, target));
    EXPECT_EQ (target.ExpTimeStamp, 101);
    EXPECT_EQ (target.OperationType, 'o');
    EXPECT_STREQ (target.Exp.in (), "oldexp");
    EXPECT_STREQ (target.Advice.in (), "oldadvice");
  }

  // A list member that fails is left whole as it was; the members before it are new.
  TEST (RecordExtraction, FailedListMemberKeepsItsOldList)
  {
    using namespace Tovufm;
    run ({
      { "OpInfo token",
        [] {
          OpInfo target{ 9, "od", "ou",
                         8, "ot", seq<Tovusm::SecurityToken, CORBA::Octet> ({ 1, 2, 3 }) };
          const OpInfo value{ 1, "d", "u",
                              2, "t", seq<Tovusm::SecurityToken, CORBA::Octet> ({ 7, 7 }) };
          ASSERT_FALSE (read_cut (value, encode (value).size () - 1, target));
          EXPECT_EQ (target.Wsid, 1);
          EXPECT_STREQ (target.Domain.in (), "d");
          EXPECT_STREQ (target.Username.in (), "u");
          EXPECT_EQ (target.Userid, 2);
          EXPECT_STREQ (target.Terminal.in (), "t");
          EXPECT_EQ (dump (encode (target.Token)),
                     dump (encode (seq<Tovusm::SecurityToken, CORBA::Octet> ({ 1, 2, 3 }))));
        } },
      { "QueryCond lsNameValue",
        [] {
          QueryCond value{};
          value.Category = seq<CHSeq, CORBA::Char> ({ 'c' });
          value.Domain = "dom";
          value.Status = seq<CHSeq, CORBA::Char> ({ 's' });
          value.lsNameValue = seq<NBFMNameValueSeq, NBFMNameValue> ({ { "n", "v" } });
          QueryCond target{};
          target.lsNameValue =
            seq<NBFMNameValueSeq, NBFMNameValue> ({ { "old", "list" }, { "a", "b" } });
          ASSERT_FALSE (read_cut (value, encode (value).size () - 1, target));
          EXPECT_EQ (dump (encode (target.Category)), dump (encode (value.Category)));
          EXPECT_STREQ (target.Domain.in (), "dom");
          EXPECT_EQ (dump (encode (target.Status)), dump (encode (value.Status)));
          ASSERT_EQ (target.lsNameValue.length (), 2u);
          EXPECT_STREQ (target.lsNameValue[0].name.in (), "old");
        } },
      { "NBAlmExp Reasons",
        [] {
          NBAlmExp target = sample_explanation (7);
          target.AlmName = "old";
          target.Reasons.length (1);
          const NBAlmExp value = sample_explanation (1);
          ASSERT_FALSE (read_cut (value, encode (value).size () - 1, target));
          EXPECT_EQ (target.Alm.AlmID, 1);
          EXPECT_STREQ (target.AlmName.in (), "name");
          EXPECT_EQ (target.ReasonType, 4);
          ASSERT_EQ (target.Reasons.length (), 1u);
          EXPECT_STREQ (target.Reasons[0].Exp.in (), "first");
          EXPECT_EQ (target.Reasons[0].ReasonId, 1);
        } },
      { "FMIDMAPs idValueSeq",
        [] {
          FMIDMAPs target{ "old", seq<FieldIDValueSeq, FieldIDValue> ({ { 9, "z" } }) };
          const FMIDMAPs value = sample_map ("f");
          ASSERT_FALSE (read_cut (value, encode (value).size () - 1, target));
          EXPECT_STREQ (target.fieldName.in (), "f");
          ASSERT_EQ (target.idValueSeq.length (), 1u);
          EXPECT_EQ (target.idValueSeq[0].fieldID, 9);
        } },
      { "NBStatFilter AlarmIDs",
        [] {
          NBStatFilter value{};
          value.lTimeType = 1;
          value.NEFDNs = seq<ASSeq, const char *> ({ "ne" });
          value.AlarmIDs = seq<AlmInfoSeq, AlmInfo> ({ { 1, 2 } });
          NBStatFilter target{};
          target.lTimeType = 50;
          target.AlarmIDs = seq<AlmInfoSeq, AlmInfo> ({ { 8, 9 }, { 10, 11 } });
          target.LinkFDNs = seq<ASSeq, const char *> ({ "keep" });
          // Five longs (20), NEFDNs (11, pad 1), FDNs (4), NETypes (4), the AlarmIDs count
          // (4) and half of its first pair.
          ASSERT_FALSE (read_cut (value, 48, target));
          EXPECT_EQ (target.lTimeType, 1);
          ASSERT_EQ (target.NEFDNs.length (), 1u);
          EXPECT_STREQ (target.NEFDNs[0], "ne");
          ASSERT_EQ (target.AlarmIDs.length (), 2u);
          EXPECT_EQ (target.AlarmIDs[1].AlmID, 11);
          ASSERT_EQ (target.LinkFDNs.length (), 1u);
          EXPECT_STREQ (target.LinkFDNs[0], "keep");
        } },
      { "Param value",
        [] {
          Param target = sample_param ("old");
          target.value = seq<Tovucommon::StringSeq, const char *> ({ "k" });
          const Param value = sample_param ("p");
          ASSERT_FALSE (read_cut (value, encode (value).size () - 1, target));
          EXPECT_STREQ (target.name.in (), "p");
          ASSERT_EQ (target.value.length (), 1u);
          EXPECT_STREQ (target.value[0], "k");
        } },
    });
  }

  // Counts are checked against the bytes left before anything is allocated: a huge count
  // must fail at once rather than try to build billions of elements.
  TEST (SequenceExtraction, CountBeyondBytesLeftFailsAndKeepsTarget)
  {
    using namespace Tovufm;
    const Octets huge = hex ("FF FF FF F0 | 00 00 00 01 00 00 00 02");
    // 3 elements announced, 8 octets left: passes the count test, fails on the elements.
    const Octets three_in_eight = hex ("00 00 00 03 | 00 00 00 01 00 00 00 02");

    auto refused = [] (auto previous, const Octets &big_endian) {
      auto target = previous;
      EXPECT_FALSE (decode (big_endian, ACE_CDR::BYTE_ORDER_BIG_ENDIAN, target));
      EXPECT_EQ (dump (encode (target)), dump (encode (previous)));
    };
    run ({
      { "LGSeq huge", [&] { refused (seq<LGSeq, CORBA::Long> ({ 4 }), huge); } },
      { "LGSeq three in eight",
        [&] { refused (seq<LGSeq, CORBA::Long> ({ 4 }), three_in_eight); } },
      { "CHSeq huge", [&] { refused (seq<CHSeq, CORBA::Char> ({ 'q' }), huge); } },
      { "ASSeq huge", [&] { refused (seq<ASSeq, const char *> ({ "q" }), huge); } },
      { "ASSeq three in eight",
        [&] { refused (seq<ASSeq, const char *> ({ "q" }), three_in_eight); } },
      { "IntSeqSeq huge", [&] { refused (seq<IntSeqSeq, IntSeq> ({ IntSeq () }), huge); } },
      { "AlmInfoSeq huge",
        [&] {
          refused (seq<AlmInfoSeq, AlmInfo> ({ { 1, 2 } }), huge);
        } },
      { "AlmRecordSeq huge",
        [&] { refused (seq<AlmRecordSeq, AlmRecord> ({ sample_alarm () }), huge); } },
      { "FilterCondSeq huge",
        [&] { refused (seq<FilterCondSeq, FilterCond> ({ sample_filter (1) }), huge); } },
      { "inner IntSeq huge",
        [&] {
          refused (seq<IntSeqSeq, IntSeq> ({ IntSeq () }),
                   hex ("00 00 00 01 | FF FF FF F0 | 00 00 00 01"));
        } },
    });
  }

  TEST (SequenceExtraction, CountZeroEmptiesTarget)
  {
    Tovufm::AlmRecordSeq target =
      seq<Tovufm::AlmRecordSeq, Tovufm::AlmRecord> ({ sample_alarm () });
    ASSERT_TRUE (decode (hex ("00 00 00 00"), native, target));
    EXPECT_EQ (target.length (), 0u);
  }
}
