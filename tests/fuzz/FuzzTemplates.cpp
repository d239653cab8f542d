// The template loader over arbitrary text: a template is a data file too. The
// input may name itself or a fixed base template, so nesting, overrides and the
// guards against cycles and depth are reached as well as the plain tree.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/Templates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    platform::Log::SetConsoleEnabled(false);
    platform::Resources::Override("Prefabs/UI/FuzzBase", R"({
      "name": "Base", "size": [100, 40],
      "components": [{"type": "Image", "color": "#FF000080"}],
      "children": [{"name": "Text", "components": [{"type": "Label", "text": "base"}]}]
    })");
    return true;
  }();
  (void)ready;
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::Resources::Override("Prefabs/UI/Fuzz", text);
  platform::Templates::ClearCache();
  if (platform::Node* tree = platform::Templates::Instantiate("Prefabs/UI/Fuzz", nullptr)) {
    // What was built must survive a frame and its own destruction.
    platform::Engine::Frame(0.0);
    platform::Destroy(tree);
  }
  platform::Engine::Reset();
  return 0;
}
