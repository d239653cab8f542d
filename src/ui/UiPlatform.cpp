#include "ui/UiPlatform.h"

#include "platform/Log.h"
#include "platform/Node.h"

#if __has_include("platform/Templates.h")
#include "platform/Templates.h"
#define UI_HAS_TEMPLATES 1
#endif
#if __has_include("platform/Audio.h")
#include "platform/Audio.h"
#define UI_HAS_AUDIO 1
#endif

namespace ui {

platform::Node* Instantiate(std::string_view path, platform::Node* parent) {
#ifdef UI_HAS_TEMPLATES
  return platform::Templates::Instantiate(path, parent);
#else
  (void)parent;
  platform::Log::Error("no template loader for " + std::string(path));
  return nullptr;
#endif
}

std::vector<std::string> SoundClipNames() {
#ifdef UI_HAS_AUDIO
  return platform::Audio::ClipNames();
#else
  return {};
#endif
}

void PlayOneShot(const std::string& clip, platform::Vec3 at) {
#ifdef UI_HAS_AUDIO
  platform::Audio::PlayOneShot(clip, at);
#else
  (void)clip;
  (void)at;
#endif
}

void PlayLoop(const std::string& source, const std::string& clip, float volume) {
#ifdef UI_HAS_AUDIO
  platform::Audio::PlayLoop(source, clip, volume);
#else
  (void)source;
  (void)clip;
  (void)volume;
#endif
}

}  // namespace ui
