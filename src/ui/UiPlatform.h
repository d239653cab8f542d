#pragma once
// The few platform services the UI shell needs that arrive with the template
// loader and the sound bridge. Until those land, templates build nothing (with
// an error log) and sounds are silent, so the rest of the game still builds.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Vec3.h"

namespace platform {
class Node;
}

namespace ui {

// The template at path ("Prefabs/UI/Panel_Com") built under parent, or null.
platform::Node* Instantiate(std::string_view path, platform::Node* parent);

// Names of every clip of the sound folder.
std::vector<std::string> SoundClipNames();
void PlayOneShot(const std::string& clip, platform::Vec3 at);
void PlayLoop(const std::string& source, const std::string& clip, float volume);

}  // namespace ui
