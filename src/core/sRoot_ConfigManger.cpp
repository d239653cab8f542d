#include "core/sRoot_ConfigManger.h"

#include <algorithm>

#include "core/Table_Steps.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/XmlReader.h"

sRoot_ConfigManger* sRoot_ConfigManger::instance = nullptr;
std::map<std::string, std::string, std::less<>> sRoot_ConfigManger::xml_ConifgData;
std::map<int, std::function<void(const std::string&)>> sRoot_ConfigManger::onLanguageChanged;

namespace {

constexpr const char* kNoTable = "无此表";
constexpr const char* kNotFound = "数据查找不到！";
constexpr const char* kCsvFolder = "Config/csv";
constexpr const char* kXmlPath = "Config/xml/Config";

}  // namespace

sRoot_ConfigManger::sRoot_ConfigManger() = default;

sRoot_ConfigManger::~sRoot_ConfigManger() {
  // Cleared only when it is this object's, so destroying an older service leaves a newer one
  // published.
  if (instance == this) instance = nullptr;
}

void sRoot_ConfigManger::Awake() {
  instance = this;
  InitLanguageXmlData();
}

void sRoot_ConfigManger::InitLanguageXmlData() {
  // A broken language file is an authoring error that stops the creation
  // step here, before the tables.
  if (!ReadXmlData(kXmlPath)) return;
  LoadCsvData();
}

bool sRoot_ConfigManger::ReadXmlData(std::string_view _xmlpathName) {
  const std::optional<std::string> text = platform::Resources::LoadText(_xmlpathName);
  if (!text) {
    platform::Log::Error("Language data missing: " + std::string(_xmlpathName) + "; the configuration tables are not read");
    return false;
  }
  const auto children = platform::XmlReader::RootChildren(*text, "ROOT");
  if (!children) {
    platform::Log::Error("Language data " + std::string(_xmlpathName) +
                         " is not well-formed XML with a ROOT element; the configuration tables are not read");
    return false;
  }
  for (const auto& element : *children) {
    // Entries read before a duplicate stay in the static map. A second read into a map already
    // filled therefore fails at its first repeated key.
    if (!xml_ConifgData.emplace(element.name, element.innerText).second) {
      platform::Log::Error("Language data " + std::string(_xmlpathName) + " holds the key " + element.name +
                           " twice; the configuration tables are not read");
      return false;
    }
  }
  return true;
}

namespace {
// Tables parsed ahead of the start, by name, the names already tried and the
// one being read; LoadCsvData takes them out.
struct PreparedTables {
  std::map<std::string, CsvTable, std::less<>> tables;
  std::set<std::string, std::less<>> tried;
  std::string readingName;
  std::optional<Table_Steps> reading;
};
PreparedTables& Prepared() {
  static PreparedTables prepared;
  return prepared;
}
// About 5 ms of a slow phone's time per step for the large tables.
constexpr std::size_t kRowsPerStep = 1500;
}  // namespace

bool sRoot_ConfigManger::Prepare_NextTable() {
  PreparedTables& prepared = Prepared();
  if (!prepared.reading) {
    const auto names = platform::Resources::ListFolder(kCsvFolder);
    const auto next = std::find_if(names.begin(), names.end(), [&](const std::string& n) { return !prepared.tried.count(n); });
    if (next == names.end()) return false;
    prepared.tried.insert(*next);
    // An unreadable or damaged table is left to LoadCsvData, which reports it.
    auto text = platform::Resources::LoadText(std::string(kCsvFolder) + "/" + *next);
    if (!text) return true;
    prepared.reading.emplace(std::move(*text));
    prepared.readingName = *next;
  }
  if (prepared.reading->Step(kRowsPerStep)) return true;
  if (!prepared.reading->Error()) prepared.tables.insert_or_assign(prepared.readingName, prepared.reading->Take());
  prepared.reading.reset();
  return true;
}

double sRoot_ConfigManger::Prepare_Progress() {
  const PreparedTables& prepared = Prepared();
  if (!prepared.reading) return static_cast<double>(prepared.tried.size());
  return static_cast<double>(prepared.tried.size()) - 1.0 + prepared.reading->Share();
}

void sRoot_ConfigManger::LoadCsvData() {
  for (const std::string& name : platform::Resources::ListFolder(kCsvFolder)) {
    if (auto ready = Prepared().tables.extract(name)) {
      StoreTable(name, std::move(ready.mapped()));
      continue;
    }
    const std::string path = std::string(kCsvFolder) + "/" + name;
    const std::optional<std::string> text = platform::Resources::LoadText(path);
    if (!text) {
      platform::Log::Error("Configuration table " + path + " could not be read");
      continue;
    }
    AddTable(name, *text);
  }
  Prepared() = PreparedTables{};
}

void sRoot_ConfigManger::AddTable(std::string name, std::string_view text) {
  std::string error;
  std::optional<CsvTable> table = Table_Steps::Read(text, &error);
  if (!table) {
    platform::Log::Error("Configuration table " + std::string(kCsvFolder) + "/" + name + " is damaged: " + error);
    return;
  }
  StoreTable(std::move(name), std::move(*table));
}

void sRoot_ConfigManger::StoreTable(std::string name, CsvTable parsed) {
  // The index keeps what a scan from the top would find: the first row of an
  // id (header included) and the first header cell of a name. Its keys view
  // the stored table's own text, so the table is stored first.
  const auto stored = csv_ConifgData.insert_or_assign(name, std::move(parsed)).first;
  const CsvTable& table = stored->second;
  TableIndex index;
  index.rowById.reserve(table.size());
  for (std::size_t r = 0; r < table.size(); ++r)
    if (!table[r].empty()) index.rowById.emplace(table[r][0], r);
  if (!table.empty())
    for (std::size_t c = 0; c < table[0].size(); ++c) index.columnByName.emplace(table[0][c], c);
  index_.insert_or_assign(std::move(name), std::move(index));
}

void sRoot_ConfigManger::ReportMissingTable(std::string_view name) {
  // Once per table: every field of every record would repeat it.
  if (!missingReported_.emplace(name).second) return;
  platform::Log::Error(std::string(kNoTable) + ">>>:" + std::string(name) + " (no table " + kCsvFolder + "/" +
                       std::string(name) + " was loaded)");
}

int sRoot_ConfigManger::Get_CsvMaxRow(std::string_view csvName) {
  const auto it = csv_ConifgData.find(csvName);
  if (it == csv_ConifgData.end()) {
    ReportMissingTable(csvName);
    return 0;
  }
  return static_cast<int>(it->second.size());
}

bool sRoot_ConfigManger::HasRow(std::string_view csvName, int id) const {
  const auto index = index_.find(csvName);
  if (index == index_.end()) return false;
  const std::string key = std::to_string(id);
  const auto row = index->second.rowById.find(key);
  if (row == index->second.rowById.end()) return false;
  // rowById knows only the first match: a position above 0 is a data row, while 0 is the header.
  if (row->second > 0) return true;
  // The header itself starts with that text; a data row may still follow it.
  const CsvTable& table = csv_ConifgData.find(csvName)->second;
  for (std::size_t r = 1; r < table.size(); ++r)
    if (!table[r].empty() && table[r][0] == key) return true;
  return false;
}

std::string sRoot_ConfigManger::GetDataByIDAndName(std::string_view Data_Name, int Data_Id, std::string_view Data_Key) {
  const auto table = csv_ConifgData.find(Data_Name);
  if (table == csv_ConifgData.end()) {
    ReportMissingTable(Data_Name);
    return kNoTable;
  }
  // An empty table gives the same text as an unknown one but logs nothing.
  if (table->second.empty()) return kNoTable;
  const std::string idText = std::to_string(Data_Id);
  const auto index = index_.find(Data_Name);
  if (index != index_.end()) {
    const auto row = index->second.rowById.find(idText);
    const auto column = index->second.columnByName.find(Data_Key);
    // A failed lookup or a short row falls through to the one error log below. With header id,life
    // and row 7,120, id 7 and key life give row 1, column 1, and so the text 120.
    if (row != index->second.rowById.end() && column != index->second.columnByName.end()) {
      const CsvTable::Row cells = table->second[row->second];
      // A row shorter than the header has no cell for that column.
      if (column->second < cells.size()) return std::string(cells[column->second]);
    }
  }
  platform::Log::Error("数据查找不到>>>:" + std::string(Data_Name) + ",表id：:" + idText + ",字段：:" +
                       std::string(Data_Key));
  return kNotFound;
}

std::optional<std::string> sRoot_ConfigManger::GetValue(std::string_view key) {
  const auto it = xml_ConifgData.find(key);
  if (it == xml_ConifgData.end()) return std::nullopt;
  return it->second;
}

void sRoot_ConfigManger::SetupLanguage(std::string_view type) {
  if (onLanguageChanged.empty()) return;
  const std::string text(type);
  // Copy so a handler may unsubscribe while being called.
  const auto handlers = onLanguageChanged;
  // Handlers run in token order, the order of subscription. One removed by an earlier handler is
  // still called this time, because the loop walks the copy.
  for (const auto& [token, handler] : handlers) handler(text);
}

int sRoot_ConfigManger::Subscribe_LanguageChanged(std::function<void(const std::string&)> handler) {
  // The counter is not reset when the handlers are cleared, so an old token does not come to name
  // a new handler. Erasing a token from onLanguageChanged unsubscribes it.
  static int nextToken = 1;
  const int token = nextToken++;
  onLanguageChanged.emplace(token, std::move(handler));
  return token;
}
