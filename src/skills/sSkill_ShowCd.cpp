/*
 * Draws a skill's remaining cooldown on its overlay image, reading everything from the record
 * passed in and keeping no state.
 */
#include "skills/sSkill_ShowCd.h"

#include <algorithm>

#include "platform/Image.h"
#include "platform/Node.h"
#include "skills/Skill_Data.h"

void sSkill_ShowCd::Show_Image(const Skill_Data& _skill_Data) {
  if (platform::Node* overlay = _skill_Data.node_CoolImage.get()) overlay->SetActive(true);
}

void sSkill_ShowCd::Show_SkillCD(const Skill_Data& _skill_Data) {
  platform::Node* overlay = _skill_Data.node_CoolImage.get();
  auto* image = overlay ? overlay->GetComponent<platform::Image>() : nullptr;
  if (!image) return;
  // The row's full coolTime is the divisor: 500 ms left of 2000 fills a quarter. A cooldown
  // shortened by speed therefore starts below a full circle.
  const float coolTime = _skill_Data.skill_basedata ? static_cast<float>(_skill_Data.skill_basedata->coolTime) : 0.0f;
  // A skill without a cooldown time shows no overlay fill.
  image->fillAmount = coolTime > 0.0f ? std::clamp(_skill_Data.coolRemain / coolTime, 0.0f, 1.0f) : 0.0f;
}
