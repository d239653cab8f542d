/*
 * Binds component types to the string names that UI templates use. A class can be renamed freely,
 * but changing its string here means changing the templates that name it.
 */
#include "ui/UiComponents.h"

#include "platform/ComponentRegistry.h"
#include "ui/UIEvent.h"
#include "ui/sRed_Logic.h"
#include "ui/sRoot_Feedback.h"
#include "ui/sRoot_MsgTip.h"
#include "ui/sRoot_SoundManger.h"

void RegisterUiComponents() {
  platform::ComponentRegistry::Register<sRed_Logic>("sRed_Logic");
  platform::ComponentRegistry::Register<UIEvent>("UIEvent");
  platform::ComponentRegistry::Register<sRoot_SoundManger>("sRoot_SoundManger");
  platform::ComponentRegistry::Register<sRoot_MsgTip>("sRoot_MsgTip");
  platform::ComponentRegistry::Register<sRoot_Feedback>("sRoot_Feedback");
}
