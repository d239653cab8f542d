/*
 * Runs 1500 rounds of taps on the battle board, going for a boss card when one is dealt, then
 * prints how many boss drops were logged, how many bosses were seen and the dungeon reached. The
 * printed numbers are for reading; no assertion checks them.
 */
#include <gtest/gtest.h>
#include "battle/Battle_Manager.h"
#include "battle/Dungeon_Manager.h"
#include "battle/Monster_Data.h"
#include "battle/sBattleCard_Logic.h"
#include "platform/Node.h"
#include "support/GameHarness.h"
TEST(Scratch, Boss) {
  GameHarness h(2024u);
  ASSERT_TRUE(h.Boot());
  ASSERT_TRUE(h.Tap("Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel"));
  h.Advance(1.0);
  auto& b = *sBattleCard_Logic::intance;
  int kills = 0, sawBoss = 0;
  for (int i = 0; i < 1500; ++i) {
    if (h.Visible("Canvas/UI_Tips/Panel_Tips/Card/Button_Back")) { h.Advance(0.6); h.Tap("Canvas/UI_Tips/Panel_Tips/Card/Button_Back"); h.Advance(0.3); }
    std::size_t pick = 0;
    // The loop has no break, so the last boss in the list is tapped, and card 0 when none is
    // there.
    for (std::size_t k = 0; k < b.BattleCardList.size(); ++k)
      if (b.BattleCardList[k]->monster_data && b.BattleCardList[k]->monster_data->isboss) { pick = k; ++sawBoss; }
    h.Tap(b.BattleCardList[pick]->node_Card->Path() + "/Button_Click");
    h.Advance(0.4);
  }
  for (auto& e : h.Log().Entries()) if (e.text == "Boss 掉落！！") ++kills;
  std::printf("boss kills %d saw %d now %d\n", kills, sawBoss, Battle_Manager::dungeon_manager->nowdungeon);
}
