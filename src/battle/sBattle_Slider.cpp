#include "battle/sBattle_Slider.h"

#include <algorithm>
#include <string>

#include "core/IMsgTipView.h"
#include "core/battle_damage_lsit.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Slider.h"
#include "core/IFeedbackView.h"

void sBattle_Slider::Awake() { Bar(); }

platform::Slider* sBattle_Slider::Bar() {
  if (!slider && node()) slider = node()->GetComponent<platform::Slider>();
  return slider;
}

float sBattle_Slider::Value() const { return slider ? slider->value : 0.0f; }

void sBattle_Slider::Init_Slider(int maxValue, int nowValue) {
  platform::Slider* bar = Bar();
  if (!bar) return;
  bar->maxValue = static_cast<float>(maxValue);
  bar->value = static_cast<float>(nowValue == 0 ? maxValue : nowValue);
  Clamp();
}

void sBattle_Slider::Update_Slider(const std::vector<int>& _Battle_Damage) {
  platform::Slider* bar = Bar();
  if (!bar || _Battle_Damage.size() <= static_cast<std::size_t>(battle_damage_lsit::isDodge)) return;
  const int damage = _Battle_Damage[static_cast<std::size_t>(battle_damage_lsit::damage)];
  const int critical = _Battle_Damage[static_cast<std::size_t>(battle_damage_lsit::isCritical)];
  const int dodge = _Battle_Damage[static_cast<std::size_t>(battle_damage_lsit::isDodge)];
  if (damage > 0) {
    if (IMsgTipView::instance) IMsgTipView::instance->Damage_Tips(node(), damage, critical, 0);
    // The bar sits on its fighter's card.
    if (IFeedbackView::instance && node()) IFeedbackView::instance->Struck(node()->Parent());
    // The hit carries the new life: taking it, rather than subtracting the
    // truncated damage, keeps the bar from drifting a point per hit above the
    // life (a fallen monster would still show life left).
    bar->value = static_cast<float>(_Battle_Damage[static_cast<std::size_t>(battle_damage_lsit::nowHp)]);
  } else if (dodge == 1) {
    if (IMsgTipView::instance) IMsgTipView::instance->Damage_Tips(node(), 0, 0, 1);
  }
  Clamp();
}

void sBattle_Slider::Update_Slider(int recoverLife) {
  platform::Slider* bar = Bar();
  if (!bar) return;
  if (recoverLife > 0) {
    if (IMsgTipView::instance) IMsgTipView::instance->Recover_Tips(node(), recoverLife);
    bar->value += static_cast<float>(recoverLife);
  }
  Clamp();
}

void sBattle_Slider::Update_MaxSlider(int MaxLife) {
  if (!Bar()) return;
  slider->maxValue = static_cast<float>(MaxLife);
  Clamp();
}

void sBattle_Slider::Clamp() {
  // The bar never shows less than empty nor more than full.
  slider->value = std::clamp(slider->value, 0.0f, std::max(0.0f, slider->maxValue));
  ShowNumber();
}

void sBattle_Slider::ShowNumber() {
  platform::Node* n = node() ? node()->Find("Text_Life") : nullptr;
  if (auto* label = n ? n->GetComponent<platform::Label>() : nullptr)
    label->text = std::to_string(static_cast<int>(slider->value));
}
