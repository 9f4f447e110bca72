// The headless driver's command line under libFuzzer, against the controls test scene. Every
// line gets one answer: a single line of JSON, an object whose "ok" is true or false, with an
// "error" string when false; the answer text reads back and writes again into the same text.
// Commands that run long by design (many frames, a long advance) are left out: they are the
// driver's to refuse beyond a day of game time, not a fault.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/app.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "front/headless_driver.hpp"
#include "front/test_scene.hpp"

namespace {

using nlohmann::json;

[[noreturn]] void fault(const std::string& what) {
  std::fprintf(stderr, "driver line fault: %s\n", what.c_str());
  std::abort();
}

struct session {
  engine::runtime rt;
  front::headless_driver driver{rt};
  session() {
    front::register_test_scene(rt);
    rt.start(0);
  }
};

std::unique_ptr<session> current;

// True for a command whose run takes more than a moment.
bool runs_long(std::string_view line) {
  json command = json::parse(line.begin(), line.end(), nullptr, false);
  if (!command.is_object()) return false;
  for (const char* key : {"n", "seconds"}) {
    auto found = command.find(key);
    if (found != command.end() && found->is_number() && found->get<double>() > 60) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::set_echo(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  if (line.find('\n') != std::string_view::npos) return -1;  // the driver reads one line at a time
  if (runs_long(line)) return -1;
  // A fresh scene now and then, and after the session ended, so that the scene's state stays small.
  static int answered = 0;
  if (!current || current->driver.finished() || engine::app::quit_requested() || ++answered % 500 == 0) {
    current.reset();
    engine::app::reset_quit();
    current = std::make_unique<session>();
    // The session goes before the engine's own statics that it was registered with (the log's
    // subscribers are made with the first session, so they are destroyed after this runs).
    static const bool cleared_at_exit = [] { return std::atexit([] { current.reset(); }) == 0; }();
    (void)cleared_at_exit;
  }
  std::string text;
  try {
    text = current->driver.answer_text(line);
  } catch (const std::exception& error) {
    fault(std::string("a line threw instead of being answered: ") + error.what());
  }
  if (text.find('\n') != std::string::npos) fault("the answer is more than one line: " + text);
  json answer = json::parse(text, nullptr, false);
  if (!answer.is_object()) fault("the answer is not a JSON object: " + text);
  auto ok = answer.find("ok");
  if (ok == answer.end() || !ok->is_boolean()) fault("the answer has no \"ok\": " + text);
  if (!ok->get<bool>()) {
    auto error = answer.find("error");
    if (error == answer.end() || !error->is_string()) fault("a refusal says no \"error\": " + text);
  }
  const std::string again = answer.dump();
  if (json::parse(again) != answer) fault("the answer does not read back as itself: " + text);
  return 0;
}
