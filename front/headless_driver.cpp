#include "front/headless_driver.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/app.hpp"
#include "front/input_decoder.hpp"
#include "front/json_text.hpp"
#include "front/shown_controls.hpp"
#include "front/snapshot.hpp"

namespace front {
namespace {

using nlohmann::json;
using kind = engine::input_event::kind;

// One day of game time at most per command: more is a mistake in a script, not a wish.
constexpr double longest_advance_seconds = 86'400;
constexpr std::int64_t most_frames = 5'184'000;
// A command line longer than this is not something a script meant to send.
constexpr std::size_t longest_command_line = 1024 * 1024;

// The reason a command could not be done; the driver answers it and goes on. The words are kept
// whole, a NUL in a name the command gave included.
struct command_error : std::exception {
  explicit command_error(std::string why) : words(std::move(why)) {}
  const char* what() const noexcept override { return "command error"; }
  std::string words;
};

json failed(const std::string& why) { return {{"ok", false}, {"error", why}}; }

const json& member(const json& command, const char* name) {
  auto found = command.find(name);
  if (found == command.end()) throw command_error(std::string("missing \"") + name + "\"");
  return *found;
}

// Which of "text", "name" and "id" picks the control; exactly one of them must be there.
const char* selector_of(const json& command, bool text_allowed) {
  const char* chosen = nullptr;
  int count = 0;
  for (const char* key : {"text", "name", "id"}) {
    if (command.contains(key)) {
      chosen = key;
      ++count;
    }
  }
  if (count != 1 || (!text_allowed && std::string_view(chosen) == "text")) {
    throw command_error(text_allowed ? "name the control with one of \"text\", \"name\" or \"id\""
                                     : "name the control with one of \"name\" or \"id\"");
  }
  return chosen;
}

std::uint64_t id_member(const json& command) {
  auto& id = member(command, "id");
  if (!id.is_number_unsigned()) throw command_error("\"id\" is an object id, a whole number");
  return id.get<std::uint64_t>();
}

// The id of the first shown button that `wanted` picks and that no blocking panel covers, else
// of the first covered one (which the input check then refuses, saying so); nothing if none.
template <class Wanted>
std::optional<std::uint64_t> pick_button(const engine::runtime& rt, Wanted wanted) {
  std::optional<std::uint64_t> covered;
  for (auto& b : shown_buttons(rt)) {
    if (!wanted(b)) continue;
    if (!b.covered) return b.id;
    if (!covered) covered = b.id;
  }
  return covered;
}

std::string string_member(const json& command, const char* name) {
  auto& value = member(command, name);
  if (!value.is_string()) throw command_error(std::string("\"") + name + "\" is a string");
  return value.get<std::string>();
}

// The first shown object of that name that has any control a person can set.
engine::ref<engine::game_object> first_settable(const engine::runtime& rt, const std::string& name) {
  engine::ref<engine::game_object> found;
  rt.walk_all([&](const engine::game_object& node) {
    if (!node.active_in_hierarchy()) return engine::game_object::walk_step::skip_children;
    if (node.name == name && (node.get_component<engine::toggle>() || node.get_component<engine::slider>() ||
                              node.get_component<engine::scrollbar>() || node.get_component<engine::input_field>() ||
                              node.get_component<engine::dropdown>() || node.get_component<engine::scroll_view>())) {
      found = rt.find_by_id(node.id());
      return engine::game_object::walk_step::stop;
    }
    return engine::game_object::walk_step::go_on;
  });
  return found;
}

// The input that sets the control on `node` to `value`, as the page would send it, read by the
// page's own decoder: a value of the wrong type gets the words the page's socket would get.
engine::input_event setting_input(const engine::game_object& node, const json& value) {
  json message = {{"id", node.id()}, {"value", value}};
  if (node.get_component<engine::toggle>()) {
    message["kind"] = "toggle";
  } else if (node.get_component<engine::slider>() || node.get_component<engine::scrollbar>()) {
    message["kind"] = "slide";
  } else if (node.get_component<engine::input_field>()) {
    message = {{"kind", "text"}, {"id", node.id()}, {"text", value}};
  } else if (auto list = node.get_component<engine::dropdown>()) {
    message["kind"] = "choice";
    // The driver may also name an option by its caption.
    if (value.is_string()) {
      auto& options = list->options;
      auto found = std::find(options.begin(), options.end(), value.get<std::string>());
      if (found == options.end()) throw command_error("the drop-down has no option '" + value.get<std::string>() + "'");
      message["value"] = static_cast<std::uint64_t>(found - options.begin());
    } else if (value.is_number_unsigned() && value.get<std::uint64_t>() >= list->options.size()) {
      throw command_error("a drop-down's value is an option's index or caption");
    }
  } else if (node.get_component<engine::scroll_view>()) {
    message["kind"] = "scroll";
  } else {
    throw command_error("not a control that can be set: " + node.path());
  }
  auto decoded = decode_input_object(message);
  if (!decoded.event) throw command_error(decoded.error);
  return *decoded.event;
}

// Reads one line of at most `limit` bytes into `line`. A longer line is cut off once the limit is
// passed, so no more than that is held, and reported as too long; the rest of it is left in the
// stream for skip_rest_of_line.
enum class line_read { line, too_long, end };
line_read read_bounded_line(std::istream& in, std::string& line, std::size_t limit) {
  line.clear();
  auto* source = in.rdbuf();
  for (;;) {
    auto next = source->sbumpc();
    if (next == std::char_traits<char>::eof()) return line.empty() ? line_read::end : line_read::line;
    if (next == '\n') return line_read::line;
    if (line.size() == limit) return line_read::too_long;
    line.push_back(static_cast<char>(next));
  }
}

void skip_rest_of_line(std::istream& in) {
  auto* source = in.rdbuf();
  for (auto next = source->sbumpc(); next != std::char_traits<char>::eof() && next != '\n'; next = source->sbumpc()) {
  }
}

}  // namespace

headless_driver::headless_driver(engine::runtime& rt) : rt_(rt) {}

void headless_driver::run(std::istream& in, std::ostream& out) {
  std::string line;
  engine::app::reset_quit();
  while (!finished_) {
    auto read = read_bounded_line(in, line, longest_command_line);
    if (read == line_read::end) break;
    if (read == line_read::too_long) {
      out << json_text(too_long()) << '\n' << std::flush;
      skip_rest_of_line(in);
      continue;
    }
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    out << answer_text(line) << '\n' << std::flush;
    // The game itself may end the session, as its quit controls end the page's.
    if (engine::app::quit_requested()) finished_ = true;
  }
}

json headless_driver::too_long() {
  return failed("command line too long: at most " + std::to_string(longest_command_line) + " bytes");
}

json headless_driver::answer(std::string_view line) {
  if (line.size() > longest_command_line) return too_long();
  json command = json::parse(line.begin(), line.end(), nullptr, false);
  if (command.is_discarded()) return failed("not a JSON line");
  if (!command.is_object()) return failed("a command is a JSON object");
  auto name = command.find("cmd");
  if (name == command.end() || !name->is_string()) return failed("a command needs \"cmd\", a string");
  try {
    return run_command(name->get<std::string>(), command);
  } catch (const command_error& e) {
    return failed(e.words);
  } catch (const std::exception& e) {
    return failed(std::string("command failed: ") + e.what());
  }
}

std::string headless_driver::answer_text(std::string_view line) {
  if (line.size() <= longest_command_line) {
    const json command = json::parse(line.begin(), line.end(), nullptr, false);
    if (command.is_object()) {
      const auto name = command.find("cmd");
      if (name != command.end() && name->is_string() && name->get_ref<const std::string&>() == "tree") return tree_text();
    }
  }
  return json_text(answer(line));
}

json headless_driver::run_command(const std::string& name, const json& command) {
  if (name == "frames") return run_frames(command);
  if (name == "advance") return run_advance(command);
  if (name == "tree") return tree();
  if (name == "texts") return texts();
  if (name == "buttons") return buttons();
  if (name == "click") return press_button(kind::click, command);
  if (name == "press") return press_button(kind::press, command);
  if (name == "release") return press_button(kind::release, command);
  if (name == "set") return set_control(command);
  if (name == "log") return log_lines();
  if (name == "quit") {
    finished_ = true;
    return {{"ok", true}};
  }
  return failed("unknown command: " + name);
}

json headless_driver::run_frames(const json& command) {
  auto& n = member(command, "n");
  if (!n.is_number_unsigned() || n.get<std::uint64_t>() > static_cast<std::uint64_t>(most_frames)) {
    throw command_error("\"n\" is a whole number of frames from 0 to " + std::to_string(most_frames));
  }
  rt_.frames(static_cast<int>(n.get<std::uint64_t>()));
  return {{"ok", true}, {"frame", rt_.frame_count()}, {"time", rt_.time()}};
}

json headless_driver::run_advance(const json& command) {
  auto& seconds = member(command, "seconds");
  if (!seconds.is_number() || !std::isfinite(seconds.get<double>()) || seconds.get<double>() < 0 ||
      seconds.get<double>() > longest_advance_seconds) {
    throw command_error("\"seconds\" is a number from 0 to " + std::to_string(static_cast<int>(longest_advance_seconds)));
  }
  rt_.advance(seconds.get<double>());
  return {{"ok", true}, {"frame", rt_.frame_count()}, {"time", rt_.time()}};
}

json headless_driver::tree() {
  auto text = snapshot_text(rt_);
  auto snapshot = json::parse(text);
  auto version = snapshots_.publish(std::move(text));
  return {{"ok", true}, {"version", version}, {"snapshot", std::move(snapshot)}};
}

// The members in the order the JSON library writes an object's (by name), so the line is the one
// the answer would give.
std::string headless_driver::tree_text() {
  auto text = snapshot_text(rt_);
  std::string line;
  line.reserve(text.size() + 48);
  line += R"({"ok":true,"snapshot":)";
  line += text;
  auto version = snapshots_.publish(std::move(text));
  line += R"(,"version":)";
  line += std::to_string(version);
  line += '}';
  return line;
}

json headless_driver::texts() const { return {{"ok", true}, {"texts", shown_texts(rt_)}}; }

json headless_driver::buttons() const {
  json list = json::array();
  for (auto& b : shown_buttons(rt_)) {
    if (!b.covered) list.push_back({{"id", b.id}, {"name", b.name}, {"caption", b.caption}});
  }
  return {{"ok", true}, {"buttons", std::move(list)}};
}

json headless_driver::press_button(kind what, const json& command) {
  std::string selector = selector_of(command, true);
  engine::input_event event{what};
  if (selector == "id") {
    event.target = id_member(command);
  } else if (selector == "name") {
    auto name = string_member(command, "name");
    if (auto found = pick_button(rt_, [&](const shown_button& b) { return b.name == name; })) {
      event.target = *found;
    } else if (auto other = first_shown_with<engine::button>(rt_, name)) {
      event.target = other->id();  // disabled or locked: the check says which
    } else {
      throw command_error("no shown button named '" + name + "'");
    }
  } else {
    auto caption = string_member(command, "text");
    auto found = pick_button(rt_, [&](const shown_button& b) { return b.caption == caption; });
    if (!found) throw command_error("no shown interactable button says '" + caption + "'");
    event.target = *found;
  }
  json message = {{"kind", engine::input_kind_name(what)}, {"id", event.target}};
  auto decoded = decode_input_object(message);
  if (!decoded.event) throw command_error(decoded.error);
  return apply(std::move(*decoded.event));
}

json headless_driver::set_control(const json& command) {
  std::string selector = selector_of(command, false);
  auto& value = member(command, "value");
  engine::ref<engine::game_object> target;
  if (selector == "id") {
    auto id = id_member(command);
    target = rt_.find_by_id(id);
    if (!target) throw command_error("no such control: " + std::to_string(id));
  } else {
    auto name = string_member(command, "name");
    target = first_settable(rt_, name);
    if (!target) throw command_error("no shown control named '" + name + "' that can be set");
  }
  return apply(setting_input(*target, value));
}

json headless_driver::log_lines() {
  json lines = json::array();
  for (auto& entry : log_.take()) {
    lines.push_back({{"kind", engine::log_kind_name(entry.kind)}, {"text", entry.text}, {"context", entry.context}});
  }
  return {{"ok", true}, {"lines", std::move(lines)}};
}

json headless_driver::apply(engine::input_event event) {
  // The loop checks again when it applies the input; checking first spares a frame for an input
  // that cannot be applied.
  if (auto problem = rt_.check_input(event)) throw command_error(*problem);
  auto target = event.target;
  std::optional<std::string> outcome;
  bool answered = false;
  rt_.post_input(std::move(event), [&](const std::optional<std::string>& problem) {
    outcome = problem;
    answered = true;
  });
  rt_.frames(1);
  if (!answered) throw command_error("the input was not applied in its frame");
  if (outcome) throw command_error(*outcome);
  return {{"ok", true}, {"id", target}};
}

}  // namespace front
