#pragma once
// The hero on the battle panel: its card (life bar, experience bar) and the
// attribute list whose life line is coloured by the share of life left.
#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/NodeRef.h"
#include "platform/Vec3.h"
#include "player/IPlayerView.h"

class sPlayer_Logic : public platform::Behaviour, public IPlayerView {
 public:
  static inline sPlayer_Logic* instance = nullptr;
  platform::NodeRef node_Panel;
  std::string path_Character = "Prefabs/UI/Character";
  platform::Vec3 CharacterPos{};
  platform::NodeRef AttritubuList;

  ~sPlayer_Logic() override;
  void Awake() override;
  void OnDestroy() override;

  void Create_PlayerCell(const std::shared_ptr<Player_Data>& _player_Data) override;
  void updata_PlayerAttritube() override;

  // Green above 50 %, orange from 20 % to 50 %, red below 20 %.
  static platform::Color LifeColor(float percent);

 private:
  void Unregister();
};
