#pragma once
// The base of buff effect kinds: one instance carries out one stack of a buff
// on a target, on its own one-second timer. Kinds override the four virtual
// steps; the rest is shared.
#include <memory>

#include "platform/NodeRef.h"
#include "platform/Routine.h"

struct Buff_Data;

class IBuff : public std::enable_shared_from_this<IBuff> {
 public:
  virtual ~IBuff() = default;

  int Serialid = 0;
  // Milliseconds.
  float BuffRemainTime = 0.0f;
  std::shared_ptr<Buff_Data> _buff_data;
  int _attacker_ID = 0;
  int _defenser_ID = 0;
  // Milliseconds gathered towards the next periodic effect.
  float BuffTime = 0.0f;
  // The running timer; empty until its first step has run.
  platform::RoutineHandle buffTimer;
  // The subscription to the target-destroyed notice (0 = none).
  int delegateToken = 0;

  // Reads the caster's and target's battle ids from their node names.
  virtual void Start_Buff();
  // The stack runs out: one count less, the icon updated or removed.
  virtual void End_Buff();
  // Once a second: the periodic effect, while the target exists.
  virtual void Time_Buff();
  virtual void TimeOnce_Buff() {}

  void Update_Buff(const std::shared_ptr<Buff_Data>& _buff_data, bool _isStop);
  void Remove_Buff(const std::shared_ptr<Buff_Data>& _buff_data, bool _isStop);
  // The target-destroyed notice: stops a started instance whose target is `id`.
  void Stop_Ibuff(int id);
  void Delete_BuffDelegate();

  // A node's name read as a battle id; 0 for a missing node or a name that is no number.
  static int NodeId(const platform::NodeRef& node);
};
