/*
 * View helpers whose overloads narrow their argument step by step, from a path or handle to a node
 * and then to a label, and leave the work to one final overload. A missing root, node or label
 * travels down these steps as null and is dropped at the end, so callers need no checks of their
 * own.
 */
#include "ui/View_Kit.h"

#include "core/sRoot_LanguageConfig.h"
#include "platform/Label.h"
#include "platform/Node.h"

namespace ui {

platform::NodeRef RefOf(platform::Node* n) { return n ? n->Ref() : platform::NodeRef(); }

platform::Label* LabelOf(platform::Node* n) { return n ? n->GetComponent<platform::Label>() : nullptr; }

platform::Label* LabelOf(const platform::NodeRef& n) { return LabelOf(n.get()); }

platform::Label* LabelAt(platform::Node* root, std::string_view path) {
  return LabelOf(root ? root->Find(path) : nullptr);
}

void SetText(platform::Label* label, const std::string& text) {
  if (label) label->text = text;
}

void SetText(platform::Node* n, const std::string& text) { SetText(LabelOf(n), text); }

void SetText(const platform::NodeRef& n, const std::string& text) { SetText(LabelOf(n), text); }

void SetText(platform::Node* root, std::string_view path, const std::string& text) {
  SetText(LabelAt(root, path), text);
}

void SetActive(platform::Node* n, bool active) {
  if (n) n->SetActive(active);
}

void SetActive(const platform::NodeRef& n, bool active) { SetActive(n.get(), active); }

void SetActive(platform::Node* root, std::string_view path, bool active) {
  SetActive(root ? root->Find(path) : nullptr, active);
}

std::string Text(int id) {
  if (!sRoot_LanguageConfig::instance) return "";
  // A missing id becomes an empty text, so the caller cannot tell it from an entry that is itself
  // empty.
  return sRoot_LanguageConfig::instance->Get_LanuageStr(id).value_or("");
}

}  // namespace ui
