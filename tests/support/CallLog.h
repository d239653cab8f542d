#pragma once
// What a recording view was told, one short line per call, in order.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

struct CallLog {
  std::vector<std::string> calls;
  void Add(std::string line) { calls.push_back(std::move(line)); }
  // Lines that begin with `prefix`.
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const std::string& c : calls)
      if (c.rfind(prefix, 0) == 0) ++n;
    return n;
  }
  bool Has(const std::string& line) const { return std::find(calls.begin(), calls.end(), line) != calls.end(); }
  // The first line that begins with `prefix`, or "".
  std::string Starting(const std::string& prefix) const {
    for (const std::string& c : calls)
      if (c.rfind(prefix, 0) == 0) return c;
    return "";
  }
};
