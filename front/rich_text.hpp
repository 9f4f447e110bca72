#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace front {

// One stretch of a label that shares a style: the page draws each as a span.
// A colour is always "#rrggbb" or "#rrggbbaa" (named colours are turned into hex here), so the
// page never has to trust a colour it did not get in that form.
struct text_run {
  std::string text;
  std::optional<std::string> colour;
  std::optional<int> size;
  bool bold = false;
  bool italic = false;
  bool operator==(const text_run&) const = default;
};

// Splits a label's rich text into styled runs. The tags <b>, <i>, <color=...> and <size=N> (a space
// after '=' is tolerated, as the texts of the game have it) and their closing tags are read; any
// other '<' is plain text that the page shows as it stands. A closing tag ends the latest open tag
// of its kind; a tag never closed lasts to the end.
std::vector<text_run> parse_rich_text(std::string_view source);

// The text a player reads: the runs' texts joined, tags gone.
std::string strip_rich_text(std::string_view source);

}  // namespace front
