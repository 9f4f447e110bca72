/*
 * Turns an event text into the one the player reads, by a chain of literal replacements. Each step
 * works on the result of the one before, so a filled-in name is itself open to the later
 * replacements. The softened phrases and the changed place names apply only under their own
 * conditions.
 */
#include "life/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "shell/main_manager.hpp"
#include "world/catalogue.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/text_format.hpp"

namespace game {

namespace {

// The softer phrases of the content-reduced mode, replaced after the placeholders.
std::string soften(std::string s) {
  s = replace_all(s, "一命", "口口");
  s = replace_all(s, "抹除", "口口");
  s = replace_all(s, "直到有一天你舔的对象把你卖了你还在帮他/她数钱。在别人把你拉走那一刻你才顿然醒悟。",
                  "直到有一天你被深深地伤害后你才顿然醒悟。");
  s = replace_all(s, "她的额头上有一个血红的伤口,看起来应该是刚刚防止自己受辱触柱自尽了。", "她的额头上有一个血红的伤口。");
  // No event need be open here, hence the null test before the id is read.
  if (event_system::now_event && event_system::now_event->id == ids::event::quanda_jiaoti) {
    s = replace_all(s, "对你们拳打脚踢", "攻击你们");
  }
  return replace_all(s, "你悄悄地逃离你的买家那里,从此以后你决定变成一只复仇的舔狗！", "从此以后你决定变成一只复仇的舔狗！");
}

}  // namespace

std::string event_system::noun_replace(const std::string& s, const player& p, const special_value& sp) {
  const bool cut_text = main_manager::find().is_cut_text;
  std::string text = s;
  if (cut_text) {
    // Has to come before the name is filled in, because the phrase is matched with its
    // placeholders intact.
    text = replace_all(text, "你觉得#enemy_name#已经没有活着的必要了,于是你终结了#enemy_name#的生命。", "你口口了#enemy_name#");
  }
  text = replace_all(text, "#enemy_name#", game_base_ui::instance->enemy_name);
  text = replace_all(text, "综合实力", p.get_power_name());
  text = replace_all(text, "#zhou_name#", sp.now_zhou_name);
  if (cut_text) text = soften(text);
  if (p.has_deskill(ids::deskill::qianqiu_chushen)) {
    text = replace_all(text, "九罗", "千丘");
    text = replace_all(text, "山海司本部", "山海司分部");
  }
  return text;
}

}  // namespace game
