#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/runtime.hpp"
#include "front/log_recorder.hpp"
#include "front/snapshot_store.hpp"

namespace front {

// Plays the game without a browser: one JSON command a line in, one JSON answer a line out, on a
// manual clock, so no frame runs unless a command asks for it. It speaks the page's vocabulary:
// the same snapshot, the same input events, checked as the loop would check them.
//
// Commands: frames, advance, tree, texts, buttons, click, set, press, release, log, quit. Every
// answer has "ok"; a failed one says why in "error", and the driver goes on with the next line.
// Only the top layer acts: "buttons" lists the buttons no blocking panel covers, and a click on a
// covered one is refused. A line longer than 1 MiB is refused once that much is read. The session
// ends at "quit", at the end of the input, or after the frame in which the game asked to quit.
class headless_driver {
public:
  explicit headless_driver(engine::runtime& rt);

  // Answers every line of `in` on `out` until "quit" or the end of the input.
  void run(std::istream& in, std::ostream& out);
  // The answer to one command line.
  nlohmann::json answer(std::string_view line);
  // The same answer as the line the driver writes. A tree's snapshot goes into it as the text
  // the snapshot is made as, not read back and written again.
  std::string answer_text(std::string_view line);
  // True once "quit" was asked.
  bool finished() const { return finished_; }

private:
  nlohmann::json run_command(const std::string& name, const nlohmann::json& command);
  nlohmann::json run_frames(const nlohmann::json& command);
  nlohmann::json run_advance(const nlohmann::json& command);
  nlohmann::json tree();
  std::string tree_text();
  nlohmann::json texts() const;
  nlohmann::json buttons() const;
  nlohmann::json press_button(engine::input_event::kind what, const nlohmann::json& command);
  nlohmann::json set_control(const nlohmann::json& command);
  nlohmann::json log_lines();
  static nlohmann::json too_long();
  // Checks the input as the loop would, posts it and runs the frame that applies it.
  nlohmann::json apply(engine::input_event event);

  engine::runtime& rt_;
  snapshot_store snapshots_;
  log_recorder log_;
  bool finished_ = false;
};

}  // namespace front
