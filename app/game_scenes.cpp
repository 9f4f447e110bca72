#include "app/game_scenes.hpp"

#include "engine/game_object.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"

// Until the game's own screens are in, the program opens on a notice that says so.
void register_game_scenes(engine::runtime& rt) {
  rt.register_scene(0, "title", [] {
    auto canvas = engine::game_object::create("canvas");
    auto hint = canvas->add_component<engine::layout>();
    hint->spacing = 16;
    auto title = canvas->add_child("title")->add_component<engine::text>();
    title->value = "lifesim";
    title->font_size = 32;
    title->alignment = engine::text_alignment::middle_center;
    auto notice = canvas->add_child("notice")->add_component<engine::text>();
    notice->value = "游戏的各个画面仍在修建之中。";
    notice->font_size = 16;
    notice->alignment = engine::text_alignment::middle_center;
  });
}
