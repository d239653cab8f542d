#pragma once
// The talent detail panel: the talent's current buff, the points spent, the
// next level's price and the upgrade button.
#include <memory>

#include "platform/NodeRef.h"
#include "ui/IPanel.h"

struct Talent_Data;

class cPanel_TalentTips : public IPanel {
 public:
  std::shared_ptr<Talent_Data> _talent_Data;
  platform::NodeRef Text_point;
  platform::NodeRef Text_DicNow;
  platform::NodeRef Text_TotalDic;
  platform::NodeRef Text_Name;
  platform::NodeRef Iamge_TalentCell;
  platform::NodeRef Image_Glow;
  platform::NodeRef AwardList;
  // What the next level does, what keeps a locked talent shut, the button.
  platform::NodeRef Text_DicNext;
  platform::NodeRef Text_Lock;
  platform::NodeRef Button_UpgradeNode;

  void OnCreate() override;
  // In front of its siblings.
  void OnEner() override;
  void OnExit() override {}
  void ShowTalentTips(std::shared_ptr<Talent_Data> talent_Data) override;
  void Updata_TipLevel(const std::shared_ptr<Talent_Data>& talent_Data, platform::Node* materialsList);
  void Button_Upgrade();
  void Button_Back();

  // The message a tapped cost opens: what it is, where it comes from, have and need.
  static void Explain_Cost(int itemId, long long have, long long need);
};
