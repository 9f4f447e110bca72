#pragma once

#include <array>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "world/element.hpp"

namespace game {

// The attribute-point panel of a new life: 20 points over intelligence, the main element, body
// art, money and justice, 5 of them for the alchemy start. Its confirmation starts the life; the
// points are applied when the panel is destroyed, after the start.
class add_point_system : public engine::component {
public:
  // 0 intelligence, 1 main element, 2 body art, 3 money, 4 justice.
  std::array<int, 5> add_point_num{};
  // One row per count: child 0 the count's label, child 1 "+", child 2 "-".
  std::array<engine::ref<engine::game_object>, 5> add_point_texts;
  engine::ref<engine::toggle> is_study_liandan;
  engine::ref<engine::button> random_add_point_button;
  engine::ref<engine::button> restart_add_point_button;
  engine::ref<engine::button> sure_add_point_button;
  engine::ref<engine::text> have_point;
  int point = 20;
  std::array<engine::ref<engine::button>, 5> element_buttons;
  element main_element = element::gold;
  engine::ref<engine::text> element_text;
  // Whether the points are applied when the panel is destroyed; a continued life clears it.
  bool is_duel_destory = true;

  void start() override;
  void update() override;
  void on_destroy() override;

  void plus(int a);
  void minus(int a);
  void liandan_change(bool on);
  void restart();
  void random_spread();
  void choose_element(int a);
  void sure();

private:
  void show_points();
};

}  // namespace game
