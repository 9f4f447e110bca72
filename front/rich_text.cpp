/*
 * Splits text with b, i, color and size tags into runs that each have one style. parse_rich_text
 * goes from one '<' to the next, read_tag says whether a known tag starts there, and style_stack
 * keeps the open tags and styles the text between them. Whatever read_tag turns down stays in the
 * text as written, so odd input is shown rather than refused. strip_rich_text joins the text of
 * the same runs, so both agree on what counts as a tag.
 */
#include "front/rich_text.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace front {
namespace {

// The colour names that the original engine's rich text knew.
constexpr std::array<std::pair<std::string_view, std::string_view>, 22> colour_names{{
    {"aqua", "#00ffff"}, {"black", "#000000"}, {"blue", "#0000ff"}, {"brown", "#a52a2a"},
    {"cyan", "#00ffff"}, {"darkblue", "#0000a0"}, {"fuchsia", "#ff00ff"}, {"green", "#008000"},
    {"grey", "#808080"}, {"lightblue", "#add8e6"}, {"lime", "#00ff00"}, {"magenta", "#ff00ff"},
    {"maroon", "#800000"}, {"navy", "#000080"}, {"olive", "#808000"}, {"orange", "#ffa500"},
    {"purple", "#800080"}, {"red", "#ff0000"}, {"silver", "#c0c0c0"}, {"teal", "#008080"},
    {"white", "#ffffff"}, {"yellow", "#ffff00"},
}};

// Sizes beyond these would only break the page's layout.
constexpr int smallest_size = 1;
constexpr int largest_size = 400;

enum class tag_kind { bold, italic, colour, size };

// A tag read at some position: what it does and how many bytes it takes.
struct tag {
  tag_kind kind;
  bool closing;
  // Counts both angle brackets, so position plus length is the first byte after the tag.
  std::size_t length;
  // This and `size` are filled only for an opening tag of their kind; a closing tag needs just the
  // kind.
  std::string colour;
  int size = 0;
};

std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Changes ASCII letters only, so the bytes of a UTF-8 sequence pass through untouched.
std::string lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a known name, as "#rrggbb[aa]"; nothing otherwise.
std::optional<std::string> read_colour(std::string_view value) {
  // Quotes are dropped only as a pair; the length test keeps a lone '"' from counting as both
  // ends.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  std::string name = lower(trim(value));
  if (!name.empty() && name.front() == '#') {
    std::string digits = name.substr(1);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
      return std::nullopt;
    }
    if (digits.size() == 3 || digits.size() == 4) {
      std::string wide = "#";
      // Each digit is doubled: "#f80" becomes "#ff8800", and a fourth digit becomes the alpha
      // pair.
      for (char c : digits) wide += std::string(2, c);
      return wide;
    }
    if (digits.size() == 6 || digits.size() == 8) return name;
    return std::nullopt;
  }
  for (auto& [known, hex] : colour_names) {
    if (name == known) return std::string(hex);
  }
  return std::nullopt;
}

// A whole number of pixels, optionally with a fraction that is dropped.
std::optional<int> read_size(std::string_view value) {
  value = trim(value);
  if (value.empty() || value.size() > 12) return std::nullopt;
  int whole = 0;
  std::size_t i = 0;
  for (; i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])); ++i) {
    // Capped at 4000 after each digit, so even twelve digits cannot overflow the int, while a
    // value too large still ends above the limit.
    whole = std::min(whole * 10 + (value[i] - '0'), largest_size * 10);
  }
  if (i == 0) return std::nullopt;
  if (i < value.size()) {
    // A point needs a digit on both sides: "12.7" gives 12, but "12." and ".5" are no sizes.
    if (value[i] != '.' || i + 1 == value.size()) return std::nullopt;
    for (++i; i < value.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(value[i]))) return std::nullopt;
    }
  }
  // Out-of-range sizes are moved to the nearest limit rather than refused: 0 becomes 1 and 999
  // becomes 400.
  return std::clamp(whole, smallest_size, largest_size);
}

// The tag that starts at `at` (which holds '<'), if it is one we know.
std::optional<tag> read_tag(std::string_view source, std::size_t at) {
  // The tag ends at the first '>' after it; without one the '<' is ordinary text.
  std::size_t end = source.find('>', at);
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view inside = source.substr(at + 1, end - at - 1);
  std::size_t length = end - at + 1;
  bool closing = !inside.empty() && inside.front() == '/';
  if (closing) inside.remove_prefix(1);
  std::size_t equals = inside.find('=');
  // With no '=' the position is npos, and the whole inside is taken as the name.
  std::string name = lower(trim(inside.substr(0, equals)));
  if (closing) {
    // A closing tag takes no value, so "</color=red>" stays in the text.
    if (equals != std::string_view::npos) return std::nullopt;
    if (name == "b") return tag{tag_kind::bold, true, length, {}};
    if (name == "i") return tag{tag_kind::italic, true, length, {}};
    if (name == "color") return tag{tag_kind::colour, true, length, {}};
    if (name == "size") return tag{tag_kind::size, true, length, {}};
    return std::nullopt;
  }
  if (equals == std::string_view::npos) {
    // Compared without trimming, so "< b>" is text, whereas the name in a closing tag may have
    // spaces around it.
    if (inside == "b" || inside == "B") return tag{tag_kind::bold, false, length, {}};
    if (inside == "i" || inside == "I") return tag{tag_kind::italic, false, length, {}};
    return std::nullopt;
  }
  std::string_view value = inside.substr(equals + 1);
  if (name == "color") {
    // A value that cannot be read falls through to the end, and the whole tag is shown as text.
    if (auto colour = read_colour(value)) return tag{tag_kind::colour, false, length, *colour};
  } else if (name == "size") {
    if (auto size = read_size(value)) return tag{tag_kind::size, false, length, {}, *size};
  }
  return std::nullopt;
}

// The open tags, innermost last; the style of a run is read from them.
class style_stack {
public:
  void open(const tag& t) { open_.push_back(t); }
  void close(tag_kind kind) {
    // Closes the innermost open tag of this kind, even if others were opened after it: in
    // "<b><i>x</b>y</i>" the y is still italic. With none open, nothing changes.
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
      if (it->kind == kind) {
        // erase needs a forward iterator; the base of the next reverse position points at the very
        // element `it` stands on.
        open_.erase(std::next(it).base());
        return;
      }
    }
  }
  text_run styled(std::string text) const {
    text_run run{std::move(text)};
    // Goes from the outermost tag to the innermost, so the inner of two nested colours or sizes
    // wins.
    for (auto& t : open_) {
      switch (t.kind) {
        case tag_kind::bold: run.bold = true; break;
        case tag_kind::italic: run.italic = true; break;
        case tag_kind::colour: run.colour = t.colour; break;
        case tag_kind::size: run.size = t.size; break;
      }
    }
    return run;
  }

private:
  std::vector<tag> open_;
};

}  // namespace

std::vector<text_run> parse_rich_text(std::string_view source) {
  std::vector<text_run> runs;
  style_stack styles;
  std::string pending;
  // Ends the pending text with the style now in force, so it has to run before a tag changes the
  // stack.
  auto flush = [&] {
    if (pending.empty()) return;
    auto run = styles.styled(std::move(pending));
    // A moved-from string has no promised content; clearing it makes it ready for the next
    // stretch.
    pending.clear();
    if (!runs.empty()) {
      auto& last = runs.back();
      // Neighbours of the same style become one run: "a<b></b>c" gives the single run "ac".
      if (last.colour == run.colour && last.size == run.size && last.bold == run.bold && last.italic == run.italic) {
        last.text += run.text;
        return;
      }
    }
    runs.push_back(std::move(run));
  };
  // The text between two tags goes into the run a stretch at a time.
  std::size_t plain_from = 0;
  std::size_t i = 0;
  while (i < source.size()) {
    const std::size_t open = source.find('<', i);
    if (open == std::string_view::npos) break;
    if (auto t = read_tag(source, open)) {
      pending.append(source.substr(plain_from, open - plain_from));
      flush();
      if (t->closing) {
        styles.close(t->kind);
      } else {
        styles.open(*t);
      }
      i = open + t->length;
      plain_from = i;
      continue;
    }
    // Only the search moves past this '<'; plain_from stays, so the character is copied with the
    // text around it, as in "1 < 2".
    i = open + 1;
  }
  // Takes what follows the last tag, or the whole source if there was none. Tags still open here
  // apply up to the end.
  pending.append(source.substr(plain_from));
  flush();
  return runs;
}

std::string strip_rich_text(std::string_view source) {
  std::string plain;
  for (auto& run : parse_rich_text(source)) plain += run.text;
  return plain;
}

}  // namespace front
