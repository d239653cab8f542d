/*
 * Registers sRoot_InitRoot by name with the component registry; without the registry's header,
 * RegisterCoreComponents does nothing.
 */
#include "core/CoreComponents.h"

#include "core/sRoot_InitRoot.h"

#if __has_include("platform/ComponentRegistry.h")
#include "platform/ComponentRegistry.h"
#define CORE_HAS_REGISTRY 1
#endif

void RegisterCoreComponents() {
#ifdef CORE_HAS_REGISTRY
  platform::ComponentRegistry::Register<sRoot_InitRoot>("sRoot_InitRoot");
#endif
}
