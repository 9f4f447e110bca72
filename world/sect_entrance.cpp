/*
 * Takes a requested sect type, rules the main player out on general grounds, then runs the test of
 * that one sect. Control enters at check_add_team; a try_ function measures the player, and a
 * failed test shows a notice, logs a line and leaves his sect as it was. A passed test leads to
 * player::change_team, which builds the membership itself. What belongs to the entry alone stays
 * here: a token spent, a partner lost, contribution granted. Nothing is returned, so the outcome
 * shows in the player's team.
 */
#include <algorithm>
#include <string>

#include "world/checked.hpp"
#include "world/ids/deskill.hpp"
#include "world/ids/item.hpp"
#include "world/ids/partner.hpp"
#include "world/ids/skill.hpp"
#include "world/item.hpp"
#include "world/partner_tool.hpp"
#include "world/player.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"
#include "world/team.hpp"

// The entrance tests of the sects that a player may walk up to; the others take him in through
// their events.
namespace game {

namespace {

void notice(const std::string& s) { live_game().show_notice(s, 0); }

void log_line(const std::string& s, small_tips_type type = small_tips_type::team) {
  live_game().update_small_tips(s, type, true);
}

// Both conditions must hold for the same skill, because small type 0 is also the default of skills
// that are not body art. For body art, 0 is a value that skill::get_body_art_skill_main_key words
// as 剑.
bool knows_sword_art(const player& p) {
  return std::any_of(p.skill.begin(), p.skill.end(), [](const auto& s) {
    return checked(s).pain_type == skill::pain_types::body_art && s->skill_small_type == 0;
  });
}

void try_fengu(player& p) {
  if (p.get_main_element() != element::fire) {
    log_line("你尝试加入焚谷教却失败了");
    notice("加入宗门失败,要求:主属性为火");
    return;
  }
  notice("成功加入焚谷教");
  log_line("你成功的加入了焚谷教");
  p.change_team(team_type::fengu);
}

void try_shanhai(player& p) {
  const bool family = p.has_deskill(ids::deskill::shanhai_shijia);
  // One of the three is enough: strength 10 with body art 0 passes, 9 and 9 fails unless the
  // family trait is there. The rank test below applies in every case, and only a highest rank of
  // exactly 1 gets through.
  const bool able = p.strength > 9 || p.body_art > 9 || family;
  const bool with_jingyao = partner_tool::check_contains_partner(ids::partner::jingyao);
  if (!able || checked(p.find_max_rank_jingjie()).rank != 1) {
    notice("加入宗门失败,要求:体术或灵力大于10,身世清白且最高修为不大于一阶");
    log_line("你拙劣的能力引来同试的青年才俊的嘲讽和鄙视,你见状恨不得找个地缝钻进去,灰溜溜的跑了。");
    if (with_jingyao) log_line("靖瑶长舒了一口气,仿佛劫后余生了一样。", small_tips_type::character);
    return;
  }
  // This must come before the contribution is granted below: joining assigns a fresh team to
  // p.team, so 20 points added earlier would be lost with the old one.
  p.change_team(team_type::shanhai);
  p.reward_money = 0;
  log_line(std::string(family ? "就是一个小小的斩妖卫而已,你凭藉着自己的世家身份随便就进去了。"
                              : "你优秀的能力获得了主试官的认可,你成功的加入了山海司。") +
           "(习得锻体诀,引炁诀,伐难印)");
  if (with_jingyao) {
    log_line(std::string("\n进入山海司后有人发现靖瑶竟然是鲛人昔日的公主,") +
                 (world_state().is_konw_jiaoren_id ? "你也没想到会是这样的结果......" : "你陷入在震惊中久久不能自拔") +
                 ",然后靖瑶就被抓到妖狱里,再之后就没听说过关于鲛人的信息了。山海司因为你的行为奖赏了你(功绩+20)",
             small_tips_type::character);
    p.team.change_shanhaisi_gongji(20);
    partner_tool::remove_partner(ids::partner::jingyao);
  }
  notice("成功加入山海司");
}

void try_wangui(player& p) {
  // Fire and gold must not be positive, and at least one of wood, water and ground must differ
  // from zero. Wood 3 with fire 0 and gold 0 fits; a player with all five at 0 does not.
  const bool fits = p.fire <= 0 && p.gold <= 0 && (p.wood != 0 || p.water != 0 || p.ground != 0);
  if (!fits) {
    notice("加入宗门失败,要求:元炁不能有金炁或火炁");
    log_line("但是门派的接待人员测过你的炁后发现你并不适合修习万鬼宗的法术,婉拒了你。");
    return;
  }
  notice("成功加入万鬼宗");
  log_line(
      "万鬼宗的门人测过你的炁后发现你很适合修习万鬼宗的法术,就这样你加入了万鬼宗。你在万鬼宗的师傅交给了你基础的入门法阵:"
      "招鬼阵。招鬼可以寻来四方的孤魂野鬼前来与你作战,只有你一人孤身战胜了那只鬼才可以将它收为麾下供你使用差遣。若是在招"
      "鬼战斗中失败也无妨最多只是损失些灵力和体术,只要不是鬼帝级别的鬼就不会有性命之忧。招鬼不能频繁使用,只有在时机恰当的"
      "时候才可使用。(加入万鬼宗,解锁门派活动:招鬼)");
  p.change_team(team_type::wangui);
}

void try_hehuan(player& p) {
  if (p.body_art < 20) {
    log_line("合欢坊负责测试是否有资格做入门弟子的人经过测试发现你身体素质不够达标拒绝你想加入合欢坊的请求。");
    notice("加入宗门失败,要求:体术大于20");
    return;
  }
  // The gender picks the same words here as in the activities that set_up_hehuan offers, so a
  // change of wording has to be made in both places.
  const bool male = p.gender == gender_type::male;
  const std::string art = male ? "采阴补阳" : "采阳补阴";
  notice("成功加入合欢坊");
  log_line("经过一系列复杂的入门测试你成功的加入了合欢坊。负责你的师傅教给了你" + art +
           "之术并提示你要及时行乐,有些东西并不是可以永久存在的。(加入合欢坊,解锁门派活动:" + art + ",修习" +
           (male ? "魅术" : "媚术") + ")");
  p.change_team(team_type::hehuan);
}

void try_jianyi(player& p) {
  const bool fits = p.intelligence >= 20 && knows_sword_art(p) &&
                    item::check_have_item(p.bag, ids::item::wupin::jianyi_ling.id, item_type::wupin, 1);
  if (!fits) {
    notice("加入宗门失败,要求:智力大20,持有剑一令并且习得剑功法");
    log_line("你满怀希冀地来到这里,得到的只是一句冷冷的悟性不佳,无缘剑道。你失落而返,这于你却亦是一种幸运。");
    return;
  }
  notice("成功加入剑一阁");
  log_line("持携剑一令,你成功加入了剑一阁。或许你可以在这里见到剑道的真谛,但同时你也将面对剑意对你的磨砺。");
  // The test above has made sure that the bag holds at least one token, and entry uses up exactly
  // one.
  item::remove_item(p.bag, ids::item::wupin::jianyi_ling.id, item_type::wupin, 1);
  p.change_team(team_type::jianyi);
}

}  // namespace

void team::check_add_team(team_type type) {
  player& p = main_player();
  const auto& barred = world_state().cant_add_team_pool;
  // The first ground that applies decides and only its notice is shown. The barred list is checked
  // before the trait, so a barred 焚谷教 stays closed even to a bearer of moluo_shitu.
  if (skill::Contains(p.skill, ids::skill::jushou_zhiqu)) {
    notice("巨兽之躯无法加入任何门派");
  } else if (std::find(barred.begin(), barred.end(), type) != barred.end()) {
    notice("你因为某些原因无法加入" + get_team_name(type));
  } else if (p.has_deskill(ids::deskill::moluo_shitu) && type != team_type::fengu) {
    notice("身为魔罗使徒你不能加入到除了焚谷教之外的其他门派");
  } else {
    switch (type) {
      case team_type::fengu: try_fengu(p); break;
      case team_type::shanhai: try_shanhai(p); break;
      case team_type::wangui: try_wangui(p); break;
      case team_type::hehuan: try_hehuan(p); break;
      case team_type::jianyi: try_jianyi(p); break;
      // A type without a test here ends silently: no notice, no log line, no change of sect.
      default: break;
    }
  }
}

}  // namespace game
