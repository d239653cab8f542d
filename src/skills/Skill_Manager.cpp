/*
 * Builds one shared runtime record per skill id from its table row, casts it through the buff
 * engine and runs its cooldown. A record is made with its buff rows resolved and filed under game
 * or battle skills by the row's type. A cast applies the buffs first, then derives the cooldown
 * from the caster's speed and starts a routine that counts coolRemain down to zero. The cast reads
 * caster and fighters from the record, so they have to be set beforehand.
 */
#include "skills/Skill_Manager.h"

#include <algorithm>
#include <string>

#include "battle/Monster_Data.h"
#include "core/Data_GetValue.h"
#include "core/Data_String.h"
#include "core/attribute.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "player/Attribute_Manager.h"
#include "skills/Buff_Manager.h"
#include "skills/ISkillCdView.h"

platform::NodeRef Skill_Manager::OwnerNode;

Skill_Manager::~Skill_Manager() {
  // A shared monster skill holds its last monster, which holds the skill.
  for (auto* list : {&battle_skillList, &game_skillList})
    for (auto& [id, skill] : *list) {
      skill->Player_Data.reset();
      skill->Monster_Data.reset();
    }
}

// A loaded row alone is not enough for a hit: without a record in either list, a new one is built
// and filed.
std::shared_ptr<Skill_Data> Skill_Manager::Get_SkillBaseData(int skillid) {
  if (data_skillList.count(skillid)) {
    if (auto it = battle_skillList.find(skillid); it != battle_skillList.end()) return it->second;
    if (auto it = game_skillList.find(skillid); it != game_skillList.end()) return it->second;
  }
  auto skill = std::make_shared<Skill_Data>();
  skill->id = skillid;
  auto& rows = Data_GetValue::GetTableData_To_Class(skillid, Data_String::skill_type, data_skillList,
                                                    std::make_shared<Skill_BaseData>());
  skill->skill_basedata = rows[skillid];
  // An id without a row gets a blank one, so the reads below never meet null; its zero buff slots
  // add no buffs.
  if (!skill->skill_basedata) skill->skill_basedata = std::make_shared<Skill_BaseData>();
  Get_SkillBuffId(*skill);
  if (skill->skill_basedata->skilltype == Data_String::type_gameskill)
    game_skillList[skillid] = skill;
  else
    battle_skillList[skillid] = skill;
  return skill;
}

// Keeps both lists parallel: slots 7, 0, 9, 0, 0 give ids 7 and 9 at indexes 0 and 1, with their
// rows at the same indexes. Without a buff manager the id is still kept, beside a null row.
void Skill_Manager::Get_SkillBuffId(Skill_Data& _skill_Data) {
  _skill_Data.buffidlist.clear();
  _skill_Data.data_buffidlist.clear();
  const Skill_BaseData& row = *_skill_Data.skill_basedata;
  const int slots[] = {row.nextBatterid1, row.nextBatterid2, row.nextBatterid3, row.nextBatterid4,
                       row.nextBatterid5};
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  for (int buffid : slots) {
    if (buffid <= 0) continue;
    _skill_Data.buffidlist.push_back(buffid);
    _skill_Data.data_buffidlist.push_back(root && root->buff_manager ? root->buff_manager->Get_BuffBaseData(buffid)
                                                                     : nullptr);
  }
}

void Skill_Manager::Spell_Skill(const std::shared_ptr<Skill_Data>& skill_Data) {
  if (!skill_Data || !skill_Data->skill_basedata) return;
  const Skill_BaseData& row = *skill_Data->skill_basedata;
  if (row.skilltype == Data_String::type_gameskill) {
    platform::Log::Error("非战斗技能被释放了：" + std::to_string(skill_Data->id) + ">>>" + row.name);
    return;
  }
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  // Damage, kills and what follows them happen in here, before the cooldown.
  if (root && root->buff_manager) root->buff_manager->Create_BuffCell(skill_Data);

  // Stays 0, so the full cooldown applies, for other skill kinds or when the caster's attributes
  // cannot be reached.
  int speed = 0;
  if (row.skilltype == Data_String::type_Hitskill) {
    if (skill_Data->Ownerid == 1) {
      if (root && root->attribute_manager)
        speed = root->attribute_manager->Total_GameAttribute[static_cast<std::size_t>(attribute::attackspeed)];
    } else if (skill_Data->Monster_Data && skill_Data->Monster_Data->attribute_basedata) {
      speed = skill_Data->Monster_Data->attribute_basedata->speed;
    }
  }
  skill_Data->coolRemain = CoolTime_Of(row, speed);

  platform::Node* owner = OwnerNode.get();
  if (!owner && root) owner = root->node();
  platform::StartRoutine(owner, CoolTimeDown(skill_Data));
}

float Skill_Manager::CoolTime_Of(const Skill_BaseData& row, int casterSpeed) {
  const float x = row.skilltype == Data_String::type_Hitskill ? static_cast<float>(casterSpeed) * 0.001f : 0.0f;
  return std::max(0.0f, 1.0f - x) * static_cast<float>(row.coolTime);
}

// Takes the pointer by value so the record outlives every wait; the reference below depends on
// that.
platform::Routine Skill_Manager::CoolTimeDown(std::shared_ptr<Skill_Data> skill_data) {
  Skill_Data& skill = *skill_data;
  const bool hero = skill.Ownerid <= Data_String::PlayerMaxID;
  // The cell's display is only there while the cell exists.
  auto display = [&skill]() -> ISkillCdView* { return skill.node_skillcell ? skill.sSkill_ShowCd : nullptr; };
  if (hero) {
    if (ISkillCdView* cd = display()) cd->Show_Image(skill);
  }
  skill.isshowCD = true;
  while (skill.coolRemain > 0.0f) {
    if (hero) {
      if (ISkillCdView* cd = display()) cd->Show_SkillCD(skill);
    }
    co_await platform::Wait(0.1);
    skill.coolRemain -= Data_String::Cd_TimeTick;
  }
  // The last tick may have gone below zero.
  skill.coolRemain = 0.0f;
  skill.isshowCD = false;
  if (hero && skill.node_CoolImage) skill.node_CoolImage->SetActive(false);
}
