// Stepping over and copying values by their type codes, for kinds the stubs' own types
// do not cover (unions, enums, arrays, exceptions, fixed, references, Anys, type codes,
// value types), in both byte orders, and the values the traversal refuses.
#include "AllocationControl.h"
#include "CdrOctets.h"
#include "ZeroedOutput.h"

#include "tao/AnyTypeCode/Any.h"
#include "tao/AnyTypeCode/Marshal.h"
#include "tao/AnyTypeCode/Null_RefCount_Policy.h"
#include "tao/AnyTypeCode/Sequence_TypeCode_Static.h"
#include "tao/AnyTypeCode/TypeCode_Constants.h"
#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/CDR.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

using tovufm_test::big_endian;
using tovufm_test::InputOver;
using tovufm_test::little_endian;
using tovufm_test::Octets;

namespace
{
  /// The type code union, big-endian.
  const Octets tc_union = {
    0x00, 0x00, 0x00, 0x10, // tk_union
    0x00, 0x00, 0x00, 0x74, // encapsulation length 116
    0x00,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x00, 0x00, 0x00, 0x0e, // string length
    'I',  'D',  'L',  ':',  'F', 'a', 'r', '/', 'U', ':', '1', '.', '0', 0, // "IDL:Far/U:1.0"
    0x00, 0x00,                                                             // padding
    0x00, 0x00, 0x00, 0x02,                                                 // string length
    'U',  0,                                                                // "U"
    0x00, 0x00,                                                             // padding
    0x00, 0x00, 0x00, 0x03,                                                 // discriminator tk_long
    0x00, 0x00, 0x00, 0x03,                                                 // default index 3
    0x00, 0x00, 0x00, 0x04,                                                 // member count
    0x00, 0x00, 0x00, 0x01,                                                 // label 1
    0x00, 0x00, 0x00, 0x02,                                                 // string length
    'a',  0,                                                                // "a"
    0x00, 0x00,                                                             // padding
    0x00, 0x00, 0x00, 0x02,                                                 // tk_short
    0x00, 0x00, 0x00, 0x02,                                                 // label 2
    0x00, 0x00, 0x00, 0x02,                                                 // string length
    'b',  0,                                                                // "b"
    0x00, 0x00,                                                             // padding
    0x00, 0x00, 0x00, 0x12,                                                 // tk_string
    0x00, 0x00, 0x00, 0x00,                                                 // bound
    0x00, 0x00, 0x00, 0x03,                                                 // label 3
    0x00, 0x00, 0x00, 0x02,                                                 // string length
    'b',  0,                                                                // "b"
    0x00, 0x00,                                                             // padding
    0x00, 0x00, 0x00, 0x12,                                                 // tk_string
    0x00, 0x00, 0x00, 0x00,                                                 // bound
    0x00,                                                                   // default label
    0x00, 0x00, 0x00,                                                       // padding
    0x00, 0x00, 0x00, 0x02,                                                 // string length
    'c',  0,                                                                // "c"
    0x00, 0x00,                                                             // padding
    0x00, 0x00, 0x00, 0x0a,                                                 // tk_octet
  };

  /// The type code union_nodefault, big-endian.
  const Octets tc_union_nodefault = {
    0x00, 0x00, 0x00, 0x10, // tk_union
    0x00, 0x00, 0x00, 0x3c, // encapsulation length 60
    0x00,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x00, 0x00, 0x00, 0x0e, // string length
    'I',  'D',  'L',  ':',  'F', 'a', 'r', '/', 'C', ':', '1', '.', '0', 0, // "IDL:Far/C:1.0"
    0x00, 0x00,                                                             // padding
    0x00, 0x00, 0x00, 0x02,                                                 // string length
    'C',  0,                                                                // "C"
    0x00, 0x00,                                                             // padding
    0x00, 0x00, 0x00, 0x09,                                                 // discriminator tk_char
    0xff, 0xff, 0xff, 0xff,                                                 // no default
    0x00, 0x00, 0x00, 0x01,                                                 // member count
    0x61,                                                                   // label 'a'
    0x00, 0x00, 0x00,                                                       // padding
    0x00, 0x00, 0x00, 0x02,                                                 // string length
    'x',  0,                                                                // "x"
    0x00, 0x00,                                                             // padding
    0x00, 0x00, 0x00, 0x03,                                                 // tk_long
  };

  /// The type code enum, big-endian.
  const Octets tc_enum = {
    0x00, 0x00, 0x00, 0x11, // tk_enum
    0x00, 0x00, 0x00, 0x49, // encapsulation length 73
    0x00,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x00, 0x00, 0x00, 0x12, // string length
    'I',  'D',  'L',  ':',  'F', 'a', 'r', '/', 'C',
    'o',  'l',  'o',  'r',  ':', '1', '.', '0', 0, // "IDL:Far/Color:1.0"
    0x00, 0x00,                                    // padding
    0x00, 0x00, 0x00, 0x06,                        // string length
    'C',  'o',  'l',  'o',  'r', 0,                // "Color"
    0x00, 0x00,                                    // padding
    0x00, 0x00, 0x00, 0x03,                        // member count
    0x00, 0x00, 0x00, 0x04,                        // string length
    'r',  'e',  'd',  0,                           // "red"
    0x00, 0x00, 0x00, 0x06,                        // string length
    'g',  'r',  'e',  'e',  'n', 0,                // "green"
    0x00, 0x00,                                    // padding
    0x00, 0x00, 0x00, 0x05,                        // string length
    'b',  'l',  'u',  'e',  0,                     // "blue"
  };

  /// The type code array, big-endian.
  const Octets tc_array = {
    0x00, 0x00, 0x00, 0x14, // tk_array
    0x00, 0x00, 0x00, 0x0c, // encapsulation length 12
    0x00,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x00, 0x00, 0x00, 0x02, // tk_short
    0x00, 0x00, 0x00, 0x03, // length
  };

  /// The type code except, big-endian.
  const Octets tc_except = {
    0x00, 0x00, 0x00, 0x16, // tk_except
    0x00, 0x00, 0x00, 0x34, // encapsulation length 52
    0x00,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x00, 0x00, 0x00, 0x0e, // string length
    'I',  'D',  'L',  ':',  'F', 'a', 'r', '/', 'E', ':', '1', '.', '0', 0, // "IDL:Far/E:1.0"
    0x00, 0x00,                                                             // padding
    0x00, 0x00, 0x00, 0x02,                                                 // string length
    'E',  0,                                                                // "E"
    0x00, 0x00,                                                             // padding
    0x00, 0x00, 0x00, 0x01,                                                 // member count
    0x00, 0x00, 0x00, 0x05,                                                 // string length
    'c',  'o',  'd',  'e',  0,                                              // "code"
    0x00, 0x00, 0x00,                                                       // padding
    0x00, 0x00, 0x00, 0x03,                                                 // tk_long
  };

  /// The type code fixed, big-endian.
  const Octets tc_fixed = {
    0x00, 0x00, 0x00, 0x1c, // tk_fixed
    0x00, 0x05,             // digits
    0x00, 0x02,             // scale
  };

  /// The type code bounded_seq, big-endian.
  const Octets tc_bounded_seq = {
    0x00, 0x00, 0x00, 0x13, // tk_sequence
    0x00, 0x00, 0x00, 0x0c, // encapsulation length 12
    0x00,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x00, 0x00, 0x00, 0x0a, // tk_octet
    0x00, 0x00, 0x00, 0x02, // bound
  };

  /// The type code objref, big-endian.
  const Octets tc_objref = {
    0x00, 0x00, 0x00, 0x0e, // tk_objref
    0x00, 0x00, 0x00, 0x1e, // encapsulation length 30
    0x00,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x00, 0x00, 0x00, 0x0e, // string length
    'I',  'D',  'L',  ':',  'F', 'a', 'r', '/', 'I', ':', '1', '.', '0', 0, // "IDL:Far/I:1.0"
    0x00, 0x00,                                                             // padding
    0x00, 0x00, 0x00, 0x02,                                                 // string length
    'I',  0,                                                                // "I"
  };

  /// The type code any, big-endian.
  const Octets tc_any = {
    0x00, 0x00, 0x00, 0x0b, // tk_any
  };

  /// The type code typecode, big-endian.
  const Octets tc_typecode = {
    0x00, 0x00, 0x00, 0x0c, // tk_TypeCode
  };

  /// The type code value, big-endian.
  const Octets tc_value = {
    0x00, 0x00, 0x00, 0x1d, // tk_value
    0x00, 0x00, 0x00, 0x4e, // encapsulation length 78
    0x00,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x00, 0x00, 0x00, 0x0e, // string length
    'I',  'D',  'L',  ':',  'F', 'a', 'r', '/', 'V', ':', '1', '.', '0', 0, // "IDL:Far/V:1.0"
    0x00, 0x00,                                                             // padding
    0x00, 0x00, 0x00, 0x02,                                                 // string length
    'V',  0,                                                                // "V"
    0x00, 0x00,                                                             // VM_NONE
    0x00, 0x00, 0x00, 0x00,    // concrete base: tk_null
    0x00, 0x00, 0x00, 0x02,    // member count
    0x00, 0x00, 0x00, 0x02,    // string length
    'n',  0,                   // "n"
    0x00, 0x00,                // padding
    0x00, 0x00, 0x00, 0x03,    // tk_long
    0x00, 0x01,                // PUBLIC_MEMBER
    0x00, 0x00,                // padding
    0x00, 0x00, 0x00, 0x05,    // string length
    'n',  'e',  'x',  't',  0, // "next"
    0x00, 0x00, 0x00,          // padding
    0xff, 0xff, 0xff, 0xff,    // indirection
    0xff, 0xff, 0xff, 0xb0,    // offset -80: back to V
    0x00, 0x01,                // PUBLIC_MEMBER
  };

  /// The type code box, big-endian.
  const Octets tc_box = {
    0x00, 0x00, 0x00, 0x1e, // tk_value_box
    0x00, 0x00, 0x00, 0x28, // encapsulation length 40
    0x00,                   // byte order
    0x00, 0x00, 0x00,       // padding
    0x00, 0x00, 0x00, 0x0e, // string length
    'I',  'D',  'L',  ':',  'F', 'a', 'r', '/', 'B', ':', '1', '.', '0', 0, // "IDL:Far/B:1.0"
    0x00, 0x00,                                                             // padding
    0x00, 0x00, 0x00, 0x02,                                                 // string length
    'B',  0,                                                                // "B"
    0x00, 0x00,                                                             // padding
    0x00, 0x00, 0x00, 0x12,                                                 // tk_string
    0x00, 0x00, 0x00, 0x00,                                                 // bound
  };

  /// The type code bounded_string, big-endian.
  const Octets tc_bounded_string = {
    0x00, 0x00, 0x00, 0x12, // tk_string
    0x00, 0x00, 0x00, 0x02, // bound
  };

  enum class Outcome
  {
    copied,                 // stepped over and copied from either byte order
    copied_in_native_order, // value types: copied octet for octet, so only from native order
    refused
  };

  struct Case
  {
    const char *what;
    const Octets *type;
    Outcome outcome;
    Octets big;    // the value, big-endian
    Octets little; // the same value, little-endian (the copy's expected octets)
  };

  const Case cases[] = {
    { "a union member selected by its label",
      &tc_union,
      Outcome::copied,
      {
        0x00, 0x00, 0x00, 0x02, // discriminator 2
        0x00, 0x00, 0x00, 0x04, // string length
        'h', 'e', 'y', 0,       // "hey"
      },
      {
        0x02, 0x00, 0x00, 0x00, // discriminator 2
        0x04, 0x00, 0x00, 0x00, // string length
        'h', 'e', 'y', 0,       // "hey"
      } },
    { "a union member selected by its first label",
      &tc_union,
      Outcome::copied,
      {
        0x00, 0x00, 0x00, 0x01, // discriminator 1
        0x01, 0x02,             // a
      },
      {
        0x01, 0x00, 0x00, 0x00, // discriminator 1
        0x02, 0x01,             // a
      } },
    { "the default member of a union",
      &tc_union,
      Outcome::copied,
      {
        0x00, 0x00, 0x00, 0x09, // discriminator 9: default
        0x55,                   // c
      },
      {
        0x09, 0x00, 0x00, 0x00, // discriminator 9: default
        0x55,                   // c
      } },
    { "a union without a member for its discriminator",
      &tc_union_nodefault,
      Outcome::copied,
      {
        0x7a, // discriminator 'z': no member
      },
      {
        0x7a, // discriminator 'z': no member
      } },
    { "an enumerator",
      &tc_enum,
      Outcome::copied,
      {
        0x00, 0x00, 0x00, 0x02, // blue
      },
      {
        0x02, 0x00, 0x00, 0x00, // blue
      } },
    { "an array",
      &tc_array,
      Outcome::copied,
      {
        0x00, 0x01, // 1
        0x00, 0x02, // 2
        0x00, 0x03, // 3
      },
      {
        0x01, 0x00, // 1
        0x02, 0x00, // 2
        0x03, 0x00, // 3
      } },
    { "an exception",
      &tc_except,
      Outcome::copied,
      {
        0x00, 0x00, 0x00, 0x0e,                                                 // string length
        'I',  'D',  'L',  ':',  'F', 'a', 'r', '/', 'E', ':', '1', '.', '0', 0, // "IDL:Far/E:1.0"
        0x00, 0x00,                                                             // padding
        0xff, 0xff, 0xff, 0xf9,                                                 // code
      },
      {
        0x0e, 0x00, 0x00, 0x00,                                                 // string length
        'I',  'D',  'L',  ':',  'F', 'a', 'r', '/', 'E', ':', '1', '.', '0', 0, // "IDL:Far/E:1.0"
        0x00, 0x00,                                                             // padding
        0xf9, 0xff, 0xff, 0xff,                                                 // code
      } },
    { "a fixed",
      &tc_fixed,
      Outcome::copied,
      {
        0x12, 0x34, 0x5c, // 123.45
      },
      {
        0x12, 0x34, 0x5c, // 123.45
      } },
    { "a bounded sequence within its bound",
      &tc_bounded_seq,
      Outcome::copied,
      {
        0x00, 0x00, 0x00, 0x02, // 2 elements
        0x0a, 0x0b,             // octets
      },
      {
        0x02, 0x00, 0x00, 0x00, // 2 elements
        0x0a, 0x0b,             // octets
      } },
    { "an object reference",
      &tc_objref,
      Outcome::copied,
      {
        0x00, 0x00, 0x00, 0x0e,                                                 // string length
        'I',  'D',  'L',  ':',  'F', 'a', 'r', '/', 'I', ':', '1', '.', '0', 0, // "IDL:Far/I:1.0"
        0x00, 0x00,                                                             // padding
        0x00, 0x00, 0x00, 0x01,                                                 // 1 profile
        0x00, 0x00, 0x00, 0x99,                                                 // profile tag
        0x00, 0x00, 0x00, 0x04,                                                 // profile length
        0x01, 0x02, 0x03, 0x04,                                                 // profile data
      },
      {
        0x0e, 0x00, 0x00, 0x00,                                                 // string length
        'I',  'D',  'L',  ':',  'F', 'a', 'r', '/', 'I', ':', '1', '.', '0', 0, // "IDL:Far/I:1.0"
        0x00, 0x00,                                                             // padding
        0x01, 0x00, 0x00, 0x00,                                                 // 1 profile
        0x99, 0x00, 0x00, 0x00,                                                 // profile tag
        0x04, 0x00, 0x00, 0x00,                                                 // profile length
        0x01, 0x02, 0x03, 0x04,                                                 // profile data
      } },
    { "an Any",
      &tc_any,
      Outcome::copied,
      {
        0x00, 0x00, 0x00, 0x02, // tk_short
        0x0a, 0x0b,             // value
      },
      {
        0x02, 0x00, 0x00, 0x00, // tk_short
        0x0b, 0x0a,             // value
      } },
    { "a type code",
      &tc_typecode,
      Outcome::copied,
      {
        0x00, 0x00, 0x00, 0x0e, // tk_objref
        0x00, 0x00, 0x00, 0x1e, // encapsulation length 30
        0x00,                   // byte order
        0x00, 0x00, 0x00,       // padding
        0x00, 0x00, 0x00, 0x0e, // string length
        'I',  'D',  'L',  ':',  'F', 'a', 'r', '/', 'I', ':', '1', '.', '0', 0, // "IDL:Far/I:1.0"
        0x00, 0x00,                                                             // padding
        0x00, 0x00, 0x00, 0x02,                                                 // string length
        'I',  0,                                                                // "I"
      },
      {
        0x0e, 0x00, 0x00, 0x00, // tk_objref
        0x1e, 0x00, 0x00, 0x00, // encapsulation length 30
        0x01,                   // byte order
        0x00, 0x00, 0x00,       // padding
        0x0e, 0x00, 0x00, 0x00, // string length
        'I',  'D',  'L',  ':',  'F', 'a', 'r', '/', 'I', ':', '1', '.', '0', 0, // "IDL:Far/I:1.0"
        0x00, 0x00,                                                             // padding
        0x02, 0x00, 0x00, 0x00,                                                 // string length
        'I',  0,                                                                // "I"
      } },
    { "a value with a nested value",
      &tc_value,
      Outcome::copied_in_native_order,
      {
        0x7f, 0xff, 0xff, 0x02, // value tag: one repository id
        0x00, 0x00, 0x00, 0x0e, // string length
        'I',  'D',  'L',  ':',  'F', 'a', 'r', '/', 'V', ':', '1', '.', '0', 0, // "IDL:Far/V:1.0"
        0x00, 0x00,                                                             // padding
        0x00, 0x00, 0x00, 0x01,                                                 // n
        0x7f, 0xff, 0xff, 0x00, // value tag: no type information
        0x00, 0x00, 0x00, 0x02, // n
        0x00, 0x00, 0x00, 0x00, // next: null
      },
      {
        0x02, 0xff, 0xff, 0x7f, // value tag: one repository id
        0x0e, 0x00, 0x00, 0x00, // string length
        'I',  'D',  'L',  ':',  'F', 'a', 'r', '/', 'V', ':', '1', '.', '0', 0, // "IDL:Far/V:1.0"
        0x00, 0x00,                                                             // padding
        0x01, 0x00, 0x00, 0x00,                                                 // n
        0x00, 0xff, 0xff, 0x7f, // value tag: no type information
        0x02, 0x00, 0x00, 0x00, // n
        0x00, 0x00, 0x00, 0x00, // next: null
      } },
    { "a chunked value",
      &tc_value,
      Outcome::copied_in_native_order,
      {
        0x7f, 0xff, 0xff, 0x0a, // value tag: chunked, one repository id
        0x00, 0x00, 0x00, 0x0e, // string length
        'I',  'D',  'L',  ':',  'F', 'a', 'r', '/', 'V', ':', '1', '.', '0', 0, // "IDL:Far/V:1.0"
        0x00, 0x00,                                                             // padding
        0x00, 0x00, 0x00, 0x08,                                                 // chunk of 8
        0x00, 0x00, 0x00, 0x01,                                                 // n
        0x00, 0x00, 0x00, 0x00,                                                 // next: null
        0xff, 0xff, 0xff, 0xff,                                                 // end tag
      },
      {
        0x0a, 0xff, 0xff, 0x7f, // value tag: chunked, one repository id
        0x0e, 0x00, 0x00, 0x00, // string length
        'I',  'D',  'L',  ':',  'F', 'a', 'r', '/', 'V', ':', '1', '.', '0', 0, // "IDL:Far/V:1.0"
        0x00, 0x00,                                                             // padding
        0x08, 0x00, 0x00, 0x00,                                                 // chunk of 8
        0x01, 0x00, 0x00, 0x00,                                                 // n
        0x00, 0x00, 0x00, 0x00,                                                 // next: null
        0xff, 0xff, 0xff, 0xff,                                                 // end tag
      } },
    { "a null value",
      &tc_value,
      Outcome::copied_in_native_order,
      {
        0x00, 0x00, 0x00, 0x00, // null
      },
      {
        0x00, 0x00, 0x00, 0x00, // null
      } },
    { "a boxed value",
      &tc_box,
      Outcome::copied_in_native_order,
      {
        0x7f, 0xff, 0xff, 0x02, // value tag: one repository id
        0x00, 0x00, 0x00, 0x0e, // string length
        'I',  'D',  'L',  ':',  'F', 'a', 'r', '/', 'B', ':', '1', '.', '0', 0, // "IDL:Far/B:1.0"
        0x00, 0x00,                                                             // padding
        0x00, 0x00, 0x00, 0x06,                                                 // string length
        'b',  'o',  'x',  'e',  'd', 0,                                         // "boxed"
      },
      {
        0x02, 0xff, 0xff, 0x7f, // value tag: one repository id
        0x0e, 0x00, 0x00, 0x00, // string length
        'I',  'D',  'L',  ':',  'F', 'a', 'r', '/', 'B', ':', '1', '.', '0', 0, // "IDL:Far/B:1.0"
        0x00, 0x00,                                                             // padding
        0x06, 0x00, 0x00, 0x00,                                                 // string length
        'b',  'o',  'x',  'e',  'd', 0,                                         // "boxed"
      } },
    { "an enumerator out of range",
      &tc_enum,
      Outcome::refused,
      {
        0x00, 0x00, 0x00, 0x03, // no such enumerator
      },
      {} },
    { "a sequence beyond its bound",
      &tc_bounded_seq,
      Outcome::refused,
      {
        0x00, 0x00, 0x00, 0x03, // 3 elements, bound 2
        0x0a, 0x0b, 0x0c,       // octets
      },
      {} },
    { "a string beyond its bound",
      &tc_bounded_string,
      Outcome::refused,
      {
        0x00, 0x00, 0x00, 0x04, // string length
        'a', 'b', 'c', 0,       // "abc"
      },
      {} },
    { "a value of another type",
      &tc_value,
      Outcome::refused,
      {
        0x7f, 0xff, 0xff, 0x02, // value tag: one repository id
        0x00, 0x00, 0x00, 0x0e, // string length
        'I',  'D',  'L',  ':',  'F', 'a', 'r', '/', 'W', ':', '1', '.', '0', 0, // "IDL:Far/W:1.0"
        0x00, 0x00,                                                             // padding
        0x00, 0x00, 0x00, 0x01,                                                 // n
      },
      {} },
    { "a value indirection",
      &tc_value,
      Outcome::copied_in_native_order,
      {
        0xff, 0xff, 0xff, 0xff, // indirection
        0xff, 0xff, 0xff, 0xf0, // offset
      },
      {
        0xff, 0xff, 0xff, 0xff, // indirection
        0xf0, 0xff, 0xff, 0xff, // offset
      } },
  };

  CORBA::TypeCode_var type_of (const Case &c)
  {
    InputOver in (*c.type, big_endian);
    CORBA::TypeCode_var tc;
    EXPECT_TRUE (in.cdr () >> tc.out ()) << c.what;
    return tc;
  }
}

TEST (ValueTraversal, SkippingStepsOverExactlyOneValueOrRefusesIt)
{
  for (const Case &c : cases)
    {
      CORBA::TypeCode_var tc = type_of (c);
      ASSERT_NE (nullptr, tc.in ()) << c.what;
      for (int order : { big_endian, little_endian })
        {
          if (order == little_endian && c.outcome == Outcome::refused)
            continue;
          const Octets &value = order == big_endian ? c.big : c.little;
          Octets with_trailer = value;
          with_trailer.push_back (0xee);
          InputOver in (with_trailer, order);
          bool const skipped = TAO::skip_value (tc.in (), in.cdr ());
          if (c.outcome == Outcome::refused)
            {
              EXPECT_FALSE (skipped) << c.what;
              EXPECT_FALSE (in.cdr ().good_bit ()) << c.what;
              continue;
            }
          EXPECT_TRUE (skipped) << c.what;
          EXPECT_EQ (1u, in.cdr ().length ()) << c.what;
        }
    }
}

TEST (ValueTraversal, CopyingWritesTheValueInNativeOrder)
{
  for (const Case &c : cases)
    {
      if (c.outcome == Outcome::refused)
        continue;
      CORBA::TypeCode_var tc = type_of (c);
      for (int order : { big_endian, little_endian })
        {
          InputOver in (order == big_endian ? c.big : c.little, order);
          tovufm_test::ZeroedOutput zeroed;
          TAO_OutputCDR &out = zeroed.cdr ();
          bool const copied = TAO::append_value (tc.in (), in.cdr (), out);
          if (order == big_endian && c.outcome == Outcome::copied_in_native_order)
            {
              EXPECT_FALSE (copied) << c.what;
              continue;
            }
          EXPECT_TRUE (copied) << c.what << (order == big_endian ? ", big-endian" : "");
          EXPECT_EQ (c.little, tovufm_test::octets_of (out)) << c.what;
        }
    }
}

TEST (ValueTraversal, CountsBeyondTheOctetsLeftAreRefusedBeforeAnyLoop)
{
  // sequence<sequence<long>> announcing four billion elements.
  const Octets type = { 0, 0,  0, 19, 0, 0, 0, 28, 0, 0, 0, 0, 0, 0, 0, 19, 0, 0,
                        0, 12, 0, 0,  0, 0, 0, 0,  0, 3, 0, 0, 0, 0, 0, 0,  0, 0 };
  InputOver t (type, big_endian);
  CORBA::TypeCode_var tc;
  ASSERT_TRUE (t.cdr () >> tc.out ());
  InputOver value ({ 0xff, 0xff, 0xff, 0xf0, 0, 0, 0, 0 }, big_endian);
  EXPECT_FALSE (TAO::skip_value (tc.in (), value.cdr ()));
}

TEST (ValueTraversal, NestedAnysAreBoundedSoHostileInputCannotExhaustTheStack)
{
  // Ten thousand Anys, each holding the next.
  Octets nested;
  for (int i = 0; i != 10000; ++i)
    nested.insert (nested.end (), { 0, 0, 0, 11 });
  nested.insert (nested.end (), { 0, 0, 0, 3, 0, 0, 0, 1 });
  InputOver t ({ 0, 0, 0, 11 }, big_endian);
  CORBA::TypeCode_var any_type;
  ASSERT_TRUE (t.cdr () >> any_type.out ());
  InputOver in (nested, big_endian);
  EXPECT_FALSE (TAO::skip_value (any_type.in (), in.cdr ()));
}

TEST (ValueTraversal, TypeCodesReadFromTheWireAnswerForUnionsEnumsAndValues)
{
  auto read = [] (const Octets &octets) {
    InputOver in (octets, big_endian);
    CORBA::TypeCode_var tc;
    EXPECT_TRUE (in.cdr () >> tc.out ());
    return tc;
  };

  CORBA::TypeCode_var u = read (tc_union);
  ASSERT_NE (nullptr, u.in ());
  EXPECT_EQ (4u, u->member_count ());
  EXPECT_EQ (3, u->default_index ());
  CORBA::TypeCode_var disc = u->discriminator_type ();
  EXPECT_EQ (CORBA::tk_long, disc->kind ());
  EXPECT_STREQ ("b", u->member_name (2));
  std::unique_ptr<CORBA::Any> label (u->member_label (2));
  CORBA::Long l = 0;
  EXPECT_TRUE (*label >>= l);
  EXPECT_EQ (3, l);
  std::unique_ptr<CORBA::Any> default_label (u->member_label (3));
  CORBA::Octet o = 1;
  EXPECT_TRUE (*default_label >>= CORBA::Any::to_octet (o));
  EXPECT_EQ (0, o);
  EXPECT_THROW (u->member_label (4), CORBA::TypeCode::Bounds);

  CORBA::TypeCode_var e = read (tc_enum);
  EXPECT_STREQ ("green", e->member_name (1));
  EXPECT_THROW (e->member_type (0), CORBA::TypeCode::BadKind);

  CORBA::TypeCode_var v = read (tc_value);
  EXPECT_EQ (CORBA::VM_NONE, v->type_modifier ());
  EXPECT_EQ (nullptr, CORBA::TypeCode_var (v->concrete_base_type ()).in ());
  EXPECT_EQ (CORBA::PUBLIC_MEMBER, v->member_visibility (1));
  EXPECT_EQ (v.in (), CORBA::TypeCode_var (v->member_type (1)).in ());

  CORBA::TypeCode_var f = read (tc_fixed);
  EXPECT_EQ (5, f->fixed_digits ());
  EXPECT_EQ (2, f->fixed_scale ());
}

namespace
{
  /// union Wide switch (long) { case 0: long m0; ... } of @a members members without
  /// default, counting how often a label is asked for.
  class Counting_Union : public CORBA::TypeCode
  {
  public:
    explicit Counting_Union (CORBA::ULong members)
      : CORBA::TypeCode (CORBA::tk_union), members_ (members)
    {
    }
    unsigned long labels_asked () const { return this->labels_asked_; }

  protected:
    void tao_duplicate () override {}
    void tao_release () override {}
    const char *id_i () const override { return "IDL:Far/Wide:1.0"; }
    const char *name_i () const override { return "Wide"; }
    CORBA::ULong member_count_i () const override { return this->members_; }
    const char *member_name_i (CORBA::ULong) const override { return "m"; }
    CORBA::TypeCode_ptr member_type_i (CORBA::ULong) const override { return CORBA::_tc_long; }
    CORBA::ULongLong member_label_value_i (CORBA::ULong i) const override
    {
      ++this->labels_asked_;
      return i;
    }
    CORBA::TypeCode_ptr discriminator_type_i () const override { return CORBA::_tc_long; }
    CORBA::Long default_index_i () const override { return -1; }

  private:
    CORBA::ULong const members_;
    mutable unsigned long labels_asked_ = 0;
  };
}

TEST (ValueTraversal, ASequenceOfUnionsDoesNotScanEveryLabelForEachElement)
{
  // Discriminators that select no member: were each element to scan all the labels, a
  // peer could make a reply of a few megabytes cost hours.
  CORBA::ULong const members = 1000, elements = 1000;
  Counting_Union wide (members);
  CORBA::TypeCode_ptr const wide_tc = &wide;
  TAO::TypeCode::Sequence<CORBA::TypeCode_ptr const *, TAO::Null_RefCount_Policy> sequence (
    CORBA::tk_sequence, &wide_tc, 0);

  TAO_OutputCDR out;
  out << elements;
  for (CORBA::ULong i = 0; i != elements; ++i)
    {
      out << static_cast<CORBA::Long> (i % 2 == 0 ? members + i : i); // odd ones select m<i>
      if (i % 2 != 0)
        out << CORBA::Long (-1);
    }
  TAO_InputCDR in (out);
  EXPECT_TRUE (TAO::skip_value (&sequence, in));
  EXPECT_EQ (0u, in.length ());
  EXPECT_LE (wide.labels_asked (), 2ul * members);
}

TEST (ValueTraversal, ExhaustedMemoryIsAFailureWithErrnoNotAnEscapingException)
{
  TAO::TypeCode::Sequence<CORBA::TypeCode_ptr const *, TAO::Null_RefCount_Policy> longs (
    CORBA::tk_sequence, &CORBA::_tc_long, 0);
  TAO_OutputCDR source;
  source << CORBA::ULong (1000);
  for (CORBA::Long i = 0; i != 1000; ++i)
    source << i;
  TAO_InputCDR in (source);
  TAO_OutputCDR copy;
  bool copied = true;
  errno = 0;
  {
    tovufm_test::FailingAllocation fail (1);
    EXPECT_NO_THROW (copied = TAO::append_value (&longs, in, copy));
    EXPECT_TRUE (fail.failed ());
  }
  EXPECT_FALSE (copied);
  EXPECT_EQ (ENOMEM, errno);
  EXPECT_FALSE (in.good_bit ());
}
