/*
 * Hosts the battle views on one panel node and drives them on each entry. OnCreate attaches the
 * views; OnEner starts the battle, has the board deal, recomputes the hero's totals and refreshes
 * the hero view, which comes last so that it can show the new totals.
 */
#include "battle/cPanel_Battle.h"

#include "battle/Battle_Manager.h"
#include "battle/sAutoFight_Logic.h"
#include "battle/sBattleCard_Logic.h"
#include "battle/sMonster_Logic.h"
#include "battle/sPlayer_Logic.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Node.h"
#include "player/Attribute_Manager.h"
#include "skills/sBuff_Logic.h"
#include "skills/sSkill_Logic.h"

namespace {
template <typename T>
void Attach(platform::Node* view) {
  // Checking first keeps a second OnCreate on the same node from doubling a view.
  if (!view->GetComponent<T>()) view->AddComponent<T>();
}
}  // namespace

void cPanel_Battle::OnCreate() {
  platform::Node* view = View();
  if (!view) return;
  // The order matters: the board deals monster cards through the monster view.
  Attach<sBuff_Logic>(view);
  Attach<sMonster_Logic>(view);
  Attach<sPlayer_Logic>(view);
  Attach<sSkill_Logic>(view);
  Attach<sBattleCard_Logic>(view);
  // Plays the board the board has dealt.
  Attach<sAutoFight_Logic>(view);
}

void cPanel_Battle::OnEner() {
  IPanel::OnEner();
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  if (root && root->battle_manager) root->battle_manager->Battle_Start();
  // Deals only into an empty board, so coming back to the panel keeps the cards that lie there.
  if (sBattleCard_Logic::intance) sBattleCard_Logic::intance->InitCreate_CardList();
  if (root && root->attribute_manager) root->attribute_manager->UpdateTotal_PlayerAttribute();
  if (sPlayer_Logic::instance) sPlayer_Logic::instance->updata_PlayerAttritube();
}

void cPanel_Battle::OnExit() { IPanel::OnExit(); }
void cPanel_Battle::OnPause() { IPanel::OnPause(); }
void cPanel_Battle::OnResume() { IPanel::OnResume(); }
void cPanel_Battle::Button_OpenShopPanel() {}
