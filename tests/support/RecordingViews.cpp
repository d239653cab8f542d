/*
 * Formats view calls as text lines and files them through Add in call order, with Sounds reading
 * the clip names back out. Nothing is shown or played; a test calls Watch, runs the game, then
 * compares lines.
 */
#include "support/RecordingViews.h"

#include "support/ScopedViews.h"

void RecordingViews::Create_DefaultToast(int text, int tip, const std::string& content) {
  // Text 3, tip 1 and content "Full" give "toast 3 1 Full".
  Add("toast " + std::to_string(text) + " " + std::to_string(tip) + " " + content);
}

void RecordingViews::Damage_Tips(platform::Node*, int damage, int critical, int dodge) {
  Add("damage " + std::to_string(damage) + " " + std::to_string(critical) + " " + std::to_string(dodge));
}

void RecordingViews::Recover_Tips(platform::Node*, int life) { Add("recover " + std::to_string(life)); }

void RecordingViews::AudioPlay_AtPoint(const std::string& clip) { Add("sound " + clip); }

void RecordingViews::Show_AwardTips(const std::string& panel, const std::string& title, const std::string& content,
                                    float seconds) {
  Add("tips " + panel + "|" + title + "|" + content + "|" + std::to_string(seconds));
}

void RecordingViews::Watch(ScopedViews& views) {
  // Each slot takes its own interface pointer to the same object, so all three kinds of call share
  // one sequence.
  views.Set(IMsgTipView::instance, this);
  views.Set(ISoundView::instance, this);
  views.Set(IAwardTipsView::instance, this);
}

std::vector<std::string> RecordingViews::Sounds() const {
  std::vector<std::string> clips;
  // The trailing space belongs to the prefix, so "sound click" yields "click".
  const std::string prefix = "sound ";
  for (const std::string& c : calls)
    if (c.rfind(prefix, 0) == 0) clips.push_back(c.substr(prefix.size()));
  return clips;
}
