/*
 * Keeps one map from type name to factory, shared by the registry's methods and filled with the
 * platform's components on first use. A lookup either returns the factory or runs it to make a
 * component. A separate counter goes up at each registration, so a caller that cached a failed
 * lookup can tell when to try again.
 */
#include "platform/ComponentRegistry.h"

#include <map>

#include "platform/Anchor.h"
#include "platform/Button.h"
#include "platform/ContentSizeFitter.h"
#include "platform/GridLayout.h"
#include "platform/Image.h"
#include "platform/InputBlocker.h"
#include "platform/Label.h"
#include "platform/PurchaseButton.h"
#include "platform/ScrollRect.h"
#include "platform/Slider.h"

namespace platform {
namespace {

using FactoryMap = std::map<std::string, ComponentRegistry::Factory, std::less<>>;

// Works on the map it is given, because calling Factories() here would re-enter the initialiser of
// its static map.
template <typename T>
void Add(FactoryMap& map, const char* name) {
  map.emplace(name, [] { return std::unique_ptr<Component>(new T()); });
}

// Built once on first use, with the platform's own components already in.
FactoryMap& Factories() {
  static FactoryMap map = [] {
    FactoryMap m;
    Add<Image>(m, "Image");
    Add<Label>(m, "Label");
    Add<Button>(m, "Button");
    Add<Slider>(m, "Slider");
    Add<ScrollRect>(m, "ScrollRect");
    Add<GridLayout>(m, "GridLayout");
    Add<ContentSizeFitter>(m, "ContentSizeFitter");
    Add<InputBlocker>(m, "InputBlocker");
    Add<PurchaseButton>(m, "PurchaseButton");
    Add<Anchor>(m, "Anchor");
    return m;
  }();
  return map;
}

// The platform's own components go straight into the map, so they leave this at 0.
unsigned& RevisionCounter() {
  static unsigned revision = 0;
  return revision;
}

}  // namespace

void ComponentRegistry::RegisterFactory(std::string name, Factory factory) {
  // An empty factory is ignored: an existing entry and the revision stay as they were, and Create
  // never meets a function it cannot call.
  if (!factory) return;
  // Assigning into an existing entry keeps its address, which is what lets pointers from Find see
  // the new factory.
  Factories().insert_or_assign(std::move(name), std::move(factory));
  ++RevisionCounter();
}

const ComponentRegistry::Factory* ComponentRegistry::Find(std::string_view name) {
  auto& map = Factories();
  const auto it = map.find(name);
  return it == map.end() ? nullptr : &it->second;
}

unsigned ComponentRegistry::Revision() { return RevisionCounter(); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
  auto& map = Factories();
  const auto it = map.find(name);
  if (it == map.end()) return nullptr;
  return it->second();
}

bool ComponentRegistry::Has(std::string_view name) { return Factories().find(name) != Factories().end(); }

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  // The names come out in the map's sorted order, not in the order of registration.
  for (const auto& [name, factory] : Factories()) names.push_back(name);
  return names;
}

}  // namespace platform
