/*
 * Animates node positions, scales and plain values over time. The factories push a TweenData onto
 * one shared list and return a handle that shares it, so settings chained on the handle reach the
 * running tween. Each Update adds the frame time, captures the start state once the delay has
 * passed, then applies the eased progress or finishes the tween. Ending a tween mostly just sets
 * its done flag; Update drops flagged entries after its pass.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "platform/Node.h"

namespace platform {

enum class TweenKind { MoveX, MoveY, MoveZ, Move, Scale, Punch, Shake, Value };

struct TweenData {
  TweenKind kind = TweenKind::Value;
  NodeRef target;
  bool hasTarget = false;
  float duration = 0.0f;
  float delay = 0.0f;
  // Counts from the first Update and includes the delay.
  float elapsed = 0.0f;
  Ease ease = Ease::OutQuad;
  std::string id;
  std::function<void()> onComplete;
  std::function<void(float)> setter;
  Vec3 start{};
  // The goal for moves and scales, but for Punch and Shake the strength of the swing, added to
  // start as an offset.
  Vec3 end{};
  float from = 0.0f;
  float to = 0.0f;
  int vibrato = 10;
  float elasticity = 1.0f;
  float randomness = 90.0f;
  std::vector<Vec3> shakePoints;
  bool started = false;
  bool done = false;
};

namespace {

std::vector<std::shared_ptr<TweenData>>& List() {
  static std::vector<std::shared_ptr<TweenData>> list;
  return list;
}

// Shakes draw from their own generator so animations never move the game's
// shared random sequence.
std::mt19937& ShakeRandom() {
  static std::mt19937 engine(0x5EEDu);
  return engine;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }

// A value tween that was never linked has hasTarget false, so it can't lose its target.
bool TargetGone(const TweenData& d) { return d.hasTarget && !d.target; }

// Runs when the tween first acts, not when it is made, so a delayed tween starts from wherever the
// node is by then.
void Capture(TweenData& d) {
  d.started = true;
  Node* n = d.target.get();
  if (!n) return;
  switch (d.kind) {
    case TweenKind::Scale:
    case TweenKind::Punch: d.start = n->LocalScale(); break;
    case TweenKind::Value: break;
    default: d.start = n->LocalPosition(); break;
  }
  if (d.kind == TweenKind::Shake) {
    // One point per vibration step, turning by about half a circle each time.
    const int steps = std::max(1, static_cast<int>(std::lround(d.duration * static_cast<float>(d.vibrato))));
    std::uniform_real_distribution<float> jitter(-d.randomness, d.randomness);
    std::uniform_real_distribution<float> first(0.0f, 360.0f);
    float angle = first(ShakeRandom());
    d.shakePoints.clear();
    d.shakePoints.push_back({});
    for (int i = 0; i < steps; ++i) {
      // With 5 steps the strength falls 1, 0.8, 0.6, 0.4, 0.2.
      const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(steps);
      const float radians = angle * 3.14159265f / 180.0f;
      d.shakePoints.push_back({std::cos(radians) * d.end.x * fade, std::sin(radians) * d.end.y * fade, 0.0f});
      angle += 180.0f + jitter(ShakeRandom());
    }
    d.shakePoints.push_back({});
  }
}

// t is linear progress and p its eased form. Moves, scales and values use the exact end at t = 1,
// so neither easing nor float rounding leaves them slightly off. Below that, Lerp doesn't clamp p,
// which lets an ease overshoot the goal.
void Apply(TweenData& d, float t) {
  const float p = Evaluate(d.ease, t);
  if (d.kind == TweenKind::Value) {
    if (d.setter) d.setter(t >= 1.0f ? d.to : Lerp(d.from, d.to, p));
    return;
  }
  Node* n = d.target.get();
  if (!n) return;
  // Single-axis moves change one component of the current position, so a MoveX and a MoveY can run
  // on the same node together.
  Vec3 pos = n->LocalPosition();
  switch (d.kind) {
    case TweenKind::MoveX: pos.x = t >= 1.0f ? d.end.x : Lerp(d.start.x, d.end.x, p); n->SetLocalPosition(pos); break;
    case TweenKind::MoveY: pos.y = t >= 1.0f ? d.end.y : Lerp(d.start.y, d.end.y, p); n->SetLocalPosition(pos); break;
    case TweenKind::MoveZ: pos.z = t >= 1.0f ? d.end.z : Lerp(d.start.z, d.end.z, p); n->SetLocalPosition(pos); break;
    case TweenKind::Move: n->SetLocalPosition(t >= 1.0f ? d.end : Lerp(d.start, d.end, p)); break;
    case TweenKind::Scale: n->SetLocalScale(t >= 1.0f ? d.end : Lerp(d.start, d.end, p)); break;
    case TweenKind::Punch: {
      if (t >= 1.0f) {
        n->SetLocalScale(d.start);
        break;
      }
      // vibrato counts half waves, outward and inward in turn. With vibrato 10, p = 0.05 is the
      // first outward peak at 0.95 of the punch; p = 0.15 is an inward peak at 0.85, scaled by
      // elasticity.
      float wave = std::sin(p * static_cast<float>(std::max(1, d.vibrato)) * 3.14159265f);
      if (wave < 0.0f) wave *= d.elasticity;
      // A single half wave already ends at zero, so it needs no fading.
      const float amplitude = d.vibrato <= 1 ? 1.0f : 1.0f - p;
      n->SetLocalScale(d.start + d.end * (wave * amplitude));
      break;
    }
    case TweenKind::Shake: {
      if (t >= 1.0f || d.shakePoints.size() < 2) {
        n->SetLocalPosition(d.start);
        break;
      }
      const float at = p * static_cast<float>(d.shakePoints.size() - 1);
      // With 7 points, p = 0.25 gives at = 1.5, halfway between points 1 and 2. The cap keeps i +
      // 1 inside the list when p reaches 1.
      const std::size_t i = std::min(d.shakePoints.size() - 2, static_cast<std::size_t>(at));
      const float f = at - static_cast<float>(i);
      n->SetLocalPosition(d.start + Lerp(d.shakePoints[i], d.shakePoints[i + 1], f));
      break;
    }
    case TweenKind::Value: break;
  }
}

// Jumps to the end; the completion runs at most once because done is set first.
void Finish(const std::shared_ptr<TweenData>& d) {
  if (d->done) return;
  if (TargetGone(*d)) {
    d->done = true;
    return;
  }
  // A tween completed before its first step or during its delay has no start yet, and Punch and
  // Shake need one to return to.
  if (!d->started) Capture(*d);
  Apply(*d, 1.0f);
  d->done = true;
  if (d->onComplete) {
    // Moved out first, so the callback and what it captured are released when this call ends, even
    // if handles keep the data alive.
    auto done = std::move(d->onComplete);
    done();
  }
}

Tween Make(TweenKind kind, Node* node, float duration) {
  auto d = std::make_shared<TweenData>();
  d->kind = kind;
  d->duration = duration;
  if (node) {
    d->target = node->Ref();
    d->hasTarget = true;
  } else if (kind != TweenKind::Value) {
    d->hasTarget = true;  // a move of nothing ends at once
  }
  // The factories below fill in their own fields through List().back(), so the new entry must stay
  // last until they have done so.
  List().push_back(d);
  return Tween(d);
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
  if (data_) data_->ease = ease;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> done) {
  // Ignored once the tween has ended, since nothing would run it.
  if (data_ && !data_->done) data_->onComplete = std::move(done);
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (data_) data_->id = std::move(id);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (data_) data_->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::LinkTo(Node* node) {
  if (data_ && node) {
    data_->target = node->Ref();
    data_->hasTarget = true;
  }
  return *this;
}

void Tween::Complete() {
  if (data_) Finish(data_);
}

void Tween::Kill() {
  // The entry stays in the list until the next Update removes it.
  if (data_) data_->done = true;
}

bool Tween::IsActive() const { return data_ && !data_->done && !TargetGone(*data_); }

const std::string& Tween::Id() const {
  // Static, so the returned reference stays valid for a handle without data.
  static const std::string none;
  return data_ ? data_->id : none;
}

Tween Tweens::MoveX(Node* node, float to, float duration) {
  Tween t = Make(TweenKind::MoveX, node, duration);
  List().back()->end.x = to;
  return t;
}

Tween Tweens::MoveY(Node* node, float to, float duration) {
  Tween t = Make(TweenKind::MoveY, node, duration);
  List().back()->end.y = to;
  return t;
}

Tween Tweens::MoveZ(Node* node, float to, float duration) {
  Tween t = Make(TweenKind::MoveZ, node, duration);
  List().back()->end.z = to;
  return t;
}

Tween Tweens::Move(Node* node, Vec3 to, float duration) {
  Tween t = Make(TweenKind::Move, node, duration);
  List().back()->end = to;
  return t;
}

Tween Tweens::Scale(Node* node, Vec3 to, float duration) {
  Tween t = Make(TweenKind::Scale, node, duration);
  List().back()->end = to;
  return t;
}

Tween Tweens::Scale(Node* node, float to, float duration) { return Scale(node, Vec3{to, to, to}, duration); }

Tween Tweens::PunchScale(Node* node, Vec3 punch, float duration, int vibrato, float elasticity) {
  Tween t = Make(TweenKind::Punch, node, duration);
  TweenData& d = *List().back();
  d.end = punch;
  d.vibrato = vibrato;
  // At 0 the inward swings vanish; at 1 they are as strong as the outward ones.
  d.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  d.ease = Ease::Linear;
  return t;
}

Tween Tweens::ShakePosition(Node* node, float duration, Vec3 strength, int vibrato, float randomness) {
  Tween t = Make(TweenKind::Shake, node, duration);
  TweenData& d = *List().back();
  d.end = strength;
  d.vibrato = std::max(1, vibrato);
  // The largest deviation in degrees from a half turn: 90 lets each step turn by 90 to 270
  // degrees, while 0 shakes along one line.
  d.randomness = std::clamp(randomness, 0.0f, 180.0f);
  d.ease = Ease::Linear;
  return t;
}

Tween Tweens::ShakePosition(Node* node, float duration, float strength, int vibrato, float randomness) {
  return ShakePosition(node, duration, Vec3{strength, strength, 0.0f}, vibrato, randomness);
}

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> setter) {
  Tween t = Make(TweenKind::Value, nullptr, duration);
  TweenData& d = *List().back();
  d.from = from;
  d.to = to;
  d.setter = std::move(setter);
  return t;
}

int Tweens::CompleteAll(std::string_view id) {
  // Collected first because completions may make new tweens, and growing the list would invalidate
  // a loop over it.
  std::vector<std::shared_ptr<TweenData>> matching;
  for (const auto& d : List())
    if (!d->done && d->id == id) matching.push_back(d);
  int completed = 0;
  for (const auto& d : matching) {
    if (d->done) continue;  // an earlier completion may have ended it
    // Checked before Finish, whose callback might destroy the node. Tweens whose target is already
    // gone are ended but not counted.
    if (!TargetGone(*d)) ++completed;
    Finish(d);
  }
  return completed;
}

int Tweens::KillAll(std::string_view id) {
  int killed = 0;
  // No callback runs here, so the list can be walked directly.
  for (const auto& d : List())
    if (!d->done && d->id == id) {
      d->done = true;
      ++killed;
    }
  return killed;
}

void Tweens::KillEverything() {
  for (const auto& d : List()) d->done = true;
  List().clear();
  // A reset engine shakes the same way again, so seeded runs repeat.
  ShakeRandom().seed(0x5EEDu);
}

bool Tweens::IsTweening(std::string_view id) {
  return std::any_of(List().begin(), List().end(),
                     [&](const auto& d) { return !d->done && !TargetGone(*d) && d->id == id; });
}

std::size_t Tweens::ActiveCount() {
  return static_cast<std::size_t>(std::count_if(List().begin(), List().end(),
                                                [](const auto& d) { return !d->done && !TargetGone(*d); }));
}

void Tweens::Update(float dtSeconds) {
  auto& list = List();
  const std::size_t count = list.size();  // tweens made during this pass start next frame
  for (std::size_t i = 0; i < count; ++i) {
    // A copy, not a reference: a callback that makes a tween can reallocate the list while this
    // one is still in use.
    std::shared_ptr<TweenData> d = list[i];
    if (d->done) continue;
    if (TargetGone(*d)) {
      d->done = true;
      continue;
    }
    d->elapsed += dtSeconds;
    if (d->elapsed < d->delay) continue;
    if (!d->started) Capture(*d);
    // Time past the delay isn't lost: with delay 0.5, duration 1 and elapsed 0.75, t is 0.25.
    const float run = d->elapsed - d->delay;
    // A zero or negative duration finishes on the first step after the delay and avoids the
    // division.
    const float t = d->duration <= 0.0f ? 1.0f : std::min(1.0f, run / d->duration);
    if (t >= 1.0f) {
      Finish(d);
    } else {
      Apply(*d, t);
    }
  }
  // Removal waits until the pass is over, so indices stay steady while callbacks end other tweens.
  list.erase(std::remove_if(list.begin(), list.end(), [](const auto& d) { return d->done; }), list.end());
}

}  // namespace platform
