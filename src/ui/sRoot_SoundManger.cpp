/*
 * Plays clips by name once the first Update has run Init, which fills audiolist and ties the
 * looping source to the camera. Each Update then lets Game_Music::Follow act on this service,
 * while other code reaches it through ISoundView::instance, published in Awake.
 */
#include "ui/sRoot_SoundManger.h"

#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Audio.h"
#include "ui/Game_Music.h"

sRoot_SoundManger* sRoot_SoundManger::instance = nullptr;

namespace {
// The component the camera carries once it has a sound source.
class SoundSource : public platform::Component {};
}  // namespace

sRoot_SoundManger::~sRoot_SoundManger() { Unpublish(); }

void sRoot_SoundManger::Awake() {
  instance = this;
  ISoundView::instance = this;
}

void sRoot_SoundManger::Update() {
  // Init comes first so that Follow finds the clip table and the source ready.
  if (!initialised_) Init();
  Game_Music::Follow(*this);
}

void sRoot_SoundManger::OnDestroy() { Unpublish(); }

void sRoot_SoundManger::Unpublish() {
  if (instance == this) instance = nullptr;
  if (ISoundView::instance == this) ISoundView::instance = nullptr;
}

void sRoot_SoundManger::Init() {
  // Set before the camera lookup, so Init runs once even without a camera; music then stays empty
  // and loops are ignored.
  initialised_ = true;
  if (platform::Node* camera = platform::Engine::Root()->Find("Main Camera")) {
    if (!camera->GetComponent<SoundSource>()) {
      camera->AddComponent<SoundSource>();
      // Taken once; one-shots keep this position if the camera moves.
      AudioSourcePos = camera->WorldPosition();
      music = camera->Path();
    }
  }
  audiolist.clear();
  for (const std::string& clip : platform::Audio::ClipNames()) audiolist.emplace(clip, clip);
}

void sRoot_SoundManger::AudioPlay_AtPoint(const std::string& _AudioId) {
  const auto it = audiolist.find(_AudioId);
  if (it == audiolist.end()) return;
  platform::Audio::PlayOneShot(it->second, AudioSourcePos);
}

std::string sRoot_SoundManger::Music_Clip() const {
  return music.empty() ? std::string() : platform::Audio::Looping(music);
}

void sRoot_SoundManger::AudioPlay_Loop(const std::string& _AudioId) {
  const auto it = audiolist.find(_AudioId);
  if (it == audiolist.end() || music.empty()) return;
  platform::Audio::PlayLoop(music, it->second, 1.0f);
}
