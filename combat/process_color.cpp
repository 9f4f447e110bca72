/*
 * Colours pieces of battle text by putting them between an opening colour tag and a shared closing
 * one, so callers can join the results into longer lines.
 */
#include "combat/process_color.hpp"

namespace game {

namespace {

// The text goes in as it stands, so an empty string still yields a pair of tags.
std::string wrap(const char* open, const std::string& s) { return open + s + "</color>"; }

}  // namespace

std::string process_color::red(const std::string& s) { return wrap("<color=#e48572>", s); }
std::string process_color::green(const std::string& s) { return wrap("<color=#6cc96e>", s); }
std::string process_color::grey(const std::string& s) { return wrap("<color=#909090>", s); }

std::string process_color::purple(const std::string& s, element e) {
  switch (e) {
    case element::gold: return wrap("<color=#cbbb4b>", s);
    case element::wood: return wrap("<color=#8fd688>", s);
    case element::water: return wrap("<color=#8bbbc5>", s);
    case element::fire: return wrap("<color=#d85252>", s);
    case element::ground: return wrap("<color=#52403f>", s);
    case element::poison: return wrap("<color=#ee7cfa>", s);
    case element::wind: return wrap("<color=#9dc8be>", s);
    default: return s;
  }
}

}  // namespace game
