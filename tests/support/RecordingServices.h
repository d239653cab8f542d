#pragma once
// Stands in for the toast, floating-text, sound and award-panel services and
// writes down what the game asks of them:
//   "toast <text> <tip> <content>", "damage <damage> <critical> <dodge>",
//   "recover <life>", "sound <clip>", "tips <panel>|<title>|<content>|<seconds>".
//
//   RecordingServices recorder;
//   recorder.Watch(views);  // a ScopedViews: every slot, until it goes
#include <string>
#include <vector>

#include "core/IAwardTipsView.h"
#include "core/IMsgTipView.h"
#include "core/ISoundView.h"
#include "support/CallLog.h"

class ScopedViews;

class RecordingServices : public IMsgTipView, public ISoundView, public IAwardTipsView, public CallLog {
 public:
  void Create_DefaultToast(int text, int tip, const std::string& content) override;
  void Damage_Tips(platform::Node* bar, int damage, int critical, int dodge) override;
  void Recover_Tips(platform::Node* bar, int life) override;
  void AudioPlay_AtPoint(const std::string& clip) override;
  void Show_AwardTips(const std::string& panel, const std::string& title, const std::string& content,
                      float seconds) override;

  // Puts this in the toast, sound and award-panel slots.
  void Watch(ScopedViews& views);
  // The clips played, in order.
  std::vector<std::string> Sounds() const;
  void Clear() { calls.clear(); }
};
