#pragma once
// Thin forwarders to the platform's template loader and sound queue, kept for
// callers that include them; new code can call platform::Templates and
// platform::Audio directly.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Vec3.h"

namespace platform {
class Node;
}

namespace ui {

// The template at path ("Prefabs/UI/Panel_Com") built under parent, or null (logged).
platform::Node* Instantiate(std::string_view path, platform::Node* parent);

// Names of every clip of the sound folder.
std::vector<std::string> SoundClipNames();
void PlayOneShot(const std::string& clip, platform::Vec3 at);
void PlayLoop(const std::string& source, const std::string& clip, float volume);

}  // namespace ui
