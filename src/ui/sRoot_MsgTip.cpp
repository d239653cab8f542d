/*
 * Turns combat results and game messages into nodes that remove themselves. Damage_Tips and
 * Recover_Tips hang a number under the life bar, and the number's tween destroys it on completion.
 * Text toasts pass through Show_Toast, which files them as banner lines between Begin_Banner and
 * End_Banner, counts up a matching toast, or builds a new one for Toats_Stack. Toats_Stack adds to
 * tipslist, shown_ and higt and starts Destroy_Totas, which later takes its share back out, so the
 * two must change together. Awake has to find UiTip first, since text toasts and banners are
 * dropped without it.
 */
#include "ui/sRoot_MsgTip.h"

#include <algorithm>
#include <string>

#include "core/ISoundView.h"
#include "core/sRoot_LanguageConfig.h"
#include "platform/Color.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Motion.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/Tween.h"
#include "platform/Tweens.h"
#include "ui/Tool.h"

sRoot_MsgTip* sRoot_MsgTip::instance = nullptr;

namespace {

// Text that does not parse as a colour gives white.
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
  // The label is set first because the shadow reads its plain text back from it; colour markup
  // around "Miss!" therefore does not reach the shadow.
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
  // The callback holds a NodeRef, not the raw pointer, because the number can go with its life bar
  // before the tween completes; get() then gives null and nothing is destroyed.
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
  // Clears only this object's own registration, so a newer instance that took over in Awake stays
  // published. It also lets OnDestroy and the destructor both call this.
  if (instance == this) instance = nullptr;
  if (IMsgTipView::instance == this) IMsgTipView::instance = nullptr;
}

void sRoot_MsgTip::Damage_Tips(platform::Node* _transform, float _Damage, int _isCritical, int _isisDodge) {
  if (!_transform) return;
  // Both offsets come from the shared generator before the template is built, so adding or moving
  // a draw changes what later callers get in a seeded run. Draws of -30 and 45 put the number at
  // (-30, 245).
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
      // With the number at (-30, 245) the critical label stands at (-30, 295). It has a tween of
      // its own, so it goes independently of the number.
      critical->SetLocalPosition(initPos + platform::Vec3{0.0f, static_cast<float>(pos_Critical), 0.0f});
      PunchThenDestroy(critical, dmg_scale, dmg_time, id);
    }
    SetNumberColor(number, Hex(ColorCritical));
    if (!platform::Motion::Reduced()) platform::Tweens::ShakePosition(_transform, dmg_time, 10.0f, 10, 90.0f).SetId(id);
    PlaySound("hit_" + std::to_string(4));
  }

  // The dodge is tested before the amount, so a dodged hit reads as a miss whatever _Damage holds.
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
  // A heal of zero or less shows no number and does not shake the bar.
  if (_Recover > 0.0f) {
    SetNumber(number, Tool::Format_General(_Recover));
    Finish_Number(number, _transform, TweenId(_transform), 3.0f);
  } else {
    platform::Destroy(number);
  }
}

void sRoot_MsgTip::Finish_Number(platform::Node* number, platform::Node* _transform, const std::string& id,
                                 float shake) {
  // Number and shake share one id and one duration, so finishing the tweens of that id ends both.
  // The number is a child of the bar and moves along with its shake.
  PunchThenDestroy(number, dmg_scale, dmg_time, id);
  // The life bar shakes on a hit, unless the player asked for less motion.
  if (!platform::Motion::Reduced()) platform::Tweens::ShakePosition(_transform, dmg_time, shake, 10, 90.0f).SetId(id);
}

platform::Node* sRoot_MsgTip::MakeToast(platform::Node* parent, int tipid, const std::string& text,
                                        platform::Node** shown) {
  platform::Node* toast = platform::Templates::Instantiate(path_t, parent);
  if (!toast) return nullptr;
  // tipid is the index of a child of the template, one per message style. An index without a child
  // still returns a toast, only with no style switched on and *shown set to null, so callers must
  // check both.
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

namespace {

// Distance between two stack places. higt grows and shrinks by this same amount, so higt / Step is
// the number of toasts whose timers are still running.
constexpr float Step = 90.0f;

struct Box {
  float left, right, bottom, top;
  // The comparisons are strict: a box ending at 100 and one starting at 100 touch but do not
  // overlap.
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

Box WorldBox(const platform::Node* node) {
  const platform::Vec3 c = node->WorldPosition();
  const platform::Vec3 s = node->WorldScale();
  // Treats the world position as the centre of the node and ignores rotation. A node 200 wide at
  // scale 0.5 with its centre at x = 10 spans -40 to 60.
  const float hw = node->Size().x * s.x / 2.0f, hh = node->Size().y * s.y / 2.0f;
  return {c.x - hw, c.x + hw, c.y - hh, c.y + hh};
}

// What a toast must never cover: the hero's name and life while the battle
// shows, and the control the player just used.
std::vector<Box> KeepClear() {
  std::vector<Box> boxes;
  // The hero's card sits on the battle screen, named after its battle id, 1.
  if (platform::Node* battle = platform::Node::FindInScene("//Panel_Battle"))
    for (platform::Node* child : battle->Children())
      if (child->Name() == "1" && child->ActiveInHierarchy()) boxes.push_back(WorldBox(child));
  if (platform::Node* used = platform::EventSystem::Current().LastUsed())
    if (used->ActiveInHierarchy()) boxes.push_back(WorldBox(used));
  return boxes;
}

// Finds the label that MakeToast filled by looking in the active children only, as the other
// styles carry a Text_Message too when present but stay hidden.
platform::Label* MessageLabel(platform::Node* toast) {
  if (!toast) return nullptr;
  for (int i = 0; i < toast->ChildCount(); ++i) {
    platform::Node* child = toast->Child(i);
    if (!child->ActiveSelf()) continue;
    if (platform::Node* message = child->Find("Text_Message")) return message->GetComponent<platform::Label>();
  }
  return nullptr;
}

std::string Counted(const std::string& text, int count) {
  // Callers pass the message without a count, so a third showing reads "x3" rather than "x2 x3".
  return count > 1 ? text + "  <color=#E8B64CFF>x" + std::to_string(count) + "</color>" : text;
}

}  // namespace

void sRoot_MsgTip::Create_DefaultToast(int _lanuageid, int tipid, const std::string& _strConent) {
  std::string text;
  // Without a language service or a text for the id, the toast shows the content alone.
  if (sRoot_LanguageConfig::instance)
    if (auto words = sRoot_LanguageConfig::instance->Get_LanuageStr(_lanuageid)) text = *words;
  text += Tool::ChangeColor(1, _strConent);
  Show_Toast(tipid, text, 1500);
}

void sRoot_MsgTip::Create_TextToast(const std::string& text, int tipid, int milliseconds) {
  Show_Toast(tipid, text, milliseconds);
}

void sRoot_MsgTip::Show_Toast(int tipid, const std::string& text, int milliseconds) {
  // While a banner is gathered only the text is kept; tipid and milliseconds are ignored. Icon
  // toasts do not come through here and still appear at once.
  if (gathering_) {
    bannerLines_.push_back(text);
    return;
  }
  platform::Node* parent = UiTip.get();
  if (!parent) return;
  // The line break keeps type and text apart: without it, type 1 with "2x" and type 12 with "x"
  // would both give "12x".
  const std::string key = std::to_string(tipid) + "\n" + text;
  for (Shown& s : shown_) {
    // A record can outlive its node until its timer ends; skipping it lets the message get a new
    // toast.
    if (s.key != key || !s.node) continue;
    // The same message again: one toast that counts, living on from now.
    s.count += 1;
    s.refreshed = true;
    // A repeat never shortens the life: 1500 repeated with 500 stays 1500. The running timer picks
    // the value up through the refreshed flag.
    s.time = std::max(s.time, milliseconds);
    if (platform::Label* label = MessageLabel(s.node.get())) label->text = Counted(s.text, s.count);
    return;
  }
  platform::Node* toast = MakeToast(parent, tipid, text, nullptr);
  if (!toast) return;
  Toats_Stack(toast, milliseconds);
  // Toats_Stack appends its record last; comparing the node makes sure the key goes to this toast.
  // Icon toasts keep an empty key and so never match a text toast.
  if (!shown_.empty() && shown_.back().node.get() == toast) {
    shown_.back().key = key;
    shown_.back().text = text;
  }
}

void sRoot_MsgTip::Create_IconToast(platform::Node* target_transform, int tipid, int _str) {
  if (!target_transform) return;
  platform::Node* shown = nullptr;
  platform::Node* toast = MakeToast(target_transform, tipid, Tool::Format_Group(_str), &shown);
  if (!toast) return;
  if (shown) shown->SetLocalPosition({125.0f, 0.0f, 0.0f});
  Toats_Stack(toast, 500);
}

int sRoot_MsgTip::Free_Slot(const platform::Node* toast) const {
  auto taken = [this](int slot) {
    return std::any_of(shown_.begin(), shown_.end(), [slot](const Shown& s) { return s.slot == slot && s.node; });
  };
  const std::vector<Box> clear = KeepClear();
  // Measured at the template's own position, so this must run before the toast is moved. Each slot
  // then shifts the box up by Step.
  const Box base = WorldBox(toast);
  auto blocked = [&](int slot) {
    Box at = base;
    at.bottom += Step * static_cast<float>(slot);
    at.top += Step * static_cast<float>(slot);
    return std::any_of(clear.begin(), clear.end(), [&](const Box& b) { return b.Overlaps(at); });
  };
  // Places up to the top bar of the screen.
  const float top = platform::Screen::Height() / 2.0f - platform::Screen::SafeTop() - 160.0f;
  // The highest place whose top edge still fits, but at least 1. With base.top 40 and top 800,
  // place 8 ends at 760 and place 9 would end at 850, so last is 8.
  int last = 1;
  while (base.top + Step * static_cast<float>(last + 1) <= top) ++last;
  // Two running toasts make higt 180 and next 3. The search goes up from there, then down among
  // places that expired toasts left, and then accepts a place over a kept-clear box.
  const int next = higt / static_cast<int>(Step) + 1;
  for (int slot = next; slot <= last; ++slot)
    if (!taken(slot) && !blocked(slot)) return slot;
  for (int slot = 1; slot < next && slot <= last; ++slot)
    if (!taken(slot) && !blocked(slot)) return slot;
  for (int slot = 1; slot <= last; ++slot)
    if (!taken(slot)) return slot;
  // With places 1 to last all taken, higt is at least last steps, so next lies above them.
  return next;
}

void sRoot_MsgTip::Toats_Stack(platform::Node* toast, int time) {
  if (!toast) return;
  Shown entry;
  entry.node = toast->Ref();
  entry.time = time;
  platform::Vec3 at = toast->LocalPosition();
  if (toast->Parent() && toast->Parent() == UiTip.get()) {
    // Free_Slot must run before the record is added and higt grows, or the toast would count
    // itself and the first one would start at place 2.
    entry.slot = Free_Slot(toast);
    at.y += Step * static_cast<float>(entry.slot);
  } else {
    // Icon toasts take no slot and rise with the whole stack: at higt 180 the next one goes up by
    // 270.
    at.y += static_cast<float>(higt + static_cast<int>(Step));
  }
  tipslist.push_back(toast->Ref());
  shown_.push_back(std::move(entry));
  toast->SetName(std::to_string(TipSid));
  higt += static_cast<int>(Step);
  // A jump, not a glide: the toast appears at its place at once.
  toast->SetLocalPosition(at);
  TipSid += 1;
  StartRoutine(Destroy_Totas(toast->Ref(), time));
}

platform::Routine sRoot_MsgTip::Destroy_Totas(platform::NodeRef toast, int _time) {
  while (_time > 0) {
    // The life is used up in whole steps: 1500 takes 15 waits, and 250 takes 3 because the last 50
    // still cost a full one. The NodeRef parameter is by value so that it lives in the routine
    // across these waits.
    co_await platform::Wait(0.1);
    _time -= 100;
    // Checked after the subtraction, so a repeat during the last step still keeps the toast alive.
    for (Shown& s : shown_)
      if (s.node == toast && s.refreshed) {
        // Shown again meanwhile: a whole life from this step on.
        s.refreshed = false;
        _time = s.time;
      }
  }
  // The node may already be gone with its parent; the records and the height must be given back
  // all the same, or later toasts would start too high.
  if (platform::Node* n = toast.get()) platform::Destroy(n);
  std::erase(tipslist, toast);
  std::erase_if(shown_, [&toast](const Shown& s) { return s.node == toast || !s.node; });
  higt -= static_cast<int>(Step);
}

void sRoot_MsgTip::Begin_Banner(const std::string& title) {
  gathering_ = true;
  bannerTitle_ = title;
  // Beginning again before End_Banner drops the lines gathered so far.
  bannerLines_.clear();
}

void sRoot_MsgTip::End_Banner() {
  if (!gathering_) return;
  // Switched off before the early return below, so that toasts show normally again even when no
  // banner appears.
  gathering_ = false;
  std::vector<std::string> lines = std::move(bannerLines_);
  // A moved-from vector has unspecified contents, so it is emptied explicitly.
  bannerLines_.clear();
  platform::Node* parent = UiTip.get();
  if (!parent || lines.empty()) return;
  // Two rewards a row: the banner stays low, over the layer's header rather
  // than the board, and is gone in two seconds.
  std::vector<std::string> rows;
  // Five lines give three rows, the last holding one line alone.
  for (std::size_t i = 0; i < lines.size(); i += 2)
    rows.push_back(i + 1 < lines.size() ? lines[i] + "     " + lines[i + 1] : lines[i]);
  // Three rows make the banner 84 + 150 = 234 high. Its centre is set half of that below top, so
  // the upper edge stays put and more rows extend it downwards.
  const float height = 84.0f + 50.0f * static_cast<float>(rows.size());
  const float top = platform::Screen::Height() / 2.0f - platform::Screen::SafeTop() - 164.0f;
  platform::Node* banner = platform::Node::Create("Toast_Banner", parent);
  banner->SetSize({1000.0f, height});
  banner->SetLocalPosition({0.0f, top - height / 2.0f, 0.0f});
  auto* frame = banner->AddComponent<platform::Image>();
  // Lets presses through to the controls beneath the banner.
  frame->raycastTarget = false;
  frame->style.kind = platform::StyleKind::Gradient;
  frame->style.fill = Hex("#3A2A14FF");
  frame->style.fillEnd = Hex("#1C1726FF");
  frame->style.cornerRadius = 28.0f;
  frame->style.borderWidth = 4.0f;
  frame->style.borderColor = Hex("#E8B64CFF");
  platform::Node* title = platform::Node::Create("Text_Title", banner);
  title->SetSize({940.0f, 56.0f});
  title->SetLocalPosition({0.0f, height / 2.0f - 44.0f, 0.0f});
  auto* titleLabel = title->AddComponent<platform::Label>();
  titleLabel->text = bannerTitle_;
  titleLabel->fontSize = 40;
  titleLabel->color = Hex("#E8B64CFF");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    platform::Node* row = platform::Node::Create("Text_Reward" + std::to_string(i), banner);
    row->SetSize({940.0f, 46.0f});
    // Offsets run from the banner's centre. At height 234 the three rows sit at 17, -33 and -83;
    // the last ends at -106, inside the lower edge at -117.
    row->SetLocalPosition({0.0f, height / 2.0f - 100.0f - 50.0f * static_cast<float>(i), 0.0f});
    auto* label = row->AddComponent<platform::Label>();
    label->text = rows[i];
    label->fontSize = 32;
    label->color = Hex("#F2E8D5FF");
  }
  if (!platform::Motion::Reduced())
    platform::Tweens::PunchScale(banner, {0.06f, 0.06f, 0.0f}, 0.3f, 4).SetId("Toast_Banner");
  // bannerTime is in milliseconds and Destroy takes seconds. The banner has no record in shown_
  // and adds nothing to higt.
  platform::Destroy(banner, static_cast<double>(bannerTime) / 1000.0);
}
