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
  // The names of the dead characters whose sheet the screen was told to forget.
  std::vector<std::string> forgotten;
  // The items used, as "user:item id".
  std::vector<std::string> used_items;
  // The life's used-name file.
  std::vector<std::string> used_names;
  // How often that file was written.
  int name_file_writes = 0;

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
  void forget_dead_character(const game::player& dead) override { forgotten.push_back(game::or_empty(dead.name)); }
  void use_item(game::player& user, game::item& i, int num) override {
    if (i.num < 1) return;
    i.num -= num;
    used_items.push_back(game::or_empty(user.name) + ":" + std::to_string(i.id));
  }
  // A plain character with the values asked for: the battle set-up's own maker is tested with
  // the game screen.
  std::shared_ptr<game::player> creat_a_captive(const std::string& name, int strength, int body_art, game::race r,
                                                game::gender_type gt, game::element e, game::team_type team) override {
    auto made = game::player::creat_player();
    made->id = -11;
    made->name = name;
    made->gender = gt;
    made->this_race = r;
    made->body_art = body_art;
    made->change_jingjie(team, 1);
    made->set_element_value(e, strength);
    made->get_strength();
    return made;
  }
  std::vector<std::string> random_name_load() override { return used_names; }
  void random_name_save(const std::vector<std::string>& names) override {
    used_names = names;
    ++name_file_writes;
  }

  // The texts of the log, oldest first.
  std::vector<std::string> log_texts() const {
    std::vector<std::string> texts;
    for (const auto& line : log) texts.push_back(line.text);
    return texts;
  }
};

}  // namespace test_support
