#include "platform/JsonFields.h"

#include <cmath>

namespace platform {
namespace {
JsonFields::BadFieldReporter& Reporter() {
  static JsonFields::BadFieldReporter reporter;
  return reporter;
}
}  // namespace

void JsonFields::SetBadFieldReporter(BadFieldReporter reporter) { Reporter() = std::move(reporter); }

const JsonFields::BadFieldReporter& JsonFields::CurrentBadFieldReporter() { return Reporter(); }

bool JsonFields::Bad(const nlohmann::json& j, std::string_view key) {
  if (Reporter()) Reporter()(j, key);
  return false;
}

const nlohmann::json* JsonFields::Find(const nlohmann::json& j, std::string_view key) {
  if (!j.is_object()) return nullptr;
  const auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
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
    const auto* x = Find(*v, "x");
    const auto* y = Find(*v, "y");
    if ((x && !x->is_number()) || (y && !y->is_number())) return Bad(j, key);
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
  for (const auto& e : *v)
    if (!e.is_number()) return Bad(j, key);
  out.x = (*v)[0].get<float>();
  out.y = (*v)[1].get<float>();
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
