#include "world/content_check.hpp"
#include "world/text_format.hpp"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "world/buff.hpp"
#include "world/built_answers.hpp"
#include "world/catalogue.hpp"
#include "world/course.hpp"
#include "world/deskill.hpp"
#include "world/enemy_party.hpp"
#include "world/event_queue_codes.hpp"
#include "world/event_talk.hpp"
#include "world/extra_activaty.hpp"
#include "world/extra_body_art.hpp"
#include "world/fight_outcome.hpp"
#include "world/achievement_handbook_class.hpp"
#include "world/ids/achievement.hpp"
#include "world/ids/alchemy.hpp"
#include "world/ids/buff.hpp"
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
#include "world/ids/place.hpp"
#include "world/ids/rebirth_level.hpp"
#include "world/ids/sect_life.hpp"
#include "world/ids/sect.hpp"
#include "world/ids/skill.hpp"
#include "world/item.hpp"
#include "world/life_skill.hpp"
#include "world/map_tool.hpp"
#include "world/rebirth_level.hpp"
#include "world/skill.hpp"
#include "world/task.hpp"
#include "world/value_change.hpp"

namespace game {

std::string content_fault::text() const {
  if (record.empty()) return asset + ": " + problem;
  return asset + ", " + record + ": " + problem;
}

namespace {

// Events and skills come fifty to a file; the lookups find id n in file n / 50 at n % 50.
constexpr std::size_t records_per_part = event_talk::events_per_asset;
// The eight trait files, which the lookups merge into one list.
constexpr const char* trait_files = "*_deskill.json";

std::string id_label(int id) { return "id " + std::to_string(id); }
std::string entry_label(std::size_t index) { return "entry " + std::to_string(index); }
std::string row_label(std::size_t index) { return "row " + std::to_string(index); }

// The five elements that a character's power and resistances are told in, gold to ground.
bool is_one_of_the_five(element e) {
  return static_cast<int>(e) >= 0 && static_cast<int>(e) <= static_cast<int>(element::ground);
}

bool is_queue_code(int target) { return target == end_life_goto || target == start_fight_goto || target == skip_goto; }

// One goto of an event, kept until every event file has been read.
struct event_goto {
  std::string file;
  int event_id;
  int target;
};

// The check of one pack: walks the table of assets, then what needs them all.
class pack_check {
public:
  explicit pack_check(const content_pack& pack) : pack_(pack) {}

  std::vector<content_fault> run() {
    for (const content_asset& asset : content_assets) check_asset(asset);
    check_traits();
    check_gotos();
    check_named_ids();
    check_graph();
    check_liandan_herbs();
    check_recipes();
    check_party_rows();
    check_outcome_rows();
    // An id that a list names twice is one fault, said once.
    std::vector<content_fault> once;
    std::set<std::string> said;
    for (content_fault& f : faults_) {
      if (said.insert(f.text()).second) once.push_back(std::move(f));
    }
    return once;
  }

private:
  void fault(std::string asset, std::string record, std::string problem) {
    faults_.push_back({std::move(asset), std::move(record), std::move(problem)});
  }

  // The value of a file's text, or nothing (and a fault) when the text is not that value.
  template <class T>
  std::optional<T> parse(const std::string& file, const std::string& text) {
    try {
      return catalogue::parsed<T>(text);
    } catch (const std::exception& error) {
      fault(file, "", std::string("does not parse: ") + error.what());
      unreadable_.insert(file);
      return std::nullopt;
    }
  }

  void check_asset(const content_asset& asset) {
    switch (asset.kind) {
      case content_kind::items: check_items(asset); break;
      case content_kind::traits: read_traits(asset); break;
      case content_kind::events: check_events(asset); break;
      case content_kind::skills: check_skills(asset); break;
      case content_kind::tasks: parse<std::vector<task>>(asset.file_name(), pack_.*asset.text); break;
      case content_kind::buffs: check_indexed<buff>(asset); break;
      case content_kind::tutorials: check_indexed<course>(asset); break;
      case content_kind::life_skills: check_life_skills(asset); break;
      case content_kind::extra_activities: check_extra_activities(asset); break;
      case content_kind::rebirth_levels: check_rebirth_levels(asset); break;
      case content_kind::place_names: check_place_names(asset); break;
      case content_kind::nature_names: read_nature_names(asset); break;
      case content_kind::technique_syllables: check_syllables(asset); break;
      case content_kind::enemy_parties:
        party_file_ = asset.file_name();
        parties_ = parse<std::vector<enemy_party>>(party_file_, pack_.*asset.text);
        break;
      case content_kind::fight_outcomes:
        outcome_file_ = asset.file_name();
        outcomes_ = parse<std::vector<fight_outcome>>(outcome_file_, pack_.*asset.text);
        break;
      case content_kind::thanks: break;
    }
  }

  void check_items(const content_asset& asset) {
    const std::string file = asset.file_name();
    const auto list = parse<std::vector<item>>(file, pack_.*asset.text);
    if (!list) return;
    if (list->empty()) fault(file, "", "holds no item: the rules compare stacks with the first one");
    const item_type kind = asset.items_of.value();
    for (std::size_t i = 0; i < list->size(); ++i) {
      const item& record = list->at(i);
      if (record.id != static_cast<int>(i)) {
        fault(file, entry_label(i), "id " + std::to_string(record.id) + ", but an item is found at the index of its id");
        continue;
      }
      if (record.item_Type != kind) {
        fault(file, id_label(record.id),
              "item_Type " + std::to_string(static_cast<int>(record.item_Type)) + ", but the file holds kind " +
                  std::to_string(static_cast<int>(kind)));
        continue;
      }
      items_[kind].insert(record.id);
      if (kind == item_type::lingbao) lingbao_ranks_[record.id] = static_cast<int>(record.rank);
      if (!record.add_way.empty()) recipes_.push_back({file, id_label(record.id), record.add_way});
      if (or_empty(record.name).empty()) fault(file, id_label(record.id), "has no name");
      if (kind == item_type::danyao && or_empty(record.use_info).find("#danyao_basevalue#") == std::string::npos) {
        fault(file, id_label(record.id), "use_info lacks #danyao_basevalue#, where the pill's effect goes");
      }
      if (kind == item_type::poisonous_insects) {
        if (or_empty(record.use_info).find("#pi_basevalue#") == std::string::npos) {
          fault(file, id_label(record.id), "use_info lacks #pi_basevalue#, where the insect's effect goes");
        }
        if (record.eat_insect_num <= 0) fault(file, id_label(record.id), "eat_insect_num is not positive");
      }
    }
  }

  // The records of a numbered asset, file by file: every file but the last holds fifty, and the
  // record at place i of file n has id n * 50 + i. Returns each file's list, nothing for a file
  // that does not parse; the ids found where the lookups look go into `found`.
  template <class Record>
  std::vector<std::optional<std::vector<Record>>> check_parts(const content_asset& asset, std::set<int>& found) {
    const std::vector<asset_text>& parts = pack_.*asset.numbered;
    std::vector<std::optional<std::vector<Record>>> lists;
    for (std::size_t n = 0; n < parts.size(); ++n) {
      const std::string file = asset.part_file_name(n);
      lists.push_back(parse<std::vector<Record>>(file, parts.at(n)));
      const auto& list = lists.back();
      if (!list) continue;
      const bool last = n + 1 == parts.size();
      if (list->size() > records_per_part || (!last && list->size() != records_per_part)) {
        fault(file, "",
              "holds " + std::to_string(list->size()) + " records, but every file holds 50 and only the last may hold fewer");
      }
      for (std::size_t i = 0; i < list->size(); ++i) {
        const int expected = static_cast<int>(n * records_per_part + i);
        const int id = list->at(i).id;
        if (id == expected) {
          found.insert(id);
        } else {
          fault(file, entry_label(i),
                "id " + std::to_string(id) + ", but its place in the file makes it " + std::to_string(expected));
        }
      }
    }
    return lists;
  }

  void check_events(const content_asset& asset) {
    const auto lists = check_parts<event_talk>(asset, events_);
    for (std::size_t n = 0; n < lists.size(); ++n) {
      if (!lists.at(n)) continue;
      const std::string file = asset.part_file_name(n);
      for (const event_talk& e : *lists.at(n)) {
        if (e.select_goto.size() != e.select_item.size()) {
          fault(file, id_label(e.id),
                "select_item holds " + std::to_string(e.select_item.size()) + " and select_goto " +
                    std::to_string(e.select_goto.size()) + ": every answer needs both");
        }
        for (int target : e.select_goto) gotos_.push_back({file, e.id, target});
        if (!e.select_item.empty()) answered_.insert(e.id);
      }
    }
    event_asset_ = &asset;
  }

  void check_skills(const content_asset& asset) {
    check_parts<skill>(asset, skills_);
    skill_asset_ = &asset;
  }

  void read_traits(const content_asset& asset) {
    const std::string file = asset.file_name();
    const auto list = parse<std::vector<deskill>>(file, pack_.*asset.text);
    if (!list) {
      traits_unreadable_ = true;
      return;
    }
    for (const deskill& d : *list) {
      trait_events_.push_back({file, d.id, d.event_id});
      const auto [at, added] = trait_files_.emplace(d.id, file);
      if (!added) fault(file, id_label(d.id), "is in " + at->second + " as well: every trait id is used once");
      if (d.id < 1) fault(file, id_label(d.id), "trait ids start at 1");
    }
  }

  void check_traits() {
    if (trait_files_.empty() || traits_unreadable_) return;
    const int last = trait_files_.rbegin()->first;
    for (int id = 1; id < last; ++id) {
      if (!trait_files_.count(id)) {
        fault(trait_files, id_label(id), "missing: the traits hold ids 1 to " + std::to_string(last) + " without gaps");
      }
    }
  }

  // A list whose lookups take entry i for id i.
  template <class Record>
  std::optional<std::vector<Record>> check_indexed(const content_asset& asset) {
    const std::string file = asset.file_name();
    auto list = parse<std::vector<Record>>(file, pack_.*asset.text);
    if (!list) return list;
    for (std::size_t i = 0; i < list->size(); ++i) {
      const int id = list->at(i).id;
      if (id == static_cast<int>(i)) {
        indexed_[asset.kind].insert(id);
      } else {
        fault(file, entry_label(i), "id " + std::to_string(id) + ", but the lookups find an entry by its id");
      }
    }
    return list;
  }

  void check_extra_activities(const content_asset& asset) {
    const auto list = check_indexed<extra_activaty>(asset);
    if (!list) return;
    const std::string file = asset.file_name();
    std::map<int, std::size_t> by_event;
    activity_file_ = file;
    for (std::size_t i = 0; i < list->size(); ++i) {
      activity_events_.push_back({i, list->at(i).add_event});
      const auto [at, added] = by_event.emplace(list->at(i).add_event, i);
      if (!added) {
        fault(file, entry_label(i),
              "add_event " + std::to_string(list->at(i).add_event) + " is entry " + std::to_string(at->second) +
                  "'s too: extra activities are told apart by it");
      }
    }
    // The divine-item rules look for the panel's activity by its event.
    const auto panel = static_cast<std::size_t>(ids::extra_activaty::shenqi_yangcheng);
    if (panel < list->size() && list->at(panel).add_event != ids::event::shenqi_yangcheng) {
      fault(file, id_label(ids::extra_activaty::shenqi_yangcheng),
            "add_event " + std::to_string(list->at(panel).add_event) + ", but the divine-item rules look for event " +
                std::to_string(ids::event::shenqi_yangcheng));
    }
  }

  // A life skill's top level is one above its thresholds, and the panel shows it fully learnt at
  // the count of its texts: the two must agree.
  void check_life_skills(const content_asset& asset) {
    const auto list = check_indexed<life_skill>(asset);
    if (!list) return;
    const std::string file = asset.file_name();
    for (const life_skill& craft : *list) {
      const std::size_t levels = craft.level_up_exp.size() + 1;
      if (craft.info.size() != levels) {
        fault(file, id_label(craft.id),
              "info holds " + std::to_string(craft.info.size()) + " texts for " + std::to_string(levels) +
                  " levels: one text per level, one more than level_up_exp");
      }
      if (craft.id == ids::life_skill::xundu && levels > static_cast<std::size_t>(ids::life_skill::xundu_max_levels)) {
        fault(file, id_label(craft.id),
              std::to_string(levels) + " levels, but its level bounds item ranks: at most " +
                  std::to_string(ids::life_skill::xundu_max_levels));
      }
    }
  }

  void read_nature_names(const content_asset& asset) {
    nature_file_ = asset.file_name();
    const auto names = parse<std::map<int, std::string>>(nature_file_, pack_.*asset.text);
    if (names) nature_names_ = *names;
  }

  void check_rebirth_levels(const content_asset& asset) {
    const std::string file = asset.file_name();
    const auto list = parse<std::vector<rebirth_level>>(file, pack_.*asset.text);
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
      const rebirth_level& level = list->at(i);
      indexed_[asset.kind].insert(static_cast<int>(i));
      if (level.money.size() != level.info.size()) {
        fault(file, entry_label(i),
              "money holds " + std::to_string(level.money.size()) + " and info " + std::to_string(level.info.size()) +
                  ": every step needs both");
      }
    }
  }

  // The places of a life are numbered from 0, one list of activities each.
  void check_place_names(const content_asset& asset) {
    const std::string file = asset.file_name();
    const auto names = parse<std::map<int, std::string>>(file, pack_.*asset.text);
    if (!names) return;
    place_file_ = file;
    place_names_ = *names;
    for (int place = 0; place < static_cast<int>(names->size()); ++place) {
      if (!names->count(place)) {
        fault(file, "place " + std::to_string(place), "has no name: places are numbered from 0 without gaps");
      }
    }
  }

  void check_syllables(const content_asset& asset) {
    const std::string file = asset.file_name();
    const auto syllables = parse<std::vector<std::string>>(file, pack_.*asset.text);
    if (!syllables) return;
    if (const auto problem = body_art_syllable_fault(*syllables)) fault(file, "", *problem);
  }

  void check_gotos() {
    if (event_asset_ == nullptr) return;
    for (const event_goto& g : gotos_) {
      if (is_queue_code(g.target) || events_.count(g.target) || in_unreadable_part(*event_asset_, g.target)) continue;
      fault(g.file, id_label(g.event_id),
            "goto " + std::to_string(g.target) + " leads to no event (an event id, or -1, -2, -4)");
    }
  }

  // The file of a numbered asset where the lookups look for an id.
  static std::string part_of(const content_asset& asset, int id) {
    return asset.part_file_name(static_cast<std::size_t>(id < 0 ? 0 : id) / records_per_part);
  }

  bool in_unreadable_part(const content_asset& asset, int id) const { return unreadable_.count(part_of(asset, id)) > 0; }

  // A named id of the kind whose header (world/ids/<kind>.hpp) names it, and what it is there.
  struct named_kind {
    std::string_view header;
    std::string_view what;
  };

  void expect_named(const std::string& file, int id, bool present, named_kind kind) {
    if (present || unreadable_.count(file)) return;
    fault(file, id_label(id),
          "missing, though world/ids/" + std::string(kind.header) + ".hpp names it as " + std::string(kind.what));
  }

  template <class List>
  void expect_numbered(const content_asset* asset, const std::set<int>& found, const List& named, named_kind kind) {
    if (asset == nullptr) return;
    for (int id : named) expect_named(part_of(*asset, id), id, found.count(id) > 0, kind);
  }

  template <class List>
  void expect_indexed(content_kind asset_kind, const List& named, named_kind kind) {
    for (const content_asset& asset : content_assets) {
      if (asset.kind != asset_kind) continue;
      for (int id : named) expect_named(asset.file_name(), id, indexed_[asset_kind].count(id) > 0, kind);
    }
  }

  // Trait combinations and achievements belong to the title menu's handbooks, which are no asset
  // of the pack: they are not checked here.
  void check_named_ids() {
    expect_numbered(event_asset_, events_, ids::all_events, {"event", "an event"});
    expect_numbered(event_asset_, events_, ids::all_fights, {"fight", "a fight, whose event prepares it"});
    expect_numbered(event_asset_, events_, ids::all_sect_life_events, {"sect_life", "an event of sect life"});
    expect_numbered(skill_asset_, skills_, ids::all_skills, {"skill", "a skill"});
    if (!traits_unreadable_) {
      for (int id : ids::all_deskills) expect_named(trait_files, id, trait_files_.count(id) > 0, {"deskill", "a trait"});
    }
    expect_indexed(content_kind::buffs, ids::all_buffs, {"buff", "a buff"});
    expect_indexed(content_kind::tutorials, ids::all_courses, {"course", "a tutorial"});
    expect_indexed(content_kind::extra_activities, ids::all_extra_activities, {"extra_activaty", "an extra activity"});
    expect_indexed(content_kind::rebirth_levels, ids::all_rebirth_levels, {"rebirth_level", "a rebirth level"});
    expect_indexed(content_kind::life_skills, ids::all_life_skills, {"life_skill", "a life skill"});
    if (!nature_file_.empty()) {
      for (int id : ids::all_natures) expect_named(nature_file_, id, nature_names_.count(id) > 0, {"nature", "a nature"});
    }
    if (!place_file_.empty()) {
      for (int id : ids::all_places) expect_named(place_file_, id, place_names_.count(id) > 0, {"place", "a place"});
    }
    for (const ids::item_id named : ids::detail::joined(ids::all_items, ids::all_alchemy_materials)) {
      const content_asset* asset = content::item_asset(named.kind);
      const std::string file =
          asset ? asset->file_name() : "the asset of item kind " + std::to_string(static_cast<int>(named.kind));
      expect_named(file, named.id, items_[named.kind].count(named.id) > 0, {"item", "an item of this kind"});
    }
  }

  // An event that a source names: present, or a fault at the source; present, it is walked from
  // when `walked` (the code opens it), and only checked when not (the code acts on it once open).
  void event_named_by(const std::string& file, const std::string& record, int id, const std::string& source,
                      bool walked) {
    if (events_.count(id)) {
      if (walked) roots_.push_back(id);
      return;
    }
    if (in_unreadable_part(*event_asset_, id)) return;
    fault(file, record, source + " names event " + std::to_string(id) + ", which is no event");
  }

  template <class List>
  void events_of_code(const List& named, std::string_view header, std::string_view what, bool walked) {
    for (const int id : named) {
      event_named_by(part_of(*event_asset_, id), id_label(id), id,
                     "world/ids/" + std::string(header) + ".hpp (" + std::string(what) + ")", walked);
    }
  }

  // The event graph: every event that the code, the places, the traits and the activities name is
  // there, and every event is reached from one of them through the gotos of the answers. The life
  // starts from the code's openings; the rest of the code's events it opens itself (the queue, the
  // pools, the timers), so they start walks of their own.
  void check_graph() {
    if (event_asset_ == nullptr) return;
    // The events and fights of the code are found by check_named_ids; here they start the walk.
    for (const int id : ids::all_events) roots_.push_back(id);
    for (const int id : ids::all_fights) roots_.push_back(id);
    events_of_code(ids::all_cultivation_events, "cultivation", "an event of cultivation", true);
    events_of_code(ids::all_sect_events, "sect", "an event of the sect panel", true);
    events_of_code(ids::handled::effects, "handled_event", "an event with an effect of its own", false);
    events_of_code(ids::handled::answer_handlers, "handled_event", "an event whose answers have handlers", false);
    // Handlers bind the answers that are there when the panel opens: the record's own, or the ones
    // that the event's effect builds. With neither, the handlers have nothing to bind.
    const std::set<int> with_effects(ids::handled::effects.begin(), ids::handled::effects.end());
    for (const int id : ids::handled::answer_handlers) {
      if (!events_.count(id) || answered_.count(id) || with_effects.count(id)) continue;
      faults_.push_back({part_of(*event_asset_, id), id_label(id),
                         "its answers have handlers (world/ids/handled_event.hpp), but it has no answers and no "
                         "effect that builds them",
                         false});
    }
    for (const int id : map_tool::start_activity_events()) {
      event_named_by(part_of(*event_asset_, id), id_label(id), id, "world/map_tool.cpp (a place's first activities)",
                     true);
    }
    for (const trait_event& t : trait_events_) {
      if (t.event_id == skip_goto) continue;
      event_named_by(t.file, id_label(t.trait), t.event_id, "event_id (queued when a life starts with the trait)",
                     true);
    }
    for (const auto& [entry, event] : activity_events_) {
      // The panels that open without an event carry a negative event of their own.
      if (event < 0) continue;
      event_named_by(activity_file_, entry_label(entry), event, "add_event", true);
    }
    // Ids that no code, place, trait or activity names but that gotos reach are still unproved as
    // long as a file of events cannot be read: its gotos are unknown.
    for (std::size_t n = 0; n < pack_.all_event_talk_textasset.size(); ++n) {
      if (unreadable_.count(event_asset_->part_file_name(n))) return;
    }
    std::map<int, std::vector<int>> leads_to;
    for (const event_goto& g : gotos_) leads_to[g.event_id].push_back(g.target);
    for (const ids::built_goto& g : ids::built_answers) leads_to[g.from].push_back(g.to);
    std::set<int> reached;
    std::vector<int> open = roots_;
    while (!open.empty()) {
      const int id = open.back();
      open.pop_back();
      if (!events_.count(id) || !reached.insert(id).second) continue;
      const auto next = leads_to.find(id);
      if (next != leads_to.end()) open.insert(open.end(), next->second.begin(), next->second.end());
    }
    for (const int id : events_) {
      if (reached.count(id)) continue;
      faults_.push_back({part_of(*event_asset_, id), id_label(id),
                         "reached by nothing: no goto leads to it from an event of the code, a place, a trait or an "
                         "activity",
                         false});
    }
  }

  // The alchemy draws give a herb of each rank from 1 to 4: each rank needs one among the herbs.
  void check_liandan_herbs() {
    const content_asset* asset = content::item_asset(item_type::lingbao);
    if (asset == nullptr || unreadable_.count(asset->file_name())) return;
    std::set<int> ranks;
    for (const ids::item_id herb : ids::item::lingbao::liandan_herbs) {
      const auto found = lingbao_ranks_.find(herb.id);
      if (found != lingbao_ranks_.end()) ranks.insert(found->second);
    }
    for (int rank = 1; rank <= 4; ++rank) {
      if (!ranks.count(rank)) {
        fault(asset->file_name(), "",
              "no alchemy herb (ids::item::lingbao::liandan_herbs) has rank " + std::to_string(rank) +
                  ", but the alchemy draws ask for one");
      }
    }
  }

  // A crafted item's ingredients are items, at most the five that the crafting row shows.
  void check_recipes() {
    for (const recipe& r : recipes_) {
      if (r.ingredients.size() > max_ingredients) {
        fault(r.file, r.record,
              "add_way holds " + std::to_string(r.ingredients.size()) + " ingredients, but a recipe shows at most " +
                  std::to_string(max_ingredients));
      }
      for (std::size_t k = 0; k < r.ingredients.size(); ++k) {
        const add_item_way& need = r.ingredients.at(k);
        expect_item(r.file, r.record, need.type, need.id, "ingredient " + std::to_string(k));
      }
    }
  }

  // A skill that a row names, which the skill files must hold.
  void expect_skill(const std::string& file, const std::string& record, int id, const std::string& where) {
    if (skill_asset_ == nullptr || skills_.count(id) || in_unreadable_part(*skill_asset_, id)) return;
    fault(file, record, where + " names skill " + std::to_string(id) + ", which is no skill");
  }

  // An item that a row names, which the asset of its kind must hold.
  void expect_item(const std::string& file, const std::string& record, item_type kind, int id,
                   const std::string& where) {
    const content_asset* asset = content::item_asset(kind);
    if (asset != nullptr && unreadable_.count(asset->file_name())) return;
    if (items_[kind].count(id)) return;
    fault(file, record,
          where + " names item " + std::to_string(id) + " of kind " + std::to_string(static_cast<int>(kind)) +
              ", which is no item");
  }

  // Every fight of a party row is an event, every special case one the set-up knows, every skill
  // and piece of equipment of a member there; and every row that the special cases ask for is.
  void check_party_rows() {
    if (!parties_) return;
    for (std::size_t i = 0; i < parties_->size(); ++i) {
      const enemy_party& row = parties_->at(i);
      const std::string record = row_label(i);
      for (const int fight : row.fights) {
        if (event_asset_ != nullptr && !events_.count(fight) && !in_unreadable_part(*event_asset_, fight)) {
          fault(party_file_, record, "fight " + std::to_string(fight) + " is no event, which would prepare it");
        }
      }
      const auto& specials = party_special::all;
      if (!row.special.empty() &&
          std::find(std::begin(specials), std::end(specials), row.special) == std::end(specials)) {
        fault(party_file_, record, "special " + row.special + " is no special case of the enemy set-up");
      }
      for (std::size_t k = 0; k < row.members.size(); ++k) {
        const party_member& m = row.members.at(k);
        const std::string where = "member " + std::to_string(k) + " (" + m.name + ")";
        for (const auto* list : {&m.skills, &m.added_skills}) {
          for (const party_skill& s : *list) expect_skill(party_file_, record, s.id, where);
        }
        if (m.zhuangbei) expect_item(party_file_, record, item_type::zhuangbei, *m.zhuangbei, where);
        for (const auto& r : m.resistances) {
          if (!is_one_of_the_five(r.key)) {
            fault(party_file_, record, where + " sets a resistance of no element of the five");
          }
        }
      }
    }
    for (const party_special::asked_row& asked : party_special::asked) {
      const bool found = std::any_of(parties_->begin(), parties_->end(), [&](const enemy_party& row) {
        return row.special == asked.special && row.variant == asked.variant;
      });
      if (!found) {
        fault(party_file_, std::string(asked.special) + " " + std::to_string(asked.variant),
              "missing, though the enemy set-up picks this row");
      }
    }
  }

  // Every change of an outcome row is of a known kind, and the skills and items it names exist.
  void check_outcome_rows() {
    if (!outcomes_) return;
    for (std::size_t i = 0; i < outcomes_->size(); ++i) {
      const fight_outcome& row = outcomes_->at(i);
      const std::string record = row_label(i);
      for (const value_change& change : row.changes) {
        const std::string where = "change " + change.what;
        if (!is_value_change_word(change.what)) {
          fault(outcome_file_, record, where + " is no kind of value change");
        } else if (change.what == "learn") {
          expect_skill(outcome_file_, record, change.amount, where);
        } else if (change.what == "gain" || change.what == "unlock_forging") {
          expect_item(outcome_file_, record, change.kind, change.amount, where);
        }
      }
      if (row.guardian && (static_cast<int>(*row.guardian) < 0 || *row.guardian > element::fire)) {
        fault(outcome_file_, record, "guardian of no element of the four");
      }
    }
  }

  const content_pack& pack_;
  std::vector<content_fault> faults_;
  // The event a trait queues, by file and trait.
  struct trait_event {
    std::string file;
    int trait;
    int event_id;
  };
  std::vector<trait_event> trait_events_;
  // The event of each extra activity, by entry.
  std::string activity_file_;
  std::vector<std::pair<std::size_t, int>> activity_events_;
  // The events with answers of their own.
  std::set<int> answered_;
  // The events the walk of the graph starts from.
  std::vector<int> roots_;
  std::set<std::string> unreadable_;
  std::set<int> events_;
  std::set<int> skills_;
  std::vector<event_goto> gotos_;
  const content_asset* event_asset_ = nullptr;
  const content_asset* skill_asset_ = nullptr;
  std::map<int, std::string> trait_files_;
  bool traits_unreadable_ = false;
  std::map<content_kind, std::set<int>> indexed_;
  std::map<item_type, std::set<int>> items_;
  std::string nature_file_;
  std::map<int, std::string> nature_names_;
  std::string place_file_;
  std::map<int, std::string> place_names_;
  std::map<int, int> lingbao_ranks_;
  // The items with ingredients, checked once every item asset is read.
  struct recipe {
    std::string file;
    std::string record;
    std::vector<add_item_way> ingredients;
  };
  static constexpr std::size_t max_ingredients = 5;
  std::vector<recipe> recipes_;
  std::string party_file_;
  std::optional<std::vector<enemy_party>> parties_;
  std::string outcome_file_;
  std::optional<std::vector<fight_outcome>> outcomes_;
};

}  // namespace

std::vector<content_fault> check_content(const content_pack& pack) { return pack_check(pack).run(); }

std::vector<content_fault> check_achievement_handbook(std::string_view handbook) {
  const std::string file(achievement_handbook_file);
  std::vector<content_fault> faults;
  const auto fault = [&](std::string record, std::string problem, bool breaks_play = true) {
    faults.push_back({file, std::move(record), std::move(problem), breaks_play});
  };
  std::vector<achievement_handbook_class> entries;
  try {
    entries = catalogue::parsed<std::vector<achievement_handbook_class>>(handbook);
  } catch (const std::exception& error) {
    fault("", std::string("does not parse: ") + error.what());
    return faults;
  }
  const std::set<int> recorded(ids::all_achievements.begin(), ids::all_achievements.end());
  std::set<int> listed;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const achievement_handbook_class& entry = entries.at(i);
    const std::string record = id_label(entry.id);
    if (!listed.insert(entry.id).second) fault(record, "listed twice");
    // The title menu knows an achievement by its place in the list, an ending by its id.
    if (entry.id < ids::shell::first_ending_id && entry.id != static_cast<int>(i) + 1) {
      fault(entry_label(i), "id " + std::to_string(entry.id) + ", but the menu knows the achievement at this place as " +
                                std::to_string(i + 1));
    }
    if (entry.name.empty() || entry.info.empty()) fault(record, "needs both a name and an info");
    if (!recorded.count(entry.id)) {
      fault(record, std::string(entry.id < ids::shell::first_ending_id ? "achievement" : "ending") +
                        " recorded by nothing: no rule or event of world/ids/achievement.hpp records it",
            false);
    }
  }
  for (const int id : recorded) {
    if (!listed.count(id)) fault(id_label(id), "recorded by the rules, but the handbook has no entry to show it");
  }
  return faults;
}

namespace {

std::optional<checked_pack>& handed_pack() {
  static std::optional<checked_pack> handed;
  return handed;
}

}  // namespace

void hand_over_checked_pack(checked_pack read) {
  if (!read.pack) throw std::invalid_argument("hand_over_checked_pack: no pack");
  handed_pack() = std::move(read);
}

std::optional<checked_pack> take_checked_pack(const std::filesystem::path& folder) {
  std::optional<checked_pack>& handed = handed_pack();
  if (!handed || handed->folder != folder) return std::nullopt;
  std::optional<checked_pack> taken = std::move(handed);
  handed.reset();
  return taken;
}

}  // namespace game
