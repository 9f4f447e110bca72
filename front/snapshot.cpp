#include "front/snapshot.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/audio_source.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "front/rich_text.hpp"

namespace front {
namespace {

using nlohmann::json;

// A float as the shortest decimal that reads back as the same float, so that 0.3f shows as 0.3
// and not as the double nearest to it. Not-a-number and infinities become 0: JSON has neither.
json number(float value) {
  if (!std::isfinite(value)) return 0;
  std::array<char, 32> digits{};
  auto [end, failure] = std::to_chars(digits.data(), digits.data() + digits.size() - 1, value);
  if (failure != std::errc()) return static_cast<double>(value);
  *end = '\0';
  return std::strtod(digits.data(), nullptr);
}

std::string hex_colour(const engine::color& c) {
  auto channel = [](float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f));
  };
  std::array<char, 10> out{};
  std::snprintf(out.data(), out.size(), "#%02x%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b), channel(c.a));
  return out.data();
}

const char* alignment_name(engine::text_alignment a) {
  using engine::text_alignment;
  switch (a) {
    case text_alignment::upper_left: return "upper_left";
    case text_alignment::upper_center: return "upper_center";
    case text_alignment::upper_right: return "upper_right";
    case text_alignment::middle_left: return "middle_left";
    case text_alignment::middle_center: return "middle_center";
    case text_alignment::middle_right: return "middle_right";
    case text_alignment::lower_left: return "lower_left";
    case text_alignment::lower_center: return "lower_center";
    case text_alignment::lower_right: return "lower_right";
  }
  return "upper_left";
}

const char* direction_name(engine::slider_direction d) {
  using engine::slider_direction;
  switch (d) {
    case slider_direction::left_to_right: return "left_to_right";
    case slider_direction::right_to_left: return "right_to_left";
    case slider_direction::bottom_to_top: return "bottom_to_top";
    case slider_direction::top_to_bottom: return "top_to_bottom";
  }
  return "left_to_right";
}

const char* arrange_name(engine::layout::kind k) {
  using kind = engine::layout::kind;
  switch (k) {
    case kind::column: return "column";
    case kind::row: return "row";
    case kind::grid: return "grid";
    case kind::overlay: return "overlay";
    case kind::scrolling: return "scrolling";
  }
  return "column";
}

const char* anchor_name(engine::layout::anchor a) {
  using anchor = engine::layout::anchor;
  switch (a) {
    case anchor::fill: return "fill";
    case anchor::upper_left: return "upper_left";
    case anchor::upper_center: return "upper_center";
    case anchor::upper_right: return "upper_right";
    case anchor::middle_left: return "middle_left";
    case anchor::middle_center: return "middle_center";
    case anchor::middle_right: return "middle_right";
    case anchor::lower_left: return "lower_left";
    case anchor::lower_center: return "lower_center";
    case anchor::lower_right: return "lower_right";
  }
  return "fill";
}

json runs_of(const engine::text& label) {
  json runs = json::array();
  if (!label.rich_text) {
    if (!label.value.empty()) runs.push_back({{"text", label.value}});
    return runs;
  }
  for (auto& run : parse_rich_text(label.value)) {
    json item{{"text", run.text}};
    if (run.colour) item["color"] = *run.colour;
    if (run.size) item["size"] = *run.size;
    if (run.bold) item["bold"] = true;
    if (run.italic) item["italic"] = true;
    runs.push_back(std::move(item));
  }
  return runs;
}

// The first enabled component of a control class on an object; disabled ones draw nothing.
template <class T>
std::shared_ptr<T> control(const engine::game_object& node) {
  for (auto& c : node.components()) {
    if (auto typed = std::dynamic_pointer_cast<T>(c.lock()); typed && typed->enabled()) return typed;
  }
  return nullptr;
}

void add_controls(const engine::game_object& node, json& out) {
  if (auto t = control<engine::text>(node)) {
    out["text"] = {{"value", t->value},     {"runs", runs_of(*t)},
                   {"size", t->font_size},  {"align", alignment_name(t->alignment)},
                   {"color", hex_colour(t->colour)}};
  }
  if (auto i = control<engine::image>(node)) {
    out["image"] = {{"sprite", i->sprite}, {"color", hex_colour(i->colour)}, {"fill", number(i->fill_amount)}};
  }
  if (auto b = control<engine::button>(node)) out["button"] = {{"interactable", b->interactable}};
  if (auto t = control<engine::toggle>(node)) out["toggle"] = {{"on", t->is_on()}, {"interactable", t->interactable}};
  if (auto s = control<engine::slider>(node)) {
    out["slider"] = {{"min", number(s->min_value)},        {"max", number(s->max_value)},
                     {"value", number(s->value())},        {"whole", s->whole_numbers},
                     {"direction", direction_name(s->direction)}, {"interactable", s->interactable}};
  }
  if (auto s = control<engine::scrollbar>(node)) {
    out["scrollbar"] = {{"value", number(s->value())}, {"size", number(s->size)},
                        {"direction", direction_name(s->direction)}, {"interactable", s->interactable}};
  }
  if (auto v = control<engine::scroll_view>(node)) {
    auto content = v->content.lock();
    out["scroll_view"] = {{"position", number(v->vertical_normalized_position())},
                          {"vertical", v->vertical},
                          {"horizontal", v->horizontal},
                          {"content", content ? json(content->id()) : json()}};
  }
  if (auto f = control<engine::input_field>(node)) {
    out["input"] = {{"text", f->text()}, {"placeholder", f->placeholder},
                    {"limit", f->character_limit}, {"interactable", f->interactable}};
  }
  if (auto d = control<engine::dropdown>(node)) {
    json options = json::array();
    for (auto& option : d->options) options.push_back(strip_rich_text(option));
    out["dropdown"] = {{"options", std::move(options)}, {"value", d->value()}, {"interactable", d->interactable}};
  }
  if (auto a = control<engine::audio_source>(node)) {
    out["audio"] = {{"clip", a->clip}, {"loop", a->loop}, {"volume", number(a->volume)},
                    {"playing", a->is_playing()}, {"plays", a->play_count()}};
  }
  if (auto l = control<engine::layout>(node)) {
    out["layout"] = {{"arrange", arrange_name(l->arrange)}, {"columns", l->columns},
                     {"spacing", number(l->spacing)},       {"width", number(l->width)},
                     {"height", number(l->height)},         {"place", anchor_name(l->place)},
                     {"offset_x", number(l->offset_x)},     {"offset_y", number(l->offset_y)}};
  }
}

json describe(const engine::game_object& node) {
  json out{{"id", node.id()}, {"name", node.name}};
  add_controls(node, out);
  json children = json::array();
  for (auto& child : node.children()) {
    auto alive = child.lock();
    if (alive && alive->active_self()) children.push_back(describe(*alive));
  }
  out["children"] = std::move(children);
  return out;
}

}  // namespace

nlohmann::json build_snapshot(const engine::runtime& rt) {
  json roots = json::array();
  for (auto& root : rt.roots()) {
    auto alive = root.lock();
    if (alive && alive->active_in_hierarchy()) roots.push_back(describe(*alive));
  }
  return {{"scene", rt.scene_name()}, {"roots", std::move(roots)}};
}

}  // namespace front
