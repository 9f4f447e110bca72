#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_blocker.hpp"
#include "engine/ui/text.hpp"
#include "game_fixture.hpp"
#include "life/game_base_ui.hpp"
#include "persistence/base_save.hpp"
#include "persistence/save_date.hpp"
#include "title/continue_life.hpp"
#include "world/json/json.hpp"

namespace {

// Every whole number of a JSON text outside its strings, made the largest int; fractions,
// exponents, strings, keys and the numbers of the members `kept` name stay as they are.
std::string every_integer_at_its_limit(const std::string& text, const std::set<std::string>& kept) {
  std::string out;
  bool in_string = false;
  std::string string_read;
  std::string member;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      out += c;
      if (c == '\\' && i + 1 < text.size()) {
        out += text[++i];
      } else if (c == '"') {
        in_string = false;
      } else {
        string_read += c;
      }
      continue;
    }
    if (c == ':') member = string_read;
    if (c == '"') {
      in_string = true;
      string_read.clear();
    }
    const bool starts_number = std::isdigit(static_cast<unsigned char>(c)) ||
                               (c == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])));
    if (!starts_number) {
      out += c;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    const bool whole = end == text.size() || (text[end] != '.' && text[end] != 'e' && text[end] != 'E');
    if (!whole) {
      while (end < text.size() && std::string_view("0123456789.eE+-").find(text[end]) != std::string_view::npos) ++end;
    }
    out += whole && kept.count(member) == 0 ? std::string("2147483647") : text.substr(i, end - i);
    i = end - 1;
  }
  return out;
}

struct extreme_save : scenes_test::game_fixture {
  // The names of the shown objects that have a label or a button, to say where play got stuck.
  std::string shown_names() const {
    std::string names;
    rt.walk_all([&](const engine::game_object& node) {
      if (!node.active_in_hierarchy()) return engine::game_object::walk_step::skip_children;
      if (node.get_component<engine::button>() || node.get_component<engine::text>()) names += node.name + " ";
      return engine::game_object::walk_step::go_on;
    });
    return names;
  }
  // The shown buttons a person could press now, in drawing order.
  std::vector<engine::ref<engine::button>> pressable() const {
    std::vector<engine::ref<engine::button>> found;
    rt.walk_all([&](const engine::game_object& node) {
      if (!node.active_in_hierarchy()) return engine::game_object::walk_step::skip_children;
      if (const auto b = node.get_component<engine::button>(); b && b->interactable && !engine::is_covered(rt, node)) {
        found.push_back(b);
      }
      return engine::game_object::walk_step::go_on;
    });
    return found;
  }
};

// A save whose every integer stands at the int limit is continued and played for 100 presses: a
// rule may refuse a value with an error the engine catches, but no sum runs past the limit (the
// sanitizers of the test build stop the program at the first that does).
TEST_F(extreme_save, a_life_with_every_integer_at_its_limit_plays_on) {
  start_game();
  rt.frames(1);
  const auto start = shown("start_button");
  ASSERT_TRUE(start);
  rt.post_input({engine::input_event::kind::click, start->id()});
  rt.frames(2);
  auto& ui = game::game_base_ui::instance.get();
  ui.p = game::player::creat_player();
  ui.p->name = "万钧";
  ui.sp->p = ui.p;
  game::save_date::save(*ui.sp, 1);
  const std::string file = game::save_date::world_state_file(1);
  const std::string text = game::base_save::load_text(file, "{}");
  // Where the player stands and the events to reopen must be there for the life to continue at all.
  game::base_save::save_text(file, every_integer_at_its_limit(text, {"now_place", "next_event", "event_id", "season"}));
  rt.load_scene(1);
  rt.frames(2);

  manager().start_coroutine(game::load_save(manager()));
  rt.advance(1);
  ASSERT_EQ(rt.scene_name(), "game");
  engine::random::seed(99);
  for (int press = 0; press < 100; ++press) {
    // A person waits for a time step's overlay or a notice to pass before pressing again.
    auto choices = pressable();
    for (int wait = 0; wait < 20 && choices.empty(); ++wait) {
      rt.advance(0.5);
      choices = pressable();
    }
    ASSERT_FALSE(choices.empty()) << "nothing left to press after " << press << " presses: " << shown_names();
    const auto& chosen = choices.at(static_cast<std::size_t>(engine::random::range(0, static_cast<int>(choices.size()))));
    rt.post_input({engine::input_event::kind::click, chosen->object().id()});
    rt.advance(0.3);
    // A life that ends goes back to the start: that, too, is playing on.
    if (rt.scene_name() != "game") break;
  }
}

}  // namespace
