#include <stdexcept>
#include <string>

#include "engine/random.hpp"
#include "events/event_effect_families.hpp"
#include "life/event_effect_table.hpp"
#include "life/event_system.hpp"
#include "life/game_base_ui.hpp"
#include "world/checked.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/event.hpp"

namespace game {

namespace {

// Lost in the wilds as a child: calm finds the road, panic a fall, and a tenth of the time the
// story goes on as written.
void lost_child(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  const float r = engine::random::value();
  if (r < 0.5f) {
    shown.info = "你冷静下来并观察周围,很幸运地找到了熟悉的路(智力+1)";
    hero.change_intelligence(1);
    panel.clear_this_event_select();
  } else if (r < 0.9f) {
    shown.info = "你没法冷静下来,因此你哭喊着乱跑,跌伤了腿,但好在后来得了救。(体术-2)";
    hero.change_body_art(-2);
    panel.clear_this_event_select();
  }
}

// A bounty paid off in full: the hunters and the bureau's own chase stop.
void bounty_settled(event_system& panel, event_talk&) {
  player& hero = checked(panel.p);
  hero.change_money(40);
  hero.element_add(10, element::physical);
  hero.change_reward_money(-hero.reward_money);
  game_base_ui& screen = game_base_ui::instance.get();
  screen.remove_event(ids::event::xuanshang_zhuibu);
  if (hero.team.teamtype == team_type::shanhai) {
    checked(panel.sp).shanhaisi_xuanshang_timer = 0;
    screen.remove_event(ids::event::shanhai_xuanshang_zhuibu);
  }
}

// Drinking with guests costs money and honour; in the hehuan sect it trains the charm.
void paid_company(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  const bool hehuan = hero.team.teamtype == team_type::hehuan;
  shown.info += std::string("(财富-4,道义-1") + (hehuan ? ",魅术+1" : "") + ")";
  if (hehuan) checked(hero.find_jingjie(team_type::hehuan)).meishu += 1;
  hero.change_money(-4);
  hero.change_justice(-1);
}

// A wild beast fought bare-handed: the strong win its treasure, the weak are thrown off.
void wounded_beast(event_system& panel, event_talk& shown) {
  player& hero = checked(panel.p);
  if (hero.body_art >= 10) {
    shown.info += "虽然他在反抗但是因为受伤不敌你的力气强大,最终还是被你杀死,你拿着它的尸体获得的宝物换了些钱。(道义-5,财富+10,体术+1)";
    hero.change_justice(-5);
    hero.change_money(10);
    hero.change_body_art(1);
  } else {
    shown.info += "这个妖兽没有看上去的那么弱,它疯狂地挣扎,由于你的力量不足以制服它反而被他远远踢开了,受了轻伤,还被吸走了部分的炁。(道义-3,综合实力-3,体术-2)";
    hero.change_justice(-3);
    hero.change_body_art(-2);
    hero.element_add(-3, element::physical);
  }
}

}  // namespace

void add_flow_effects(event_effect_table& table) {
  // The idle season reads differently for a child.
  table.add(ids::event::idle_season, [](event_system& panel, event_talk& shown) {
    shown.info = checked(panel.p).age < 15 ? "小时候的你无所事事的度过了一季度" : "无所事事的过去了一季度。";
  });
  table.add(ids::event::renou_chuanwen, [](event_system& panel, event_talk& shown) {
    shown.info += checked(panel.p).age >= 21 ? "并且被朝廷秘密管制,你觉得人偶师就像前世的蛊师一样神秘莫测。"
                                             : "你觉得人偶师就像前世的蛊师一样神秘莫测。";
  });
  table.add(ids::event::fengu_yaoyue, [](event_system& panel, event_talk& shown) {
    shown.info = checked(panel.p).age >= 21
                     ? "你听说有一个叫焚谷教的门派,他们信仰焚谷神(什么是焚谷神你到现在也没整明白。)会惩恶扬善,用祭品和火焰来向焚谷神献祭。前世唯物主义的你对此嗤之以鼻,认为他们只是些邪教徒罢了。"
                     : "你听说有一个叫焚谷教的邪教门派,他们信仰焚谷神(什么是焚谷神你到现在也没整明白。)会没事就用祭品和火焰来向焚谷神献祭。对你来说他们确实是当之无愧的邪教徒。";
  });
  table.add(ids::event::jipin_guiling, [](event_system& panel, event_talk&) { checked(panel.sp).event_ordinary_value1 = 0; });
  table.add(ids::event::yizhou_jianwen, [](event_system& panel, event_talk&) { checked(panel.sp).zhou_name_random(); });
  table.add(ids::event::xuanshang_goubi, bounty_settled);
  table.add(ids::event::milu, lost_child);
  // Without 元炁之躯 the answer that only such a body can give is not offered.
  table.add(ids::event::yuanqi_ganying, [](event_system& panel, event_talk& shown) {
    if (checked(panel.p).has_deskill(ids::deskill::yuanqi_zhiqu)) return;
    if (shown.select_goto.size() < 2 || shown.select_item.size() < 2) {
      throw std::out_of_range("event 306 needs a second answer to take away");
    }
    shown.select_item.erase(shown.select_item.begin() + 1);
    shown.select_goto.erase(shown.select_goto.begin() + 1);
  });
  table.add(ids::event::huanrong_xiaoshi, [](event_system& panel, event_talk&) {
    player& hero = checked(panel.p);
    hero.reward_money = 0;
    hero.change_body_art(-1);
    hero.element_add(-1, element::physical);
  });
  table.add(ids::event::qingjia_dangchan, [](event_system& panel, event_talk&) {
    player& hero = checked(panel.p);
    if (hero.money > 0) hero.money = 0;
    hero.reward_money = 0;
  });
  table.add(ids::event::huajiu_yingchou, paid_company);
  table.add(ids::event::yaoshou_zhengzha, wounded_beast);
}

}  // namespace game
