#include <algorithm>

#include "engine/random.hpp"
#include "world/checked.hpp"
#include "world/ids/item.hpp"
#include "world/int_conversion.hpp"
#include "world/item.hpp"
#include "world/player.hpp"
#include "world/running_life.hpp"
#include "world/special_value.hpp"

namespace game {

namespace {

// How many of the life's technique books one filling of the pool offers at most.
constexpr int books_per_filling = 3;

// A lot: a fresh copy of the catalogue's item.
std::shared_ptr<item> catalogue_lot(ids::item_id named) {
  return item::get_item_list(named.kind).value().at(static_cast<std::size_t>(named.id));
}

// Whether the auction still offers 丹书残卷: unless every stack of it holds more than four.
bool offers_danshu_canjuan(const player& p) {
  const ids::item_id scroll = ids::item::wupin::danshu_canjuan;
  if (!item::check_have_item(p.bag, scroll.id, scroll.kind, 1)) return true;
  return std::any_of(p.bag.begin(), p.bag.end(), [&](const std::shared_ptr<item>& stack) {
    const item& held = checked(stack);
    return held.id == scroll.id && held.item_Type == scroll.kind && held.num <= 4;
  });
}

}  // namespace

void special_value::paimaihui_pool_start() {
  namespace lots = ids::item;
  item::list pool;
  const auto offer = [&pool](ids::item_id named) { pool.push_back(catalogue_lot(named)); };
  if (!first_paimai_pool) {
    for (const ids::item_id named : {lots::gongfa::guanxing_shu, lots::gongfa::yuhuo_rumen, lots::fabao::tishen_zhiren}) {
      offer(named);
    }
    first_paimai_pool = true;
  }
  for (const ids::item_id pill : {lots::danyao::juling_dan, lots::danyao::ningyuan_dan}) {
    offer(pill);
    pool.back()->rank = item_rank::blue;
  }
  for (const ids::item_id named :
       {lots::lingbao::shui_lingshi, lots::gongfa::gengjin_jianjue, lots::wupin::fengu_ling,
        lots::lingbao::xingchen_sha, lots::zhuangbei::tianqing_buran_yi, lots::zhuangbei::kuzhu_fu,
        lots::food_mate::he_yu}) {
    offer(named);
  }
  const player& buyer = main_player();
  if (buyer.team.teamtype != team_type::jianyi) offer(lots::wupin::jianyi_ling);
  if (!is_get_qianjie) offer(lots::lingbao::qianjie_shi);
  if (offers_danshu_canjuan(buyer)) offer(lots::wupin::danshu_canjuan);
  // A book put up here leaves the pool of books for good: no later filling offers it again.
  for (int n = 0; n < books_per_filling && !extra_body_art_item_pool.empty(); ++n) {
    const int at = engine::random::range(0, static_cast<int>(extra_body_art_item_pool.size()));
    pool.push_back(item::copy_extra_body_art_book(extra_body_art_item_pool.at(static_cast<std::size_t>(at))));
    extra_body_art_item_pool.erase(extra_body_art_item_pool.begin() + at);
  }
  paimaihui_pool = std::move(pool);
}

void special_value::set_paimai_item() {
  paimai_good_num = add_clamped(paimai_good_num, -1);
  if (paimaihui_pool.empty()) paimaihui_pool_start();
  const int at = engine::random::range(0, static_cast<int>(paimaihui_pool.size()));
  now_paimai_item = paimaihui_pool.at(static_cast<std::size_t>(at));
  paimaihui_pool.erase(paimaihui_pool.begin() + at);
}

}  // namespace game
