#pragma once

#include <string>

#include "engine/log.hpp"

namespace game {

// The text of the error panel for one caught error: an apology for players, a hint to reload in a
// test build, and in a test build with `is_test_bug` the message and where it happened, so that a
// tester's screenshot tells the developer where to look.
std::string bug_report_text(bool test_build, bool is_test_bug, const engine::log_entry& entry);

}  // namespace game
