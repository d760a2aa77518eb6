// The CDR encoding of type codes: literal octets written, read back in both byte orders,
// indirections for recursion and repetition, and malformed input refused without leaks.
#include "AllocationControl.h"
#include "CdrOctets.h"
#include "GeoTypes.h"

#include "tao/AnyTypeCode/TypeCode_Constants.h"
#include "tao/CDR.h"

#include <gtest/gtest.h>

#include <string>

using tovufm_test::big_endian;
using tovufm_test::InputOver;
using tovufm_test::little_endian;
using tovufm_test::Octets;

namespace
{
  /// Point, little-endian.
  const Octets point_le = {
    0x0f, 0x00, 0x00, 0x00, // tk_struct
    0x4c, 0x00, 0x00, 0x00, // encapsulation length 76
    0x01,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x12, 0x00, 0x00, 0x00, // string length
    'I',  'D',  'L',  ':',  'G', 'e', 'o', '/', 'P',
    'o',  'i',  'n',  't',  ':', '1', '.', '0', 0, // "IDL:Geo/Point:1.0"
    0x00, 0x00,                                    // padding
    0x06, 0x00, 0x00, 0x00,                        // string length
    'P',  'o',  'i',  'n',  't', 0,                // "Point"
    0x00, 0x00,                                    // padding
    0x02, 0x00, 0x00, 0x00,                        // member count
    0x02, 0x00, 0x00, 0x00,                        // string length
    'x',  0,                                       // "x"
    0x00, 0x00,                                    // padding
    0x03, 0x00, 0x00, 0x00,                        // tk_long
    0x06, 0x00, 0x00, 0x00,                        // string length
    'l',  'a',  'b',  'e',  'l', 0,                // "label"
    0x00, 0x00,                                    // padding
    0x12, 0x00, 0x00, 0x00,                        // tk_string
    0x00, 0x00, 0x00, 0x00,                        // bound
  };

  /// Heights, little-endian.
  const Octets alias_le = {
    0x15, 0x00, 0x00, 0x00, // tk_alias
    0x3c, 0x00, 0x00, 0x00, // encapsulation length 60
    0x01,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x14, 0x00, 0x00, 0x00, // string length
    'I',  'D',  'L',  ':',  'G', 'e', 'o', '/', 'H', 'e',
    'i',  'g',  'h',  't',  's', ':', '1', '.', '0', 0, // "IDL:Geo/Heights:1.0"
    0x08, 0x00, 0x00, 0x00,                             // string length
    'H',  'e',  'i',  'g',  'h', 't', 's', 0,           // "Heights"
    0x13, 0x00, 0x00, 0x00,                             // tk_sequence
    0x0c, 0x00, 0x00, 0x00,                             // encapsulation length 12
    0x01,                                               // byte order
    0x00, 0x00, 0x00,                                   // padding
    0x03, 0x00, 0x00, 0x00,                             // tk_long
    0x00, 0x00, 0x00, 0x00,                             // bound
  };

  /// Map, little-endian.
  const Octets objref_le = {
    0x0e, 0x00, 0x00, 0x00, // tk_objref
    0x20, 0x00, 0x00, 0x00, // encapsulation length 32
    0x01,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x10, 0x00, 0x00, 0x00, // string length
    'I',  'D',  'L',  ':',  'G', 'e', 'o', '/',
    'M',  'a',  'p',  ':',  '1', '.', '0', 0, // "IDL:Geo/Map:1.0"
    0x04, 0x00, 0x00, 0x00,                   // string length
    'M',  'a',  'p',  0,                      // "Map"
  };

  /// Node, little-endian.
  const Octets node_le = {
    0x0f, 0x00, 0x00, 0x00, // tk_struct
    0x64, 0x00, 0x00, 0x00, // encapsulation length 100
    0x01,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x11, 0x00, 0x00, 0x00, // string length
    'I',  'D',  'L',  ':',  'G', 'e', 'o', '/', 'N',
    'o',  'd',  'e',  ':',  '1', '.', '0', 0,      // "IDL:Geo/Node:1.0"
    0x00, 0x00, 0x00,                              // padding
    0x05, 0x00, 0x00, 0x00,                        // string length
    'N',  'o',  'd',  'e',  0,                     // "Node"
    0x00, 0x00, 0x00,                              // padding
    0x02, 0x00, 0x00, 0x00,                        // member count
    0x06, 0x00, 0x00, 0x00,                        // string length
    'v',  'a',  'l',  'u',  'e', 0,                // "value"
    0x00, 0x00,                                    // padding
    0x03, 0x00, 0x00, 0x00,                        // tk_long
    0x09, 0x00, 0x00, 0x00,                        // string length
    'c',  'h',  'i',  'l',  'd', 'r', 'e', 'n', 0, // "children"
    0x00, 0x00, 0x00,                              // padding
    0x13, 0x00, 0x00, 0x00,                        // tk_sequence
    0x10, 0x00, 0x00, 0x00,                        // encapsulation length 16
    0x01,                                          // byte order
    0x00, 0x00, 0x00,                              // padding
    0xff, 0xff, 0xff, 0xff,                        // indirection
    0x9c, 0xff, 0xff, 0xff,                        // offset -100: back to Node
    0x00, 0x00, 0x00, 0x00,                        // bound
  };

  /// Line, little-endian.
  const Octets line_le = {
    0x0f, 0x00, 0x00, 0x00, // tk_struct
    0x9c, 0x00, 0x00, 0x00, // encapsulation length 156
    0x01,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x11, 0x00, 0x00, 0x00, // string length
    'I',  'D',  'L',  ':',  'G', 'e', 'o', '/', 'L',
    'i',  'n',  'e',  ':',  '1', '.', '0', 0, // "IDL:Geo/Line:1.0"
    0x00, 0x00, 0x00,                         // padding
    0x05, 0x00, 0x00, 0x00,                   // string length
    'L',  'i',  'n',  'e',  0,                // "Line"
    0x00, 0x00, 0x00,                         // padding
    0x02, 0x00, 0x00, 0x00,                   // member count
    0x05, 0x00, 0x00, 0x00,                   // string length
    'f',  'r',  'o',  'm',  0,                // "from"
    0x00, 0x00, 0x00,                         // padding
    0x0f, 0x00, 0x00, 0x00,                   // tk_struct
    0x4c, 0x00, 0x00, 0x00,                   // encapsulation length 76
    0x01,                                     // byte order
    0x00, 0x00, 0x00,                         // padding
    0x12, 0x00, 0x00, 0x00,                   // string length
    'I',  'D',  'L',  ':',  'G', 'e', 'o', '/', 'P',
    'o',  'i',  'n',  't',  ':', '1', '.', '0', 0, // "IDL:Geo/Point:1.0"
    0x00, 0x00,                                    // padding
    0x06, 0x00, 0x00, 0x00,                        // string length
    'P',  'o',  'i',  'n',  't', 0,                // "Point"
    0x00, 0x00,                                    // padding
    0x02, 0x00, 0x00, 0x00,                        // member count
    0x02, 0x00, 0x00, 0x00,                        // string length
    'x',  0,                                       // "x"
    0x00, 0x00,                                    // padding
    0x03, 0x00, 0x00, 0x00,                        // tk_long
    0x06, 0x00, 0x00, 0x00,                        // string length
    'l',  'a',  'b',  'e',  'l', 0,                // "label"
    0x00, 0x00,                                    // padding
    0x12, 0x00, 0x00, 0x00,                        // tk_string
    0x00, 0x00, 0x00, 0x00,                        // bound
    0x03, 0x00, 0x00, 0x00,                        // string length
    't',  'o',  0,                                 // "to"
    0x00,                                          // padding
    0xff, 0xff, 0xff, 0xff,                        // indirection
    0xa0, 0xff, 0xff, 0xff,                        // offset -96: back to Point
  };

  /// Point, big-endian.
  const Octets point_be = {
    0x00, 0x00, 0x00, 0x0f, // tk_struct
    0x00, 0x00, 0x00, 0x4c, // encapsulation length 76
    0x00,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x00, 0x00, 0x00, 0x12, // string length
    'I',  'D',  'L',  ':',  'G', 'e', 'o', '/', 'P',
    'o',  'i',  'n',  't',  ':', '1', '.', '0', 0, // "IDL:Geo/Point:1.0"
    0x00, 0x00,                                    // padding
    0x00, 0x00, 0x00, 0x06,                        // string length
    'P',  'o',  'i',  'n',  't', 0,                // "Point"
    0x00, 0x00,                                    // padding
    0x00, 0x00, 0x00, 0x02,                        // member count
    0x00, 0x00, 0x00, 0x02,                        // string length
    'x',  0,                                       // "x"
    0x00, 0x00,                                    // padding
    0x00, 0x00, 0x00, 0x03,                        // tk_long
    0x00, 0x00, 0x00, 0x06,                        // string length
    'l',  'a',  'b',  'e',  'l', 0,                // "label"
    0x00, 0x00,                                    // padding
    0x00, 0x00, 0x00, 0x12,                        // tk_string
    0x00, 0x00, 0x00, 0x00,                        // bound
  };

  /// Node, big-endian.
  const Octets node_be = {
    0x00, 0x00, 0x00, 0x0f, // tk_struct
    0x00, 0x00, 0x00, 0x64, // encapsulation length 100
    0x00,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x00, 0x00, 0x00, 0x11, // string length
    'I',  'D',  'L',  ':',  'G', 'e', 'o', '/', 'N',
    'o',  'd',  'e',  ':',  '1', '.', '0', 0,      // "IDL:Geo/Node:1.0"
    0x00, 0x00, 0x00,                              // padding
    0x00, 0x00, 0x00, 0x05,                        // string length
    'N',  'o',  'd',  'e',  0,                     // "Node"
    0x00, 0x00, 0x00,                              // padding
    0x00, 0x00, 0x00, 0x02,                        // member count
    0x00, 0x00, 0x00, 0x06,                        // string length
    'v',  'a',  'l',  'u',  'e', 0,                // "value"
    0x00, 0x00,                                    // padding
    0x00, 0x00, 0x00, 0x03,                        // tk_long
    0x00, 0x00, 0x00, 0x09,                        // string length
    'c',  'h',  'i',  'l',  'd', 'r', 'e', 'n', 0, // "children"
    0x00, 0x00, 0x00,                              // padding
    0x00, 0x00, 0x00, 0x13,                        // tk_sequence
    0x00, 0x00, 0x00, 0x10,                        // encapsulation length 16
    0x00,                                          // byte order
    0x00, 0x00, 0x00,                              // padding
    0xff, 0xff, 0xff, 0xff,                        // indirection
    0xff, 0xff, 0xff, 0x9c,                        // offset -100: back to Node
    0x00, 0x00, 0x00, 0x00,                        // bound
  };

  /// Line, big-endian.
  const Octets line_be = {
    0x00, 0x00, 0x00, 0x0f, // tk_struct
    0x00, 0x00, 0x00, 0x9c, // encapsulation length 156
    0x00,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x00, 0x00, 0x00, 0x11, // string length
    'I',  'D',  'L',  ':',  'G', 'e', 'o', '/', 'L',
    'i',  'n',  'e',  ':',  '1', '.', '0', 0, // "IDL:Geo/Line:1.0"
    0x00, 0x00, 0x00,                         // padding
    0x00, 0x00, 0x00, 0x05,                   // string length
    'L',  'i',  'n',  'e',  0,                // "Line"
    0x00, 0x00, 0x00,                         // padding
    0x00, 0x00, 0x00, 0x02,                   // member count
    0x00, 0x00, 0x00, 0x05,                   // string length
    'f',  'r',  'o',  'm',  0,                // "from"
    0x00, 0x00, 0x00,                         // padding
    0x00, 0x00, 0x00, 0x0f,                   // tk_struct
    0x00, 0x00, 0x00, 0x4c,                   // encapsulation length 76
    0x00,                                     // byte order
    0x00, 0x00, 0x00,                         // padding
    0x00, 0x00, 0x00, 0x12,                   // string length
    'I',  'D',  'L',  ':',  'G', 'e', 'o', '/', 'P',
    'o',  'i',  'n',  't',  ':', '1', '.', '0', 0, // "IDL:Geo/Point:1.0"
    0x00, 0x00,                                    // padding
    0x00, 0x00, 0x00, 0x06,                        // string length
    'P',  'o',  'i',  'n',  't', 0,                // "Point"
    0x00, 0x00,                                    // padding
    0x00, 0x00, 0x00, 0x02,                        // member count
    0x00, 0x00, 0x00, 0x02,                        // string length
    'x',  0,                                       // "x"
    0x00, 0x00,                                    // padding
    0x00, 0x00, 0x00, 0x03,                        // tk_long
    0x00, 0x00, 0x00, 0x06,                        // string length
    'l',  'a',  'b',  'e',  'l', 0,                // "label"
    0x00, 0x00,                                    // padding
    0x00, 0x00, 0x00, 0x12,                        // tk_string
    0x00, 0x00, 0x00, 0x00,                        // bound
    0x00, 0x00, 0x00, 0x03,                        // string length
    't',  'o',  0,                                 // "to"
    0x00,                                          // padding
    0xff, 0xff, 0xff, 0xff,                        // indirection
    0xff, 0xff, 0xff, 0xa0,                        // offset -96: back to Point
  };

  /// Heights, big-endian.
  const Octets alias_be = {
    0x00, 0x00, 0x00, 0x15, // tk_alias
    0x00, 0x00, 0x00, 0x3c, // encapsulation length 60
    0x00,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x00, 0x00, 0x00, 0x14, // string length
    'I',  'D',  'L',  ':',  'G', 'e', 'o', '/', 'H', 'e',
    'i',  'g',  'h',  't',  's', ':', '1', '.', '0', 0, // "IDL:Geo/Heights:1.0"
    0x00, 0x00, 0x00, 0x08,                             // string length
    'H',  'e',  'i',  'g',  'h', 't', 's', 0,           // "Heights"
    0x00, 0x00, 0x00, 0x13,                             // tk_sequence
    0x00, 0x00, 0x00, 0x0c,                             // encapsulation length 12
    0x00,                                               // byte order
    0x00, 0x00, 0x00,                                   // padding
    0x00, 0x00, 0x00, 0x03,                             // tk_long
    0x00, 0x00, 0x00, 0x00,                             // bound
  };

  /// Map, big-endian.
  const Octets objref_be = {
    0x00, 0x00, 0x00, 0x0e, // tk_objref
    0x00, 0x00, 0x00, 0x20, // encapsulation length 32
    0x00,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x00, 0x00, 0x00, 0x10, // string length
    'I',  'D',  'L',  ':',  'G', 'e', 'o', '/',
    'M',  'a',  'p',  ':',  '1', '.', '0', 0, // "IDL:Geo/Map:1.0"
    0x00, 0x00, 0x00, 0x04,                   // string length
    'M',  'a',  'p',  0,                      // "Map"
  };

  Octets written (CORBA::TypeCode_ptr tc)
  {
    TAO_OutputCDR cdr;
    EXPECT_TRUE (cdr << tc);
    return tovufm_test::octets_of (cdr);
  }

  /// Reads one type code; the stream must be used up exactly.
  CORBA::TypeCode_var read_whole (const Octets &octets, int byte_order)
  {
    InputOver in (octets, byte_order);
    CORBA::TypeCode_var tc;
    EXPECT_TRUE (in.cdr () >> tc.out ());
    EXPECT_EQ (0u, in.cdr ().length ());
    return tc;
  }

  struct Encoding
  {
    const char *what;
    CORBA::TypeCode_ptr const *tc;
    const Octets *little;
    const Octets *big;
  };

  const Encoding encodings[] = {
    { "struct", &Geo::_tc_Point, &point_le, &point_be },
    { "alias of an anonymous sequence", &Geo::_tc_Heights, &alias_le, &alias_be },
    { "interface", &Geo::_tc_Map, &objref_le, &objref_be },
    { "recursive struct", &Geo::_tc_Node, &node_le, &node_be },
    { "struct with a repeated member type", &Geo::_tc_Line, &line_le, &line_be },
  };
}

TEST (TypeCodeCdr, StaticTypeCodesAreWrittenAsTheirLiteralOctets)
{
  for (const Encoding &e : encodings)
    EXPECT_EQ (*e.little, written (*e.tc)) << e.what;
}

TEST (TypeCodeCdr, TypeCodesAreReadInEitherByteOrderAndWrittenBackNatively)
{
  for (const Encoding &e : encodings)
    for (const Octets *octets : { e.little, e.big })
      {
        int const order = octets == e.little ? little_endian : big_endian;
        CORBA::TypeCode_var tc = read_whole (*octets, order);
        ASSERT_NE (nullptr, tc.in ()) << e.what;
        EXPECT_NE (*e.tc, tc.in ()) << e.what;
        EXPECT_TRUE (tc->equal (*e.tc)) << e.what << (order == big_endian ? ", big-endian" : "");
        EXPECT_TRUE ((*e.tc)->equal (tc.in ())) << e.what;
        EXPECT_EQ (*e.little, written (tc.in ())) << e.what;
      }
}

TEST (TypeCodeCdr, AWrittenTypeCodeIsAlignedInTheStreamItLandsIn)
{
  TAO_OutputCDR cdr;
  ASSERT_TRUE (cdr.write_octet (0x7f));
  ASSERT_TRUE (cdr << Geo::_tc_Map);
  Octets expected = { 0x7f, 0, 0, 0 };
  expected.insert (expected.end (), objref_le.begin (), objref_le.end ());
  EXPECT_EQ (expected, tovufm_test::octets_of (cdr));
}

TEST (TypeCodeCdr, ARecursiveTypeCodeReadFromAStreamRefersToItselfAndIsFreedWhole)
{
  long const before = tovufm_test::live_allocations ();
  {
    CORBA::TypeCode_var node = read_whole (node_be, big_endian);
    ASSERT_NE (nullptr, node.in ());
    EXPECT_STREQ ("IDL:Geo/Node:1.0", node->id ());
    CORBA::TypeCode_var children = node->member_type (1);
    EXPECT_EQ (CORBA::tk_sequence, children->kind ());
    CORBA::TypeCode_var element = children->content_type ();
    EXPECT_EQ (node.in (), element.in ());
    EXPECT_TRUE (node->equivalent (Geo::_tc_Node));
  }
  EXPECT_EQ (before, tovufm_test::live_allocations ());
}

TEST (TypeCodeCdr, ARepeatedTypeCodeIsReadOnceAndShared)
{
  CORBA::TypeCode_var line = read_whole (line_be, big_endian);
  ASSERT_NE (nullptr, line.in ());
  CORBA::TypeCode_var from = line->member_type (0);
  CORBA::TypeCode_var to = line->member_type (1);
  EXPECT_EQ (from.in (), to.in ());
  EXPECT_STREQ ("Point", to->name ());
}

TEST (TypeCodeCdr, TypeCodesWithoutParametersAreReadAsTheConstants)
{
  struct Case
  {
    Octets octets;
    CORBA::TypeCode_ptr const *expected;
  };
  const Case cases[] = {
    { { 0, 0, 0, 0 }, &CORBA::_tc_null },
    { { 3, 0, 0, 0 }, &CORBA::_tc_long },
    { { 11, 0, 0, 0 }, &CORBA::_tc_any },
    { { 12, 0, 0, 0 }, &CORBA::_tc_TypeCode },
    { { 26, 0, 0, 0 }, &CORBA::_tc_wchar },
    { { 18, 0, 0, 0, 0, 0, 0, 0 }, &CORBA::_tc_string },
    { { 27, 0, 0, 0, 0, 0, 0, 0 }, &CORBA::_tc_wstring },
  };
  for (const Case &c : cases)
    {
      CORBA::TypeCode_var tc = read_whole (c.octets, little_endian);
      EXPECT_EQ (*c.expected, tc.in ()) << (*c.expected)->kind ();
    }

  CORBA::TypeCode_var bounded = read_whole ({ 0, 0, 0, 18, 0, 0, 0, 5 }, big_endian);
  ASSERT_NE (nullptr, bounded.in ());
  EXPECT_EQ (CORBA::tk_string, bounded->kind ());
  EXPECT_EQ (5u, bounded->length ());
  EXPECT_FALSE (bounded->equal (CORBA::_tc_string));
}

TEST (TypeCodeCdr, MalformedTypeCodesAreRefusedAndLeaveNothingBehind)
{
  struct Case
  {
    const char *what;
    Octets octets;
  };
  const Case cases[] = {
    { "an unknown kind", { 0x25, 0, 0, 0 } },
    { "an unknown kind inside a sequence",
      { 0x13, 0, 0, 0, 0x0c, 0, 0, 0, 1, 0, 0, 0, 0x63, 0, 0, 0, 0, 0, 0, 0 } },
    { "an indirection at the top", { 0xff, 0xff, 0xff, 0xff, 0xfc, 0xff, 0xff, 0xff } },
    { "an indirection forward", { 0x13, 0,    0,    0,    0x10, 0, 0, 0, 1, 0, 0, 0,
                                  0xff, 0xff, 0xff, 0xff, 0x08, 0, 0, 0, 0, 0, 0, 0 } },
    { "an indirection to the middle of a type code",
      { 0x13, 0,    0,    0,    0x10, 0,    0,    0,    1, 0, 0, 0,
        0xff, 0xff, 0xff, 0xff, 0xf4, 0xff, 0xff, 0xff, 0, 0, 0, 0 } },
    { "an indirection before the type code",
      { 0x13, 0,    0,    0,    0x10, 0,    0,    0,    1, 0, 0, 0,
        0xff, 0xff, 0xff, 0xff, 0x9c, 0xff, 0xff, 0xff, 0, 0, 0, 0 } },
    { "an encapsulation longer than the stream",
      { 0x13, 0, 0, 0, 0x40, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0 } },
    { "parameters beyond their encapsulation",
      { 0x13, 0, 0, 0, 0x08, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0 } },
    { "a byte order octet that is neither 0 nor 1",
      { 0x13, 0, 0, 0, 0x0c, 0, 0, 0, 7, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0 } },
    { "an empty encapsulation", { 0x13, 0, 0, 0, 0, 0, 0, 0 } },
    { "a bound cut short", { 18, 0, 0, 0, 5, 0 } },
    { "a member count beyond the octets left",
      {
        0x0f, 0x00, 0x00, 0x00, // tk_struct
        0x18, 0x00, 0x00, 0x00, // encapsulation length 24
        0x01,                   // byte order
        0x00, 0x00, 0x00,       // padding
        0x01, 0x00, 0x00, 0x00, // string length
        0x00,                   // ""
        0x00, 0x00, 0x00,       // padding
        0x01, 0x00, 0x00, 0x00, // string length
        0x00,                   // ""
        0x00, 0x00, 0x00,       // padding
        0x40, 0x42, 0x0f, 0x00, // member count: more than the octets left
      } },
    { "a struct without members",
      {
        0x0f, 0x00, 0x00, 0x00,                             // tk_struct
        0x20, 0x00, 0x00, 0x00,                             // encapsulation length 32
        0x01,                                               // byte order
        0x00, 0x00, 0x00,                                   // padding
        0x0a, 0x00, 0x00, 0x00,                             // string length
        'I',  'D',  'L',  ':',  'E', ':', '1', '.', '0', 0, // "IDL:E:1.0"
        0x00, 0x00,                                         // padding
        0x02, 0x00, 0x00, 0x00,                             // string length
        'E',  0,                                            // "E"
        0x00, 0x00,                                         // padding
        0x00, 0x00, 0x00, 0x00,                             // member count
      } },
    { "a member of type void",
      {
        0x0f, 0x00, 0x00, 0x00,                             // tk_struct
        0x2c, 0x00, 0x00, 0x00,                             // encapsulation length 44
        0x01,                                               // byte order
        0x00, 0x00, 0x00,                                   // padding
        0x0a, 0x00, 0x00, 0x00,                             // string length
        'I',  'D',  'L',  ':',  'V', ':', '1', '.', '0', 0, // "IDL:V:1.0"
        0x00, 0x00,                                         // padding
        0x02, 0x00, 0x00, 0x00,                             // string length
        'V',  0,                                            // "V"
        0x00, 0x00,                                         // padding
        0x01, 0x00, 0x00, 0x00,                             // member count
        0x02, 0x00, 0x00, 0x00,                             // string length
        'v',  0,                                            // "v"
        0x00, 0x00,                                         // padding
        0x01, 0x00, 0x00, 0x00,                             // tk_void
      } },
    { "a union default index beyond its members",
      {
        0x10, 0x00, 0x00, 0x00,                             // tk_union
        0x38, 0x00, 0x00, 0x00,                             // encapsulation length 56
        0x01,                                               // byte order
        0x00, 0x00, 0x00,                                   // padding
        0x0a, 0x00, 0x00, 0x00,                             // string length
        'I',  'D',  'L',  ':',  'U', ':', '1', '.', '0', 0, // "IDL:U:1.0"
        0x00, 0x00,                                         // padding
        0x02, 0x00, 0x00, 0x00,                             // string length
        'U',  0,                                            // "U"
        0x00, 0x00,                                         // padding
        0x03, 0x00, 0x00, 0x00,                             // discriminator tk_long
        0x05, 0x00, 0x00, 0x00,                             // default index 5 of 1 member
        0x01, 0x00, 0x00, 0x00,                             // member count
        0x01, 0x00, 0x00, 0x00,                             // label
        0x02, 0x00, 0x00, 0x00,                             // string length
        'a',  0,                                            // "a"
        0x00, 0x00,                                         // padding
        0x03, 0x00, 0x00, 0x00,                             // tk_long
      } },
    { "a union discriminator of kind float",
      {
        0x10, 0x00, 0x00, 0x00,                             // tk_union
        0x38, 0x00, 0x00, 0x00,                             // encapsulation length 56
        0x01,                                               // byte order
        0x00, 0x00, 0x00,                                   // padding
        0x0a, 0x00, 0x00, 0x00,                             // string length
        'I',  'D',  'L',  ':',  'U', ':', '1', '.', '0', 0, // "IDL:U:1.0"
        0x00, 0x00,                                         // padding
        0x02, 0x00, 0x00, 0x00,                             // string length
        'U',  0,                                            // "U"
        0x00, 0x00,                                         // padding
        0x06, 0x00, 0x00, 0x00,                             // discriminator tk_float
        0xff, 0xff, 0xff, 0xff,                             // no default
        0x01, 0x00, 0x00, 0x00,                             // member count
        0x01, 0x00, 0x00, 0x00,                             // label
        0x02, 0x00, 0x00, 0x00,                             // string length
        'a',  0,                                            // "a"
        0x00, 0x00,                                         // padding
        0x03, 0x00, 0x00, 0x00,                             // tk_long
      } },
    { "an array of length 0",
      {
        0x14, 0x00, 0x00, 0x00, // tk_array
        0x0c, 0x00, 0x00, 0x00, // encapsulation length 12
        0x01,                   // byte order
        0x00, 0x00, 0x00,       // padding
        0x03, 0x00, 0x00, 0x00, // tk_long
        0x00, 0x00, 0x00, 0x00, // length 0
      } },
    { "an alias of itself",
      {
        0x15, 0x00, 0x00, 0x00,                             // tk_alias
        0x24, 0x00, 0x00, 0x00,                             // encapsulation length 36
        0x01,                                               // byte order
        0x00, 0x00, 0x00,                                   // padding
        0x0a, 0x00, 0x00, 0x00,                             // string length
        'I',  'D',  'L',  ':',  'A', ':', '1', '.', '0', 0, // "IDL:A:1.0"
        0x00, 0x00,                                         // padding
        0x02, 0x00, 0x00, 0x00,                             // string length
        'A',  0,                                            // "A"
        0x00, 0x00,                                         // padding
        0xff, 0xff, 0xff, 0xff,                             // indirection
        0xd8, 0xff, 0xff, 0xff,                             // offset -40: back to the alias itself
      } },
    { "a repository id without its NUL",
      {
        0x0e, 0x00, 0x00, 0x00, // tk_objref
        0x12, 0x00, 0x00, 0x00, // encapsulation length 18
        0x01,                   // byte order
        0x00, 0x00, 0x00,       // padding
        0x04, 0x00, 0x00, 0x00, // string length
        'a',  'b',  'c',  'd',  // "abcd" without its NUL
        0x02, 0x00, 0x00, 0x00, // string length
        'M',  0,                // "M"
      } },
    { "a struct cut short",
      {
        0x0f, 0x00, 0x00, 0x00, // tk_struct
        0x4c, 0x00, 0x00, 0x00, // encapsulation length 76
        0x01,                   // byte order
        0x00, 0x00, 0x00,       // padding
        0x12, 0x00, 0x00, 0x00, // string length
        'I',  'D',  'L',  ':',  'G', 'e', 'o', '/', 'P',
        'o',  'i',  'n',  't',  ':', '1', '.', '0', 0, // "IDL:Geo/Point:1.0"
        0x00, 0x00,                                    // padding
        0x06, 0x00, 0x00, 0x00,                        // string length
        'P',  'o',  'i',  'n',  't', 0,                // "Point"
        0x00, 0x00,                                    // padding
        0x02, 0x00, 0x00, 0x00,                        // member count
        0x02, 0x00, 0x00, 0x00,                        // string length
        'x',  0,                                       // "x"
        0x00, 0x00,                                    // padding
        0x03, 0x00, 0x00, 0x00,                        // tk_long
        0x06, 0x00, 0x00, 0x00,                        // string length
        'l',  'a',  'b',  'e',  'l', 0,                // "label"
        0x00, 0x00,                                    // padding
        0x12, 0x00,                                    // tk_string
      } },
  };
  for (const Case &c : cases)
    {
      long const before = tovufm_test::live_allocations ();
      {
        InputOver in (c.octets, little_endian);
        CORBA::TypeCode_ptr tc = CORBA::_tc_long;
        EXPECT_FALSE (in.cdr () >> tc) << c.what;
        EXPECT_EQ (nullptr, tc) << c.what;
        EXPECT_FALSE (in.cdr ().good_bit ()) << c.what;
      }
      EXPECT_EQ (before, tovufm_test::live_allocations ()) << c.what;
    }
}

namespace
{
  void put_ulong (Octets &o, CORBA::ULong v)
  {
    for (int i = 0; i < 4; ++i)
      o.push_back (static_cast<std::uint8_t> (v >> (8 * i)));
  }

  /// A type code of @a kind, little-endian, whose encapsulation of @a size octets holds an
  /// empty id and name, @a before_count, a member count of half of @a size and then zeros:
  /// a count that the octets left cannot hold.
  Octets announcing_members (CORBA::ULong kind, const Octets &before_count, CORBA::ULong size)
  {
    Octets o;
    put_ulong (o, kind);
    put_ulong (o, size);
    o.insert (o.end (), { 1, 0, 0, 0,                // byte order, padding
                          1, 0, 0, 0, 0, 0, 0, 0,    // id ""
                          1, 0, 0, 0, 0, 0, 0, 0 }); // name ""
    o.insert (o.end (), before_count.begin (), before_count.end ());
    put_ulong (o, size / 2);
    o.resize (8 + size, 0);
    return o;
  }
}

TEST (TypeCodeCdr, AMemberCountTheOctetsLeftCannotHoldIsRefusedBeforeMembersAreAllocated)
{
  // Each member takes at least 4 octets (an enum's name) or 8 (a name and a type code),
  // so a count of one member per two octets left cannot be met and must cost no memory.
  CORBA::ULong const size = 1u << 20;
  struct Case
  {
    const char *what;
    CORBA::ULong kind;
    Octets before_count;
  };
  const Case cases[] = {
    { "struct", CORBA::tk_struct, {} },
    { "exception", CORBA::tk_except, {} },
    { "enum", CORBA::tk_enum, {} },
    { "union", CORBA::tk_union, { 3, 0, 0, 0, 0xff, 0xff, 0xff, 0xff } }, // long, no default
    // The modifier (VM_NONE) fills the name's padding; then tk_null: no concrete base.
    { "value", CORBA::tk_value, { 0, 0, 0, 0 } },
  };
  for (const Case &c : cases)
    {
      InputOver in (announcing_members (c.kind, c.before_count, size), little_endian);
      tovufm_test::reset_largest_allocation ();
      CORBA::TypeCode_ptr tc = CORBA::_tc_long;
      EXPECT_FALSE (in.cdr () >> tc) << c.what;
      EXPECT_EQ (nullptr, tc) << c.what;
      EXPECT_LT (tovufm_test::largest_allocation (), std::size_t (size)) << c.what;
    }
}

namespace
{
  /// @a levels sequences nested in one another around a long, little-endian. The
  /// sequence k levels out from the long has an encapsulation of 16 k - 4 octets.
  Octets nested_sequences (int levels)
  {
    Octets out;
    for (int k = levels; k >= 1; --k)
      {
        CORBA::ULong const length = static_cast<CORBA::ULong> (16 * k - 4);
        out.insert (out.end (), { 0x13, 0, 0, 0, static_cast<std::uint8_t> (length),
                                  static_cast<std::uint8_t> (length >> 8),
                                  static_cast<std::uint8_t> (length >> 16),
                                  static_cast<std::uint8_t> (length >> 24), 1, 0, 0, 0 });
      }
    out.insert (out.end (), { 3, 0, 0, 0 });
    out.insert (out.end (), static_cast<std::size_t> (levels) * 4, 0); // the bounds
    return out;
  }
}

TEST (TypeCodeCdr, NestingIsBoundedSoHostileInputCannotExhaustTheStack)
{
  struct Case
  {
    int levels;
    bool accepted;
  };
  const Case cases[] = { { 100, true },
                         { int (TAO::TypeCode::max_nesting), true },
                         { int (TAO::TypeCode::max_nesting) + 1, false },
                         { 5000, false } };
  for (const Case &c : cases)
    {
      InputOver in (nested_sequences (c.levels), little_endian);
      CORBA::TypeCode_var tc;
      EXPECT_EQ (c.accepted, bool (in.cdr () >> tc.out ())) << c.levels;
    }
}

TEST (TypeCodeCdr, TheCompactTypeCodeKeepsIdsAndStructureButNoNames)
{
  CORBA::TypeCode_var compact = Geo::_tc_Line->get_compact_typecode ();
  EXPECT_STREQ ("IDL:Geo/Line:1.0", compact->id ());
  EXPECT_STREQ ("", compact->name ());
  EXPECT_STREQ ("", compact->member_name (0));
  CORBA::TypeCode_var point = compact->member_type (1);
  EXPECT_STREQ ("IDL:Geo/Point:1.0", point->id ());
  EXPECT_STREQ ("", point->member_name (1));
  EXPECT_TRUE (compact->equivalent (Geo::_tc_Line));
  EXPECT_FALSE (compact->equal (Geo::_tc_Line));
}
