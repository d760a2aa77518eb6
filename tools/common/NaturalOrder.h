// Order of names as people read them: runs of digits compare as numbers, so "NE=2" comes
// before "NE=10".
#ifndef TOVUFM_CLIENT_NATURAL_ORDER_H
#define TOVUFM_CLIENT_NATURAL_ORDER_H

#include <string>

namespace client
{

  /// Negative, zero or positive as @a a sorts before, with or after @a b.
  int natural_compare (const std::string &a, const std::string &b);

  inline bool natural_less (const std::string &a, const std::string &b)
  {
    return natural_compare (a, b) < 0;
  }

} // namespace client

#endif
