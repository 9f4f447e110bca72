#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/content_pack.hpp"

namespace game {

// One fault of the content pack: the file it is in, the record it concerns ("id 56", "entry 3",
// or empty for the whole file) and what is wrong.
struct content_fault {
  std::string asset;
  std::string record;
  std::string problem;
  // False for a fault of the story's reach that play goes on around: an event that nothing leads
  // to, which no one ever sees, an event without the answers its handlers wait for, which closes
  // with its own control, or a handbook entry that nothing records, which stays unknown. The
  // game writes such a fault to the log as a warning; every other one goes to the error panel.
  bool breaks_play = true;

  // The fault as one line: "asset, record: problem".
  std::string text() const;

  bool operator==(const content_fault&) const = default;
};

// Checks the pack for what its lookups and the rules rely on: every JSON asset parses; items sit
// at the index of their id in the asset of their kind; events and skills fill their files fifty
// to a file in id order; the traits hold ids 1 to N once each; buffs, tutorials, life skills and
// extra activities are indexed by id and the extra activities told apart by their event; every
// event has as many gotos as answers, and every goto is an event or -1, -2 or -4; rebirth levels
// have a text per price; the technique syllables make fifteen names per kind; the alchemy herbs
// hold every rank from 1 to 4; every id that a header of world/ids/ lists (all_<kind>) is there in
// the asset of its kind, for the kinds that have one; and the enemy parties and fight outcomes
// name only events, skills, items, special cases and kinds of change that there are, with a row
// for every variant the set-up's special cases pick. It walks the event graph too: every event that
// the code (world/ids/), the places' first activities, the traits and the extra activities name is
// there, and every event is reached from one of them through the gotos of the answers (the code
// opens the events it names: the openings of a life, its pools, timers and queued events); an
// event whose answers have handlers has answers, its own or its effect's, for them to bind. The
// manager runs it when it has read the
// pack, and the tests run it on the shipped pack. It throws nothing: an asset that does not parse
// is one fault, and the checks that need it skip it.
std::vector<content_fault> check_content(const content_pack& pack);

// The title menu's achievement handbook, which the menu reads itself and the pack does not hold.
inline constexpr std::string_view achievement_handbook_file = "achievement_handbook_class.json";
// Checks it for what the menu and the rules rely on: it parses; an achievement (id below
// ids::shell::first_ending_id) stands at the place of its id, since the menu knows it by its place;
// every entry has a name and an info; every entry is recorded by a rule or an event that
// world/ids/achievement.hpp lists, and every id that they record has its entry.
std::vector<content_fault> check_achievement_handbook(std::string_view handbook);

// A pack read from `folder` and checked, with the faults its check found.
struct checked_pack {
  std::filesystem::path folder;
  std::unique_ptr<content_pack> pack;
  std::vector<content_fault> faults;
};

// The program's start reads and checks the pack before it serves; it hands that pack on here, and
// the manager that reads the same folder takes it (once) instead of reading and checking it again.
void hand_over_checked_pack(checked_pack read);
// The pack handed over for `folder`, or nothing (none was, or it was for another folder).
std::optional<checked_pack> take_checked_pack(const std::filesystem::path& folder);

}  // namespace game
