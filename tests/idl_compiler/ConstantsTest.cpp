// Constants of every basic type as tovu_idl writes them: values at the limits of each type,
// escapes in characters and strings, wide characters, expressions, and an IDL identifier that
// is a C++ keyword.
#include "ConstantsC.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <type_traits>

namespace
{
  TEST (Constants, IntegersReachTheLimitsOfTheirTypes)
  {
    // The value checks below would also pass for a wider type, so decltype pins the exact one,
    // const included.
    static_assert (std::is_same<decltype (Constants::MinShort), const CORBA::Short>::value, "");
    static_assert (std::is_same<decltype (Constants::MaxULongLong), const CORBA::ULongLong>::value,
                   "");
    EXPECT_EQ (std::numeric_limits<CORBA::Short>::min (), Constants::MinShort);
    EXPECT_EQ (std::numeric_limits<CORBA::UShort>::max (), Constants::MaxUShort);
    // This constant stands at global scope, outside the module. Its value is -2147483647, one
    // above the lowest long.
    EXPECT_EQ (std::numeric_limits<CORBA::Long>::min () + 1, ::NearMinLong);
    EXPECT_EQ (std::numeric_limits<CORBA::ULong>::max (), Constants::MaxULong);
    EXPECT_EQ (std::numeric_limits<CORBA::ULongLong>::max (), Constants::MaxULongLong);
    EXPECT_EQ (0xff, Constants::Byte);
    EXPECT_EQ (1027, Constants::Shifted);
  }

  TEST (Constants, FloatsBooleansAndCharacters)
  {
    // Exact comparison works because 0.25 has an exact binary form.
    EXPECT_EQ (0.25F, Constants::Quarter);
    // 1.5e-300 is far below the range of a float, so a constant narrowed on the way would be zero
    // and fail.
    EXPECT_EQ (1.5e-300, Constants::Tiny);
    EXPECT_TRUE (Constants::Yes);
    EXPECT_FALSE (Constants::No);
    EXPECT_EQ ('\'', Constants::Quote);
    EXPECT_EQ ('\t', Constants::Tab);
    EXPECT_EQ (static_cast<CORBA::WChar> (0xe9), Constants::WideLetter);
  }

  TEST (Constants, StringsKeepTheirEscapes)
  {
    EXPECT_STREQ ("tab\there \"quoted\" back\\slash", Constants::Greeting);
    EXPECT_STREQ ("", Constants::Empty);
    const CORBA::WChar expected[] = { 'c', 'a', 'f', 0xe9, 0 };
    // The size takes in the terminating zero, so five wide characters are compared and a longer
    // text would fail too.
    ASSERT_EQ (0, std::memcmp (expected, Constants::WideText, sizeof expected));
  }

  TEST (Constants, KeywordIdentifiersGetThePrefix)
  {
    // class cannot be a C++ identifier, so the mapping puts _cxx_ in front of it.
    EXPECT_EQ (7, Constants::Inner::_cxx_class);
  }
}
