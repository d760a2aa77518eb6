// The sequence idioms of TAO programs: get_buffer () without an argument on a sequence the
// program may write (the buffer to fill in place, orphan = false), and the const element
// proxy of string sequences (seq[i].in () on a const sequence).
#include "CdrOctets.h"
#include "TovufmC.h"
#include "tao/StringSeqC.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST (SequenceIdioms, GetBufferWithoutAnArgumentIsTheWritableBuffer)
{
  Tovufm::LGSeq ids (3);
  ids.length (3);
  CORBA::Long *buffer = ids.get_buffer ();
  ASSERT_NE (buffer, nullptr);
  for (CORBA::Long i = 0; i != 3; ++i)
    buffer[i] = 10 + i;
  EXPECT_EQ (ids[2], 12);
  EXPECT_TRUE (ids.release ()); // still the sequence's own

  const Tovufm::LGSeq &read_only = ids;
  EXPECT_EQ (read_only.get_buffer (), buffer);
}

TEST (SequenceIdioms, AnEmptySequenceHasNoBufferToGive)
{
  Tovufm::LGSeq empty;
  EXPECT_EQ (empty.get_buffer (), nullptr);
  EXPECT_FALSE (empty.release ());

  // With room promised but no buffer yet, the buffer is made then.
  Tovufm::LGSeq room (4, 0, nullptr, false);
  CORBA::Long *made = room.get_buffer ();
  ASSERT_NE (made, nullptr);
  EXPECT_TRUE (room.release ());
  EXPECT_EQ (room.get_buffer (), made);
}

namespace
{
  /// What TAO programs do with an element of a const string sequence.
  template <typename Sequence, typename charT>
  void read_through_const_elements (const Sequence &seq, const charT *first, const charT *second)
  {
    ASSERT_EQ (seq.length (), 2u);
    const charT *in = seq[0].in ();
    EXPECT_EQ (in, seq.get_buffer ()[0]); // the slot itself, not a copy
    EXPECT_EQ (
      std::char_traits<charT>::compare (in, first, std::char_traits<charT>::length (first) + 1), 0);
    const charT *converted = seq[1];
    EXPECT_EQ (std::char_traits<charT>::compare (converted, second,
                                                 std::char_traits<charT>::length (second) + 1),
               0);
    typename Sequence::const_subscript_type element = seq[1];
    EXPECT_EQ (element.in (), converted);
  }
}

TEST (SequenceIdioms, ConstStringElementsAreProxiesWithIn)
{
  Tovufm::ASSeq names;
  names.length (2);
  names[0] = "first";
  names[1] = CORBA::string_dup ("second");
  read_through_const_elements (names, "first", "second");
  const Tovufm::ASSeq &read_only = names;
  EXPECT_STREQ (read_only[0].in (), "first");
  EXPECT_EQ (std::strcmp (read_only[1], "second"), 0);
  // A const element read after the slot changed sees the new string.
  auto element = read_only[0];
  names[0] = "changed";
  EXPECT_STREQ (element.in (), "changed");

  TAO::unbounded_basic_string_sequence<CORBA::WChar> wide;
  wide.length (2);
  wide[0] = L"eins";
  wide[1] = L"zwei";
  read_through_const_elements (wide, L"eins", L"zwei");
}

TEST (SequenceIdioms, CorbaStringSeqIsAStringListOnTheWire)
{
  CORBA::StringSeq names (2);
  names.length (2);
  names[0] = "ab";
  names[1] = CORBA::string_dup ("");
  const CORBA::StringSeq &read_only = names;
  EXPECT_STREQ (read_only[0].in (), "ab");

  TAO_OutputCDR out;
  ASSERT_TRUE (out << names);
  EXPECT_EQ (tovufm_test::octets_of (out),
             tovufm_test::hex ("02 00 00 00 | 03 00 00 00 61 62 00 | 00 | 01 00 00 00 00"));

  const struct
  {
    const char *octets;
    int byte_order;
  } encodings[] = { { "00 00 00 02 | 00 00 00 03 61 62 00 | 00 | 00 00 00 01 00",
                      ACE_CDR::BYTE_ORDER_BIG_ENDIAN },
                    { "02 00 00 00 | 03 00 00 00 61 62 00 | 00 | 01 00 00 00 00",
                      ACE_CDR::BYTE_ORDER_LITTLE_ENDIAN } };
  for (const auto &e : encodings)
    {
      SCOPED_TRACE (e.byte_order);
      tovufm_test::InputOver in (tovufm_test::hex (e.octets), e.byte_order);
      CORBA::StringSeq_var decoded = new CORBA::StringSeq;
      ASSERT_TRUE (in.cdr () >> decoded.inout ());
      ASSERT_EQ (decoded->length (), 2u);
      EXPECT_STREQ (decoded[0].in (), "ab");
      EXPECT_STREQ (decoded[1].in (), "");
    }
  // A count beyond the octets left leaves the target as it was.
  tovufm_test::InputOver cut (tovufm_test::hex ("00 00 00 09 | 00 00 00 03 61 62 00"),
                              ACE_CDR::BYTE_ORDER_BIG_ENDIAN);
  EXPECT_FALSE (cut.cdr () >> names);
  EXPECT_EQ (names.length (), 2u);
}
