#pragma once
// Reads the element children of an XML document's root element with their
// inner text (all text inside, markup removed). pugixml natively, the
// browser's parser on the web.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct XmlElement {
  std::string name;
  std::string innerText;
};

class XmlReader {
 public:
  // The children of the root element, in document order; nullopt when the text
  // is not well-formed XML or its root element is not named `rootName`.
  static std::optional<std::vector<XmlElement>> RootChildren(std::string_view xmlText, std::string_view rootName);
};

}  // namespace platform
