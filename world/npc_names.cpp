#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/random.hpp"
#include "world/npc_tool.hpp"
#include "world/running_life.hpp"
#include "world/text_format.hpp"

// Names of the sect characters: a surname and one or two given syllables, never twice in a life.
namespace game {

namespace {

// The syllable lists; a syllable that is listed twice is drawn twice as often.
const std::vector<std::string>& surnames() {
  static const std::vector<std::string> list = code_points(
      "李王张刘陈杨黄赵周吴徐孙朱马胡郭林何高梁郑罗宋谢唐韩曹许邓萧冯曾程蔡彭潘袁於董余苏叶吕魏蒋田杜丁沈姜范江傅钟卢"
      "汪戴崔任陆廖姚方金邱夏谭韦贾邹石熊孟秦阎薛侯雷白龙段郝孔邵史毛常万顾赖武康贺严尹钱施牛洪龚");
  return list;
}

const std::vector<std::string>& first_given() {
  static const std::vector<std::string> list = code_points(
      "豪言玉意泽彦轩景正程诚宇澄安青泽轩旭恒思宇嘉宏皓成宇轩玮桦宇达韵磊泽博昌信彤逸柏新劲鸿文恩远翰圣哲家林景行律本乐"
      "康昊宇麦冬景武茂才军林茂飞昊明明天伦峰志辰亦");
  return list;
}

const std::vector<std::string>& second_given() {
  static const std::vector<std::string> list = code_points(
      "佳彤自怡颖宸雅微羽馨思纾欣元凡晴玥宁佳蕾桑妍萱宛欣灵烟文柏艺以如雪璐言婷青安昕淑雅颖云艺忻梓江丽梦雪沁思羽羽雅访"
      "烟萱忆慧娅茹嘉幻辰妍雨蕊欣芸亦");
  return list;
}

const std::string& draw(const std::vector<std::string>& list) {
  return list.at(static_cast<std::size_t>(engine::random::range(0, static_cast<int>(list.size()))));
}

std::string draw_name() {
  std::string name = draw(surnames());
  name += draw(first_given());
  // A coin of 1 leaves the name at two syllables.
  if (engine::random::range(0, 2) != 1) name += draw(second_given());
  return name;
}

std::set<std::string> distinct(const std::vector<std::string>& list) { return {list.begin(), list.end()}; }

// Whether a name is one that the draws can give.
bool drawable(const std::string& name) {
  static const std::set<std::string> firsts = distinct(surnames());
  static const std::set<std::string> seconds = distinct(first_given());
  static const std::set<std::string> thirds = distinct(second_given());
  const std::vector<std::string> syllables = code_points(name);
  if (syllables.size() != 2 && syllables.size() != 3) return false;
  return firsts.count(syllables.at(0)) && seconds.count(syllables.at(1)) &&
         (syllables.size() == 2 || thirds.count(syllables.at(2)));
}

// Whether every name the draws can give is taken already.
bool all_taken(const std::set<std::string>& used) {
  static const std::size_t space =
      distinct(surnames()).size() * distinct(first_given()).size() * (distinct(second_given()).size() + 1);
  if (used.size() < space) return false;
  std::size_t taken = 0;
  for (const std::string& name : used) taken += drawable(name) ? 1 : 0;
  return taken >= space;
}

}  // namespace

std::vector<std::string> npc_tool::get_random_name(int count) {
  running_life& life = live_game();
  std::vector<std::string> used = life.random_name_load();
  std::set<std::string> taken(used.begin(), used.end());
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    std::string name = draw_name();
    if (all_taken(taken)) {
      engine::log::warning("every character name has been given in this life; " + name + " is given again",
                           "npc_tool::get_random_name");
    } else {
      while (taken.count(name)) name = draw_name();
    }
    taken.insert(name);
    used.push_back(name);
    names.push_back(std::move(name));
  }
  life.random_name_save(used);
  return names;
}

}  // namespace game
