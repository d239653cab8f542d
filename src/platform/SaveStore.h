#pragma once
// The key-value save file: typed values under text keys in one JSON file.
// Writes replace the file atomically (temp file, flush, rename), so a crash
// mid-write leaves the last good file. A file that exists but cannot be read
// is moved aside, never overwritten, and the store starts empty.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class SaveStore {
 public:
  // The file name extension of save files.
  static constexpr const char* Extension = ".json";

  explicit SaveStore(std::filesystem::path file);

  const std::filesystem::path& File() const { return file_; }

  bool FileExists();
  bool KeyExists(std::string_view key);
  // Removes the file (the store is empty afterwards).
  void DeleteFile();
  // Renames the file to a free "<file>.broken<n>" name and starts empty; the
  // path kept, or nullopt when there was no file or the rename failed.
  std::optional<std::filesystem::path> MoveAside();

  // Stores `value` under `key` with a type name; loading asks for the same type.
  // Outside a batch each call writes the file; false when the write failed.
  bool Save(std::string_view key, std::string_view type, nlohmann::json value);
  // The value saved under `key` with that type; nullopt when the key is missing
  // or holds another type. A value saved as null loads as null.
  std::optional<nlohmann::json> Load(std::string_view key, std::string_view type);

  bool SaveInt(std::string_view key, int value);
  bool SaveLong(std::string_view key, std::int64_t value);
  bool SaveFloat(std::string_view key, float value);
  bool SaveString(std::string_view key, std::string_view value);
  std::optional<int> LoadInt(std::string_view key);
  std::optional<std::int64_t> LoadLong(std::string_view key);
  std::optional<float> LoadFloat(std::string_view key);
  std::optional<std::string> LoadString(std::string_view key);

  // Between BeginBatch and EndBatch the saves only change memory; EndBatch
  // writes the file once (false when that write failed).
  void BeginBatch();
  bool EndBatch();

  // Called after every successful write (the web build syncs its persistent mount).
  static void SetWriteListener(std::function<void(const std::filesystem::path&)> listener);

  // Type names of the typed helpers above.
  static constexpr const char* TypeInt = "System.Int32";
  static constexpr const char* TypeLong = "System.Int64";
  static constexpr const char* TypeFloat = "System.Single";
  static constexpr const char* TypeString = "System.String";

 private:
  void EnsureLoaded();
  bool WriteFile();

  std::filesystem::path file_;
  nlohmann::json document_ = nlohmann::json::object();
  bool loaded_ = false;
  bool exists_ = false;
  // Set when an unreadable file could not be moved aside: never write over it.
  bool blocked_ = false;
  int batchDepth_ = 0;
  bool batchDirty_ = false;
};

}  // namespace platform
