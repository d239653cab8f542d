#pragma once
// The game's short-lived messages: floating combat numbers over life bars,
// and toasts that stack 90 units apart and vanish after their life time.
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
};
