/*
 * Ties the root's class to the type string that scene data must match.
 */
#include "app/CoreComponents.h"

#include "core/sRoot_InitRoot.h"

#include "platform/ComponentRegistry.h"

void RegisterCoreComponents() {
  platform::ComponentRegistry::Register<sRoot_InitRoot>("sRoot_InitRoot");
}
