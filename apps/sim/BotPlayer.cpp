#include "BotPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "HeadlessGame.h"
#include "battle/Card_Data.h"
#include "battle/Fight_Policy.h"
#include "battle/Monster_Data.h"
#include "battle/sBattleCard_Logic.h"
#include "core/card_trigger.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_Manager.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Slider.h"
#include "player/Player_Data.h"
#include "player/Player_Manager.h"
#include "rewards/Daily_Manager.h"
#include "rewards/Shop_Data.h"
#include "rewards/Shop_Manager.h"
#include "save/Save_Data.h"
#include "save/sRoot_SaveManager.h"
#include "talents/Talent_BaseData.h"
#include "talents/Talent_Data.h"
#include "talents/Talent_Manager.h"

namespace {

// Seconds between two taps of each pace while fighting.
constexpr double ActiveTapSeconds = Fight_Policy::TapSeconds;
constexpr double CasualTapSeconds = 0.6;
// Chores every so often while playing.
constexpr double ChoreSeconds = 5 * 60;
// At most this many bag, slot and talent actions per chore, so one chore stays
// short; a casual player back after hours has more to spend and does more.
constexpr int ActiveActionsPerChore = 40;
constexpr int CasualActionsPerChore = 160;
// Gold kept back from slots and the shop: at least this, and enough for a few
// of the dearest event cards seen, whose permanent bonuses pay best.
constexpr std::int64_t MinGoldReserve = 20000;
constexpr int EventCardsReserved = 4;
// Gems kept when refreshing the shop.
constexpr int GemReserve = 30;
constexpr int ShopRefreshGems = 30;
// A redraw is only worth it with the gold to buy from it.
constexpr std::int64_t RefreshGold = 100000;
// Panel animations finish within this.
constexpr double SettleSeconds = 0.3;

const char* const TipsPanels[] = {"Panel_Tips",       "Panel_ItemTips", "Panel_UpgradeTips", "Panel_TalentTips",
                                  "Panel_AttTips",    "Panel_Shop",     "Panel_Daily"};

const Save_Data* Save() {
  return sRoot_SaveManager::instance ? sRoot_SaveManager::instance->cDataSave.get() : nullptr;
}

sRoot_InitRoot* Root() { return sRoot_InitRoot::instance; }

// SIM_DEBUG=1: the board when no card answers, each shop visit's offers;
// SIM_TAPS=1: every fight tap.
bool DebugOn() {
  static const bool on = std::getenv("SIM_DEBUG") != nullptr;
  return on;
}
bool TapsOn() {
  static const bool on = std::getenv("SIM_TAPS") != nullptr;
  return on;
}

std::int64_t Gold() {
  const Save_Data* save = Save();
  return save ? save->Gold_L : 0;
}

int Gems() {
  const Save_Data* save = Save();
  return save ? save->GemNum : 0;
}

bool IsBox(const Item_Data& item) {
  return item.item_basedata && item.item_basedata->dropid > 0 && item.item_basedata->isuse == 1;
}

bool IsEquipment(const Item_Data& item) { return item.item_basedata && item.item_basedata->type == 1; }

// Score of the piece worn in the slot, or -1 when the slot is empty.
int WornScore(const Item_Manager& items, int pos) {
  if (!items.Player_equipList) return -1;
  const auto it = items.Player_equipList->find(pos);
  return it != items.Player_equipList->end() && it->second ? it->second->score : -1;
}

}  // namespace

BotPlayer::BotPlayer(HeadlessGame& game, Pace pace) : game_(game), pace_(pace) {
  // The game says when a boss falls; the bot only listens.
  logToken_ = platform::Log::AddSink([this](const platform::LogEntry& entry) {
    if (entry.text == "Boss 掉落！！") {
      if (bossKills_++ == 0) firstBossMinute_ = game_.WallSeconds() / 60.0;
    }
  });
}

BotPlayer::~BotPlayer() { platform::Log::RemoveSink(logToken_); }

platform::Node* BotPlayer::Panel(std::string_view name) {
  auto it = panels_.find(name);
  if (it != panels_.end() && it->second) return it->second.get();
  // Panels sit right under the canvas layers; one is kept once seen.
  platform::Node* canvas = canvas_.get();
  if (!canvas) {
    canvas = platform::Engine::Root()->Find("Canvas");
    if (!canvas) return nullptr;
    canvas_ = canvas->Ref();
  }
  for (int i = 0; i < canvas->ChildCount(); ++i) {
    platform::Node* layer = canvas->Child(i);
    for (int j = 0; j < layer->ChildCount(); ++j) {
      platform::Node* panel = layer->Child(j);
      if (panel->Name() != name) continue;
      panels_.insert_or_assign(std::string(name), panel->Ref());
      return panel;
    }
  }
  return nullptr;
}

platform::Node* BotPlayer::Find(std::string_view path) {
  // "//Panel_Name/below": a shown panel by its kept handle, then the path under it.
  if (path.substr(0, 2) == "//") {
    const std::string_view rest = path.substr(2);
    const std::size_t slash = rest.find('/');
    platform::Node* panel = Panel(rest.substr(0, slash));
    if (!panel) return game_.Find(path);
    // Panel names are unique: a hidden panel means nothing of that name is shown.
    if (!panel->ActiveInHierarchy()) return nullptr;
    return slash == std::string_view::npos ? panel : panel->Find(rest.substr(slash + 1));
  }
  return game_.Find(path);
}

bool BotPlayer::Active(std::string_view path) {
  const platform::Node* node = Find(path);
  return node && node->ActiveInHierarchy();
}

bool BotPlayer::Tap(platform::Node* node) {
  if (!game_.Reachable(node)) return false;
  return TapReachable(node);
}

bool BotPlayer::TapReachable(platform::Node* node) {
  if (!game_.Tap(node)) return false;
  ++taps_;
  return true;
}

bool BotPlayer::TapPath(const std::string& path) { return Tap(Find(path)); }

bool BotPlayer::TapInView(platform::Node* node) {
  if (!node) return false;
  if (!game_.Reachable(node)) {
    // Scrolling ends with its own hit test: no second one before the tap.
    const bool shown = game_.ScrollIntoView(node);
    if (DebugOn()) fprintf(stderr, "scrolled %s into view: %d\n", node->Name().c_str(), shown);
    if (!shown) return false;
  }
  return TapReachable(node);
}

void BotPlayer::Login() {
  game_.Advance(0.5);
  TapPath("//Panel_Login/Button_OpenMainPanel");
  game_.Advance(1.0);
  CloseTips();
  // A returning casual player sees to the bag first; an active one fights a minute first.
  nextChores_ = game_.WallSeconds() + (pace_ == Pace::Casual ? 5.0 : 60.0);
}

void BotPlayer::CloseTips() {
  // Award, item, talent, shop and daily panels close with their back button,
  // the topmost first.
  for (int round = 0; round < 8; ++round) {
    bool open = false;
    for (auto it = std::rbegin(TipsPanels); it != std::rend(TipsPanels); ++it) {
      const std::string panel = std::string("//") + *it;
      if (!Active(panel)) continue;
      open = true;
      if (TapPath(panel + "/Card/Button_Back")) break;
    }
    if (!open) return;
    game_.Advance(SettleSeconds);
  }
}

std::int64_t BotPlayer::GoldReserve() const {
  return std::max(MinGoldReserve, eventCost_ * EventCardsReserved);
}

int BotPlayer::ActionsPerChore() const {
  return pace_ == Pace::Casual ? CasualActionsPerChore : ActiveActionsPerChore;
}

bool BotPlayer::OpenTab(int index) {
  const bool tapped = TapPath("//Panel_Com/ComButtonList/Button" + std::to_string(index));
  game_.Advance(SettleSeconds);
  return tapped;
}

void BotPlayer::Fight() {
  auto* board = sBattleCard_Logic::intance;
  if (!board || board->IsNextRowPending() || !Active("//Panel_Battle")) return;
  const Player_Manager* players = Root() ? Root()->player_manager.get() : nullptr;
  const Player_Data* hero = players ? players->Player_battle_Data.get() : nullptr;
  if (!hero) return;
  // The dearest bonus card seen sets the gold the chores keep back for them.
  for (const auto& card : board->BattleCardList)
    if (card && card->triggerType >= static_cast<int>(card_trigger::Life) &&
        card->triggerType <= static_cast<int>(card_trigger::Defense))
      eventCost_ = std::max(eventCost_, Fight_Policy::Price(*board, *card));

  // The game's own auto-fight policy picks the card. Where auto-fight would
  // stop (only deadly fights left), the player takes over and tries the least deadly.
  const Fight_Policy::Choice choice = Fight_Policy::Decide(*board, *hero, Gold());
  platform::Node* node = choice.card ? choice.card->node_Card.get() : nullptr;
  platform::Node* best = node ? node->Find("Button_Click") : nullptr;
  if (!best) {
    if (DebugOn()) {
      for (const auto& card : board->BattleCardList) {
        platform::Node* n = card ? card->node_Card.get() : nullptr;
        platform::Node* button = n ? n->Find("Button_Click") : nullptr;
        const auto* b = button ? button->GetComponent<platform::Button>() : nullptr;
        fprintf(stderr, "card kind %d node %s button %d active %d interactable %d life %d pos %.0f,%.0f scale %.2f\n",
                card ? card->triggerType : -1, n ? n->Name().c_str() : "-", button != nullptr,
                button && button->ActiveInHierarchy(), b && b->interactable,
                card && card->monster_data ? card->monster_data->nowlife : -1, n ? n->LocalPosition().x : 0.f,
                n ? n->LocalPosition().y : 0.f, n ? n->LocalScale().x : 0.f);
      }
    }
    return;
  }
  if (TapsOn()) {
    const auto* m = choice.card->monster_data.get();
    fprintf(stderr, "%.1f tap %s kind %d why %d life %d hero %d threat %d\n", game_.WallSeconds(),
            node->Name().c_str(), choice.card->triggerType, static_cast<int>(choice.why), m ? m->nowlife : -1,
            hero->nowlife, static_cast<int>(choice.forecast.threat));
  }
  if (!Tap(best) && DebugOn()) {
    const platform::Vec3 at = best->WorldPosition();
    std::string chain;
    for (const platform::Node* n = platform::EventSystem::Current().Raycast({at.x, at.y}); n; n = n->Parent())
      chain = n->Name() + "/" + chain;
    fprintf(stderr, "tap on %s/%s at %.0f,%.0f lands on %s\n", node->Name().c_str(), best->Name().c_str(), at.x,
            at.y, chain.c_str());
  }
}

void BotPlayer::UseBoxesAndEquip() {
  Item_Manager* items = Root() ? Root()->item_Manager.get() : nullptr;
  if (!items || !items->Player_itemList || !OpenTab(3)) return;
  if (!Active("//Panel_Item")) {
    ++missing_;
    return;
  }
  const int actions = ActionsPerChore();
  for (int action = 0; action < actions; ++action) {
    // The first record worth acting on, in bag order: boxes are opened, a
    // piece better than the worn one is put on, a worse one is sold.
    enum class Act { Use, Equip, Sell };
    std::shared_ptr<Item_Data> pick;
    Act act = Act::Use;
    for (const auto& [serial, record] : *items->Player_itemList) {
      if (serial == 0 || !record) continue;
      if (IsBox(*record)) {
        pick = record;
        act = Act::Use;
      } else if (IsEquipment(*record)) {
        pick = record;
        act = record->score > WornScore(*items, record->item_basedata->pos) ? Act::Equip : Act::Sell;
      }
      if (pick) break;
    }
    if (!pick) return;
    const int serial = pick->serialid;
    const int before = pick->overNum;
    platform::Node* cell = Find("//Panel_Item/Bag/ItemScroll/Content/" + std::to_string(serial));
    if (!TapInView(cell)) return;
    game_.Advance(SettleSeconds);
    const char* button = act == Act::Use     ? "Item_NormalInfo/Button_Use"
                         : act == Act::Equip ? "Item_ItemInfo/Button_Equip"
                                             : "Item_ItemInfo/Button_Sell";
    if (!TapPath(std::string("//Panel_ItemTips/Card/") + button)) {
      CloseTips();
      return;
    }
    game_.Advance(SettleSeconds);
    const auto still = items->Player_itemList->find(serial);
    const bool changed = still == items->Player_itemList->end() || !still->second || still->second->overNum < before;
    CloseTips();
    if (!changed) return;
    ++(act == Act::Use ? boxes_ : act == Act::Equip ? equipped_ : sold_);
  }
}

void BotPlayer::StrengthenSlots() {
  Item_Manager* items = Root() ? Root()->item_Manager.get() : nullptr;
  if (!items || !Active("//Panel_Item")) return;
  const int actions = ActionsPerChore();
  for (int action = 0; action < actions; ++action) {
    // The cheapest next level first, while the gold above the reserve pays it.
    int pos = -1;
    std::int64_t cost = std::numeric_limits<std::int64_t>::max();
    for (int slot = 0; slot < 8; ++slot) {
      const auto next = items->Get_StrengthenNextCost(slot);
      if (next && next->money < cost) {
        cost = next->money;
        pos = slot;
      }
    }
    if (pos < 0 || Gold() - cost < GoldReserve()) return;
    // A worn piece opens the item tips, an empty slot the upgrade tips.
    if (!TapPath("//Panel_Item/EquipBoard/" + std::to_string(pos))) return;
    game_.Advance(SettleSeconds);
    const std::string upgrade = Active("//Panel_UpgradeTips")
                                    ? "//Panel_UpgradeTips/Card/Button_Upgrade"
                                    : "//Panel_ItemTips/Card/Item_EquipInfo/Button_Upgrade";
    const int before = items->Array_PlayerStrengthen ? items->Array_PlayerStrengthen->at(pos) : 0;
    // Several levels on one slot while the panel is open; five at a time when
    // the gold clearly covers them (each level costs a little more).
    for (int i = 0; i < 10 && action < actions; ++i, ++action) {
      const auto next = items->Get_StrengthenNextCost(pos);
      if (!next || Gold() - next->money < GoldReserve()) break;
      const auto& levels = items->Array_PlayerStrengthen;
      const int level = levels ? levels->at(pos) : 0;
      const bool five = Gold() - GoldReserve() >= 6 * static_cast<std::int64_t>(next->money);
      if (!TapPath(five ? upgrade + "X5" : upgrade) || !levels || levels->at(pos) == level) break;
      if (five) action += 4;
    }
    const int after = items->Array_PlayerStrengthen ? items->Array_PlayerStrengthen->at(pos) : 0;
    strengthened_ += after - before;
    CloseTips();
    if (after == before) return;
  }
}

void BotPlayer::LearnTalents() {
  Talent_Manager* talents = Root() ? Root()->talent_manager.get() : nullptr;
  if (!talents || talents->ResidueTalentPoint <= 0 || !OpenTab(1)) return;
  if (!Active("//Panel_Talent")) {
    ++missing_;
    return;
  }
  platform::Node* content = Find("//Panel_Talent/ScrollView_Skill/Content");
  if (!content) return;
  const int actions = ActionsPerChore();
  for (int action = 0; action < actions && talents->ResidueTalentPoint > 0; ++action) {
    // The screen marks what can be learnt now; the cheapest such talent first.
    platform::Node* cell = nullptr;
    int cheapest = std::numeric_limits<int>::max();
    for (platform::Node* c : content->Children()) {
      platform::Node* mark = c->Find("Image_CanAdd");
      if (!mark || !mark->ActiveInHierarchy()) continue;
      const auto t = talents->player_talentList.find(std::atoi(c->Name().c_str()));
      const int price = t != talents->player_talentList.end() && t->second->talent_basedata
                            ? t->second->talent_basedata->money * (t->second->nowLevel + 1)
                            : std::numeric_limits<int>::max() - 1;
      if (price < cheapest) {
        cheapest = price;
        cell = c;
      }
    }
    if (!cell || !TapInView(cell->Find("Button_Click"))) return;
    game_.Advance(SettleSeconds);
    const int used = talents->UsedTalentPoint;
    TapPath("//Panel_TalentTips/Card/Button_Upgrade");
    game_.Advance(SettleSeconds);
    CloseTips();
    if (talents->UsedTalentPoint == used) return;
    ++talents_;
  }
}

void BotPlayer::ClaimDaily() {
  Daily_Manager* daily = Root() ? Root()->daily_manager.get() : nullptr;
  if (!daily || daily->IsCanReceiv_DailyAward() != 0 || !OpenTab(0)) return;
  if (!TapPath("//Panel_Castle/Button_OPenDaily")) {
    ++missing_;
    return;
  }
  game_.Advance(SettleSeconds);
  if (TapPath("//Panel_Daily/Card/Button_Receive")) {
    game_.Advance(SettleSeconds);
    if (daily->IsCanReceiv_DailyAward() != 0) ++daily_;
  }
  CloseTips();
}

void BotPlayer::VisitShop() {
  Shop_Manager* shop = Root() ? Root()->shop_manager.get() : nullptr;
  Item_Manager* items = Root() ? Root()->item_Manager.get() : nullptr;
  if (!shop || !shop->Dic_NowShop || !items || !OpenTab(0)) return;
  if (!TapPath("//Panel_Castle/Button_OPenShop")) {
    ++missing_;
    return;
  }
  game_.Advance(SettleSeconds);
  if (!Active("//Panel_Shop")) {
    ++missing_;
    return;
  }
  // A good offer: a box, talent material, or a piece better than the worn
  // one, at a price that leaves the reserve.
  auto worth = [&](const Shop_Data& offer) {
    const Shop_BaseData* row = offer.shop_basedata.get();
    if (offer.isSell != 1 || !row) return false;
    const bool gold = row->costtype == 1 && Gold() - row->costvalue >= GoldReserve();
    const bool gems = row->costtype == 2 && Gems() - row->costvalue >= GemReserve + ShopRefreshGems;
    if (!gold && !gems) return false;
    // The offer's cell shows its item.
    const Item_BaseData* item = offer.item_data ? offer.item_data->item_basedata.get() : nullptr;
    if (!item) return false;
    if (item->type == 2 || (item->dropid > 0 && item->isuse == 1)) return true;
    if (item->type != 1 || !offer.item_data) return false;
    return offer.item_data->score > WornScore(*items, item->pos);
  };
  if (DebugOn())
    for (const auto& [offerId, offer] : *shop->Dic_NowShop)
      if (offer && offer->shop_basedata)
        fprintf(stderr, "offer %d item %d sell %d cost %d x %d item row %d cell %d worth %d gold %lld\n", offerId,
                offer->shop_basedata->itemid, offer->isSell, offer->shop_basedata->costtype,
                offer->shop_basedata->costvalue, offer->item_data && offer->item_data->item_basedata,
                Find("//Panel_Shop/Card/ShopList/" + std::to_string(offerId) + "/Image_Hit") != nullptr,
                worth(*offer), static_cast<long long>(Gold()));
  for (int pass = 0; pass < 2; ++pass) {
    for (int action = 0; action < 9; ++action) {
      int id = -1;
      for (const auto& [offerId, offer] : *shop->Dic_NowShop)
        if (offer && worth(*offer)) {
          id = offerId;
          break;
        }
      if (id < 0) break;
      const int wasOnSale = shop->Dic_NowShop->at(id)->isSell;
      if (!TapPath("//Panel_Shop/Card/ShopList/" + std::to_string(id) + "/Image_Hit")) break;
      game_.Advance(SettleSeconds);
      TapPath("//Panel_ItemTips/Card/Item_ShopInfo/Button_Buy");
      game_.Advance(SettleSeconds);
      if (Active("//Panel_ItemTips")) TapPath("//Panel_ItemTips/Card/Button_Back");
      // The shop may redraw its cells; the record says whether it sold.
      const auto now = shop->Dic_NowShop->find(id);
      if (now == shop->Dic_NowShop->end() || !now->second || now->second->isSell == wasOnSale) break;
      ++bought_;
      if (Active("//Panel_Tips")) TapPath("//Panel_Tips/Card/Button_Back");
    }
    // A paid redraw pays only once nothing good is left and gems are to spare.
    if (pass > 0 || Gems() < ShopRefreshGems + GemReserve * 2 || Gold() < GoldReserve() + RefreshGold) break;
    if (!TapPath("//Panel_Shop/Card/Button_Refresh")) break;
    game_.Advance(SettleSeconds);
    ++refreshes_;
  }
  CloseTips();
}

void BotPlayer::Chores() {
  CloseTips();
  // Lasting buys first; slots take what gold is left.
  UseBoxesAndEquip();
  LearnTalents();
  ClaimDaily();
  VisitShop();
  UseBoxesAndEquip();
  StrengthenSlots();
  CloseTips();
  OpenTab(2);
}

void BotPlayer::Step() {
  if (Active("//Panel_Login")) Login();
  CloseTips();
  if (game_.WallSeconds() >= nextChores_) {
    Chores();
    nextChores_ = game_.WallSeconds() + ChoreSeconds;
  }
  Fight();
  game_.Advance(pace_ == Pace::Active ? ActiveTapSeconds : CasualTapSeconds);
}
