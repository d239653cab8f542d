#pragma once
// The small view helpers every screen uses: find a label, set its text, show or
// hide a node, read a language text. Each one does nothing for a missing or
// destroyed node, so a screen whose template lacks a part still runs.
#include <string>
#include <string_view>

#include "platform/NodeRef.h"

namespace platform {
class Label;
class Node;
}  // namespace platform

namespace ui {

// A handle to n, or an empty one for null.
platform::NodeRef RefOf(platform::Node* n);

// The label on n, or on the node at path below root.
platform::Label* LabelOf(platform::Node* n);
platform::Label* LabelOf(const platform::NodeRef& n);
platform::Label* LabelAt(platform::Node* root, std::string_view path);

void SetText(platform::Label* label, const std::string& text);
void SetText(platform::Node* n, const std::string& text);
void SetText(const platform::NodeRef& n, const std::string& text);
void SetText(platform::Node* root, std::string_view path, const std::string& text);

void SetActive(platform::Node* n, bool active);
void SetActive(const platform::NodeRef& n, bool active);
void SetActive(platform::Node* root, std::string_view path, bool active);

// The language text of id, or "" when there is none (or no language service yet).
std::string Text(int id);

}  // namespace ui
