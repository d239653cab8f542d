#include "items/RandomController.h"

#include <algorithm>

std::vector<int> RandomController::ControllerRandomExtract(const std::vector<int>& datas,
                                                           const std::vector<int>& weights, int itemCount) {
  const int n = static_cast<int>(std::min(datas.size(), weights.size()));
  std::vector<std::pair<int, int>> scores;
  scores.reserve(static_cast<std::size_t>(n));
  // From the last candidate to the first, so among equal scores the later one wins.
  for (int i = n - 1; i >= 0; --i) {
    const int candidate = datas[static_cast<std::size_t>(i)];
    const int r = rand.Next(0, weightValue);
    // A 32-bit product, wrapped as the int arithmetic it stands for.
    const int score = static_cast<int>(static_cast<unsigned>(r) * static_cast<unsigned>(weights[static_cast<std::size_t>(i)]));
    // Candidates are distinct; a repeated one keeps its first score.
    const bool known = std::any_of(scores.begin(), scores.end(), [&](const auto& s) { return s.first == candidate; });
    if (!known) scores.emplace_back(candidate, score);
  }
  const std::vector<std::pair<int, int>> sorted = SortByValue(&scores);
  const std::size_t count = std::min(sorted.size(), static_cast<std::size_t>(std::max(itemCount, 0)));
  std::vector<int> result;
  result.reserve(count);
  for (std::size_t i = 0; i < count; ++i) result.push_back(sorted[i].first);
  return result;
}

std::vector<std::pair<int, int>> RandomController::SortByValue(const std::vector<std::pair<int, int>>* dict) {
  if (!dict) return {};
  std::vector<std::pair<int, int>> sorted = *dict;
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return sorted;
}
