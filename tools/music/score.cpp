/*
 * Turns the text of a score into a list of timed notes, one line at a time. Each line is either a
 * heading, which sets a value of the piece, or a run of bars for one voice, which is cut into
 * bars, then words, then tokens, and placed on that voice's own clock. Headings needed for pitch
 * and bar length must be read before the first voice line, because notes become frequencies at
 * once. The closing step checks that the voices have equal numbers of bars. Any error throws and
 * ends the reading.
 */
#include "tools/music/score.hpp"

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>

namespace music {
namespace {

// The five notes tuned by 三分损益 from 宫: each fifth is 3/2, folded back into the octave.
constexpr std::array<std::pair<char, double>, 5> five_notes = {
    {{'1', 1.0}, {'2', 9.0 / 8.0}, {'3', 81.0 / 64.0}, {'5', 3.0 / 2.0}, {'6', 27.0 / 16.0}}};

// The keys view string literals, which live as long as the program, so they can safely serve as
// keys in the reader's own maps.
const std::map<std::string_view, voice>& voice_names() {
  static const std::map<std::string_view, voice> names = {{"琴", voice::qin}, {"箫", voice::xiao}, {"弦", voice::drone}};
  return names;
}

// Carriage return counts as blank, so a score saved with Windows line endings reads the same.
std::string_view trim(std::string_view text) {
  auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Empty parts are kept and there is always at least one: "a||b" gives "a", "" and "b". Callers
// rely on this to notice an empty bar or an empty pitch. The parts are views into the text passed
// in.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t from = 0;;) {
    auto at = text.find(separator, from);
    parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

// Runs of blanks leave empty parts behind, which are dropped here, so a blank bar comes back as an
// empty list.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> found;
  for (auto part : split(text, ' ')) {
    for (auto word : split(part, '\t')) {
      if (!trim(word).empty()) found.push_back(trim(word));
    }
  }
  return found;
}

// One token of a bar: a note or a rest with its length, or a hold ("-") of one more beat.
struct token {
  bool hold = false;
  bool rest = false;
  bool glide = false;
  std::vector<double> hz;
  std::int64_t ticks = 0;
};

class reader {
public:
  explicit reader(std::string name) : name_(std::move(name)) {}

  void line(std::string_view text, int number) {
    number_ = number;
    text = trim(text.substr(0, text.find('#')));
    if (text.empty()) return;
    // The bar sign ends the key too, so a voice name may stand directly against its first bar.
    auto key_end = text.find_first_of(" \t|");
    auto key = text.substr(0, key_end);
    auto rest = key_end == std::string_view::npos ? std::string_view{} : trim(text.substr(key_end));
    // The voice's name is kept from the table, since the line's own text is gone by the next line.
    if (auto found = voice_names().find(key); found != voice_names().end()) return bars(found->second, found->first, rest);
    if (key == "曲名") {
      piece_.title = std::string(rest);
    } else if (key == "速度") {
      piece_.beats_per_minute = number_in(rest, 30, 200, key);
    } else if (key == "宫") {
      piece_.gong_hz = number_in(rest, 50, 1000, key);
    } else if (key == "每小节") {
      piece_.beats_per_bar = static_cast<int>(number_in(rest, 1, 12, key));
    } else {
      fail("'" + std::string(key) + "' is neither a voice (琴 箫 弦) nor a heading (曲名 速度 宫 每小节)");
    }
  }

  // Call once, after the last line: the piece is moved out. Line number 0 keeps a line out of the
  // messages, since these faults belong to the whole score.
  score finish() {
    number_ = 0;
    // The accepted ranges all start above zero, so a zero here means that the heading was never
    // read.
    if (piece_.beats_per_minute == 0 || piece_.gong_hz == 0 || piece_.beats_per_bar == 0) {
      fail("the headings 速度, 宫 and 每小节 must all come before the voices");
    }
    std::optional<std::pair<std::string_view, int>> first;
    for (auto& [key, voice_bars] : bar_counts_) {
      if (!first) first = {key, voice_bars};
      if (voice_bars != first->second) {
        fail(std::string(first->first) + " has " + std::to_string(first->second) + " bars but " + std::string(key) +
             " has " + std::to_string(voice_bars) + ": every voice must close the same loop");
      }
    }
    if (!first) fail("the score has no voice");
    piece_.bars = first->second;
    return std::move(piece_);
  }

private:
  [[noreturn]] void fail(const std::string& why) const {
    throw score_error(name_ + (number_ > 0 ? ":" + std::to_string(number_) : std::string()) + ": " + why);
  }

  double number_in(std::string_view text, double low, double high, std::string_view key) const {
    std::size_t used = 0;
    double value = 0;
    try {
      value = std::stod(std::string(text), &used);
    } catch (const std::logic_error&) {
      used = 0;
    }
    // Text left over after the number is refused, as in "60x". The range test is written as a
    // negated "inside" so that NaN, which fails every comparison, is refused as well.
    if (used == 0 || used != text.size() || !(value >= low && value <= high)) {
      fail(std::string(key) + " takes a number from " + std::to_string(static_cast<int>(low)) + " to " +
           std::to_string(static_cast<int>(high)));
    }
    return value;
  }

  void bars(voice which, std::string_view key, std::string_view text) {
    if (piece_.beats_per_bar == 0 || piece_.gong_hz == 0) fail("the headings 宫 and 每小节 must come before the voices");
    // The outer bar signs are optional. Left in place, they would make split report an empty bar
    // at either end.
    if (text.starts_with('|')) text.remove_prefix(1);
    if (text.ends_with('|')) text.remove_suffix(1);
    // The count runs on over all lines of the same voice, so a long part can be spread over
    // several lines and messages still give the bar's number within the whole part.
    auto& count = bar_counts_[key];
    for (auto bar : split(text, '|')) {
      ++count;
      std::int64_t filled = 0;
      auto tokens = words(bar);
      if (tokens.empty()) fail("bar " + std::to_string(count) + " of " + std::string(key) + " is empty");
      for (auto word : tokens) {
        auto got = read_token(word);
        filled += got.ticks;
        place(which, key, got);
      }
      std::int64_t wanted = std::int64_t{piece_.beats_per_bar} * score::ticks_per_beat;
      // Ticks are whole numbers, so the sum is compared exactly. In a bar of 4 beats the tokens
      // must add up to 96 ticks.
      if (filled != wanted) {
        fail("bar " + std::to_string(count) + " of " + std::string(key) + " holds " + beats(filled) + " beats, not " +
             std::to_string(piece_.beats_per_bar));
      }
    }
  }

  // Trailing zeros go first, then a bare point: 84 ticks print as "3.5" and 96 as "4".
  static std::string beats(std::int64_t ticks) {
    auto text = std::to_string(static_cast<double>(ticks) / score::ticks_per_beat);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
  }

  // A note, a rest or a hold joins its voice: a hold lengthens what came before, across bar lines.
  void place(voice which, std::string_view key, const token& got) {
    auto& state = voices_[key];
    if (got.hold) {
      if (!state.started) fail("a hold '-' in " + std::string(key) + " has nothing before it to hold");
      // After a rest the hold prolongs the silence, so only the clock moves and the earlier note
      // keeps its length.
      if (state.last_note && !state.after_rest) piece_.notes.at(*state.last_note).ticks += got.ticks;
      state.time += got.ticks;
      return;
    }
    state.started = true;
    if (got.rest) {
      if (got.glide) fail("a rest cannot slide");
      state.after_rest = true;
      state.time += got.ticks;
      return;
    }
    piece_.notes.push_back({which, state.time, got.ticks, got.hz, got.glide});
    // An index rather than a pointer, because the notes vector may reallocate as it grows.
    state.last_note = piece_.notes.size() - 1;
    state.after_rest = false;
    state.time += got.ticks;
  }

  // Reads an optional leading slash, then pitches joined by plus signs, then length marks that
  // apply to them all: "/1+5_" slides into two pitches lasting 12 ticks.
  token read_token(std::string_view word) const {
    token got;
    if (word == "-") {
      got.hold = true;
      got.ticks = score::ticks_per_beat;
      return got;
    }
    std::string_view text = word;
    if (text.starts_with('/')) {
      got.glide = true;
      text.remove_prefix(1);
    }
    auto length_at = text.find_first_of("_.");
    auto length = length_at == std::string_view::npos ? std::string_view{} : text.substr(length_at);
    text = text.substr(0, length_at);
    for (auto pitch : split(text, '+')) {
      if (pitch == "0") {
        got.rest = true;
        continue;
      }
      got.hz.push_back(frequency_of(pitch, word));
    }
    if (got.rest && !got.hz.empty()) fail("'" + std::string(word) + "' mixes a rest with notes");
    got.ticks = length_of(length, word);
    return got;
  }

  double frequency_of(std::string_view pitch, std::string_view word) const {
    if (pitch.empty()) fail("'" + std::string(word) + "' has an empty pitch");
    double ratio = 0;
    for (auto [name, value] : five_notes) {
      if (pitch.front() == name) ratio = value;
    }
    if (ratio == 0) fail("'" + std::string(word) + "' is not one of the five notes 1 2 3 5 6, nor the rest 0");
    int octave = 0;
    for (char mark : pitch.substr(1)) {
      if (mark == '\'') {
        ++octave;
      } else if (mark == ',') {
        --octave;
      } else {
        fail("'" + std::string(word) + "' has a mark other than ' (up) or , (down) after its note");
      }
    }
    if (octave < -3 || octave > 3) fail("'" + std::string(word) + "' lies more than three octaves from the middle");
    // With 宫 at 260 Hz, "6," gives 260 * 27/16 / 2 = 219.375 Hz.
    return piece_.gong_hz * ratio * std::ldexp(1.0, octave);
  }

  std::int64_t length_of(std::string_view marks, std::string_view word) const {
    std::int64_t ticks = score::ticks_per_beat;
    bool dotted = false;
    for (char mark : marks) {
      // Halving stops at 3 ticks (24, 12, 6, 3), as an odd count has no whole half. A dot adds
      // half, so "_." gives 12 + 6 = 18, and no mark may follow it.
      if (mark == '_' && !dotted && ticks % 2 == 0) {
        ticks /= 2;
      } else if (mark == '.' && !dotted && ticks % 2 == 0) {
        dotted = true;
        ticks += ticks / 2;
      } else {
        fail("'" + std::string(word) + "' has a length the score cannot write (use _ to halve and one . to dot)");
      }
    }
    return ticks;
  }

  // Where a voice has come to, and its last note, which a hold lengthens unless a rest came after.
  struct voice_state {
    std::int64_t time = 0;
    std::optional<std::size_t> last_note;
    bool started = false;
    bool after_rest = false;
  };

  std::string name_;
  int number_ = 0;
  score piece_;
  std::map<std::string_view, int> bar_counts_;
  std::map<std::string_view, voice_state> voices_;
};

}  // namespace

score read_score(std::istream& in, const std::string& name) {
  reader read(name);
  int number = 0;
  for (std::string text; std::getline(in, text);) read.line(text, ++number);
  return read.finish();
}

}  // namespace music
