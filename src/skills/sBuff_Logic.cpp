/*
 * Puts a buff's icon under its target's "Buff_List" and links the new cell back into the buff
 * record, so that later stack changes and removal can reach it. While awake, the component is also
 * the registered buff view and lends its node to Buff_Manager for timers.
 */
#include "skills/sBuff_Logic.h"

#include <string>

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Templates.h"
#include "skills/Buff_Data.h"
#include "skills/Buff_Manager.h"
#include "skills/sBuff_Cell.h"

sBuff_Logic::~sBuff_Logic() { Unregister(); }

void sBuff_Logic::Awake() {
  instance = this;
  IBuffView::instance = this;
  Buff_Manager::OwnerNode = node()->Ref();
}

void sBuff_Logic::OnDestroy() { Unregister(); }

void sBuff_Logic::Unregister() {
  // Each pointer is cleared only if it still refers to this object, so a newer instance keeps its
  // registration. Running twice, from OnDestroy and the destructor, is harmless for the same
  // reason.
  if (instance == this) instance = nullptr;
  if (IBuffView::instance == this) IBuffView::instance = nullptr;
  if (node() && Buff_Manager::OwnerNode.get() == node()) Buff_Manager::OwnerNode.reset();
}

void sBuff_Logic::Create_BuffCell(const std::shared_ptr<Buff_Data>& _buff_Data) {
  if (!_buff_Data || !_buff_Data->buff_basedata || _buff_Data->buff_basedata->isshow != 1) return;
  platform::Node* target = _buff_Data->node_targeter.get();
  platform::Node* list = target ? target->Find("Buff_List") : nullptr;
  if (!list) return;
  platform::Node* cell = platform::Templates::Instantiate(path_BuffCell, list);
  if (!cell) return;
  cell->SetName(std::to_string(_buff_Data->id));
  if (platform::Node* icon = cell->Find("Image_icon"))
    if (auto* image = icon->GetComponent<platform::Image>()) image->SetSprite(icon_path + std::to_string(_buff_Data->id));
  auto* view = cell->GetComponent<sBuff_Cell>();
  // A template without the component gets one here, so view is set from this point on.
  if (!view) view = cell->AddComponent<sBuff_Cell>();
  _buff_Data->sbuff_cell = view;
  view->Update_BuffText(_buff_Data->overlying);
  _buff_Data->node_buff = cell->Ref();
}

void sBuff_Logic::Destroy_Buff(const platform::NodeRef& gameObject) {
  if (platform::Node* n = gameObject.get()) platform::Destroy(n);
}
