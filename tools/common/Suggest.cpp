/*
 * Finds the known word nearest to a mistyped one by filling an edit-distance table for each
 * candidate in turn. did_you_mean only wraps the answer of closest_match in text, so the limits on
 * what counts as a slip live in closest_match alone.
 */
#include "Suggest.h"

#include <algorithm>
#include <cctype>

namespace client
{
  namespace
  {

    std::string lower (std::string s)
    {
      for (auto &c : s)
        c = static_cast<char> (std::tolower (static_cast<unsigned char> (c)));
      return s;
    }

    // Optimal string alignment distance, case ignored.
    std::size_t edits (const std::string &a_text, const std::string &b_text)
    {
      const std::string a = lower (a_text), b = lower (b_text);
      // d[i][j] is the distance between the first i characters of a and the first j of b, hence
      // the extra row and column for the empty prefix.
      std::vector<std::vector<std::size_t>> d (a.size () + 1,
                                               std::vector<std::size_t> (b.size () + 1));
      for (std::size_t i = 0; i <= a.size (); ++i)
        d[i][0] = i;
      for (std::size_t j = 0; j <= b.size (); ++j)
        d[0][j] = j;
      for (std::size_t i = 1; i <= a.size (); ++i)
        for (std::size_t j = 1; j <= b.size (); ++j)
          {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min ({ d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost });
            // A swap of neighbours costs 1: "lsit" against "list" would otherwise take 2
            // replacements.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
              d[i][j] = std::min (d[i][j], d[i - 2][j - 2] + 1);
          }
      return d[a.size ()][b.size ()];
    }

  } // namespace

  std::string closest_match (const std::string &word, const std::vector<std::string> &candidates)
  {
    // Words far longer than any candidate are no slips; this also bounds the work.
    if (word.empty () || word.size () > 64)
      return "";
    std::string best;
    std::size_t best_edits = 3;
    for (const auto &c : candidates)
      {
        const std::size_t n = edits (word, c);
        // The strict comparison keeps the earlier candidate on a tie. The second test demands a
        // longer word of at least 3 characters for 1 edit and at least 5 for 2.
        if (n < best_edits && n * 2 < std::max (word.size (), c.size ()))
          {
            best = c;
            best_edits = n;
          }
      }
    return best;
  }

  std::string did_you_mean (const std::string &word, const std::vector<std::string> &candidates)
  {
    const std::string match = closest_match (word, candidates);
    return match.empty () ? "" : " (did you mean '" + match + "'?)";
  }

} // namespace client
