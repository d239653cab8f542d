/*
 * Shows the hero's power as grouped digits in the "Text_Power" label, which Awake looks up; an
 * update before that, or without such a label, changes nothing.
 */
#include "battle/sPlayer_Power.h"

#include "platform/Label.h"
#include "platform/Node.h"
#include "ui/Tool.h"

sPlayer_Power::~sPlayer_Power() { Unregister(); }

void sPlayer_Power::Awake() {
  if (platform::Node* n = node()->Find("Text_Power")) Text_Power = n->GetComponent<platform::Label>();
  instance = this;
  IPowerView::instance = this;
}

void sPlayer_Power::OnDestroy() { Unregister(); }

void sPlayer_Power::Unregister() {
  if (instance == this) instance = nullptr;
  if (IPowerView::instance == this) IPowerView::instance = nullptr;
}

void sPlayer_Power::Update_Power(int _Power) {
  if (Text_Power) Text_Power->text = Tool::Format_Group(_Power);
}
