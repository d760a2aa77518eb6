// The CDR encoding of the module's types against literal octets: each value is written
// and compared with the literal of the machine's byte order, and both literals are read
// back into a fresh value that must write the same octets and consume the whole input.
#include "CdrOctets.h"
#include "SampleValues.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{
  using namespace types_test;
  using Tovufm::AlmInfo;

  /// One type's way through the case: write the value, or read octets and write them again.
  struct Codec
  {
    // Names the C++ type in the failure trace; several codecs can share one row, so the case name
    // alone would not tell which type failed.
    std::string type;
    // Encodes the captured value in the machine's byte order and reports through the reference
    // whether encoding succeeded.
    std::function<Octets (bool &)> write;
    // Takes the octets, their byte order and a count to fill in. It gives the value encoded again,
    // or nullopt if extraction failed, in which case the count is left as the caller set it.
    std::function<std::optional<Octets> (const Octets &, int, std::size_t &)> reread;
  };

  // Hides T behind two std::function members, so that one row can hold codecs of different types.
  // T needs a default constructor, a copy constructor, an extraction operator and whatever encode
  // requires of it.
  template <typename T> Codec codec (const char *type, T value)
  {
    // The value is captured by copy, because the codec is stored in the static table and runs long
    // after this call has returned.
    return Codec{ type, [value] (bool &ok) { return encode (value, &ok); },
                  [] (const Octets &octets, int order, std::size_t &left) -> std::optional<Octets> {
                    // The stream is told the order of the literal, not that of the machine, so
                    // numbers are swapped on reading when the two differ.
                    LiteralInput in (octets, order);
                    T v;
                    if (!(in.cdr () >> v))
                      return std::nullopt;
                    // Taken after the extraction: a value that stops early leaves a count above
                    // zero, which the test refuses.
                    left = in.cdr ().length ();
                    // Encoding uses the machine's order again, whatever order was read. That is
                    // why the test compares the result with the native literal for both inputs.
                    return encode (v);
                  } };
  }

  // One row of the table: a pair of literals and the types that share that encoding. Putting a
  // type in an existing row claims that its sample value gives exactly the same octets as the
  // others there.
  struct WireCase
  {
    // Also becomes the last part of the test's name, so it must be unique in the table and a valid
    // GoogleTest name: letters and digits, no spaces or dashes.
    const char *name;
    // Padding is counted from the first octet of the literal, with a four-octet number starting at
    // a multiple of 4. The literal stops at the value's last octet, without trailing padding,
    // since the test expects nothing to be left over.
    Octets big;
    // Has the same length and the same padding as the big-endian form. Only the octets inside a
    // multi-octet number are reversed; characters keep their places, so the short 1 is 00 01 there
    // and 01 00 here, while 41 42 stays 41 42.
    Octets little;
    std::vector<Codec> codecs;
  };

  // GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace
  // of WireCase. Without it, failure messages would show the raw bytes of the struct in place of
  // the case name.
  void PrintTo (const WireCase &c, std::ostream *os)
  {
    *os << c.name;
  }

  // 118 octets in all. The string "f" has length 2 because the NUL counts; it takes octets 8 to
  // 13, and two octets of padding bring the next number to 16. The four chars fill 36 to 39, so
  // Operator follows at 40 directly. An empty string is length 1 and a NUL, then three octets of
  // padding if a number follows. The final "s" ends the record unpadded.
  const Octets alarm_big =
    hex ("00 00 00 01 | 41 00 00 00 | 00 00 00 02 66 00 00 00" // Csn, Category, pad, FDN, pad
         "00 00 00 02 | 00 00 00 02 6E 00 00 00"               // NE.NEType, NE.NEFdn, pad
         "00 00 00 03 | 00 00 00 04 | 54 4C 52 43"             // DevCsn, Id, four chars
         "00 00 00 02 6F 00 00 00"                             // Operator (no pad before it)
         "00 00 00 01 00 00 00 05"                             // Paras
         "00 00 00 01 00 00 00 00 | 00 00 00 01 00 00 00 00"   // ExtendInfo, LinkFDN
         "00 00 00 06 | 00 00 00 07 | 00 00 00 01 00 00 00 00" // LinkType, ReasonId, ClearOperator
         "00 00 00 02 | 00 00 00 00 | 00 00 00 01 00 00 00 09" // intExtParam {{}, {9}}
         "00 00 00 01 | 00 00 00 01 | 00 00 00 02 73 00");     // strExtParam {{"s"}}
  // Must be changed together with alarm_big, group by group. The four chars 54 4C 52 43 read the
  // same in both, as they are single octets and not one number.
  const Octets alarm_little = hex ("01 00 00 00 | 41 00 00 00 | 02 00 00 00 66 00 00 00"
                                   "02 00 00 00 | 02 00 00 00 6E 00 00 00"
                                   "03 00 00 00 | 04 00 00 00 | 54 4C 52 43"
                                   "02 00 00 00 6F 00 00 00"
                                   "01 00 00 00 05 00 00 00"
                                   "01 00 00 00 00 00 00 00 | 01 00 00 00 00 00 00 00"
                                   "06 00 00 00 | 07 00 00 00 | 01 00 00 00 00 00 00 00"
                                   "02 00 00 00 | 00 00 00 00 | 01 00 00 00 09 00 00 00"
                                   "01 00 00 00 | 01 00 00 00 | 02 00 00 00 73 00");

  // Different values in the fields make an exchange of two of them visible in the octets. The
  // strings take 2 + 4 octets and then two of padding, while the token at the end is a count of 2
  // followed by AB CD and nothing more.
  Tovufm::OpInfo sample_operator ()
  {
    Tovufm::OpInfo op;
    op.Wsid = 1;
    op.Domain = "d";
    op.Username = "u";
    op.Userid = 2;
    op.Terminal = "t";
    op.Token = seq<Tovusm::SecurityToken, CORBA::Octet> ({ 0xAB, 0xCD });
    return op;
  }

  // The event id 42 is 2A on the wire. The count and the id take 8 octets, a multiple of 4, so the
  // padding inside the alarm does not shift and the expected literal can be these 8 octets joined
  // to the plain alarm literal.
  Tovufm::AlarmEventSeq sample_events ()
  {
    Tovufm::AlarmEventSeq events (1);
    events.length (1);
    events[0].eventId = 42;
    events[0].alarm = sample_alarm ();
    return events;
  }

  // "ab" takes 4 + 3 octets, so after the list's count it ends at octet 11 and one octet of
  // padding precedes the length of "c". The whole list is 18 octets long.
  Tovufm::ASSeq two_strings ()
  {
    return seq<Tovufm::ASSeq, const char *> ({ "ab", "c" });
  }

  // Serves the sequences whose elements can be assigned from two longs. The numbers 1 to 4 run on
  // across both elements, so a swap within a pair or between pairs changes the octets.
  template <typename S> S two_pairs ()
  {
    S s;
    s.length (2);
    s[0] = { 1, 2 };
    s[1] = { 3, 4 };
    return s;
  }

  // The element type is fixed to CORBA::Long, so S must be a sequence of longs; LGSeq and IntSeq
  // share one row through it.
  template <typename S> S one_two ()
  {
    return seq<S, CORBA::Long> ({ 1, 2 });
  }

  // Works on a copy of any type with these five members and leaves the others as they were. Left
  // at equal defaults, the five would encode alike in any order; numbered 1 to 5 they show the
  // order in which they are written. The rows called DefaultQueryCondition and
  // DefaultStatisticsFilter are therefore default apart from these fields.
  template <typename T> T with_distinct_times (T value)
  {
    value.lTimeType = 1;
    value.StartDate = 2;
    value.StartTime = 3;
    value.EndDate = 4;
    value.EndTime = 5;
    return value;
  }

  // Twelve different letters reveal any two members written in exchanged places. Single chars need
  // no alignment, so the result is 41 to 4C without gaps, the same in both byte orders.
  Tovufm::StatItem letters ()
  {
    return Tovufm::StatItem{ 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L' };
  }

  // The table is built on the first call and lives until the program ends, so the returned
  // reference stays valid. It copies alarm_big and alarm_little, which must be initialised before
  // that call; their place above in this file sees to it.
  const std::vector<WireCase> &cases ()
  {
    using namespace Tovufm;
    static const std::vector<WireCase> all = {
      { "EmptyCharList", hex ("00 00 00 00"), hex ("00 00 00 00"), { codec ("CHSeq", CHSeq ()) } },
      { "CharList",
        hex ("00 00 00 02 41 42"),
        hex ("02 00 00 00 41 42"),
        { codec ("CHSeq", seq<CHSeq, CORBA::Char> ({ 'A', 'B' })) } },
      { "LongLists",
        hex ("00 00 00 02 | 00 00 00 01 | 00 00 00 02"),
        hex ("02 00 00 00 | 01 00 00 00 | 02 00 00 00"),
        { codec ("LGSeq", one_two<LGSeq> ()), codec ("IntSeq", one_two<IntSeq> ()) } },
      { "ShortList",
        hex ("00 00 00 02 00 01 00 02"),
        hex ("02 00 00 00 01 00 02 00"),
        { codec ("SHSeq", seq<SHSeq, CORBA::Short> ({ 1, 2 })) } },
      { "StringListsPadBetweenStrings",
        hex ("00 00 00 02 | 00 00 00 03 61 62 00 | 00 | 00 00 00 02 63 00"),
        hex ("02 00 00 00 | 03 00 00 00 61 62 00 | 00 | 02 00 00 00 63 00"),
        { codec ("ASSeq", two_strings ()),
          codec ("StrSeq", seq<StrSeq, const char *> ({ "ab", "c" })),
          codec ("CONDSeq", seq<CONDSeq, const char *> ({ "ab", "c" })) } },
      { "LongListOfLists",
        hex ("00 00 00 01 | 00 00 00 01 | 00 00 00 07"),
        hex ("01 00 00 00 | 01 00 00 00 | 07 00 00 00"),
        { codec ("IntSeqSeq", seq<IntSeqSeq, IntSeq> ({ seq<IntSeq, CORBA::Long> ({ 7 }) })) } },
      { "LongListOfOneEmptyList",
        hex ("00 00 00 01 00 00 00 00"),
        hex ("01 00 00 00 00 00 00 00"),
        { codec ("IntSeqSeq", seq<IntSeqSeq, IntSeq> ({ IntSeq () })) } },
      { "StringListOfListsAlignsInnerCount",
        hex ("00 00 00 02 | 00 00 00 01 | 00 00 00 02 73 00 00 00 | 00 00 00 00"),
        hex ("02 00 00 00 | 01 00 00 00 | 02 00 00 00 73 00 00 00 | 00 00 00 00"),
        { codec ("StrSeqSeq",
                 seq<StrSeqSeq, StrSeq> ({ seq<StrSeq, const char *> ({ "s" }), StrSeq () })) } },

      { "TwoLongRecords",
        hex ("00 00 00 01 00 00 00 02"),
        hex ("01 00 00 00 02 00 00 00"),
        { codec ("AlmInfo", AlmInfo{ 1, 2 }), codec ("BufferInfo", BufferInfo{ 1, 2 }),
          codec ("FailReason", FailReason{ 1, 2 }), codec ("GroupReason", GroupReason{ 1, 2 }),
          codec ("ITFieldSortItem", ITFieldSortItem{ 1, 2 }) } },
      { "ListsOfTwoLongRecords",
        hex ("00 00 00 02 | 00 00 00 01 00 00 00 02 | 00 00 00 03 00 00 00 04"),
        hex ("02 00 00 00 | 01 00 00 00 02 00 00 00 | 03 00 00 00 04 00 00 00"),
        { codec ("AlmInfoSeq", two_pairs<AlmInfoSeq> ()),
          codec ("ITFieldSortItemSeq", two_pairs<ITFieldSortItemSeq> ()),
          codec ("FailReasonSeq", two_pairs<FailReasonSeq> ()),
          codec ("GroupReasonSeq", two_pairs<GroupReasonSeq> ()) } },
      { "LongThenString",
        hex ("00 00 00 01 | 00 00 00 03 61 62 00"),
        hex ("01 00 00 00 | 03 00 00 00 61 62 00"),
        { codec ("NeInfo", NeInfo{ 1, "ab" }),
          codec ("stCommonFailInfo", stCommonFailInfo{ 1, "ab" }),
          codec ("FieldIDValue", FieldIDValue{ 1, "ab" }) } },
      { "StringPadString",
        hex ("00 00 00 02 61 00 00 00 | 00 00 00 02 62 00"),
        hex ("02 00 00 00 61 00 00 00 | 02 00 00 00 62 00"),
        { codec ("NBFMNameValue", NBFMNameValue{ "a", "b" }) } },
      { "StringPadLongList",
        hex ("00 00 00 02 78 00 00 00 | 00 00 00 01 00 00 00 05"),
        hex ("02 00 00 00 78 00 00 00 | 01 00 00 00 05 00 00 00"),
        { codec ("FdnQry", FdnQry{ "x", seq<LGSeq, CORBA::Long> ({ 5 }) }) } },
      { "OperatorEndsWithToken",
        hex ("00 00 00 01 | 00 00 00 02 64 00 00 00 | 00 00 00 02 75 00 00 00 | 00 00 00 02"
             "00 00 00 02 74 00 00 00 | 00 00 00 02 AB CD"),
        hex ("01 00 00 00 | 02 00 00 00 64 00 00 00 | 02 00 00 00 75 00 00 00 | 02 00 00 00"
             "02 00 00 00 74 00 00 00 | 02 00 00 00 AB CD"),
        { codec ("OpInfo", sample_operator ()) } },

      { "AlarmRecord", alarm_big, alarm_little, { codec ("AlmRecord", sample_alarm ()) } },
      { "AlarmEventList",
        hex ("00 00 00 01 | 00 00 00 2A") + alarm_big,
        hex ("01 00 00 00 | 2A 00 00 00") + alarm_little,
        { codec ("AlarmEventSeq", sample_events ()) } },

      { "DefaultLoginCondition",
        hex ("00 00 00 00 00 00 00 00 00 00 00 00 | 00 00 00 01 00 00 00 00 | 00 00 00 00 00 00 00 "
             "00 00 00 00 00"),
        hex ("00 00 00 00 00 00 00 00 00 00 00 00 | 01 00 00 00 00 00 00 00 | 00 00 00 00 00 00 00 "
             "00 00 00 00 00"),
        { codec ("AlmEfdCond", AlmEfdCond ()) } },
      { "DefaultQueryCondition",
        hex ("00 00 00 00 | 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05"
             "00 00 00 00 00 00 00 00 | 00 00 00 01 00 00 00 00 | 00 00 00 00 00 00 00 00 00 00 00 "
             "00 00 00 00 00"),
        hex ("00 00 00 00 | 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00"
             "00 00 00 00 00 00 00 00 | 01 00 00 00 00 00 00 00 | 00 00 00 00 00 00 00 00 00 00 00 "
             "00 00 00 00 00"),
        { codec ("QueryCond", with_distinct_times (QueryCond ())) } },

      { "ReasonPadsAfterChar",
        hex ("00 00 00 65 | 6F 00 00 00 | 00 00 00 01 | 00 00 00 02 78 00 00 00"
             "00 00 00 01 00 00 00 00 | 00 00 00 01 00 00 00 00 | 00 00 00 01 00"),
        hex ("65 00 00 00 | 6F 00 00 00 | 01 00 00 00 | 02 00 00 00 78 00 00 00"
             "01 00 00 00 00 00 00 00 | 01 00 00 00 00 00 00 00 | 01 00 00 00 00"),
        { codec ("NBReason", NBReason{ 101, 'o', 1, "x", "", "", "" }) } },
      { "ExplanationThreeCharsThenPad",
        hex ("00 00 00 01 00 00 00 02 | 63 6C 74 00 | 00 00 00 01 00 00 00 00"
             "00 00 00 03 | 00 00 00 04 | 00 00 00 00"),
        hex ("01 00 00 00 02 00 00 00 | 63 6C 74 00 | 01 00 00 00 00 00 00 00"
             "03 00 00 00 | 04 00 00 00 | 00 00 00 00"),
        { codec ("NBAlmExp",
                 NBAlmExp{ AlmInfo{ 1, 2 }, 'c', 'l', 't', "", 3, 4, NBReasonSeq () }) } },
      { "Knowledge",
        hex ("00 00 00 01 00 00 00 02 | 00 00 00 02 6B 00"),
        hex ("01 00 00 00 02 00 00 00 | 02 00 00 00 6B 00"),
        { codec ("NBAlmKnowlg", NBAlmKnowlg{ AlmInfo{ 1, 2 }, "k" }) } },

      { "DefaultStatisticsFilter",
        hex ("00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05"
             "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
             "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"),
        hex ("01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00"
             "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
             "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"),
        { codec ("NBStatFilter", with_distinct_times (NBStatFilter ())) } },
      { "DefaultStatisticsResult",
        hex ("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"),
        hex ("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"),
        { codec ("NBStatResult", NBStatResult ()) } },
      { "StatisticsItemTwelveOctets",
        hex ("41 42 43 44 45 46 47 48 49 4A 4B 4C"),
        hex ("41 42 43 44 45 46 47 48 49 4A 4B 4C"),
        { codec ("StatItem", letters ()) } },

      { "ObjectName",
        hex ("00 00 00 04 6E 65 31 00"),
        hex ("04 00 00 00 6E 65 31 00"),
        { codec ("MOInfo", MOInfo{ "ne1" }) } },
      { "DefaultObjectName",
        hex ("00 00 00 01 00"),
        hex ("01 00 00 00 00"),
        { codec ("MOInfo", MOInfo ()) } },
      { "FieldMapPadsBeforeInnerLongs",
        hex ("00 00 00 02 66 00 00 00 | 00 00 00 02 | 00 00 00 01 | 00 00 00 02 61 00 00 00"
             "00 00 00 02 | 00 00 00 02 62 00"),
        hex ("02 00 00 00 66 00 00 00 | 02 00 00 00 | 01 00 00 00 | 02 00 00 00 61 00 00 00"
             "02 00 00 00 | 02 00 00 00 62 00"),
        { codec ("FMIDMAPs", sample_map ("f")) } },

      { "ErrorWithSerialNumbers",
        hex ("00 00 00 05 | 00 00 00 02 | 00 00 00 0A | 00 00 00 0B"),
        hex ("05 00 00 00 | 02 00 00 00 | 0A 00 00 00 | 0B 00 00 00"),
        { codec ("AlarmOperateErrInfo",
                 AlarmOperateErrInfo{ 5, seq<LGSeq, CORBA::Long> ({ 10, 11 }) }) } },
      { "GroupReasonExplained",
        hex ("00 00 00 01 00 00 00 02 | 00 00 00 02 65 00 00 00 | 00 00 00 01 00"),
        hex ("01 00 00 00 02 00 00 00 | 02 00 00 00 65 00 00 00 | 01 00 00 00 00"),
        { codec ("GroupReasonExp", GroupReasonExp{ 1, 2, "e", "" }) } },
      { "FilterConditionList",
        hex ("00 00 00 01 | 00 00 00 09 | 00 00 00 00"),
        hex ("01 00 00 00 | 09 00 00 00 | 00 00 00 00"),
        { codec ("FilterCondSeq",
                 seq<FilterCondSeq, FilterCond> ({ FilterCond{ 9, SeqParamList () } })) } },
      { "ParameterWithCommonStringList",
        hex (
          "00 00 00 02 70 00 00 00 | 00 00 00 02 | 00 00 00 02 78 00 00 00 | 00 00 00 03 79 7A 00"),
        hex (
          "02 00 00 00 70 00 00 00 | 02 00 00 00 | 02 00 00 00 78 00 00 00 | 03 00 00 00 79 7A 00"),
        { codec ("Param", sample_param ("p")) } },
      { "DefaultParameter",
        hex ("00 00 00 01 00 00 00 00 | 00 00 00 00"),
        hex ("01 00 00 00 00 00 00 00 | 00 00 00 00"),
        { codec ("Param", Param ()) } },
    };
    return all;
  }

  // Adds nothing to the GoogleTest base; it exists to bind the parameter type for TEST_P and the
  // instantiation below.
  class WireFormat : public ::testing::TestWithParam<WireCase>
  {
  };

  // For each codec of the row, writing is checked once against the native literal, then reading is
  // checked from both literals. The literal of the foreign order is thus tested through extraction
  // only.
  TEST_P (WireFormat, WritesNativeLiteralAndReadsBothByteOrders)
  {
    const WireCase &c = GetParam ();
    const Octets &native = native_is_big_endian () ? c.big : c.little;
    for (const Codec &k : c.codecs)
      {
        SCOPED_TRACE (k.type);
        bool ok = false;
        Octets written = k.write (ok);
        // Not fatal, so that the octets written are still compared and shown when encoding reports
        // failure.
        EXPECT_TRUE (ok);
        EXPECT_EQ (dump (written), dump (native));

        for (int order : { ACE_CDR::BYTE_ORDER_BIG_ENDIAN, ACE_CDR::BYTE_ORDER_LITTLE_ENDIAN })
          {
            SCOPED_TRACE (order == ACE_CDR::BYTE_ORDER_BIG_ENDIAN ? "big-endian input"
                                                                  : "little-endian input");
            // Starts at a value other than the expected 0, so the last check can pass only if
            // reread has stored a real count.
            std::size_t left = 1;
            std::optional<Octets> again =
              k.reread (order == ACE_CDR::BYTE_ORDER_BIG_ENDIAN ? c.big : c.little, order, left);
            // Fatal, because the next line dereferences the optional. A failure here leaves the
            // test body, so the remaining byte order and codecs of this row are not tried.
            ASSERT_TRUE (again.has_value ());
            EXPECT_EQ (dump (*again), dump (native));
            EXPECT_EQ (left, 0u);
          }
      }
  }

  INSTANTIATE_TEST_SUITE_P (Types, WireFormat, ::testing::ValuesIn (cases ()),
                            [] (const ::testing::TestParamInfo<WireCase> &info) {
                              return std::string (info.param.name);
                            });

  // The 24 time longs of the external alarm form go in table order: element occurrence
  // first, server clearing last. They start at octet 64 when every string is empty.
  TEST (ExternalAlarmRecordWire, TimeGroupsInTableOrder)
  {
    // The strings and lists are not assigned, and the offsets used below depend on their being
    // empty.
    Tovufm::ExternalAlarmRecord r;
    r.csn = r.neType = r.devCsn = r.id = 0;
    // The letter x is 78 in the output, which sets these chars apart from the zero octets of NULs
    // and padding around them.
    r.category = r.type = r.level = r.isCleared = r.isAcked = 'x';
    // The order of this table is the expected wire order, whatever the order of declaration in the
    // struct. Pointers to members let one loop fill the fields in that order.
    CORBA::Long Tovufm::ExternalAlarmRecord::*const times[] = {
      &Tovufm::ExternalAlarmRecord::lNEOccurDate,   &Tovufm::ExternalAlarmRecord::lNEOccurTime,
      &Tovufm::ExternalAlarmRecord::lNEOtTimeZone,  &Tovufm::ExternalAlarmRecord::lNEOtDSTOffset,
      &Tovufm::ExternalAlarmRecord::lSvrOccurDate,  &Tovufm::ExternalAlarmRecord::lSvrOccurTime,
      &Tovufm::ExternalAlarmRecord::lSvrOtTimeZone, &Tovufm::ExternalAlarmRecord::lSvrOtDSTOffset,
      &Tovufm::ExternalAlarmRecord::lNEAckDate,     &Tovufm::ExternalAlarmRecord::lNEAckTime,
      &Tovufm::ExternalAlarmRecord::lNEAtTimeZone,  &Tovufm::ExternalAlarmRecord::lNEAtDSTOffset,
      &Tovufm::ExternalAlarmRecord::lSvrAckDate,    &Tovufm::ExternalAlarmRecord::lSvrAckTime,
      &Tovufm::ExternalAlarmRecord::lSvrAtTimeZone, &Tovufm::ExternalAlarmRecord::lSvrAtDSTOffset,
      &Tovufm::ExternalAlarmRecord::lNEClearDate,   &Tovufm::ExternalAlarmRecord::lNEClearTime,
      &Tovufm::ExternalAlarmRecord::lNECtTimeZone,  &Tovufm::ExternalAlarmRecord::lNECtDSTOffset,
      &Tovufm::ExternalAlarmRecord::lSvrClearDate,  &Tovufm::ExternalAlarmRecord::lSvrClearTime,
      &Tovufm::ExternalAlarmRecord::lSvrCtTimeZone, &Tovufm::ExternalAlarmRecord::lSvrCtDSTOffset,
    };
    // Counting up from 10 hex gives the 24 fields the values 10 to 27 hex, none of them zero or
    // repeated, so a misplaced field shows by its number.
    CORBA::Long value = 0x10;
    for (auto field : times)
      r.*field = value++;

    bool ok = false;
    Octets written = encode (r, &ok);
    // The size must be settled before the slices below are taken, as they index up to octet 160.
    // From there, operatorName ends at 165, ClearOperatorName runs from 168 to 173, the empty
    // paras count from 176 to 180 and extendInfo from 180 to 185.
    ASSERT_TRUE (ok);
    // csn, category + pad, fdn, moName, neType, neFdn, neName, devCsn, id, alarmName, four
    // chars + pad; then the times; then operatorName, ClearOperatorName, paras, extendInfo.
    ASSERT_EQ (written.size (), 185u);
    Octets times_native =
      native_is_big_endian ()
        ? hex ("00 00 00 10 00 00 00 11 00 00 00 12 00 00 00 13 00 00 00 14 00 00 00 15"
               "00 00 00 16 00 00 00 17 00 00 00 18 00 00 00 19 00 00 00 1A 00 00 00 1B"
               "00 00 00 1C 00 00 00 1D 00 00 00 1E 00 00 00 1F 00 00 00 20 00 00 00 21"
               "00 00 00 22 00 00 00 23 00 00 00 24 00 00 00 25 00 00 00 26 00 00 00 27")
        : hex ("10 00 00 00 11 00 00 00 12 00 00 00 13 00 00 00 14 00 00 00 15 00 00 00"
               "16 00 00 00 17 00 00 00 18 00 00 00 19 00 00 00 1A 00 00 00 1B 00 00 00"
               "1C 00 00 00 1D 00 00 00 1E 00 00 00 1F 00 00 00 20 00 00 00 21 00 00 00"
               "22 00 00 00 23 00 00 00 24 00 00 00 25 00 00 00 26 00 00 00 27 00 00 00");
    // 24 longs of 4 octets take 96, hence the range from 64 up to 160. Adding or removing a time
    // moves the end, the total size and both literals.
    EXPECT_EQ (dump (Octets (written.begin () + 64, written.begin () + 160)), dump (times_native));
    // The octets just before the times: the NUL that ends the empty alarmName at 56, then type,
    // level, isCleared and isAcked at 57 to 60, then three octets of padding up to 64.
    EXPECT_EQ (dump (Octets (written.begin () + 56, written.begin () + 64)),
               dump (hex ("00 78 78 78 78 00 00 00")));
  }
}
