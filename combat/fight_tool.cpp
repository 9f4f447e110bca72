/*
 * Keeps the battle log short and orders the fighters for their turns. Both ways of adding text end
 * in the same step, which trims the log and scrolls it, while pending only stores a line for a
 * later flush. The log and the fighter list belong to the panel behind fight_script::instace.
 */
#include "combat/fight_tool.hpp"

#include <algorithm>

#include "combat/fight_character.hpp"
#include "combat/fight_script.hpp"
#include "world/checked.hpp"
#include "world/ids/npc.hpp"
#include "world/ids/skill.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

constexpr const char* no_break_space = "\u00A0";

// After an append: blanks become no-break spaces, the log is cut back, and it scrolls to its end.
void settle_log(fight_script& battle) {
  // A reference to the panel's own text, so the assignment below changes it in place and refills
  // the moved-from string at once.
  std::string& log = battle.log_text();
  log = fight_tool::duel_fight_text(replace_all(std::move(log), " ", no_break_space));
  battle.start_coroutine(battle.scroll_view_last());
}

}  // namespace

// Outside a shown battle the line is dropped.
void fight_tool::update_fight_text(const std::string& s) {
  if (!fight_script::is_fighting()) return;
  auto& battle = fight_script::instace.get();
  battle.log_text() += s + "\n";
  settle_log(battle);
}

// Trims and scrolls once for the whole batch. The panel has to exist.
void fight_tool::update_fight_text(const std::vector<std::string>& lines) {
  auto& battle = fight_script::instace.get();
  for (const auto& line : lines) battle.log_text() += line + "\n";
  settle_log(battle);
}

void fight_tool::pending(const std::string& line) { fight_script::instace->display_string.push_back(line); }

std::string fight_tool::duel_fight_text(const std::string& log) {
  std::vector<std::string> pieces;
  std::size_t at = 0;
  while (true) {
    const std::size_t end = log.find('\n', at);
    pieces.push_back(log.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  if (pieces.size() <= max_log_pieces) return log;
  // The text ends with a line break, so its last piece is empty and the lines are the ones before it.
  std::string kept;
  // Six pieces are five lines and an empty end; keeping two would join pieces 3 and 4.
  // kept_log_lines must not exceed max_log_pieces, or the unsigned start index could wrap below
  // zero.
  for (std::size_t i = pieces.size() - 1 - kept_log_lines; i < pieces.size() - 1; ++i) kept += pieces.at(i) + "\n";
  return kept;
}

std::string fight_tool::is_kezhi_string(int kezhi) {
  if (kezhi == 1) return "【属性克制】";
  if (kezhi == 0) return "";
  // Any value but 1 and 0 lands here.
  return "【属性弱势】";
}

// Selection sort, fastest first. Equal speeds may trade places: 5a, 5b, 9 becomes 9, 5b, 5a.
void fight_tool::sort_fightcharacters(std::vector<std::shared_ptr<fight_character>>& l) {
  for (std::size_t i = 0; i < l.size(); ++i) {
    std::size_t fastest = i;
    for (std::size_t j = i + 1; j < l.size(); ++j) {
      if (checked(l.at(j)).speed > checked(l.at(fastest)).speed) fastest = j;
    }
    std::swap(l.at(i), l.at(fastest));
  }
  std::vector<std::shared_ptr<fight_character>> first_strikers;
  for (const auto& f : l) {
    if (!checked(f).has_skill(ids::skill::feilei)) continue;
    first_strikers.push_back(f);
    pending("触发飞雷功法效果:战斗必定先手");
  }
  // Moved only after the walk, since erase and insert would invalidate its iterators. Each goes to
  // the very front, so of A and then B, B ends up first.
  for (const auto& f : first_strikers) {
    l.erase(std::find(l.begin(), l.end(), f));
    l.insert(l.begin(), f);
  }
}

// Appends without sorting, so it has to run before the strip is built for the newcomers to get
// entries.
void fight_tool::creat_chixuedie(int num, int team) {
  for (int i = 0; i < num; ++i) {
    auto butterfly = player::creat_player();
    butterfly->id = ids::fighter::made;
    butterfly->name = "赤血蝶";
    butterfly->this_race = race::man;
    butterfly->change_jingjie(team_type::shiyue, 6);
    butterfly->body_art = 10000;
    butterfly->set_element_value(element::ground, 8000);
    butterfly->random_other_element_value(element::ground, 8000);
    butterfly->get_strength();
    butterfly->skill.clear();
    skill::add_skill(*butterfly, ids::skill::chixuedie_ji, 1);
    fight_script::instace->fight_characters.push_back(std::make_shared<fight_character>(butterfly, team, true));
  }
}

}  // namespace game
