/*
 * Looks a word up by exact, case-sensitive comparison with the fixed table; the empty word fails.
 */
#include "world/value_change.hpp"

#include <algorithm>

namespace game {

bool is_value_change_word(std::string_view word) {
  return std::find(value_change_words.begin(), value_change_words.end(), word) != value_change_words.end();
}

}  // namespace game
