/*
 * Turns each service call into one text line in the inherited call log, so tests can check what
 * was asked for and in what order. Watch must come first, as it routes the game's calls here.
 */
#include "support/RecordingServices.h"

#include "support/ScopedViews.h"

void RecordingServices::Create_DefaultToast(int text, int tip, const std::string& content) {
  Add("toast " + std::to_string(text) + " " + std::to_string(tip) + " " + content);
}

void RecordingServices::Damage_Tips(platform::Node*, int damage, int critical, int dodge) {
  // The node is left out of the line, so tests cannot tell bars apart.
  Add("damage " + std::to_string(damage) + " " + std::to_string(critical) + " " + std::to_string(dodge));
}

void RecordingServices::Recover_Tips(platform::Node*, int life) { Add("recover " + std::to_string(life)); }

void RecordingServices::AudioPlay_AtPoint(const std::string& clip) { Add("sound " + clip); }

void RecordingServices::Show_AwardTips(const std::string& panel, const std::string& title, const std::string& content,
                                    float seconds) {
  // std::to_string writes six decimals, so 1.5 seconds ends the line as "1.500000".
  Add("tips " + panel + "|" + title + "|" + content + "|" + std::to_string(seconds));
}

void RecordingServices::Watch(ScopedViews& views) {
  // The slots hold plain pointers, so this object must outlive their clearing by the ScopedViews.
  views.Set(IMsgTipView::instance, this);
  views.Set(ISoundView::instance, this);
  views.Set(IAwardTipsView::instance, this);
}

std::vector<std::string> RecordingServices::Sounds() const {
  std::vector<std::string> clips;
  const std::string prefix = "sound ";
  for (const std::string& c : calls)
    if (c.rfind(prefix, 0) == 0) clips.push_back(c.substr(prefix.size()));
  return clips;
}
