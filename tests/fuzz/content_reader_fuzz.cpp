// The content pack's reader under libFuzzer: the first byte picks an asset kind, the rest is the
// asset's text. A text either reads as that asset or throws (the pack's check then names the
// file); one that reads is written back and must read into the same records again (compared
// through their JSON text, which the writer makes canonical).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "world/achievement_handbook_class.hpp"
#include "world/buff.hpp"
#include "world/combo_handbook_class.hpp"
#include "world/course.hpp"
#include "world/deskill.hpp"
#include "world/enemy_party.hpp"
#include "world/event_talk.hpp"
#include "world/extra_activaty.hpp"
#include "world/fight_outcome.hpp"
#include "world/item.hpp"
#include "world/json/json.hpp"
#include "world/life_skill.hpp"
#include "world/rebirth_level.hpp"
#include "world/skill.hpp"
#include "world/task.hpp"

namespace {

[[noreturn]] void fault(const std::string& what) {
  std::fprintf(stderr, "content reader fault: %s\n", what.c_str());
  std::abort();
}

template <class Asset>
void round_trip(std::string_view text) {
  std::string first;
  try {
    first = game::json::to_text(game::json::from_text<Asset>(text));
  } catch (const game::json::read_error&) {
    return;  // not this asset: the pack's check reports the file
  } catch (const std::exception& error) {
    fault(std::string("reading threw other than read_error: ") + error.what());
  }
  std::string second;
  try {
    second = game::json::to_text(game::json::from_text<Asset>(first));
  } catch (const std::exception& error) {
    fault(std::string("what was written back does not read: ") + error.what() + "\n" + first);
  }
  if (first != second) fault("read, write, read differs:\n" + first + "\n" + second);
}

using reader = void (*)(std::string_view);

// Every kind of JSON asset of the pack and of the title's handbooks, in the order of the first
// byte of a corpus file (tests/fuzz/corpus/content_reader: one file per asset, this byte first).
const reader readers[] = {
    round_trip<std::vector<game::item>>,
    round_trip<std::vector<game::deskill>>,
    round_trip<std::vector<game::event_talk>>,
    round_trip<std::vector<game::skill>>,
    round_trip<std::vector<game::task>>,
    round_trip<std::vector<game::buff>>,
    round_trip<std::vector<game::course>>,
    round_trip<std::vector<game::life_skill>>,
    round_trip<std::vector<game::extra_activaty>>,
    round_trip<std::vector<game::rebirth_level>>,
    round_trip<std::map<int, std::string>>,  // place names, nature names
    round_trip<std::vector<std::string>>,    // technique syllables
    round_trip<std::vector<game::enemy_party>>,
    round_trip<std::vector<game::fight_outcome>>,
    round_trip<std::vector<game::achievement_handbook_class>>,
    round_trip<std::vector<game::combo_handbook_class>>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return -1;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  readers[data[0] % std::size(readers)](text);
  return 0;
}
