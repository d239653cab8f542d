/*
 * Reads typed, optional fields out of JSON objects. Each Read overload looks its key up through
 * Find: a missing key succeeds and leaves the caller's default, while a value of the wrong shape
 * goes to the reporter through Bad and returns false with the output untouched. While a TapeScope
 * is open, Find records its lookups, or answers from an earlier recording as long as the same
 * lookups come in the same order.
 */
#include "platform/JsonFields.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace platform {
namespace {
JsonFields::BadFieldReporter& Reporter() {
  static JsonFields::BadFieldReporter reporter;
  return reporter;
}

// The tape in use: next is the lookup expected next; following turns false
// at the first lookup that differs from the recording.
struct TapeState {
  JsonFields::LookupTape* tape = nullptr;
  std::size_t next = 0;
  bool following = true;
};
TapeState& Tape() {
  static TapeState state;
  return state;
}

// A value that is not an object counts as having no keys, so reading from it keeps the defaults
// instead of throwing.
const nlohmann::json* Search(const nlohmann::json& j, std::string_view key) {
  if (!j.is_object()) return nullptr;
  const auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}
}  // namespace

void JsonFields::SetBadFieldReporter(BadFieldReporter reporter) { Reporter() = std::move(reporter); }

const JsonFields::BadFieldReporter& JsonFields::CurrentBadFieldReporter() { return Reporter(); }

bool JsonFields::Bad(const nlohmann::json& j, std::string_view key) {
  if (Reporter()) Reporter()(j, key);
  return false;
}

// The outer tape's position is saved before the body replaces it, so scopes can nest and the outer
// one resumes where it stopped.
JsonFields::TapeScope::TapeScope(LookupTape& tape)
    : tape_(&tape), outerTape_(Tape().tape), outerNext_(Tape().next), outerFollowing_(Tape().following) {
  Tape() = TapeState{&tape, 0, true};
}

JsonFields::TapeScope::~TapeScope() {
  // From here on the tape is replayed and no longer extended, even if it recorded nothing.
  tape_->recorded = true;
  Tape() = TapeState{outerTape_, outerNext_, outerFollowing_};
}

// Malformed text gives a discarded value instead of an exception; Find sees no object in it and
// reports each key as missing.
nlohmann::json JsonFields::Parse(std::string_view text) { return nlohmann::json::parse(text, nullptr, false); }

const nlohmann::json* JsonFields::Find(const nlohmann::json& j, std::string_view key) {
  TapeState& state = Tape();
  if (!state.tape || !state.following) return Search(j, key);
  auto& lookups = state.tape->lookups;
  if (!state.tape->recorded) {
    const nlohmann::json* found = Search(j, key);
    // Misses are stored too, as null. The entry holds raw addresses, so the JSON must stay in
    // place and unchanged for as long as the tape is replayed.
    lookups.push_back({&j, std::string(key), found});
    return found;
  }
  if (state.next < lookups.size()) {
    const auto& lookup = lookups[state.next];
    // Objects match by address, not content. After recording a, b, c, a replay that asks for a, c
    // leaves the tape at c and searches directly for the rest of the scope.
    if (lookup.object == &j && lookup.key == key) {
      ++state.next;
      return lookup.found;
    }
  }
  state.following = false;
  return Search(j, key);
}

bool JsonFields::Read(const nlohmann::json& j, std::string_view key, bool& out) {
  const auto* v = Find(j, key);
  if (!v) return true;
  if (!v->is_boolean()) return Bad(j, key);
  out = v->get<bool>();
  return true;
}

bool JsonFields::Read(const nlohmann::json& j, std::string_view key, int& out) {
  const auto* v = Find(j, key);
  if (!v) return true;
  if (v->is_number_integer()) {
    out = static_cast<int>(v->get<long long>());
    return true;
  }
  if (v->is_number_float()) {
    // Rounds to nearest with halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    out = static_cast<int>(std::lround(v->get<double>()));
    return true;
  }
  return Bad(j, key);
}

bool JsonFields::Read(const nlohmann::json& j, std::string_view key, float& out) {
  const auto* v = Find(j, key);
  if (!v) return true;
  if (!v->is_number()) return Bad(j, key);
  out = v->get<float>();
  return true;
}

bool JsonFields::Read(const nlohmann::json& j, std::string_view key, std::string& out) {
  const auto* v = Find(j, key);
  if (!v) return true;
  if (!v->is_string()) return Bad(j, key);
  out = v->get<std::string>();
  return true;
}

bool JsonFields::Read(const nlohmann::json& j, std::string_view key, Vec2& out) {
  const auto* v = Find(j, key);
  if (!v) return true;
  if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number()) {
    out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
    return true;
  }
  if (v->is_object()) {
    // These nested lookups go on the tape as well, so both are made before either is checked and
    // their order stays fixed.
    const auto* x = Find(*v, "x");
    const auto* y = Find(*v, "y");
    if ((x && !x->is_number()) || (y && !y->is_number())) return Bad(j, key);
    // An object may name just one axis: {"x": 5} read over (1, 2) gives (5, 2).
    Vec2 r = out;
    if (x) r.x = x->get<float>();
    if (y) r.y = y->get<float>();
    out = r;
    return true;
  }
  return Bad(j, key);
}

bool JsonFields::Read(const nlohmann::json& j, std::string_view key, Vec3& out) {
  const auto* v = Find(j, key);
  if (!v) return true;
  if (!v->is_array() || v->size() < 2 || v->size() > 3) return Bad(j, key);
  // All elements are checked before the first write, so a bad one cannot leave the vector half
  // changed.
  for (const auto& e : *v)
    if (!e.is_number()) return Bad(j, key);
  out.x = (*v)[0].get<float>();
  out.y = (*v)[1].get<float>();
  // Two elements keep the old z: [1, 2] read over (0, 0, 7) gives (1, 2, 7).
  if (v->size() == 3) out.z = (*v)[2].get<float>();
  return true;
}

bool JsonFields::Read(const nlohmann::json& j, std::string_view key, Color& out) {
  const auto* v = Find(j, key);
  if (!v) return true;
  if (v->is_string()) {
    const auto color = Color::FromHex(v->get<std::string>());
    if (!color) return Bad(j, key);
    out = *color;
    return true;
  }
  if (v->is_array() && (v->size() == 3 || v->size() == 4)) {
    // Three elements leave the fourth component at 1. Values collect here first, so a bad element
    // leaves the output colour as it was.
    float c[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < v->size(); ++i) {
      if (!(*v)[i].is_number()) return Bad(j, key);
      c[i] = (*v)[i].get<float>();
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  return Bad(j, key);
}

}  // namespace platform
