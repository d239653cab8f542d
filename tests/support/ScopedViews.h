#pragma once
// Puts test views in the game's class-wide view pointers and takes them out
// again when it goes (or on Clear), so no pointer outlives its view.
//
//   ScopedViews views;
//   views.Set(IItemView::instance, &itemView);
#include <functional>
#include <vector>

class ScopedViews {
 public:
  ScopedViews() = default;
  ~ScopedViews() { Clear(); }
  ScopedViews(const ScopedViews&) = delete;
  ScopedViews& operator=(const ScopedViews&) = delete;

  template <class Interface, class View>
  void Set(Interface*& slot, View* view) {
    Interface* const set = view;
    slot = set;
    // A slot another view took since is left to that view.
    clears_.push_back([&slot, set] {
      if (slot == set) slot = nullptr;
    });
  }

  // Every slot set here, latest first.
  void Clear();

 private:
  std::vector<std::function<void()>> clears_;
};
