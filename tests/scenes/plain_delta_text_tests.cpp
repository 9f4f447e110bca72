#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <set>
#include <regex>
#include <sstream>
#include <string>

#include "events/plain_deltas.hpp"
#include "persistence/player_data.hpp"
#include "tests/scenes/game_scene_fixture.hpp"
#include "tests/support/fresh_installation.hpp"
#include "world/achievement_handbook_class.hpp"
#include "world/checked.hpp"
#include "world/event_talk.hpp"
#include "world/ids/skill.hpp"
#include "world/skill.hpp"
#include "world/text_format.hpp"

namespace {

// What the player holds that a story event's parentheses speak of, by the words they use:
// "金炁", "财富", ... for numbers, "习得技能" for skills learnt, "获得" for items, "成就" for
// achievements recorded.
struct holdings {
  std::map<std::string, int> numbers;
  std::set<std::string> skills;
  std::map<std::string, int> items;
  std::set<std::string> achievements;
};

std::map<int, std::string> achievement_names() {
  std::ifstream in(test_support::content_folder() / "text" / "achievement_handbook_class.json");
  std::ostringstream text;
  text << in.rdbuf();
  std::map<int, std::string> names;
  for (const auto& a : game::achievement_handbook_class::process_achievement_handbook_class_data(game::asset_text(text.str()))) {
    names[a.id] = a.name;
  }
  return names;
}

holdings held(const game::player& p, const std::map<int, std::string>& achievements) {
  holdings h;
  h.numbers = {{"金炁", p.gold},     {"木炁", p.wood},          {"水炁", p.water},   {"火炁", p.fire},
               {"土炁", p.ground},   {"综合实力", p.strength}, {"体术", p.body_art}, {"财富", p.money},
               {"道义", p.justice},  {"智力", p.intelligence}, {"悬赏", p.reward_money}};
  for (const auto& s : p.skill) h.skills.insert(game::or_empty(s->name));
  for (const auto& stack : p.bag) h.items[game::or_empty(stack->name)] += stack->num;
  for (const int id : game::player_data::load().achievement_handbook_data) h.achievements.insert(achievements.at(id));
  return h;
}

// What a text's parentheses state: each "词+N" as a number, the rest as they read.
holdings stated(const std::string& text) {
  holdings h;
  static const std::regex group("\\(([^()]*)\\)");
  static const std::regex number("^(.+?)([+-][0-9]+)$");
  for (std::sregex_iterator g(text.begin(), text.end(), group), end; g != end; ++g) {
    std::stringstream parts((*g)[1].str());
    for (std::string part; std::getline(parts, part, ',');) {
      std::smatch m;
      if (std::regex_match(part, m, number)) {
        h.numbers[m[1]] += std::stoi(m[2]);
      } else if (part.rfind("习得技能", 0) == 0) {
        // Each skill in its own 【】; a byte class of std::regex cannot stand for those brackets.
        const std::string open = "【";
        const std::string close = "】";
        for (auto at = part.find(open); at != std::string::npos; at = part.find(open, at)) {
          const auto name_end = part.find(close, at);
          if (name_end == std::string::npos) break;
          h.skills.insert(part.substr(at + open.size(), name_end - at - open.size()));
          at = name_end;
        }
      } else if (part.rfind("获得", 0) == 0) {
        h.items[part.substr(std::string("获得").size())] += 1;
      } else if (part.rfind("成就:", 0) == 0) {
        h.achievements.insert(part.substr(std::string("成就:").size()));
      } else {
        h.numbers["unreadable: " + part] = 1;
      }
    }
  }
  return h;
}

// The plain-delta events served one by one on the real game screen: what each changes is what
// its text says in parentheses, no more and no less. The power into the main element shows as
// 综合实力, which counts every element.
struct plain_delta_texts : game_scene_test::game_scene_fixture {
  std::map<int, std::string> achievements = achievement_names();

  // The player as every row finds it: no traits or combinations to bend a change, a realm whose
  // cap no change reaches, and only the two skills everyone is made with, so each row's are new.
  void prepare_player() {
    auto& hero = p();
    hero.skill.clear();
    game::skill::add_skills(hero, std::vector<int>{game::ids::skill::lingli_chongji, game::ids::skill::tishu_daji});
    hero.this_deskills.clear();
    hero.combo.clear();
    hero.change_jingjie(game::team_type::none, 6);
    hero.money = 1000;
    hero.reward_money = 50;
    hero.justice = 0;
    hero.body_art = 100;
    hero.intelligence = 50;
  }
};

TEST_F(plain_delta_texts, every_row_changes_what_its_event_text_states) {
  for (const game::plain_delta& row : game::plain_deltas()) {
    for (const int id : row.events) {
      prepare_player();
      const holdings before = held(p(), achievements);
      serve({id});
      const holdings after = held(p(), achievements);
      for (const auto& panel : panels()) engine::destroy(panel->object_ref());
      rt.frames(1);

      const holdings said = stated(game::checked(game::event_talk::get_event_data_by_id(id)).info);
      std::map<std::string, int> changed;
      for (const auto& [words, value] : after.numbers) {
        const int delta = value - before.numbers.at(words);
        if (delta != 0) changed[words] = delta;
      }
      std::map<std::string, int> expected = said.numbers;
      // The strength is the sum of the five elements: every element named adds to it.
      int strength = expected.count("综合实力") ? expected.at("综合实力") : 0;
      for (const char* e : {"金炁", "木炁", "水炁", "火炁", "土炁"}) {
        if (expected.count(e)) strength += expected.at(e);
      }
      expected.erase("综合实力");
      if (strength != 0) expected["综合实力"] = strength;
      // Power into the main element lands in whichever element is the main one.
      for (const char* e : {"金炁", "木炁", "水炁", "火炁", "土炁"}) {
        if (!said.numbers.count(e) && changed.count(e) && said.numbers.count("综合实力")) expected[e] = changed.at(e);
      }
      EXPECT_EQ(changed, expected) << "event " << id;

      std::set<std::string> learnt;
      for (const auto& s : after.skills) {
        if (after.skills.count(s) > before.skills.count(s)) learnt.insert(s);
      }
      EXPECT_EQ(learnt, said.skills) << "event " << id;
      std::map<std::string, int> gained;
      for (const auto& [name, count] : after.items) {
        const int delta = count - (before.items.count(name) ? before.items.at(name) : 0);
        if (delta != 0) gained[name] = delta;
      }
      EXPECT_EQ(gained, said.items) << "event " << id;
      std::set<std::string> recorded;
      for (const auto& a : after.achievements) {
        if (!before.achievements.count(a)) recorded.insert(a);
      }
      EXPECT_EQ(recorded, said.achievements) << "event " << id;
    }
  }
  EXPECT_FALSE(errors_logged()) << first_error();
}

}  // namespace
