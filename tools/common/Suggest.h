// "Did you mean": the known word closest to a mistyped one.
#ifndef TOVUFM_CLIENT_SUGGEST_H
#define TOVUFM_CLIENT_SUGGEST_H

#include <string>
#include <vector>

namespace client
{

  /// The candidate nearest to @a word by edits (insert, delete, replace, swap of two
  /// neighbours), when it is near enough to be a slip: at most 2 edits, and fewer than half
  /// the word's length. "" otherwise.
  std::string closest_match (const std::string &word, const std::vector<std::string> &candidates);

  /// " (did you mean 'x'?)" for closest_match's answer, "" when there is none.
  std::string did_you_mean (const std::string &word, const std::vector<std::string> &candidates);

} // namespace client

#endif
