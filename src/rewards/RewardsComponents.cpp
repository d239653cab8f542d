/*
 * Registers the five reward screen behaviours with the platform's component registry, each under
 * its own class name, so a template must use exactly that string to refer to the behaviour.
 */
#include "rewards/RewardsComponents.h"

#include "platform/ComponentRegistry.h"
#include "rewards/sCastle_Logic.h"
#include "rewards/sDaily_Logic.h"
#include "rewards/sGift_Logic.h"
#include "rewards/sIdle_Logic.h"
#include "rewards/sShop_Logic.h"

void RegisterRewardsComponents() {
  platform::ComponentRegistry::Register<sShop_Logic>("sShop_Logic");
  platform::ComponentRegistry::Register<sDaily_Logic>("sDaily_Logic");
  platform::ComponentRegistry::Register<sGift_Logic>("sGift_Logic");
  platform::ComponentRegistry::Register<sIdle_Logic>("sIdle_Logic");
  platform::ComponentRegistry::Register<sCastle_Logic>("sCastle_Logic");
}
