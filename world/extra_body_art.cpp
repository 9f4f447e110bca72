/*
 * Makes a life's own body-art techniques and the books that teach them. The seeding first checks
 * the syllables and draws every name, then gives each technique a rank from its kind's mix; the
 * rank picks the ranges for factor, second value and price. Skill and book are built together with
 * the same id and text, and reach the three lists of special_value at the end. The order of the
 * draws decides what a given random sequence yields, so moving one changes the techniques after
 * it.
 */
#include "world/extra_body_art.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/random.hpp"
#include "world/catalogue.hpp"
#include "world/content_pack.hpp"
#include "world/item.hpp"
#include "world/skill.hpp"
#include "world/special_value.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

// Ranks count from 1, so a table by rank has five entries and rank r reads entry r - 1.
constexpr int top_rank = 5;

// A range of a draw, both ends included for factors, the upper end excluded for integers.
struct bounds {
  float low;
  float high;
};

// The factor that multiplies the body-art attack, by kind and rank.
bounds factor_bounds(int kind, int rank) {
  static const std::array<bounds, top_rank> common = {{{0.7f, 0.9f}, {0.9f, 1.1f}, {1.1f, 1.4f}, {1.4f, 1.7f}, {1.7f, 2.0f}}};
  // Rounding to one decimal flattens these: ranks 1 to 5 come out as 0.3, 0.3, 0.4, 0.4 and 0.5,
  // except that a draw of exactly 0.35 at rank 2 gives 0.4 and 0.45 at rank 4 gives 0.5.
  static const std::array<bounds, top_rank> fist = {{{0.25f, 0.3f}, {0.3f, 0.35f}, {0.35f, 0.4f}, {0.4f, 0.45f}, {0.45f, 0.5f}}};
  static const std::array<bounds, top_rank> spear = {{{1.0f, 1.2f}, {1.2f, 1.5f}, {1.5f, 1.8f}, {1.8f, 2.1f}, {2.1f, 2.5f}}};
  static const std::array<bounds, top_rank> blade = {{{0.6f, 0.7f}, {0.7f, 0.8f}, {0.8f, 0.9f}, {0.9f, 1.0f}, {1.0f, 1.1f}}};
  // Rank 0 would wrap to a huge index, which at() answers with an exception.
  const auto at = static_cast<std::size_t>(rank - 1);
  switch (kind) {
    case 1: return fist.at(at);
    case 3: return spear.at(at);
    case 5: return blade.at(at);
    default: return common.at(at);
  }
}

// The second value of a kind: a whole number from [low, high), or fixed when both are equal.
struct extra_range {
  int low;
  int high;
};

std::optional<extra_range> extra_value_range(int kind, int rank) {
  const auto at = static_cast<std::size_t>(rank - 1);
  const auto fixed = [](int v) { return extra_range{v, v}; };
  switch (kind) {
    case 0: return fixed(std::array{50, 100, 200, 350, 500}.at(at));
    case 1: return fixed(std::array{6, 6, 8, 8, 10}.at(at));
    case 2:
    case 7: return std::array<extra_range, top_rank>{{{2, 6}, {6, 11}, {11, 16}, {16, 21}, {21, 26}}}.at(at);
    // Without a second value the technique keeps only its factor, and its text names no other
    // number.
    case 3: return std::nullopt;
    // The staff's ranges leave out 11, 21, 31 and 41.
    case 4: return std::array<extra_range, top_rank>{{{2, 11}, {12, 21}, {22, 31}, {32, 41}, {42, 51}}}.at(at);
    case 5: return fixed(3);
    default: return fixed(std::array{2, 2, 3, 3, 4}.at(at));
  }
}

// The price of a book, from [low, high).
extra_range price_range(int rank) {
  // The upper end is excluded: rank 1 costs 2 to 4, rank 5 costs 16 to 19.
  return std::array<extra_range, top_rank>{{{2, 5}, {6, 9}, {10, 12}, {12, 15}, {16, 20}}}.at(static_cast<std::size_t>(rank - 1));
}

float draw_extra_value(const extra_range& range) {
  // Equal ends mean a fixed value, returned without using up a random draw.
  if (range.low == range.high) return static_cast<float>(range.low);
  return static_cast<float>(engine::random::range(range.low, range.high));
}

// What a technique of each kind does, as its book tells it.
std::string describe(int kind, const std::string& name, float factor, const std::optional<float>& extra) {
  const std::string percent = f0_text(factor * 100.0f);
  const std::string value = extra ? general_float_text(*extra) : std::string();
  const std::string opening = "一本名为" + name + "的功法,";
  // Kind 3 has no second value and kind 6 names it before the percentage, so both are finished
  // here; the endings below put it after.
  switch (kind) {
    case 3: return opening + "可以造成自身体术攻击" + percent + "%的体术攻击伤害";
    case 6: return opening + compose("可以对{0}个敌人造成自身体术攻击", {value}) + percent + "%的体术攻击伤害";
    default: break;
  }
  std::string ending;
  switch (kind) {
    case 0: ending = "%的体术攻击伤害和{0}*最高等级境界的真实伤害。"; break;
    case 2: ending = "%的体术攻击伤害并减少目标{0}%速度"; break;
    case 4: ending = "%的体术攻击伤害该次攻击无视{0}%目标体术防御"; break;
    case 7: ending = "%的体术攻击伤害并有{0}%概率眩晕目标"; break;
    default: ending = "%的体术攻击伤害,连击{0}次。"; break;
  }
  return opening + "可以造成自身体术攻击" + percent + compose(ending, {value});
}

// The ranks of one kind's fifteen techniques, drawn out one by one.
std::vector<int> rank_mix() { return {1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 5}; }

// The syllables of the pack, checked before any name is drawn from them.
std::vector<std::string> checked_syllables() {
  std::vector<std::string> syllables = catalogue::records<std::string>(content::texts().body_art_gongfa_textasset);
  // This must come before the name draws: with too few different joins their loops would never
  // end.
  if (const auto fault = body_art_syllable_fault(syllables)) {
    throw std::runtime_error("body_art_gongfa.json cannot name the life's techniques: " + *fault);
  }
  return syllables;
}

}  // namespace

std::optional<std::string> body_art_syllable_fault(const std::vector<std::string>& syllables) {
  const std::set<std::string> different(syllables.begin(), syllables.end());
  if (different.size() < 2) {
    return "it holds " + std::to_string(different.size()) +
           " different syllables, but a name joins two syllables and needs two different ones at least";
  }
  // Joined texts are counted, not pairs, since "a" + "bc" and "ab" + "c" give one name. Four
  // different one-character syllables make only 12 names and fail; five make 20 and pass.
  std::set<std::string> names;
  for (std::size_t a = 0; a < syllables.size(); ++a) {
    for (std::size_t b = 0; b < syllables.size(); ++b) {
      // Places are compared, not texts, as in the name draw, so a syllable listed twice may join
      // with itself.
      if (a != b) names.insert(syllables.at(a) + syllables.at(b));
      if (names.size() >= body_art_skills_per_kind) return std::nullopt;
    }
  }
  return "its syllables join into " + std::to_string(names.size()) + " different names, but every kind needs " +
         std::to_string(body_art_skills_per_kind);
}

float round_body_art_factor(float value) {
  // Infinity and NaN have no decimal digits to round, so they go back unchanged.
  if (!std::isfinite(value)) return value;
  std::array<char, 64> buffer{};
  // Without a precision, to_chars writes the shortest text that reads back as the same float. So
  // 0.35f becomes "0.35", although the stored value lies slightly below it and would round down by
  // arithmetic.
  const auto written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::fixed);
  if (written.ec != std::errc{}) throw std::logic_error("a factor's text does not fit its buffer");
  const std::string text(buffer.data(), written.ptr);
  const std::size_t dot = text.find('.');
  // A whole number has no dot: 2 leaves the fraction empty, and its tenths become "20".
  const std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
  // The number in tenths, as decimal digits; a second decimal of 5 or more carries into them.
  std::string tenths = text.substr(0, dot) + (fraction.empty() ? '0' : fraction.front());
  if (fraction.size() > 1 && fraction.at(1) >= '5') {
    // Trailing nines turn to 0 and the digit before them goes up: 1.96 has tenths "19", which
    // become "20" and read 2.0.
    std::size_t at = tenths.size();
    while (at > 0 && tenths.at(at - 1) == '9') tenths.at(--at) = '0';
    if (at == 0) {
      // All digits were nines, so the number grows by one: 9.96 goes from "99" to "100" and reads
      // 10.0.
      tenths.insert(tenths.begin(), '1');
    } else {
      ++tenths.at(at - 1);
    }
  }
  // The digits came from the absolute value, so the sign returns here and negative halves round
  // away from zero.
  std::string rounded = value < 0 ? "-" : "";
  rounded.append(tenths, 0, tenths.size() - 1);
  rounded.push_back('.');
  rounded.push_back(tenths.back());
  float read_back = 0.0f;
  std::from_chars(rounded.data(), rounded.data() + rounded.size(), read_back);
  return read_back;
}

std::array<std::vector<std::string>, body_art_kind_count> item::get_extra_body_art_name() {
  const std::vector<std::string> syllables = checked_syllables();
  const int n = static_cast<int>(syllables.size());
  std::array<std::vector<std::string>, body_art_kind_count> names;
  for (int kind = 0; kind < body_art_kind_count; ++kind) {
    std::vector<std::string>& of_kind = names.at(static_cast<std::size_t>(kind));
    const std::string weapon = skill::get_body_art_skill_main_key(kind);
    while (static_cast<int>(of_kind.size()) < body_art_skills_per_kind) {
      const int a = engine::random::range(0, n);
      int b = engine::random::range(0, n);
      while (b == a) b = engine::random::range(0, n);
      std::string name = syllables.at(static_cast<std::size_t>(a)) + syllables.at(static_cast<std::size_t>(b)) + weapon;
      // A repeated name is dropped and drawn again, so the number of random draws varies; the
      // weapon word is the same throughout a kind and cannot make two names differ.
      if (std::find(of_kind.begin(), of_kind.end(), name) == of_kind.end()) of_kind.push_back(std::move(name));
    }
  }
  return names;
}

void special_value::extra_body_art_skill_start() {
  const auto names = item::get_extra_body_art_name();
  std::vector<std::shared_ptr<skill>> techniques;
  std::vector<std::shared_ptr<item>> books;
  std::vector<int> pool;
  for (int kind = 0; kind < body_art_kind_count; ++kind) {
    // Each kind starts with a full mix and removes every rank it draws, so it always ends with
    // five techniques of rank 1 and a single one of rank 5. The mix must hold as many ranks as a
    // kind has techniques.
    std::vector<int> ranks = rank_mix();
    for (int i = 0; i < body_art_skills_per_kind; ++i) {
      const int drawn = engine::random::range(0, static_cast<int>(ranks.size()));
      const int rank = ranks.at(static_cast<std::size_t>(drawn));
      ranks.erase(ranks.begin() + drawn);

      auto technique = std::make_shared<skill>();
      // Ids run without gaps through the kinds: kind 2, technique 4 is the first id plus 34. An
      // entry's position in each of the three lists is therefore its id less the first id.
      technique->id = skill::first_extra_body_art_id + body_art_skills_per_kind * kind + i;
      technique->name = names.at(static_cast<std::size_t>(kind)).at(static_cast<std::size_t>(i));
      technique->target_type = skill::target_types::enemy;
      technique->pain_type = skill::pain_types::body_art;
      technique->skill_type = skill::skill_types::pain;
      technique->skill_small_type = kind;
      const bounds factor = factor_bounds(kind, rank);
      // The factor is rounded before it is stored, so the text built from it below states the same
      // number.
      technique->skill_values.push_back(round_body_art_factor(engine::random::range(factor.low, factor.high)));
      std::optional<float> extra;
      if (const auto range = extra_value_range(kind, rank)) {
        extra = draw_extra_value(*range);
        technique->skill_values.push_back(*extra);
      }
      technique->info = describe(kind, *technique->name, technique->skill_values.front(), extra);
      techniques.push_back(technique);

      auto book = std::make_shared<item>();
      // The shared id ties the book to the technique it teaches.
      book->id = technique->id;
      book->name = technique->name;
      book->info = technique->info;
      book->use_info = "习得《" + *technique->name + "》";
      book->item_Type = item_type::gongfa;
      book->gongfa_type = 1;
      book->gongfa_small_type = kind;
      book->rank = static_cast<item_rank>(rank);
      const extra_range price = price_range(rank);
      book->price = engine::random::range(price.low, price.high);
      books.push_back(book);
      pool.push_back(book->id);
    }
  }
  // The lists are replaced only once all are complete, so an exception earlier leaves the former
  // ones in place, and a second call does not append.
  extra_body_art_skill = std::move(techniques);
  extra_body_art_item = std::move(books);
  extra_body_art_item_pool = std::move(pool);
}

}  // namespace game
