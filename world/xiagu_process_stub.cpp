#include "world/jingjie.hpp"

namespace game {

// TODO(stub): the season's work of planted gu on their hosts and masters; until the gu links come
// a planted gu stays quiet.
void jingjie::xiagu_process() {}

}  // namespace game
