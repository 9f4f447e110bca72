/*
 * Turns the shown part of the object tree into one JSON text in a single depth-first walk.
 * snapshot_text opens the document, looks up the top blocking panel and passes each shown root to
 * write_object, which gathers the node's controls, writes them and then calls itself for the
 * children. One cover_state goes by reference through the whole recursion, so the order of the
 * visits decides which controls are marked covered. Which control a component counts as is worked
 * out by casts and remembered per class in a table of the thread, so later snapshots on that
 * thread reuse it.
 */
#include "front/snapshot.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/audio_source.hpp"
#include "engine/class_table.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_blocker.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "front/json_writer.hpp"
#include "front/rich_text.hpp"

namespace front {
namespace {

// "#rrggbbaa".
struct hex_colour {
  explicit hex_colour(const engine::color& c) {
    static constexpr char hex[] = "0123456789abcdef";
    std::size_t at = 0;
    digits.at(at++) = '#';
    for (float channel : {c.r, c.g, c.b, c.a}) {
      // NaN and both infinities become 0, since converting such a value to unsigned is undefined.
      // Finite values are held within 0 to 1: 0.5 gives 127.5, plus 0.5 is 128, written as "80";
      // 1.7 is cut to 1 and gives "ff".
      float clamped = std::isfinite(channel) ? std::fmin(std::fmax(channel, 0.0f), 1.0f) : 0.0f;
      // Rounded half up, as std::lround does for these levels (exact in double, and cheaper).
      auto level = static_cast<unsigned>(static_cast<double>(clamped * 255.0f) + 0.5);
      // The level is at most 255 (255.5 cut down), so each half is below 16 and stays inside the
      // digit table.
      digits.at(at++) = hex[level >> 4];
      digits.at(at++) = hex[level & 0x0F];
    }
  }
  // A view into this object's own array, valid only while the object lives. write_controls makes a
  // temporary and uses the view within the same expression, before the temporary is destroyed.
  std::string_view text() const { return {digits.data(), digits.size()}; }

  // '#' and two digits for each of four channels fill all nine places. There is no terminating
  // null, so text() has to pass the length.
  std::array<char, 9> digits{};
};

// The switch has no default, so a compiler can warn when a new enumerator has no name here. A
// value outside the enumeration reaches the last return and still gives a valid name. The three
// functions below work the same way, each with its own fallback.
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

// An anchor has one choice that a text alignment lacks, fill, and that is also the fallback.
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

// The control class a component is drawn as, if any: the first of them in the order below that
// its class derives from, tried in turn once per class of component (class_table).
enum class control_slot : std::uint8_t {
  none, label, picture, button, toggle, slider, scrollbar, scroll_view, input, dropdown, audio, layout, blocker
};

// The pointer form of dynamic_cast gives null on a mismatch instead of throwing, and it accepts
// classes derived from Control too. Every instantiation has the same signature, which lets
// find_slot keep them in one table.
template <class Control>
bool is_a(const engine::component& c) {
  return dynamic_cast<const Control*>(&c) != nullptr;
}

// The first match wins, so a control class that derives from another one listed here must stand
// before it, or it would be taken for its base. A component that is no control fails all twelve
// casts; the result depends on its class alone, which is why it can be remembered for the next
// component of that class.
control_slot find_slot(const engine::component& c) {
  using test = bool (*)(const engine::component&);
  static constexpr std::pair<test, control_slot> in_order[] = {
      {is_a<engine::text>, control_slot::label},
      {is_a<engine::image>, control_slot::picture},
      {is_a<engine::button>, control_slot::button},
      {is_a<engine::toggle>, control_slot::toggle},
      {is_a<engine::slider>, control_slot::slider},
      {is_a<engine::scrollbar>, control_slot::scrollbar},
      {is_a<engine::scroll_view>, control_slot::scroll_view},
      {is_a<engine::input_field>, control_slot::input},
      {is_a<engine::dropdown>, control_slot::dropdown},
      {is_a<engine::audio_source>, control_slot::audio},
      {is_a<engine::layout>, control_slot::layout},
      {is_a<engine::input_blocker>, control_slot::blocker},
  };
  for (const auto& [derives, slot] : in_order) {
    if (derives(c)) return slot;
  }
  return control_slot::none;
}

// The slots of the classes met so far: one table a thread, which a snapshot takes once.
using slot_table = engine::class_table<control_slot>;

// Being thread_local, the table needs no lock and stays filled between snapshots. The reference
// must not be handed to another thread.
slot_table& known_slots() {
  thread_local slot_table known;
  return known;
}

// The controls an object has: the first enabled component of each class, since a disabled one
// draws nothing. One pass over the components.
struct controls {
  // Each pointer is null when the object has no enabled component of that class. They share
  // ownership, so a control found here stays alive until it has been written.
  std::shared_ptr<engine::text> label;
  std::shared_ptr<engine::image> picture;
  std::shared_ptr<engine::button> button;
  std::shared_ptr<engine::toggle> toggle;
  std::shared_ptr<engine::slider> slider;
  std::shared_ptr<engine::scrollbar> scrollbar;
  std::shared_ptr<engine::scroll_view> scroll_view;
  std::shared_ptr<engine::input_field> input;
  std::shared_ptr<engine::dropdown> dropdown;
  std::shared_ptr<engine::audio_source> audio;
  std::shared_ptr<engine::layout> layout;
  std::shared_ptr<engine::input_blocker> blocker;

  // A control a person can act on: what a blocking panel above it covers.
  bool can_act() const { return button || toggle || slider || scrollbar || scroll_view || input || dropdown; }

  controls(const engine::game_object& node, slot_table& known) {
    node.for_each_component([this, &known](const std::shared_ptr<engine::component>& c) {
      // Tested before a slot is filled, so a disabled component never takes the place of an
      // enabled one: with a disabled text followed by an enabled text, the second becomes the
      // label.
      if (!c->enabled()) return;
      switch (known.of(*c, find_slot)) {
        case control_slot::none: break;
        case control_slot::label: keep(label, c); break;
        case control_slot::picture: keep(picture, c); break;
        case control_slot::button: keep(button, c); break;
        case control_slot::toggle: keep(toggle, c); break;
        case control_slot::slider: keep(slider, c); break;
        case control_slot::scrollbar: keep(scrollbar, c); break;
        case control_slot::scroll_view: keep(scroll_view, c); break;
        case control_slot::input: keep(input, c); break;
        case control_slot::dropdown: keep(dropdown, c); break;
        case control_slot::audio: keep(audio, c); break;
        case control_slot::layout: keep(layout, c); break;
        case control_slot::blocker: keep(blocker, c); break;
      }
    });
  }

private:
  // `c` is of a class that derives from T, as its slot says.
  template <class T>
  static void keep(std::shared_ptr<T>& slot, const std::shared_ptr<engine::component>& c) {
    // The cast checks nothing at run time, so each case of the switch must pair a slot with the
    // field of the same class. A second component of a class already kept is dropped, which keeps
    // the JSON object from getting the same member twice.
    if (!slot) slot = std::static_pointer_cast<T>(c);
  }
};

// Writes the member "runs", so it needs an open object around it. A style is written only when it
// is set, and a reader takes a missing one as unset: the rich text "<b>Hi</b> you" gives "Hi" with
// bold true, then " you" with its text alone.
void write_runs(json_writer& out, const engine::text& label) {
  out.key("runs").begin_array();
  // A text without a tag's '<' is one plain run whether it is rich or not.
  if (!label.rich_text || label.value.find('<') == std::string::npos) {
    // An empty label still gets its "runs" array, with nothing in it, so a reader can loop over it
    // without a test.
    if (!label.value.empty()) out.begin_object().key("text").string(label.value).end_object();
  } else {
    for (auto& run : parse_rich_text(label.value)) {
      out.begin_object().key("text").string(run.text);
      if (run.colour) out.key("color").string(*run.colour);
      if (run.size) out.key("size").number(*run.size);
      if (run.bold) out.key("bold").boolean(true);
      if (run.italic) out.key("italic").boolean(true);
      out.end_object();
    }
  }
  out.end_array();
}

// Adds members to the object that write_object has opened and leaves that object open; each nested
// object must be closed here before the next member starts. The order of members is fixed, so an
// unchanged control gives the same characters each time and snapshot texts can be compared as
// strings.
void write_controls(json_writer& out, const controls& c) {
  if (auto& t = c.label) {
    // The label's text goes out once, as its runs: plain text is one run.
    out.key("text").begin_object();
    write_runs(out, *t);
    out.key("size").number(t->font_size).key("align").string(alignment_name(t->alignment));
    out.key("color").string(hex_colour(t->colour).text()).end_object();
  }
  if (auto& i = c.picture) {
    out.key("image").begin_object().key("sprite").string(i->sprite).key("color").string(hex_colour(i->colour).text());
    out.key("fill").number(i->fill_amount).end_object();
  }
  if (auto& b = c.button) out.key("button").begin_object().key("interactable").boolean(b->interactable).end_object();
  if (auto& t = c.toggle) {
    out.key("toggle").begin_object().key("on").boolean(t->is_on()).key("interactable").boolean(t->interactable);
    out.end_object();
  }
  if (auto& s = c.slider) {
    out.key("slider").begin_object().key("min").number(s->min_value).key("max").number(s->max_value);
    out.key("value").number(s->value()).key("whole").boolean(s->whole_numbers);
    out.key("direction").string(direction_name(s->direction)).key("interactable").boolean(s->interactable);
    out.end_object();
  }
  if (auto& s = c.scrollbar) {
    out.key("scrollbar").begin_object().key("value").number(s->value()).key("size").number(s->size);
    out.key("direction").string(direction_name(s->direction)).key("interactable").boolean(s->interactable);
    out.end_object();
  }
  if (auto& v = c.scroll_view) {
    out.key("scroll_view").begin_object().key("position").number(v->vertical_normalized_position());
    out.key("vertical").boolean(v->vertical).key("horizontal").boolean(v->horizontal).key("content");
    // The key "content" is already out, so both branches must write a value. The view holds its
    // content weakly: when that object is gone the member is null, otherwise it is the id under
    // which the object itself is listed.
    if (auto content = v->content.lock()) {
      out.number(content->id());
    } else {
      out.null();
    }
    out.end_object();
  }
  if (auto& f = c.input) {
    out.key("input").begin_object().key("text").string(f->text()).key("placeholder").string(f->placeholder);
    out.key("limit").number(f->character_limit).key("interactable").boolean(f->interactable).end_object();
  }
  if (auto& d = c.dropdown) {
    out.key("dropdown").begin_object().key("options").begin_array();
    // An option has no runs to carry a style, so its tags are dropped: "<b>x</b>" goes out as "x".
    for (auto& option : d->options) out.string(strip_rich_text(option));
    out.end_array().key("value").number(d->value()).key("interactable").boolean(d->interactable).end_object();
  }
  if (auto& a = c.audio) {
    out.key("audio").begin_object().key("clip").string(a->clip).key("loop").boolean(a->loop);
    out.key("volume").number(a->volume).key("playing").boolean(a->is_playing());
    out.key("plays").number(a->play_count()).end_object();
  }
  if (auto& l = c.layout) {
    out.key("layout").begin_object().key("arrange").string(arrange_name(l->arrange)).key("columns").number(l->columns);
    out.key("spacing").number(l->spacing).key("width").number(l->width).key("height").number(l->height);
    out.key("place").string(anchor_name(l->place)).key("offset_x").number(l->offset_x);
    out.key("offset_y").number(l->offset_y).end_object();
  }
}

// Walks in drawing order: until it reaches the top blocking panel, what it writes is covered.
struct cover_state {
  const engine::game_object* top_blocker = nullptr;
  // Starts true only when there is a blocking panel, and once cleared it stays false for the rest
  // of the walk.
  bool covering = false;
  slot_table& known;
};

void write_object(json_writer& out, const engine::game_object& node, cover_state& cover) {
  // Must come before the node's controls are written, so that the panel's own controls and those
  // below it count as reachable. With a canvas root followed by a blocking popup root, a button in
  // the canvas is covered and one in the popup is not.
  if (&node == cover.top_blocker) cover.covering = false;
  out.begin_object().key("id").number(node.id()).key("name").string(node.name);
  controls found(node, cover.known);
  write_controls(out, found);
  // Written for every enabled blocker, not only for the top one that decides what is covered.
  if (found.blocker) out.key("blocker").boolean(true);
  // One mark serves all the controls of the object. A label or picture alone gets none, as there
  // is nothing to press.
  if (cover.covering && found.can_act()) out.key("covered").boolean(true);
  out.key("children").begin_array();
  node.for_each_child([&](const engine::game_object& child) {
    // The child's own flag is enough: the walk gets here only through shown parents, and
    // snapshot_text has checked the root against the whole hierarchy.
    if (child.active_self()) write_object(out, child, cover);
  });
  out.end_array().end_object();
}

}  // namespace

std::string snapshot_text(const engine::runtime& rt) {
  // One snapshot is about the size of the one before it.
  thread_local std::size_t last_size = 0;
  json_writer out;
  // An eighth more than last time leaves room for growth without a new allocation: after a text of
  // 8000 bytes, 9000 are reserved. The first call on a thread reserves nothing.
  out.reserve(last_size + last_size / 8);
  out.begin_object().key("scene").string(rt.scene_name()).key("roots").begin_array();
  const engine::game_object* top_blocker = engine::top_input_blocker(rt);
  cover_state cover{top_blocker, top_blocker != nullptr, known_slots()};
  for (auto& root : rt.roots()) {
    // Roots are held weakly. One that is already gone is skipped, and the locked pointer keeps the
    // others alive while they are written.
    auto alive = root.lock();
    if (alive && alive->active_in_hierarchy()) write_object(out, *alive, cover);
  }
  out.end_array().end_object();
  // Read before take() gives the text away.
  last_size = out.text().size();
  return out.take();
}

// Parsed from the written text rather than built a second time, so the two forms cannot drift
// apart. It costs a full parse, and nlohmann::json throws if the text is malformed.
nlohmann::json build_snapshot(const engine::runtime& rt) { return nlohmann::json::parse(snapshot_text(rt)); }

}  // namespace front
