/*
 * Runs the stored callbacks, then drops them, so a second Clear does nothing.
 */
#include "support/ScopedViews.h"

void ScopedViews::Clear() {
  for (auto it = clears_.rbegin(); it != clears_.rend(); ++it) (*it)();
  clears_.clear();
}
