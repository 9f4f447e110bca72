#pragma once

#include <cstddef>
#include <optional>

namespace game {

// One page of the technique library: which entries of the pool it shows, and where its page
// answers stand among the answers that 468 builds (the techniques first, then "上一页", then
// "下一页"). The effects that build the answers and the handlers bound to them read the same page.
struct technique_page {
  static constexpr int per_page = 10;

  // The pool's index of the first technique shown.
  std::size_t first = 0;
  // How many techniques the page shows: up to ten, none when the page lies past a shrunken pool.
  std::size_t shown = 0;
  // The answer index of "上一页", on every page but the first.
  std::optional<std::size_t> back;
  // The answer index of "下一页", while more than ten entries remain from this page on.
  std::optional<std::size_t> forward;

  static technique_page of(std::size_t pool_count, int page);
};

}  // namespace game
