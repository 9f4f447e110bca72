#pragma once

#include <array>
#include <cstddef>

namespace game::ids::detail {

// The lists one after the other, as one list: a kind's list takes in the groups of ids that the
// rules also walk on their own.
template <class T, std::size_t... N>
constexpr auto joined(const std::array<T, N>&... parts) {
  std::array<T, (N + ...)> all{};
  std::size_t at = 0;
  const auto append = [&](const auto& part) {
    for (const T& value : part) all.at(at++) = value;
  };
  (append(parts), ...);
  return all;
}

}  // namespace game::ids::detail
