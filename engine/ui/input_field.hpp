#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/listeners.hpp"

namespace engine {

// A one-line text input. character_limit counts Unicode characters (0: no limit).
class input_field : public component {
public:
  bool interactable = true;
  int character_limit = 0;
  std::string placeholder;
  listeners<std::string> on_value_changed;
  listeners<std::string> on_end_edit;

  const std::string& text() const { return text_; }
  void set_text(const std::string& value);
  void set_text_without_notify(const std::string& value);
  // The person has finished typing (pressed enter or left the field).
  void end_edit() { on_end_edit.invoke(*this, text_); }

private:
  std::string limited(const std::string& value) const;
  std::string text_;
};

}  // namespace engine
