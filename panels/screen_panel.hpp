#pragma once

#include <stdexcept>
#include <string>

#include "engine/component.hpp"
#include "engine/errors.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/ui/button.hpp"
#include "life/game_base_ui.hpp"

namespace game {

// One panel of the game screen (or a small group of panels that open each other): a component on
// the game canvas beside the controller, holding its controls, its selection state and its
// handlers. The panel list adds it when the scene is built; the scene then asks it to build what
// it puts into the main view and, later, what it puts on the canvas. It adds its listeners to the
// controller's hooks in `awake` and binds its controls in `start`.
class screen_panel : public engine::component {
public:
  // What the panel puts into the main view, the column of the main screen.
  virtual void build_in_view(engine::game_object& view) { (void)view; }
  // What the panel puts on the canvas, above the main screen.
  virtual void build_on_canvas(engine::game_object& canvas) { (void)canvas; }

  // The controller of the screen, on the same object.
  game_base_ui& ui() const;
};

// The panel of kind T of a game screen; throws when the screen has none.
template <class T>
T& panel_of(const game_base_ui& ui) {
  const auto found = ui.object().get_component<T>();
  if (!found) throw std::runtime_error("the game screen has no panel " + engine::type_name(typeid(T)));
  return found.get();
}

// Binds a button's click to a handler of a panel, which is called while the panel lives.
template <class T>
void bind_click(const engine::ref<engine::button>& control, const engine::ref<T>& panel, void (T::*handler)()) {
  control->on_click.add_listener([panel, handler] { (panel.get().*handler)(); });
}

}  // namespace game
