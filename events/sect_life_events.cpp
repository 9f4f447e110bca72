/*
 * Runs the events of life inside a sect: shops and libraries that build their choices from world
 * lists, the shanhai bureau's salary, missions, posts and training, the fengu offerings, and the
 * jianyi lectures. Handlers read and change the player, the player's team record and the shared
 * special_value, and rewrite or extend the shown text to match. Recurring duties re-arm their own
 * timers, and each checks first for one still waiting, because an event can be shown again. A
 * purchase takes two steps: the shop lists goods that lead to the buying event, which finds the
 * chosen good in now_junxuku.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "combat/enemy_setup.hpp"
#include "engine/random.hpp"
#include "events/effect_steps.hpp"
#include "events/event_effect_families.hpp"
#include "events/hehuan_practice.hpp"
#include "life/event_effect_table.hpp"
#include "life/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "world/checked.hpp"
#include "world/course.hpp"
#include "world/event_acdata.hpp"
#include "world/event_queue_codes.hpp"
#include "world/ids/course.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"
#include "world/ids/fight.hpp"
#include "world/ids/item.hpp"
#include "world/ids/life_skill.hpp"
#include "world/ids/sect_life.hpp"
#include "world/ids/skill.hpp"
#include "world/item.hpp"
#include "world/jingjie.hpp"
#include "world/life_skill.hpp"
#include "world/skill.hpp"
#include "world/team.hpp"
#include "world/text_format.hpp"
#include "world/timing_event.hpp"

// A sect's daily life: the shops, the library and the gu box every sect shares, the bureau's
// salary, missions, posts and training, the fengu offerings, the wangui chores, the jianyi lectures
// and the sword-heart trait's start. The hehuan practice has a file of its own.
namespace game {

namespace {

namespace ev = ids::event;
namespace sl = ids::sect_life;

// The offerings and the training come every five years.
constexpr int sect_duty_years = 5;

game_base_ui& screen() { return game_base_ui::instance.get(); }

bool in_bureau(const player& p) { return p.team.teamtype == team_type::shanhai; }

// Compares kind and id together, since an id alone does not say which kind of item it belongs to.
bool is(const item& good, ids::item_id what) { return good.item_Type == what.kind && good.id == what.id; }

// Whether a season timer still waits to queue event id; a fired one (below 0) does not.
bool has_season_timer(const special_value& sp, int id) {
  // Empty pointers are skipped, and a timer standing at exactly 0 still counts as waiting.
  return std::any_of(sp.season_timing_list.begin(), sp.season_timing_list.end(),
                     [id](const std::shared_ptr<season_timing_event>& t) { return t && t->add_event == id && t->timing >= 0; });
}

// A year timer of the sect's duties, unless one already waits: a continued life shows the event
// again, and a rank change of the fengu sect re-arms the offering itself.
void rearm(special_value& sp, int id) {
  // If the same duty event runs twice, the second call finds the first call's timer and adds
  // nothing, so the five-year cycle stays single.
  if (!effect_steps::has_year_timer(sp, id)) effect_steps::add_year_timer(sp, id, sect_duty_years);
}

// ---- The shop, the library and the gu box.

void bureau_store(event_system& panel, event_talk&) {
  // The two lists run in parallel: label i leads to goto i, so each push to one needs a push to
  // the other. Every good leads to the same viewing event, and the leaving choice comes last, so
  // an empty pool still offers a way out.
  std::vector<std::string> labels;
  std::vector<int> gotos;
  for (const auto& good : checked(panel.sp).team_shop_good_pool) {
    labels.push_back(checked(good)._name());
    gotos.push_back(sl::junxuku_kan);
  }
  labels.emplace_back("结束兑换");
  gotos.push_back(sl::junxuku_likai);
  panel.set_this_event_select(std::move(labels), std::move(gotos));
}

void sect_shop(event_system& panel, event_talk& shown) {
  const player& hero = checked(panel.p);
  shown.info += compose("(你持有贡献:{0})", {std::to_string(hero.team.gongxian)});
  for (const auto& stack : checked(panel.sp).team_shop_good_pool) {
    // This is the pool's own item, not a copy, so the pink rank set below stays on the stock. It
    // is set before replace_danyao_info is called, so that the description is made from the final
    // rank.
    item& good = checked(stack);
    std::string detail;
    if (good.item_Type == item_type::danyao) {
      // The bureau's pills are all of the pink grade.
      if (in_bureau(hero)) good.rank = item_rank::pink;
      detail = good.replace_danyao_info();
    } else {
      detail = or_empty(good.use_info);
    }
    shown.info += compose("\n{0}{1}:{2}贡献", {good._name(), detail, std::to_string(good.gongxian)});
    // Every good leads to the same buying event; which one was picked reaches buy_good only
    // through now_junxuku.
    panel.append_this_event_select(good._name(), sl::duihuan);
  }
  panel.append_this_event_select("结束兑换", sl::shangdian_likai);
}

void buy_good(event_system& panel, event_talk& shown) {
  // The shared pointer is copied, which keeps the good alive after now_junxuku is cleared and even
  // after it is erased from the pool.
  special_value& world = checked(panel.sp);
  // Nothing is chosen when the purchase is shown again (a continued life): the record's own text.
  const std::shared_ptr<item> good = world.now_junxuku;
  if (!good) return;
  // Cleared before the price check, so a refused purchase leaves nothing pending either, and
  // running the event again cannot charge twice.
  world.now_junxuku = nullptr;
  player& hero = checked(panel.p);
  // Holding exactly the price is enough: 50 contribution buys a good that costs 50 and leaves 0.
  if (hero.team.gongxian < good->gongxian) {
    shown.info = "贡献不足,无法兑换" + good->_name();
    return;
  }
  shown.info = "兑换" + good->_name() + "成功";
  hero.team.gongxian -= good->gongxian;
  item::add_item_to_bag(hero, *good);
  // The is_huagui flag makes the follow-up event queue only at the first purchase; later copies
  // are sold without it.
  if (is(*good, ids::item::gongfa::ronggui_shu) && !world.is_huagui) {
    world.next_event.push_back(ev::rongguishu_jiesuo);
    world.is_huagui = true;
  }
  // The banner and the sword blank are sold once.
  if (is(*good, ids::item::wupin::zhaohun_fan) || is(*good, ids::item::wupin::xuantie_jianpei)) {
    // Erases by comparing pointers, so it removes the pool entry that is this very object. It
    // works only while now_junxuku shares its pointer with the pool; an equal copy would not
    // match.
    std::erase(world.team_shop_good_pool, good);
  }
}

void gu_box(event_system& panel, event_talk&) {
  player& hero = checked(panel.p);
  // Runs before the loop, so that the choices are built from the bag as it is after the clean-up.
  item::clear_bag_negavite_item(hero.bag);
  for (const auto& stack : hero.bag) {
    // Only insects without the is_xiagu mark are offered. Choosing one leads back to this same
    // event, so the list is rebuilt from the bag each time.
    if (stack->item_Type == item_type::poisonous_insects && !stack->is_xiagu) {
      panel.append_this_event_select(stack->_name(), ev::qingli_guchong);
    }
  }
  panel.append_this_event_select("返回", skip_goto);
}

void sect_library(event_system& panel, event_talk& shown) {
  // Assigned rather than appended, so showing the event again does not repeat the heading.
  shown.info = in_bureau(checked(panel.p)) ? "你来到青渊阁想要学习：" : "你来到藏经阁想要学习：";
  for (const auto& entry : checked(panel.sp).team_library) {
    // The key tells how to read the value: with any key but 0 it is a position in the life skill
    // list, with key 0 it is a skill id. A position beyond the list makes at() throw.
    const std::string name =
        entry.key != 0 ? checked(life_skill::get_life_skill_list().at(static_cast<std::size_t>(entry.value))).name
                       : or_empty(checked(skill::get_skill_by_id(entry.value)).name);
    panel.append_this_event_select(name, skip_goto);
  }
  panel.append_this_event_select("返回", skip_goto);
}

// ---- The shanhai bureau.

void regicide_suspect(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  if (in_bureau(hero)) {
    shown.info += "(你因为被怀疑参与刺杀皇帝而被山海司除名并悬赏)";
    hero.change_team(team_type::none);
  }
  // From here on the effects reach everyone, in the bureau or not; only the expulsion and its note
  // above depend on membership.
  hero.change_reward_money(10);
  checked(panel.sp).is_cisha_huangdi = true;
  hero.change_intelligence(2);
}

void salary(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  // A player who has left the bureau may still get this event. The early return then pays nothing
  // and arms no timer, which ends the cycle.
  if (!in_bureau(hero)) {
    shown.info = "你突然怀念起之前在山海司的那段时光。";
    return;
  }
  // The present text goes in as the template and the result replaces it. The last argument is 0
  // here and 1 when a post changes.
  shown.info = hero.team.shanhaisi_fenglu_replace(shown.info, hero.team, 0);
  special_value& world = checked(panel.sp);
  // Without this check, showing the event again would leave two salary timers running side by
  // side.
  if (!has_season_timer(world, ev::shanhai_chunji_dianmao)) {
    world.season_timing_list.push_back(std::make_shared<season_timing_event>(ev::shanhai_chunji_dianmao, 0, 0));
  }
}

void mission(event_system& panel, event_talk& shown) {
  special_value& world = checked(panel.sp);
  // Draws the province before the text is written. The text itself only holds the #zhou_name#
  // marker, which is not filled in here.
  world.zhou_name_random();
  shown.info = "你被派往#zhou_name#去" + world.shanhaisi_zainan_random() + "(功绩+10)";
  checked(panel.p).team.change_shanhaisi_gongji(10);
}

void bounty_hunt(event_system& panel, event_talk&) {
  checked(panel.sp).shanhaisi_xuanshang_timer = 0;
  // Also withdraws the pending expulsion, whose handler is dismissal, so taking up a bounty keeps
  // the player in the bureau.
  screen().remove_event(ev::shanhai_quzhu);
}

// Serves both expulsion events. The shanhai_shijia trait cancels either one, and then only the
// text changes.
void dismissal(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  if (hero.has_deskill(ids::deskill::shanhai_shijia)) {
    shown.info += "(你因为世家的身份使得山海司这个决定取消了)";
    return;
  }
  hero.change_team(team_type::none);
}

constexpr const char* commander_words =
    "山海司指挥使亲自接见了你,对你说了许多的话。临结束的时候对你说了一件奇怪的规则:”若是有人对你说出:‘小道万千,大道无形’八个字你要小心对待,"
    "不可逆了那人的话,否则就是皇帝陛下也救不了你。“听到这你有些迷惑,指挥使只是解释道:”这个是帝释天主交代给陛下的,"
    "据说那个人会是一个不是天却胜过天的存在,你记下便是“,听到这你心里也不禁好奇起来,究竟是什么样的存在能比天神还要高呢。";

// The highest post's own art, by the main element; any other element draws one of the four.
int guardian_art(element main) {
  // The order must match the switch below: gold, wood, water, fire.
  static constexpr std::array arts = {ids::skill::yingwei_35, ids::skill::qinglong_37, ids::skill::canglan_nutao,
                                      ids::skill::zhuque_13};
  switch (main) {
    case element::gold: return arts.at(0);
    case element::wood: return arts.at(1);
    case element::water: return arts.at(2);
    case element::fire: return arts.at(3);
    // The upper bound is not included, so the draw gives 0 to 3 and stays inside the array.
    default: return arts.at(static_cast<std::size_t>(engine::random::range(0, static_cast<int>(arts.size()))));
  }
}

void post_changed(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  shown.info = hero.team.shanhaisi_fenglu_replace(shown.info, hero.team, 1);
  // Promotions and demotions share this handler and both get the salary text. Only a promotion
  // that arrives at post 4 goes on to the patrols, the speech and the art; a demotion never does.
  if (shown.id != ev::shanhai_zhiwei_sheng || hero.team.shanhaisi_zhiwei != 4) return;
  checked(panel.sp).ordinary_event_pool.push_back(ev::shanhai_xunluo);
  shown.info += commander_words;
  // Kept in a variable because guardian_art may draw at random: a second call could name a
  // different art from the one that was learned.
  const int art = guardian_art(hero.get_main_element());
  skill::add_skill(hero, art, 1);
  const std::string name = or_empty(checked(skill::get_skill_by_id(art)).name);
  shown.info += "随后山海司指挥使带你进入青渊阁最高层并将一本《" + name + "》交入你手让你修习,你拿到《" + name +
                "》之后爱不释手的翻看起来并就地进行修炼。不出几日你便学会了绝学:" + name;
}

struct training_row {
  const char* text;
  int gain;
};

// Ordered by post, with post 1 first. The amounts are also written out in each text, so a changed
// gain needs its text changed too.
constexpr std::array<training_row, 4> bureau_training = {{
    {"到了你进入大胤青渊阁修炼的时候了,身为山海司底层的人你满怀期待的进入准备好好提升自己,可惜只有最下等的修炼资源对你们开放。(灵力+5,体术+5)", 5},
    {"到了你进入大胤青渊阁修炼的时候了,已经身为除魔卫的你修炼资源比底层的斩妖卫高了些。(灵力+10,体术+10)", 10},
    {"到了你进入大胤青渊阁修炼的时候了,身为八卦卫的你在努力修炼想要成为四象一样的存在。(灵力+20,体术+20)", 20},
    {"到了你进入大胤青渊阁修炼的时候了,这么多年来你对这里已经十分熟悉了,再加上自己本身就实力高强,实力提升起来不在话下。(灵力+40,体术+40)", 40},
}};

void bureau_training_season(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  const int post = hero.team.shanhaisi_zhiwei;
  // Posts outside 1 to 4 gain nothing and keep the event's own text, but the next training is
  // still armed below. Post 3 reads row 2 and gains 20 body art and 20 physical.
  if (post >= 1 && post <= 4) {
    const training_row& row = bureau_training.at(static_cast<std::size_t>(post - 1));
    shown.info = row.text;
    hero.change_body_art(row.gain);
    hero.element_add(row.gain, element::physical);
  }
  rearm(checked(panel.sp), ev::shanhai_nianzhong_kaohe);
}

void disaster_notice(event_system& panel, event_talk& shown) {
  const nature_disaster& disaster = checked(panel.sp).world_nd;
  shown.info += "山海司正在招募有志之士前往" + disaster.place + "平定" + disaster.name +
                ",但是你听说这个任务不是可以随便承接的,如果失败的话承接人会受到很大的惩罚,不是修为尽失就是死于非命,你觉得确实需要好好考虑下。"
                "(敌人实力强大,建议修为达到六阶再行承接)";
  course::display_course(ids::course::qiyu);
}

// ---- The fengu sect.

void offering(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  special_value& world = checked(panel.sp);
  // Taken before any promotion below, so this offering pays by the old rank, the same number the
  // text shows.
  const int r = hero.team.rank;
  shown.info += "(体术+" + std::to_string(r) + ",综合实力" + std::to_string(r) + ")";
  hero.element_add(r, element::physical);
  hero.change_body_art(r);
  hero.team.fengujiao_gongfeng_timer += 1;
  // Every tenth offering raises the rank: at 9 the counter goes to 10, then back to 0, and a
  // player of rank 3 gets 3 of each gain and leaves with rank 4.
  if (hero.team.fengujiao_gongfeng_timer > 9) {
    hero.team.fengujiao_gongfeng_timer -= 10;
    hero.team.change_rank(1);
  }
  // Comes after change_rank on purpose. A rank change may already have armed the offering, and
  // rearm then sees that timer and adds no second one.
  rearm(world, ev::fengu_gongfeng);
  // The choice appears only once the right to sacrifice has been granted, by xianji_zige or
  // fengu_rank_six below.
  if (world.have_fengujiao_xianji_zige) {
    panel.set_this_event_select({"献给焚谷神", "不献给焚谷神"}, {sl::xian_fengushen, sl::bu_xian_fengushen});
  }
}

void offering_to_the_god(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  const int r = hero.team.rank;
  // The cost is taken before the draw, so it is lost whether or not the god answers.
  hero.element_add(-r, element::physical);
  hero.change_body_art(-r);
  const float answers = hero.has_deskill(ids::deskill::muou_zhixin) ? 0.6f : 0.3f;
  // A draw of 0.45 is answered only with the muou_zhixin trait, since the limit is 0.6 with it and
  // 0.3 without.
  if (engine::random::value() < answers) {
    shown.info = "神明收到了你供奉的事物并给予了你回馈。(愿力+1,地位+1)";
    hero.team.change_fengujiao_yuanli(1);
    hero.team.change_rank(1);
  } else {
    shown.info = "神明对于你的供奉并没有响应。";
  }
}

void sacrifice_hunt(event_system& panel, event_talk& shown) {
  static constexpr std::array prey = {"你选择抓捕野兽作为祭品", "你选择抓捕妖兽作为祭品", "你选择抓捕大妖作为祭品",
                                      "你选择抓捕妖王作为祭品"};
  const int v = checked(panel.sp).event_ordinary_value1;
  // The stored choice picks the text; a value outside 0 to 3 keeps the event's own text, and the
  // fight is set up either way.
  if (v >= 0 && v < static_cast<int>(prey.size())) shown.info = prey.at(static_cast<std::size_t>(v));
  creat_enemy(screen(), ids::fight::fengu_jipin);
}

// ---- The jianyi sect.

struct lecture_row {
  int id;
  // The player's intent must be above this number, not equal to it.
  int needs;
  int intent;
  int contribution;
  const char* failed;
  // The three losses are stored as positive numbers and subtracted when the lecture fails.
  int body_art_lost;
  int intelligence_lost;
  int contribution_lost;
};

// Each row serves both for registration and for lookup by event id, so a new lecture needs only a
// new row here. The losses are repeated in the failure text and must agree with it.
constexpr std::array<lecture_row, 3> lectures = {{
    {sl::jiangjian_tongdao, 10, 2, 5,
     "你将自以为是的见解告知同道,差点使人误入歧途。你开始质疑自己是否真得有剑道天赋。(体术-1,智力-1)", 1, 1, 0},
    {sl::jiangjian_gujing, 80, 4, 10, "你在古籍上胡乱书写,破坏了剑经,遭到了大家一致的谴责。(体术-1,智力-3,贡献-5)", 1, 3, 5},
    {sl::jiangjian_jiangtai, 300, 10, 20, "你的讲道错漏频出,引得公愤,大家纷纷指责你胡乱讲道。(体术-2,智力-5,贡献-10)", 2, 5,
     10},
}};

void lecture(event_system& panel, event_talk& shown) {
  // One handler serves all the lectures and finds its row by the id of the shown event.
  const auto row = std::find_if(lectures.begin(), lectures.end(), [&](const lecture_row& r) { return r.id == shown.id; });
  if (row == lectures.end()) return;
  player& hero = checked(panel.p);
  const auto realm = hero.find_jingjie(team_type::jianyi);
  // A player with no jianyi realm fails like one with too little intent. For the second lecture 80
  // fails and 81 succeeds.
  if (realm && realm->jianyi > row->needs) {
    int paid = 0;
    // change_jianyi reports through paid how much body art the new intent cost; at 0 the text gets
    // no note.
    realm->change_jianyi(row->intent, paid);
    hero.team.gongxian += row->contribution;
    // The intent that is gained costs body art: the text owns up to it.
    if (paid > 0) shown.info += compose("(因为获得剑意体术下降{0})", {std::to_string(paid)});
    return;
  }
  shown.info = row->failed;
  hero.change_body_art(-row->body_art_lost);
  hero.change_intelligence(-row->intelligence_lost);
  hero.team.gongxian -= row->contribution_lost;
}

void sword_heart(event_system& panel, event_talk&) {
  player& hero = checked(panel.p);
  // Emptied before the art is added and set to the single entry 0 afterwards, so add_skill runs
  // while the list is empty.
  hero.can_study_body_art_skill.clear();
  for (const auto& art : checked(panel.sp).extra_body_art_skill) {
    if (art && art->skill_small_type == 0) {
      skill::add_skill(hero, art->id, 1);
      // Only the first art of small type 0 is taught; if there is none, the token and the tip
      // still follow.
      break;
    }
  }
  hero.can_study_body_art_skill = {0};
  item::add_item_to_bag(hero, ids::item::wupin::jianyi_ling.id, ids::item::wupin::jianyi_ling.kind, 1);
  screen().update_small_tips("触发我心一剑效果:获得一个剑一令", small_tips_type::deskill, true);
}

}  // namespace

// Ties each handler to its event id; a handler not registered here or in the table of the hehuan
// practice never runs.
void add_sect_life_effects(event_effect_table& table) {
  table.add(ev::zongmen_shangdian, bureau_store);
  // Leaving the store drops the good being looked at, so a later buying event finds nothing
  // pending.
  table.add(sl::junxuku_likai, [](event_system& panel, event_talk&) { checked(panel.sp).now_junxuku = nullptr; });
  table.add(ev::zongmen_shangdian_gui, sect_shop);
  table.add(sl::duihuan, buy_good);
  table.add(ev::qingli_guchong, gu_box);
  table.add(ev::zongmen_cangjing, sect_library);

  table.add(sl::cisha_xianyi, regicide_suspect);
  table.add(sl::miaoshou_rumen, [](event_system& panel, event_talk&) {
    player& hero = checked(panel.p);
    life_skill::add_skill(hero, ids::life_skill::xingqie, 1);
    hero.change_reward_money(2);
  });
  table.add(ev::shanhai_chunji_dianmao, salary);
  table.add(ev::shanhai_xunluo, mission);
  table.add(ev::shanhai_tongji_xuanshang, bounty_hunt);
  table.add(ev::shanhai_gongji_chuming, dismissal);
  table.add(ev::shanhai_quzhu, dismissal);
  table.add(ev::shanhai_zhiwei_sheng, post_changed);
  table.add(ev::shanhai_zhiwei_jiang, post_changed);
  table.add(ev::shanhai_nianzhong_kaohe, bureau_training_season);
  table.add(ev::jinji_bangwen, disaster_notice);

  table.add(ev::fengu_gongfeng, offering);
  table.add(sl::xianji_zige, [](event_system& panel, event_talk&) { checked(panel.sp).have_fengujiao_xianji_zige = true; });
  table.add(sl::xian_fengushen, offering_to_the_god);
  // Reaches the same right to sacrifice as xianji_zige, with a rank on top.
  table.add(ev::fengu_rank_six, [](event_system& panel, event_talk&) {
    checked(panel.p).team.change_rank(1);
    checked(panel.sp).have_fengujiao_xianji_zige = true;
  });
  // The battle events prepare the hunt's fight; its text is the sect's own.
  table.replace(ids::fight::fengu_jipin, sacrifice_hunt);
  table.add(ev::fengu_xinyang_huodong, [](event_system& panel, event_talk&) { checked(panel.p).team.gongxian += 2; });

  table.add(ev::zhaogui_huifu, [](event_system& panel, event_talk&) {
    special_value& world = checked(panel.sp);
    // The activity is added only if it is not listed yet, while the timer is reset every time.
    if (!event_acdata::contains(world.team_activaty, "招鬼")) event_acdata::add(world.team_activaty, "招鬼", ev::wangui_zhaogui, 20);
    world.zhaogui_timer = 0;
  });
  table.add(ev::zongmen_zahuo, [](event_system& panel, event_talk&) { checked(panel.p).team.gongxian += 2; });

  add_hehuan_practice_effects(table);

  for (const lecture_row& row : lectures) table.add(row.id, lecture);
  table.add(sl::woxin_yijian, sword_heart);
}

}  // namespace game
