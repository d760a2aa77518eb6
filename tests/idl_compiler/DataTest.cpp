// Data constructs as tovu_idl writes them: the mapping's companion types, CDR as literal
// octets in both byte orders, refusal of bad input, type codes and Anys, exceptions.
#include "DataC.h"

#include "CdrHelpers.h"
#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/AnyTypeCode/TypeCode_Constants.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

using namespace tovufm_test;
using namespace idl_test;

namespace
{
  /// A label with every member set (a wide character left undefined may not encode).
  Data::Label filled_label ()
  {
    Data::Label label;
    label.text = "text";
    const CORBA::WChar wide[] = { 'w', 0x263a, 0 };
    label.wide = wide;
    label.tint = Data::blue;
    label.at.x = 3;
    label.at.y = 4;
    // The cast selects the Any operator for CORBA::Long, and extraction has to ask for that same
    // type later.
    label.extra <<= CORBA::Long (5);
    label.on = true;
    label.raw = 0xfe;
    label.letter = 'q';
    label.wideLetter = 0x263a;
    label.weight = 2.5;
    // Minus 2 to the 40th does not fit in 32 bits, so a member cut to a long on the way would not
    // compare equal. The one is cast first because a 32-bit value cannot be shifted by 40.
    label.big = -(CORBA::LongLong (1) << 40);
    return label;
  }

  // Combines a string, a number, a list of strings and a nested struct. The -2 makes both sign and
  // byte order visible in the octets: fe ff ff ff or ff ff ff fe.
  Data::Holder holder ()
  {
    Data::Holder h;
    h.caption = "ab";
    h.total = 7;
    h.names.length (1);
    h.names[0] = "n";
    h.where.x = 1;
    h.where.y = -2;
    return h;
  }
}

TEST (DataMapping, FixedAndVariableSizeCompanionTypes)
{
  // A struct of fixed size can be filled in place by the callee, so its out type is a plain
  // reference. One with strings or other variable parts is allocated by the callee and needs
  // TAO_Out_T to pass on the ownership.
  static_assert (std::is_same<Data::Point_out, Data::Point &>::value, "fixed struct out");
  static_assert (std::is_same<Data::Point_var, TAO_Fixed_Var_T<Data::Point>>::value, "");
  static_assert (std::is_same<Data::Label_out, TAO_Out_T<Data::Label>>::value, "variable");
  static_assert (std::is_same<Data::Label_var, TAO_Var_Var_T<Data::Label>>::value, "");
  // Both are sequences, but the _var template depends on whether the elements are of fixed or
  // variable size.
  static_assert (std::is_same<Data::PointSeq_var, TAO_FixedSeq_Var_T<Data::PointSeq>>::value, "");
  static_assert (std::is_same<Data::Names_var, TAO_VarSeq_Var_T<Data::Names>>::value, "");
  static_assert (std::is_same<Data::Colour_out, Data::Colour &>::value, "");
  static_assert (std::is_same<Data::Spot, Data::Point>::value, "record alias is a typedef");
  // Tally is an alias of another alias. In C++ the chain collapses to CORBA::Long, while the type
  // codes keep both names.
  static_assert (std::is_same<Data::Tally, CORBA::Long>::value, "typedef chain");
  static_assert (std::is_same<Data::Text, char *>::value, "");
  static_assert (std::is_same<Data::Text_var, CORBA::String_var>::value, "");
  static_assert (std::is_base_of<TAO::unbounded_value_sequence<Data::Point>, Data::SpotSeq>::value,
                 "a sequence of a record alias is built on the record");
  static_assert (std::is_same<decltype (Data::Holder::caption), TAO::String_Manager>::value,
                 "a string alias member is a string manager");
  EXPECT_EQ (Data::green, Data::Favourite);
}

// "ab" is written as the count 3, its letters and the NUL, which ends at offset 7; one octet of
// padding puts the long at offset 8. The "n" in the list takes two octets of padding in the same
// way before the next long.
TEST (DataCdr, HolderIsWrittenMemberByMemberInIdlOrder)
{
  // Little-endian host order: the string "ab", the long, the list of one string, the spot.
  EXPECT_EQ (hex ("03 00 00 00 61 62 00 00 | 07 00 00 00 | 01 00 00 00 02 00 00 00 6e 00 00 00"
                  "01 00 00 00 fe ff ff ff"),
             encode (holder ()));
}

TEST (DataCdr, HolderDecodesInBothByteOrders)
{
  const Encoded cases[] = {
    { "big endian", big_endian,
      hex ("00 00 00 03 61 62 00 00 | 00 00 00 07 | 00 00 00 01 00 00 00 02 6e 00 00 00"
           "00 00 00 01 ff ff ff fe") },
    { "little endian", little_endian,
      hex ("03 00 00 00 61 62 00 00 | 07 00 00 00 | 01 00 00 00 02 00 00 00 6e 00 00 00"
           "01 00 00 00 fe ff ff ff") },
  };
  // ASSERT_EQ returns from the lambda alone, so a failure in one byte order does not keep the
  // other from being checked. It guards names[0], which must not be read from an empty list.
  expect_decoded<Data::Holder> (cases, [] (const Data::Holder &h) {
    EXPECT_STREQ ("ab", h.caption.in ());
    EXPECT_EQ (7, h.total);
    ASSERT_EQ (1U, h.names.length ());
    EXPECT_STREQ ("n", h.names[0]);
    EXPECT_EQ (1, h.where.x);
    EXPECT_EQ (-2, h.where.y);
  });
}

TEST (DataCdr, EnumsTravelAsUnsignedLongsAndUnknownValuesAreRefused)
{
  EXPECT_EQ (hex ("02 00 00 00"), encode (Data::blue));
  // ok states whether the extraction should succeed. The values run from 2, the last enumerator,
  // to 3 and to the largest unsigned long, and the last case ends after two of its four octets.
  struct Case
  {
    const char *name;
    int order;
    Octets octets;
    bool ok;
  } cases[] = {
    { "last enumerator BE", big_endian, hex ("00 00 00 02"), true },
    { "last enumerator LE", little_endian, hex ("02 00 00 00"), true },
    { "one past the last", big_endian, hex ("00 00 00 03"), false },
    { "huge", little_endian, hex ("ff ff ff ff"), false },
    { "cut short", big_endian, hex ("00 00"), false },
  };
  for (const Case &c : cases)
    {
      SCOPED_TRACE (c.name);
      InputOver in (c.octets, c.order);
      // Starts at green, which is neither zero nor the value in the good cases, so both a missed
      // write and a stray one can be told apart from the expected result.
      Data::Colour colour = Data::green;
      EXPECT_EQ (c.ok, static_cast<bool> (in.cdr () >> colour));
      EXPECT_EQ (c.ok ? Data::blue : Data::green, colour);
    }
}

TEST (DataCdr, EveryMemberKindRoundTrips)
{
  const Data::Label label = filled_label ();
  const CORBA::WChar wide[] = { 'w', 0x263a, 0 };
  // Writes and reads in the byte order of the host; the literal octets in the other tests cover
  // the opposite order.
  Data::Label back = round_trip (label);
  EXPECT_STREQ ("text", back.text.in ());
  EXPECT_EQ (0, ACE_OS::strcmp (wide, back.wide.in ()));
  EXPECT_EQ (Data::blue, back.tint);
  EXPECT_EQ (4, back.at.y);
  CORBA::Long extra = 0;
  // The Any travelled inside the struct with its own type code, and the value is decoded when it
  // is extracted here.
  EXPECT_TRUE (back.extra >>= extra);
  EXPECT_EQ (5, extra);
  EXPECT_TRUE (back.on);
  EXPECT_EQ (0xfe, back.raw);
  EXPECT_EQ ('q', back.letter);
  EXPECT_EQ (static_cast<CORBA::WChar> (0x263a), back.wideLetter);
  EXPECT_EQ (2.5, back.weight);
  EXPECT_EQ (label.big, back.big);
}

TEST (DataCdr, SequencesOfEveryElementKindRoundTrip)
{
  Data::WideNames wides;
  wides.length (2);
  const CORBA::WChar w0[] = { 'a', 0x3b1, 0 };
  wides[0] = w0;
  wides[1] = w0;
  Data::WideNames wides_back = round_trip (wides);
  ASSERT_EQ (2U, wides_back.length ());
  // Looking at the second element also shows that the first was read to its end, since a wrong
  // length there would shift what follows.
  EXPECT_EQ (0, ACE_OS::strcmp (w0, wides_back[1].in ()));

  Data::Colours colours;
  colours.length (2);
  colours[0] = Data::blue;
  colours[1] = Data::red;
  // The count 2, then blue as 2 and red as 0.
  EXPECT_EQ (hex ("02 00 00 00 02 00 00 00 00 00 00 00"), encode (colours));
  EXPECT_EQ (Data::red, round_trip (colours)[1]);

  Data::LongSeqSeq nested;
  nested.length (2);
  // The first inner list stays empty, so the octets read: two lists, a count of 0, a count of 1
  // and the 9.
  nested[1].length (1);
  nested[1][0] = 9;
  EXPECT_EQ (hex ("02 00 00 00 00 00 00 00 01 00 00 00 09 00 00 00"), encode (nested));
  EXPECT_EQ (9, round_trip (nested)[1][0]);
}

TEST (DataCdr, RecursiveStructRoundTrips)
{
  // A chain of three nodes. Each is written as its value, its number of children and then the
  // children, which gives 1 1 2 1 3 0; the final 0 ends the recursion.
  Data::Node root;
  root.value = 1;
  root.children.length (1);
  root.children[0].value = 2;
  root.children[0].children.length (1);
  root.children[0].children[0].value = 3;
  EXPECT_EQ (hex ("01 00 00 00 01 00 00 00 02 00 00 00 01 00 00 00 03 00 00 00 00 00 00 00"),
             encode (root));
  Data::Node back = round_trip (root);
  ASSERT_EQ (1U, back.children.length ());
  ASSERT_EQ (1U, back.children[0].children.length ());
  EXPECT_EQ (3, back.children[0].children[0].value);
}

TEST (DataCdr, SequenceFailingHalfWayLeavesTheTargetAsItWas)
{
  // Two labels announced, the second cut inside its text.
  Data::LabelSeq seq;
  seq.length (1);
  seq[0] = filled_label ();
  seq[0].text = "kept";
  Octets octets = encode (seq);
  // Raises the count from 1 to 2. It sits in the first octet because encode writes little-endian
  // on this host.
  octets[0] = 2;
  // The second label's text claims nine characters, and a single one follows.
  octets.insert (octets.end (), { 9, 0, 0, 0, 'x' });
  InputOver in (octets, little_endian);
  // seq is also the target and already holds a label. The first label of the input decodes well
  // and the second fails, so an extraction that worked directly on seq would have changed it by
  // then.
  EXPECT_FALSE (in.cdr () >> seq);
  ASSERT_EQ (1U, seq.length ());
  EXPECT_STREQ ("kept", seq[0].text.in ());
}

TEST (DataTypeCodes, KindsIdsNamesAndMembers)
{
  EXPECT_EQ (CORBA::tk_enum, Data::_tc_Colour->kind ());
  EXPECT_STREQ ("IDL:Data/Colour:1.0", Data::_tc_Colour->id ());
  ASSERT_EQ (3U, Data::_tc_Colour->member_count ());
  EXPECT_STREQ ("blue", Data::_tc_Colour->member_name (2));

  EXPECT_EQ (CORBA::tk_struct, Data::_tc_Label->kind ());
  ASSERT_EQ (11U, Data::_tc_Label->member_count ());
  // Indexes follow the IDL order from zero, so wideLetter, the ninth member, has index 8.
  EXPECT_STREQ ("wideLetter", Data::_tc_Label->member_name (8));
  CORBA::TypeCode_var wide = Data::_tc_Label->member_type (1);
  EXPECT_EQ (CORBA::tk_wstring, wide->kind ());
  CORBA::TypeCode_var tint = Data::_tc_Label->member_type (2);
  EXPECT_TRUE (tint->equal (Data::_tc_Colour));

  // Members and elements name the type as the IDL writes it.
  CORBA::TypeCode_var caption = Data::_tc_Holder->member_type (0);
  // equal demands the alias itself, while equivalent on the next line looks through it to the
  // plain string.
  EXPECT_TRUE (caption->equal (Data::_tc_Text));
  EXPECT_TRUE (caption->equivalent (CORBA::_tc_string));
  // Two steps are needed: the first removes the alias SpotSeq, the second goes from the sequence
  // to its element, which is still called Spot.
  CORBA::TypeCode_var spot_seq = Data::_tc_SpotSeq->content_type ();
  CORBA::TypeCode_var spot = spot_seq->content_type ();
  EXPECT_STREQ ("IDL:Data/Spot:1.0", spot->id ());
  // The two differ in their names and in the alias of their elements, neither of which counts for
  // equivalent.
  EXPECT_TRUE (Data::_tc_SpotSeq->equivalent (Data::_tc_PointSeq));

  EXPECT_EQ (CORBA::tk_alias, Data::_tc_Tally->kind ());
  // content_type removes one alias at a time, so Tally leads to Count and not straight to long.
  CORBA::TypeCode_var count = Data::_tc_Tally->content_type ();
  EXPECT_STREQ ("IDL:Data/Count:1.0", count->id ());

  EXPECT_EQ (CORBA::tk_except, Data::_tc_Refused->kind ());
  EXPECT_STREQ ("reason", Data::_tc_Refused->member_name (1));
  EXPECT_EQ (0U, Data::_tc_Empty->member_count ());
}

TEST (DataTypeCodes, RecursiveStructIsWrittenWithAnIndirection)
{
  TAO_OutputCDR out;
  // Node contains a sequence of Node, so writing the nested type out in full would not end. The
  // reader has to rebuild the loop for equal to hold.
  ASSERT_TRUE (out << Data::_tc_Node);
  TAO_InputCDR in (out);
  CORBA::TypeCode_var back;
  ASSERT_TRUE (in >> back.out ());
  EXPECT_TRUE (back->equal (Data::_tc_Node));
}

TEST (DataAny, StructsSequencesAndEnumsGoInAndOut)
{
  CORBA::Any any;
  any <<= holder ();
  const Data::Holder *h = nullptr;
  // h points into the Any, which keeps ownership: it must not be deleted and is good only as long
  // as the Any keeps this value.
  ASSERT_TRUE (any >>= h);
  EXPECT_STREQ ("ab", h->caption.in ());
  const Data::PointSeq *wrong = nullptr;
  EXPECT_FALSE (any >>= wrong);
  EXPECT_EQ (nullptr, wrong);

  CORBA::Any colour;
  colour <<= Data::blue;
  Data::Colour c = Data::red;
  ASSERT_TRUE (colour >>= c);
  EXPECT_EQ (Data::blue, c);
  CORBA::Long not_an_enum = 0;
  // An enum and a long both take four octets, but their type codes differ, and extraction goes by
  // the type code.
  EXPECT_FALSE (colour >>= not_an_enum);

  // Through a stream: the octets decode on extraction.
  TAO_OutputCDR out;
  ASSERT_TRUE (out << colour);
  ASSERT_TRUE (out << any);
  TAO_InputCDR in (out);
  CORBA::Any colour_back, any_back;
  ASSERT_TRUE (in >> colour_back);
  ASSERT_TRUE (in >> any_back);
  // c and h are set back to other values first, so that results left from the checks above cannot
  // make these pass.
  c = Data::red;
  ASSERT_TRUE (colour_back >>= c);
  EXPECT_EQ (Data::blue, c);
  h = nullptr;
  ASSERT_TRUE (any_back >>= h);
  EXPECT_EQ (-2, h->where.y);
}

namespace
{
  /// Passes a reference whose address is null, as an argument object does for an out value
  /// that has not arrived. The sanitizer would stop at the null reference itself.
  __attribute__ ((no_sanitize ("null"), noinline)) void
  insert_null_reference (CORBA::Any &any, const Data::Holder *none)
  {
    any <<= *none;
  }
}

TEST (DataAny, NullAddressGivesTheTypeCodeWithoutAValue)
{
  CORBA::Any any;
  insert_null_reference (any, nullptr);
  CORBA::TypeCode_var tc = any.type ();
  EXPECT_TRUE (tc->equal (Data::_tc_Holder));
  const Data::Holder *h = nullptr;
  // The type code matches, yet there is no value to point at, so extraction must report failure
  // and not succeed with a null pointer.
  EXPECT_FALSE (any >>= h);
}

TEST (DataExceptions, MembersEncodeDecodeRaiseAndDowncast)
{
  Data::Refused refused (7, "no");
  EXPECT_STREQ ("IDL:Data/Refused:1.0", refused._rep_id ());
  TAO_OutputCDR out;
  refused._tao_encode (out);
  // 0x15 is 21: the 20 characters of the id and its NUL. The four zero octets are that NUL and
  // three of padding, which bring the code to offset 28. The reason follows as the count 3, "no"
  // and its NUL.
  const Octets reply = hex ("15 00 00 00") + chars ("IDL:Data/Refused:1.0")
                       + hex ("00 00 00 00 | 07 00 00 00 | 03 00 00 00 6e 6f 00");
  EXPECT_EQ (reply, octets_of (out));

  // A reply body: the id is read by the invocation path, the members by _tao_decode.
  for (int order : { little_endian, big_endian })
    {
      // Just the two counts and the code change with the byte order; the characters and the
      // padding are the same in both bodies.
      Octets body = order == little_endian
                      ? reply
                      : hex ("00 00 00 15") + chars ("IDL:Data/Refused:1.0")
                          + hex ("00 00 00 00 | 00 00 00 07 | 00 00 00 03 6e 6f 00");
      InputOver in (body, order);
      CORBA::String_var id;
      // Moves the stream past the id. _tao_decode would otherwise take the id's count for the
      // code.
      ASSERT_TRUE (in.cdr () >> id.out ());
      // _alloc creates an empty exception on the heap that the caller owns. This is how a reply
      // can be decoded through the base class, with _downcast giving back the concrete type
      // without passing on ownership.
      std::unique_ptr<CORBA::Exception> decoded (Data::Refused::_alloc ());
      decoded->_tao_decode (in.cdr ());
      const Data::Refused *typed = Data::Refused::_downcast (decoded.get ());
      ASSERT_NE (nullptr, typed);
      EXPECT_EQ (7, typed->code);
      EXPECT_STREQ ("no", typed->reason.in ());
    }

  Octets cut = reply;
  // Removes the "o" and the NUL of the reason. The id and the code stay complete, so reading the
  // id still works and the failure falls within _tao_decode.
  cut.resize (cut.size () - 2);
  InputOver in (cut, little_endian);
  CORBA::String_var id;
  ASSERT_TRUE (in.cdr () >> id.out ());
  Data::Refused target;
  EXPECT_THROW (target._tao_decode (in.cdr ()), CORBA::MARSHAL);

  // _raise throws the concrete type, even though it can be called through the base class.
  EXPECT_THROW (refused._raise (), Data::Refused);
  EXPECT_EQ (nullptr, Data::Empty::_downcast (&refused));
  // The duplicate is a separate object on the heap and belongs to the caller, hence the
  // unique_ptr.
  std::unique_ptr<CORBA::Exception> copy (refused._tao_duplicate ());
  EXPECT_EQ (7, Data::Refused::_downcast (copy.get ())->code);
  // Compares pointers: the exception returns the very type code object of the mapping and not an
  // equal copy.
  EXPECT_EQ (Data::_tc_Refused, refused._tao_type ());
}

TEST (DataExceptions, InfoNamesTheExceptionAndShowsItsMembers)
{
  Data::Names places;
  places.length (2);
  // The constructor copies places, so shortening the list to one element further down leaves this
  // exception with two.
  Data::Faulted faulted (Data::blue, true, places, Data::Point{ 1, 2 }, Data::Holder ());
  Data::Faulted beyond;
  beyond.tint = static_cast<Data::Colour> (3); // in the type's range, past its enumerators
  beyond.fatal = false;
  places.length (1);
  beyond.places = places;
  const Data::Refused refused (7, "no");
  const Data::Empty empty;
  // The exceptions are held by reference, which keeps their concrete types, so _info reports the
  // right members; stored by value as UserException they would be sliced. The objects above
  // therefore have to outlive this array.
  const struct
  {
    const CORBA::UserException &e;
    const char *info;
  } cases[] = {
    { refused, "user exception Refused (IDL:Data/Refused:1.0): code = 7, reason = \"no\"" },
    { empty, "user exception Empty (IDL:Data/Empty:1.0)" },
    { faulted, "user exception Faulted (IDL:Data/Faulted:1.0): tint = blue, fatal = true, "
               "places = 2 elements, at = (value), owner = (value)" },
    { beyond, "user exception Faulted (IDL:Data/Faulted:1.0): tint = 3, fatal = false, "
              "places = 1 element, at = (value), owner = (value)" },
  };
  // Taken together, the cases show how values are printed: strings in quotes, an enum by name or
  // as a number when it has none, sequences as a count with "element" or "elements", and structs
  // as "(value)".
  for (const auto &c : cases)
    EXPECT_STREQ (c.info, c.e._info ().c_str ());
}

TEST (DataExceptions, AnExceptionInAnAnyCarriesItsId)
{
  CORBA::Any any;
  // The temporary is gone after this line, so the Any has to keep a copy of its own.
  any <<= Data::Refused (3, "r");
  TAO_OutputCDR out;
  ASSERT_TRUE (out << any);
  TAO_InputCDR in (out);
  CORBA::Any back;
  ASSERT_TRUE (in >> back);
  const Data::Refused *r = nullptr;
  // Succeeds only if the id was written ahead of the members and read back in the same place.
  ASSERT_TRUE (back >>= r);
  EXPECT_EQ (3, r->code);
  EXPECT_STREQ ("r", r->reason.in ());
}

TEST (DataCdr, SequencesOfWideCharactersGoAsOneArray)
{
  const CORBA::WChar text[] = { 'a', 0x3b1, 0x263a };
  Data::WideLetters letters;
  letters.length (3);
  for (CORBA::ULong i = 0; i < 3; ++i)
    letters[i] = text[i];
  Data::WideLetters back = round_trip (letters);
  ASSERT_EQ (3U, back.length ());
  EXPECT_EQ (static_cast<CORBA::WChar> (0x263a), back[2]);
  Data::FewWideLetters few;
  few.length (3);
  for (CORBA::ULong i = 0; i < 3; ++i)
    few[i] = text[i];
  // Three characters fit the bounded sequence, while four are refused at the end of the test, so
  // its bound is 3.
  Data::FewWideLetters few_back = round_trip (few);
  EXPECT_EQ (static_cast<CORBA::WChar> (0x3b1), few_back[1]);

  // The count, then each character as a single wchar is written on this stream.
  TAO_OutputCDR one_by_one;
  // Builds the expected octets by hand. The sequence is written in one call, and this shows that
  // the result equals a count followed by single characters.
  ASSERT_TRUE (one_by_one << CORBA::ULong (3));
  for (CORBA::WChar c : text)
    ASSERT_TRUE (one_by_one << ACE_OutputCDR::from_wchar (c));
  EXPECT_EQ (tovufm_test::octets_of (one_by_one), encode (letters));

  const Encoded cases[] = {
    { "big endian", big_endian, hex ("00 00 00 02 | 02 00 61 | 02 26 3a") },
    // A wide character without a byte order mark is big-endian in either byte order.
    { "little endian", little_endian, hex ("02 00 00 00 | 02 00 61 | 02 26 3a") },
  };
  expect_decoded<Data::WideLetters> (cases, [] (const Data::WideLetters &w) {
    ASSERT_EQ (2U, w.length ());
    EXPECT_EQ (static_cast<CORBA::WChar> ('a'), w[0]);
    EXPECT_EQ (static_cast<CORBA::WChar> (0x263a), w[1]);
  });
  // The input holds four well-formed characters of three octets each, so it is the count that gets
  // it refused.
  Data::FewWideLetters too_many;
  EXPECT_FALSE (
    decode (hex ("00 00 00 04 | 02 00 61 02 00 61 02 00 61 02 00 61"), big_endian, too_many));
}

namespace
{
  /// An object of this process, whose count the tests can watch.
  struct Counted : CORBA::Object
  {
    Counted () : CORBA::Object (0) {}
  };
}

TEST (DataReferenceSequences, ElementsHoldOneCountEach)
{
  // The _var takes over the count the new object starts with. The figures below add to this one.
  CORBA::Object_var object = new Counted;
  {
    Data::Objects objects;
    objects.length (3);
    EXPECT_TRUE (CORBA::is_nil (objects[2]));
    // Together with the next line this brings the count to 3: one for the _var and one for each
    // filled slot. objects[2] stays nil and holds none.
    objects[0] = CORBA::Object::_duplicate (object.in ()); // a _ptr is adopted
    objects[1] = object;                                   // a _var is duplicated
    EXPECT_EQ (3U, object->_refcount_value ());
    // Two slots refer to the object, so copying the sequence adds 2; the nil slot adds nothing.
    Data::Objects copy (objects);
    EXPECT_EQ (5U, object->_refcount_value ());
    // The slot takes a new count and gives up its old one, which leaves the total at 5.
    copy[1] = copy[0];
    EXPECT_EQ (5U, object->_refcount_value ()) << "the old reference was released";
    copy.length (1);
    EXPECT_EQ (4U, object->_refcount_value ()) << "a dropped slot is released";
    // objects gives up its two counts and gains one from the single element of copy: 4 - 2 + 1 =
    // 3.
    objects = copy;
    EXPECT_EQ (3U, object->_refcount_value ());
    // Growing keeps the first element and fills the new slots with nil, so the count does not
    // move.
    objects.length (4);
    EXPECT_EQ (object.in (), objects[0].in ());
    EXPECT_TRUE (CORBA::is_nil (objects[3]));
  }
  // Both sequences have gone out of scope and released their slots; the _var holds the one count
  // left.
  EXPECT_EQ (1U, object->_refcount_value ());
}

TEST (DataReferenceSequences, NilReferencesTravelAndTheBoundHolds)
{
  Data::Objects nils;
  // New slots are nil. Each is written in twelve octets: the count 1 for an empty string with its
  // NUL, the NUL and three octets of padding, and a profile count of 0.
  nils.length (2);
  // The count, then each nil reference: an empty type id and no profiles.
  EXPECT_EQ (hex ("02 00 00 00 | 01 00 00 00 00 00 00 00 00 00 00 00"
                  "| 01 00 00 00 00 00 00 00 00 00 00 00"),
             encode (nils));
  const Encoded cases[] = {
    { "big endian", big_endian, hex ("00 00 00 01 | 00 00 00 01 00 00 00 00 00 00 00 00") },
    { "little endian", little_endian, hex ("01 00 00 00 | 01 00 00 00 00 00 00 00 00 00 00 00") },
  };
  expect_decoded<Data::FewObjects> (cases, [] (const Data::FewObjects &o) {
    ASSERT_EQ (1U, o.length ());
    EXPECT_TRUE (CORBA::is_nil (o[0]));
  });
  Data::FewObjects few;
  EXPECT_THROW (few.length (3), CORBA::BAD_PARAM);
  EXPECT_FALSE (decode (hex ("00 00 00 03 | 00 00 00 01 00 00 00 00 00 00 00 00"), big_endian, few))
    << "beyond the bound";
  Data::Objects cut;
  EXPECT_FALSE (decode (hex ("00 00 00 02 | 00 00 00 01 00 00 00 00 00 00 00 00"), big_endian, cut))
    << "one reference short";
  // The first reference could be read and the second is missing; the target must not be left with
  // half the list.
  EXPECT_EQ (0U, cut.length ());
}

namespace
{
  // The root and its child differ in which sequences are filled: the child has a tag but no
  // children, and the first tag of the root is left as the empty string, so empty and filled cases
  // are written next to each other.
  Data::Tree tree ()
  {
    Data::Tree t;
    t.value = 1;
    t.children.length (1);
    t.children[0].value = 2;
    t.children[0].tags.length (1);
    t.children[0].tags[0] = "a";
    t.tags.length (2);
    t.tags[1] = "b";
    return t;
  }

  // The value, one child (value 2, no children, the tag "a"), then the tags "" and "b".
  const char *const tree_be = "00 01 00 00 | 00 00 00 01 | 00 02 00 00 00 00 00 00"
                              "  00 00 00 01 00 00 00 02 61 00 00 00"
                              "| 00 00 00 02 00 00 00 01 00 00 00 00 00 00 00 02 62 00";
  // The value is a short, so two octets of padding follow it before the four-octet count. The
  // empty tag is a count of 1, its NUL and three octets of padding; the "b" comes last and needs
  // none.
  const char *const tree_le = "01 00 00 00 | 01 00 00 00 | 02 00 00 00 00 00 00 00"
                              "  01 00 00 00 02 00 00 00 61 00 00 00"
                              "| 02 00 00 00 01 00 00 00 00 00 00 00 02 00 00 00 62 00";
}

TEST (DataAnonymousSequences, ARecursiveStructTravelsInBothByteOrders)
{
  // Uses the little-endian text because encode writes in the byte order of the host. The
  // big-endian one is tested by decoding.
  EXPECT_EQ (hex (tree_le), encode (tree ()));
  const Encoded cases[] = {
    { "big endian", big_endian, hex (tree_be) },
    { "little endian", little_endian, hex (tree_le) },
  };
  expect_decoded<Data::Tree> (cases, [] (const Data::Tree &t) {
    EXPECT_EQ (1, t.value);
    ASSERT_EQ (1U, t.children.length ());
    EXPECT_EQ (2, t.children[0].value);
    EXPECT_STREQ ("a", t.children[0].tags[0]);
    EXPECT_EQ (0U, t.children[0].children.length ());
    EXPECT_STREQ ("b", t.tags[1]);
  });
}

TEST (DataAnonymousSequences, TheBoundHoldsAndTheTypeCodeRecurses)
{
  Data::Tree t = tree ();
  EXPECT_THROW (t.tags.length (3), CORBA::BAD_PARAM);
  // back begins with two tags, so a read that touched them before checking the bound would be
  // noticed.
  Data::Tree back = t;
  // Three tags where two are allowed: refused before anything is read into the tags.
  EXPECT_FALSE (decode (hex ("00 07 00 00 | 00 00 00 00 | 00 00 00 03"), big_endian, back));
  ASSERT_EQ (2U, back.tags.length ());
  EXPECT_STREQ ("b", back.tags[1]);
  CORBA::TypeCode_var children = Data::_tc_Tree->member_type (1);
  EXPECT_EQ (CORBA::tk_sequence, children->kind ());
  CORBA::TypeCode_var element = children->content_type ();
  // The element type leads back to the struct itself and has to be as complete as the type code it
  // was reached from.
  EXPECT_TRUE (element->equal (Data::_tc_Tree));
  CORBA::TypeCode_var tags = Data::_tc_Tree->member_type (2);
  EXPECT_EQ (2U, tags->length ());

  // The IDL gives this member's sequence no name, so the mapping supplies one from the member, and
  // callers need it to build the constructor argument.
  Data::Coded::_codes_seq codes;
  codes.length (2);
  codes[1] = 9;
  Data::Coded e (codes);
  EXPECT_EQ (9, e.codes[1]);
  TAO_OutputCDR out;
  e._tao_encode (out);
  TAO_InputCDR in (out);
  CORBA::String_var id;
  // As with the other exceptions, the id comes first on the stream and has to be taken off before
  // _tao_decode reads the members.
  ASSERT_TRUE (in >> id.out ());
  Data::Coded decoded;
  decoded._tao_decode (in);
  EXPECT_EQ (9, decoded.codes[1]);
}
