// The sibling modules' sequence classes: copies and CDR.
#include "TovusmC.h"
#include "TovucommonC.h"
#include "CdrOctets.h"

#include <gtest/gtest.h>

using namespace tovufm_test;

TEST (Siblings, SecurityTokenRoundTripsAndCopiesDeeply)
{
  Tovusm::SecurityToken token;
  token.length (3);
  token[0] = 0xde;
  token[1] = 0xad;
  token[2] = 0x01;
  TAO_OutputCDR out;
  ASSERT_TRUE (out << token);
  // The length 3 is expected low octet first, followed by the three octets without padding.
  EXPECT_EQ ((Octets{ 3, 0, 0, 0, 0xde, 0xad, 0x01 }), octets_of (out));

  InputOver in ({ 0, 0, 0, 2, 0xca, 0xfe }, big_endian);
  // Starting from a three-element copy makes decoding shrink it to 2 and overwrite its contents;
  // token[1] staying 0xad then shows that the two share no buffer.
  Tovusm::SecurityToken read = token;
  ASSERT_TRUE (in.cdr () >> read);
  ASSERT_EQ (2u, read.length ());
  EXPECT_EQ (0xfe, read[1]);
  EXPECT_EQ (0xad, token[1]);
}

TEST (Siblings, StringSeqRoundTripsAndAnyDestructorTakesNull)
{
  Tovucommon::StringSeq names;
  names.length (2);
  names[0] = "ne";
  names[1] = "";
  TAO_OutputCDR out;
  ASSERT_TRUE (out << names);
  // The octets were written in the host's order, so they must be read in that order too.
  InputOver in (octets_of (out), ACE_CDR::BYTE_ORDER_NATIVE);
  Tovucommon::StringSeq read;
  ASSERT_TRUE (in.cdr () >> read);
  ASSERT_EQ (2u, read.length ());
  EXPECT_STREQ ("ne", read[0].in ());
  Tovucommon::StringSeq::_tao_any_destructor (nullptr);
  // The function gets a heap copy because it destroys what it is given; names is a local and ends
  // with its scope.
  Tovucommon::StringSeq::_tao_any_destructor (new Tovucommon::StringSeq (names));
}
