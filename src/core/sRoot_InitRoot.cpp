/*
 * Starts the game once from the first root's Awake: it publishes the root, attaches the services
 * to its node, builds the managers in a fixed order and then starts the one-second clock. Later
 * code reaches the managers through the static root pointer. Each optional subsystem is guarded by
 * a macro set when its header is found, so its field stays null when the header is absent, and
 * users must check for that. ResetForTests undoes only the class-wide state, and a hook registered
 * on first use hands it to the engine.
 */
#include "core/sRoot_InitRoot.h"

#include "core/sRoot_ConfigManger.h"
#include "core/sRoot_LanguageConfig.h"
#include "items/RandomController.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Routine.h"
#include "save/IGameDataChange.h"
#include "save/Money.h"
#include "save/sRoot_SaveManager.h"

// Services and managers of later steps join the start-up as they land; one
// that does not exist yet is simply not attached or built.
#if __has_include("ui/sRoot_SoundManger.h")
#include "ui/sRoot_SoundManger.h"
#define ROOT_HAS_SOUND 1
#endif
#if __has_include("ui/sRoot_MsgTip.h")
#include "ui/sRoot_MsgTip.h"
#define ROOT_HAS_MSGTIP 1
#endif
#if __has_include("ui/UI_Manager.h")
#include "ui/UI_Manager.h"
#define ROOT_HAS_UI_MANAGER 1
#endif
#if __has_include("ui/cPanel_Login.h")
#include "ui/cPanel_Login.h"
// Takes effect only together with ROOT_HAS_UI_MANAGER, because the login panel is created through
// ui_manager.
#define ROOT_HAS_LOGIN 1
#endif
#if __has_include("platform/Analytics.h")
#include "platform/Analytics.h"
#define ROOT_HAS_ANALYTICS 1
#endif
#if __has_include("rewards/cAnalytics_Event.h")
#include "rewards/cAnalytics_Event.h"
#define ROOT_HAS_ANALYTICS_EVENT 1
#endif
#if __has_include("rewards/Idle_Manager.h")
#include "rewards/Idle_Manager.h"
// Also decides whether the clock grants anything: without it GameTimer still ticks, but does
// nothing.
#define ROOT_HAS_IDLE 1
#endif
#if __has_include("player/Attribute_Manager.h")
#include "player/Attribute_Manager.h"
#define ROOT_HAS_ATTRIBUTE 1
#endif
#if __has_include("items/Item_Manager.h")
#include "items/Item_Manager.h"
#define ROOT_HAS_ITEM 1
#endif
#if __has_include("items/Item_DropManager.h")
#include "items/Item_DropManager.h"
#define ROOT_HAS_DROP 1
#endif
#if __has_include("player/Player_Manager.h")
#include "player/Player_Manager.h"
#define ROOT_HAS_PLAYER 1
#endif
#if __has_include("battle/Monster_Manager.h")
#include "battle/Monster_Manager.h"
#define ROOT_HAS_MONSTER 1
#endif
#if __has_include("skills/Buff_Manager.h")
#include "skills/Buff_Manager.h"
#define ROOT_HAS_BUFF 1
#endif
#if __has_include("skills/Skill_Manager.h")
#include "skills/Skill_Manager.h"
#define ROOT_HAS_SKILL 1
#endif
#if __has_include("talents/Talent_Manager.h")
#include "talents/Talent_Manager.h"
#define ROOT_HAS_TALENT 1
#endif
#if __has_include("battle/Battle_Manager.h")
#include "battle/Battle_Manager.h"
#define ROOT_HAS_BATTLE 1
#endif
#if __has_include("rewards/Shop_Manager.h")
#include "rewards/Shop_Manager.h"
#define ROOT_HAS_SHOP 1
#endif
#if __has_include("rewards/Daily_Manager.h")
#include "rewards/Daily_Manager.h"
#define ROOT_HAS_DAILY 1
#endif

sRoot_InitRoot* sRoot_InitRoot::instance = nullptr;
std::shared_ptr<Money> sRoot_InitRoot::money;

namespace {

// The game clock: idle gold every second of game time, from one second after start-up.
platform::Routine GameTimer(sRoot_InitRoot* root) {
  // With the wait at the end of the loop, awards fall at 1, 2, 3 seconds and so on, never at 0.
  co_await platform::Wait(1.0);
  for (;;) {
#ifdef ROOT_HAS_IDLE
    if (root->idle_Manager) root->idle_Manager->Add_IdleAward();
#else
    (void)root;
#endif
    co_await platform::Wait(1.0);
  }
}

void RegisterResetHook() {
  // Awake runs for each root, but the hook must be added only once per process.
  static bool registered = false;
  if (registered) return;
  registered = true;
  platform::Engine::AddResetHook([] { sRoot_InitRoot::ResetForTests(); });
}

}  // namespace

sRoot_InitRoot::~sRoot_InitRoot() {
  // A duplicate root also ends up here; the comparison keeps it from clearing the pointer to the
  // root that is running.
  if (instance == this) instance = nullptr;
}

void sRoot_InitRoot::Awake() {
  RegisterResetHook();
  // A second root (the first scene loaded again) removes itself and builds nothing.
  if (instance && instance != this) {
    platform::Destroy(node(), 0.0);
    // Returning here matters: a second sRoot_ConfigManger, for one, would overwrite its own static
    // instance in Awake.
    return;
  }
  instance = this;
  Init_Analytics();
#ifdef ROOT_HAS_ANALYTICS_EVENT
  // The leading :: is needed because the member of the same name hides the class inside this
  // scope.
  cAnalytics_Event = std::make_shared<::cAnalytics_Event>();
#endif

  platform::Node* self = node();
  // Configuration comes first because its Awake reads the tables that later parts look up.
  self->AddComponent<sRoot_ConfigManger>();
  self->AddComponent<sRoot_SaveManager>();
#ifdef ROOT_HAS_SOUND
  self->AddComponent<sRoot_SoundManger>();
#endif
#ifdef ROOT_HAS_MSGTIP
  self->AddComponent<sRoot_MsgTip>();
#endif
  self->AddComponent<sRoot_LanguageConfig>();

#ifdef ROOT_HAS_UI_MANAGER
  ui_manager = std::make_shared<UI_Manager>();
#ifdef ROOT_HAS_LOGIN
  // The managers below are still null while this panel is created, so nothing run from here may
  // rely on them.
  ui_manager->Create(std::make_shared<cPanel_Login>(), "Prefabs/UI/Panel_Login", true, 0);
#endif
#endif

  // Each constructor may use the managers built before it, never one after it.
#ifdef ROOT_HAS_IDLE
  idle_Manager = std::make_shared<Idle_Manager>();
#endif
  // Static, unlike the other managers: it outlives the root until a new start replaces it or
  // ResetForTests drops it.
  money = std::make_shared<Money>();
#ifdef ROOT_HAS_ATTRIBUTE
  // Stands before item_Manager because Item_Attribute forwards changed totals here and skips the
  // call while this pointer is null.
  attribute_manager = std::make_shared<Attribute_Manager>();
#endif
  randomcontroller = std::make_shared<RandomController>();
#ifdef ROOT_HAS_ITEM
  item_Manager = std::make_shared<Item_Manager>();
#endif
#ifdef ROOT_HAS_DROP
  item_dropmanager = std::make_shared<Item_DropManager>();
#endif
#ifdef ROOT_HAS_PLAYER
  player_manager = std::make_shared<Player_Manager>();
#endif
#ifdef ROOT_HAS_MONSTER
  monster_manager = std::make_shared<Monster_Manager>();
#endif
#ifdef ROOT_HAS_BUFF
  buff_manager = std::make_shared<Buff_Manager>();
#endif
#ifdef ROOT_HAS_SKILL
  skill_manager = std::make_shared<Skill_Manager>();
#endif
#ifdef ROOT_HAS_TALENT
  talent_manager = std::make_shared<Talent_Manager>();
#endif
#ifdef ROOT_HAS_BATTLE
  battle_manager = std::make_shared<Battle_Manager>();
#endif
#ifdef ROOT_HAS_SHOP
  shop_manager = std::make_shared<Shop_Manager>();
#endif
#ifdef ROOT_HAS_DAILY
  daily_manager = std::make_shared<Daily_Manager>();
#endif

  // Comes last, so every tick finds the managers already built.
  StartRoutine(GameTimer(this));
}

// The callback captures nothing, so an answer that arrives after the root is gone touches no dead
// object.
void sRoot_InitRoot::Init_Analytics() {
  // The answer comes later; start-up does not wait for it. It touches no game state.
#ifdef ROOT_HAS_ANALYTICS
  platform::Analytics::CheckDependencies([](platform::DependencyStatus status) {
    if (status == platform::DependencyStatus::Available) {
      platform::Analytics::DefaultInstance();
    } else {
      platform::Log::Error("Could not resolve all analytics dependencies: " +
                           std::to_string(static_cast<int>(status)));
    }
  });
#endif
}

void sRoot_InitRoot::ResetForTests() {
  // Nodes left over from the last test may be destroyed later; their destructor then sees a
  // different instance and leaves the new root alone.
  instance = nullptr;
  money.reset();
  sRoot_ConfigManger::instance = nullptr;
  // Must be emptied before another start: ReadXmlData treats a key already present as a duplicate
  // and returns false, and then no table is loaded.
  sRoot_ConfigManger::xml_ConifgData.clear();
  sRoot_ConfigManger::onLanguageChanged.clear();
  sRoot_SaveManager::instance = nullptr;
  sRoot_LanguageConfig::instance = nullptr;
  IGameDataChange::instance = nullptr;
}
