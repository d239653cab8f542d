#pragma once
// Maps the type names that UI templates write ("Image", "sBattleCard_Logic")
// to factories. The platform registers its own components; each game
// subsystem registers its behaviours explicitly at boot, because static
// initialisers in a static library are dropped by the linker.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Component.h"

namespace platform {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  template <typename T>
  static void Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    RegisterFactory(std::move(name), [] { return std::unique_ptr<Component>(new T()); });
  }
  // A second registration under the same name replaces the first.
  static void RegisterFactory(std::string name, Factory factory);

  // A new component of that type, or nullptr when the name is unknown.
  static std::unique_ptr<Component> Create(std::string_view name);
  // The factory under that name, or nullptr. The pointer stays valid and
  // follows later registrations under the same name.
  static const Factory* Find(std::string_view name);
  // Changes at every registration, so a cached lookup knows when to look again.
  static unsigned Revision();
  static bool Has(std::string_view name);
  static std::vector<std::string> Names();
};

}  // namespace platform
