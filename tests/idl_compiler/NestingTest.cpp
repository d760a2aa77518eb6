// Arrays and sequences inside each other and inside unions, and sequences of type codes:
// the mapping's forms, CDR as literal octets in both byte orders, refusal of bad input,
// type codes and Anys through a stream.
#include "NestingC.h"

#include "CdrHelpers.h"
#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/AnyTypeCode/TypeCode_Constants.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace tovufm_test;
using namespace idl_test;

namespace
{
  // Fills only the first sequence of the arrays shorts and columns. Their second ones stay empty,
  // so the encoding has to carry a zero count for each, and expect_holder can tell an empty
  // sequence from one that was skipped.
  Nesting::Holder holder ()
  {
    Nesting::Holder h;
    h.shorts[0].length (1);
    h.shorts[0][0] = 1;
    h.pairs.length (1);
    h.pairs[0][0] = 2;
    h.pairs[0][1] = 3;
    h.inline_words.length (1);
    h.inline_words[0][0] = "a";
    h.inline_words[0][1] = "b";
    h.columns[0].length (1);
    h.columns[0][0] = 4;
    return h;
  }

  // Each ASSERT on a length guards the indexing after it. A failed ASSERT leaves this function
  // only and the calling test goes on, which is also why the function has to return void.
  void expect_holder (const Nesting::Holder &h)
  {
    ASSERT_EQ (1U, h.shorts[0].length ());
    EXPECT_EQ (1, h.shorts[0][0]);
    EXPECT_EQ (0U, h.shorts[1].length ());
    ASSERT_EQ (1U, h.pairs.length ());
    EXPECT_EQ (3, h.pairs[0][1]);
    ASSERT_EQ (1U, h.inline_words.length ());
    EXPECT_STREQ ("b", h.inline_words[0][1].in ());
    ASSERT_EQ (1U, h.columns[0].length ());
    EXPECT_EQ (4, h.columns[0][0]);
    EXPECT_EQ (0U, h.columns[1].length ());
  }

  // shorts[0], shorts[1] | pairs | inline_words | lists[0], lists[1]
  const char *const holder_le = "01 00 00 00 01 00 | 00 00 00 00 00 00"
                                "| 01 00 00 00 02 00 00 00 03 00 00 00"
                                "| 01 00 00 00 02 00 00 00 61 00 00 00 02 00 00 00 62 00"
                                "| 00 00 01 00 00 00 04 00 00 00 00 00 00 00";
  // Same layout as holder_le, with counts, numbers and string lengths turned round; characters and
  // padding stay in place. The short 1 ends at offset 6, so two zero octets bring the count of
  // shorts[1] to offset 8. Each string length includes the terminating nul, so "a" is written with
  // length 2 and then padded by two octets before the next length.
  const char *const holder_be = "00 00 00 01 00 01 | 00 00 00 00 00 00"
                                "| 00 00 00 01 00 00 00 02 00 00 00 03"
                                "| 00 00 00 01 00 00 00 02 61 00 00 00 00 00 00 02 62 00"
                                "| 00 00 00 00 00 01 00 00 00 04 00 00 00 00";

  // No discriminator is set here: the modifier called in each case selects its member, and
  // expect_choice later checks _d against the same number. A number outside 1 to 5 gives a
  // default-constructed union.
  Nesting::Choice choice_of (CORBA::Short member)
  {
    Nesting::Choice c;
    switch (member)
      {
      case 1:
        {
          const CORBA::Short cells[3] = { 5, 6, 7 };
          c.cells (cells);
          break;
        }
      case 2:
        {
          const Nesting::Pair two = { 8, 9 };
          c.two (two);
          break;
        }
      case 3:
        {
          Nesting::Choice::_names_seq names;
          names.length (1);
          // The sequence element takes over the string it is given as a char *, so it gets a fresh
          // duplicate, which it will free.
          names[0] = CORBA::string_dup ("a");
          c.names (names);
          break;
        }
      case 4:
        {
          Nesting::Choice::_grid grid;
          grid[0][0] = "b";
          grid[1][0] = "c";
          c.grid (grid);
          break;
        }
      case 5:
        {
          // rows[1] is left empty; it is the closing zero count in the octets of case 5.
          Nesting::Choice::_rows rows;
          rows[0].length (1);
          rows[0][0] = 10;
          c.rows (rows);
          break;
        }
      }
    return c;
  }

  struct ChoiceCase
  {
    CORBA::Short member;
    const char *le;
    const char *be;
  };

  // The discriminator takes two octets. The shorts of case 1 may follow at once at offset 2, while
  // the other members begin with a four-octet long, count or string length and so need two octets
  // of padding first. In case 5 the short 10 is padded the same way before the count of the second
  // row.
  const ChoiceCase choice_cases[] = {
    { 1, "01 00 | 05 00 06 00 07 00", "00 01 | 00 05 00 06 00 07" },
    { 2, "02 00 00 00 | 08 00 00 00 09 00 00 00", "00 02 00 00 | 00 00 00 08 00 00 00 09" },
    { 3, "03 00 00 00 | 01 00 00 00 02 00 00 00 61 00",
      "00 03 00 00 | 00 00 00 01 00 00 00 02 61 00" },
    { 4, "04 00 00 00 | 02 00 00 00 62 00 00 00 02 00 00 00 63 00",
      "00 04 00 00 | 00 00 00 02 62 00 00 00 00 00 00 02 63 00" },
    { 5, "05 00 00 00 | 01 00 00 00 0a 00 00 00 | 00 00 00 00",
      "00 05 00 00 | 00 00 00 01 00 0a 00 00 | 00 00 00 00" },
  };

  // The discriminator is asserted first, because reading a member that is not the active one is
  // not allowed. Where a member has several elements the last is looked at too or alone: finding 7
  // in cells()[2] means that the two shorts before it were read at their right width.
  void expect_choice (CORBA::Short member, const Nesting::Choice &c)
  {
    ASSERT_EQ (member, c._d ());
    switch (member)
      {
      case 1:
        EXPECT_EQ (7, c.cells ()[2]);
        break;
      case 2:
        EXPECT_EQ (9, c.two ()[1]);
        break;
      case 3:
        ASSERT_EQ (1U, c.names ().length ());
        EXPECT_STREQ ("a", c.names ()[0]);
        break;
      case 4:
        EXPECT_STREQ ("b", c.grid ()[0][0].in ());
        EXPECT_STREQ ("c", c.grid ()[1][0].in ());
        break;
      case 5:
        ASSERT_EQ (1U, c.rows ()[0].length ());
        EXPECT_EQ (10, c.rows ()[0][0]);
        EXPECT_EQ (0U, c.rows ()[1].length ());
        break;
      }
  }
}

TEST (NestingForms, TypesOfTheMapping)
{
  static_assert (std::is_same<Nesting::Choice::_cells, CORBA::Short[3]>::value, "");
  // The expression inside decltype is never evaluated, so no union is built and no inactive member
  // is read; only the accessor's return type counts.
  static_assert (std::is_same<decltype (Nesting::Choice ().cells ()), CORBA::Short *>::value,
                 "an array member's accessor gives its slice");
  static_assert (std::is_same<decltype (Nesting::Choice ().two ()), CORBA::Long *>::value, "");
  // A slice drops the first dimension: the grid has two rows of one string, so its slice is a row
  // of one string manager.
  static_assert (std::is_same<Nesting::Choice::_grid_slice, TAO::String_Manager[1]>::value, "");
  static_assert (std::is_same<Nesting::Choice::_rows_slice, Nesting::Choice::_rows_seq>::value, "");
  static_assert (std::is_same<Nesting::Holder::_shorts_slice, Nesting::Holder::_shorts_seq>::value,
                 "");
  static_assert (std::is_same<decltype (Nesting::PairSeq ()[0]), Nesting::Pair &>::value,
                 "a sequence of arrays gives the array, which decays to its slice");
  static_assert (std::is_same<Nesting::TypeCodeSeq::value_type, CORBA::TypeCode_ptr>::value, "");
}

TEST (NestingForms, UnionArrayMembersAreCopiedDeep)
{
  Nesting::Choice a = choice_of (4);
  Nesting::Choice b (a);
  // Writes through the copy's accessor. Had the two unions shared the strings, a would now read
  // "changed" as well.
  b.grid ()[0][0] = "changed";
  EXPECT_STREQ ("b", a.grid ()[0][0].in ());
  Nesting::Choice c = choice_of (1);
  c = a;
  EXPECT_EQ (4, c._d ());
  EXPECT_STREQ ("c", c.grid ()[1][0].in ());
  // The getter returns a pointer into the union's own storage, so source and target are the same
  // array. A modifier that released the old strings before copying the new ones would read freed
  // memory here.
  c.grid (c.grid ());
  EXPECT_STREQ ("c", c.grid ()[1][0].in ()) << "a member set to its own value keeps it";
  // From here the active member changes from strings to longs and then to shorts, so each
  // assignment has to drop the old member and take on the new discriminator.
  c = choice_of (2);
  EXPECT_EQ (9, c.two ()[1]);
  c = choice_of (1);
  c.cells ()[0] = 4;
  EXPECT_EQ (4, c.cells ()[0]) << "the getter gives the member's array to write into";
  EXPECT_EQ (6, c.cells ()[1]);
}

TEST (NestingForms, AnonymousSequencesHaveVarAndOut)
{
  // The _var takes ownership of the new sequence and deletes it. Copying a _var below copies the
  // sequence too, so "y" written through words must not show in copy.
  Nesting::Holder::_inline_words_seq_var words = new Nesting::Holder::_inline_words_seq;
  words->length (1);
  words[0][1] = "x";
  Nesting::Holder::_inline_words_seq_var copy (words);
  words[0][1] = "y";
  EXPECT_STREQ ("x", copy[0][1].in ());
  Nesting::Choice::_names_seq_var names;
  Nesting::Choice::_names_seq_out out (names);
  // The out object passes the new sequence on to names, which then owns it. The union is a
  // temporary that lives until the end of this statement, long enough for its names to be copied.
  out = new Nesting::Choice::_names_seq (choice_of (3).names ());
  EXPECT_STREQ ("a", names[0].in ());
}

TEST (NestingForms, SequencesOfArrays)
{
  Nesting::PairSeq pairs;
  pairs.length (2);
  pairs[1][0] = 5;
  // Points into the sequence's own buffer, so it is used before the length changes below, which
  // may move the elements.
  Nesting::Pair_slice *slice = pairs[1];
  EXPECT_EQ (5, slice[0]);
  Nesting::PairSeq copy (pairs);
  pairs[1][0] = 6;
  EXPECT_EQ (5, copy[1][0]) << "copies are deep";
  // Index 1 held 6 before the cut. Growing back to 2 must show zeros there and not the old value,
  // even if the buffer was kept.
  pairs.length (1);
  pairs.length (2);
  EXPECT_EQ (0, pairs[1][0]) << "a dropped array is reset";
  // Growing to 40 must give zeroed arrays up to the last one; the assignment after it then has to
  // shrink the sequence to the two arrays of copy.
  pairs.length (40);
  EXPECT_EQ (0, pairs[39][1]);
  pairs = copy;
  EXPECT_EQ (2U, pairs.length ());
  EXPECT_EQ (5, pairs[1][0]);

  Nesting::WordsSeq words;
  words.length (2);
  words[1][1] = "w";
  // The bound is 2. A longer length is refused before anything changes, so the length and the
  // string at [1][1] survive the exception.
  EXPECT_THROW (words.length (3), CORBA::BAD_PARAM);
  EXPECT_EQ (2U, words.length ());
  EXPECT_STREQ ("w", Nesting::WordsSeq (words)[1][1].in ());
}

TEST (NestingForms, SequencesOfTypeCodesCountTheirElements)
{
  Nesting::TypeCodeSeq codes;
  codes.length (2);
  EXPECT_EQ (nullptr, codes[1].in ()) << "new slots are nil";
  // The element takes over the reference it is given. The type code constants keep their own, so
  // each is duplicated first; otherwise the sequence would release a count it does not own.
  codes[0] = CORBA::TypeCode::_duplicate (CORBA::_tc_long);
  codes[1] = CORBA::TypeCode::_duplicate (Nesting::_tc_Pair);
  Nesting::TypeCodeSeq copy (codes);
  // Drops the references held by codes. The copy stays usable only if copying took a count of its
  // own for each element.
  codes.length (0);
  ASSERT_EQ (2U, copy.length ());
  EXPECT_TRUE (copy[1]->equal (Nesting::_tc_Pair));
}

TEST (NestingCdr, UnionArrayAndSequenceMembersInBothByteOrders)
{
  for (const ChoiceCase &c : choice_cases)
    {
      SCOPED_TRACE (c.member);
      // Encoding is compared with the little-endian octets alone; decoding covers both orders.
      EXPECT_EQ (hex (c.le), encode (choice_of (c.member)));
      const Encoded cases[] = {
        { "big endian", big_endian, hex (c.be) },
        { "little endian", little_endian, hex (c.le) },
      };
      expect_decoded<Nesting::Choice> (
        cases, [&c] (const Nesting::Choice &u) { expect_choice (c.member, u); });
    }
}

TEST (NestingCdr, ArraysOfSequencesAndSequencesOfArraysInBothByteOrders)
{
  EXPECT_EQ (hex (holder_le), encode (holder ()));
  const Encoded cases[] = {
    { "big endian", big_endian, hex (holder_be) },
    { "little endian", little_endian, hex (holder_le) },
  };
  expect_decoded<Nesting::Holder> (cases, expect_holder);

  Nesting::Lists lists;
  lists[1].length (2);
  lists[1][0] = 0;
  lists[1][1] = -1;
  // An array passed as such decays to a pointer to its slice, so the _forany wrapper tells the
  // stream which array type is meant. The octets are count 0 for lists[0], then count 2, 0 and -1
  // for lists[1]; the array itself has no count.
  EXPECT_EQ (hex ("00 00 00 00 02 00 00 00 00 00 00 00 ff ff ff ff"),
             encode (Nesting::Lists_forany (lists)));

  const Encoded words[] = {
    { "big endian", big_endian, hex ("00 00 00 01 00 00 00 02 61 00 00 00 00 00 00 02 62 00") },
    { "little endian", little_endian,
      hex ("01 00 00 00 02 00 00 00 61 00 00 00 02 00 00 00 62 00") },
  };
  expect_decoded<Nesting::WordsSeq> (words, [] (const Nesting::WordsSeq &w) {
    ASSERT_EQ (1U, w.length ());
    EXPECT_STREQ ("a", w[0][0].in ());
    EXPECT_STREQ ("b", w[0][1].in ());
  });
}

TEST (NestingCdr, BadInputIsRefusedAndLeavesTheTargetAsItWas)
{
  // The first count is 0x0fffffff with only four octets behind it. The second input promises two
  // pairs, 16 octets, and brings 8. The third brings 12, so the first pair is complete and the
  // second lacks its last long.
  struct Case
  {
    const char *name;
    Octets octets;
  } pairs[] = {
    { "count past the octets", hex ("ff ff ff 0f 01 00 00 00") },
    { "count of innermost elements past the octets", hex ("02 00 00 00 01 00 00 00 02 00 00 00") },
    { "second array cut short", hex ("02 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00") },
  };
  for (const Case &c : pairs)
    {
      SCOPED_TRACE (c.name);
      Nesting::PairSeq target;
      // A value set beforehand makes a partial read visible: after a refusal the length must still
      // be 1 and the element still 42, even where a whole pair had been read.
      target.length (1);
      target[0][1] = 42;
      EXPECT_FALSE (decode (c.octets, little_endian, target));
      ASSERT_EQ (1U, target.length ());
      EXPECT_EQ (42, target[0][1]);
    }

  Nesting::WordsSeq words;
  EXPECT_FALSE (decode (hex ("03 00 00 00 01 00 00 00 61 00 01 00 00 00 62 00 01 00 00 00 63 00"),
                        little_endian, words))
    << "a count beyond the bound";

  Nesting::Choice choice = choice_of (2);
  // Selects member 1 but brings two of its three shorts. The union must keep discriminator 2 and
  // its pair, so the new value may replace the old one only after the whole read succeeded.
  EXPECT_FALSE (decode (hex ("01 00 05 00 06 00"), little_endian, choice)) << "cut short";
  EXPECT_EQ (2, choice._d ()) << "a failed read leaves the union as it was";
  EXPECT_EQ (9, choice.two ()[1]);
}

TEST (NestingCdr, SequenceOfTypeCodes)
{
  Nesting::TypeCodeSeq codes;
  codes.length (2);
  codes[0] = CORBA::TypeCode::_duplicate (CORBA::_tc_long);
  codes[1] = CORBA::TypeCode::_duplicate (CORBA::_tc_string);
  // Count 2, then kind 3 for long, which has no parameters, then kind 0x12 for string followed by
  // its bound, where 0 means unbounded.
  const char *const le = "02 00 00 00 03 00 00 00 12 00 00 00 00 00 00 00";
  EXPECT_EQ (hex (le), encode (codes));
  const Encoded cases[] = {
    { "big endian", big_endian, hex ("00 00 00 02 00 00 00 03 00 00 00 12 00 00 00 00") },
    { "little endian", little_endian, hex (le) },
  };
  expect_decoded<Nesting::TypeCodeSeq> (cases, [] (const Nesting::TypeCodeSeq &back) {
    ASSERT_EQ (2U, back.length ());
    EXPECT_TRUE (back[0]->equal (CORBA::_tc_long));
    EXPECT_TRUE (back[1]->equal (CORBA::_tc_string));
  });
  Nesting::TypeCodeSeq target;
  // The first element is a valid long and only the second has kind 0xff; the target must still
  // stay empty and not keep the first.
  EXPECT_FALSE (decode (hex ("02 00 00 00 03 00 00 00 ff 00 00 00"), little_endian, target))
    << "an unknown kind";
  EXPECT_EQ (0U, target.length ());
}

TEST (NestingCdr, TypeCodeMembers)
{
  Nesting::Described d;
  d.code = CORBA::TypeCode::_duplicate (CORBA::_tc_long);
  d.codes.length (1);
  d.codes[0] = CORBA::TypeCode::_duplicate (CORBA::_tc_string);
  const char *const le = "03 00 00 00 | 01 00 00 00 12 00 00 00 00 00 00 00";
  EXPECT_EQ (hex (le), encode (d));
  const Encoded cases[] = {
    { "big endian", big_endian, hex ("00 00 00 03 | 00 00 00 01 00 00 00 12 00 00 00 00") },
    { "little endian", little_endian, hex (le) },
  };
  expect_decoded<Nesting::Described> (cases, [] (const Nesting::Described &back) {
    EXPECT_TRUE (back.code->equal (CORBA::_tc_long));
    ASSERT_EQ (1U, back.codes.length ());
    EXPECT_TRUE (back.codes[0]->equal (CORBA::_tc_string));
  });

  CORBA::Any any;
  any <<= d;
  TAO_OutputCDR out;
  ASSERT_TRUE (out << any);
  TAO_InputCDR in (out);
  CORBA::Any back;
  ASSERT_TRUE (in >> back);
  const Nesting::Described *extracted = nullptr;
  // The extracted pointer refers to a value owned by the Any, so it is valid only while back lives
  // and must not be deleted.
  ASSERT_TRUE (back >>= extracted);
  EXPECT_TRUE (extracted->codes[0]->equal (CORBA::_tc_string));
  CORBA::TypeCode_var member = Nesting::_tc_Described->member_type (0);
  EXPECT_EQ (CORBA::tk_TypeCode, member->kind ());
}

TEST (NestingTypeCodes, NestedArraysAndSequences)
{
  // A plain _ptr, as the constant is only borrowed. The results of member_type and content_type
  // are references the caller must release, hence the _var for each of them.
  CORBA::TypeCode_ptr choice = Nesting::_tc_Choice;
  ASSERT_EQ (6U, choice->member_count ());
  // Index 0 to 4 are the members with discriminators 1 to 5, in the same order as in choice_of.
  CORBA::TypeCode_var cells = choice->member_type (0);
  EXPECT_EQ (CORBA::tk_array, cells->kind ());
  EXPECT_EQ (3U, cells->length ());
  CORBA::TypeCode_var cell = cells->content_type ();
  EXPECT_EQ (CORBA::tk_short, cell->kind ());
  CORBA::TypeCode_var two = choice->member_type (1);
  EXPECT_TRUE (two->equal (Nesting::_tc_Pair));
  CORBA::TypeCode_var names = choice->member_type (2);
  EXPECT_EQ (CORBA::tk_sequence, names->kind ());
  CORBA::TypeCode_var name = names->content_type ();
  EXPECT_EQ (CORBA::tk_string, name->kind ());
  // A type code has one array level per dimension: the outer one has length 2, and its content is
  // again an array, of length 1.
  CORBA::TypeCode_var grid = choice->member_type (3);
  CORBA::TypeCode_var row = grid->content_type ();
  EXPECT_EQ (2U, grid->length ());
  EXPECT_EQ (CORBA::tk_array, row->kind ());
  EXPECT_EQ (1U, row->length ());
  CORBA::TypeCode_var rows = choice->member_type (4);
  CORBA::TypeCode_var row_seq = rows->content_type ();
  EXPECT_EQ (CORBA::tk_array, rows->kind ());
  EXPECT_EQ (CORBA::tk_sequence, row_seq->kind ());

  // The constant of a typedef is an alias, so the first content_type only reaches the sequence and
  // a second one is needed for its elements.
  CORBA::TypeCode_var pair_seq = Nesting::_tc_PairSeq->content_type ();
  EXPECT_EQ (CORBA::tk_sequence, pair_seq->kind ());
  CORBA::TypeCode_var pair = pair_seq->content_type ();
  EXPECT_TRUE (pair->equal (Nesting::_tc_Pair));
  CORBA::TypeCode_var words_seq = Nesting::_tc_WordsSeq->content_type ();
  // For a sequence, length gives the bound.
  EXPECT_EQ (2U, words_seq->length ());

  CORBA::TypeCode_var lists = Nesting::_tc_Lists->content_type ();
  EXPECT_EQ (CORBA::tk_array, lists->kind ());
  CORBA::TypeCode_var list = lists->content_type ();
  EXPECT_EQ (CORBA::tk_sequence, list->kind ());
  // The member's type is the anonymous array itself, with no alias around it, so one content_type
  // is enough to reach the sequence.
  CORBA::TypeCode_var shorts = Nesting::_tc_Holder->member_type (0);
  CORBA::TypeCode_var short_seq = shorts->content_type ();
  EXPECT_EQ (CORBA::tk_array, shorts->kind ());
  EXPECT_EQ (CORBA::tk_sequence, short_seq->kind ());

  CORBA::TypeCode_var tcs = Nesting::_tc_TypeCodeSeq->content_type ();
  CORBA::TypeCode_var tc = tcs->content_type ();
  EXPECT_EQ (CORBA::tk_TypeCode, tc->kind ());
}

namespace
{
  /// @a any written to a stream and read back, so that the value travels as its type code
  /// says.
  CORBA::Any through_a_stream (const CORBA::Any &any)
  {
    // EXPECT is used here because ASSERT returns without a value and cannot stand in a function
    // that returns an Any. After a failure the caller gets back whatever Any there is, and its own
    // extraction check reports the rest.
    TAO_OutputCDR out;
    EXPECT_TRUE (out << any);
    TAO_InputCDR in (out);
    CORBA::Any back;
    EXPECT_TRUE (in >> back);
    return back;
  }
}

TEST (NestingAny, EachConstructThroughAStream)
{
  for (const ChoiceCase &c : choice_cases)
    {
      SCOPED_TRACE (c.member);
      CORBA::Any any;
      // Insertion by reference copies the union, so the temporary may end with this statement.
      any <<= choice_of (c.member);
      CORBA::Any back = through_a_stream (any);
      const Nesting::Choice *out = nullptr;
      ASSERT_TRUE (back >>= out);
      expect_choice (c.member, *out);
    }

  CORBA::Any holder_any;
  holder_any <<= holder ();
  CORBA::Any holder_back = through_a_stream (holder_any);
  const Nesting::Holder *h = nullptr;
  ASSERT_TRUE (holder_back >>= h);
  expect_holder (*h);

  Nesting::Lists lists;
  lists[1].length (1);
  lists[1][0] = 3;
  CORBA::Any lists_any;
  // The wrapper gives the array a type of its own for insertion and extraction. On the way out
  // lists_out refers to the array kept in lists_back, which must therefore outlive it.
  lists_any <<= Nesting::Lists_forany (lists);
  CORBA::Any lists_back = through_a_stream (lists_any);
  Nesting::Lists_forany lists_out;
  ASSERT_TRUE (lists_back >>= lists_out);
  EXPECT_EQ (3, lists_out[1][0]);

  Nesting::TypeCodeSeq codes;
  codes.length (1);
  // A type code as a value, with structure of its own: the alias, array and sequence of Lists all
  // have to come back for equal to hold.
  codes[0] = CORBA::TypeCode::_duplicate (Nesting::_tc_Lists);
  CORBA::Any codes_any;
  codes_any <<= codes;
  CORBA::Any codes_back = through_a_stream (codes_any);
  const Nesting::TypeCodeSeq *codes_out = nullptr;
  ASSERT_TRUE (codes_back >>= codes_out);
  ASSERT_EQ (1U, codes_out->length ());
  EXPECT_TRUE ((*codes_out)[0]->equal (Nesting::_tc_Lists));
  const Nesting::PairSeq *wrong = nullptr;
  // The Any holds a TypeCodeSeq. Both types are sequences, but the type codes differ, so
  // extraction as a PairSeq must fail.
  EXPECT_FALSE (codes_back >>= wrong);
}
