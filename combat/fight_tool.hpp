#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

class fight_character;

// The battle log and the small shared rules of a battle: turn order and blood butterflies.
struct fight_tool {
  // The log keeps at most this many lines before it is cut back...
  static constexpr std::size_t max_log_pieces = 40;
  // ...to this many.
  static constexpr std::size_t kept_log_lines = 30;

  // Appends one line to the battle log; nothing while the battle panel is hidden, so a combatant
  // built for a sheet outside battle writes nothing.
  static void update_fight_text(const std::string& s);
  // Appends every pending line to the log, whether the panel is shown or not.
  static void update_fight_text(const std::vector<std::string>& lines);
  // Adds a line to the pending lines of the step under way, which its owner flushes at its end.
  static void pending(const std::string& line);
  // Cuts a log that has grown to 40 lines back to its last 30.
  static std::string duel_fight_text(const std::string& log);
  // The tag of an element-counter result: 1 countered, 0 nothing, anything else weaker.
  static std::string is_kezhi_string(int kezhi);
  // Fastest first; holders of skill 4 then move to the front, each announcing its first strike.
  static void sort_fightcharacters(std::vector<std::shared_ptr<fight_character>>& l);
  // Whether a fighter's or a fight's name holds those words: battles tell named foes apart so.
  static bool name_has(const std::string& name, const char* words) { return name.find(words) != std::string::npos; }
  // Calls num blood butterflies into the battle on that side, at the end of the turn order.
  static void creat_chixuedie(int num, int team);
};

}  // namespace game
