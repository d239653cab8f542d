#pragma once
// The hero's skill buttons on the battle panel: one cell per battle skill
// under "SkillList/skill" + k, with its picture and cooldown overlay.
#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/NodeRef.h"
#include "skills/ISkillView.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

class sSkill_Logic : public platform::Behaviour, public ISkillView {
 public:
  static inline sSkill_Logic* instance = nullptr;
  std::string path_SkillCell = "Prefabs/UI/SkillCell";
  std::string icon_path = "UI/Skill/";
  // Of the cell made last.
  platform::Image* image_Cool = nullptr;
  platform::Button* button_Spell = nullptr;

  ~sSkill_Logic() override;
  void Awake() override;
  void OnDestroy() override;

  void Create_SkillCell(const std::shared_ptr<Skill_Data>& _skill_Data, int _pos) override;
  // Casts unless the skill is cooling down.
  void Spellskill(const std::shared_ptr<Skill_Data>& skill_Data);

 private:
  void Unregister();
};
