#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/npc.hpp"
#include "world/player.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"
#include "world/text_format.hpp"

namespace test_support {

// A running life without a game screen: it holds the main player, the world state and the
// partners, and writes down what the rules asked the screen to do.
struct stand_in_life : game::running_life {
  struct log_line {
    std::string text;
    game::small_tips_type type;
  };

  std::shared_ptr<game::player> p;
  std::shared_ptr<game::special_value> sp = std::make_shared<game::special_value>();
  std::vector<std::shared_ptr<game::npc>> partners;

  std::vector<log_line> log;
  // The head of the event queue each time the rules asked for it to be served.
  std::vector<int> served_heads;
  std::vector<std::string> notices;
  std::vector<int> courses;
  // The names of the characters whose equipment was taken off, in order.
  std::vector<std::string> undressed;
  std::string place_label;
  // How often the life was ended at once, and how often the death routine was started.
  int rewards_shown = 0;
  int death_routines = 0;
  int character_panels_closed = 0;

  game::player& main_player() override { return *p; }
  game::special_value& world_state() override { return *sp; }
  std::vector<std::shared_ptr<game::npc>>& partner_list() override { return partners; }
  void update_small_tips(const std::string& s, game::small_tips_type type, bool) override { log.push_back({s, type}); }
  void creat_next_event() override { served_heads.push_back(sp->next_event.empty() ? -1 : sp->next_event.front()); }
  void show_notice(const std::string& s, int) override { notices.push_back(s); }
  void show_course(int id) override { courses.push_back(id); }
  void remove_zhuangbei(game::player& target) override {
    undressed.push_back(game::or_empty(target.name));
    target.zhuangbei = -1;
  }
  void show_place(const std::string& label) override { place_label = label; }
  void toreward() override { ++rewards_shown; }
  void dead_ie() override { ++death_routines; }
  void close_character_panels() override { ++character_panels_closed; }

  // The texts of the log, oldest first.
  std::vector<std::string> log_texts() const {
    std::vector<std::string> texts;
    for (const auto& line : log) texts.push_back(line.text);
    return texts;
  }
};

}  // namespace test_support
