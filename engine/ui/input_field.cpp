#include "engine/ui/input_field.hpp"

namespace engine {

std::string input_field::limited(const std::string& value) const {
  if (character_limit <= 0) return value;
  int count = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A byte that does not continue a UTF-8 sequence starts a character.
    if ((static_cast<unsigned char>(value[i]) & 0xC0) != 0x80) {
      if (count == character_limit) return value.substr(0, i);
      ++count;
    }
  }
  return value;
}

void input_field::set_text(const std::string& value) {
  std::string next = limited(value);
  if (next == text_) return;
  text_ = std::move(next);
  on_value_changed.invoke(*this, text_);
}

void input_field::set_text_without_notify(const std::string& value) { text_ = limited(value); }

}  // namespace engine
