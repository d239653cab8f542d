#pragma once
// Monster cards on the battle board: a random monster or boss picture, the
// boss mark and glow, the life bar, the click that starts an exchange, the
// name that follows the picture and the threat mark of the fight ahead.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "battle/IMonsterView.h"
#include "platform/Behaviour.h"
#include "platform/NodeRef.h"

namespace platform {
class Node;
}

class sMonster_Logic : public platform::Behaviour, public IMonsterView {
 public:
  static inline sMonster_Logic* instance = nullptr;
  platform::NodeRef node_Panel;
  std::string path_CardCell = "Prefabs/UI/CardCell";
  std::string icon_path = "UI/Monster/monster/";
  std::string icon_bosspath = "UI/Monster/boss/";

  ~sMonster_Logic() override;
  void Awake() override;
  void OnDestroy() override;
  // Keeps every live monster's threat mark in step with the fight it would be now.
  void Update() override;

  platform::NodeRef Create_MonsterCell(const std::shared_ptr<Monster_Data>& _monster_Data, int _pos) override;
  void DestroyMonsterCell(const platform::NodeRef& node) override;

  static constexpr int MonsterPictures = 314;
  static constexpr int BossPictures = 76;

 private:
  void Unregister();
  // The mark of one card: the verdict, and before the first blow the hits
  // to win against the blows to lose; nothing on a fallen monster.
  void Show_Threat(Monster_Data& monster);

  // What each card's mark was last drawn from, by serial.
  std::map<int, std::uint64_t> drawn_;
};
