// The client's word handling: the natural order of stats --sort name and the "did you
// mean" of mistyped commands and options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NaturalOrder.h"
#include "Suggest.h"

namespace
{

  TEST (NaturalOrder, NumbersInNamesCompareAsNumbers)
  {
    // Leading zeros break a tie between equal numbers, so NE=02 sorts before NE=2. The last pair
    // is too large for a 64-bit integer, so the digits cannot simply be converted and compared.
    const struct
    {
      const char *a, *b;
      int sign;
    } cases[] = {
      { "NE=2", "NE=10", -1 },
      { "NE=10", "NE=9", 1 },
      { "NE=1", "NE=1", 0 },
      { "NE=1,Port=2", "NE=1,Port=10", -1 },
      { "NE=02", "NE=2", -1 },
      { "NE=007", "NE=7", -1 },
      { "a", "a1", -1 },
      { "a1", "a", 1 },
      { "", "0", -1 },
      { "Site-b", "Site-a", 1 },
      { "x99999999999999999999", "x100000000000000000000", -1 },
    };
    for (const auto &c : cases)
      {
        SCOPED_TRACE (std::string (c.a) + " vs " + c.b);
        const int cmp = client::natural_compare (c.a, c.b);
        // Reduces the result to -1, 0 or 1, as only its sign matters.
        EXPECT_EQ ((cmp > 0) - (cmp < 0), c.sign);
        // Swapping the operands must flip the sign, or a sort using this order would be
        // inconsistent.
        const int back = client::natural_compare (c.b, c.a);
        EXPECT_EQ ((back > 0) - (back < 0), -c.sign);
      }
  }

  TEST (Suggest, OnlySlipsGetASuggestion)
  {
    const std::vector<std::string> commands = { "query",   "get",   "ack",   "unack",
                                                "comment", "stats", "filter" };
    // An empty suggestion means that nothing is close enough: qeury is query with two letters
    // swapped, while acknowledge is too far from ack although it starts with it.
    const struct
    {
      const char *word, *suggestion;
    } cases[] = {
      { "querry", "query" },   { "qeury", "query" }, { "Query", "query" },
      { "coment", "comment" }, { "stat", "stats" },  { "gte", "get" },
      { "xyz", "" },           { "a", "" },          { "", "" },
      { "acknowledge", "" },
    };
    for (const auto &c : cases)
      {
        SCOPED_TRACE (c.word);
        EXPECT_EQ (client::closest_match (c.word, commands), c.suggestion);
      }
    EXPECT_EQ (client::did_you_mean ("--pagesize", { "--page-size", "--offset" }),
               " (did you mean '--page-size'?)");
    // An overlong word yields no hint at all, not an empty pair of quotes.
    EXPECT_EQ (client::did_you_mean (std::string (1000, 'x'), commands), "");
  }

} // namespace
