/*
 * Breaks the shipped content pack in one chosen way per case and compares what `check_content`
 * reports before and after, so that faults the pack already carries do not count against a case.
 * Each damage edits the JSON text inside the loaded pack, so the checker reads it as it would read
 * a shipped asset, and returns the faults it expects. The handbook cases follow the same path over
 * a list of entries, turned back into text for their own check. The last test damages nothing: it
 * holds the full fault list of pack and handbook against the table in the docs, in both
 * directions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "world_fixture.hpp"
#include "world/achievement_handbook_class.hpp"
#include "world/content_check.hpp"
#include "world/deskill.hpp"
#include "world/event_talk.hpp"
#include "world/extra_activaty.hpp"
#include "world/json/json.hpp"

using game::content_fault;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using world_test::world_fixture;

namespace {

// A file that cannot be opened gives an empty string and no error, so a wrong path shows only
// later, in whatever parses the text.
std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The caller names `Record`, since it cannot be deduced; `Change` is. The change works on the
// parsed list by reference and its return value is ignored. The asset is replaced only after the
// change has returned, so an `at()` that throws leaves the old text in place.
template <class Record, class Change>
void rewrite(game::asset_text& text, Change change) {
  auto records = game::json::from_text<std::vector<Record>>(text.str());
  change(records);
  text = game::json::to_text(records);
}

// The faults of `after` that `before` does not have: what a damage brought.
std::vector<content_fault> brought(const std::vector<content_fault>& before, const std::vector<content_fault>& after) {
  std::vector<content_fault> fresh;
  for (const content_fault& f : after) {
    // Faults are compared as whole values, so one whose wording shifts through the damage counts
    // as new. A second copy of a fault that `before` already holds does not.
    if (std::find(before.begin(), before.end(), f) == before.end()) fresh.push_back(f);
  }
  return fresh;
}

// An event after the last one of the shipped pack, with its answers.
game::event_talk extra_event(int id, std::vector<int> gotos) {
  game::event_talk e;
  e.id = id;
  e.info = "山道尽头有一块无字的碑。";
  // One answer text for each goto, "答0", "答1" and so on, keeps both lists the same length. A case
  // that wants them unequal has to add to one of them afterwards.
  for (std::size_t i = 0; i < gotos.size(); ++i) e.select_item.push_back("答" + std::to_string(i));
  // The move comes last because the loop above still needs the size of `gotos`.
  e.select_goto = std::move(gotos);
  return e;
}

// The pack's first unused event id, which the last event file takes next.
int next_event_id(const game::content_pack& p) {
  // Takes the id of the last record, not the highest one, so it relies on the last file being in
  // order of id. With 601 at the end, the next id is 602.
  const auto last = game::json::from_text<std::vector<game::event_talk>>(p.all_event_talk_textasset.back().str());
  return last.back().id + 1;
}

void append_events(game::content_pack& p, std::vector<game::event_talk> added) {
  // The new events go behind the existing ones in the order given, so their ids must carry on from
  // `next_event_id` without a gap, as `id` and `id + 1` do in the cases below.
  rewrite<game::event_talk>(p.all_event_talk_textasset.back(), [&](auto& events) {
    events.insert(events.end(), added.begin(), added.end());
  });
}

// Makes the first trait of the ordinary traits queue an event when a life starts with it.
int trait_queues(game::content_pack& p, int event) {
  int trait = 0;
  rewrite<game::deskill>(p.ordinary_deskill_textasset, [&](auto& traits) {
    // Replaces whatever event the trait queued before. Being queued by a trait is what makes an
    // added event reachable in the cases that use this.
    traits.at(0).event_id = event;
    // The caller knows the trait only by its place in the list, but a fault names it by id, so the
    // id is carried out of the change.
    trait = traits.at(0).id;
  });
  return trait;
}

// `asset`, `record` and `breaks_play` must match a fault exactly, while `problem` need only be a
// part of its text. Most rows leave out the last field and so expect a fault that breaks play;
// unreached events and handlers without answers are expected with false.
struct expected_fault {
  std::string asset;
  std::string record;
  std::string problem;
  bool breaks_play = true;
};

// One way to break the graph of the shipped pack, and every fault that it brings (none for a
// damage that the graph takes).
struct graph_case {
  // Ends up as part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  // The damage returns its own expectations because some ids are known only once the pack is
  // loaded. As a plain function pointer it takes only lambdas without captures.
  std::vector<expected_fault> (*damage)(game::content_pack&);
};

// The name under which the checker reports `all_event_talk_textasset.back()`, the file that most
// cases append to. If the pack gains a further event file, this name has to move on with it.
const std::string last_file = "event_talk_12.json";

const graph_case graph_cases[] = {
    {"an_event_that_nothing_leads_to",
     [](game::content_pack& p) {
       // The id is taken before the append; asked afterwards, `next_event_id` would give the one
       // after the new event.
       const int id = next_event_id(p);
       append_events(p, {extra_event(id, {})});
       return std::vector<expected_fault>{{last_file, "id " + std::to_string(id), "reached by nothing", false}};
     }},
    {"a_chain_that_nothing_starts",
     [](game::content_pack& p) {
       const int id = next_event_id(p);
       // The first event leads to the second, yet both are expected as unreached: a goto counts
       // only when the event holding it is reached itself. With 602 as the next id, 602 leads to
       // 603 and nothing leads to 602.
       append_events(p, {extra_event(id, {id + 1}), extra_event(id + 1, {-4})});
       return std::vector<expected_fault>{{last_file, "id " + std::to_string(id), "reached by nothing", false},
                                          {last_file, "id " + std::to_string(id + 1), "reached by nothing", false}};
     }},
    {"a_chain_that_a_trait_starts",
     [](game::content_pack& p) {
       const int id = next_event_id(p);
       // The same chain as above with a starting point added below. The negative gotos -1 and -4
       // bring no fault although no event has such an id, unlike the 6000 of a later case.
       append_events(p, {extra_event(id, {id + 1, -1}), extra_event(id + 1, {-4})});
       // The trait reaches the first event and the goto of that event reaches the second, so the
       // list of expected faults is empty.
       trait_queues(p, id);
       return std::vector<expected_fault>{};
     }},
    {"a_chain_that_an_activity_starts",
     [](game::content_pack& p) {
       const int id = next_event_id(p);
       append_events(p, {extra_event(id, {id + 1}), extra_event(id + 1, {})});
       rewrite<game::extra_activaty>(p.all_extra_activaty_textasset, [&](auto& activities) {
         game::extra_activaty added;
         // The size before the push is the index the entry is about to get: with eight shipped
         // activities the new one has id 8.
         added.id = static_cast<int>(activities.size());
         added.name = "观碑";
         // This is the only link to the chain. Without it both events would be reported as reached
         // by nothing.
         added.add_event = id;
         activities.push_back(added);
       });
       return std::vector<expected_fault>{};
     }},
    {"a_dangling_goto_of_a_reached_event",
     [](game::content_pack& p) {
       const int id = next_event_id(p);
       append_events(p, {extra_event(id, {6000})});
       // Makes the event reachable, so that the goto is the only fault. Otherwise "reached by
       // nothing" would come on top and the count in the test would not match.
       trait_queues(p, id);
       return std::vector<expected_fault>{{last_file, "id " + std::to_string(id), "goto 6000 leads to no event"}};
     }},
    {"unequal_answer_lists",
     [](game::content_pack& p) {
       const int id = next_event_id(p);
       game::event_talk e = extra_event(id, {-4});
       // `extra_event` built one answer and one goto; this makes it two answers to one goto, the
       // numbers that the expected text quotes.
       e.select_item.push_back("再答");
       append_events(p, {e});
       trait_queues(p, id);
       return std::vector<expected_fault>{{last_file, "id " + std::to_string(id), "select_item holds 2 and select_goto 1"}};
     }},
    {"a_trait_that_queues_no_event",
     [](game::content_pack& p) {
       // No event is added here. The id 6000 lies far beyond the last event, so the trait itself
       // is at fault and is the record named.
       const int trait = trait_queues(p, 6000);
       return std::vector<expected_fault>{
           {"ordinary_deskill.json", "id " + std::to_string(trait), "names event 6000, which is no event"}};
     }},
    {"an_activity_of_no_event",
     [](game::content_pack& p) {
       rewrite<game::extra_activaty>(p.all_extra_activaty_textasset, [&](auto& activities) {
         game::extra_activaty added;
         added.id = static_cast<int>(activities.size());
         added.name = "观碑";
         added.add_event = 6000;
         activities.push_back(added);
       });
       // Read from the rewritten text, so the size already includes the added activity and its
       // index is one less: nine entries give entry 8. This fault names its record by place, not
       // by id.
       const auto entry = game::json::from_text<std::vector<game::extra_activaty>>(p.all_extra_activaty_textasset.str()).size() - 1;
       return std::vector<expected_fault>{
           {"extra_activaty.json", "entry " + std::to_string(entry), "add_event names event 6000, which is no event"}};
     }},
    // An event whose answers have handlers, stripped of its answers: nothing builds them.
    {"handled_answers_without_answers",
     [](game::content_pack& p) {
       rewrite<game::event_talk>(p.all_event_talk_textasset.at(7), [](auto& events) {
         // Event files hold fifty ids each, so file 7 starts at id 350 and 399 sits at index 49,
         // which is 399 % 50.
         auto& e = events.at(399 % 50);
         // Both lists are emptied together. Clearing only one would bring the fault of unequal
         // lists instead.
         e.select_item.clear();
         e.select_goto.clear();
       });
       return std::vector<expected_fault>{
           {"event_talk_7.json", "id 399", "its answers have handlers (world/ids/handled_event.hpp), but it has no answers",
            false}};
     }},
    // The last file without its last two events: the code names both, and a story event leads to
    // the first of them.
    {"events_that_the_code_names_missing",
     [](game::content_pack& p) {
       rewrite<game::event_talk>(p.all_event_talk_textasset.back(), [](auto& events) {
         // Needs at least two events in the file. Each place that names a lost event reports it
         // separately, hence three faults for 600 and three for 601.
         events.erase(events.end() - 2, events.end());
       });
       return std::vector<expected_fault>{
           {"event_talk_7.json", "id 352", "goto 600 leads to no event"},
           {last_file, "id 600", "world/ids/cultivation.hpp (an event of cultivation) names event 600"},
           {last_file, "id 600", "world/ids/handled_event.hpp (an event with an effect of its own) names event 600"},
           {last_file, "id 601", "missing, though world/ids/event.hpp names it as an event"},
           {last_file, "id 601", "world/ids/handled_event.hpp (an event with an effect of its own) names event 601"},
           {last_file, "id 601", "world/ids/handled_event.hpp (an event whose answers have handlers) names event 601"}};
     }},
};

// The fixture supplies `pack` and is already a gtest fixture, so only the parameter interface is
// added; `TestWithParam` would bring in a second `Test` base.
class a_broken_graph : public world_fixture, public ::testing::WithParamInterface<graph_case> {};

TEST_P(a_broken_graph, brings_exactly_its_faults) {
  // Has to run before the damage, which changes the same pack in place.
  const std::vector<content_fault> before = game::check_content(*pack);
  const std::vector<expected_fault> expected = GetParam().damage(*pack);
  const std::vector<content_fault> fresh = brought(before, game::check_content(*pack));
  for (const expected_fault& e : expected) {
    // Looks for each expected fault anywhere among the new ones, so the order of the rows in a
    // case does not matter.
    EXPECT_THAT(fresh, Contains(AllOf(Field(&content_fault::asset, e.asset), Field(&content_fault::record, e.record),
                                      Field(&content_fault::problem, HasSubstr(e.problem)),
                                      Field(&content_fault::breaks_play, e.breaks_play))));
  }
  std::vector<std::string> texts;
  for (const content_fault& f : fresh) texts.push_back(f.text());
  // The loop above proves that nothing expected is absent, and this count that nothing else came
  // along. An empty expectation is tested by this line alone, and the printed texts show what the
  // extra faults were.
  EXPECT_EQ(fresh.size(), expected.size()) << ::testing::PrintToString(texts);
}

// The generator turns the `name` of each row into the test's suffix, so a failing case can be
// picked out by its words and not by an index.
INSTANTIATE_TEST_SUITE_P(cases, a_broken_graph, ::testing::ValuesIn(graph_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The title menu's handbook, as shipped.
std::vector<game::achievement_handbook_class> shipped_handbook() {
  const std::string text = read_file(game::content_pack::text_folder() / std::string(game::achievement_handbook_file));
  return game::json::from_text<std::vector<game::achievement_handbook_class>>(text);
}

// The check takes text, so the entries are written back to JSON first. The list before the damage
// goes through the same step, which keeps differences of formatting out of the comparison.
std::vector<content_fault> handbook_faults(const std::vector<game::achievement_handbook_class>& entries) {
  return game::check_achievement_handbook(game::json::to_text(entries));
}

struct handbook_case {
  const char* name;
  // Changes the entries in place and returns nothing: unlike in the graph cases, the expected
  // record and problem are fixed texts in the row.
  void (*damage)(std::vector<game::achievement_handbook_class>&);
  const char* record;
  const char* problem;
};

const handbook_case handbook_cases[] = {
    {"an_achievement_that_nothing_records",
     [](auto& entries) {
       // Ordinary achievements come first and endings have ids from 1000 up, so this finds the
       // place right behind the last achievement.
       const auto at = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.id >= 1000; });
       // The id is the place counted from one. With 19 achievements shipped the insertion index is
       // 19 and the id 20, as the row expects, so a further shipped achievement would shift that
       // number. The correct id and place leave only the lack of a recorder to report.
       entries.insert(at, game::achievement_handbook_class{static_cast<int>(at - entries.begin()) + 1, "观碑", "在山道尽头读过无字碑。"});
     },
     "id 20", "achievement recorded by nothing"},
    {"an_ending_that_nothing_records", [](auto& entries) { entries.push_back(game::achievement_handbook_class{1009, "观碑", "读完无字碑。"}); },
     "id 1009", "ending recorded by nothing"},
    {"an_achievement_out_of_its_place", [](auto& entries) { std::swap(entries.at(0), entries.at(1)); }, "entry 0",
     "id 2, but the menu knows the achievement at this place as 1"},
    {"a_recorded_ending_without_its_entry",
     [](auto& entries) { std::erase_if(entries, [](const auto& e) { return e.id == 1000; }); }, "id 1000",
     "recorded by the rules, but the handbook has no entry"},
    {"an_entry_without_a_name", [](auto& entries) { entries.at(2).name.clear(); }, "id 3", "needs both a name and an info"},
};

class a_broken_handbook : public ::testing::TestWithParam<handbook_case> {};

TEST_P(a_broken_handbook, brings_its_fault) {
  auto entries = shipped_handbook();
  const std::vector<content_fault> before = handbook_faults(entries);
  GetParam().damage(entries);
  // Only asks that the named fault is among the new ones, without counting them, since a damage
  // may bring more than one: swapping the first two entries moves both from their places while the
  // row names entry 0.
  EXPECT_THAT(brought(before, handbook_faults(entries)),
              Contains(AllOf(Field(&content_fault::asset, std::string(game::achievement_handbook_file)),
                             Field(&content_fault::record, GetParam().record),
                             Field(&content_fault::problem, HasSubstr(GetParam().problem)))));
}

INSTANTIATE_TEST_SUITE_P(cases, a_broken_handbook, ::testing::ValuesIn(handbook_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(a_handbook, that_does_not_parse_is_one_fault) {
  // The text breaks off in the middle of a record. The check must answer with a fault and not let
  // the parser's exception escape.
  const auto faults = game::check_achievement_handbook(R"([{"id": 1, "name": )");
  // An assertion that stops the test, because the next line reads the first fault.
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_THAT(faults.at(0).problem, HasSubstr("does not parse"));
}

// The faults of the shipped pack that wait for their events to be written, one row each of the
// table in docs/content_faults.md: "| file | record | fault |".
std::vector<std::string> documented_faults() {
  std::istringstream doc(read_file(test_support::source_folder() / "docs" / "content_faults.md"));
  std::vector<std::string> rows;
  for (std::string line; std::getline(doc, line);) {
    if (!line.starts_with("| ") || !line.ends_with(" |")) continue;
    // Drops the leading "| " and the trailing " |", four characters in all.
    const std::string inner = line.substr(2, line.size() - 4);
    const std::size_t first = inner.find(" | ");
    // Without a first separator `second` becomes npos too, so one test below covers both. For
    // "buff.json | id 12 | missing", `first` is 9 and `second` 17, and the record is the 5
    // characters from 12 on. Later separators stay part of the problem text.
    const std::size_t second = first == std::string::npos ? first : inner.find(" | ", first + 3);
    if (second == std::string::npos) continue;
    const std::string file = inner.substr(0, first);
    // Keeps the table's heading and any other table of the document out, as their first cell names
    // no JSON file.
    if (!file.ends_with(".json")) continue;
    content_fault f{file, inner.substr(first + 3, second - first - 3), inner.substr(second + 3)};
    // The table writes "-" where a fault concerns a whole file, and such faults have an empty
    // record.
    if (f.record == "-") f.record.clear();
    rows.push_back(f.text());
  }
  // Sorted because `set_difference` in the caller needs both lists in the same order.
  std::sort(rows.begin(), rows.end());
  return rows;
}

// The check is strict on the shipped pack: it finds exactly the faults that docs/content_faults.md
// lists, so a new fault fails here, and a mended one must leave the list.
TEST_F(world_fixture, the_shipped_pack_has_only_the_documented_faults) {
  std::vector<std::string> found;
  for (const content_fault& f : game::check_content(*pack)) found.push_back(f.text());
  // The handbook is read from its file and checked apart from the pack, but its faults share the
  // one documented list.
  const std::string handbook = read_file(game::content_pack::text_folder() / std::string(game::achievement_handbook_file));
  for (const content_fault& f : game::check_achievement_handbook(handbook)) found.push_back(f.text());
  std::sort(found.begin(), found.end());
  const std::vector<std::string> documented = documented_faults();
  std::vector<std::string> undocumented;
  std::vector<std::string> mended;
  // Works on sorted lists and counts repeats: a fault found twice but listed once still comes out
  // as undocumented.
  std::set_difference(found.begin(), found.end(), documented.begin(), documented.end(), std::back_inserter(undocumented));
  std::set_difference(documented.begin(), documented.end(), found.begin(), found.end(), std::back_inserter(mended));
  // Each row in full, one to a line, so that the table can be mended from the output.
  const auto lines = [](const std::vector<std::string>& rows) {
    // Starts each row with a line break, so the first one does not run on behind the message.
    std::string said;
    for (const std::string& row : rows) said += "\n  " + row;
    return said;
  };
  EXPECT_THAT(undocumented, IsEmpty()) << "faults of the pack that docs/content_faults.md does not list:"
                                       << lines(undocumented);
  EXPECT_THAT(mended, IsEmpty()) << "faults that docs/content_faults.md lists but the pack no longer has:"
                                 << lines(mended);
}

}  // namespace
