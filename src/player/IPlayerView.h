#pragma once
// What the hero's logic needs of the hero's battle view: the card and the
// attribute list. The view registers itself in `instance`; null until then.
#include <memory>

struct Player_Data;

class IPlayerView {
 public:
  virtual ~IPlayerView() = default;
  virtual void Create_PlayerCell(const std::shared_ptr<Player_Data>& _player_Data) = 0;
  virtual void updata_PlayerAttritube() = 0;

  static inline IPlayerView* instance = nullptr;
};
