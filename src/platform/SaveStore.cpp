#include "platform/SaveStore.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

#include "platform/Log.h"

namespace platform {
namespace {

std::function<void(const std::filesystem::path&)>& WriteListener() {
  static std::function<void(const std::filesystem::path&)> listener;
  return listener;
}

std::optional<std::string> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

// Writes and flushes the whole text to `file` (created or truncated).
bool WriteAll(const std::filesystem::path& file, const std::string& text) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  ok = std::fflush(out) == 0 && ok;
  ok = ::fsync(fileno(out)) == 0 && ok;
  ok = std::fclose(out) == 0 && ok;
  return ok;
}

}  // namespace

SaveStore::SaveStore(std::filesystem::path file) : file_(std::move(file)) {}

void SaveStore::SetWriteListener(std::function<void(const std::filesystem::path&)> listener) {
  WriteListener() = std::move(listener);
}

void SaveStore::EnsureLoaded() {
  if (loaded_) return;
  loaded_ = true;
  document_ = nlohmann::json::object();
  std::error_code error;
  exists_ = std::filesystem::exists(file_, error);
  if (!exists_) return;
  const std::optional<std::string> text = ReadAll(file_);
  if (text) {
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (!parsed.is_discarded() && parsed.is_object()) {
      document_ = std::move(parsed);
      return;
    }
  }
  // Keep the unreadable file for whoever can repair it and start empty.
  if (const auto aside = MoveAside()) {
    Log::Error("Save file " + file_.string() + " could not be read; kept as " + aside->string() +
               " and a new save is started");
  } else {
    blocked_ = true;
    exists_ = false;
    Log::Error("Save file " + file_.string() +
               " could not be read nor moved aside; it is left alone and nothing is saved over it");
  }
}

std::optional<std::filesystem::path> SaveStore::MoveAside() {
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) return std::nullopt;
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path aside = file_;
    aside += ".broken" + std::to_string(n);
    if (std::filesystem::exists(aside, error)) continue;
    std::filesystem::rename(file_, aside, error);
    if (error) return std::nullopt;
    loaded_ = true;
    exists_ = false;
    blocked_ = false;
    document_ = nlohmann::json::object();
    return aside;
  }
  return std::nullopt;
}

bool SaveStore::FileExists() {
  EnsureLoaded();
  return exists_;
}

bool SaveStore::KeyExists(std::string_view key) {
  EnsureLoaded();
  return document_.contains(std::string(key));
}

void SaveStore::DeleteFile() {
  EnsureLoaded();
  std::error_code error;
  std::filesystem::remove(file_, error);
  document_ = nlohmann::json::object();
  exists_ = false;
}

bool SaveStore::Save(std::string_view key, std::string_view type, nlohmann::json value) {
  EnsureLoaded();
  nlohmann::json entry = nlohmann::json::object();
  entry["type"] = std::string(type);
  entry["value"] = std::move(value);
  document_[std::string(key)] = std::move(entry);
  if (batchDepth_ > 0) {
    batchDirty_ = true;
    return true;
  }
  return WriteFile();
}

std::optional<nlohmann::json> SaveStore::Load(std::string_view key, std::string_view type) {
  EnsureLoaded();
  const auto it = document_.find(std::string(key));
  if (it == document_.end() || !it->is_object()) return std::nullopt;
  const auto typeIt = it->find("type");
  const auto valueIt = it->find("value");
  if (typeIt == it->end() || valueIt == it->end() || !typeIt->is_string()) return std::nullopt;
  if (typeIt->get<std::string>() != type) return std::nullopt;
  return *valueIt;
}

bool SaveStore::SaveInt(std::string_view key, int value) { return Save(key, TypeInt, value); }
bool SaveStore::SaveLong(std::string_view key, std::int64_t value) { return Save(key, TypeLong, value); }
bool SaveStore::SaveFloat(std::string_view key, float value) { return Save(key, TypeFloat, value); }
bool SaveStore::SaveString(std::string_view key, std::string_view value) {
  return Save(key, TypeString, std::string(value));
}

std::optional<int> SaveStore::LoadInt(std::string_view key) {
  const auto value = Load(key, TypeInt);
  if (!value || !value->is_number_integer()) return std::nullopt;
  const auto v = value->get<std::int64_t>();
  if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<int>(v);
}

std::optional<std::int64_t> SaveStore::LoadLong(std::string_view key) {
  const auto value = Load(key, TypeLong);
  if (!value || !value->is_number_integer()) return std::nullopt;
  if (value->is_number_unsigned() && value->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
    return std::nullopt;
  return value->get<std::int64_t>();
}

std::optional<float> SaveStore::LoadFloat(std::string_view key) {
  const auto value = Load(key, TypeFloat);
  if (!value || !value->is_number()) return std::nullopt;
  return static_cast<float>(value->get<double>());
}

std::optional<std::string> SaveStore::LoadString(std::string_view key) {
  const auto value = Load(key, TypeString);
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

void SaveStore::BeginBatch() {
  EnsureLoaded();
  ++batchDepth_;
}

bool SaveStore::EndBatch() {
  if (batchDepth_ == 0) return true;
  if (--batchDepth_ > 0 || !batchDirty_) return true;
  batchDirty_ = false;
  return WriteFile();
}

bool SaveStore::WriteFile() {
  if (blocked_) {
    Log::Error("Save file " + file_.string() + " is unreadable and kept; the save was not written");
    return false;
  }
  std::error_code error;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
  const std::string text = document_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::filesystem::path temp = file_;
  temp += ".tmp";
  if (!WriteAll(temp, text)) {
    std::filesystem::remove(temp, error);
    Log::Error("Save file " + file_.string() + " could not be written; the previous one is kept");
    return false;
  }
  std::filesystem::rename(temp, file_, error);
  if (error) {
    std::filesystem::remove(temp, error);
    Log::Error("Save file " + file_.string() + " could not be replaced; the previous one is kept");
    return false;
  }
  exists_ = true;
  if (WriteListener()) WriteListener()(file_);
  return true;
}

}  // namespace platform
