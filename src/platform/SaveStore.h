#pragma once
// The key-value save file: typed values under text keys in one JSON file.
// A write goes to "<file>.tmp" (flushed to disk), the current file becomes
// "<file>.bak", and the temp file takes its place; so a crash at any moment
// leaves the last or the previous good save. A file that exists but cannot be
// read is moved aside, never overwritten, and the backup is used instead.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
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
  // The previous good save ("<file>.bak").
  std::filesystem::path BackupFile() const;

  // True when a readable save was found (the file, else the backup).
  bool FileExists();
  bool KeyExists(std::string_view key);
  // Removes the file and its backup (the store is empty afterwards).
  void DeleteFile();
  // Renames the file to a free "<file>.broken<n>" name and starts empty; the
  // path kept, or nullopt when there was no file or the rename failed.
  std::optional<std::filesystem::path> MoveAside();
  // Copies the file the values came from (the backup when it stood in) to a
  // free "<name>.broken<n>" and changes nothing else: a readable file holding
  // bad values, kept before it is written over.
  std::optional<std::filesystem::path> CopyAside();
  // True when the values came from the backup because the file was missing or unreadable.
  bool LoadedFromBackup();
  // True when the file or its backup existed but could not be read (each was
  // moved aside, or left alone when it could not be).
  bool FoundUnreadable();

  // The whole file as it would be written now (the values in memory).
  std::string Text();
  // Puts every value of `document` (an object of typed entries, as Text()
  // writes) in place of the current ones and writes the file the usual way:
  // the current file becomes the backup. False when it was not written.
  bool ReplaceAll(const nlohmann::json& document);
  // The same values in memory only: nothing is read or written (a store
  // used to check a document with the loader's own rules).
  void SetAll(const nlohmann::json& document);

  // Stores `value` under `key` with a type name; loading asks for the same type.
  // Outside a batch each call writes the file; false when the write failed.
  bool Save(std::string_view key, std::string_view type, nlohmann::json value);
  // The value saved under `key` with that type; nullopt when the key is missing
  // or holds another type. A value saved as null loads as null.
  std::optional<nlohmann::json> Load(std::string_view key, std::string_view type);
  // The same as Save with the value already written as JSON text (kept as
  // given, so it must be valid JSON); the file is the same either way.
  bool SaveText(std::string_view key, std::string_view type, std::string_view valueText);
  // The value Load would give, as JSON text to read without building a tree
  // (see JsonReader); valid until the store next changes or is asked again.
  std::optional<std::string_view> ValueText(std::string_view key, std::string_view type);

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
  // Ends a batch without writing: what it changed stays in memory and goes
  // out with the next write. With Text() it gives the file a write would make.
  void EndBatchUnwritten();

  // Off, writes skip the flush to disk (the temp file and the renames stay, so
  // a crash of the program still leaves a whole file; a power cut may not).
  // Only the simulator turns it off; the game always writes durably.
  static void SetDurableWrites(bool durable);
  static bool DurableWrites();

  // Off, this store's writes do not call the write listener: for a file
  // always written just before one that does (it reaches storage with it).
  void SetWriteNotice(bool notice) { notice_ = notice; }

  // Writes that failed since the start (or the last reset), in every store:
  // a run that could not keep its progress says so.
  static int FailedWrites();
  static void ResetFailedWrites();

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
  bool WriteFileOnce();
  std::string DocumentText() const;
  static void AppendString(std::string_view text, std::string& out);
  // Reads `file` as the store's values; false (and nothing read) when it is
  // not one JSON object.
  bool ReadDocument(const std::filesystem::path& file);
  // Drops every value (nothing is written).
  void Clear();
  // Drops the value under `key`, wherever it is kept.
  void Forget(std::string_view key);
  // Keeps only the text of the file entries still held, once most is unused.
  void CompactFileText();
  std::optional<std::filesystem::path> FreeAsideName(const std::filesystem::path& of) const;

  std::filesystem::path file_;
  nlohmann::json document_ = nlohmann::json::object();
  // Values saved as text, by key; a key is in document_ or here, never both.
  struct TextEntry {
    std::string type;
    std::string value;
  };
  std::map<std::string, TextEntry, std::less<>> textEntries_;
  // Values as the file read holds them, not parsed until asked for: each
  // entry's place in fileText_, and of its "type" and "value" when it is an
  // object (the last of each, as a parse keeps it). A key is in one of
  // document_, textEntries_ and fileEntries_ at most.
  struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool Found() const { return end > begin; }
  };
  struct FileEntry {
    Span whole;
    bool object = false;
    Span type;
    Span value;
  };
  std::string fileText_;
  std::map<std::string, FileEntry, std::less<>> fileEntries_;
  std::string valueText_;
  bool loaded_ = false;
  bool exists_ = false;
  bool fromBackup_ = false;
  bool unreadable_ = false;
  bool notice_ = true;
  // Set when an unreadable file could not be moved aside: never write over it.
  bool blocked_ = false;
  int batchDepth_ = 0;
  bool batchDirty_ = false;
};

}  // namespace platform
