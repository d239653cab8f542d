#include "items/Item_TableRow.h"

#include <string>

#include "core/sRoot_ConfigManger.h"
#include "platform/Log.h"

bool Item_TableRow::Exists(std::string_view table, int id, std::string_view column) {
  sRoot_ConfigManger* config = sRoot_ConfigManger::instance;
  if (!config) return false;
  if (config->HasRow(table, id)) return true;
  // No data row: the lookup writes the line that says why (the unknown table
  // once, or the missing row); a header starting with the id still answers.
  const std::string text = config->GetDataByIDAndName(table, id, column);
  if (text == "无此表") {
    // An empty or unknown table is not logged by the lookup itself.
    platform::Log::Error("无此表>>>:" + std::string(table) + ",表id：:" + std::to_string(id));
    return false;
  }
  return text != "数据查找不到！";
}
