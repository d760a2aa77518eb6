// Module values inside the Any of a statistics node: the node's octets with a StatItem in
// its Any, and nodes that come back from a stream holding their values encoded until they
// are extracted.
#include "TovufmC.h"
#include "CdrOctets.h"
#include "FixtureValues.h"

#include <gtest/gtest.h>

#include <string>

using fixture_values::make;
using fixture_values::mismatch;
using tovufm_test::chars;
using tovufm_test::hex;
using tovufm_test::Octets;
using tovufm_test::operator+;

namespace
{
  template <class T> Octets encode (const T &value)
  {
    // Octets that the stream merely skips for alignment keep what the buffer held, so it starts as
    // zeros to match the literal. It has 256 * 8 = 2048 octets, against the 280 expected for a
    // node with a StatItem.
    std::vector<std::uint64_t> storage (256, 0);
    TAO_OutputCDR cdr (reinterpret_cast<char *> (storage.data ()),
                       storage.size () * sizeof (std::uint64_t));
    // EXPECT rather than ASSERT, which can only be used in a function returning void.
    EXPECT_TRUE (cdr << value);
    return tovufm_test::octets_of (cdr);
  }

  template <class T> void write_and_read (const T &in, T &out)
  {
    TAO_OutputCDR cdr;
    ASSERT_TRUE (cdr << in);
    TAO_InputCDR input (cdr);
    ASSERT_TRUE (input >> out);
    EXPECT_EQ (input.length (), 0u);
  }

  // Each member gets its own letter, in the order of the type code's member list, so a swapped or
  // missing member shows in "abcdefghijkl".
  Tovufm::StatItem letters ()
  {
    Tovufm::StatItem item;
    item.NEFDN = 'a';
    item.FDN = 'b';
    item.NEType = 'c';
    item.AlarmName = 'd';
    item.AlarmLevel = 'e';
    item.AlarmType = 'f';
    item.Category = 'g';
    item.Status = 'h';
    item.Day = 'i';
    item.Hour = 'j';
    item.LinkFDN = 'k';
    item.LinkType = 'l';
    return item;
  }
}

// Of the 280 octets, 4 are the character and its padding, 8 the kind and the length, 256 the type
// code's block and 12 the letters. The count before a name includes its ending zero: NEFDN has 5 +
// 1 = 6, followed by two zeros up to a multiple of four. Renaming a member can therefore change
// its count, its padding and the 256.
TEST (StatisticsNodeAnyTest, NodeWithAStatItemIsItsCharacterTheTypeCodeAndTwelveOctets)
{
  Tovufm::StatItemNode node;
  node.type = '\x01';
  node.statItem <<= letters ();

  const Octets expected =
    hex ("01 | 00 00 00")                             // type, alignment
    + hex ("0F 00 00 00 | 00 01 00 00 | 01 00 00 00") // struct, 256 octets, LE
    + hex ("18 00 00 00") + chars ("IDL:Tovufm/StatItem:1.0") + hex ("00") + hex ("09 00 00 00")
    + chars ("StatItem") + hex ("00 | 00 00 00")
    + hex ("0C 00 00 00") // twelve members, each char (9)
    + hex ("06 00 00 00") + chars ("NEFDN") + hex ("00 | 00 00 | 09 00 00 00") + hex ("04 00 00 00")
    + chars ("FDN") + hex ("00 | 09 00 00 00") + hex ("07 00 00 00") + chars ("NEType")
    + hex ("00 | 00 | 09 00 00 00") + hex ("0A 00 00 00") + chars ("AlarmName")
    + hex ("00 | 00 00 | 09 00 00 00") + hex ("0B 00 00 00") + chars ("AlarmLevel")
    + hex ("00 | 00 | 09 00 00 00") + hex ("0A 00 00 00") + chars ("AlarmType")
    + hex ("00 | 00 00 | 09 00 00 00") + hex ("09 00 00 00") + chars ("Category")
    + hex ("00 | 00 00 00 | 09 00 00 00") + hex ("07 00 00 00") + chars ("Status")
    + hex ("00 | 00 | 09 00 00 00") + hex ("04 00 00 00") + chars ("Day") + hex ("00 | 09 00 00 00")
    + hex ("05 00 00 00") + chars ("Hour") + hex ("00 | 00 00 00 | 09 00 00 00")
    + hex ("08 00 00 00") + chars ("LinkFDN") + hex ("00 | 09 00 00 00") + hex ("09 00 00 00")
    + chars ("LinkType") + hex ("00 | 00 00 00 | 09 00 00 00") + chars ("abcdefghijkl");
  // Checks the literal by itself first, so that a slip in typing it is not taken for an encoding
  // error.
  ASSERT_EQ (expected.size (), 280u);
  ASSERT_EQ (ACE_CDR_BYTE_ORDER, 1) << "the literal is the little-endian one";
  EXPECT_EQ (encode (node), expected);
}

TEST (StatisticsNodeAnyTest, NodeReadBackGivesItsStatItemOnlyAsAStatItem)
{
  Tovufm::StatItemNode node;
  node.type = 'S';
  node.statItem <<= letters ();
  Tovufm::StatItemNode back;
  write_and_read (node, back);

  EXPECT_EQ (back.type, 'S');
  const Tovufm::NBStatResult *result = nullptr;
  // The wrong type is asked for first, while the value is still encoded; the refusal must leave it
  // ready for the StatItem extraction.
  EXPECT_FALSE (back.statItem >>= result);
  const Tovufm::StatItem *item = nullptr;
  ASSERT_TRUE (back.statItem >>= item);
  EXPECT_EQ (std::string (&item->NEFDN, 12), "abcdefghijkl");
}

TEST (StatisticsNodeAnyTest, ItemResultCarriesFourKindsOfContent)
{
  Tovufm::ItemResult result;
  result.Item1s.type = '1';
  result.Item1s.statItem <<= letters ();
  result.Item2s.type = '2';
  result.Item2s.statItem <<= make<Tovufm::LGSeq> ("any.LGSeq");
  result.Item3s.type = '3';
  result.Item3s.statItem <<= make<Tovufm::AlmInfo> ("any.AlmInfo");
  // Item4s.statItem stays empty on purpose. An empty Any can travel because no value follows
  // tk_null; it arrives as tk_null again and gives out nothing.
  result.Item4s.type = '4';

  // Through an Any of its own, so the node Anys travel nested in another Any.
  CORBA::Any outer;
  outer <<= result;
  TAO_OutputCDR cdr;
  ASSERT_TRUE (cdr << outer);
  TAO_InputCDR input (cdr);
  CORBA::Any arrived;
  ASSERT_TRUE (input >> arrived);
  const Tovufm::ItemResult *back = nullptr;
  // This decodes the outer value only; the Anys inside it stay encoded until their own extractions
  // below. back and the pointers taken through it belong to arrived, which has to outlive them.
  ASSERT_TRUE (arrived >>= back);

  EXPECT_EQ (
    std::string ({ back->Item1s.type, back->Item2s.type, back->Item3s.type, back->Item4s.type }),
    "1234");
  const Tovufm::StatItem *item = nullptr;
  ASSERT_TRUE (back->Item1s.statItem >>= item);
  EXPECT_EQ (std::string (&item->NEFDN, 12), "abcdefghijkl");
  const Tovufm::LGSeq *longs = nullptr;
  ASSERT_TRUE (back->Item2s.statItem >>= longs);
  EXPECT_EQ ("", mismatch (*longs, "any.LGSeq"));
  const Tovufm::AlmInfo *info = nullptr;
  ASSERT_TRUE (back->Item3s.statItem >>= info);
  EXPECT_EQ ("", mismatch (*info, "any.AlmInfo"));
  EXPECT_EQ (back->Item4s.statItem._tao_get_typecode ()->kind (), CORBA::tk_null);
  const Tovufm::StatItem *nothing = nullptr;
  EXPECT_FALSE (back->Item4s.statItem >>= nothing);
}
