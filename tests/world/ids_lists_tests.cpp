#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <compare>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/support/fresh_installation.hpp"
#include "world/ids/achievement.hpp"
#include "world/ids/alchemy.hpp"
#include "world/ids/buff.hpp"
#include "world/ids/combo.hpp"
#include "world/ids/course.hpp"
#include "world/ids/cultivation.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/extra_activaty.hpp"
#include "world/ids/fight.hpp"
#include "world/ids/handled_event.hpp"
#include "world/ids/item.hpp"
#include "world/ids/life_skill.hpp"
#include "world/ids/nature.hpp"
#include "world/ids/npc.hpp"
#include "world/ids/partner.hpp"
#include "world/ids/place.hpp"
#include "world/ids/rebirth_level.hpp"
#include "world/ids/sect.hpp"
#include "world/ids/sect_life.hpp"
#include "world/ids/skill.hpp"

// The content check walks the list that each header of world/ids/ ends with, so a constant left
// out of its list is an id that nothing proves the pack holds. These tests read the headers as text,
// find every constant, and look for its value in the compiled list and its name in the list's text.
namespace {

namespace ids = game::ids;

// An id as the headers give it: an item's kind (its item_type) and id, or a plain id of kind -1.
struct named_id {
  int kind = -1;
  int id = 0;
  auto operator<=>(const named_id&) const = default;
};

std::string text_of(const named_id& value) {
  return value.kind < 0 ? std::to_string(value.id)
                        : "{item_type " + std::to_string(value.kind) + ", " + std::to_string(value.id) + "}";
}

std::string read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::filesystem::path ids_folder() { return test_support::source_folder() / "world" / "ids"; }

// The enumerators of item_type by name, read from its header as the headers of ids spell them.
const std::map<std::string, int>& item_kinds() {
  static const std::map<std::string, int> kinds = [] {
    std::map<std::string, int> found;
    const std::string text = read(test_support::source_folder() / "world" / "item_type.hpp");
    const std::regex enumerator(R"((\w+) = (\d+),)");
    for (std::sregex_iterator at(text.begin(), text.end(), enumerator), end; at != end; ++at) {
      found[(*at)[1]] = std::stoi((*at)[2]);
    }
    return found;
  }();
  return kinds;
}

// One `inline constexpr` statement of a header: where it stands, its type, name and what follows.
struct declaration {
  std::string header;
  std::vector<std::string> scope;  // the namespaces inside game::ids
  std::string type;
  std::string name;
  std::string value;
  std::string qualified() const {
    std::string all;
    for (const std::string& part : scope) all += part + "::";
    return all + name;
  }
};

// The headers' statements, in the order they stand; comments are dropped and each statement is
// joined onto one line.
std::vector<declaration> read_declarations(const std::string& header) {
  std::vector<declaration> found;
  std::vector<std::string> stack;
  std::vector<std::size_t> opened;
  std::istringstream lines(read(ids_folder() / header));
  std::string line;
  std::string statement;
  const std::regex open(R"(^namespace ([\w:]+) \{$)");
  const std::regex head(R"(^inline constexpr (int|item_id|auto|std::array(?:<\w+, \d+>)?) (\w+) ?=? ?(.*);$)");
  while (std::getline(lines, line)) {
    const bool closes_namespace = line.rfind("}  // namespace", 0) == 0;
    line = line.substr(0, line.find("//"));
    line.erase(line.find_last_not_of(' ') + 1);
    if (line.empty()) continue;
    std::smatch match;
    if (statement.empty() && std::regex_match(line, match, open)) {
      std::size_t parts = 0;
      std::stringstream names(std::regex_replace(match[1].str(), std::regex("::"), " "));
      for (std::string part; names >> part; ++parts) stack.push_back(part);
      opened.push_back(parts);
      continue;
    }
    if (statement.empty() && closes_namespace && !opened.empty()) {
      stack.resize(stack.size() - opened.back());
      opened.pop_back();
      continue;
    }
    if (statement.empty() && line.rfind("inline constexpr", 0) != 0) continue;
    if (!statement.empty()) statement += ' ';
    statement += line.substr(line.find_first_not_of(' '));
    if (statement.back() != ';') continue;
    statement = std::regex_replace(statement, std::regex(R"(\s+)"), " ");
    if (std::regex_match(statement, match, head)) {
      const std::vector<std::string> scope(stack.begin() + std::min<std::ptrdiff_t>(2, std::ssize(stack)), stack.end());
      found.push_back({header, scope, match[1], match[2], match[3]});
    } else {
      ADD_FAILURE() << header << ": a constant of a form this test does not read: " << statement;
    }
    statement.clear();
  }
  return found;
}

// Every constant of every header of world/ids/, by its name qualified from game::ids.
class symbols {
public:
  symbols() {
    for (const auto& entry : std::filesystem::directory_iterator(ids_folder())) {
      for (declaration& d : read_declarations(entry.path().filename().string())) {
        by_name_.emplace(d.qualified(), d);
      }
    }
  }

  const std::map<std::string, declaration>& all() const { return by_name_; }

  // The ids a constant stands for: one for an id, every element for a group of ids.
  std::vector<named_id> values(const declaration& d) const {
    std::vector<named_id> found;
    const std::regex item(R"(\{item_type::(\w+), (\d+)\})");
    if (d.type.find("item_id") != std::string::npos && std::regex_search(d.value, item)) {
      for (std::sregex_iterator at(d.value.begin(), d.value.end(), item), end; at != end; ++at) {
        found.push_back({item_kinds().at((*at)[1]), std::stoi((*at)[2])});
      }
      return found;
    }
    std::string list = d.value;
    list.erase(std::remove_if(list.begin(), list.end(), [](char c) { return c == '{' || c == '}'; }), list.end());
    std::stringstream parts(std::regex_replace(list, std::regex(","), " "));
    for (std::string part; parts >> part;) {
      const std::vector<named_id> named = resolve(d.scope, part);
      found.insert(found.end(), named.begin(), named.end());
    }
    return found;
  }

private:
  // A literal, or a name (with an element index, maybe) looked up as C++ would: from the
  // constant's own namespace outwards.
  std::vector<named_id> resolve(const std::vector<std::string>& scope, const std::string& term) const {
    std::smatch match;
    if (std::regex_match(term, std::regex(R"(-?\d+)"))) return {{-1, std::stoi(term)}};
    if (!std::regex_match(term, match, std::regex(R"(([\w:]+)(?:\[(\d+)\])?)"))) return {};
    for (std::size_t depth = scope.size() + 1; depth-- > 0;) {
      std::string key;
      for (std::size_t i = 0; i < depth; ++i) key += scope.at(i) + "::";
      const auto named = by_name_.find(key + match[1].str());
      if (named == by_name_.end()) continue;
      const std::vector<named_id> all = values(named->second);
      if (!match[2].matched) return all;
      return {all.at(std::stoul(match[2].str()))};
    }
    ADD_FAILURE() << "a name that no header of world/ids/ declares: " << term;
    return {};
  }

  std::map<std::string, declaration> by_name_;
};

template <class List>
std::set<named_id> compiled(const List& list) {
  std::set<named_id> found;
  for (const auto& value : list) {
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, ids::item_id>) {
      found.insert({static_cast<int>(value.kind), value.id});
    } else {
      found.insert({-1, value});
    }
  }
  return found;
}

// A header of world/ids/, the list it ends with, and the constants that bound its ids or stand for
// no record of the kind (they have no place in the list).
struct kind_case {
  const char* header;
  const char* list;
  std::set<named_id> listed;
  std::set<std::string> bounds;
};

void PrintTo(const kind_case& kind, std::ostream* out) { *out << kind.header; }

const std::vector<kind_case>& kinds() {
  static const std::vector<kind_case> table = {
      {"deskill.hpp", "all_deskills", compiled(ids::all_deskills), {}},
      {"combo.hpp", "all_combos", compiled(ids::all_combos), {}},
      {"event.hpp", "all_events", compiled(ids::all_events), {}},
      {"fight.hpp", "all_fights", compiled(ids::all_fights), {}},
      {"cultivation.hpp", "all_cultivation_events", compiled(ids::all_cultivation_events), {}},
      {"sect.hpp", "all_sect_events", compiled(ids::all_sect_events), {}},
      {"sect_life.hpp", "all_sect_life_events", compiled(ids::all_sect_life_events), {}},
      {"handled_event.hpp", "all_handled_events", compiled(ids::all_handled_events), {}},
      {"buff.hpp", "all_buffs", compiled(ids::all_buffs), {}},
      {"skill.hpp", "all_skills", compiled(ids::all_skills), {}},
      {"course.hpp", "all_courses", compiled(ids::all_courses), {}},
      {"extra_activaty.hpp", "all_extra_activities", compiled(ids::all_extra_activities), {}},
      {"rebirth_level.hpp", "all_rebirth_levels", compiled(ids::all_rebirth_levels), {}},
      {"achievement.hpp", "all_achievements", compiled(ids::all_achievements), {"shell::first_ending_id"}},
      {"item.hpp", "all_items", compiled(ids::all_items), {}},
      {"alchemy.hpp", "all_alchemy_materials", compiled(ids::all_alchemy_materials), {}},
      {"place.hpp", "all_places", compiled(ids::all_places), {}},
      {"partner.hpp", "all_partners", compiled(ids::all_partners), {}},
      {"npc.hpp", "all_npcs", compiled(ids::all_npcs), {"fighter::made"}},
      {"nature.hpp", "all_natures", compiled(ids::all_natures), {}},
      {"life_skill.hpp", "all_life_skills", compiled(ids::all_life_skills), {"life_skill::xundu_max_levels"}},
  };
  return table;
}

const symbols& headers() {
  static const symbols read;
  return read;
}

// Whether a statement's text names a constant as a whole name, not as a part of a longer one.
bool names(const std::string& text, const std::string& name) {
  const auto part_of_name = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':'; };
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    const std::size_t after = at + name.size();
    if ((at == 0 || !part_of_name(text.at(at - 1))) && (after == text.size() || !part_of_name(text.at(after)))) {
      return true;
    }
  }
  return false;
}

class an_ids_header : public ::testing::TestWithParam<kind_case> {};

// Every constant's value is in the compiled list, and the list names it: two constants of one
// number are both accounted for, not one through the other.
TEST_P(an_ids_header, lists_every_constant_it_declares) {
  const kind_case& kind = GetParam();
  const declaration* list = nullptr;
  std::vector<const declaration*> constants;
  for (const auto& [name, d] : headers().all()) {
    if (d.header != kind.header) continue;
    if (d.name == kind.list) {
      list = &d;
    } else if (!kind.bounds.count(name)) {
      constants.push_back(&d);
    }
  }
  ASSERT_NE(list, nullptr) << kind.header << " does not end with " << kind.list;
  ASSERT_THAT(constants, ::testing::Not(::testing::IsEmpty())) << "no constant read from " << kind.header;
  for (const std::string& bound : kind.bounds) {
    EXPECT_TRUE(headers().all().count(bound)) << kind.header << " no longer declares the bound " << bound;
  }
  for (const declaration* d : constants) {
    EXPECT_TRUE(names(list->value, d->qualified())) << kind.list << " does not name " << d->qualified();
    for (const named_id& value : headers().values(*d)) {
      EXPECT_TRUE(kind.listed.count(value)) << d->qualified() << " is " << text_of(value) << ", which " << kind.list
                                            << " does not hold";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(kinds, an_ids_header, ::testing::ValuesIn(kinds()), [](const auto& info) {
  const std::string header = info.param.header;
  return header.substr(0, header.find('.'));
});

// A header of a new kind needs its row in the table above, or its list would go unproved.
TEST(the_ids_headers, each_declaring_constants_has_its_row) {
  std::set<std::string> covered;
  for (const kind_case& kind : kinds()) covered.insert(kind.header);
  for (const auto& [name, d] : headers().all()) {
    EXPECT_TRUE(covered.count(d.header)) << d.header << " declares " << name << " but has no row";
  }
}

}  // namespace
