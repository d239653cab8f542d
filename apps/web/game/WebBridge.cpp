#include "WebBridge.h"

#include <nlohmann/json.hpp>

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Purchasing.h"
#include "platform/RenderList.h"
#include "core/sRoot_InitRoot.h"
#include "rewards/Idle_Manager.h"
#include "save/sRoot_SaveManager.h"

std::string WebBridge::RenderJson() {
  // A panel shown during the frame is drawn where its anchors put it, not
  // where its template had it.
  platform::Layout::Apply(platform::Engine::Root());
  return platform::RenderList::ToJson();
}

std::string WebBridge::TakeSoundsJson() {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& request : platform::Audio::TakeRequests()) out.push_back(request.ToJson());
  return out.dump();
}

void WebBridge::PageHidden() {
  if (sRoot_InitRoot::instance && sRoot_InitRoot::instance->idle_Manager)
    sRoot_InitRoot::instance->idle_Manager->Page_Hidden();
  else if (sRoot_SaveManager::instance)
    sRoot_SaveManager::instance->Save_Now();
}

std::string WebBridge::PendingSaveText() {
  sRoot_SaveManager* save = sRoot_SaveManager::instance;
  // A closed save (an import or a restore replaced it) must not be journalled
  // over the file that replaced it.
  if (!save || save->WritesClosed() || save->SaveRequest <= 0 || save->SaveMode != 0) return "";
  return save->Save_Text();
}

void WebBridge::PageShown() {
  if (sRoot_InitRoot::instance && sRoot_InitRoot::instance->idle_Manager)
    sRoot_InitRoot::instance->idle_Manager->Page_Shown();
}

std::string WebBridge::PendingPurchaseJson() {
  const auto pending = platform::Purchasing::Pending();
  if (!pending) return "";
  nlohmann::json out;
  out["id"] = pending->id;
  out["title"] = pending->title;
  out["price"] = pending->price;
  out["description"] = pending->description;
  return out.dump();
}

void WebBridge::AnswerPurchase(bool confirmed) { platform::Purchasing::Answer(confirmed); }

std::string WebBridge::QueryJson(std::string_view path) {
  nlohmann::json out;
  platform::Node* node = platform::Node::FindInScene(path);
  out["exists"] = node != nullptr;
  if (!node) return out.dump();
  out["active"] = node->ActiveInHierarchy();
  const platform::Vec3 at = node->WorldPosition();
  const platform::Vec3 scale = node->WorldScale();
  const platform::Vec2 size = node->Size();
  out["x"] = at.x;
  out["y"] = at.y;
  out["w"] = size.x * scale.x;
  out["h"] = size.y * scale.y;
  if (const auto* label = node->GetComponent<platform::Label>()) out["text"] = label->PlainText();
  else out["text"] = nullptr;
  nlohmann::json names = nlohmann::json::array();
  for (const platform::Node* child : node->Children())
    if (child->ActiveSelf()) names.push_back(child->Name());
  out["children"] = std::move(names);
  return out.dump();
}

bool WebBridge::Ready() {
  return platform::Engine::Root()->Find("Canvas") != nullptr && platform::Engine::FrameCount() > 1;
}
