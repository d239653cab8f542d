#pragma once
// The game's short-lived messages: floating combat numbers over life bars,
// and toasts that stack 90 units apart and vanish after their life time. A
// toast identical to one still shown refreshes it with a count ("x5")
// instead of stacking again; a toast never lands on another one, on the
// hero's name and life, or on the control the player just used.
#include <string>
#include <vector>

#include "core/IMsgTipView.h"
#include "platform/Behaviour.h"
#include "platform/NodeRef.h"
#include "platform/Vec3.h"

class sRoot_MsgTip : public platform::Behaviour, public IMsgTipView {
 public:
  static sRoot_MsgTip* instance;

  std::string path_d = "Prefabs/UI/Text_Damage";
  std::string path_c = "Prefabs/UI/Text_Critical";
  float dmg_time = 0.4f;
  float dmg_scale = 0.5f;
  // Local position of the last floating number.
  platform::Vec3 initPos{};
  int pos_Critical = 50;
  // Toasts on screen, oldest first.
  std::vector<platform::NodeRef> tipslist;
  std::string path_t = "Prefabs/UI/Panel_Toast";
  platform::NodeRef UiTip;
  int TipSid = 1;
  // 90 per toast on screen.
  int higt = 0;

  ~sRoot_MsgTip() override;
  void Awake() override;
  void OnDestroy() override;

  // One hit over the life bar _transform: the number, or "Miss!" for a dodge,
  // and for a critical the label, a strong shake and the critical sound.
  void Damage_Tips(platform::Node* _transform, float _Damage, int _isCritical, int _isisDodge);
  // A green heal number over the life bar.
  void Recover_Tips(platform::Node* _transform, float _Recover);
  // The life bars' calls.
  void Damage_Tips(platform::Node* bar, int damage, int critical, int dodge) override {
    Damage_Tips(bar, static_cast<float>(damage), critical, dodge);
  }
  void Recover_Tips(platform::Node* bar, int recoverLife) override {
    Recover_Tips(bar, static_cast<float>(recoverLife));
  }
  // Language text _lanuageid + the content in quality colour 1, style tipid, 1.5 s.
  void Create_DefaultToast(int _lanuageid, int tipid, const std::string& _strConent) override;
  // A plain message of the game's own (no language text), style tipid, for milliseconds.
  void Create_TextToast(const std::string& text, int tipid, int milliseconds);
  // The number _str with group separators under target_transform, 0.5 s.
  void Create_IconToast(platform::Node* target_transform, int tipid, int _str);
  // Puts the toast on the stack and starts its life timer of time milliseconds.
  void Toats_Stack(platform::Node* toast, int time);
  // IMsgTipView: the toasts between these calls go into one banner.
  void Begin_Banner(const std::string& title) override;
  void End_Banner() override;
  // How long a banner stays, in milliseconds.
  int bannerTime = 2000;
  // The life timer: 0.1 s steps of 100 ms, then the toast goes.
  platform::Routine Destroy_Totas(platform::NodeRef toast, int _time);

  // Colours of the floating texts.
  static constexpr const char* ColorDamage = "#FF5A4AFF";
  static constexpr const char* ColorCritical = "#FFEB04FF";
  static constexpr const char* ColorMiss = "#4DB3F0FF";
  static constexpr const char* ColorHeal = "#63C46FFF";

 private:
  void Unpublish();
  // A toast from the template under parent with child tipid shown and its text set.
  platform::Node* MakeToast(platform::Node* parent, int tipid, const std::string& text, platform::Node** shown);
  void Finish_Number(platform::Node* number, platform::Node* _transform, const std::string& id, float shake);
  // A toast of the stack under UiTip, or its refresh when the same one is up.
  void Show_Toast(int tipid, const std::string& text, int milliseconds);
  // The stack place (1 = the lowest) for a new toast over the template's own
  // position: the rules' next place, else the next one up that is free and
  // clear of what the player must see, else any free one.
  int Free_Slot(const platform::Node* toast) const;

  struct Shown {
    platform::NodeRef node;
    std::string key;   // tip type and text: what makes two toasts the same
    std::string text;
    int count = 1;
    int time = 0;      // life in milliseconds
    int slot = 0;      // 0: not on the stack (an icon toast)
    bool refreshed = false;
  };
  std::vector<Shown> shown_;
  // A banner being gathered: its title and lines.
  bool gathering_ = false;
  std::string bannerTitle_;
  std::vector<std::string> bannerLines_;
};
