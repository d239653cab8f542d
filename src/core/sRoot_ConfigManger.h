#pragma once
// The configuration service: every table of "Config/csv" as rows of text
// cells, looked up by table name, row id and column name, plus the XML
// language data. Read once at start-up, never changed.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Data_LoadCSV.h"
#include "platform/Behaviour.h"

class sRoot_ConfigManger : public platform::Behaviour {
 public:
  static sRoot_ConfigManger* instance;

  // Table name -> rows of cells. Add tables through AddTable so lookups see them.
  std::map<std::string, CsvTable, std::less<>> csv_ConifgData;

  // The XML language data (key -> inner text) and its change event; nothing in
  // the game reads or raises them yet.
  static std::map<std::string, std::string, std::less<>> xml_ConifgData;
  static std::map<int, std::function<void(const std::string&)>> onLanguageChanged;

  sRoot_ConfigManger();
  ~sRoot_ConfigManger() override;

  // Creation step: publishes `instance`, then InitLanguageXmlData().
  void Awake() override;

  void InitLanguageXmlData();
  // Returns false (after an error log) when the resource is missing or not
  // well-formed; the tables are then not read.
  bool ReadXmlData(std::string_view _xmlpathName);
  void LoadCsvData();
  // Parses `text` (steps undone, see Table_Steps) and stores it as table `name`,
  // replacing one of that name; a damaged text is logged and stores nothing.
  void AddTable(std::string name, std::string_view text);

  // Start-up in small steps: parses the next part of the next table of
  // "Config/csv" not parsed yet (a packed table a few rows at a time) and keeps
  // it for LoadCsvData, which then takes it instead of parsing it again. False
  // once every table is parsed. The web page calls it between tasks, so no
  // step holds the page up long.
  static bool Prepare_NextTable();
  // How far the steps are: one for each table tried, a share of the one being read.
  static double Prepare_Progress();

  // Rows of the table, header included (0 for an unknown table, with one error log per table).
  int Get_CsvMaxRow(std::string_view csvName);
  // Whether the table has a data row (below the header) whose first cell is id
  // in decimal. Silent: an unknown table simply has no rows.
  bool HasRow(std::string_view csvName, int id) const;
  // The cell of column Data_Key in the first row whose first cell is Data_Id in
  // decimal (the header row included). "无此表" for an empty table, and for an
  // unknown one with one error log per table; "数据查找不到！" plus an error log
  // for a missing row or column.
  std::string GetDataByIDAndName(std::string_view Data_Name, int Data_Id, std::string_view Data_Key);

  static std::optional<std::string> GetValue(std::string_view key);
  static void SetupLanguage(std::string_view type);
  static int Subscribe_LanguageChanged(std::function<void(const std::string&)> handler);

 private:
  struct TableIndex {
    // Keys view the cells of the stored table.
    std::unordered_map<std::string_view, std::size_t> rowById;     // first cell -> first row
    std::unordered_map<std::string_view, std::size_t> columnByName;  // header cell -> first index
  };
  void ReportMissingTable(std::string_view name);
  void StoreTable(std::string name, CsvTable table);

  std::map<std::string, TableIndex, std::less<>> index_;
  std::set<std::string, std::less<>> missingReported_;
};
