#pragma once
// The buff engine: applies a cast's buffs to their targets, stacks or renews
// them, makes the effect instance of each stack by kind name and runs its
// one-second timer, and relays the notice that a target is gone.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/NodeRef.h"
#include "platform/Routine.h"
#include "skills/Buff_BaseData.h"
#include "skills/Buff_Data.h"
#include "skills/IBuff.h"
#include "skills/OnBuffTargetDestroy.h"
#include "skills/Skill_Selector.h"

struct Skill_Data;

class Buff_Manager {
 public:
  Buff_Manager();
  ~Buff_Manager();

  std::map<int, std::shared_ptr<Buff_BaseData>> data_buffList;
  // Records by target battle id, then buff id. A record goes once its
  // fighter has left the battle and nothing of it runs or shows (see
  // Forget_GoneTargets); until then it stays, so stacks carry over.
  std::shared_ptr<Buff_RecordTable> manager_buffList;
  // Made on the first cast.
  std::shared_ptr<Skill_Selector> skill_selector;
  // Raised with a monster's serial just before its card goes.
  OnBuffTargetDestroy mOnBuffTargetDestroy;

  // The node instance timers run on: the buff view puts its own node here when
  // it registers; tests set one. Timers end when it is hidden or destroyed.
  // Unset (or gone), they run on the game root's node.
  static platform::NodeRef OwnerNode;

  // The row, loaded on first request.
  std::shared_ptr<Buff_BaseData> Get_BuffBaseData(int buffid);
  // Applies every buff of one cast to its targets (the fixed target when it
  // still exists, else those the selector picks around the caster).
  void Create_BuffCell(const std::shared_ptr<Skill_Data>& _skill_Data);

  // Drops the records of fighters no longer in either battle list whose card
  // is gone, with no instance running and no icon left; without it a long
  // session keeps every dead monster's records. Runs before each cast.
  void Forget_GoneTargets();

  void Update_ManagerBuff(const std::shared_ptr<Buff_Data>& _buff_data);
  // Another stack, for rows with overlying 2 or more, up to that many.
  void Overlying_Buff(const std::shared_ptr<Buff_Data>& _buff_data);
  // For rows with overlying exactly 1: renew the running stack, or start anew
  // when the icon is gone (or was never made).
  void Refresh_Buff(const std::shared_ptr<Buff_Data>& _buff_data);
  // Makes one effect instance for the record and starts its timer.
  void Trigger_Buff(const std::shared_ptr<Buff_Data>& _buff_data);
  static platform::Routine CoolTimeDown(std::shared_ptr<IBuff> _buff);

  // "BuffEffect_" + effectType, made through CreateObject; null for an unknown kind.
  std::shared_ptr<IBuff> GetBuffEffect(std::string_view effectType);
  // A new instance of the effect kind registered under that class name, or null.
  static std::shared_ptr<IBuff> CreateObject(std::string_view className);
  static bool IsRegistered(std::string_view className);
};
