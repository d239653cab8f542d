/*
 * Builds the hero's skill cells and turns button clicks into casts. Each new cell is stored in its
 * skill record, which is how the cooldown routine in Skill_Manager later finds the display and the
 * overlay. A click goes through Spellskill, which checks the cooldown flag before it passes the
 * record on.
 */
#include "skills/sSkill_Logic.h"

#include <string>

#include "core/sRoot_InitRoot.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Templates.h"
#include "skills/Skill_Data.h"
#include "skills/Skill_Manager.h"
#include "skills/sSkill_ShowCd.h"

sSkill_Logic::~sSkill_Logic() { Unregister(); }

void sSkill_Logic::Awake() {
  instance = this;
  ISkillView::instance = this;
}

void sSkill_Logic::OnDestroy() { Unregister(); }

void sSkill_Logic::Unregister() {
  // The comparison keeps a newer instance registered when an older one is destroyed after it.
  if (instance == this) instance = nullptr;
  if (ISkillView::instance == this) ISkillView::instance = nullptr;
}

void sSkill_Logic::Create_SkillCell(const std::shared_ptr<Skill_Data>& _skill_Data, int _pos) {
  if (!_skill_Data) return;
  // Positions count from 0 and slot names from 1: _pos 0 looks for "SkillList/skill1".
  const std::string slotPath = std::string("SkillList/skill").append(std::to_string(_pos + 1));
  platform::Node* slot = node()->Find(slotPath);
  if (!slot) {
    platform::Log::Error("sSkill_Logic: no " + slotPath + " for skill " + std::to_string(_skill_Data->id));
    return;
  }
  platform::Node* cell = platform::Templates::Instantiate(path_SkillCell, slot);
  if (!cell) return;
  cell->SetName(std::to_string(_skill_Data->id));
  if (platform::Node* icon = cell->Find("Image_icon"))
    if (auto* image = icon->GetComponent<platform::Image>())
      image->SetSprite(icon_path + std::to_string(_skill_Data->id));
  platform::Node* cool = cell->Find("Image_Cool");
  image_Cool = cool ? cool->GetComponent<platform::Image>() : nullptr;
  // A radial wipe that empties as the cooldown runs out.
  if (image_Cool) {
    image_Cool->type = platform::ImageType::Filled;
    image_Cool->fillMethod = platform::FillMethod::Radial360;
  }
  // The overlay stays hidden until Show_Image turns it on at the start of a cooldown.
  if (cool) cool->SetActive(false);
  auto* display = cell->AddComponent<sSkill_ShowCd>();
  _skill_Data->node_skillcell = cell->Ref();
  _skill_Data->skill_Logic = this;
  _skill_Data->sSkill_ShowCd = display;
  if (cool) _skill_Data->node_CoolImage = cool->Ref();
  platform::Node* buttonNode = cell->Find("Button_SpellSkill");
  button_Spell = buttonNode ? buttonNode->GetComponent<platform::Button>() : nullptr;
  // The listener holds the record weakly, so a button does not keep a skill alive; a click after
  // the record is gone does nothing.
  std::weak_ptr<Skill_Data> weak = _skill_Data;
  if (button_Spell)
    button_Spell->AddListener([this, weak] {
      if (auto skill = weak.lock()) Spellskill(skill);
    });
}

void sSkill_Logic::Spellskill(const std::shared_ptr<Skill_Data>& skill_Data) {
  // This is the cooldown check that Spell_Skill leaves to its caller.
  if (!skill_Data || skill_Data->isshowCD) return;
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  if (root && root->skill_manager) root->skill_manager->Spell_Skill(skill_Data);
}
