#pragma once

#include <vector>

namespace game {

struct special_value;
class game_base_ui;

// TODO(stub): special_value::get_liandan_material comes with the material draws of the world;
// until then the events draw herbs here: lingbao ids whose ranks add up to point.
std::vector<int> get_liandan_material(special_value& sp, int point);

// TODO(stub): game_base_ui::use_creat_item comes with the crafting panels; until then the
// forging chooser is only shown.
void use_creat_item(game_base_ui& screen);

}  // namespace game
