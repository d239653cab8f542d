#pragma once
// A player made of taps: it looks at the screen (and reads the state a
// player could see) and acts only by tapping nodes through the real input.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/NodeRef.h"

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
  // The chores a player does now and then: boxes, gear, slots, talents, daily, shop.
  void Chores();

  int Taps() const { return taps_; }
  double FirstBossMinute() const { return firstBossMinute_; }
  int BossKills() const { return bossKills_; }
  // What the chores did so far.
  int BoxesOpened() const { return boxes_; }
  int PiecesEquipped() const { return equipped_; }
  int PiecesSold() const { return sold_; }
  int Strengthened() const { return strengthened_; }
  int TalentsLearned() const { return talents_; }
  int OffersBought() const { return bought_; }
  int DailyClaimed() const { return daily_; }
  int ShopRefreshes() const { return refreshes_; }
  // Panels a chore wanted and did not find (a screen not in the build).
  int MissingScreens() const { return missing_; }

 private:
  // A panel under the canvas layers by name (shown or not), kept once found.
  platform::Node* Panel(std::string_view name);
  // A path as HeadlessGame::Find reads it; "//Panel_X/..." goes through the kept panel.
  platform::Node* Find(std::string_view path);
  bool Active(std::string_view path);
  bool Tap(platform::Node* node);
  // Taps a node the caller has just found reachable.
  bool TapReachable(platform::Node* node);
  bool TapPath(const std::string& path);
  // Brings the node into view if a scroll view hides it, then taps it.
  bool TapInView(platform::Node* node);
  void CloseTips();
  void Fight();
  bool OpenTab(int index);
  int ActionsPerChore() const;
  std::int64_t GoldReserve() const;
  void UseBoxesAndEquip();
  void StrengthenSlots();
  void LearnTalents();
  void ClaimDaily();
  void VisitShop();

  HeadlessGame& game_;
  platform::NodeRef canvas_;
  std::map<std::string, platform::NodeRef, std::less<>> panels_;
  Pace pace_;
  int taps_ = 0;
  double nextChores_ = 0.0;
  double firstBossMinute_ = -1.0;
  int bossKills_ = 0;
  int logToken_ = 0;
  // The dearest event card seen so far.
  std::int64_t eventCost_ = 0;
  int boxes_ = 0, equipped_ = 0, sold_ = 0, strengthened_ = 0, talents_ = 0, bought_ = 0, daily_ = 0,
      refreshes_ = 0, missing_ = 0;
};
