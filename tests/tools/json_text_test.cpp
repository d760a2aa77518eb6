// Strings in the client's JSON: every record of JSON Lines stays on one line for readers
// that also break lines at NEL, the other C1 controls and U+2028/U+2029 (Python's
// str.splitlines, JavaScript before ES2019), whether the server sent them as ISO 8859-1 or
// as UTF-8.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Value.h"

namespace
{
  std::string compact (const std::string &text)
  {
    std::ostringstream out;
    client::write_json_compact (out, client::Value (text));
    return out.str ();
  }

  TEST (JsonText, LineBreakingCharactersAreEscaped)
  {
    struct Case
    {
      const char *sent;
      const char *written;
    };
    const Case cases[] = {
      { "a\205b", "\"a\\u0085b\"" },                            // NEL in ISO 8859-1
      { "a\302\205b", "\"a\\u0085b\"" },                        // NEL in UTF-8
      { "\200\237", "\"\\u0080\\u009f\"" },                     // the ends of the C1 range
      { "a\342\200\250b\342\200\251", "\"a\\u2028b\\u2029\"" }, // U+2028, U+2029
      { "\n\x1c", "\"\\n\\u001c\"" },
      { "caf\xc3\xa9 \xe2\x80\xa6", "\"caf\xc3\xa9 \xe2\x80\xa6\"" }, // other text as it is
    };
    for (const Case &c : cases)
      EXPECT_EQ (compact (c.sent), c.written) << c.sent;
    EXPECT_EQ (compact (std::string ("x\0y", 3)), "\"x\\u0000y\"");
  }
}
