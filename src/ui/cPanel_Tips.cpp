/*
 * Shows a panel with award cells, a text, or both, and a back button that can be held back for a
 * while. ShowAwardTips fills the panel and starts the routine that makes the button usable after
 * closeTime. OnExit destroys the cells, so the awards of one showing do not mix with the next.
 * Nodes are kept as handles and resolved on use, since they may be gone by then.
 */
#include "ui/cPanel_Tips.h"

#include <string>

#include "core/UI_StringData.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_Data.h"
#include "platform/Button.h"
#include "platform/Color.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "ui/UI_Manager.h"
#include "ui/View_Kit.h"

// Shared by all tips panels and empty at the start; while it is empty, PlainCell draws the cells.
cPanel_Tips::ItemCellFactory cPanel_Tips::MakeItemCell;

namespace {
using ui::LabelOf;
using ui::RefOf;
using ui::SetActive;
using ui::SetText;

// A button that is waiting shows at half strength, so the player sees why it does not answer.
void SetUsable(const platform::NodeRef& ref, bool usable) {
  platform::Node* n = ref.get();
  if (!n) return;
  if (auto* button = n->GetComponent<platform::Button>()) button->interactable = usable;
  // Only alpha is written, so the colours themselves survive; a usable button ends at full alpha,
  // whatever it had before.
  const float alpha = usable ? 1.0f : 0.5f;
  if (auto* image = n->GetComponent<platform::Image>()) {
    image->style.fill.a = alpha;
    image->style.fillEnd.a = alpha;
  }
  for (auto* label : n->GetComponentsInChildren<platform::Label>(true)) label->color.a = alpha;
}

// A text that does not parse gives white.
platform::Color Hex(const char* text) { return platform::Color::FromHex(text).value_or(platform::Color::White()); }

}  // namespace

void cPanel_Tips::OnCreate() {
  IPanel::OnCreate();
  if (uitool) {
    // These lookups see active nodes only, so the nodes must be active at creation. The handles
    // still reach them once ShowAwardTips has hidden them.
    AwardList = RefOf(uitool->FindChildNode("AwardList"));
    Text_title = RefOf(uitool->FindChildNode("Text_title"));
    Text_content = RefOf(uitool->FindChildNode("Text_content"));
    Btn_Back = RefOf(uitool->FindChildNode("Button_Back"));
  }
  Bind_Button("Button_Back", [this] { Button_Back(); });
}

void cPanel_Tips::ShowAwardTips(const std::vector<std::shared_ptr<::Item_Data>>* _item_List, const std::string& title,
                                const std::string& content, float closeTime) {
  if (_item_List) {
    SetActive(Text_title, true);
    // Hidden first and shown again below when there is a text, so a call with both awards and
    // content shows both.
    SetActive(Text_content, false);
    if (platform::Node* list = AwardList.get())
      for (const auto& item : *_item_List) {
        if (!item) continue;
        platform::Node* cell = MakeItemCell ? MakeItemCell(item, list) : PlainCell(item, list);
        if (cell) Go_AwardList.push_back(cell->Ref());
      }
    SetText(Text_title, title);
  }
  if (!content.empty()) {
    SetActive(Text_title, true);
    SetActive(Text_content, true);
    SetText(Text_title, title);
    SetText(Text_content, content);
    // Only a showing with content holds the button back; one with awards alone leaves it as it is.
    SetUsable(Btn_Back, false);
  }
  // On the root, so the button wakes up even if the panel is hidden meanwhile.
  platform::Node* owner = sRoot_InitRoot::instance ? sRoot_InitRoot::instance->node() : nullptr;
  if (!owner) owner = platform::Engine::Root();
  platform::StartRoutine(owner, Btn_backEnable(Btn_Back, closeTime));
}

// The handle is taken by value, so the routine owns its copy across the wait. If the button is
// destroyed meanwhile, SetUsable does nothing.
platform::Routine cPanel_Tips::Btn_backEnable(platform::NodeRef button, float time) {
  co_await platform::Wait(time);
  SetUsable(button, true);
}

void cPanel_Tips::OnExit() {
  for (const platform::NodeRef& cell : Go_AwardList)
    if (platform::Node* n = cell.get()) platform::Destroy(n);
  Go_AwardList.clear();
}

void cPanel_Tips::Button_Back() {
  if (ui_manager) ui_manager->HideTips(name);
}

platform::Node* cPanel_Tips::PlainCell(const std::shared_ptr<::Item_Data>& item, platform::Node* parent) {
  platform::Node* cell = platform::Node::Create("ItemCell", parent);
  cell->SetSize({180.0f, 180.0f});
  auto* frame = cell->AddComponent<platform::Image>();
  frame->style.kind = platform::StyleKind::Gradient;
  frame->style.fill = Hex("#2A2236FF");
  frame->style.fillEnd = Hex("#1C1726FF");
  frame->style.cornerRadius = 20.0f;
  frame->style.borderWidth = 3.0f;
  frame->style.borderColor = Hex("#6B5230FF");
  // Without base data there is no icon number, and the cell shows just its frame and count.
  if (item->item_basedata) {
    platform::Node* icon = platform::Node::Create("Image_Icon", cell);
    icon->SetSize({140.0f, 140.0f});
    auto* picture = icon->AddComponent<platform::Image>();
    picture->raycastTarget = false;
    picture->SetSprite(std::string(UI_StringData::Res_ItemPath) + std::to_string(item->item_basedata->icon));
  }
  platform::Node* count = platform::Node::Create("Text_Count", cell);
  count->SetSize({160.0f, 40.0f});
  count->SetLocalPosition({0.0f, -62.0f, 0.0f});
  auto* label = count->AddComponent<platform::Label>();
  label->text = std::to_string(item->overNum);
  label->fontSize = 32;
  label->color = Hex("#F2E8D5FF");
  label->alignment = platform::TextAnchor::LowerRight;
  return cell;
}
