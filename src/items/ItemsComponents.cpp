/*
 * Makes sItem_Logic available by name through the platform's component registry.
 */
#include "items/ItemsComponents.h"

#include "items/sItem_Logic.h"
#include "platform/ComponentRegistry.h"

void RegisterItemsComponents() { platform::ComponentRegistry::Register<sItem_Logic>("sItem_Logic"); }
