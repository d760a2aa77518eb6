// Statistics nodes hold an Any: the node's character, alignment to 4, then the Any's type
// code and value. A node read back keeps the value encoded until it is extracted, in the
// byte order it arrived in.
#include "CdrOctets.h"
#include "types/Types.h"

#include "tao/AnyTypeCode/Any.h"
#include "tao/AnyTypeCode/TypeCode.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace
{
  using namespace types_test;

  // The Any stays as it was constructed, holding no value, so it is written as the null type code.
  Tovufm::StatItemNode node (CORBA::Char type)
  {
    Tovufm::StatItemNode n;
    n.type = type;
    return n;
  }

  Tovufm::StatItemNode node (CORBA::Char type, CORBA::Long value)
  {
    Tovufm::StatItemNode n = node (type);
    n.statItem <<= value;
    return n;
  }

  const int orders[] = { ACE_CDR::BYTE_ORDER_BIG_ENDIAN, ACE_CDR::BYTE_ORDER_LITTLE_ENDIAN };

  const Octets &in_order (int order, const Octets &big, const Octets &little)
  {
    return order == ACE_CDR::BYTE_ORDER_BIG_ENDIAN ? big : little;
  }

  TEST (StatisticsNodeWire, EmptyAnyIsTheNullTypeCodeAlone)
  {
    // One character, three octets of padding, then the kind 0 with no value after it. The only
    // number that depends on byte order is zero, so the same octets serve both orders.
    const Octets wire = hex ("01 00 00 00 | 00 00 00 00");
    bool ok = false;
    EXPECT_EQ (dump (encode (node (1), &ok)), dump (wire));
    EXPECT_TRUE (ok);

    for (int order : orders)
      {
        // The target starts with type 9 and a long, so a read that left either in place would
        // show.
        Tovufm::StatItemNode back = node (9, 9);
        ASSERT_TRUE (decode (wire, order, back));
        EXPECT_EQ (back.type, 1);
        EXPECT_EQ (back.statItem._tao_get_typecode ()->kind (), CORBA::tk_null);
      }
  }

  TEST (StatisticsNodeWire, LongInsideTheAnyReadsBackInEitherOrder)
  {
    const Octets big = hex ("02 00 00 00 | 00 00 00 03 | 00 00 00 07");
    const Octets little = hex ("02 00 00 00 | 03 00 00 00 | 07 00 00 00");
    bool ok = false;
    EXPECT_EQ (dump (encode (node (2, 7), &ok)), dump (native_is_big_endian () ? big : little));
    EXPECT_TRUE (ok);

    for (int order : orders)
      {
        SCOPED_TRACE (order);
        Tovufm::StatItemNode back;
        ASSERT_TRUE (decode (in_order (order, big, little), order, back));
        EXPECT_EQ (back.type, 2);
        CORBA::Long value = 0;
        ASSERT_TRUE (back.statItem >>= value);
        EXPECT_EQ (value, 7);
        const char *text = nullptr;
        EXPECT_FALSE (back.statItem >>= text);
        // Written again, the still-encoded value comes out in native order.
        EXPECT_EQ (dump (encode (back)), dump (native_is_big_endian () ? big : little));
      }
  }

  TEST (StatisticsNodeWire, ItemResultIsFourNodesInOrder)
  {
    const Octets big = hex ("01 00 00 00 00 00 00 00 | 02 00 00 00 00 00 00 00"
                            "03 00 00 00 00 00 00 00 | 04 00 00 00 00 00 00 00");
    Tovufm::ItemResult result{ node (1), node (2), node (3), node (4) };
    bool ok = false;
    EXPECT_EQ (dump (encode (result, &ok)), dump (big));
    EXPECT_TRUE (ok);

    for (int order : orders)
      {
        Tovufm::ItemResult back;
        ASSERT_TRUE (decode (big, order, back));
        EXPECT_EQ (back.Item1s.type, 1);
        EXPECT_EQ (back.Item4s.type, 4);
      }
  }

  // A node is filled in place: its character is read even when its Any cannot be.
  TEST (StatisticsNodeWire, UnreadableAnyFailsAfterTheCharacter)
  {
    const Octets cases[] = {
      hex ("05 00 00 00 | FF FF FF F0"),         // no such type code kind
      hex ("05 00 00 00 | 00 00 00 03 | 00 00"), // the long is cut short
      hex ("05 00 00"),                          // not even the type code
    };
    for (const Octets &wire : cases)
      {
        SCOPED_TRACE (dump (wire));
        Tovufm::StatItemNode target = node (1, 1);
        EXPECT_FALSE (decode (wire, ACE_CDR::BYTE_ORDER_BIG_ENDIAN, target));
        EXPECT_EQ (target.type, 5);
        bool still_writable = false;
        encode (target, &still_writable);
        EXPECT_TRUE (still_writable);
      }
  }

  TEST (StatisticsNodeValues, CopiesKeepTheirOwnAny)
  {
    const Tovufm::ItemResult source{ node (1, 10), node (2, 20), node (3), node (4) };
    Tovufm::ItemResult constructed (source);
    Tovufm::ItemResult assigned;
    assigned = source;
    constructed.Item1s.statItem <<= CORBA::Long (11);
    assigned.Item1s.statItem <<= "text";

    CORBA::Long value = 0;
    ASSERT_TRUE (source.Item1s.statItem >>= value);
    EXPECT_EQ (value, 10);
    ASSERT_TRUE (constructed.Item1s.statItem >>= value);
    EXPECT_EQ (value, 11);
    ASSERT_TRUE (assigned.Item2s.statItem >>= value);
    EXPECT_EQ (value, 20);

    Tovufm::ItemResult &same = assigned;
    assigned = same;
    const char *text = nullptr;
    ASSERT_TRUE (assigned.Item1s.statItem >>= text);
    EXPECT_STREQ (text, "text");
  }

  TEST (StatisticsNodeValues, AnyDestructorFreesNodesWithTheirValues)
  {
    Tovufm::StatItemNode::_tao_any_destructor (nullptr);
    Tovufm::ItemResult::_tao_any_destructor (nullptr);
    Tovufm::StatItemNode::_tao_any_destructor (new Tovufm::StatItemNode (node (1, 1)));
    Tovufm::ItemResult::_tao_any_destructor (
      new Tovufm::ItemResult{ node (1, 1), node (2), node (3, 3), node (4) });
  }

  static_assert (std::is_same<Tovufm::stStatItemNode, Tovufm::StatItemNode>::value);
  static_assert (std::is_same<Tovufm::stItemResult_out, TAO_Out_T<Tovufm::ItemResult>>::value);
  static_assert (
    std::is_same<Tovufm::StatItemNode_var, TAO_Var_Var_T<Tovufm::StatItemNode>>::value);
}
