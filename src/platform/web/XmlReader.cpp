/*
 * Turns XML text into name and text pairs through the browser's parser, with JSON as the carrier.
 * The first script call parses, parks the JSON in Module.gameXmlResult and returns its byte size;
 * the second copies it into a buffer of that size. They share that one slot, so they must run as a
 * pair, in this order.
 */
#include "platform/XmlReader.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>

#include "platform/JsonFields.h"

// The browser's parser does the work; the children come back as JSON
// ([[name, text], ...]) in two steps so no JS side allocation is needed.
EM_JS(int, game_xml_root_children, (const char* text, const char* rootName), {
  Module.gameXmlResult = "";
  if (typeof DOMParser === "undefined") return -1;
  var doc = new DOMParser().parseFromString(UTF8ToString(text), "application/xml");
  var root = doc.documentElement;
  if (!root || doc.getElementsByTagName("parsererror").length > 0) return -1;
  if (root.nodeName !== UTF8ToString(rootName)) return -1;
  var out = [];
  for (var child = root.firstElementChild; child; child = child.nextElementSibling)
    out.push([child.nodeName, child.textContent]);
  Module.gameXmlResult = JSON.stringify(out);
  return lengthBytesUTF8(Module.gameXmlResult) + 1;
});

// Empties the slot after copying, so a result can be taken only once.
EM_JS(void, game_xml_take_result, (char* buffer, int size), {
  stringToUTF8(Module.gameXmlResult, buffer, size);
  Module.gameXmlResult = "";
});

namespace platform {

std::optional<std::vector<XmlElement>> XmlReader::RootChildren(std::string_view xmlText, std::string_view rootName) {
  // The script side reads up to a NUL, which a string_view need not have.
  const std::string text(xmlText);
  const std::string root(rootName);
  const int size = game_xml_root_children(text.c_str(), root.c_str());
  if (size < 0) return std::nullopt;
  std::string json(static_cast<std::size_t>(size), '\0');
  game_xml_take_result(json.data(), size);
  // The size counts the terminating NUL: a root without child elements gives "[]", size 3, cut
  // here to 2 characters and returned as an empty vector, not nullopt.
  json.resize(json.find('\0') == std::string::npos ? json.size() : json.find('\0'));
  const nlohmann::json parsed = JsonFields::Parse(json);
  if (parsed.is_discarded() || !parsed.is_array()) return std::nullopt;
  std::vector<XmlElement> children;
  for (const auto& pair : parsed) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) return std::nullopt;
    children.push_back({pair[0].get<std::string>(), pair[1].get<std::string>()});
  }
  return children;
}

}  // namespace platform
