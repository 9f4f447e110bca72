#include <string>
#include <string_view>

#include "engine/ui/scroll_view.hpp"
#include "life/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "world/checked.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

// The grey label at the head of a line of each category; other values have none.
std::string_view category_label(small_tips_type type) {
  switch (type) {
    case small_tips_type::team: return "【门派】";
    case small_tips_type::zhuangbei: return "【装备】";
    case small_tips_type::map: return "【地图】";
    case small_tips_type::deskill: return "【天赋】";
    case small_tips_type::item: return "【物品】";
    case small_tips_type::weather: return "【世界】";
    case small_tips_type::character: return "【人物】";
    case small_tips_type::task: return "【任务】";
    default: return "";
  }
}

// Texts state their effects in parentheses; the log shows them in red, and two parts side by
// side as one.
std::string colour_effects(std::string s) {
  while (s.find(")(") != std::string::npos) s = replace_all(s, ")(", "");
  std::string coloured;
  coloured.reserve(s.size());
  for (const char c : s) {
    if (c == '(') {
      coloured += "<color=#cc2828>(";
    } else if (c == ')') {
      coloured += ")</color>";
    } else {
      coloured += c;
    }
  }
  return coloured;
}

// Shows the end of a log: the scroll view that holds its text, at the bottom.
void scroll_to_end(const engine::text& log) {
  log.object().get_component_in_parent<engine::scroll_view>()->set_vertical_normalized_position(0);
}

}  // namespace

void game_base_ui::update_small_tips(const std::string& s, small_tips_type type, bool is_enter) {
  const std::string prepared = event_system::noun_replace(colour_effects(s), checked(p), *sp);
  std::string line = "<color=#747063>" + std::string(category_label(type)) + "</color>" + prepared;
  if (is_enter) line += "\n";
  // No-break spaces: the page never wraps a line of the log between its words. The part of the log
  // that an earlier line already turned needs no second pass, so a line costs its own length.
  std::string& log = small_tips_text->value;
  if (small_tips_turned_ > log.size()) small_tips_turned_ = 0;
  log += line;
  std::string tail = replace_all(log.substr(small_tips_turned_), " ", "\u00a0");
  log.resize(small_tips_turned_);
  log += tail;
  small_tips_turned_ = log.size();
  scroll_to_end(small_tips_text.get());
}

void game_base_ui::display_big_small_tips_button_click() {
  const bool show = !big_small_tips_plane->active_self();
  big_small_tips_plane->set_active(show);
  if (!show) return;
  big_small_tips_text->value = small_tips_text->value;
  scroll_to_end(big_small_tips_text.get());
}

}  // namespace game
