#include "save/sRoot_SaveManager.h"

#include <vector>

#include "core/Record_Json.h"
#include "core/Record_Text.h"
#include "platform/Clock.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Routine.h"
#include "rewards/TimeController.h"
#include "save/Game_Statistics.h"
#include "save/Save_Check.h"
#include "save/Save_Transfer.h"
#include "ui/Tool.h"

sRoot_SaveManager* sRoot_SaveManager::instance = nullptr;

namespace {

// Store types of the four maps and of the dictionary mode's slot map.
constexpr const char* kItemMapType = "Dictionary<int,Item_Data>";
constexpr const char* kShopMapType = "Dictionary<int,Shop_Data>";
constexpr const char* kTalentMapType = "Dictionary<int,int>";
constexpr const char* kSlotMapType = "Dictionary<string,Save_Data>";

bool IsLoopType(std::string_view type) {
  return type == Data_String::DataInt || type == Data_String::DataLong || type == Data_String::DataStr ||
         type == Data_String::DataFloat || type == Data_String::DataIntArray || type == Data_String::DataIntList;
}

struct MapKey {
  const char* key;
  const char* type;
};
constexpr MapKey kMaps[] = {
    {sRoot_SaveManager::Key_PlayerItem, kItemMapType},
    {sRoot_SaveManager::Key_PlayerEquipItem, kItemMapType},
    {sRoot_SaveManager::Key_NowShop, kShopMapType},
    {sRoot_SaveManager::Key_PlayerTalentList, kTalentMapType},
};

const Record_Field<Save_Data>* FindField(std::string_view name) {
  for (const auto& field : Save_Data::Fields())
    if (field.name == name) return &field;
  return nullptr;
}

}  // namespace

sRoot_SaveManager::~sRoot_SaveManager() {
  if (instance == this) instance = nullptr;
}

platform::SaveStore& sRoot_SaveManager::Store() {
  if (!store_) store_.emplace(platform::Paths::DataFolder() / SaveFile);
  return *store_;
}

void sRoot_SaveManager::Awake() {
  instance = this;
  cDataSave = std::make_shared<Save_Data>();
  StartSaver();
  const bool hadSave = Init_SaveClass_Found();
  Game_Statistics::Load();
  // The save as this session found it: one of the rolling backups.
  if (hadSave) Save_Transfer::Keep_SessionBackup();
}

namespace {

// The periodic saver: requests are counted, so any number of them in one
// period make one write; no request, no write and no log.
platform::Routine Save_Cache(sRoot_SaveManager* service) {
  co_await platform::Wait(service->Time_SaveTick / 1000.0f);
  for (;;) {
    if (service->SaveRequest > 0) {
      Tool::Time_Stopwatch();
      service->SaveRequest = 0;
      const bool slotKnown = service->Dic_GameSaveData.count(service->dataName) > 0;
      platform::Log::Info("每秒轮循保存成功！当前保存模式：" + std::to_string(service->SaveMode) +
                          "存档是否存在:" + (slotKnown ? "True" : "False"));
    }
    co_await platform::Wait(service->Time_SaveTick / 1000.0f);
  }
}

}  // namespace

void sRoot_SaveManager::StartSaver() {
  // Without a node (tools, plain unit tests) there is no periodic saver.
  if (node()) saver_ = StartRoutine(Save_Cache(this));
}

void sRoot_SaveManager::Init_SaveClass() { Init_SaveClass_Found(); }

bool sRoot_SaveManager::Init_SaveClass_Found() {
  platform::SaveStore& store = Store();
  // The save and its .bak could not be read (both kept aside): the newest
  // readable rolling backup, before a new record would be written.
  if (!store.FileExists() && store.FoundUnreadable()) Save_Transfer::Restore_AtStartUp();
  if (!store.FileExists()) {
    platform::Log::Warning("==========>>Creat New SaveData");
    Dic_GameSaveData[dataName] = cDataSave;
    SaveAll();
    platform::Log::Warning("==========>>Create SaveData Successful ：" + std::to_string(Dic_GameSaveData.size()));
    return false;
  }
  // Files from before 64-bit gold hold only the 32-bit "Gold".
  if (!store.KeyExists("Gold_L")) {
    if (const std::optional<int> gold = store.LoadInt("Gold")) {
      cDataSave->Gold_L = static_cast<std::int64_t>(*gold);
      platform::Log::Info("金币数据转存成功！");
    }
  }
  Load_SaveData(nullptr);
  return true;
}

void sRoot_SaveManager::Set_InPlay(bool inPlay) {
  inPlay_ = inPlay;
  Game_Statistics::Set_Playing(inPlay);
}

void sRoot_SaveManager::Save_SaveData(const std::shared_ptr<Save_Data>&) { SaveRequest += 1; }

void sRoot_SaveManager::SaveAll() {
  if (closed_) return;
  if (inPlay_) Stamp_Logout();
  // First, so the save's own write notice takes both to storage.
  Game_Statistics::Save();
  // A copy: a writer may take itself off while it runs.
  const auto writers = besideWriters_;
  for (const auto& [token, writer] : writers) writer();
  if (SaveMode == 1) SaveByDic();
  else if (SaveMode == 0) Save();
}

int sRoot_SaveManager::Add_BesideWriter(std::function<void()> writer) {
  const int token = nextWriter_++;
  besideWriters_.emplace(token, std::move(writer));
  return token;
}

void sRoot_SaveManager::Remove_BesideWriter(int token) { besideWriters_.erase(token); }

void sRoot_SaveManager::LoadAll() {
  if (SaveMode == 1) LoadByDic();
  else if (SaveMode == 0) Load();
}

void sRoot_SaveManager::Load_SaveData(const Save_Data* _SaveData) {
  const std::string name = _SaveData ? "Save_Data" : "";
  if (!Store().FileExists()) {
    platform::Log::Error("Load " + name + " Failure !!!");
    return;
  }
  LoadAll();
  platform::Log::Info("Load " + name + " Successful !!!");
}

void sRoot_SaveManager::Save() {
  Store().BeginBatch();
  Stage();
  Store().EndBatch();
}

std::string sRoot_SaveManager::Save_Text() {
  if (closed_) return {};
  if (inPlay_) Stamp_Logout();
  platform::SaveStore& store = Store();
  store.BeginBatch();
  Stage();
  store.EndBatchUnwritten();
  return store.Text();
}

void sRoot_SaveManager::Stage() {
  platform::SaveStore& store = Store();
  const Save_Data& record = *cDataSave;
  // Each value goes straight to text; the file is the same as the JSON tree's dump.
  std::string text;
  auto saveKey = [&](const Record_Field<Save_Data>& field, std::string_view key, std::string_view type) {
    text.clear();
    field.WriteText(record, text);
    store.SaveText(key, type, text);
  };
  for (const auto& field : Save_Data::Fields())
    if (IsLoopType(field.typeName)) saveKey(field, field.name, field.typeName);
  for (const MapKey& map : kMaps)
    if (const auto* field = FindField(map.key)) saveKey(*field, map.key, map.type);
}

std::string sRoot_SaveManager::Read_Record(platform::SaveStore& store, Save_Data& record) {
  std::vector<std::string> badKeys;
  // A key the file does not hold leaves its field as it is; one that holds a
  // value of another kind keeps what fits and is reported below.
  auto loadKey = [&](const Record_Field<Save_Data>& field, std::string_view key, std::string_view type) {
    if (!store.KeyExists(key)) return;
    // Straight from the file's text into the record, no JSON tree between.
    const auto text = store.ValueText(key, type);
    bool fits = false;
    if (text) {
      platform::JsonReader reader(*text);
      fits = field.ReadText(record, reader);
    }
    if (!fits) badKeys.emplace_back(key);
  };
  for (const auto& field : Save_Data::Fields())
    if (IsLoopType(field.typeName)) loadKey(field, field.name, field.typeName);
  for (const MapKey& map : kMaps)
    if (const auto* field = FindField(map.key)) loadKey(*field, map.key, map.type);
  // Values no run of the game can produce: the new record's value instead. Negative
  // balances are left alone, spending can make them (gold, gems, and talent points:
  // one point left buys a level that costs more).
  const Save_Data fresh;
  std::string outOfRange;
  auto atLeast = [&](const char* name, int& value, int lowest, int fallback) {
    if (value >= lowest) return;
    outOfRange += std::string(outOfRange.empty() ? "" : ", ") + name + " " + std::to_string(value);
    value = fallback;
  };
  atLeast("PlayerLevel", record.PlayerLevel, 1, fresh.PlayerLevel);
  atLeast("PlayerExp", record.PlayerExp, 0, fresh.PlayerExp);
  atLeast("NowDungeon", record.NowDungeon, fresh.NowDungeon, fresh.NowDungeon);
  atLeast("MaxDungeon", record.MaxDungeon, fresh.MaxDungeon, fresh.MaxDungeon);
  atLeast("UsedTalentPoint", record.UsedTalentPoint, 0, fresh.UsedTalentPoint);

  std::string problems;
  if (!badKeys.empty()) {
    std::string keys;
    for (const std::string& key : badKeys) keys += (keys.empty() ? "" : ", ") + key;
    problems = "values that do not fit under " + keys + " (they keep their defaults or what fitted)";
  }
  if (!outOfRange.empty())
    problems += (problems.empty() ? "" : " and ") + std::string("values out of range: ") + outOfRange +
                " (the new record's values are used)";
  return problems;
}

void sRoot_SaveManager::Load() {
  platform::SaveStore& store = Store();
  std::string problems = Read_Record(store, *cDataSave);
  if (Save_Check::Follow_Tables(*cDataSave)) {
    platform::Log::Info("Save file " + store.File().string() + ": its items take their current item rows");
    SaveRequest += 1;
  }
  if (const Save_Check::Result check = Save_Check::Check(*cDataSave); !check.Ok()) {
    platform::Log::Error("Save file " + store.File().string() + " holds values no game writes: " + check.First());
    if (Save_Transfer::Restore_EarlierCopy()) {
      *cDataSave = Save_Data();
      problems = Read_Record(store, *cDataSave);
      Save_Check::Follow_Tables(*cDataSave);
    } else {
      // No earlier copy passes: this one, each bad value set right, so the
      // game can always be played; the file as it was is kept.
      const auto aside = store.CopyAside();
      Save_Check::Mend(*cDataSave);
      SaveRequest += 1;
      platform::Log::Error("Save file " + store.File().string() + " mended" +
                           (aside ? "; the file as it was is kept as " + aside->string() : std::string()));
      Save_Transfer::Set_Notice("Your save held values the game cannot use (" + check.First() +
                                "). They were set right; the file as it was is kept.");
      return;
    }
  }
  if (problems.empty()) return;
  // The next write replaces the file, so keep a copy of it as it was.
  const auto aside = store.CopyAside();
  platform::Log::Error("Save file " + store.File().string() + " holds " + problems +
                       (aside ? "; the file is kept as " + aside->string() : std::string()));
}

void sRoot_SaveManager::SaveByDic() {
  Store().Save(Key_GameSaveData, kSlotMapType, Record_Json::ToJson(Dic_GameSaveData));
}

void sRoot_SaveManager::LoadByDic() {
  std::map<std::string, std::shared_ptr<Save_Data>> slots;
  if (const auto text = Store().ValueText(Key_GameSaveData, kSlotMapType)) {
    platform::JsonReader reader(*text);
    Record_Text::Read(reader, slots);
  }
  Dic_GameSaveData = std::move(slots);
  const auto it = Dic_GameSaveData.find(dataName);
  if (it == Dic_GameSaveData.end() || !it->second) {
    // The file may still hold the player's progress in the other format:
    // keep it aside instead of deleting it.
    Store().MoveAside();
    platform::Log::Error("存档已经被破坏！！");
    return;
  }
  cDataSave = it->second;
}

void sRoot_SaveManager::Flush_PendingSave() {
  if (SaveRequest <= 0) return;
  SaveRequest = 0;
  SaveAll();
}

void sRoot_SaveManager::Save_Now() {
  SaveRequest = 0;
  SaveAll();
}

void sRoot_SaveManager::Stamp_Logout() {
  const int now = TimeController::GetTimeStamp(platform::Clock::Current().LocalNow());
  // Never back: a clock set behind the stamp would open the same hours again
  // at the next start.
  if (now > cDataSave->LogoutTime) cDataSave->LogoutTime = now;
}

void sRoot_SaveManager::OnApplicationQuit() {
  platform::Log::Info("应用退出保存数据！");
  // Time the game ran is never time away: the logout stamp moves at every
  // quit of a run that got past the login. Moving it only after an offline
  // award paid a whole session as time away whenever its login had paid
  // nothing; moving it before the login would drop the award still due.
  if (cDataSave->IsReceived == 1 || inPlay_) Stamp_Logout();
  cDataSave->IsReceived = 0;
  inPlay_ = false;
  Game_Statistics::Set_Playing(false);
  StopRoutine(saver_);
  SaveAll();
}
