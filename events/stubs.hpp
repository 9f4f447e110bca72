#pragma once

namespace game {

class game_base_ui;

// TODO(stub): game_base_ui::use_creat_item comes with the crafting panels; until then the
// forging chooser is only shown.
void use_creat_item(game_base_ui& screen);

}  // namespace game
