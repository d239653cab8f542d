#pragma once
// A player made of taps: it looks at the screen (and reads the state a
// player could see) and acts only by tapping nodes through the real input.
#include <string>

class HeadlessGame;
namespace platform {
class Node;
}

class BotPlayer {
 public:
  enum class Pace { Active, Casual };

  BotPlayer(HeadlessGame& game, Pace pace);
  ~BotPlayer();
  BotPlayer(const BotPlayer&) = delete;
  BotPlayer& operator=(const BotPlayer&) = delete;

  // From the login screen into the game; closes the offline award panel.
  void Login();
  // Plays for one decision step (a tap and the time until the next one).
  void Step();

  int Taps() const { return taps_; }
  double FirstBossMinute() const { return firstBossMinute_; }
  int BossKills() const { return bossKills_; }

 private:
  bool Tap(platform::Node* node);
  bool TapPath(const std::string& path);
  void CloseTips();
  void Fight();
  // The chores a player does now and then: boxes, gear, talents, shop, daily.
  void Chores();
  void OpenTab(int index);
  void UseBoxesAndEquip();
  void StrengthenSlots();
  void LearnTalents();
  void VisitShopAndDaily();

  HeadlessGame& game_;
  Pace pace_;
  int taps_ = 0;
  double nextChores_ = 0.0;
  double firstBossMinute_ = -1.0;
  int bossKills_ = 0;
  int logToken_ = 0;
};
