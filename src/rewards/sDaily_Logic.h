#pragma once
// The daily track's view: seven weekday cells with their rewards, today's
// highlight, the claimed marks, the claimed count and the claim button.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/NodeRef.h"

namespace platform {
class Node;
}

class sDaily_Logic : public platform::Behaviour {
 public:
  static sDaily_Logic* instance;

  std::vector<platform::NodeRef> tran_dailylist;
  platform::NodeRef Button_Received;
  // The count label's node.
  platform::NodeRef tMP_Text;
  // Today's weekday, 1 = Monday .. 7 = Sunday.
  int week = 0;

  ~sDaily_Logic() override;
  void Awake() override;
  void OnDestroy() override;

  // Fills the cells (null: no cells, only the count) and disables the claim
  // button when today cannot be claimed.
  void Init_DailyAwardList(const std::vector<platform::Node*>* _tran_dailylist);
  // Marks today's cell, disables the button, refreshes the count.
  void Received_DailyAward();
  // "Daily Reward(n/7)".
  void Get_TotalDailyReceived();
  // The reward of row _id in the item detail panel (plain display).
  void ShowAwardTips(int _id);
};
