/*
 * Works out which slice of a pool one page shows and where its page-turning answers fall.
 */
#include "events/technique_page.hpp"

#include <algorithm>
#include <cstdint>

namespace game {

technique_page technique_page::of(std::size_t pool_count, int page) {
  technique_page shown_page;
  const std::int64_t start = static_cast<std::int64_t>(std::max(page, 0)) * per_page;
  // Signed, so a page past the end goes negative and clamps to nothing shown.
  const std::int64_t remaining = static_cast<std::int64_t>(pool_count) - start;
  shown_page.first = static_cast<std::size_t>(start);
  shown_page.shown = static_cast<std::size_t>(std::clamp<std::int64_t>(remaining, 0, per_page));
  std::size_t next = shown_page.shown;
  // With 23 entries, page 1 shows 10, so back is 10 and forward 11; on page 0 forward is 10.
  if (page > 0) shown_page.back = next++;
  if (remaining > per_page) shown_page.forward = next;
  return shown_page;
}

}  // namespace game
