#pragma once
// Talent game buffs: running totals per game-buff type (a flat amount and a
// percentage) built from the buff rows of each talent's level. Every other
// part asks Get_GameBuffValue for a type's bonus; it is the one place through
// which talents act on the game.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/NodeRef.h"
#include "platform/Routine.h"
#include "talents/Talent_GameData.h"

struct Buff_BaseData;
struct Buff_Data;
struct Talent_Data;

class Talent_GameBuff : public std::enable_shared_from_this<Talent_GameBuff> {
 public:
  // Totals by type name; an entry exists from the first buff of its type until a reset.
  std::map<std::string, std::shared_ptr<Talent_GameData>, std::less<>> Talent_GameBuffList;

  // The node timed game buffs count down on. Unset, they run on the game
  // root's node; tests set one before the root exists.
  static platform::NodeRef OwnerNode;

  // _InitValue raised by the type's totals: value + (percent / 1000 + 1) x
  // _InitValue in single precision, truncated toward zero. Unchanged
  // (truncated) when the type has no entry.
  int Get_GameBuffValue(std::string_view _Buff_effectType, float _InitValue);
  // Builds the game buffs of the talent's current level (rows b + nowLevel - 1
  // of each buff slot b of its game skill) and adds them to the totals.
  void Create_GameBuff(const std::shared_ptr<Talent_Data>& _Talent_Data);
  // After a level change: takes the talent's old buffs away and builds the new level's.
  void Update_TelantBySkillId(const std::shared_ptr<Talent_Data>& _talent_Data);
  // Drops every total (reset); every query returns its input until buffs are built again.
  void Remove_AllGameBuff();

  void Create_GameBuffCell(const std::shared_ptr<Talent_Data>& _Talent_Data, int i);
  void Update_AddTalentValue(Talent_GameData& _talent_GameData, const Buff_BaseData& buff_BaseData);
  void Update_SubTalentValue(Talent_GameData& _talent_GameData, const Buff_BaseData& buff_BaseData);
  // Starts the record's duration: permanent for `continued` -1, else counted
  // down in 1 s steps on the owner node and then taken away.
  void Trigger_GameBuff(const std::shared_ptr<Buff_Data>& _buff_Data);
  // Takes one record's share away from the totals. A record counts once: one
  // that ran out or was removed before is not subtracted again.
  void Remove_GameBuffCell(const std::shared_ptr<Buff_Data>& _buff_Data);
  platform::Routine CoolTimeDown(std::shared_ptr<Buff_Data> _buff_Data);

 private:
  static platform::Routine CountDown(std::weak_ptr<Talent_GameBuff> self, std::shared_ptr<Buff_Data> _buff_Data);

  // Records whose share is in the totals now.
  std::set<std::shared_ptr<Buff_Data>> counted_;
};
