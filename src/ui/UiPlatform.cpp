/*
 * Hands each call to the platform's templates or audio with its arguments unchanged; it keeps no
 * state and returns just what the platform returns.
 */
#include "ui/UiPlatform.h"

#include "platform/Audio.h"
#include "platform/Templates.h"

namespace ui {

platform::Node* Instantiate(std::string_view path, platform::Node* parent) {
  return platform::Templates::Instantiate(path, parent);
}

std::vector<std::string> SoundClipNames() { return platform::Audio::ClipNames(); }

void PlayOneShot(const std::string& clip, platform::Vec3 at) { platform::Audio::PlayOneShot(clip, at); }

void PlayLoop(const std::string& source, const std::string& clip, float volume) {
  platform::Audio::PlayLoop(source, clip, volume);
}

}  // namespace ui
