/*
 * Shows level, experience bar and percentage under the node's "PlayerLevel" child. Update_Slider
 * finds the parts itself if need be, so it does not depend on Awake having run, then asks the
 * level manager how much experience the level needs.
 */
#include "battle/sPlayer_Slider.h"

#include <string>

#include "core/sRoot_InitRoot.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Slider.h"
#include "player/Player_LevelManager.h"
#include "player/Player_Manager.h"
#include "ui/Tool.h"

namespace {
template <typename T>
T* At(platform::Node* root, const char* path) {
  platform::Node* n = root ? root->Find(path) : nullptr;
  return n ? n->GetComponent<T>() : nullptr;
}
}  // namespace

void sPlayer_Slider::Awake() { FindParts(); }

void sPlayer_Slider::FindParts() {
  // One part found is enough to end the search for good; while none is found, every update tries
  // again.
  if (slider || PlayerLevel || Text_Exp) return;
  slider = At<platform::Slider>(node(), "PlayerLevel/Slider_Level");
  PlayerLevel = At<platform::Label>(node(), "PlayerLevel/Text_LevelNum");
  Text_Exp = At<platform::Label>(node(), "PlayerLevel/Text_Exp");
  if (slider) {
    slider->minValue = 0.0f;
    slider->maxValue = 100.0f;
  }
}

void sPlayer_Slider::Update_Slider(int _nowlevel, int _nowexp) {
  FindParts();
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  Player_LevelManager* levels =
      root && root->player_manager ? root->player_manager->player_LevelManager.get() : nullptr;
  // With 50 experience and 200 needed the share is 25, which serves both the text and the 0 to 100
  // bar.
  const int next = levels ? levels->getNextExp(_nowlevel) : 0;
  // A level without a next step (the cap, a missing row) reads as empty, never as a division by zero.
  const float percent = next > 0 ? static_cast<float>(_nowexp) / static_cast<float>(next) * 100.0f : 0.0f;
  if (Text_Exp) Text_Exp->text = Tool::Format_F2(percent) + "%";
  if (slider) slider->value = percent;
  if (PlayerLevel) PlayerLevel->text = std::to_string(_nowlevel);
}
