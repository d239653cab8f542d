/*
 * Registers sTalent_Logic under the name by which templates ask for it.
 */
#include "talents/TalentsComponents.h"

#include "platform/ComponentRegistry.h"
#include "talents/sTalent_Logic.h"

void RegisterTalentsComponents() { platform::ComponentRegistry::Register<sTalent_Logic>("sTalent_Logic"); }
