/*
 * Resolves hits in three stages. Battle_Damage finds both fighters by id and copies their numbers
 * into the operand fields; Calculation_Damage draws the dice, fills the four-entry result and
 * updates the defender's bar; then Battle_Damage writes the new life back and passes on life steal
 * and death. The operands are shared members, so they must be set before each calculation. The
 * draws come from one shared generator, so adding or moving one shifts the results after it.
 * Healing skips these stages and goes through Player_Manager and the hero's bar.
 */
#include "battle/Battle_Manager.h"

#include <cstdint>

#include "battle/Dungeon_Manager.h"
#include "battle/Fight_Forecast.h"
#include "battle/sBattleCard_Logic.h"
#include "core/card_trigger.h"
#include "battle/Monster_Data.h"
#include "battle/Monster_Manager.h"
#include "core/Data_String.h"
#include "core/battle_damage_lsit.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "player/Attribute_Manager.h"
#include "player/FloatToInt.h"
#include "player/IBattleSliderView.h"
#include "player/Player_Data.h"
#include "player/Player_Manager.h"
#include "skills/Buff_Data.h"
#include "skills/Buff_Manager.h"
#include "skills/Skill_Manager.h"

std::shared_ptr<Monster_Manager> Battle_Manager::monster_manager;
std::shared_ptr<Skill_Manager> Battle_Manager::skill_manager;
std::shared_ptr<Buff_Manager> Battle_Manager::buff_manager;
std::shared_ptr<Dungeon_Manager> Battle_Manager::dungeon_manager;

namespace {
Player_Manager* Players() {
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  return root ? root->player_manager.get() : nullptr;
}

std::shared_ptr<Player_Data> FindPlayer(int id) {
  Player_Manager* players = Players();
  if (!players || !players->battle_playerList) return nullptr;
  const auto it = players->battle_playerList->find(id);
  return it == players->battle_playerList->end() ? nullptr : it->second;
}

std::shared_ptr<Monster_Data> FindMonster(int id) {
  if (!Battle_Manager::monster_manager || !Battle_Manager::monster_manager->battle_monsterList) return nullptr;
  const auto& monsters = *Battle_Manager::monster_manager->battle_monsterList;
  const auto it = monsters.find(id);
  return it == monsters.end() ? nullptr : it->second;
}

// A fighter without an attribute row gets the default values. The fallback is static, so the
// returned reference stays valid after the call.
const Attribute_BaseData& Attributes(const std::shared_ptr<Attribute_BaseData>& row) {
  static const Attribute_BaseData none;
  return row ? *row : none;
}

// A rest card the hero could still have taken.
bool RestOnBoard() {
  const sBattleCard_Logic* board = sBattleCard_Logic::intance;
  if (!board) return false;
  for (const auto& card : board->BattleCardList)
    if (card && !card->spent && card->triggerType == static_cast<int>(card_trigger::Rest)) return true;
  return false;
}

std::shared_ptr<Player_Data> Hero() {
  Player_Manager* players = Players();
  return players ? players->Player_battle_Data : nullptr;
}
}  // namespace

Battle_Manager::Battle_Manager() {
  const std::int64_t ticks = platform::Clock::Current().LocalNow().Ticks();
  // Keeps the low 32 bits of the tick count, the part that changes fastest, so two starts close
  // together still get different seeds.
  platform::SharedRandom::InitState(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks)));
  dungeon_manager = std::make_shared<Dungeon_Manager>();
  // Remembers which dungeon manager is this object's own; the destructor compares it with the
  // shared field to see whether a newer manager has taken over.
  ownDungeon_ = dungeon_manager.get();
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  // Copied once, here: the root must already hold both managers, or these fields stay empty.
  monster_manager = root ? root->monster_manager : nullptr;
  buff_manager = root ? root->buff_manager : nullptr;
}

Battle_Manager::~Battle_Manager() {
  // The shared fields go with the manager that set them, so no stale
  // managers outlive the run; a newer manager keeps its own.
  if (dungeon_manager.get() != ownDungeon_) return;
  monster_manager.reset();
  buff_manager.reset();
  dungeon_manager.reset();
}

void Battle_Manager::Battle_Start() {
  // A second call in the same run ends here, so the hero and the skill cells are not created
  // twice.
  if (state != 0) return;
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  if (root && root->attribute_manager) root->attribute_manager->UpdateTotal_PlayerAttribute();
  if (Player_Manager* players = Players()) {
    players->Create_Player();
    players->Create_BattleSkill();
  }
  state = 1;
}

std::vector<int> Battle_Manager::Battle_Damage(int _attacker_ID, int _defenser_ID,
                                               const std::shared_ptr<Buff_Data>& _buff_Data) {
  std::vector<int> result;
  if (_buff_Data && _buff_Data->buff_basedata) {
    buff_damageValue = static_cast<float>(_buff_Data->buff_basedata->value);
    buff_damagePrecent = static_cast<float>(_buff_Data->buff_basedata->percent);
  }
  if (_attacker_ID <= Data_String::PlayerMaxID) {
    const std::shared_ptr<Player_Data> hero = FindPlayer(_attacker_ID);
    const std::shared_ptr<Monster_Data> monster = FindMonster(_defenser_ID);
    // Refused before any draw, so such a hit does not move the random sequence. Callers must check
    // for the empty list before they index it.
    if (!hero || !monster || monster->nowlife < 1 || hero->nowlife < 1) return result;
    const Attribute_BaseData& heroAtt = Attributes(hero->attribute_basedata);
    const Attribute_BaseData& monsterAtt = Attributes(monster->attribute_basedata);
    attack_Value = static_cast<float>(heroAtt.attack);
    dodge_Value = static_cast<float>(monsterAtt.dodge);
    defense_Value = static_cast<float>(monsterAtt.defense);
    life_Value = static_cast<float>(monster->nowlife);
    critical_Value = static_cast<float>(heroAtt.critical);
    critical_dmg_Value = static_cast<float>(heroAtt.critical_dmg);
    // The bar is the defender's, fetched anew for each hit because the field is a bare pointer
    // left from the last one.
    battle_Slider = monster->Get_BattleSlider();
    Calculation_Damage(result);
    monster->nowlife = result[static_cast<std::size_t>(battle_damage_lsit::nowHp)];
    // Comes before the death below, so a killing blow still steals life. The local pointer keeps
    // the monster's data alive while Die_Monster runs.
    Calculation_Recover(result, *hero);
    if (monster->nowlife <= 0 && monster_manager) monster_manager->Die_Monster(monster->id);
  } else {
    const std::shared_ptr<Monster_Data> monster = FindMonster(_attacker_ID);
    const std::shared_ptr<Player_Data> hero = FindPlayer(_defenser_ID);
    if (!hero || !monster || hero->nowlife < 1 || monster->nowlife < 1) return result;
    const Attribute_BaseData& heroAtt = Attributes(hero->attribute_basedata);
    const Attribute_BaseData& monsterAtt = Attributes(monster->attribute_basedata);
    // Drawn before the hit's own draws.
    const float r = platform::SharedRandom::Range(0.9f, 1.1f);
    // With attack 100 and r at 1.0, a monster whose isboss is 0 strikes with 200 and one whose
    // isboss is 1 with 300.
    attack_Value = (r + static_cast<float>(monster->isboss) + 1.0f) * static_cast<float>(monsterAtt.attack);
    dodge_Value = static_cast<float>(heroAtt.dodge);
    defense_Value = static_cast<float>(heroAtt.defense);
    life_Value = static_cast<float>(hero->nowlife);
    critical_Value = static_cast<float>(monsterAtt.critical);
    critical_dmg_Value = static_cast<float>(monsterAtt.critical_dmg);
    battle_Slider = hero->Get_BattleSlider();
    Calculation_Damage(result);
    hero->nowlife = result[static_cast<std::size_t>(battle_damage_lsit::nowHp)];
    if (hero->nowlife <= 0) {
      platform::Log::Debug("玩家死亡！");
      if (dungeon_manager) {
        // Set before the next call, so the advice is in place while the failure is being handled.
        dungeon_manager->defeatNote = Fight_Forecast::Defeat_Advice(*hero, *monster, RestOnBoard());
        dungeon_manager->Is_FailedOrNextWave();
      }
    } else if (Player_Manager* players = Players()) {
      players->Set_NowLife(hero->nowlife);
    }
  }
  return result;
}

std::vector<int>& Battle_Manager::Calculation_Damage(std::vector<int>& Battle_Damage) {
  Battle_Damage.clear();
  float damage = 0.0f;
  float life = life_Value;
  int critical = 0;
  int dodge = 0;
  const int a = platform::SharedRandom::Range(0, 1000);
  // Chances are per mille: a dodge of 100 beats draws 0 to 99, about one hit in ten, and a dodge
  // of 0 never succeeds. A dodged hit makes no further draws, deals 0 and leaves the life as it
  // was.
  if (dodge_Value > static_cast<float>(a)) {
    dodge = 1;
  } else {
    const int c = platform::SharedRandom::Range(0, 1000);
    // With attack 200, a buff value of 20 and a percent of 500, raw is 20 + 200 * 1.5 = 320. A
    // critical with critical_dmg 500 makes it 480, and a defence of 100 then leaves 380 to about
    // 390.
    float raw = buff_damageValue + attack_Value * (1.0f + buff_damagePrecent / 1000.0f);
    if (critical_Value >= static_cast<float>(c)) {
      raw = raw * (1.0f + critical_dmg_Value / 1000.0f);
      critical = 1;
    }
    const float spread = platform::SharedRandom::Range(1.0f, 1.02f);
    damage = raw * spread - defense_Value;
    if (damage < 0.0f) {
      // Defence above the hit still lets 1 % to 2 % through.
      const float g = platform::SharedRandom::Range(0.01f, 0.02f);
      // A hit of 50 against a defence of 80 would give -30; it deals 0.5 to 1 before the
      // conversion to int.
      damage = raw * spread * g;
    }
    life = life_Value - damage;
    // Life stops at 0 but the damage is not cut to match: 380 damage on 10 life reports life 0 and
    // damage 380, and life steal counts the full 380.
    if (life <= 0.0f) life = 0.0f;
  }
  // The order of these four is the layout that battle_damage_lsit indexes; change both together.
  Battle_Damage.push_back(FloatToInt(life));
  Battle_Damage.push_back(FloatToInt(damage));
  Battle_Damage.push_back(critical);
  Battle_Damage.push_back(dodge);
  if (battle_Slider) battle_Slider->Update_Slider(Battle_Damage);
  return Battle_Damage;
}

int Battle_Manager::Calculation_Recover(const std::vector<int>& Battle_Damage, Player_Data& player_Data) {
  const int damage = Battle_Damage[static_cast<std::size_t>(battle_damage_lsit::damage)];
  // The lookup returns the damage with the bonus added, so the difference is the steal: 110 back
  // for 100 damage steals 10. A result of 0 or less changes neither life nor bar.
  const int stolen = Attribute_Manager::Get_GameBuffValue("Suckblood", damage) - damage;
  if (stolen <= 0) return 0;
  player_Data.nowlife += stolen;
  if (Player_Manager* players = Players()) players->Set_NowLife(player_Data.nowlife);
  if (IBattleSliderView* bar = player_Data.Get_BattleSlider()) bar->Update_Slider(stolen);
  return stolen;
}

void Battle_Manager::Cure(int RecoverLife) {
  const std::shared_ptr<Player_Data> hero = Hero();
  if (!hero) return;
  hero->nowlife += RecoverLife;
  if (Player_Manager* players = Players()) players->Set_NowLife(hero->nowlife);
  if (IBattleSliderView* bar = hero->Get_BattleSlider()) bar->Update_Slider(RecoverLife);
}

void Battle_Manager::RecoverByTrun(int _life) {
  const std::shared_ptr<Player_Data> hero = Hero();
  if (!hero) return;
  // With _life 50 and a Maxlife of 400 this heals 50 * 0.001 * 400 = 20.
  const int amount = _life != 0 ? FloatToInt(static_cast<float>(_life) * 0.001f * static_cast<float>(hero->Maxlife))
                                : Attributes(hero->attribute_basedata).recover;
  // Unlike Cure, this does not change nowlife itself but leaves the new total to Set_NowLife.
  if (Player_Manager* players = Players()) players->Set_NowLife(hero->nowlife + amount);
  if (IBattleSliderView* bar = hero->Get_BattleSlider()) bar->Update_Slider(amount);
}
