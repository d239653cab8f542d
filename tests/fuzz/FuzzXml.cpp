// The XML reader and the language data over arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/sRoot_ConfigManger.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/XmlReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The initialiser of a function static runs once per process, on the first input.
  static const bool quiet = [] {
    platform::Log::SetConsoleEnabled(false);
    return true;
  }();
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto children = platform::XmlReader::RootChildren(text, "ROOT"))
    for (const auto& child : *children)
      if (child.name.empty()) __builtin_trap();
  // The same text now goes in as a resource, so the config reader meets it on its usual path.
  platform::Resources::Override("Config/xml/Config", text);
  sRoot_ConfigManger config;
  config.ReadXmlData("Config/xml/Config");
  // This data is class-wide and would otherwise carry over into the next input.
  sRoot_ConfigManger::xml_ConifgData.clear();
  return 0;
}
