/*
 * Writes a number into the icon's label, which is looked up until found and then kept.
 */
#include "skills/sBuff_Cell.h"

#include <string>

#include "platform/Label.h"
#include "platform/Node.h"

void sBuff_Cell::Update_BuffText(int _value) {
  if (!Text_buff)
    if (platform::Node* n = node()->Find("Text_Time")) Text_buff = n->GetComponent<platform::Label>();
  if (Text_buff) Text_buff->text = std::to_string(_value);
}
