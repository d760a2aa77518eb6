// Arrays as tovu_idl writes them: the mapping's forms (slice, _var, _out, _forany and the
// four functions), CDR as one flat run in both byte orders, nested tk_array type codes and
// Anys through _forany, and arrays as members of structs and exceptions.
#include "ArraysC.h"

#include "CdrHelpers.h"
#include "tao/AnyTypeCode/TypeCode.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace tovufm_test;
using namespace idl_test;

namespace
{
  // One counter runs through both numeric members, so table holds 1 to 6 in row order and cells
  // carries on with 7 to 10. expect_holder and the two octet strings below rely on these values,
  // so a change here has to be made there too.
  Arrays::Holder holder ()
  {
    Arrays::Holder h;
    CORBA::Long n = 1;
    for (auto &row : h.table)
      for (CORBA::Long &cell : row)
        cell = n++;
    for (CORBA::Long &cell : h.cells)
      cell = n++;
    h.labels[0][0] = "a";
    h.labels[0][1] = "b";
    h.labels[1][0] = "c";
    h.labels[1][1] = "d";
    h.people[0] = "e";
    h.people[1] = "f";
    h.shades[0] = Arrays::green;
    h.shades[1] = Arrays::blue;
    h.flags[0] = true;
    h.flags[1] = false;
    h.flags[2] = true;
    return h;
  }

  // Spot checks that fit the value from holder(): table[1][2] is the sixth cell (1 * 3 + 2,
  // counted from zero, plus one), and cells[3] is the fourth after those six, hence 10. It takes a
  // const reference so that expect_decoded can hand it each decoded value.
  void expect_holder (const Arrays::Holder &h)
  {
    EXPECT_EQ (1, h.table[0][0]);
    EXPECT_EQ (6, h.table[1][2]);
    EXPECT_EQ (10, h.cells[3]);
    EXPECT_STREQ ("b", h.labels[0][1].in ());
    EXPECT_STREQ ("d", h.labels[1][1].in ());
    EXPECT_STREQ ("f", h.people[1].in ());
    EXPECT_EQ (Arrays::blue, h.shades[1]);
    EXPECT_TRUE (h.flags[2]);
    EXPECT_FALSE (h.flags[1]);
  }

  // One group per member, in the order of the struct. A one-letter string takes eight octets: the
  // count 2 (letter and NUL), the letter, the NUL and two octets of padding that bring the next
  // count or enum to a multiple of four. The flags are single octets and end the value without
  // padding.
  const char *const holder_le =
    "01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00 06 00 00 00"
    "| 07 00 00 00 08 00 00 00 09 00 00 00 0a 00 00 00"
    "| 02 00 00 00 61 00 00 00 02 00 00 00 62 00 00 00 02 00 00 00 63 00 00 00"
    "  02 00 00 00 64 00 00 00"
    "| 02 00 00 00 65 00 00 00 02 00 00 00 66 00 00 00"
    "| 01 00 00 00 02 00 00 00 | 01 00 01";
  // The same value with the four-octet numbers reversed. Letters and flags are single octets, so
  // they and the padding stand where they stood in holder_le.
  const char *const holder_be =
    "00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00 06"
    "| 00 00 00 07 00 00 00 08 00 00 00 09 00 00 00 0a"
    "| 00 00 00 02 61 00 00 00 00 00 00 02 62 00 00 00 00 00 00 02 63 00 00 00"
    "  00 00 00 02 64 00 00 00"
    "| 00 00 00 02 65 00 00 00 00 00 00 02 66 00 00 00"
    "| 00 00 00 01 00 00 00 02 | 01 00 01";
}

TEST (ArrayForms, TypesOfTheMapping)
{
  static_assert (std::is_same<Arrays::Grid, CORBA::Long[2][3]>::value, "");
  static_assert (std::is_same<Arrays::Grid_slice, CORBA::Long[3]>::value, "");
  static_assert (std::is_same<Arrays::Grid_out, Arrays::Grid>::value, "fixed: out is the array");
  static_assert (std::is_same<Arrays::Bytes_slice, CORBA::Octet>::value, "");
  // The elements are string managers, not bare char pointers, which is why assigning to an element
  // or freeing the array also deals with the old string.
  static_assert (std::is_same<Arrays::Names_slice, TAO::String_Manager>::value, "");
  static_assert (std::is_same<Arrays::Grids_slice, Arrays::Grid>::value, "");
  static_assert (std::is_same<Arrays::GridAlias_forany, Arrays::Grid_forany>::value, "");
  static_assert (std::is_same<decltype (Arrays::Holder::cells), CORBA::Long[4]>::value, "");
  // The operators for streams and Anys are chosen by the _forany type, so two different arrays
  // need two distinct classes; a bare array argument would decay to a slice pointer and lose its
  // first dimension.
  static_assert (!std::is_same<Arrays::Palette_forany, Arrays::Bytes_forany>::value, "");
}

TEST (ArrayForms, AllocDupCopyFreeAndTheVar)
{
  Arrays::Names_slice *names = Arrays::Names_alloc ();
  EXPECT_STREQ ("", names[1].in ());
  names[0] = "one";
  names[1] = "two";
  // The copy is deep: names[1] is changed next, and copy still reads "two".
  Arrays::Names_var copy = Arrays::Names_dup (names);
  names[1] = "changed";
  EXPECT_STREQ ("two", copy[1].in ());
  // The destination comes first. It overwrites "changed" in names with the "two" kept in copy.
  Arrays::Names_copy (names, copy.in ());
  EXPECT_STREQ ("two", names[1].in ());
  // names is a plain slice pointer and has to be freed by hand, while copy is a _var and frees its
  // own array.
  Arrays::Names_free (names);

  Arrays::Grid_slice *grid = Arrays::Grid_alloc ();
  EXPECT_EQ (0, grid[1][2]);
  // The _var takes over the array from Grid_alloc, so grid must not be freed separately.
  Arrays::Grid_var var (grid);
  var[1][2] = 9;
  // Copying a _var copies the array. After var[1][2] goes from 9 to 3, other still has 9, and it
  // takes the 3 on the assignment below.
  Arrays::Grid_var other (var);
  var[1][2] = 3;
  EXPECT_EQ (9, other[1][2]);
  other = var;
  EXPECT_EQ (3, other[1][2]);
  // _retn gives the array up to the caller and leaves other empty, so the Grid_free below is
  // needed and does not free the array twice.
  Arrays::Grid_slice *given = other._retn ();
  EXPECT_EQ (nullptr, other.ptr ());
  Arrays::Grid_free (given);
  EXPECT_EQ (nullptr, Arrays::Grid_dup (nullptr));

  Arrays::Names_var held (Arrays::Names_alloc ());
  Arrays::Names_out out (held);
  EXPECT_EQ (nullptr, held.ptr ()) << "an _out frees what its _var held";
  // The assignment goes through the _out into held, which owns the new array and frees it at the
  // end of the test.
  out = Arrays::Names_alloc ();
  EXPECT_NE (nullptr, held.ptr ());
}

TEST (ArrayCdr, MembersAreWrittenAsFlatRunsInIdlOrder)
{
  // encode writes in the byte order of the host, so the little-endian octets are the expected ones
  // here.
  EXPECT_EQ (hex (holder_le), encode (holder ()));
}

TEST (ArrayCdr, HolderDecodesInBothByteOrders)
{
  const Encoded cases[] = {
    { "big endian", big_endian, hex (holder_be) },
    { "little endian", little_endian, hex (holder_le) },
  };
  expect_decoded<Arrays::Holder> (cases, expect_holder);
}

TEST (ArrayCdr, ForanyOfEveryElementKind)
{
  Arrays::Grid grid = { { 1, 2, 3 }, { 4, 5, 6 } };
  EXPECT_EQ (hex ("01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00 06 00 00 00"),
             encode (Arrays::Grid_forany (grid)));
  Arrays::Corners corners = { { 1, -1 }, { 2, -2 } };
  // Shorts take two octets each and follow one another without padding: -1 is ff ff and -2 is fe
  // ff in little-endian order.
  EXPECT_EQ (hex ("01 00 ff ff 02 00 fe ff"), encode (Arrays::Corners_forany (corners)));
  Arrays::Grids grids = { { { 1, 2, 3 }, { 4, 5, 6 } }, { { 7, 8, 9 }, { 10, 11, 12 } } };
  Arrays::Grids back = {};
  TAO_OutputCDR out;
  ASSERT_TRUE (out << Arrays::Grids_forany (grids));
  // 2 * 2 * 3 longs of four octets make 48, so no count or padding is written between the
  // dimensions.
  EXPECT_EQ (48U, out.total_length ());
  TAO_InputCDR in (out);
  // The _forany refers to back and does not copy it, so the extraction fills back itself, which is
  // what the checks below read.
  Arrays::Grids_forany into (back);
  ASSERT_TRUE (in >> into);
  EXPECT_EQ (12, back[1][1][2]);
  EXPECT_EQ (4, back[0][1][0]);
}

TEST (ArrayCdr, BadInputIsRefused)
{
  Arrays::Bytes bytes = {};
  Arrays::Bytes_forany into (bytes);
  // Bytes has at least five elements (the Any test sets index 4), so four octets cannot fill it.
  EXPECT_FALSE (decode (hex ("01 02 03 04"), little_endian, into)) << "cut short";
  Arrays::Palette palette = {};
  Arrays::Palette_forany shades (palette);
  EXPECT_FALSE (decode (hex ("00 00 00 01 00 00 00 03 00 00 00 00"), big_endian, shades))
    << "an enumerator past the last";
  // A default _forany points at no array. Insertion and extraction both have to report failure
  // instead of following the null pointer.
  Arrays::Grid_forany none;
  TAO_OutputCDR out;
  EXPECT_FALSE (out << none) << "a forany without an array";
  EXPECT_FALSE (decode (hex ("00 00 00 01"), big_endian, none));
}

TEST (ArrayTypeCodes, AnAliasOfNestedArrays)
{
  EXPECT_EQ (CORBA::tk_alias, Arrays::_tc_Grid->kind ());
  EXPECT_STREQ ("IDL:Arrays/Grid:1.0", Arrays::_tc_Grid->id ());
  // Each content_type call peels off one layer: the alias, then the dimension of 2, then the
  // dimension of 3, then the long. The calls return references the caller must release, hence the
  // _var objects.
  CORBA::TypeCode_var outer = Arrays::_tc_Grid->content_type ();
  EXPECT_EQ (CORBA::tk_array, outer->kind ());
  EXPECT_EQ (2U, outer->length ());
  CORBA::TypeCode_var inner = outer->content_type ();
  EXPECT_EQ (CORBA::tk_array, inner->kind ());
  EXPECT_EQ (3U, inner->length ());
  CORBA::TypeCode_var element = inner->content_type ();
  EXPECT_EQ (CORBA::tk_long, element->kind ());

  CORBA::TypeCode_var cells = Arrays::_tc_Holder->member_type (1);
  EXPECT_EQ (CORBA::tk_array, cells->kind ()) << "an anonymous member array has no alias";
  EXPECT_EQ (4U, cells->length ());
  CORBA::TypeCode_var table = Arrays::_tc_Holder->member_type (0);
  // equal does not look through aliases, so this shows that the member keeps the name Grid and was
  // not flattened to a bare array.
  EXPECT_TRUE (table->equal (Arrays::_tc_Grid));
  // Removing the alias Grids leaves an array whose element is still the alias Grid.
  CORBA::TypeCode_var grids = Arrays::_tc_Grids->content_type ();
  CORBA::TypeCode_var grid = grids->content_type ();
  EXPECT_TRUE (grid->equal (Arrays::_tc_Grid));
}

TEST (ArrayTypeCodes, TravelOnTheWire)
{
  TAO_OutputCDR out;
  ASSERT_TRUE (out << Arrays::_tc_Grid);
  TAO_InputCDR in (out);
  CORBA::TypeCode_var back;
  ASSERT_TRUE (in >> back.out ());
  EXPECT_TRUE (back->equal (Arrays::_tc_Grid));
}

TEST (ArrayAny, ThroughTheForany)
{
  Arrays::Names names;
  names[0] = "x";
  names[1] = "y";
  CORBA::Any any;
  // Without a second argument the Any copies the array, and the caller keeps names.
  any <<= Arrays::Names_forany (names);
  names[1] = "changed";
  Arrays::Names_forany out;
  ASSERT_TRUE (any >>= out);
  EXPECT_STREQ ("y", out[1].in ()) << "the Any holds a copy";
  Arrays::Grid_forany wrong;
  // The Any holds Names, so asking for a Grid fails on the type code and leaves the _forany null.
  EXPECT_FALSE (any >>= wrong);
  EXPECT_EQ (nullptr, wrong.ptr ());

  CORBA::Any adopted;
  Arrays::Bytes_slice *bytes = Arrays::Bytes_alloc ();
  bytes[4] = 0x7f;
  // The second argument hands the array over to the Any. bytes came from Bytes_alloc and must not
  // be freed here.
  adopted <<= Arrays::Bytes_forany (bytes, true);
  TAO_OutputCDR stream;
  ASSERT_TRUE (stream << adopted);
  TAO_InputCDR in (stream);
  CORBA::Any back;
  ASSERT_TRUE (in >> back);
  Arrays::Bytes_forany from_stream;
  // back was read from a stream and holds encoded octets until this extraction turns them into an
  // array.
  ASSERT_TRUE (back >>= from_stream);
  EXPECT_EQ (0x7f, from_stream[4]);
}

TEST (ArrayMembers, ExceptionsCopyTheirArrays)
{
  Arrays::Grid where = { { 1, 2, 3 }, { 4, 5, 6 } };
  const CORBA::Short codes[2] = { 7, 8 };
  // The constructor copies both arrays element by element: where[1][2] is cleared right after, and
  // the exception still has 6.
  Arrays::Overflow e (where, codes);
  where[1][2] = 0;
  EXPECT_EQ (6, e.where[1][2]);
  EXPECT_EQ (8, e.codes[1]);
  Arrays::Overflow copy (e);
  EXPECT_EQ (8, copy.codes[1]);
  TAO_OutputCDR out;
  e._tao_encode (out);
  TAO_InputCDR in (out);
  CORBA::String_var id;
  // _tao_encode writes the repository id before the members, but _tao_decode starts at the
  // members, so the id has to be read off the stream first.
  ASSERT_TRUE (in >> id.out ());
  Arrays::Overflow back;
  back._tao_decode (in);
  EXPECT_EQ (5, back.where[1][1]);
  EXPECT_EQ (7, back.codes[0]);
}

TEST (ArrayCdr, WideCharactersGoOneByOne)
{
  // A wide character's encoding follows the stream's GIOP version (here 1.2: a length octet,
  // then big-endian UTF-16), which a wchar array call does not.
  Arrays::Initials initials = { 'a', 0x263a };
  EXPECT_EQ (hex ("02 00 61 02 26 3a"), encode (Arrays::Initials_forany (initials)));
  Arrays::Initials back = {};
  Arrays::Initials_forany into (back);
  // The octets are the same as on the way out although the stream is little-endian: 26 3a still
  // gives 0x263a, not 0x3a26.
  ASSERT_TRUE (decode (hex ("02 00 61 02 26 3a"), little_endian, into));
  EXPECT_EQ (static_cast<CORBA::WChar> (0x263a), back[1]);
}
