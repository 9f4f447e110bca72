#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/fresh_installation.hpp"
#include "world/built_answers.hpp"
#include "world/deskill.hpp"
#include "world/event_talk.hpp"
#include "world/extra_activaty.hpp"
#include "world/ids/event.hpp"
#include "world/ids/handled_event.hpp"
#include "world/map_tool.hpp"
#include "world_fixture.hpp"

// The content check counts every event that world/ids/ names as reached, since the code opens the
// events it names. That holds for the events that the code queues, times, draws or offers, but
// not for one that the code names only to give it an effect or answer handlers: nothing opens
// such an event unless a goto, a pool, a place, a trait or an activity leads to it. This test
// reads the game's sources for those events and finds the ones that nothing leads to.
namespace {

using world_test::world_fixture;

std::string read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The names of every `inline constexpr int name = id;` of world/ids/, by id.
std::map<int, std::vector<std::string>> id_constants() {
  std::map<int, std::vector<std::string>> found;
  const std::regex constant(R"(inline constexpr int (\w+) = (-?\d+);)");
  for (const auto& entry : std::filesystem::directory_iterator(test_support::source_folder() / "world" / "ids")) {
    const std::string text = read(entry.path());
    for (auto m = std::sregex_iterator(text.begin(), text.end(), constant); m != std::sregex_iterator(); ++m) {
      found[std::stoi((*m)[2].str())].push_back((*m)[1].str());
    }
  }
  return found;
}

// The lines of the game's own sources (the headers of world/ids/ aside, which only declare).
std::vector<std::string> game_source_lines() {
  std::vector<std::string> lines;
  for (const char* folder : {"engine", "world", "persistence", "shell", "life", "combat", "panels", "events", "title",
                             "scenes", "front", "app"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test_support::source_folder() / folder)) {
      const auto& path = entry.path();
      if (path.parent_path().filename() == "ids" || (path.extension() != ".cpp" && path.extension() != ".hpp")) continue;
      std::istringstream text(read(path));
      for (std::string line; std::getline(text, line);) lines.push_back(line);
    }
  }
  return lines;
}

bool names_as_a_word(const std::string& line, const std::string& name) {
  const auto part_of_name = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (std::size_t at = line.find(name); at != std::string::npos; at = line.find(name, at + 1)) {
    const std::size_t after = at + name.size();
    if ((at == 0 || !part_of_name(line.at(at - 1))) && (after == line.size() || !part_of_name(line.at(after)))) {
      return true;
    }
  }
  return false;
}

// A line that only hands an event its effect or its answers' handlers.
bool only_handles(const std::string& line) {
  return line.find("table.add(") != std::string::npos || line.find("add_answer_binder(") != std::string::npos;
}

TEST_F(world_fixture, every_event_the_code_only_handles_is_led_to_by_something) {
  std::set<int> led_to;
  for (std::size_t file = 0; file < pack->all_event_talk_textasset.size(); ++file) {
    for (int n = 0; n < game::event_talk::events_per_asset; ++n) {
      const int id = static_cast<int>(file) * game::event_talk::events_per_asset + n;
      std::shared_ptr<game::event_talk> shown;
      try {
        shown = game::event_talk::get_event_data_by_id(id);
      } catch (const std::exception&) {
        break;
      }
      if (shown) led_to.insert(shown->select_goto.begin(), shown->select_goto.end());
    }
  }
  for (const auto& g : game::ids::built_answers) led_to.insert(g.to);
  led_to.insert(game::ids::event::ordinary_pool.begin(), game::ids::event::ordinary_pool.end());
  for (const int id : game::map_tool::start_activity_events()) led_to.insert(id);
  for (const game::deskill& trait : game::deskill::get_all_deskill()) led_to.insert(trait.event_id);
  for (const game::extra_activaty& activity : game::extra_activaty::get_extra_activaty_list()) led_to.insert(activity.add_event);

  std::set<int> handled(game::ids::handled::effects.begin(), game::ids::handled::effects.end());
  handled.insert(game::ids::handled::answer_handlers.begin(), game::ids::handled::answer_handlers.end());
  const std::vector<std::string> lines = game_source_lines();
  std::vector<std::string> unopened;
  for (const auto& [id, names] : id_constants()) {
    if (!handled.count(id) || led_to.count(id)) continue;
    bool opened = false;
    for (const std::string& line : lines) {
      for (const std::string& name : names) opened = opened || (names_as_a_word(line, name) && !only_handles(line));
      if (opened) break;
    }
    if (!opened) unopened.push_back(std::to_string(id) + " (" + names.front() + ")");
  }
  EXPECT_THAT(unopened, ::testing::IsEmpty())
      << "events that the code names only to handle, and that no goto, built answer, pool, place, trait or "
         "activity leads to";
}

}  // namespace
