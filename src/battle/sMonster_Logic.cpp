/*
 * Builds the board's monster cards from a template and keeps their threat marks current.
 * Create_MonsterCell dresses the card, links it to its Monster_Data in both directions and fills
 * the life bar. Update then walks the battle's monster list each frame and lets Show_Threat redraw
 * the cards whose inputs changed, using the keys in drawn_. DestroyMonsterCell blocks further
 * clicks and hands the card to the board for removal.
 */
#include "battle/sMonster_Logic.h"

#include <string>

#include "battle/Creature_Names.h"
#include "battle/Fight_Forecast.h"
#include "battle/Monster_Data.h"
#include "battle/Monster_Manager.h"
#include "battle/Battle_Manager.h"
#include "core/sRoot_InitRoot.h"
#include "player/Player_Data.h"
#include "player/Player_Manager.h"
#include "battle/sBattleCard_Logic.h"
#include "battle/sBattle_Slider.h"
#include "platform/Button.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Templates.h"
#include "ui/View_Kit.h"

namespace {
using ui::SetActive;
// Theme colours: the boss glow and the boss card border.
constexpr platform::Color BossRed{0xD8 / 255.0f, 0x47 / 255.0f, 0x3C / 255.0f, 1.0f};
constexpr platform::Color Gold{0xE8 / 255.0f, 0xB6 / 255.0f, 0x4C / 255.0f, 1.0f};

// Gives null when the root, the node or its Image is missing, so callers test the result and a
// template may lack a part.
platform::Image* ImageAt(platform::Node* root, const char* path) {
  platform::Node* n = root ? root->Find(path) : nullptr;
  return n ? n->GetComponent<platform::Image>() : nullptr;
}
}  // namespace

sMonster_Logic::~sMonster_Logic() { Unregister(); }

void sMonster_Logic::Awake() {
  instance = this;
  IMonsterView::instance = this;
  node_Panel = node()->Ref();
}

void sMonster_Logic::OnDestroy() { Unregister(); }

// Runs from both OnDestroy and the destructor. Each pointer is cleared only if it still names this
// object, so a repeat does nothing and a newer instance stays registered.
void sMonster_Logic::Unregister() {
  if (instance == this) instance = nullptr;
  if (IMonsterView::instance == this) IMonsterView::instance = nullptr;
}

platform::NodeRef sMonster_Logic::Create_MonsterCell(const std::shared_ptr<Monster_Data>& _monster_Data, int _pos) {
  if (!_monster_Data) return {};
  platform::Node* parent = node()->Find("BattleMask/MonsterList");
  platform::Node* card = platform::Templates::Instantiate(path_CardCell, parent ? parent : node());
  if (!card) return {};
  Monster_Data& monster = *_monster_Data;
  card->SetName(std::to_string(monster.id));
  for (const char* path : {"Lv", "Text_EventValue", "Image_cardicon", "Status_Gold", "Event_Text"})
    SetActive(card, path, false);

  platform::Image* picture = ImageAt(card, "Image_Monstericon");
  // Kept after the picture is set, because Shown_Name derives the name from the same path.
  std::string picturePath;
  if (monster.isboss == 1) {
    // The bound passed is one past the last picture number: 77 for 76 boss pictures.
    picturePath = icon_bosspath + std::to_string(platform::SharedRandom::Range(1, BossPictures + 1));
    if (picture) picture->SetSprite(picturePath);
    SetActive(card, "Image_BossIcon", true);
    if (platform::Image* glow = ImageAt(card, "Glow/Image_GlowBule")) {
      // The glow is a ring: only its colour changes, its inside stays clear.
      glow->color = BossRed;
      glow->style.borderColor = BossRed;
    }
    if (platform::Image* body = card->GetComponent<platform::Image>()) body->style.borderColor = Gold;
  } else {
    picturePath = icon_path + std::to_string(platform::SharedRandom::Range(1, MonsterPictures + 1));
    if (picture) picture->SetSprite(picturePath);
    SetActive(card, "Image_BossIcon", false);
    SetActive(card, "Glow/Image_GlowBule", false);
  }
  if (platform::Node* n = card->Find("Art/Glyph"))
    if (auto* label = n->GetComponent<platform::Label>()) label->text = monster.isboss == 1 ? "♛" : "☠";
  if (platform::Node* n = card->Find("Text_MonsterName"))
    if (auto* label = n->GetComponent<platform::Label>()) label->text = Creature_Names::Shown_Name(monster, picturePath);

  // _pos counts from 0 and board positions from 1, so _pos 0 asks for position 1.
  if (sBattleCard_Logic* board = sBattleCard_Logic::intance) card->SetLocalPosition(board->Get_MovePos(_pos + 1));

  // The listener holds only a weak reference, so the button does not keep the monster alive, and a
  // click after the monster is gone does nothing.
  std::weak_ptr<Monster_Data> weak = _monster_Data;
  if (platform::Node* n = card->Find("Button_Click"))
    if (auto* button = n->GetComponent<platform::Button>())
      button->AddListener([weak] {
        if (auto m = weak.lock())
          if (sBattleCard_Logic* board = sBattleCard_Logic::intance) board->Event_MonsterCell(m);
      });

  monster.node_monster = card->Ref();
  monster.monster_Logic = this;
  if (platform::Node* barNode = card->Find("Slider_HealthBar")) {
    auto* bar = barNode->GetComponent<sBattle_Slider>();
    if (!bar) bar = barNode->AddComponent<sBattle_Slider>();
    monster.node_battle_Slider = barNode->Ref();
    monster.battle_Slider = bar;
    // Must start hidden: Show_Threat reads an active bar as a fight already begun and would leave
    // out the forecast text.
    barNode->SetActive(false);
  } else {
    platform::Log::Error("sMonster_Logic: " + path_CardCell + " has no Slider_HealthBar");
  }
  const int life = monster.attribute_basedata ? monster.attribute_basedata->life : 0;
  // Any earlier nowlife is replaced by full life. Without attribute data it becomes 0, and
  // Show_Threat then shows no mark.
  monster.nowlife = life;
  if (monster.battle_Slider) monster.battle_Slider->Init_Slider(life, life);
  // Must come before Show_Threat: a key left by an earlier card with this id could match and leave
  // the new card undrawn.
  drawn_.erase(monster.id);
  Show_Threat(monster);
  return card->Ref();
}

void sMonster_Logic::Update() {
  const auto& monsters = Battle_Manager::monster_manager;
  if (!monsters || !monsters->battle_monsterList) return;
  // Show_Threat stores keys under monster.id, while the cleanup below looks them up by the list's
  // serial. The two must be the same number, or the entry is dropped and the card redrawn every
  // frame.
  for (const auto& [serial, monster] : *monsters->battle_monsterList)
    if (monster) Show_Threat(*monster);
  // Forget the cards that left.
  for (auto it = drawn_.begin(); it != drawn_.end();)
    it = monsters->battle_monsterList->count(it->first) ? std::next(it) : drawn_.erase(it);
}

void sMonster_Logic::Show_Threat(Monster_Data& monster) {
  platform::Node* card = monster.node_monster.get();
  if (!card) return;
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  const Player_Data* hero = root && root->player_manager ? root->player_manager->Player_battle_Data.get() : nullptr;
  const platform::Node* bar = monster.node_battle_Slider.get();
  const bool fought = bar && bar->ActiveSelf();
  // Redrawn only when something the fight depends on changed.
  std::uint64_t key = 1469598103934665603ull;
  // Folds one value at a time into the key, in order, so attack and defense are not
  // interchangeable. Anything new that the forecast or the mark depends on must be mixed in too,
  // or the card keeps showing an old verdict.
  auto mix = [&key](std::int64_t v) { key = (key ^ static_cast<std::uint64_t>(v)) * 1099511628211ull; };
  mix(monster.nowlife);
  mix(fought);
  // The monster's skill comes right after its card.
  mix(static_cast<std::int64_t>(monster.mSkilldataList.size()));
  if (hero) {
    mix(hero->nowlife);
    if (const auto& a = hero->attribute_basedata)
      for (int v : {a->attack, a->defense, a->dodge, a->critical, a->critical_dmg, a->speed}) mix(v);
  }
  if (const auto it = drawn_.find(monster.id); it != drawn_.end() && it->second == key) return;
  // Stored before the early return below, so a card with nothing to show is not worked out again
  // each frame either.
  drawn_[monster.id] = key;

  // Without a hero, a default forecast goes through the same Known test.
  const Fight_Forecast forecast = hero ? Fight_Forecast::Of(*hero, monster) : Fight_Forecast{};
  const bool show = forecast.Known() && monster.nowlife > 0;
  SetActive(card, "Threat", show);
  SetActive(card, "Text_Forecast", show && !fought);
  if (!show) return;
  // An unreadable colour text falls back to white.
  const platform::Color colour =
      platform::Color::FromHex(Fight_Forecast::Colour(forecast.threat)).value_or(platform::Color::White());
  if (platform::Image* pill = ImageAt(card, "Threat")) pill->style.borderColor = colour;
  if (platform::Node* n = card->Find("Threat/Text_Threat"))
    if (auto* label = n->GetComponent<platform::Label>()) {
      label->text = Fight_Forecast::Word(forecast.threat);
      label->color = colour;
    }
  if (platform::Node* n = card->Find("Text_Forecast"))
    if (auto* label = n->GetComponent<platform::Label>()) label->text = forecast.Summary();
}

void sMonster_Logic::DestroyMonsterCell(const platform::NodeRef& node) {
  platform::Node* card = node.get();
  if (!card) return;
  // The click is switched off first because the board may keep the card for a while as it shrinks,
  // and no new exchange should start from it. Without a board the card is destroyed directly.
  if (platform::Node* n = card->Find("Button_Click"))
    if (auto* button = n->GetComponent<platform::Button>()) button->interactable = false;
  if (sBattleCard_Logic* board = sBattleCard_Logic::intance)
    board->RemoveAndShrink(card);
  else
    platform::Destroy(card);
}
