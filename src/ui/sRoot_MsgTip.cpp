#include "ui/sRoot_MsgTip.h"

#include <string>

#include "core/ISoundView.h"
#include "core/sRoot_LanguageConfig.h"
#include "platform/Color.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Motion.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/Tween.h"
#include "ui/Tool.h"

sRoot_MsgTip* sRoot_MsgTip::instance = nullptr;

namespace {

platform::Color Hex(const char* text) { return platform::Color::FromHex(text).value_or(platform::Color::White()); }

// The number's own label (on the node, else its child "Text"); a "Shadow"
// label under it repeats the plain text.
platform::Label* MainLabel(platform::Node* number) {
  if (auto* label = number->GetComponent<platform::Label>()) return label;
  if (platform::Node* text = number->Find("Text")) return text->GetComponent<platform::Label>();
  return nullptr;
}

void SetNumber(platform::Node* number, const std::string& text) {
  platform::Label* label = MainLabel(number);
  if (!label) return;
  label->text = text;
  if (platform::Node* shadow = number->Find("Shadow"))
    if (auto* s = shadow->GetComponent<platform::Label>()) s->text = label->PlainText();
}

void SetNumberColor(platform::Node* number, platform::Color color) {
  if (platform::Label* label = MainLabel(number)) label->color = color;
}

void PlaySound(const std::string& clip) {
  if (ISoundView::instance) ISoundView::instance->AudioPlay_AtPoint(clip);
}

// Tweens of a floating text carry the id of the fighter's card (the life
// bar's parent), so finishing the card's tweens also clears its texts.
std::string TweenId(platform::Node* lifeBar) {
  platform::Node* parent = lifeBar->Parent();
  return parent ? parent->Name() : std::string();
}

void PunchThenDestroy(platform::Node* node, float scale, float time, const std::string& id) {
  const platform::NodeRef ref = node->Ref();
  // Less motion: the number shows at its size for as long, then goes.
  (platform::Motion::Reduced() ? platform::Tweens::Value(0.0f, 1.0f, time, [](float) {})
                               : platform::Tweens::PunchScale(node, platform::Vec3{1.0f, 1.0f, 1.0f} * scale, time, 1, 1.0f))
      .SetId(id)
      .OnComplete([ref] {
        if (platform::Node* n = ref.get()) platform::Destroy(n);
      });
}

}  // namespace

sRoot_MsgTip::~sRoot_MsgTip() { Unpublish(); }

void sRoot_MsgTip::Awake() {
  instance = this;
  IMsgTipView::instance = this;
  if (platform::Node* tips = platform::Engine::Root()->Find("Canvas/UI_Tips")) UiTip = tips->Ref();
  tipslist.clear();
}

void sRoot_MsgTip::OnDestroy() { Unpublish(); }

void sRoot_MsgTip::Unpublish() {
  if (instance == this) instance = nullptr;
  if (IMsgTipView::instance == this) IMsgTipView::instance = nullptr;
}

void sRoot_MsgTip::Damage_Tips(platform::Node* _transform, float _Damage, int _isCritical, int _isisDodge) {
  if (!_transform) return;
  const int a = platform::SharedRandom::Range(-60, 60);
  const int b = platform::SharedRandom::Range(-60, 60);
  initPos = platform::Vec3{0.0f, 200.0f, 0.0f} + platform::Vec3{static_cast<float>(a), static_cast<float>(b), 0.0f};
  const std::string id = TweenId(_transform);

  platform::Node* number = platform::Templates::Instantiate(path_d, _transform);
  if (!number) return;
  number->SetLocalPosition(initPos);
  SetNumberColor(number, Hex(ColorDamage));

  if (_isCritical >= 1) {
    if (platform::Node* critical = platform::Templates::Instantiate(path_c, _transform)) {
      critical->SetLocalPosition(initPos + platform::Vec3{0.0f, static_cast<float>(pos_Critical), 0.0f});
      PunchThenDestroy(critical, dmg_scale, dmg_time, id);
    }
    SetNumberColor(number, Hex(ColorCritical));
    if (!platform::Motion::Reduced()) platform::Tweens::ShakePosition(_transform, dmg_time, 10.0f, 10, 90.0f).SetId(id);
    PlaySound("hit_" + std::to_string(4));
  }

  if (_isisDodge >= 1) {
    SetNumber(number, "<color=#" + Hex(ColorMiss).ToHex() + ">Miss!</color>");
    Finish_Number(number, _transform, id, 3.0f);
  } else if (_Damage > 0.0f) {
    SetNumber(number, Tool::Format_General(_Damage));
    Finish_Number(number, _transform, id, 3.0f);
    PlaySound("hit_" + std::to_string(platform::SharedRandom::Range(1, 3)));
  } else {
    // Nothing to show: a number left here would keep its placeholder forever.
    platform::Destroy(number);
  }
}

void sRoot_MsgTip::Recover_Tips(platform::Node* _transform, float _Recover) {
  if (!_transform) return;
  const int a = platform::SharedRandom::Range(-60, 60);
  const int b = platform::SharedRandom::Range(-60, 60);
  initPos = platform::Vec3{0.0f, 200.0f, 0.0f} + platform::Vec3{static_cast<float>(a), static_cast<float>(b), 0.0f};
  platform::Node* number = platform::Templates::Instantiate(path_d, _transform);
  if (!number) return;
  number->SetLocalPosition(initPos);
  SetNumberColor(number, Hex(ColorHeal));
  if (_Recover > 0.0f) {
    SetNumber(number, Tool::Format_General(_Recover));
    Finish_Number(number, _transform, TweenId(_transform), 3.0f);
  } else {
    platform::Destroy(number);
  }
}

void sRoot_MsgTip::Finish_Number(platform::Node* number, platform::Node* _transform, const std::string& id,
                                 float shake) {
  PunchThenDestroy(number, dmg_scale, dmg_time, id);
  // The life bar shakes on a hit, unless the player asked for less motion.
  if (!platform::Motion::Reduced()) platform::Tweens::ShakePosition(_transform, dmg_time, shake, 10, 90.0f).SetId(id);
}

platform::Node* sRoot_MsgTip::MakeToast(platform::Node* parent, int tipid, const std::string& text,
                                        platform::Node** shown) {
  platform::Node* toast = platform::Templates::Instantiate(path_t, parent);
  if (!toast) return nullptr;
  platform::Node* child = toast->Child(tipid);
  if (!child) {
    platform::Log::Warning(path_t + " has no tip type " + std::to_string(tipid));
  } else {
    child->SetActive(true);
    if (platform::Node* message = child->Find("Text_Message"))
      if (auto* label = message->GetComponent<platform::Label>()) label->text = text;
  }
  if (shown) *shown = child;
  return toast;
}

void sRoot_MsgTip::Create_DefaultToast(int _lanuageid, int tipid, const std::string& _strConent) {
  std::string text;
  if (sRoot_LanguageConfig::instance)
    if (auto words = sRoot_LanguageConfig::instance->Get_LanuageStr(_lanuageid)) text = *words;
  text += Tool::ChangeColor(1, _strConent);
  platform::Node* parent = UiTip.get();
  if (!parent) return;
  if (platform::Node* toast = MakeToast(parent, tipid, text, nullptr)) Toats_Stack(toast, 1500);
}

void sRoot_MsgTip::Create_TextToast(const std::string& text, int tipid, int milliseconds) {
  platform::Node* parent = UiTip.get();
  if (!parent) return;
  if (platform::Node* toast = MakeToast(parent, tipid, text, nullptr)) Toats_Stack(toast, milliseconds);
}

void sRoot_MsgTip::Create_IconToast(platform::Node* target_transform, int tipid, int _str) {
  if (!target_transform) return;
  platform::Node* shown = nullptr;
  platform::Node* toast = MakeToast(target_transform, tipid, Tool::Format_Group(_str), &shown);
  if (!toast) return;
  if (shown) shown->SetLocalPosition({125.0f, 0.0f, 0.0f});
  Toats_Stack(toast, 500);
}

void sRoot_MsgTip::Toats_Stack(platform::Node* toast, int time) {
  if (!toast) return;
  tipslist.push_back(toast->Ref());
  toast->SetName(std::to_string(TipSid));
  higt += 90;
  platform::Vec3 at = toast->LocalPosition();
  at.y += static_cast<float>(higt);
  // A jump, not a glide: the toast appears at its place at once.
  toast->SetLocalPosition(at);
  TipSid += 1;
  StartRoutine(Destroy_Totas(toast->Ref(), time));
}

platform::Routine sRoot_MsgTip::Destroy_Totas(platform::NodeRef toast, int _time) {
  while (_time > 0) {
    co_await platform::Wait(0.1);
    _time -= 100;
  }
  if (platform::Node* n = toast.get()) platform::Destroy(n);
  std::erase(tipslist, toast);
  higt -= 90;
}
