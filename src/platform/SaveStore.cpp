/*
 * Loads a save on the first call that needs its values, keeps it in memory in three forms and
 * writes the whole document back after a save outside a batch. A key read from disk starts as
 * offsets into the file's text; Save moves it to the JSON tree and SaveText to the text entries,
 * so each key has one home. Reads go through Load or ValueText, which look in all three. Writes
 * merge the three in key order and pass through WriteFile, which counts failures. The durable
 * flag, the failure count and the write listener are shared by all stores.
 */
#include "platform/SaveStore.h"

#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/FileText.h"
#include "platform/JsonFields.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"

namespace platform {
namespace {

std::function<void(const std::filesystem::path&)>& WriteListener() {
  static std::function<void(const std::filesystem::path&)> listener;
  return listener;
}

int& FailedWriteCount() {
  static int failed = 0;
  return failed;
}

bool& Durable() {
  static bool durable = true;
  return durable;
}

std::optional<std::string> ReadAll(const std::filesystem::path& file) { return FileText::Read(file); }

// Writes and flushes the whole text to `file` (created or truncated).
bool WriteAll(const std::filesystem::path& file, const std::string& text) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  // Each call stands before "&& ok", so flush, sync and close still run after an earlier failure;
  // the other way round a failed write would leave the file open.
  ok = std::fflush(out) == 0 && ok;
  if (Durable()) ok = ::fsync(fileno(out)) == 0 && ok;
  ok = std::fclose(out) == 0 && ok;
  return ok;
}

// Makes the renames durable too (a power cut, not only a crash).
void SyncFolder(const std::filesystem::path& file) {
#ifndef GAME_WEB
  if (!Durable()) return;
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  // Syncing the folder is best effort: the save has already taken its place, so a failure here is
  // not reported.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#else
  (void)file;
#endif
}

}  // namespace

SaveStore::SaveStore(std::filesystem::path file) : file_(std::move(file)) {}

void SaveStore::SetDurableWrites(bool durable) { Durable() = durable; }

bool SaveStore::DurableWrites() { return Durable(); }

void SaveStore::SetWriteListener(std::function<void(const std::filesystem::path&)> listener) {
  WriteListener() = std::move(listener);
}

std::filesystem::path SaveStore::BackupFile() const {
  std::filesystem::path backup = file_;
  backup += ".bak";
  return backup;
}

bool SaveStore::ReadDocument(const std::filesystem::path& file) {
  Clear();
  std::optional<std::string> text = ReadAll(file);
  if (!text) return false;
  // One check of the whole text (the JSON library's own rules) that notes
  // where each entry is; values are parsed only when asked for.
  JsonReader reader(*text);
  if (!reader.SkipByteOrderMark() || reader.Peek() != JsonReader::Kind::Object) return false;
  reader.BeginObject();
  bool first = true;
  std::string_view key;
  while (reader.NextMember(first, key)) {
    std::string name(key);
    FileEntry entry;
    const bool object = reader.Peek() == JsonReader::Kind::Object;
    entry.whole.begin = reader.Position();
    if (object) {
      entry.object = true;
      reader.BeginObject();
      bool inner = true;
      std::string_view field;
      while (reader.NextMember(inner, field)) {
        // A repeated field overwrites the span noted before, so the last one counts; fields with
        // other names are only checked.
        Span* span = field == "type" ? &entry.type : field == "value" ? &entry.value : nullptr;
        reader.Peek();
        const std::size_t at = reader.Position();
        if (!reader.Skip()) break;
        if (span) *span = Span{at, reader.Position()};
      }
    } else {
      reader.Skip();
    }
    if (reader.Failed()) break;
    entry.whole.end = reader.Position();
    fileEntries_.insert_or_assign(std::move(name), entry);
  }
  // One bad entry, or text after the closing brace, refuses the whole file: a half-read save would
  // lose the other keys at the next write.
  if (reader.Failed() || !reader.AtEnd()) {
    fileEntries_.clear();
    return false;
  }
  if (fileEntries_.empty()) text->clear();
  fileText_ = std::move(*text);
  return true;
}

void SaveStore::Clear() {
  document_ = nlohmann::json::object();
  textEntries_.clear();
  fileEntries_.clear();
  fileText_ = std::string();
}

// A key has one home at most, so one of the three erases does the work; only a file entry leaves
// unused text behind to compact.
void SaveStore::Forget(std::string_view key) {
  if (const auto it = document_.find(std::string(key)); it != document_.end()) document_.erase(it);
  if (const auto it = textEntries_.find(key); it != textEntries_.end()) textEntries_.erase(it);
  if (const auto it = fileEntries_.find(key); it != fileEntries_.end()) {
    fileEntries_.erase(it);
    CompactFileText();
  }
}

void SaveStore::CompactFileText() {
  // Saving replaces the file's values one by one; the text of those left is
  // kept, not the whole file (the bag alone may be megabytes).
  std::size_t left = 0;
  for (const auto& [key, entry] : fileEntries_) left += entry.whole.end - entry.whole.begin;
  // Text is rebuilt only when at most half is still used. With 1000 bytes held, 600 in use return
  // here (1200 > 1000) and 500 go on; the next rebuild then waits until 250 are left.
  if (left * 2 > fileText_.size()) return;
  std::string kept;
  kept.reserve(left);
  for (auto& [key, entry] : fileEntries_) {
    const std::size_t from = entry.whole.begin;
    const std::size_t to = kept.size();
    kept.append(fileText_, from, entry.whole.end - from);
    // Shifts a span from the old text to the new: when an entry moves from 300 to 100, its value
    // at 320 to 340 moves to 120 to 140. Spans not found must stay empty.
    auto move = [&](Span& span) {
      if (!span.Found()) return;
      span.begin = span.begin - from + to;
      span.end = span.end - from + to;
    };
    move(entry.whole);
    move(entry.type);
    move(entry.value);
  }
  fileText_ = std::move(kept);
}

std::optional<std::filesystem::path> SaveStore::FreeAsideName(const std::filesystem::path& of) const {
  std::error_code error;
  // Tries .broken1 to .broken999 and takes the first name not in use, so earlier kept files are
  // not replaced; nullopt when none is free.
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path aside = of;
    aside += ".broken" + std::to_string(n);
    if (!std::filesystem::exists(aside, error)) return aside;
  }
  return std::nullopt;
}

// Tries the file, then the backup, then starts empty, once per store. When neither file exists it
// is a plain first start: exists_ stays false and nothing is logged.
void SaveStore::EnsureLoaded() {
  if (loaded_) return;
  loaded_ = true;
  Clear();
  exists_ = false;
  fromBackup_ = false;
  unreadable_ = false;
  std::error_code error;
  const bool mainExists = std::filesystem::exists(file_, error);
  std::string problem;  // what happened to the file, for the one log line
  if (mainExists) {
    if (ReadDocument(file_)) {
      exists_ = true;
      return;
    }
    // Keep the unreadable file for whoever can repair it.
    unreadable_ = true;
    if (const auto aside = MoveAside()) {
      problem = "Save file " + file_.string() + " could not be read; kept as " + aside->string();
    } else {
      // A read-only folder: nothing is written over the file, but the
      // previous save can still be read and played.
      blocked_ = true;
      problem = "Save file " + file_.string() +
                " could not be read nor moved aside; it is left alone and nothing is saved over it";
    }
  }
  // A crash between the two renames of a write leaves only the backup.
  const std::filesystem::path backup = BackupFile();
  if (std::filesystem::exists(backup, error)) {
    if (ReadDocument(backup)) {
      exists_ = true;
      fromBackup_ = true;
      if (mainExists) Log::Error(problem + "; the previous save " + backup.string() + " is used");
      else Log::Warning("Save file " + file_.string() + " is missing; the previous save " + backup.string() + " is used");
      return;
    }
    if (mainExists) Log::Error(problem);
    unreadable_ = true;
    if (blocked_) return;
    // A later write turns the file into the backup: keep the bad one first.
    const auto aside = FreeAsideName(backup);
    if (aside) std::filesystem::rename(backup, *aside, error);
    if (!aside || error) {
      blocked_ = true;
      Log::Error("Backup save " + backup.string() + " could not be read nor moved aside; nothing is saved over it");
      return;
    }
    Log::Error("Backup save " + backup.string() + " could not be read; kept as " + aside->string() +
               "; a new save is started");
    return;
  }
  if (mainExists) Log::Error(problem + (blocked_ ? std::string() : "; a new save is started"));
}

// Each failing path returns before any state changes. On success loaded_ is set, so the next call
// starts from the empty store and does not read the backup in; blocked_ is dropped, as nothing
// stands at the file's name any more.
std::optional<std::filesystem::path> SaveStore::MoveAside() {
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) return std::nullopt;
  const auto aside = FreeAsideName(file_);
  if (!aside) return std::nullopt;
  std::filesystem::rename(file_, *aside, error);
  if (error) return std::nullopt;
  loaded_ = true;
  exists_ = false;
  fromBackup_ = false;
  blocked_ = false;
  Clear();
  return aside;
}

std::optional<std::filesystem::path> SaveStore::CopyAside() {
  EnsureLoaded();
  // The file the values came from.
  const std::filesystem::path source = fromBackup_ ? BackupFile() : file_;
  std::error_code error;
  if (!std::filesystem::exists(source, error)) return std::nullopt;
  const auto aside = FreeAsideName(source);
  if (!aside) return std::nullopt;
  const std::optional<std::string> text = ReadAll(source);
  if (!text || !WriteAll(*aside, *text)) {
    std::filesystem::remove(*aside, error);
    return std::nullopt;
  }
  return aside;
}

bool SaveStore::LoadedFromBackup() {
  EnsureLoaded();
  return fromBackup_;
}

bool SaveStore::FoundUnreadable() {
  EnsureLoaded();
  return unreadable_;
}

std::string SaveStore::Text() {
  EnsureLoaded();
  return DocumentText();
}

// Loading first gets an unreadable file moved aside, or writes blocked, before this writes. A
// document that is not an object changes nothing. The write happens even inside a batch, and when
// it fails the new values stay in memory.
bool SaveStore::ReplaceAll(const nlohmann::json& document) {
  EnsureLoaded();
  if (!document.is_object()) return false;
  Clear();
  document_ = document;
  return WriteFile();
}

void SaveStore::SetAll(const nlohmann::json& document) {
  loaded_ = true;
  Clear();
  if (document.is_object()) document_ = document;
  exists_ = document.is_object();
  fromBackup_ = false;
}

bool SaveStore::FileExists() {
  EnsureLoaded();
  return exists_;
}

bool SaveStore::KeyExists(std::string_view key) {
  EnsureLoaded();
  return textEntries_.count(key) > 0 || fileEntries_.count(key) > 0 || document_.contains(std::string(key));
}

void SaveStore::DeleteFile() {
  EnsureLoaded();
  std::error_code error;
  std::filesystem::remove(file_, error);
  std::filesystem::remove(BackupFile(), error);
  Clear();
  exists_ = false;
  fromBackup_ = false;
}

bool SaveStore::Save(std::string_view key, std::string_view type, nlohmann::json value) {
  EnsureLoaded();
  nlohmann::json entry = nlohmann::json::object();
  entry["type"] = std::string(type);
  entry["value"] = std::move(value);
  // Drops the old value from wherever it is, which keeps the key in one place; DocumentText would
  // otherwise write it twice.
  Forget(key);
  document_[std::string(key)] = std::move(entry);
  if (batchDepth_ > 0) {
    batchDirty_ = true;
    return true;
  }
  return WriteFile();
}

bool SaveStore::SaveText(std::string_view key, std::string_view type, std::string_view valueText) {
  EnsureLoaded();
  if (const auto it = document_.find(std::string(key)); it != document_.end()) document_.erase(it);
  if (const auto it = fileEntries_.find(key); it != fileEntries_.end()) Forget(key);
  auto it = textEntries_.find(key);
  if (it == textEntries_.end()) it = textEntries_.emplace(std::string(key), TextEntry{}).first;
  it->second.type.assign(type);
  it->second.value.assign(valueText);
  if (batchDepth_ > 0) {
    batchDirty_ = true;
    return true;
  }
  return WriteFile();
}

std::optional<nlohmann::json> SaveStore::Load(std::string_view key, std::string_view type) {
  EnsureLoaded();
  if (const auto text = textEntries_.find(key); text != textEntries_.end()) {
    if (text->second.type != type) return std::nullopt;
    nlohmann::json value = JsonFields::Parse(text->second.value);
    if (value.is_discarded()) return std::nullopt;
    return value;
  }
  // ValueText answers for file entries itself and calls Load only for keys in neither map, so the
  // two do not call each other in a circle.
  if (fileEntries_.count(key) > 0) {
    const auto text = ValueText(key, type);
    if (!text) return std::nullopt;
    return JsonFields::Parse(*text);
  }
  const auto it = document_.find(std::string(key));
  // SetAll and ReplaceAll check only the outer object, so an entry may have any shape; one without
  // a string type and a value loads as nullopt.
  if (it == document_.end() || !it->is_object()) return std::nullopt;
  const auto typeIt = it->find("type");
  const auto valueIt = it->find("value");
  if (typeIt == it->end() || valueIt == it->end() || !typeIt->is_string()) return std::nullopt;
  if (typeIt->get<std::string>() != type) return std::nullopt;
  return *valueIt;
}

std::optional<std::string_view> SaveStore::ValueText(std::string_view key, std::string_view type) {
  EnsureLoaded();
  if (const auto text = textEntries_.find(key); text != textEntries_.end()) {
    if (text->second.type != type) return std::nullopt;
    return std::string_view(text->second.value);
  }
  if (const auto file = fileEntries_.find(key); file != fileEntries_.end()) {
    const FileEntry& entry = file->second;
    if (!entry.object || !entry.type.Found() || !entry.value.Found()) return std::nullopt;
    const std::string_view all = fileText_;
    // The span includes the quotes, so the type is read as a JSON string before comparing.
    // valueText_ is only scratch space here; the view returned points into fileText_.
    JsonReader typeReader(all.substr(entry.type.begin, entry.type.end - entry.type.begin));
    if (typeReader.Peek() != JsonReader::Kind::String || !typeReader.ReadString(valueText_) || valueText_ != type)
      return std::nullopt;
    return all.substr(entry.value.begin, entry.value.end - entry.value.begin);
  }
  const auto value = Load(key, type);
  if (!value) return std::nullopt;
  // The text is made here and kept in valueText_ for the view to point at, until a later call
  // overwrites it. Invalid UTF-8 is replaced, where the default would throw.
  valueText_ = value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return std::string_view(valueText_);
}

bool SaveStore::SaveInt(std::string_view key, int value) { return Save(key, TypeInt, value); }
bool SaveStore::SaveLong(std::string_view key, std::int64_t value) { return Save(key, TypeLong, value); }
// The float is held as a double, so it comes back exactly: 0.1f is written as 0.10000000149011612
// and narrows to 0.1f again.
bool SaveStore::SaveFloat(std::string_view key, float value) { return Save(key, TypeFloat, value); }
bool SaveStore::SaveString(std::string_view key, std::string_view value) {
  return Save(key, TypeString, std::string(value));
}

std::optional<int> SaveStore::LoadInt(std::string_view key) {
  const auto value = Load(key, TypeInt);
  if (!value || !value->is_number_integer()) return std::nullopt;
  const auto v = value->get<std::int64_t>();
  // Read wide first so the range can be checked: 3000000000 fits 64 bits but not an int and gives
  // nullopt, not a wrapped number.
  if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<int>(v);
}

std::optional<std::int64_t> SaveStore::LoadLong(std::string_view key) {
  const auto value = Load(key, TypeLong);
  if (!value || !value->is_number_integer()) return std::nullopt;
  // The JSON library can hold positive numbers as unsigned; 9223372036854775808 is one past
  // INT64_MAX and would turn negative when converted.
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
  // Batches nest: with depth 2 the inner call goes to 1 and returns true, and the outer goes to 0
  // and writes, if something was saved.
  if (--batchDepth_ > 0 || !batchDirty_) return true;
  batchDirty_ = false;
  return WriteFile();
}

void SaveStore::EndBatchUnwritten() {
  // batchDirty_ is left as it is, so after unwritten changes the next outermost EndBatch writes
  // them even if its own batch saved nothing.
  if (batchDepth_ > 0) --batchDepth_;
}

// Plain ASCII is quoted directly, which equals the library's output without building a JSON value.
// The first character outside that range, or one that needs escaping, hands the whole text to the
// library; nothing was appended before, so nothing is doubled.
void SaveStore::AppendString(std::string_view text, std::string& out) {
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x80 || c == '"' || c == '\\') {
      out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      return;
    }
  }
  out += '"';
  out += text;
  out += '"';
}

std::string SaveStore::DocumentText() const {
  // The JSON library's own dump of the whole object, in its key order (sorted
  // bytes), with the text entries put in their places.
  std::string out;
  std::size_t size = 2;
  // Quotes, punctuation and field names around a text entry take 24 characters, so 32 leaves room.
  // File entries are not counted; the string grows for them.
  for (const auto& [key, entry] : textEntries_) size += key.size() + entry.type.size() + entry.value.size() + 32;
  out.reserve(size + 256 * document_.size());
  out += '{';
  bool first = true;
  auto separator = [&] {
    if (!first) out += ',';
    first = false;
  };
  auto json = document_.begin();
  auto text = textEntries_.begin();
  auto file = fileEntries_.begin();
  const std::string_view all = fileText_;
  // With text entry a, document entry b and file entry c: a is below both and goes first; then c
  // is not below b, so b follows; then c is all that is left. An exhausted list counts as past
  // every key.
  while (json != document_.end() || text != textEntries_.end() || file != fileEntries_.end()) {
    separator();
    // The three kinds of entry merged in key order (a key is in one only).
    const bool textFirst =
        text != textEntries_.end() && (json == document_.end() || text->first < json.key()) &&
        (file == fileEntries_.end() || text->first < file->first);
    const bool fileFirst = !textFirst && file != fileEntries_.end() &&
                           (json == document_.end() || file->first < json.key());
    if (fileFirst) {
      // As the library dumps it: an entry read from a file but not saved since.
      const Span& whole = file->second.whole;
      AppendString(file->first, out);
      out += ':';
      // Parsing and dumping again drops the file's own spacing and sorts the fields, so the output
      // does not show whether an entry was touched.
      out += JsonFields::Parse(all.substr(whole.begin, whole.end - whole.begin))
                 .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      ++file;
    } else if (!textFirst) {
      AppendString(json.key(), out);
      out += ':';
      out += json.value().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      ++json;
    } else {
      AppendString(text->first, out);
      out += ":{\"type\":";
      AppendString(text->second.type, out);
      out += ",\"value\":";
      // Pasted as given, which is why SaveText needs valid JSON: one bad value would make the
      // whole file unreadable.
      out += text->second.value;
      out += '}';
      ++text;
    }
  }
  out += '}';
  return out;
}

int SaveStore::FailedWrites() { return FailedWriteCount(); }

void SaveStore::ResetFailedWrites() { FailedWriteCount() = 0; }

bool SaveStore::WriteFile() {
  const bool written = WriteFileOnce();
  if (!written) ++FailedWriteCount();
  return written;
}

bool SaveStore::WriteFileOnce() {
  if (blocked_) {
    Log::Error("Save file " + file_.string() + " is unreadable and kept; the save was not written");
    return false;
  }
  std::error_code error;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
  const std::string text = DocumentText();
  std::filesystem::path temp = file_;
  temp += ".tmp";
  if (!WriteAll(temp, text)) {
    std::filesystem::remove(temp, error);
    Log::Error("Save file " + file_.string() + " could not be written; the previous one is kept");
    return false;
  }
  // The current file becomes the backup; a crash right after this leaves the
  // backup, which the next start reads.
  if (std::filesystem::exists(file_, error)) {
    std::filesystem::rename(file_, BackupFile(), error);
    if (error) Log::Warning("Save file " + file_.string() + " could not be kept as the backup");
  }
  std::filesystem::rename(temp, file_, error);
  if (error) {
    std::filesystem::remove(temp, error);
    Log::Error("Save file " + file_.string() + " could not be replaced; the previous one is kept");
    return false;
  }
  // Comes after both renames, so the sync covers them, and before the listener hears of the write.
  SyncFolder(file_);
  exists_ = true;
  // The file now holds the values, so CopyAside must take it rather than the backup.
  fromBackup_ = false;
  if (notice_ && WriteListener()) WriteListener()(file_);
  return true;
}

}  // namespace platform
