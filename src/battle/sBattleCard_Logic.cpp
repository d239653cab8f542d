/*
 * Deals the rows of cards, answers taps on them, pays kills, and saves and restores the board.
 * BattleCardList holds the cards from the top row to the bottom. A finished row goes through
 * Next_Wave, which takes the front row off; after a delay Create_NextCard moves to the next
 * dungeon, deals a row below the board and slides everything up. NowCardCellId, IsWave and Load
 * are set by the dealing methods and read by the card builders, so they must be right before a
 * card is built. Monster cards come from Monster_Manager; event cards are built here.
 */
#include "battle/sBattleCard_Logic.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <charconv>
#include <optional>
#include <string>
#include <system_error>

#include "battle/Battle_Manager.h"
#include "battle/Creature_Names.h"
#include "battle/Dungeon_Manager.h"
#include "battle/Monster_Data.h"
#include "battle/Monster_Manager.h"
#include "core/IMsgTipView.h"
#include "core/ISoundView.h"
#include "core/attribute.h"
#include "core/card_trigger.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_Attribute.h"
#include "items/Item_DropManager.h"
#include "items/Item_Manager.h"
#include "items/RandomController.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Motion.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Semantics.h"
#include "platform/Slider.h"
#include "platform/Templates.h"
#include "platform/Tweens.h"
#include "player/Attribute_Manager.h"
#include "core/IFeedbackView.h"
#include "player/IBattleSliderView.h"
#include "player/Player_Data.h"
#include "player/Player_LevelManager.h"
#include "player/Player_Manager.h"
#include "save/Game_Statistics.h"
#include "save/Money.h"
#include "save/sRoot_SaveManager.h"
#include "skills/Skill_Data.h"
#include "skills/Skill_Manager.h"
#include "skills/sSkill_Logic.h"
#include "ui/Tool.h"
#include "ui/View_Kit.h"

namespace {
using ui::LabelAt;
using ui::SetActive;
using ui::SetText;
using ui::Text;
constexpr int HeroSkillId = 4004;
constexpr int TreasureDrop = Item_DropManager::Treasure_DropId;
constexpr int BossDrop = Item_DropManager::Boss_DropId;
constexpr int BossGems = 20;
constexpr int RestValue = 300;
constexpr int BossSceneStep = 15;
constexpr float LeftPos = 9999.0f;

sRoot_InitRoot* Root() { return sRoot_InitRoot::instance; }

void Play(const std::string& clip) {
  if (ISoundView::instance) ISoundView::instance->AudioPlay_AtPoint(clip);
}

// Each step may come up empty: a null card, a card without Button_Click or a node without a Button
// gives nullptr, so callers need no checks of their own.
platform::Button* ClickButton(platform::Node* card) {
  platform::Node* n = card ? card->Find("Button_Click") : nullptr;
  return n ? n->GetComponent<platform::Button>() : nullptr;
}

void SetButton(platform::Node* card, bool interactable) {
  if (platform::Button* b = ClickButton(card)) b->interactable = interactable;
}

std::string ReplaceFirst(std::string text, std::string_view key, const std::string& value) {
  if (const auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
  return text;
}

std::shared_ptr<Player_Data> Hero() {
  sRoot_InitRoot* root = Root();
  return root && root->player_manager ? root->player_manager->Player_battle_Data : nullptr;
}

// An event card is spent by its flag, a monster card by its life; a card with neither, such as an
// empty one, is not spent.
bool IsSpent(const Card_Data& card) {
  return card.spent || (card.monster_data && card.monster_data->nowlife <= 0);
}

// Both the serial and the object must match: a record already taken out of the list is not live,
// even if someone still holds a pointer to it. A monster at 0 life still counts as live until it
// is removed.
bool IsLive(const std::shared_ptr<Monster_Data>& monster) {
  const auto& manager = Battle_Manager::monster_manager;
  if (!monster || !manager || !manager->battle_monsterList) return false;
  const auto it = manager->battle_monsterList->find(monster->id);
  return it != manager->battle_monsterList->end() && it->second == monster;
}

// The mark drawn behind an event card's picture, so a card reads without art.
const char* KindGlyph(int kind) {
  switch (static_cast<card_trigger>(kind)) {
    case card_trigger::Shop: return "⚖";
    case card_trigger::Rest: return "✚";
    case card_trigger::Treasure: return "✦";
    case card_trigger::Life: return "♥";
    case card_trigger::Attack: return "⚔";
    case card_trigger::Defense: return "⛨";
    default: return "?";
  }
}

// An event card's kind name.
std::string KindName(int kind) {
  switch (static_cast<card_trigger>(kind)) {
    case card_trigger::Shop: return "Shop";
    case card_trigger::Rest: return "Rest";
    case card_trigger::Treasure: return "Treasure";
    case card_trigger::Life: return "Life";
    case card_trigger::Attack: return "Attack";
    case card_trigger::Defense: return "Defense";
    default: return "Event";
  }
}

// A fallen monster whose card is not in the leaving row stays until its row
// leaves; fading it tells the player there is nothing left to fight there.
// A dead monster's or a taken event card's look: faded, and deaf to taps
// until its row leaves the board.
void FadeFallen(platform::Node* card) {
  if (!card) return;
  SetButton(card, false);
  // The factor is multiplied in, so a part already at 0.5 goes to 0.2, and a second call on the
  // same card would fade it further. Call it once per card.
  constexpr float Faded = 0.4f;
  for (const char* path : {"Image_Monstericon", "Image_cardicon", "Art", "Art/Glyph", "Text_MonsterName",
                           "Slider_HealthBar", "Text_EventValue", "Event_Text", "Status_Gold", "Status_Gold/Coin",
                           "Status_Gold/Text_Gold"}) {
    platform::Node* n = card->Find(path);
    if (!n) continue;
    if (auto* image = n->GetComponent<platform::Image>()) {
      image->color.a *= Faded;
      image->style.fill.a *= Faded;
      image->style.fillEnd.a *= Faded;
      image->style.borderColor.a *= Faded;
    }
    if (auto* label = n->GetComponent<platform::Label>()) label->color.a *= Faded;
  }
}

// With a skill view the cast goes through it; without one, only a skill with isshowCD unset goes
// straight to the skill manager.
void Cast(const std::shared_ptr<Skill_Data>& skill) {
  if (!skill) return;
  if (sSkill_Logic::instance) {
    sSkill_Logic::instance->Spellskill(skill);
  } else if (!skill->isshowCD && Root() && Root()->skill_manager) {
    Root()->skill_manager->Spell_Skill(skill);
  }
}
}  // namespace

sBattleCard_Logic::sBattleCard_Logic() = default;

sBattleCard_Logic::~sBattleCard_Logic() {
  // The writer's callback holds this object, so it must be gone before the object is. OnDestroy
  // sets writer_ to 0, which leaves nothing to remove here after it has run.
  if (writer_ && sRoot_SaveManager::instance) sRoot_SaveManager::instance->Remove_BesideWriter(writer_);
  if (intance == this) intance = nullptr;
  if (IBattleCardView::intance == this) IBattleCardView::intance = nullptr;
}

void sBattleCard_Logic::Awake() {
  randbypower = platform::SharedRandom::Range(100, 1000);
  intance = this;
  IBattleCardView::intance = this;
  NowCardCellId = 0;
  randomcontroller = std::make_shared<RandomController>();
  if (platform::Node* list = node()->Find("BattleMask/MonsterList")) node_MonsterList = list->Ref();
  else platform::Log::Error("sBattleCard_Logic: no BattleMask/MonsterList under " + node()->Name());
  Get_BattlePos();
  Text_DungeonDic = LabelAt(node(), "DungeonDic/Text_DungeonDic");
  Text_DungeonDicMax = LabelAt(node(), "DungeonDic/Text_DungeonDicMax");
  Text_DungeonDicRand = LabelAt(node(), "DungeonDic/Text_DungeonDicRand");
  Text_Gold = LabelAt(node(), "DungeonDic/Status_Gold/Text_Gold");
  // The board goes beside the save with every write, so a reload resumes it.
  if (sRoot_SaveManager::instance && !writer_)
    writer_ = sRoot_SaveManager::instance->Add_BesideWriter([this] {
      // An empty board is not written, as there would be no cards to bring back; Restore refuses a
      // count of 0 too.
      if (!BattleCardList.empty() && Battle_Manager::dungeon_manager) Board_Save::Write(Capture());
    });
}

void sBattleCard_Logic::OnEnable() {
  // A row whose delayed deal died with the hidden panel is dealt on return.
  if (nextRowPending_ && !platform::IsRunning(nextRow_)) Create_NextCard();
}

void sBattleCard_Logic::OnDestroy() {
  if (writer_ && sRoot_SaveManager::instance) sRoot_SaveManager::instance->Remove_BesideWriter(writer_);
  writer_ = 0;
  if (intance == this) intance = nullptr;
  if (IBattleCardView::intance == this) IBattleCardView::intance = nullptr;
}

platform::Node* sBattleCard_Logic::Board() const {
  return node_MonsterList ? node_MonsterList.get() : node();
}

void sBattleCard_Logic::Get_BattlePos() {
  BattlePosList.clear();
  // A depth-first walk with its own stack; children go on in reverse so that they come off in
  // their order. If two markers carry the same number, the later one wins.
  std::vector<platform::Node*> stack{node()};
  while (!stack.empty()) {
    platform::Node* n = stack.back();
    stack.pop_back();
    if (n->Tag() == "BattleMonsterPos") {
      int key = 0;
      const std::string& name = n->Name();
      const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), key);
      // The whole name must be a number: "7" is taken, "7b" is logged and left out.
      if (ec == std::errc() && end == name.data() + name.size())
        BattlePosList[key] = n->LocalPosition();
      else
        platform::Log::Warning("sBattleCard_Logic: position marker without a number: " + name);
    }
    const std::vector<platform::Node*> children = n->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
  }
  if (BattlePosList.size() != 9) platform::Log::Error("sBattleCard_Logic: the board needs nine position markers");
  // The drop from marker 1 to marker 4 is one row: at heights 300 and 100, MovePos is 200.
  if (BattlePosList.count(1) && BattlePosList.count(4)) MovePos = BattlePosList[1].y - BattlePosList[4].y;
}

// A wave card starts one row below its marker: with marker 7 at -100 and MovePos 200 it starts at
// -300, and Move_CardCell then lifts it by 200 to the marker. An unknown cell gives the origin,
// less the same step during a wave.
platform::Vec3 sBattleCard_Logic::Get_MovePos(int _NowCardCellId) const {
  const auto it = BattlePosList.find(_NowCardCellId);
  platform::Vec3 pos = it == BattlePosList.end() ? platform::Vec3{} : it->second;
  if (IsWave == 1) pos.y -= MovePos;
  return pos;
}

int sBattleCard_Logic::Rand_BattleCard() {
  const std::vector<int> drawn = randomcontroller->ControllerRandomExtract(Type_RandCard, weights_RandCardType, 1);
  return drawn.empty() ? static_cast<int>(card_trigger::Monster) : drawn.front();
}

std::shared_ptr<Card_Data> sBattleCard_Logic::Create_CardCell(int _pos) {
  auto card = std::make_shared<Card_Data>();
  // This is the drawn kind. Cell_RandEvent replaces RandEvent with Life, Attack or Defense, so
  // Listen and Fits have no case for RandEvent itself.
  card->triggerType = Rand_BattleCard();
  card->pos_card = _pos;
  switch (static_cast<card_trigger>(card->triggerType)) {
    case card_trigger::Monster: Cell_Monster(*card); break;
    case card_trigger::Shop: Cell_Shop(card); break;
    case card_trigger::Rest: Cell_Rest(card); break;
    case card_trigger::RandEvent: Cell_RandEvent(card); break;
    case card_trigger::Treasure: Cell_Treasure(card); break;
    default: break;
  }
  return card;
}

void sBattleCard_Logic::Cell_Monster(Card_Data& card) {
  const auto& dungeons = Battle_Manager::dungeon_manager;
  const auto& monsters = Battle_Manager::monster_manager;
  // Load is added to the current dungeon: at dungeon 100007 a Load of 2 reads row 100009.
  nowdungeon = (dungeons ? dungeons->nowdungeon : Dungeon_Manager::FirstDungeon) + Load;
  if (!monsters) return;
  const int serial = monsters->Create_DungeonMonster(nowdungeon, card.pos_card);
  const auto it = monsters->battle_monsterList->find(serial);
  // A dungeon row naming no monster leaves an empty card (the manager logged it).
  if (it == monsters->battle_monsterList->end()) return;
  card.monster_data = it->second;
  card.node_Card = it->second->node_monster;
  // pos_card chose the monster's column in the dungeon row; NowCardCellId chooses its place on the
  // board.
  if (platform::Node* n = card.node_Card.get()) n->SetLocalPosition(Get_MovePos(NowCardCellId));
}

void sBattleCard_Logic::Listen(const std::shared_ptr<Card_Data>& card) {
  // Needs the card's final kind and its node, so the builders call it last, after CreateCell.
  platform::Button* b = ClickButton(card->node_Card.get());
  if (!b) return;
  // The listener holds the card weakly, so a button that outlives its card does nothing when
  // tapped.
  std::weak_ptr<Card_Data> weak = card;
  switch (static_cast<card_trigger>(card->triggerType)) {
    case card_trigger::Shop: b->AddListener([this, weak] { if (auto c = weak.lock()) Event_ShopCell(c); }); break;
    case card_trigger::Treasure:
      b->AddListener([this, weak] { if (auto c = weak.lock()) Event_TreasureCell(c); });
      break;
    case card_trigger::Rest: b->AddListener([this, weak] { if (auto c = weak.lock()) Event_RestCell(c); }); break;
    case card_trigger::Life:
    case card_trigger::Attack:
    case card_trigger::Defense:
      b->AddListener([this, weak] { if (auto c = weak.lock()) Event_RandEventCell(c); });
      break;
    default: break;
  }
}

void sBattleCard_Logic::Cell_Shop(const std::shared_ptr<Card_Data>& card) {
  CreateCell(*card);
  Listen(card);
}

void sBattleCard_Logic::Cell_Treasure(const std::shared_ptr<Card_Data>& card) {
  CreateCell(*card);
  Listen(card);
}

void sBattleCard_Logic::Cell_Rest(const std::shared_ptr<Card_Data>& card) {
  card->Value = RestValue;
  CreateCell(*card);
  Listen(card);
}

void sBattleCard_Logic::Cell_RandEvent(const std::shared_ptr<Card_Data>& card) {
  // The + 1 is there because the upper end of the range is left out; without it Defense would not
  // be drawn.
  card->triggerType = platform::SharedRandom::Range(static_cast<int>(card_trigger::Life),
                                                    static_cast<int>(card_trigger::Defense) + 1);
  sRoot_InitRoot* root = Root();
  // The value follows the kind just drawn, so the draw must come first; without an attribute
  // manager it is 1.
  card->Value = root && root->attribute_manager ? root->attribute_manager->Get_PlayerAttributByLevel(card->triggerType)
                                                : 1;
  CreateCell(*card);
  Listen(card);
}

void sBattleCard_Logic::CreateCell(Card_Data& _card_Data) {
  platform::Node* cell = platform::Templates::Instantiate(path_CardCell, Board());
  if (!cell) return;
  // Tweens are completed by node name in this class, so two cards with the same name would end
  // each other's slides. The running number keeps event names apart.
  cell->SetName(std::string("Event").append(std::to_string(++eventSerial_)));
  const int kind = _card_Data.triggerType;
  platform::Label* value = LabelAt(cell, "Text_EventValue");
  // Kinds above 7 are the ones that cost gold. The price shown, Value * attItemCost, is the same
  // product Event_RandEventCell charges.
  if (kind > 7) {
    SetText(value, KindName(kind) + "+" + std::to_string(_card_Data.Value));
    SetActive(cell, "Status_Gold", true);
    SetText(LabelAt(cell, "Status_Gold/Text_Gold"), std::to_string(_card_Data.Value * attItemCost));
  } else {
    SetText(value, KindName(kind));
    SetActive(cell, "Status_Gold", false);
  }
  for (const char* path :
       {"Image_BossIcon", "Slider_HealthBar", "Image_Monstericon", "Lv", "Text_MonsterName", "Threat", "Text_Forecast"})
    SetActive(cell, path, false);
  SetText(LabelAt(cell, "Art/Glyph"), KindGlyph(kind));
  if (platform::Node* icon = cell->Find("Image_cardicon"))
    if (auto* image = icon->GetComponent<platform::Image>()) image->SetSprite(icon_path + "Event" + std::to_string(kind));
  _card_Data.node_Card = cell->Ref();
  cell->SetLocalPosition(Get_MovePos(NowCardCellId));
  platform::Label* note = LabelAt(cell, "Event_Text");
  // The label divides by ten: a Value of 300 reads "+30%".
  if (kind == static_cast<int>(card_trigger::Rest) && _card_Data.Value != 0)
    SetText(note, std::string("+").append(std::to_string(_card_Data.Value / 10)).append("%"));
  else if (note)
    cell->Find("Event_Text")->SetActive(false);
}

void sBattleCard_Logic::InitCreate_CardList() {
  // The first board of a run: the one the player left, when it is this layer's.
  if (BattleCardList.empty() && firstDeal_) {
    // Cleared before reading, so a saved board is tried once in this object's life; a later deal
    // after Clear_CardList starts fresh.
    firstDeal_ = false;
    if (const std::optional<Board_Save::Board> saved = Board_Save::Read()) Restore(*saved);
  }
  firstDeal_ = false;
  if (BattleCardList.empty()) {
    // With IsWave 0 the cards are put straight on their markers, without a slide.
    IsWave = 0;
    NowCardCellId = 0;
    int index = 1;
    for (int i = 0; i < 3 * maxCard; ++i) {
      NowCardCellId += 1;
      BattleCardList.push_back(Create_CardCell(index));
      index += 1;
      if (index == maxCard) {
        index = 1;
        Load += 1;
      }
    }
    NowCardCellId = 0;
  }
  Update_DungeonText();
}

void sBattleCard_Logic::Update_DungeonText() {
  const auto& dungeons = Battle_Manager::dungeon_manager;
  if (!dungeons) return;
  nowdungeon = dungeons->nowdungeon;
  const int record = dungeons->maxdungeon;
  const std::shared_ptr<Dungeon_BaseData> now = dungeons->Get_DungeonBaseData(nowdungeon);
  const std::shared_ptr<Dungeon_BaseData> best = dungeons->Get_DungeonBaseData(record);
  if (now) SetText(Text_DungeonDic, now->name + ":" + now->Scense);
  // The gold line takes num1 from the row of the record dungeon, not of the current one, and shows
  // 0 without such a row.
  SetText(Text_Gold, std::string("+ ").append(std::to_string(best ? best->num1 : 0)).append(" / M"));
  // The layer is the id without its leading part: 100042 gives 42. Dorp_Monster uses this member
  // for the gold of a kill, so it must be refreshed when the record moves.
  maxdungeon = record % 100000;
  SetText(Text_DungeonDicMax, Text(26) + std::to_string(maxdungeon));
  // randbypower is drawn once in Awake, which keeps the share steady while the view lives: layer
  // 300 with 500 drawn gives 300 / 1500 * 100 = 20, and 100 is the ceiling.
  const float share =
      std::min(static_cast<float>(maxdungeon) / static_cast<float>(randbypower + 1000) * 100.0f, 100.0f);
  SetText(Text_DungeonDicRand, ReplaceFirst(Text(27), "{0}", Tool::ChangeColor(4, Tool::Format_F2(share))));
  // from_chars leaves its target alone when the text does not start with a number, so the old
  // scene must be cleared first.
  nowsence = 0;
  if (now) {
    const std::string& s = now->Scense;
    std::from_chars(s.data(), s.data() + s.size(), nowsence);
  }
}

void sBattleCard_Logic::Next_Wave() {
  BossCard = 0;
  for (int i = 0; i < maxCard && !BattleCardList.empty(); ++i) {
    // A copy, because erasing the list entry below could otherwise drop the card while it is still
    // in use.
    const std::shared_ptr<Card_Data> card = BattleCardList.front();
    BattleCardList.erase(BattleCardList.begin());
    platform::Node* n = card->node_Card.get();
    // Landing the slide first lets its end, which can switch the button on, happen before the
    // button is switched off for good.
    if (n) platform::Tweens::CompleteAll(n->Name());
    if (card->monster_data) {
      // The manager tells the buff engine, shrinks the card and forgets the monster.
      if (Battle_Manager::monster_manager) Battle_Manager::monster_manager->Destroy_Monster(card->monster_data);
    } else if (n) {
      SetButton(n, false);
      RemoveAndShrink(n);
    }
  }
  // A second row end before the first deal would deal twice into one slide.
  if (nextRowPending_) return;
  nextRowPending_ = true;
  nextRow_ = StartRoutine(NextCardAfterDelay());
}

platform::Routine sBattleCard_Logic::NextCardAfterDelay() {
  co_await platform::Wait(nextCardTime);
  Create_NextCard();
}

void sBattleCard_Logic::Create_NextCard() {
  nextRowPending_ = false;
  bool dealt = false;
  // Deal only into an empty bottom row, whatever ended rows in between.
  while (static_cast<int>(BattleCardList.size()) < 3 * maxCard) {
    // Two rows ended within one delay leave a single row; the loop then runs twice, and
    // Move_CardCell lifts the first new row again to make room for the second.
    if (Battle_Manager::dungeon_manager) Battle_Manager::dungeon_manager->Next_Dungeon();
    Update_DungeonText();
    // Create_WaveCard raises Load to 1, so monsters of the new row are read from the dungeon row
    // after the current one.
    Load = 0;
    // Scene 30 is a boss scene (30 % 15 is 0), scene 31 is not. It must be known before the cards
    // are made, since Create_Monster reads it.
    isBossDungeon = nowsence % BossSceneStep == 0 ? 1 : 0;
    Create_WaveCard();
    Move_CardCell();
    dealt = true;
  }
  if (dealt) Announce_NewRow();
}

namespace {

// The threat mark a monster card may carry: a node whose name starts with
// "Threat", read as its label, or as the rest of its name.
std::string ThreatOf(const platform::Node* card) {
  for (const platform::Node* child : card->Children()) {
    if (!child->ActiveInHierarchy() || child->Name().rfind("Threat", 0) != 0) continue;
    std::string said = platform::Semantics::LabelsOf(child);
    const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    // A mark that speaks no letters, such as a bare sign, is read from its name: "Threat_Deadly"
    // loses its first 6 characters and the underscore and is said as "threat deadly".
    if (std::none_of(said.begin(), said.end(), letter)) {
      said = child->Name().substr(6);
      said.erase(0, said.find_first_not_of('_'));
    }
    if (said.empty()) continue;
    for (char& c : said) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return said.rfind("threat", 0) == 0 ? said : "threat " + said;
  }
  return "";
}

}  // namespace

std::string sBattleCard_Logic::Spoken_Name(const platform::Node* card) {
  using platform::Semantics;
  if (!card) return "";
  std::string said;
  // Text_MonsterName decides the branch: with text there the card is read as a monster, otherwise
  // as an event.
  const std::string monster = Semantics::TextAt(card, "Text_MonsterName");
  if (!monster.empty()) {
    said = monster;
    if (Semantics::ShownAt(card, "Image_BossIcon")) Semantics::Join(said, "boss");
    std::string level = Semantics::TextAt(card, "Lv");
    for (char& c : level) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Semantics::Join(said, level);
    // The life bar shows once the monster is hit; its numbers are the monster's life from the start.
    const platform::Node* bar = card->Find("Slider_HealthBar");
    const auto* slider = bar ? bar->GetComponent<platform::Slider>() : nullptr;
    // A bar with a maximum of 1 or less is left out; the numbers are rounded to whole life.
    if (slider && slider->maxValue > 1.0f)
      Semantics::Join(said, "life " + std::to_string(std::lround(slider->value)) + " of " +
                                std::to_string(std::lround(slider->maxValue)));
    Semantics::Join(said, ThreatOf(card));
    // "Win in 3 · lose in 12" as it is said.
    std::string forecast = Semantics::TextAt(card, "Text_Forecast");
    // The dot with its two spaces is 4 bytes in UTF-8, hence the 4. The replacement holds no dot,
    // so the loop ends.
    for (std::size_t at; (at = forecast.find(" \u00b7 ")) != std::string::npos;) forecast.replace(at, 4, ", ");
    Semantics::Join(said, forecast);
    return said;
  }
  said = Semantics::TextAt(card, "Text_EventValue");
  Semantics::Join(said, Semantics::TextAt(card, "Event_Text"));
  if (Semantics::ShownAt(card, "Status_Gold"))
    Semantics::Join(said, "costs " + Semantics::TextAt(card, "Status_Gold/Text_Gold") + " gold");
  return said;
}

void sBattleCard_Logic::Announce_NewRow() const {
  // What a player who cannot see the board hears of the new bottom row.
  std::string said = Text_DungeonDic ? Text_DungeonDic->PlainText() : std::string();
  said += said.empty() ? "New row: " : ". New row: ";
  // The last maxCard entries are the bottom row. The size test keeps the unsigned subtraction from
  // wrapping on a shorter list.
  const std::size_t from = BattleCardList.size() >= static_cast<std::size_t>(maxCard)
                               ? BattleCardList.size() - static_cast<std::size_t>(maxCard)
                               : 0;
  for (std::size_t i = from; i < BattleCardList.size(); ++i) {
    if (i > from) said += "; ";
    said += Spoken_Name(BattleCardList[i]->node_Card.get());
  }
  platform::Semantics::Announce(said);
}

void sBattleCard_Logic::Create_WaveCard() {
  // Cell 7 is the first of the bottom row, and IsWave makes Get_MovePos start the cards a row
  // lower. Both must be set before the first Create_CardCell.
  NowCardCellId = 7;
  IsWave = 1;
  Load += 1;
  for (int index = 0; index < maxCard; ++index) {
    BattleCardList.push_back(Create_CardCell(index));
    NowCardCellId += 1;
  }
}

void sBattleCard_Logic::Move_CardCell() {
  for (std::size_t i = 0; i < BattleCardList.size(); ++i) {
    platform::Node* n = BattleCardList[i]->node_Card.get();
    if (!n) continue;
    // Land any slide still running so this one starts from a board position.
    platform::Tweens::CompleteAll(n->Name());
    // No taps during the slide; the tween's end switches the button on again, so both paths below
    // must run a tween even when nothing moves.
    SetButton(n, false);
    // The node may be destroyed and the card dropped while the slide runs, so the callback holds
    // neither of them strongly.
    platform::NodeRef ref = n->Ref();
    std::weak_ptr<Card_Data> weak = BattleCardList[i];
    // Less motion: the cards stand in their new places at once; the slide's
    // time still passes before they can be tapped.
    const float to = n->LocalPosition().y + MovePos;
    if (platform::Motion::Reduced()) n->SetLocalPosition({n->LocalPosition().x, to, n->LocalPosition().z});
    (platform::Motion::Reduced() ? platform::Tweens::Value(0.0f, 1.0f, moveTime, [](float) {})
                                 : platform::Tweens::MoveY(n, to, moveTime))
        .SetEase(platform::Ease::OutCubic)
        .SetId(n->Name())
        .OnComplete([ref, weak] {
          // A spent card stays deaf after the slide.
          const auto card = weak.lock();
          if (card && !IsSpent(*card)) SetButton(ref.get(), true);
        });
  }
}

void sBattleCard_Logic::RemoveAndShrink(platform::Node* node) {
  if (!node) return;
  platform::Tweens::CompleteAll(node->Name());
  platform::NodeRef ref = node->Ref();
  (platform::Motion::Reduced() ? platform::Tweens::Value(1.0f, 0.1f, DOScaleTime, [](float) {})
                               : platform::Tweens::Scale(node, 0.1f, DOScaleTime))
      .SetEase(platform::Ease::InBack)
      .OnComplete([ref] {
    if (platform::Node* n = ref.get()) platform::Destroy(n);
  });
}

void sBattleCard_Logic::Clear_CardList() {
  // A pending deal would put a fourth row onto the fresh board.
  if (nextRowPending_) {
    platform::StopRoutine(nextRow_);
    nextRowPending_ = false;
  }
  // The list is emptied before the cards are taken apart, so code called from the loop sees no
  // half-cleared board.
  const std::vector<std::shared_ptr<Card_Data>> cards = std::move(BattleCardList);
  BattleCardList.clear();
  for (const auto& card : cards) {
    platform::Node* n = card->node_Card.get();
    if (n) {
      // Land a running slide first, or its end would bring the card back.
      platform::Tweens::CompleteAll(n->Name());
      n->SetLocalPosition({LeftPos, LeftPos, LeftPos});
    }
    if (card->monster_data) {
      if (Battle_Manager::monster_manager) Battle_Manager::monster_manager->Destroy_Monster(card->monster_data);
    } else if (n) {
      SetButton(n, false);
      platform::Destroy(n, 0.1);
    }
  }
}

bool sBattleCard_Logic::Take(const std::shared_ptr<Card_Data>& card) {
  // Each event card pays once: a card in a lower row stays on the board for
  // two more rows, and every tap on it used to pay again and end a row.
  if (!card || card->spent) return false;
  // Set before any reward is paid, so a tap that arrives during the payout is turned away.
  card->spent = true;
  FadeFallen(card->node_Card.get());
  return true;
}

void sBattleCard_Logic::Event_MonsterCell(const std::shared_ptr<Monster_Data>& _monster_Data) {
  // A fallen monster's card waits for its row to leave; a tap on it is no fight.
  if (!IsLive(_monster_Data) || _monster_Data->nowlife <= 0) return;
  NowClickType = static_cast<int>(card_trigger::Monster);
  sRoot_InitRoot* root = Root();
  const std::shared_ptr<Player_Data> hero = Hero();
  // A pointer of its own: the hero's cast may remove the monster and with it the pointer the
  // argument refers to.
  const std::shared_ptr<Monster_Data> monster = _monster_Data;
  if (platform::Node* card = monster->node_monster.get(); card && !platform::Motion::Reduced()) {
    // A punch still running lands first: started from a mid-punch size, quick taps grew or shrank the card.
    platform::Tweens::CompleteAll(card->Name());
    platform::Tweens::PunchScale(card, {0.06f, 0.06f, 0.0f}, 0.2f, 6).SetId(card->Name());
  }
  if (root && root->skill_manager) {
    // The hero's skill must be in battle_skillList; if it is not, the hero deals no blow, but the
    // monster can still strike.
    const auto it = root->skill_manager->battle_skillList.find(HeroSkillId);
    if (it != root->skill_manager->battle_skillList.end()) {
      const std::shared_ptr<Skill_Data>& skill = it->second;
      // Target and hero are written into the record before each cast, because it keeps what the
      // last fight put there.
      skill->node_formulate = monster->node_monster;
      skill->Monster_Data = monster;
      skill->Player_Data = hero;
      if (platform::Node* bar = monster->node_battle_Slider.get()) bar->SetActive(true);
      Cast(skill);
    }
  }
  // The hero's cast may have ended the row; then nothing strikes back.
  if (IsLive(monster) && !monster->mSkilldataList.empty() && hero) {
    const std::shared_ptr<Skill_Data>& strike = monster->mSkilldataList.front();
    // The monsters share one strike record, which after dealing belongs to the newest one, so it
    // is pointed at this monster and its card again before the cast.
    strike->Monster_Data = monster;
    strike->node_formulate = hero->node_player;
    strike->Player_Data = hero;
    strike->node_sourcer = monster->node_monster;
    Cast(strike);
  }
  Play(std::string("hit_").append(std::to_string(platform::SharedRandom::Range(1, 3))));
}

void sBattleCard_Logic::Event_ShopCell(const std::shared_ptr<Card_Data>& _card_Data) {
  // The handlers of event cards share one order: take the card, apply its effect, then end the
  // row. Next_Wave comes last because it removes the front row, which may hold this very card.
  if (!Take(_card_Data)) return;
  NowClickType = _card_Data->triggerType;
  Play("Shop");
  Next_Wave();
}

void sBattleCard_Logic::Event_RestCell(const std::shared_ptr<Card_Data>& _card_Data) {
  if (!Take(_card_Data)) return;
  NowClickType = _card_Data->triggerType;
  if (Root() && Root()->battle_manager) Root()->battle_manager->RecoverByTrun(_card_Data->Value);
  Play("recover");
  Next_Wave();
}

void sBattleCard_Logic::Event_TreasureCell(const std::shared_ptr<Card_Data>& _card_Data) {
  if (!Take(_card_Data)) return;
  NowClickType = _card_Data->triggerType;
  if (Root() && Root()->item_dropmanager) Root()->item_dropmanager->Drop_Item(TreasureDrop);
  Play("Box");
  Next_Wave();
}

void sBattleCard_Logic::Event_RandEventCell(const std::shared_ptr<Card_Data>& _card_Data) {
  // The card is used up before the gold is checked, so a tap without enough gold still spends it
  // and ends the row.
  if (!Take(_card_Data)) return;
  NowClickType = _card_Data->triggerType;
  const int cost = _card_Data->Value * attItemCost;
  Money* money = sRoot_InitRoot::money.get();
  sRoot_InitRoot* root = Root();
  if (money && money->Condition_Gold(cost)) {
    money->Subtract_Gold(cost);
    // The attribute index is the kind less 8, so kind 8 raises attribute 0.
    if (root && root->item_Manager && root->item_Manager->item_attribute)
      root->item_Manager->item_attribute->Add_IiemUsedAttribute(_card_Data->triggerType - 8, _card_Data->Value);
    if (_card_Data->triggerType == static_cast<int>(card_trigger::Life) && root && root->battle_manager)
      root->battle_manager->Cure(_card_Data->Value);
    Play("Quest");
  } else {
    if (IMsgTipView::instance) IMsgTipView::instance->Create_DefaultToast(1, 1, "");
    Play("error");
  }
  Next_Wave();
}

void sBattleCard_Logic::Dorp_Monster(const std::shared_ptr<Monster_Data>& monster_Data) {
  if (!monster_Data) return;
  FadeFallen(monster_Data->node_monster.get());
  sRoot_InitRoot* root = Root();
  Money* money = sRoot_InitRoot::money.get();
  // A boss pays several things at once: their messages come together.
  const bool banner = monster_Data->isboss == 1 && IMsgTipView::instance;
  // Begin_Banner and End_Banner must pair up, so no return may be added between them.
  if (banner) IMsgTipView::instance->Begin_Banner("BOSS DEFEATED");
  // The monster's own row names its drop (a boss's carries the plain boss
  // drop and a chance of gear of its depth); a boss row without one falls
  // back to the plain boss drop.
  const Monster_BaseData* row = monster_Data->monster_basedata.get();
  // A drop of 0 means none: an ordinary monster whose row names no drop leaves nothing.
  const int dropid = row && row->dropid > 0 ? row->dropid : (monster_Data->isboss == 1 ? BossDrop : 0);
  if (dropid > 0 && root && root->item_dropmanager) {
    // Pieces_Granted is a running total, so the difference counts the gear of this drop: from 12
    // to 14 adds 2.
    const long long before = root->item_dropmanager->Pieces_Granted();
    root->item_dropmanager->Drop_Item(dropid);
    Game_Statistics::Add(Stat::GearFound, root->item_dropmanager->Pieces_Granted() - before);
  }
  // The gems follow the run-time mark, while the experience below follows isboss of the table row;
  // the two can differ.
  if (monster_Data->isboss == 1) {
    if (money) money->Add_Gem(BossGems, false);
    platform::Log::Debug("Boss 掉落！！");
  }
  Player_Manager* players = root ? root->player_manager.get() : nullptr;
  if (players && players->player_LevelManager)
    players->player_LevelManager->GetDungeonExp(monster_Data->monster_basedata ? monster_Data->monster_basedata->isboss
                                                                               : 0);
  // Read after the experience is given, so a level gained by this kill already counts in the gold.
  int level = 0;
  if (players && players->player_LevelManager) level = players->player_LevelManager->nowLevel;
  else if (players && players->Player_battle_Data) level = players->Player_battle_Data->level;
  // Record layer 42 and level 10 give (42 + 10) * 100 + 10000 = 15200.
  const int gold = (maxdungeon + level) * 100 + 10000;
  if (money) money->Add_Gold(gold, false);
  if (banner && IMsgTipView::instance) IMsgTipView::instance->End_Banner();
  if (IFeedbackView::instance)
    IFeedbackView::instance->Killed(monster_Data->node_monster.get(), gold, monster_Data->isboss == 1 ? BossGems : 0);
  // Must stay last: if it ends the row, the monster leaves battle_monsterList, whose entry
  // monster_Data may refer to.
  if (Battle_Manager::dungeon_manager) Battle_Manager::dungeon_manager->Is_FailedOrNextWave();
}

Board_Save::Board sBattleCard_Logic::Capture() const {
  Board_Save::Board board;
  if (const auto& dungeons = Battle_Manager::dungeon_manager) {
    board.dungeon = dungeons->nowdungeon;
    board.record = dungeons->maxdungeon;
  }
  board.load = Load;
  board.clickType = NowClickType;
  board.bossCard = BossCard;
  board.bossDungeon = isBossDungeon;
  for (const auto& card : BattleCardList) {
    Board_Save::Card c;
    c.kind = card->triggerType;
    c.pos = card->pos_card;
    c.value = card->Value;
    c.spent = card->spent;
    if (const auto& monster = card->monster_data) {
      c.monster = monster->typeid_;
      c.boss = monster->isboss;
      c.life = monster->nowlife;
      // The name lets Fits notice that the id now stands for another monster in the tables.
      if (monster->monster_basedata) c.name = monster->monster_basedata->name;
      // The picture on the card is saved, because a rebuilt card is first dealt one of its own
      // that may differ.
      if (platform::Node* card_node = monster->node_monster.get())
        if (platform::Node* icon = card_node->Find("Image_Monstericon"))
          if (auto* image = icon->GetComponent<platform::Image>()) c.picture = image->sprite;
    }
    board.cards.push_back(std::move(c));
  }
  return board;
}

bool sBattleCard_Logic::Fits(const Board_Save::Card& card) const {
  // Nothing on the board changes here: Restore asks this for each card before it builds the first.
  if (card.pos < 0 || card.pos >= maxCard) return false;
  switch (static_cast<card_trigger>(card.kind)) {
    case card_trigger::Monster: {
      if (card.monster == 0) return true;  // a row that names no monster deals an empty card
      const auto& monsters = Battle_Manager::monster_manager;
      if (!monsters || card.boss < 0 || card.boss > 1 || card.life < 0) return false;
      // The same monster as the tables have it now, or the board is not this game's.
      const std::shared_ptr<Monster_BaseData> row = monsters->Get_MonsterRow(card.monster);
      return row && row->name == card.name && monsters->Get_MonsterAttributeRow(card.monster);
    }
    case card_trigger::Shop:
    case card_trigger::Treasure: return card.value == 0;
    case card_trigger::Rest: return card.value == RestValue;
    case card_trigger::Life:
    case card_trigger::Attack:
    case card_trigger::Defense: return card.value >= 1 && card.value <= 19;
    default: return false;
  }
}

std::shared_ptr<Card_Data> sBattleCard_Logic::Restore_Card(const Board_Save::Card& saved) {
  auto card = std::make_shared<Card_Data>();
  card->triggerType = saved.kind;
  card->pos_card = saved.pos;
  card->Value = saved.value;
  const auto& monsters = Battle_Manager::monster_manager;
  if (saved.kind != static_cast<int>(card_trigger::Monster)) {
    CreateCell(*card);
    Listen(card);
    // Take marks and fades the card as a tap would have, but without paying or ending the row.
    if (saved.spent) Take(card);
    return card;
  }
  if (saved.monster == 0 || !monsters) return card;
  // The boss mark is given as a dealt boss gets it, so the card looks the part.
  isBossDungeon = saved.boss;
  // Create_Monster marks a boss when isBossDungeon is 1 and BossCard is 0. Clearing BossCard for
  // each card lets a board with several saved bosses get all its marks.
  BossCard = 0;
  const int serial = monsters->Create_SavedMonster(saved.monster, saved.pos);
  const auto it = monsters->battle_monsterList->find(serial);
  if (it == monsters->battle_monsterList->end()) return card;
  const std::shared_ptr<Monster_Data>& monster = it->second;
  card->monster_data = monster;
  card->node_Card = monster->node_monster;
  platform::Node* n = card->node_Card.get();
  if (n) n->SetLocalPosition(Get_MovePos(NowCardCellId));
  const int most = monster->attribute_basedata ? monster->attribute_basedata->life : saved.life;
  // The saved life replaces the one set when the card was made, capped by the current table: 500
  // saved against a maximum of 400 gives 400.
  monster->nowlife = std::min(saved.life, most);
  if (n && saved.picture.rfind("UI/Monster/", 0) == 0) {
    if (platform::Node* icon = n->Find("Image_Monstericon"))
      if (auto* image = icon->GetComponent<platform::Image>()) image->SetSprite(saved.picture);
    // The card was named after the picture it was just dealt: name it after the one it had.
    if (platform::Node* title = n->Find("Text_MonsterName"))
      if (auto* label = title->GetComponent<platform::Label>())
        label->text = Creature_Names::Shown_Name(*monster, saved.picture);
  }
  if (IBattleSliderView* bar = monster->Get_BattleSlider()) bar->Init_Slider(most, monster->nowlife);
  // A wounded monster shows its bar, as it did when it was hit.
  if (monster->nowlife < most)
    if (platform::Node* bar = monster->node_battle_Slider.get()) bar->SetActive(true);
  if (monster->nowlife <= 0) {
    // Fallen: an empty bar (the bar reads a life of 0 as full when it is set up).
    if (platform::Node* barNode = monster->node_battle_Slider.get())
      if (auto* slider = barNode->GetComponent<platform::Slider>()) slider->value = 0.0f;
    if (IBattleSliderView* bar = monster->Get_BattleSlider()) bar->Update_Slider(0);
    FadeFallen(n);
  }
  return card;
}

bool sBattleCard_Logic::Restore(const Board_Save::Board& saved) {
  const auto& dungeons = Battle_Manager::dungeon_manager;
  // All tests come before the first card is built, so a refusal leaves the board empty and
  // InitCreate_CardList deals a new one.
  if (!BattleCardList.empty() || !dungeons || !Battle_Manager::monster_manager) return false;
  if (saved.dungeon != dungeons->nowdungeon || saved.record != dungeons->maxdungeon) return false;
  const std::size_t count = saved.cards.size();
  // Only whole rows fit, three at most; one or two rows mean that a deal was still to come.
  if (count == 0 || count > static_cast<std::size_t>(3 * maxCard) || count % static_cast<std::size_t>(maxCard) != 0)
    return false;
  for (const Board_Save::Card& card : saved.cards)
    if (!Fits(card)) return false;
  // Rows still to come are missing at the bottom: the cards sit in the rows above.
  const int first = 3 * maxCard - static_cast<int>(count) + 1;
  IsWave = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // With a maxCard of 3 and six cards, first is 9 - 6 + 1 = 4: they take cells 4 to 9, where
    // Next_Wave leaves them, and the deal below slides them to 1 to 6.
    NowCardCellId = first + static_cast<int>(i);
    BattleCardList.push_back(Restore_Card(saved.cards[i]));
  }
  NowCardCellId = 0;
  // Put back after the loop, since Restore_Card overwrites BossCard and isBossDungeon for each
  // monster.
  Load = saved.load;
  NowClickType = saved.clickType;
  BossCard = saved.bossCard;
  isBossDungeon = saved.bossDungeon;
  platform::Log::Info("sBattleCard_Logic: the board of layer " + std::to_string(saved.dungeon % 100000) +
                      " is back as it was left");
  // Makes up the deal that was still waiting when the board was saved.
  if (static_cast<int>(count) < 3 * maxCard) Create_NextCard();
  return true;
}
