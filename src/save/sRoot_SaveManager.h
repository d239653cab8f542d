#pragma once
// The save service: holds the live Save_Data, creates or loads it at start-up,
// writes it at most once per period when saves were requested, and on quit.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Behaviour.h"
#include "platform/SaveStore.h"
#include "save/Save_Data.h"

class sRoot_SaveManager : public platform::Behaviour {
 public:
  static sRoot_SaveManager* instance;

  std::shared_ptr<Save_Data> cDataSave = std::make_shared<Save_Data>();
  std::string SaveFile = std::string("SaveData") + platform::SaveStore::Extension;
  std::map<std::string, std::shared_ptr<Save_Data>> Dic_GameSaveData;
  int SaveRequest = 0;
  float Time_SaveTick = 30000.0f;
  std::string dataName = "1";
  int SaveMode = 0;

  ~sRoot_SaveManager() override;

  // Creation step: publishes `instance`, starts the periodic saver, creates or
  // loads the record.
  void Awake() override;
  // Moves the logout stamp when an offline award was granted in this run, then writes.
  void OnApplicationQuit() override;

  // One save request; the argument is ignored. Call after changing the record.
  void Save_SaveData(const std::shared_ptr<Save_Data>& _SaveData = nullptr);
  // Writes the record now (by SaveMode: 0 fields, 1 dictionary).
  void SaveAll();
  // Writes at once when a save was requested and not yet written; nothing otherwise.
  void Flush_PendingSave();
  // Writes the record now, requested or not: the page may end here (hidden,
  // closed, frozen) and nothing played may be lost.
  void Save_Now();
  // The text the save file would hold if the record were written now (field
  // mode), without writing it: the web page journals it between writes, so a
  // browser that is shut down without any page event keeps the last second.
  std::string Save_Text();
  // Set when the player enters the game (the login). From then on every write
  // moves the logout stamp to now: the stamp marks the last moment of play that
  // was saved, so a run that ends without the quit handler (a page killed in the
  // background) never has its time played paid again as time away.
  void Set_InPlay(bool inPlay);
  bool InPlay() const { return inPlay_; }
  // Reads the record from the file; the argument only names it in the log line.
  void Load_SaveData(const Save_Data* _SaveData);

  void Init_SaveClass();
  // The same; true when a save was found (loaded), false for a new record.
  bool Init_SaveClass_Found();
  void Save();
  void Load();
  void SaveByDic();
  void LoadByDic();
  void LoadAll();

  // Reads a record from any store with the start-up load's rules: fields
  // that fit are set, values no run can produce get the new record's value.
  // What was wrong, in words; empty when the whole file was sound.
  static std::string Read_Record(platform::SaveStore& store, Save_Data& record);
  // No write from this run any more: its record was replaced in the file
  // (an import or a restore) and the game restarts on the new one.
  void Close_Writes() { closed_ = true; }
  bool WritesClosed() const { return closed_; }

  // A file kept beside the save and written with every save write, just
  // before it (so the save's write notice takes both to storage). The token
  // takes it off again.
  int Add_BesideWriter(std::function<void()> writer);
  void Remove_BesideWriter(int token);

  // The save file's store (in platform::Paths::DataFolder(), fixed when first used).
  platform::SaveStore& Store();

  // Keys of the four maps.
  static constexpr const char* Key_PlayerItem = "Dic_PlayerItem";
  static constexpr const char* Key_PlayerEquipItem = "Dic_PlayerEquipItem";
  static constexpr const char* Key_NowShop = "Dic_NowShop";
  static constexpr const char* Key_PlayerTalentList = "Dic_PlayerTalentList";
  static constexpr const char* Key_GameSaveData = "Dic_GameSaveData";

 private:
  void StartSaver();
  // Every field mode key into the store's memory (the write is the caller's).
  void Stage();
  // The logout stamp to now; it never moves back, so a clock set back cannot
  // open the same hours again.
  void Stamp_Logout();

  std::optional<platform::SaveStore> store_;
  platform::RoutineHandle saver_;
  bool inPlay_ = false;
  bool closed_ = false;
  std::map<int, std::function<void()>> besideWriters_;
  int nextWriter_ = 1;
};
