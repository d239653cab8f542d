/*
 * Holds the settings in one static state, and pushes them to the platform's audio and motion
 * switches. Setters change the state first, then apply it where the platform is concerned, and
 * write the file. Load has to run before any setter, since a setter writes out the entire state
 * and would otherwise replace the saved values with defaults.
 */
#include "ui/Game_Settings.h"

#include <algorithm>
#include <optional>

#include "core/Data_String.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Audio.h"
#include "platform/Motion.h"
#include "platform/Paths.h"
#include "platform/SaveStore.h"
#include "ui/Tool.h"
#include "ui/UI_Manager.h"

namespace {

struct SettingsState {
  bool soundOn = true;
  int volume = 100;
  int musicVolume = Game_Settings::DefaultMusicVolume;
  std::optional<bool> reducedMotion;  // unset: the device decides
  Game_Settings::NumberStyle numbers = Game_Settings::NumberStyle::Full;
};

SettingsState& State() {
  static SettingsState state;
  return state;
}

// The counters write balances again in the new style.
void RedrawCounters() {
  // Raises the change event once per currency though no balance moved; without a root or manager
  // there is nothing to redraw.
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  if (!root || !root->ui_manager) return;
  for (const int code : {Data_String::type_Gold, Data_String::type_Gem, Data_String::type_TalentPoint})
    root->ui_manager->dGameDataChange.Raise(code);
}

}  // namespace

bool Game_Settings::Sound_On() { return State().soundOn; }
int Game_Settings::Volume() { return State().volume; }
int Game_Settings::Music_Volume() { return State().musicVolume; }
bool Game_Settings::Reduced_Motion() {
  // The device is asked on each call while no choice is stored, so a changed preference is picked
  // up.
  return State().reducedMotion.value_or(platform::Motion::SystemPrefersReduced());
}
Game_Settings::NumberStyle Game_Settings::Numbers() { return State().numbers; }

void Game_Settings::Set_SoundOn(bool on) {
  State().soundOn = on;
  Apply();
  Write();
}

void Game_Settings::Set_Volume(int percent) {
  // Integer division drops to the lower step of ten before clamping: 47 becomes 40, 105 becomes
  // 100 and -15 becomes 0.
  State().volume = std::clamp(percent / 10 * 10, 0, 100);
  Apply();
  Write();
}

void Game_Settings::Set_MusicVolume(int percent) {
  State().musicVolume = std::clamp(percent / 10 * 10, 0, 100);
  Apply();
  Write();
}

void Game_Settings::Set_ReducedMotion(bool reduced) {
  State().reducedMotion = reduced;
  Apply();
  Write();
}

void Game_Settings::Set_Numbers(NumberStyle style) {
  State().numbers = style;
  Write();
  // Comes after the state change, so handlers that call Format_Balance already get the new style.
  RedrawCounters();
}

std::string Game_Settings::Format_Balance(std::int64_t value) {
  // Zero is caught here because Format_Group gives no digits for it.
  if (value <= 0) return "0";
  return State().numbers == NumberStyle::Short ? Tool::NumToKMBT(value, 1) : Tool::Format_Group(value);
}

std::filesystem::path Game_Settings::File() { return platform::Paths::DataFolder() / FileName; }

void Game_Settings::Apply() {
  platform::Audio::SetMuted(!State().soundOn);
  platform::Audio::SetVolume(static_cast<float>(State().volume) / 100.0f);
  platform::Audio::SetMusicVolume(static_cast<float>(State().musicVolume) / 100.0f);
  platform::Motion::SetReduced(Reduced_Motion());
}

void Game_Settings::Load() {
  // Starting from defaults means a key absent from the file gets its default, not the value from
  // an earlier load.
  State() = SettingsState{};
  platform::SaveStore store(File());
  if (store.FileExists()) {
    if (const auto v = store.LoadInt("SoundOn")) State().soundOn = *v != 0;
    if (const auto v = store.LoadInt("Volume")) State().volume = std::clamp(*v / 10 * 10, 0, 100);
    if (const auto v = store.LoadInt("MusicVolume")) State().musicVolume = std::clamp(*v / 10 * 10, 0, 100);
    if (const auto v = store.LoadInt("ReducedMotion")) State().reducedMotion = *v != 0;
    // Any text other than "short" reads as Full.
    if (const auto v = store.LoadString("Numbers")) State().numbers = *v == "short" ? NumberStyle::Short : NumberStyle::Full;
  }
  // Runs even without a file, so the defaults reach the platform too.
  Apply();
}

void Game_Settings::Write() {
  platform::SaveStore store(File());
  store.BeginBatch();
  store.SaveInt("SoundOn", State().soundOn ? 1 : 0);
  store.SaveInt("Volume", State().volume);
  store.SaveInt("MusicVolume", State().musicVolume);
  // Written only once the player has chosen; saving the device's preference here would turn it
  // into a fixed choice.
  if (State().reducedMotion) store.SaveInt("ReducedMotion", *State().reducedMotion ? 1 : 0);
  store.SaveString("Numbers", State().numbers == NumberStyle::Short ? "short" : "full");
  store.EndBatch();
}
