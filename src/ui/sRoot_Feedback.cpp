/*
 * Plays short effects for blows, kills and level-ups, and runs the first-fight hint. Awake
 * publishes the object twice, under its own type and as the IFeedbackView, and Unregister
 * withdraws both. Struck, Killed and LevelUp copy templates into the scene and start tweens that
 * remove the copies at their end; their callbacks hold node refs, since a node may be gone by
 * then. Update decides whether the hint shows until a kill ends it through FinishHint.
 */
#include "ui/sRoot_Feedback.h"

#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/Color.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Motion.h"
#include "platform/Semantics.h"
#include "platform/Node.h"
#include "platform/Paths.h"
#include "platform/Templates.h"
#include "platform/Tween.h"
#include "ui/Tool.h"

namespace {

constexpr const char* kTopBar = "Canvas/UI_Tips/Panel_Com/TopBar/";
constexpr const char* kTips = "Canvas/UI_Tips";

// One id per node while it lives: a new flash or flinch lands the old one first.
std::string IdOf(const char* what, const platform::Node* node) {
  // The address tells live nodes apart, and the word before it keeps effects apart, so ending a
  // card's flash leaves other effects running.
  return std::string("Feedback/") + what + "/" + std::to_string(reinterpret_cast<std::uintptr_t>(node));
}

// Sets the same alpha on the node and its whole subtree, replacing each image's and label's own
// value. Null is an expected input, because tween callbacks pass whatever the ref still finds.
void SetAlpha(platform::Node* node, float alpha) {
  if (!node) return;
  if (auto* image = node->GetComponent<platform::Image>()) image->color.a = alpha;
  if (auto* label = node->GetComponent<platform::Label>()) label->color.a = alpha;
  for (platform::Node* child : node->Children()) SetAlpha(child, alpha);
}

// The picture that flinches: a monster's, else the drawn glyph art.
platform::Node* Picture(platform::Node* card) {
  // The names are tried in order, and a hidden picture is passed over like a missing one.
  for (const char* path : {"Image_Monstericon", "Art"})
    if (platform::Node* n = card->Find(path); n && n->ActiveInHierarchy()) return n;
  return nullptr;
}

std::filesystem::path HintFile() { return platform::Paths::DataFolder() / sRoot_Feedback::kHintFile; }

}  // namespace

sRoot_Feedback::~sRoot_Feedback() { Unregister(); }

void sRoot_Feedback::Awake() {
  instance = this;
  IFeedbackView::instance = this;
}

void sRoot_Feedback::OnDestroy() { Unregister(); }

void sRoot_Feedback::Unregister() {
  if (instance == this) instance = nullptr;
  if (IFeedbackView::instance == this) IFeedbackView::instance = nullptr;
}

bool sRoot_Feedback::HintDone() {
  std::error_code error;
  // This overload reports failure through the error code instead of throwing; a failed look-up
  // returns false, so the hint counts as not done.
  return std::filesystem::exists(HintFile(), error);
}

void sRoot_Feedback::Update() {
  // Whether it is wanted is decided once, as soon as the board exists.
  if (hintState_ == 2) return;
  platform::Node* hint = platform::Node::FindInScene(kHintPath);
  if (!hint) return;
  // The file is looked up once, when the state leaves 0, and not on every frame. If it exists, the
  // rest of this pass still hides the hint.
  if (hintState_ == 0) hintState_ = HintDone() ? 2 : 1;
  // It lies in the gap between the board and the hero's card; a short screen
  // leaves none, and then it would cover the bottom row (the first-run guide
  // says the same there). The hint's own place is not laid out while hidden,
  // so the gap is measured between its neighbours.
  bool room = true;
  platform::Node* panel = hint->Parent();
  platform::Node* board = panel ? panel->Find("BattleMask") : nullptr;
  platform::Node* hero = panel ? panel->Find("CharacterPos") : nullptr;
  // The gap runs from the board's lower edge to the hero card's upper edge, with positions taken
  // as centres. A board at 100 with height 400 ends at -100, a hero at -300 with height 200 begins
  // at -200, and a hint of height 80 fits the gap of 100.
  if (board && hero)
    room = (board->WorldPosition().y - board->Size().y / 2) - (hero->WorldPosition().y + hero->Size().y / 2) >=
           hint->Size().y;
  const bool show = hintState_ == 1 && room;
  if (hint->ActiveSelf() != show) hint->SetActive(show);
}

void sRoot_Feedback::FinishHint() {
  if (hintState_ == 2) return;
  // The state is set before the file is written: if the file cannot be opened, the hint stays away
  // for this run and may come back at the next.
  hintState_ = 2;
  if (platform::Node* hint = platform::Node::FindInScene(kHintPath)) hint->SetActive(false);
  if (std::FILE* f = std::fopen(HintFile().string().c_str(), "wb")) {
    std::fputs("1\n", f);
    std::fclose(f);
  }
}

void sRoot_Feedback::Struck(platform::Node* card) {
  if (!card || !card->ActiveInHierarchy()) return;
  const std::string flashId = IdOf("Flash", card);
  // The earlier flash is ended first, so quick blows do not pile flashes up on one card.
  platform::Tweens::CompleteAll(flashId);
  if (platform::Node* flash = platform::Templates::Instantiate(path_Flash, card)) {
    flash->SetSize(card->Size());
    // Set at once, so the flash does not appear at the template's own opacity before the tween's
    // first step.
    SetAlpha(flash, flashAlpha);
    const platform::NodeRef ref = flash->Ref();
    platform::Tweens::Value(flashAlpha, 0.0f, platform::Motion::Duration(flashTime),
                            [ref](float a) { SetAlpha(ref.get(), a); })
        .LinkTo(flash)
        .SetEase(platform::Ease::OutQuint)
        .SetId(flashId)
        .OnComplete([ref] {
          if (platform::Node* n = ref.get()) platform::Destroy(n);
        });
  }
  // Reduced motion drops only the shake; the flash above has already been started.
  if (platform::Motion::Reduced()) return;
  if (platform::Node* picture = Picture(card)) {
    const std::string id = IdOf("Flinch", picture);
    platform::Tweens::CompleteAll(id);  // back where it belongs before a new one
    platform::Tweens::ShakePosition(picture, flinchTime, flinchStrength, 18, 90.0f).SetId(id);
  }
}

void sRoot_Feedback::Killed(platform::Node* card, std::int64_t gold, std::int64_t gems) {
  // Any kill ends the hint, even one that pays nothing.
  FinishHint();
  // What the flying coins tell a player who sees them.
  std::string said = platform::Semantics::TextAt(card, "Text_MonsterName");
  // Zero amounts are left out: a card named Slime with 12 gold and no gems reads "Slime defeated,
  // +12 gold", and a card without a name reads "Won, +12 gold".
  said = (said.empty() ? std::string("Won") : said + " defeated");
  if (gold > 0) said += ", +" + std::to_string(gold) + " gold";
  if (gems > 0) said += ", +" + std::to_string(gems) + " gems";
  platform::Semantics::Announce(said);
  if (gold > 0) FlyTo(card, "Status_Gold", "UI/Item/1", "#E8B64CFF", gold);
  if (gems > 0) FlyTo(card, "Status_Gem", "UI/Item/2", "#4DB3F0FF", gems);
}

void sRoot_Feedback::FlyTo(platform::Node* from, const char* counter, const char* sprite, const char* colour,
                           std::int64_t amount) {
  platform::Node* pill = platform::Node::FindInScene(std::string(kTopBar) + counter);
  if (!pill || !pill->ActiveInHierarchy()) return;
  if (platform::Motion::Reduced() || !from) {
    Pulse(pill);
    return;
  }
  platform::Node* layer = platform::Node::FindInScene(kTips);
  platform::Node* coin = layer ? platform::Templates::Instantiate(path_Reward, layer) : nullptr;
  // With no coin to fly, the counter pulses at once in place of the landing.
  if (!coin) {
    Pulse(pill);
    return;
  }
  coin->SetWorldPosition(from->WorldPosition());
  if (platform::Node* mark = coin->Find("Mark"))
    if (auto* image = mark->GetComponent<platform::Image>()) {
      // A colour text that cannot be parsed falls back to white.
      image->color = platform::Color::FromHex(colour).value_or(platform::Color::White());
      if (platform::Node* icon = coin->Find("Mark/Sprite"))
        if (auto* picture = icon->GetComponent<platform::Image>()) picture->SetSprite(sprite);
    }
  if (platform::Node* text = coin->Find("Text_Amount"))
    if (auto* label = text->GetComponent<platform::Label>()) label->text = "+" + Tool::Format_General(static_cast<float>(amount));
  platform::Node* icon = pill->Find("Icon");
  const platform::Vec3 target = (icon ? icon : pill)->WorldPosition();
  // The flight's target is given relative to the layer: a counter at x 500 with the layer at 200
  // gives 300. The plain subtraction holds only while the layer is neither scaled nor rotated.
  const platform::Vec3 local = target - layer->WorldPosition();
  const platform::NodeRef coinRef = coin->Ref();
  const platform::NodeRef pillRef = pill->Ref();
  coin->SetLocalScale({0.6f, 0.6f, 1.0f});
  // The coin reaches full size in the first 0.3 of the flight, 0.18 of the default 0.6.
  platform::Tweens::Scale(coin, 1.0f, flyTime * 0.3f).SetEase(platform::Ease::OutBack);
  platform::Tweens::Move(coin, local, flyTime)
      .SetEase(platform::Ease::InOutQuint)
      .OnComplete([this, coinRef, pillRef] {
        if (platform::Node* c = coinRef.get()) platform::Destroy(c);
        if (platform::Node* p = pillRef.get()) Pulse(p);
      });
}

void sRoot_Feedback::Pulse(platform::Node* pill) {
  const std::string id = IdOf("Pulse", pill);
  platform::Tweens::CompleteAll(id);  // a pulse always starts from the pill's own size
  if (platform::Motion::Reduced()) return;
  platform::Tweens::PunchScale(pill, {0.12f, 0.12f, 0.0f}, 0.3f, 4).SetId(id);
}

void sRoot_Feedback::LevelUp(int level) {
  platform::Node* layer = platform::Node::FindInScene(kTips);
  if (!layer) return;
  // One banner shows at a time, so a second level-up during the hold replaces the first.
  if (platform::Node* old = banner_.get()) platform::Destroy(old);
  platform::Node* banner = platform::Templates::Instantiate(path_Banner, layer);
  if (!banner) return;
  banner_ = banner->Ref();
  if (platform::Node* text = banner->Find("Text_Level"))
    if (auto* label = text->GetComponent<platform::Label>()) label->text = "Level " + std::to_string(level);
  const platform::NodeRef ref = banner->Ref();
  const bool reduced = platform::Motion::Reduced();
  if (!reduced) {
    banner->SetLocalScale({0.6f, 0.6f, 1.0f});
    platform::Tweens::Scale(banner, 1.0f, bannerIn).SetEase(platform::Ease::OutBack);
  }
  // The hold is a tween too, so the page keeps drawing until the banner is gone.
  const float out = reduced ? 0.0f : bannerOut;
  platform::Tweens::Value(1.0f, 0.0f, out, [ref](float a) { SetAlpha(ref.get(), a); })
      .LinkTo(banner)
      .SetDelay((reduced ? 0.0f : bannerIn) + bannerHold)
      .OnComplete([ref] {
        if (platform::Node* n = ref.get()) platform::Destroy(n);
      });
}
