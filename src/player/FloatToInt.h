#pragma once
// Float to int by truncation toward zero, as the battle rules convert their
// results. A value outside the int range (or NaN) would be undefined in C++:
// it saturates (NaN gives 0) instead.
#include <climits>
#include <cmath>

inline int FloatToInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return INT_MAX;
  if (value <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(value);
}
