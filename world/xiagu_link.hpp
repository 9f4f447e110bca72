#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "world/item.hpp"
#include "world/json/record_layout.hpp"

namespace game {

// A gu insect planted by a shiyue member: the insect itself, its victim and its planter (by id).
struct xiagu_link {
  std::shared_ptr<item> guchong;
  int target = 0;
  int master = 0;

  xiagu_link() = default;
  xiagu_link(std::shared_ptr<item> guchong, int master, int target)
      : guchong(std::move(guchong)), target(target), master(master) {}
};
LIFESIM_RECORD(xiagu_link, LIFESIM_FIELD(guchong), LIFESIM_FIELD(target), LIFESIM_FIELD(master))

}  // namespace game
