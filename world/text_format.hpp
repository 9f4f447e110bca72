#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Fills a composite format: every "{N}" becomes the N-th argument; other text stays as it is.
std::string compose(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// The general text of a float as the game prints numbers: up to 7 significant digits, no
// trailing zeros (0.5, 1, 1.5).
std::string general_float_text(float value);

// The F0 text of a float as the game prints a rounded number: the nearest whole number, halves
// away from zero (2.5 gives 3, -2.5 gives -3).
std::string f0_text(float value);

// The fixed-point text of a float with that many decimals (F1, F2), halves away from zero.
std::string fixed_text(float value, int decimals);

// Every occurrence of `from` replaced by `to`, scanning left to right over the original text.
std::string replace_all(std::string text, std::string_view from, std::string_view to);

// A text that may be null, read as the empty text while it is.
std::string or_empty(const std::optional<std::string>& text);

// The parts joined with the separator between them.
std::string join(const std::vector<std::string>& parts, std::string_view separator);

// The Unicode characters of a UTF-8 text, each as its own UTF-8 piece; rules that count or cut
// characters count these. A byte that starts no valid sequence counts as one character.
std::vector<std::string> code_points(std::string_view text);

}  // namespace game
