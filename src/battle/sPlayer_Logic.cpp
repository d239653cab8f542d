/*
 * Puts the hero's card on the battle panel and keeps the attribute list current. Awake notes the
 * card's position and the list, so it has to run before the other calls. Create_PlayerCell builds
 * the card, stores its node and bars in the Player_Data, fills the bars and ends with
 * updata_PlayerAttritube. That refresh reads the hero from the root's player manager, not from the
 * record given to Create_PlayerCell.
 */
#include "battle/sPlayer_Logic.h"

#include <string>

#include "battle/sBattle_Slider.h"
#include "battle/sPlayer_Slider.h"
#include "core/Data_String.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Templates.h"
#include "player/Player_Data.h"
#include "player/Player_Manager.h"
#include "ui/Tool.h"
#include "ui/View_Kit.h"

namespace {
using ui::SetActive;
using ui::SetText;
std::string Coloured(const platform::Color& colour, const std::string& text) {
  return std::string("<color=#").append(colour.ToHex()).append(">").append(text).append("</color>");
}

// Null while the root or its player manager is absent; the refresh then does nothing.
std::shared_ptr<Player_Data> Hero() {
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  return root && root->player_manager ? root->player_manager->Player_battle_Data : nullptr;
}
}  // namespace

sPlayer_Logic::~sPlayer_Logic() { Unregister(); }

void sPlayer_Logic::Awake() {
  instance = this;
  IPlayerView::instance = this;
  node_Panel = node()->Ref();
  if (platform::Node* pos = node()->Find("CharacterPos")) CharacterPos = pos->LocalPosition();
  if (platform::Node* list = node()->Find("AttritubuList")) AttritubuList = list->Ref();
}

void sPlayer_Logic::OnDestroy() { Unregister(); }

// Clears a pointer only while it still names this object, so a later panel's registration
// survives.
void sPlayer_Logic::Unregister() {
  if (instance == this) instance = nullptr;
  if (IPlayerView::instance == this) IPlayerView::instance = nullptr;
}

// Both bounds belong to the middle colour: 30 of 60 life is exactly 50 and gives ItemColor[4], as
// does 20, while 19.9 gives ItemColor[5].
platform::Color sPlayer_Logic::LifeColor(float percent) {
  if (percent > 50.0f) return Data_String::ItemColor[1];
  if (percent >= 20.0f) return Data_String::ItemColor[4];
  return Data_String::ItemColor[5];
}

void sPlayer_Logic::Create_PlayerCell(const std::shared_ptr<Player_Data>& _player_Data) {
  if (!_player_Data) return;
  platform::Node* card = platform::Templates::Instantiate(path_Character, node());
  if (!card) return;
  Player_Data& hero = *_player_Data;
  card->SetName(std::to_string(hero.id));
  for (const char* path : {"Image_CharacterIcon", "Image_CharacterFrame", "Image_CharacterBg"})
    SetActive(card, path, false);
  card->SetLocalPosition(CharacterPos);
  hero.node_player = card->Ref();
  hero.player_Logic = this;

  const int life = hero.attribute_basedata ? hero.attribute_basedata->life : 0;
  if (platform::Node* barNode = card->Find("Slider_HealthBar_Miniboss")) {
    auto* bar = barNode->GetComponent<sBattle_Slider>();
    if (!bar) bar = barNode->AddComponent<sBattle_Slider>();
    hero.battle_Slider = bar;
    hero.node_battle_Slider = barNode->Ref();
  } else {
    platform::Log::Error("sPlayer_Logic: " + path_Character + " has no Slider_HealthBar_Miniboss");
  }
  // A current life of 0 counts as not set and becomes the total, while 40 of 100 stays 40.
  // Init_Slider reads 0 the same way, so record and bar agree.
  if (hero.nowlife == 0) hero.nowlife = life;
  if (IBattleSliderView* bar = hero.Get_BattleSlider()) bar->Init_Slider(life, hero.nowlife);

  // The component sits on the card itself because it finds its parts by paths starting at
  // "PlayerLevel" below its own node.
  auto* exp = card->GetComponent<sPlayer_Slider>();
  if (!exp) exp = card->AddComponent<sPlayer_Slider>();
  hero.battle_expSlider = exp;
  hero.node_expSlider = card->Ref();
  exp->Update_Slider(hero.level, hero.nowExp);
  updata_PlayerAttritube();
}

void sPlayer_Logic::updata_PlayerAttritube() {
  const std::shared_ptr<Player_Data> hero = Hero();
  if (!hero || !hero->attribute_basedata) return;
  const Attribute_BaseData& total = *hero->attribute_basedata;
  // No life total yet reads as an empty bar rather than a division by zero.
  const float percent =
      total.life > 0 ? static_cast<float>(hero->nowlife) / static_cast<float>(total.life) * 100.0f : 0.0f;
  // Done before the list is checked, so the bar follows a changed life total even without a list.
  // Lowering the total also clamps the shown life, but not nowlife.
  if (IBattleSliderView* bar = hero->Get_BattleSlider()) bar->Update_MaxSlider(total.life);
  const platform::Color colour = LifeColor(percent);
  platform::Node* list = AttritubuList.get();
  if (!list) return;
  platform::Node* lifeRow = list->Child(0);
  SetText(lifeRow, "Text_attvalue", Coloured(colour, std::to_string(hero->nowlife)));
  SetText(lifeRow, "Text_percent", Coloured(colour, Tool::Format_F2(percent) + "%"));
  // Rows are found by position: children 1 to 3 must be attack, defense and recover, after the
  // life row at 0.
  const int values[] = {total.attack, total.defense, total.recover};
  for (int row = 1; row <= 3; ++row) SetText(list->Child(row), "Text_attvalue", std::to_string(values[row - 1]));
}
