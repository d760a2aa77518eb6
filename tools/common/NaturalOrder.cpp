#include "NaturalOrder.h"

#include <cctype>

namespace client
{
  namespace
  {

    bool digit (char c)
    {
      return std::isdigit (static_cast<unsigned char> (c)) != 0;
    }

    // Compares the digit runs starting at a[i] and b[j] by value (leading zeros aside) and
    // moves both past them.
    int compare_numbers (const std::string &a, std::size_t &i, const std::string &b, std::size_t &j)
    {
      while (i < a.size () && a[i] == '0' && i + 1 < a.size () && digit (a[i + 1]))
        ++i;
      while (j < b.size () && b[j] == '0' && j + 1 < b.size () && digit (b[j + 1]))
        ++j;
      std::size_t ei = i, ej = j;
      while (ei < a.size () && digit (a[ei]))
        ++ei;
      while (ej < b.size () && digit (b[ej]))
        ++ej;
      if (ei - i != ej - j)
        return ei - i < ej - j ? -1 : 1;
      for (; i < ei; ++i, ++j)
        if (a[i] != b[j])
          return a[i] < b[j] ? -1 : 1;
      return 0;
    }

  } // namespace

  int natural_compare (const std::string &a, const std::string &b)
  {
    std::size_t i = 0, j = 0;
    while (i < a.size () && j < b.size ())
      {
        if (digit (a[i]) && digit (b[j]))
          {
            if (const int c = compare_numbers (a, i, b, j))
              return c;
            continue;
          }
        if (a[i] != b[j])
          return static_cast<unsigned char> (a[i]) < static_cast<unsigned char> (b[j]) ? -1 : 1;
        ++i;
        ++j;
      }
    if (i < a.size () || j < b.size ())
      return i < a.size () ? 1 : -1;
    // Equal by value ("NE=02" and "NE=2"): the plain order keeps the sort stable and total.
    return a.compare (b);
  }

} // namespace client
