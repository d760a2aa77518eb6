// CORBA::Any: its CDR, the decode-once extraction, ownership, failures and exhausted memory.
#include "AllocationControl.h"
#include "CdrOctets.h"
#include "GeoTypes.h"
#include "ZeroedOutput.h"

#include "tao/AnyTypeCode/Any.h"
#include "tao/AnyTypeCode/Any_Dual_Impl_T.h"
#include "tao/AnyTypeCode/TypeCode_Constants.h"
#include "tao/AnyTypeCode/Unknown_IDL_Type.h"
#include "tao/CDR.h"
#include "tao/Object.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

using tovufm_test::big_endian;
using tovufm_test::InputOver;
using tovufm_test::little_endian;
using tovufm_test::Octets;

namespace
{
  // Returns the octets of the TypeCode followed by the value. The tests compare whole octet
  // tables, padding included, and so need a ZeroedOutput rather than a plain stream.
  Octets marshalled (const CORBA::Any &any)
  {
    tovufm_test::ZeroedOutput out;
    EXPECT_TRUE (out.cdr () << any);
    return tovufm_test::octets_of (out.cdr ());
  }

  /// Reads @a octets into @a any; the octets' buffer is gone afterwards.
  bool read_into (CORBA::Any &any, const Octets &octets, int byte_order = little_endian)
  {
    // The stream and its buffer end with this function, so the Any must keep octets of its own. A
    // successful read must also have used up the input: octets left over mean the value was taken
    // to be shorter than it is.
    InputOver in (octets, byte_order);
    bool const ok = in.cdr () >> any;
    EXPECT_TRUE (!ok || in.cdr ().length () == 0);
    return ok;
  }

  // Gives an Any as a receiver would have it: known by its TypeCode and octets, with no link to
  // the C++ type that was inserted. The tests use it to compare local content with received
  // content.
  CORBA::Any read_back (const CORBA::Any &any)
  {
    CORBA::Any copy;
    EXPECT_TRUE (read_into (copy, marshalled (any)));
    return copy;
  }

  // True while the content is still octets that no extraction has decoded. An empty Any has no
  // content object and counts as not encoded.
  bool is_encoded (const CORBA::Any &any)
  {
    return any.impl () != nullptr && any.impl ()->encoded ();
  }

  // Its address serves as a non-null start value for pointers, so a test can see that a failed
  // extraction set them to null.
  const Geo::Point some_point{};

  Geo::Point point (CORBA::Long x, const char *label)
  {
    Geo::Point p;
    p.x = x;
    p.label = label;
    return p;
  }
}

TEST (Any, BasicValuesAreWrittenAsTypeCodeThenValueAndReadBackFromTheStream)
{
  // The same holds_the_value check runs on the Any filled by insert and on the one read from
  // octets, so both ways of filling an Any must give the same answer.
  struct Case
  {
    const char *what;
    std::function<void (CORBA::Any &)> insert;
    Octets octets;
    std::function<bool (const CORBA::Any &)> holds_the_value;
  };
  // The octets are little-endian and are compared with output in native order, so the table fits a
  // little-endian host. Values are aligned to their size from the start of the stream: a short
  // follows its 4-octet TypeCode at once, while a long long or double needs four octets of padding
  // to begin at offset 8.
  const Case cases[] = {
    { "empty",
      [] (CORBA::Any &) {},
      { 0, 0, 0, 0 },
      [] (const CORBA::Any &a) { return a._tao_get_typecode ()->kind () == CORBA::tk_null; } },
    { "short",
      [] (CORBA::Any &a) { a <<= CORBA::Short (-2); },
      { 2, 0, 0, 0, 0xfe, 0xff },
      [] (const CORBA::Any &a) {
        // The start value differs from the expected one, here and in the other rows, so an
        // extraction that reports success without storing a value is caught.
        CORBA::Short v = 0;
        return (a >>= v) && v == -2;
      } },
    { "unsigned short",
      [] (CORBA::Any &a) { a <<= CORBA::UShort (0xabcd); },
      { 4, 0, 0, 0, 0xcd, 0xab },
      [] (const CORBA::Any &a) {
        CORBA::UShort v = 0;
        return (a >>= v) && v == 0xabcd;
      } },
    { "long",
      [] (CORBA::Any &a) { a <<= CORBA::Long (7); },
      { 3, 0, 0, 0, 7, 0, 0, 0 },
      [] (const CORBA::Any &a) {
        CORBA::Long v = 0;
        return (a >>= v) && v == 7;
      } },
    { "unsigned long",
      [] (CORBA::Any &a) { a <<= CORBA::ULong (0x01020304); },
      { 5, 0, 0, 0, 4, 3, 2, 1 },
      [] (const CORBA::Any &a) {
        CORBA::ULong v = 0;
        return (a >>= v) && v == 0x01020304;
      } },
    { "long long",
      [] (CORBA::Any &a) { a <<= CORBA::LongLong (-1); },
      { 0x17, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff },
      [] (const CORBA::Any &a) {
        CORBA::LongLong v = 0;
        return (a >>= v) && v == -1;
      } },
    { "unsigned long long",
      [] (CORBA::Any &a) { a <<= CORBA::ULongLong (0x0102030405060708ULL); },
      { 0x18, 0, 0, 0, 0, 0, 0, 0, 8, 7, 6, 5, 4, 3, 2, 1 },
      [] (const CORBA::Any &a) {
        CORBA::ULongLong v = 0;
        return (a >>= v) && v == 0x0102030405060708ULL;
      } },
    { "float",
      [] (CORBA::Any &a) { a <<= CORBA::Float (1.5f); },
      { 6, 0, 0, 0, 0, 0, 0xc0, 0x3f },
      [] (const CORBA::Any &a) {
        CORBA::Float v = 0;
        return (a >>= v) && v == 1.5f;
      } },
    { "double",
      [] (CORBA::Any &a) { a <<= CORBA::Double (2.0); },
      { 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40 },
      [] (const CORBA::Any &a) {
        CORBA::Double v = 0;
        return (a >>= v) && v == 2.0;
      } },
    { "boolean",
      [] (CORBA::Any &a) { a <<= CORBA::Any::from_boolean (true); },
      { 8, 0, 0, 0, 1 },
      [] (const CORBA::Any &a) {
        CORBA::Boolean v = false;
        return (a >>= CORBA::Any::to_boolean (v)) && v;
      } },
    { "char",
      [] (CORBA::Any &a) { a <<= CORBA::Any::from_char ('q'); },
      { 9, 0, 0, 0, 'q' },
      [] (const CORBA::Any &a) {
        CORBA::Char v = 0;
        return (a >>= CORBA::Any::to_char (v)) && v == 'q';
      } },
    { "octet",
      [] (CORBA::Any &a) { a <<= CORBA::Any::from_octet (0xa5); },
      { 10, 0, 0, 0, 0xa5 },
      [] (const CORBA::Any &a) {
        CORBA::Octet v = 0;
        return (a >>= CORBA::Any::to_octet (v)) && v == 0xa5;
      } },
    { "string",
      [] (CORBA::Any &a) { a <<= "hi"; },
      { 18, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 'h', 'i', 0 },
      [] (const CORBA::Any &a) {
        // The TypeCode is 18 followed by bound 0 for an unbounded string. The value's length
        // counts the terminating zero, so "hi" is written with length 3.
        const char *v = nullptr;
        return (a >>= v) && std::strcmp (v, "hi") == 0;
      } },
    { "bounded string",
      [] (CORBA::Any &a) { a <<= CORBA::Any::from_string ("hi", 4); },
      { 18, 0, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0, 'h', 'i', 0 },
      [] (const CORBA::Any &a) {
        const char *v = nullptr;
        // The bound is part of the type: plain extraction must refuse a string of bound 4, and
        // to_string with the same bound must accept it.
        return !(a >>= v) && (a >>= CORBA::Any::to_string (v, 4)) && std::strcmp (v, "hi") == 0;
      } },
    { "Any of a long",
      [] (CORBA::Any &a) {
        // The inner Any ends with this lambda, so the outer one has to hold a copy. On the wire it
        // is nested whole: 11 for the outer type, then 3 and 7 for the inner long.
        CORBA::Any inner;
        inner <<= CORBA::Long (7);
        a <<= inner;
      },
      { 11, 0, 0, 0, 3, 0, 0, 0, 7, 0, 0, 0 },
      [] (const CORBA::Any &a) {
        const CORBA::Any *inner = nullptr;
        CORBA::Long v = 0;
        return (a >>= inner) && (*inner >>= v) && v == 7;
      } },
    { "TypeCode",
      [] (CORBA::Any &a) { a <<= CORBA::_tc_long; },
      { 12, 0, 0, 0, 3, 0, 0, 0 },
      [] (const CORBA::Any &a) {
        // The pointer stays the Any's property and is not released. equal() is used because a
        // TypeCode read from a stream need not be the same object as the constant.
        CORBA::TypeCode_ptr v = nullptr;
        return (a >>= v) && v->equal (CORBA::_tc_long);
      } },
  };
  for (const Case &c : cases)
    {
      CORBA::Any any;
      c.insert (any);
      EXPECT_TRUE (c.holds_the_value (any)) << c.what;
      EXPECT_EQ (c.octets, marshalled (any)) << c.what;

      CORBA::Any received;
      // Reads the table's octets rather than the output just written, so a mistake shared by
      // writer and reader cannot cancel itself out.
      ASSERT_TRUE (read_into (received, c.octets)) << c.what;
      EXPECT_TRUE (c.holds_the_value (received)) << c.what;
      EXPECT_TRUE (received._tao_get_typecode ()->equal (any._tao_get_typecode ())) << c.what;
    }
}

TEST (Any, ABasicValueIsReadFromBigEndianOctets)
{
  CORBA::Any any;
  ASSERT_TRUE (read_into (any, { 0, 0, 0, 5, 1, 2, 3, 4 }, big_endian));
  // Reading does not swap the octets: the Any remembers the order they came in, and the extraction
  // below turns 1, 2, 3, 4 into 0x01020304.
  EXPECT_EQ (ACE_CDR::BYTE_ORDER_BIG_ENDIAN, any._tao_byte_order ());
  CORBA::ULong v = 0;
  EXPECT_TRUE (any >>= v);
  EXPECT_EQ (0x01020304u, v);
}

TEST (Any, ARecordTravelsThroughCdrAndIsDecodedOnceFromTheReceivedAny)
{
  CORBA::Any sent;
  sent <<= point (5, "ab");
  CORBA::Any received = read_back (sent);
  // Reading an Any stores the value's octets without decoding them, since the C++ type is not
  // known until someone extracts.
  EXPECT_TRUE (is_encoded (received));
  EXPECT_TRUE (received._tao_get_typecode ()->equal (Geo::_tc_Point));

  const Geo::Point *first = nullptr;
  ASSERT_TRUE (received >>= first);
  EXPECT_EQ (5, first->x);
  EXPECT_STREQ ("ab", first->label.in ());
  // The extraction has replaced the octets by a decoded Point that the Any owns.
  EXPECT_FALSE (is_encoded (received));

  // The second extraction must give the same object without decoding again. Otherwise the first
  // pointer, which the caller may still be using, would be left dangling.
  TAO::Any_Impl *decoded = received.impl ();
  const Geo::Point *second = nullptr;
  ASSERT_TRUE (received >>= second);
  EXPECT_EQ (first, second);
  EXPECT_EQ (decoded, received.impl ());
}

TEST (Any, AValueReadUnderAnAliasIsExtractedAsTheTypeAndKeepsTheAliasTypeCode)
{
  Geo::Heights heights;
  heights.length (2);
  heights[0] = 10;
  heights[1] = 20;
  CORBA::Any sent;
  sent <<= heights;
  // Only the description changes: an alias has the same value octets as its original type, so the
  // Any can be written and read back under the new name.
  sent._tao_set_typecode (Geo::_tc_Levels); // alias of Heights

  CORBA::Any received = read_back (sent);
  const Geo::Heights *h = nullptr;
  ASSERT_TRUE (received >>= h);
  EXPECT_EQ (2u, h->length ());
  EXPECT_EQ (20, (*h)[1]);
  // The match looks through the alias, but decoding must not swap the received TypeCode for the
  // one of Heights.
  EXPECT_STREQ ("IDL:Geo/Levels:1.0", received._tao_get_typecode ()->id ());
}

TEST (Any, EquivalentTypesAreOneTypeOnTheWireButNotInsideOneProcess)
{
  Geo::Heights heights;
  heights.length (1);
  heights[0] = 3;
  CORBA::Any local;
  // Heights and Depths have equivalent TypeCodes but are different C++ types. Local content is
  // already a Heights object, so it cannot be handed out as Depths.
  local <<= heights;
  const Geo::Depths *d = nullptr;
  EXPECT_FALSE (local >>= d);
  EXPECT_EQ (nullptr, d);

  // After the trip there is no C++ type attached, and an equivalent TypeCode is enough to decode
  // as Depths.
  CORBA::Any received = read_back (local);
  ASSERT_TRUE (received >>= d);
  EXPECT_EQ (3, (*d)[0]);
  EXPECT_TRUE (received._tao_get_typecode ()->equal (Geo::_tc_Heights));
  // The first extraction settled the C++ type. The content is now a Depths object, so Heights is
  // refused although the TypeCode still names it.
  const Geo::Heights *h = nullptr;
  EXPECT_FALSE (received >>= h);
}

TEST (Any, CopyingInsertionCopiesAndNonCopyingInsertionAdopts)
{
  Geo::Point original = point (1, "one");
  CORBA::Any copied;
  copied <<= original;
  // Changed after the insertion, so the check for "one" below shows that the Any does not share
  // the label with the original.
  original.label = "changed";
  const Geo::Point *p = nullptr;
  ASSERT_TRUE (copied >>= p);
  EXPECT_NE (&original, p);
  EXPECT_STREQ ("one", p->label.in ());

  Geo::Point *heap = new Geo::Point (point (2, "two"));
  CORBA::Any adopted;
  // Inserting by pointer passes ownership to the Any, so this test does not delete heap. The
  // extracted pointer is the very object that was inserted.
  adopted <<= heap;
  ASSERT_TRUE (adopted >>= p);
  EXPECT_EQ (heap, p);

  // Copying an Any shares its content instead of cloning the value: both give out the same
  // pointer, and the Point must live until the last of them is gone.
  CORBA::Any shared (adopted);
  const Geo::Point *q = nullptr;
  ASSERT_TRUE (shared >>= q);
  EXPECT_EQ (heap, q);
}

TEST (Any, ANullValueGivesTheTypeCodeWithoutAValue)
{
  CORBA::Any any;
  // The cast selects the insertion by pointer. A null pointer sets the type but leaves no value to
  // extract.
  any <<= static_cast<Geo::Point *> (nullptr);
  EXPECT_TRUE (any._tao_get_typecode ()->equal (Geo::_tc_Point));
  const Geo::Point *p = &some_point;
  EXPECT_FALSE (any >>= p);
  EXPECT_EQ (nullptr, p);
  TAO_OutputCDR cdr;
  // Writing must fail, because a TypeCode without a value after it would make a stream that no
  // reader could decode.
  EXPECT_FALSE (cdr << any);
}

TEST (Any, ExtractionOfAnotherTypeOrFromAnEmptyAnyFailsAndLeavesTheAnyAsItWas)
{
  struct Case
  {
    const char *what;
    std::function<void (CORBA::Any &)> fill;
  };
  const Case cases[] = {
    { "empty", [] (CORBA::Any &) {} },
    { "another record",
      [] (CORBA::Any &a) {
        a <<= Geo::Extent{ 1, 2 };
      } },
    { "another record, encoded",
      [] (CORBA::Any &a) {
        a <<= Geo::Extent{ 1, 2 };
        // Replaces the local content by its encoded form, so the mismatch must also be found from
        // the TypeCode alone, before anything is decoded.
        a = read_back (a);
      } },
    { "a long", [] (CORBA::Any &a) { a <<= CORBA::Long (4); } },
    { "a sequence of records, encoded",
      [] (CORBA::Any &a) {
        Geo::PointSeq s;
        s.length (1);
        a <<= s;
        a = read_back (a);
      } },
  };
  for (const Case &c : cases)
    {
      CORBA::Any any;
      c.fill (any);
      // The pointer shows whether the content was replaced, and the encoded flag whether it was
      // decoded in place. A failed extraction may do neither.
      TAO::Any_Impl *before = any.impl ();
      bool const was_encoded = is_encoded (any);
      const Geo::Point *p = &some_point;
      EXPECT_FALSE (any >>= p) << c.what;
      EXPECT_EQ (nullptr, p) << c.what;
      EXPECT_EQ (before, any.impl ()) << c.what;
      EXPECT_EQ (was_encoded, is_encoded (any)) << c.what;
    }
}

TEST (Any, OctetsThatDoNotDecodeAsTheTypeFailAndTheAnyKeepsThem)
{
  CORBA::Any any;
  ASSERT_TRUE (read_into (any, { 3, 0, 0, 0, 7, 0, 0, 0 }));
  // Read as a Point, the 7 becomes x and nothing is left for the label, so decoding starts well
  // and fails halfway. The Any must keep its old content until a new one is complete.
  any._tao_set_typecode (Geo::_tc_Point); // a long's octets, said to be a Point
  TAO::Any_Impl *before = any.impl ();
  const Geo::Point *p = nullptr;
  EXPECT_FALSE (any >>= p);
  EXPECT_EQ (before, any.impl ());
  EXPECT_TRUE (is_encoded (any));
}

TEST (Any, DecodingInPlaceRaisesMarshalWhenTheOctetsDoNotDecode)
{
  TAO::Any_Dual_Impl_T<Geo::Point> *content = new TAO::Any_Dual_Impl_T<Geo::Point> (
    Geo::Point::_tao_any_destructor, Geo::_tc_Point, new Geo::Point);
  // Holds x = 7 and then ends before the label's length.
  InputOver in ({ 7, 0, 0, 0 }, little_endian);
  EXPECT_THROW (content->_tao_decode (in.cdr ()), CORBA::MARSHAL);
  // The exception must not cost the content its reference: the test still holds the one from new
  // and gives it up here.
  content->_remove_ref ();

  TAO::Unknown_IDL_Type *unknown = new TAO::Unknown_IDL_Type (Geo::_tc_Point);
  // Here the label claims 9 octets and has one. Unknown_IDL_Type has no Point to decode into and
  // must find the shortage by following the TypeCode.
  InputOver short_input ({ 7, 0, 0, 0, 9, 0, 0, 0, 'a' }, little_endian);
  EXPECT_THROW (unknown->_tao_decode (short_input.cdr ()), CORBA::MARSHAL);
  unknown->_remove_ref ();
}

TEST (Any, AValueOfAnUnknownTypeIsWrittenAgainUnchangedInNativeOrder)
{
  // The value starts at offset 128: 8 octets for the kind and the length, then the 120 of the
  // encapsulation. The short takes 128 and 129, and the double has to wait for 136, hence the six
  // octets of padding.
  const Octets big = {
    0x00, 0x00, 0x00, 0x0f, // tk_struct
    0x00, 0x00, 0x00, 0x78, // encapsulation length 120
    0x00,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x00, 0x00, 0x00, 0x14, // string length
    'I',  'D',  'L',  ':',  'F',  'a',  'r',  '/',  'R', 'e',
    'a',  'd',  'i',  'n',  'g',  ':',  '1',  '.',  '0', 0, // "IDL:Far/Reading:1.0"
    0x00, 0x00, 0x00, 0x08,                                 // string length
    'R',  'e',  'a',  'd',  'i',  'n',  'g',  0,            // "Reading"
    0x00, 0x00, 0x00, 0x04,                                 // member count
    0x00, 0x00, 0x00, 0x02,                                 // string length
    's',  0,                                                // "s"
    0x00, 0x00,                                             // padding
    0x00, 0x00, 0x00, 0x02,                                 // tk_short
    0x00, 0x00, 0x00, 0x02,                                 // string length
    'd',  0,                                                // "d"
    0x00, 0x00,                                             // padding
    0x00, 0x00, 0x00, 0x07,                                 // tk_double
    0x00, 0x00, 0x00, 0x05,                                 // string length
    'n',  'a',  'm',  'e',  0,                              // "name"
    0x00, 0x00, 0x00,                                       // padding
    0x00, 0x00, 0x00, 0x12,                                 // tk_string
    0x00, 0x00, 0x00, 0x00,                                 // bound
    0x00, 0x00, 0x00, 0x07,                                 // string length
    'v',  'a',  'l',  'u',  'e',  's',  0,                  // "values"
    0x00,                                                   // padding
    0x00, 0x00, 0x00, 0x13,                                 // tk_sequence
    0x00, 0x00, 0x00, 0x0c,                                 // encapsulation length 12
    0x00,                                                   // byte order
    0x00, 0x00, 0x00,                                       // padding
    0x00, 0x00, 0x00, 0x03,                                 // tk_long
    0x00, 0x00, 0x00, 0x00,                                 // bound
    0x01, 0x02,                                             // s = 0x0102
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                     // padding
    0x3f, 0xf0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,         // d = 1.0
    0x00, 0x00, 0x00, 0x04,                                 // string length
    'f',  'a',  'r',  0,                                    // "far"
    0x00, 0x00, 0x00, 0x02,                                 // values: 2 elements
    0x00, 0x00, 0x00, 0x01,                                 // 1
    0xff, 0xff, 0xff, 0xfe,                                 // -2

  };
  // The same Any with its numbers reversed octet by octet. Text and padding stay as they are, and
  // the byte-order octet of both encapsulations becomes 1.
  const Octets little = {
    0x0f, 0x00, 0x00, 0x00, // tk_struct
    0x78, 0x00, 0x00, 0x00, // encapsulation length 120
    0x01,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x14, 0x00, 0x00, 0x00, // string length
    'I',  'D',  'L',  ':',  'F',  'a',  'r',  '/',  'R', 'e',
    'a',  'd',  'i',  'n',  'g',  ':',  '1',  '.',  '0', 0, // "IDL:Far/Reading:1.0"
    0x08, 0x00, 0x00, 0x00,                                 // string length
    'R',  'e',  'a',  'd',  'i',  'n',  'g',  0,            // "Reading"
    0x04, 0x00, 0x00, 0x00,                                 // member count
    0x02, 0x00, 0x00, 0x00,                                 // string length
    's',  0,                                                // "s"
    0x00, 0x00,                                             // padding
    0x02, 0x00, 0x00, 0x00,                                 // tk_short
    0x02, 0x00, 0x00, 0x00,                                 // string length
    'd',  0,                                                // "d"
    0x00, 0x00,                                             // padding
    0x07, 0x00, 0x00, 0x00,                                 // tk_double
    0x05, 0x00, 0x00, 0x00,                                 // string length
    'n',  'a',  'm',  'e',  0,                              // "name"
    0x00, 0x00, 0x00,                                       // padding
    0x12, 0x00, 0x00, 0x00,                                 // tk_string
    0x00, 0x00, 0x00, 0x00,                                 // bound
    0x07, 0x00, 0x00, 0x00,                                 // string length
    'v',  'a',  'l',  'u',  'e',  's',  0,                  // "values"
    0x00,                                                   // padding
    0x13, 0x00, 0x00, 0x00,                                 // tk_sequence
    0x0c, 0x00, 0x00, 0x00,                                 // encapsulation length 12
    0x01,                                                   // byte order
    0x00, 0x00, 0x00,                                       // padding
    0x03, 0x00, 0x00, 0x00,                                 // tk_long
    0x00, 0x00, 0x00, 0x00,                                 // bound
    0x02, 0x01,                                             // s = 0x0102
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                     // padding
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf0, 0x3f,         // d = 1.0
    0x04, 0x00, 0x00, 0x00,                                 // string length
    'f',  'a',  'r',  0,                                    // "far"
    0x02, 0x00, 0x00, 0x00,                                 // values: 2 elements
    0x01, 0x00, 0x00, 0x00,                                 // 1
    0xfe, 0xff, 0xff, 0xff,                                 // -2

  };
  struct Case
  {
    const char *what;
    const Octets *input;
    int order;
  };
  // Both inputs must produce the little table. The big-endian one can do so only if each member is
  // swapped by its own size, found by walking the TypeCode, since no C++ type for this struct is
  // at hand.
  const Case cases[] = { { "big-endian input", &big, big_endian },
                         { "little-endian input", &little, little_endian } };
  for (const Case &c : cases)
    {
      CORBA::Any any;
      ASSERT_TRUE (read_into (any, *c.input, c.order)) << c.what;
      EXPECT_STREQ ("IDL:Far/Reading:1.0", any._tao_get_typecode ()->id ()) << c.what;
      EXPECT_EQ (little, marshalled (any)) << c.what;
      // A second trip shows that the rewritten octets, too, can be read as an Any and passed on
      // unchanged.
      EXPECT_EQ (little, marshalled (read_back (any))) << c.what;
    }
}

TEST (Any, AnUnknownValueIsRealignedForWhereItLands)
{
  // Received with padding before the double; written where it needs none.
  CORBA::Any any;
  // The TypeCode takes offsets 0 to 3, padding 4 to 7 and the double 8 to 15.
  ASSERT_TRUE (
    read_into (any, { 0, 0, 0, 7, 0, 0, 0, 0, 0x3f, 0xf0, 0, 0, 0, 0, 0, 0 }, big_endian));
  tovufm_test::ZeroedOutput out;
  TAO_OutputCDR &cdr = out.cdr ();
  // Moves the Any to offset 4. Its TypeCode then ends at 8, where a double may start, so the
  // received padding has to be dropped: the result is 4 + 4 + 8 = 16 octets.
  ASSERT_TRUE (cdr << CORBA::ULong (0xddccbbaa));
  ASSERT_TRUE (cdr << any);
  const Octets expected = { 0xaa, 0xbb, 0xcc, 0xdd, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xf0, 0x3f };
  EXPECT_EQ (expected, tovufm_test::octets_of (cdr));
}

TEST (Any, StringsAreCopiedOrAdoptedAndStayTheAnys)
{
  CORBA::Any copied;
  char text[] = "abc";
  copied <<= static_cast<const char *> (text);
  // Changing the caller's buffer must not show through, as a const char pointer is copied on
  // insertion.
  text[0] = 'x';
  const char *s = nullptr;
  ASSERT_TRUE (copied >>= s);
  EXPECT_STREQ ("abc", s);
  EXPECT_NE (text, s);

  char *adopted = CORBA::string_dup ("mine");
  CORBA::Any owner;
  // The last argument passes ownership, so the string is not freed here, and the extraction
  // returns the same pointer.
  owner <<= CORBA::Any::from_string (adopted, 0, true);
  ASSERT_TRUE (owner >>= s);
  EXPECT_EQ (adopted, s);

  CORBA::Any too_long;
  too_long <<= CORBA::Long (1);
  // Six characters exceed the bound of 3. The insertion is refused without an exception, and the
  // Any keeps the long it held.
  too_long <<= CORBA::Any::from_string ("abcdef", 3);
  CORBA::Long still = 0;
  EXPECT_TRUE (too_long >>= still);
}

TEST (Any, ObjectReferencesAreCountedHeldAndDecodedOnce)
{
  // An IOR with one profile of a tag the core does not interpret.
  const Octets ior = { 16,   0,   0,   0,   'I', 'D', 'L', ':', 'G', 'e', 'o', '/',
                       'M',  'a', 'p', ':', '1', '.', '0', 0,   1,   0,   0,   0,
                       0x99, 0,   0,   0,   4,   0,   0,   0,   1,   2,   3,   4 };
  // The type id counts 16 octets with its terminating zero. One profile follows, with tag 0x99 and
  // four octets of data.
  CORBA::Object_ptr obj = nullptr;
  {
    InputOver in (ior, little_endian);
    ASSERT_TRUE (in.cdr () >> obj);
  }
  ASSERT_NE (nullptr, obj);
  // The checks below use the difference from this count, so they do not depend on how many
  // references the object starts with.
  CORBA::ULong const counts = obj->_refcount_value ();
  {
    CORBA::Any any;
    any <<= obj;
    // Inserting the reference adds one count, held by the Any.
    EXPECT_EQ (counts + 1, obj->_refcount_value ());
    CORBA::Object_ptr held = nullptr;
    ASSERT_TRUE (any >>= held);
    EXPECT_EQ (obj, held);
    // Plain extraction lends the Any's own reference: the count does not move, and held must not
    // be released.
    EXPECT_EQ (counts + 1, obj->_refcount_value ());

    CORBA::Object_var as_object;
    // to_object gives the caller a reference to keep, which is the second extra count; as_object
    // releases it at the end of the block.
    ASSERT_TRUE (any >>= CORBA::Any::to_object (as_object.out ()));
    EXPECT_EQ (obj, as_object.in ());
    EXPECT_EQ (counts + 2, obj->_refcount_value ());

    CORBA::Any received = read_back (any);
    CORBA::Object_var from_octets;
    ASSERT_TRUE (received >>= CORBA::Any::to_object (from_octets.out ()));
    // The reference was inserted as a plain Object, so the TypeCode names that type and not the
    // Geo/Map id carried in the IOR.
    EXPECT_STREQ ("IDL:omg.org/CORBA/Object:1.0", received._tao_get_typecode ()->id ());
    CORBA::Object_ptr first = nullptr, second = nullptr;
    ASSERT_TRUE (received >>= first);
    ASSERT_TRUE (received >>= second);
    EXPECT_EQ (first, second);
    // The octets were decoded into a new object, and the second extraction returned that same one
    // rather than decoding again.
    EXPECT_NE (obj, first);
  }
  EXPECT_EQ (counts, obj->_refcount_value ());

  CORBA::Any nil;
  nil <<= CORBA::Object::_nil ();
  // Starts as obj so that the change to null is visible. Unlike a null Point, a nil reference is a
  // proper value and its extraction succeeds.
  CORBA::Object_ptr out = obj;
  EXPECT_TRUE (nil >>= out);
  EXPECT_EQ (nullptr, out);
  // Gives back the reference obtained by reading the IOR.
  CORBA::release (obj);
}

TEST (Any, ExhaustedMemoryDuringInsertionSetsErrnoAndLeavesTheAnyAsItWas)
{
  CORBA::Any any;
  // Gives the Any content to lose, so that the comparison with before means something.
  any <<= CORBA::Long (9);
  TAO::Any_Impl *before = any.impl ();
  // Round n makes the n-th allocation of the insertion fail. The loop ends with the first round in
  // which no failure occurs, so each allocation on the way has failed once.
  for (long n = 1;; ++n)
    {
      long const live = tovufm_test::live_allocations ();
      errno = 0;
      bool failed = false;
      {
        // Kept in a block of its own: the countdown must be disarmed before the checks below
        // allocate. For the same reason failed() is read while the object is still alive.
        tovufm_test::FailingAllocation fail (n);
        any <<= Geo::Extent{ 3, 4 };
        failed = fail.failed ();
      }
      if (!failed)
        {
          const Geo::Extent *e = nullptr;
          ASSERT_TRUE (any >>= e);
          EXPECT_EQ (4, e->height);
          // If the insertion made no allocation, the first round would succeed and the test would
          // have shown nothing; n must therefore have passed 1.
          EXPECT_GT (n, 1);
          break;
        }
      // The insertion operator returns nothing, so errno is how the caller learns of the failure.
      EXPECT_EQ (ENOMEM, errno) << n;
      EXPECT_EQ (before, any.impl ()) << n;
      // A half-built content must have been freed: the count of live blocks is back where it was
      // before the attempt.
      EXPECT_EQ (live, tovufm_test::live_allocations ()) << n;
    }
}

TEST (Any, ExhaustedMemoryDuringExtractionSetsErrnoAndKeepsTheOctets)
{
  CORBA::Any sent;
  sent <<= Geo::Extent{ 5, 6 };
  for (long n = 1;; ++n)
    {
      // Read back afresh in each round, so the extraction starts from encoded content. This
      // happens before live is taken and the failure armed, so its own allocations do not disturb
      // either.
      CORBA::Any received = read_back (sent);
      TAO::Any_Impl *before = received.impl ();
      long const live = tovufm_test::live_allocations ();
      errno = 0;
      bool failed = false, extracted = false;
      const Geo::Extent *e = nullptr;
      {
        tovufm_test::FailingAllocation fail (n);
        extracted = received >>= e;
        failed = fail.failed ();
      }
      if (!failed)
        {
          ASSERT_TRUE (extracted);
          EXPECT_EQ (6, e->height);
          EXPECT_GT (n, 1);
          break;
        }
      EXPECT_FALSE (extracted) << n;
      EXPECT_EQ (nullptr, e) << n;
      EXPECT_EQ (ENOMEM, errno) << n;
      // With the octets still in place, the caller can extract again once memory is available.
      EXPECT_EQ (before, received.impl ()) << n;
      EXPECT_EQ (live, tovufm_test::live_allocations ()) << n;
    }
}

TEST (Any, ExhaustedMemoryWhileReadingAnAnyLeavesTheTargetAsItWas)
{
  CORBA::Any sent;
  sent <<= point (7, "seven");
  // Written once, before any failure is armed, so the rounds differ only in which allocation of
  // the reading fails.
  Octets const octets = marshalled (sent);
  CORBA::Any target;
  target <<= CORBA::Long (1);
  TAO::Any_Impl *before = target.impl ();
  for (long n = 1;; ++n)
    {
      // A failed read may have moved the stream forward, so each round needs a new one. It is made
      // before live is taken, as it may allocate too.
      InputOver in (octets, little_endian);
      long const live = tovufm_test::live_allocations ();
      errno = 0;
      bool failed = false, read = false;
      {
        tovufm_test::FailingAllocation fail (n);
        read = in.cdr () >> target;
        failed = fail.failed ();
      }
      if (!failed)
        {
          ASSERT_TRUE (read);
          // Extraction is tried only after a read that succeeded, and shows that the long was
          // replaced by the complete Point.
          const Geo::Point *p = nullptr;
          ASSERT_TRUE (target >>= p);
          EXPECT_STREQ ("seven", p->label.in ());
          break;
        }
      EXPECT_FALSE (read) << n;
      EXPECT_EQ (ENOMEM, errno) << n;
      // The long must stay until the new TypeCode and octets are both complete; a target with one
      // but not the other could not be extracted from.
      EXPECT_EQ (before, target.impl ()) << n;
      // Whatever part of the TypeCode or value was built before the failure must be freed again.
      EXPECT_EQ (live, tovufm_test::live_allocations ()) << n;
    }
}
