#pragma once

namespace game {

// The options of one hit, made by whoever strikes and handed down both damage steps.
struct pain_info {
  // The share of the target's defence that the hit meets; gear and skills may lower it.
  float remove_defense = 1.0f;
  // True damage meets no defence at all.
  bool is_true_pain = false;
};

}  // namespace game
