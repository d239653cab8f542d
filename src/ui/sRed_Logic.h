#pragma once
// The notification dots of the common bar's tabs: talents and inventory (set
// by their views), and the castle, shown while today's daily gift waits.
#include "platform/Behaviour.h"
#include "platform/NodeRef.h"

class sRed_Logic : public platform::Behaviour {
 public:
  static sRed_Logic* instance;

  platform::NodeRef Btn_Talent_red;
  platform::NodeRef Btn_Item_red;
  platform::NodeRef Btn_Castle_red;

  ~sRed_Logic() override;
  // Finds both dots under this node and hides them.
  void Awake() override;
  void OnDestroy() override;
  // The castle's dot follows the daily state: at once after a claim, and
  // within a second of midnight.
  void Update() override;

  void RedPoint_Talent(bool isShow);
  void RedPoint_Item(bool isShow);
  void RedPoint_Castle(bool isShow);

 private:
  int seenAwardDay_ = -1;
  double nextDailyCheck_ = 0.0;
};
