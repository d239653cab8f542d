#pragma once
// The game root: the component on the first scene's node that starts the game
// once (services, panel manager, login panel, managers in a fixed order, the
// one-second game clock) and holds the managers for the whole run. Declared
// here, where every subsystem may read its fields; built in src/app.
#include <initializer_list>
#include <memory>

#include "platform/Behaviour.h"

class Idle_Manager;
class Money;
class Attribute_Manager;
class RandomController;
class Item_Manager;
class Item_DropManager;
class Player_Manager;
class Monster_Manager;
class Buff_Manager;
class Skill_Manager;
class Talent_Manager;
class Battle_Manager;
class Shop_Manager;
class Daily_Manager;
class UI_Manager;
class cAnalytics_Event;

class sRoot_InitRoot : public platform::Behaviour {
 public:
  // The class-wide fields are defined here, so a subsystem that reads them
  // links against core alone.
  static inline sRoot_InitRoot* instance = nullptr;
  std::shared_ptr<Attribute_Manager> attribute_manager;
  std::shared_ptr<UI_Manager> ui_manager;
  std::shared_ptr<Battle_Manager> battle_manager;
  std::shared_ptr<Item_Manager> item_Manager;
  std::shared_ptr<Player_Manager> player_manager;
  std::shared_ptr<Shop_Manager> shop_manager;
  static inline std::shared_ptr<Money> money;
  std::shared_ptr<Daily_Manager> daily_manager;
  std::shared_ptr<Talent_Manager> talent_manager;
  std::shared_ptr<Buff_Manager> buff_manager;
  std::shared_ptr<Monster_Manager> monster_manager;
  std::shared_ptr<Skill_Manager> skill_manager;
  std::shared_ptr<Item_DropManager> item_dropmanager;
  std::shared_ptr<RandomController> randomcontroller;
  std::shared_ptr<Idle_Manager> idle_Manager;
  std::shared_ptr<::cAnalytics_Event> cAnalytics_Event;

  // What the root builds after its services, in the order of the build table
  // (src/app/sRoot_InitRoot_Build.cpp): each constructor may use the parts built before it,
  // never one after it.
  enum class Part {
    UI,  // the panel manager and the login panel
    Idle,
    Money,
    Attribute,
    Random,
    Item,
    ItemDrop,
    Player,
    Monster,
    Buff,
    Skill,
    Talent,
    Battle,
    Shop,
    Daily,
  };

  ~sRoot_InitRoot() override;

  // Builds the named parts in the table's order, whatever order they are named
  // in; a part built before is replaced. The start builds every part; a test
  // builds the few its rules stand on.
  void Build(std::initializer_list<Part> parts);

  // The start-up sequence: the services (configuration, save, settings,
  // sound, tips, feedback, language), then every part in the build table's
  // order, then the game clock. Awake runs it all at once, unless the entry
  // point held the start (Hold_Start before the scene loads): then each
  // Start_Next() runs one step, so a page can hand the main thread back in
  // between. The steps and their order are the same either way.
  void Awake() override;
  void Init_Analytics();
  static void Hold_Start(bool hold);
  // Runs the next step of the start; false when none was left.
  bool Start_Next();
  // Every step has run.
  bool Started() const { return startDone_ == Start_Steps(); }
  int Start_Done() const { return startDone_; }
  static int Start_Steps();

  // Clears every class-wide instance (root, services, money) so each test
  // starts from nothing. Does not destroy nodes.
  static void ResetForTests();

 private:
  static inline bool holdStart_ = false;
  int startDone_ = 0;
};
