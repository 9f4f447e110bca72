#include "world/team.hpp"

namespace game {

const std::vector<int> team::guyin_list = {40, 41, 42, 43};
const std::vector<int> team::duchong = {33, 34, 35, 36, 37, 38, 39};

}  // namespace game
