#pragma once

#include <memory>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "panels/screen_panel.hpp"
#include "world/life_skill.hpp"
#include "world/player.hpp"

namespace game {

// The life-skill panel: the list of life skills and the detail of the one selected, whose use
// spins silk, steals, opens the poison search, the gu jar or the planted list.
class life_skill_panel : public screen_panel {
public:
  engine::ref<engine::game_object> life_plane;
  engine::ref<engine::game_object> life_skill_transform;
  // Built with the main screen's commands.
  engine::ref<engine::button> life_button;
  engine::ref<engine::game_object> life_skill_plane;
  engine::ref<engine::text> life_skill_plane_text;
  engine::ref<engine::button> life_skill_plane_button;
  engine::ref<engine::button> close_life_skill_plane_button;

  // The life skill whose detail panel is open.
  std::shared_ptr<life_skill> now_select_life_skill;

  void build_in_view(engine::game_object& view) override;
  void start() override;

  // The life-skill list; pressed again, it closes.
  void life_button_click();
  // Fills and shows the detail panel of the selected life skill.
  void open_life_skill_plane();
  void use_life_skill();

private:
  // The characters here that a thief may rob: money above 0 or anything in the bag.
  std::vector<std::shared_ptr<player>> theft_targets() const;
  void spin_silk(life_skill& skill);
  void steal_from(const std::shared_ptr<player>& target);
};

}  // namespace game
