/*
 * Parses the text into a pugixml tree that lives for one call, checks the root's name and copies
 * each element child's name and collected text into strings that outlive the tree.
 */
#include "platform/XmlReader.h"

#include <pugixml.hpp>

namespace platform {
namespace {

// Walks depth-first, so text before, inside and after a nested element joins in reading order;
// comments add nothing.
void AppendText(const pugi::xml_node& node, std::string& out) {
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) out += child.value();
    else if (child.type() == pugi::node_element) AppendText(child, out);
  }
}

}  // namespace

std::optional<std::vector<XmlElement>> XmlReader::RootChildren(std::string_view xmlText, std::string_view rootName) {
  pugi::xml_document document;
  // parse_ws_pcdata keeps whitespace-only text; without it, words in two nested elements parted by
  // a space would run together.
  const pugi::xml_parse_result result =
      document.load_buffer(xmlText.data(), xmlText.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!result) return std::nullopt;
  const pugi::xml_node root = document.document_element();
  if (!root || rootName != root.name()) return std::nullopt;
  std::vector<XmlElement> children;
  for (const pugi::xml_node& child : root.children()) {
    if (child.type() != pugi::node_element) continue;
    XmlElement element;
    element.name = child.name();
    AppendText(child, element.innerText);
    children.push_back(std::move(element));
  }
  return children;
}

}  // namespace platform
