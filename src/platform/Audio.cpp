/*
 * Every sound call ends as an AudioRequest pushed to two lists in one shared state: pending, which
 * TakeRequests empties, and history, which stays for reading back. Looping sources are also kept
 * in a map, so a change of mute or music volume can restate them all through SendLoops. One-shots
 * are not remembered, so those asked for while muted are lost. Clip names are checked before
 * anything is queued or stored.
 */
#include "platform/Audio.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/PathManifest.h"
#include "platform/Resources.h"

namespace platform {
namespace {

// A frame that nobody drains (natively) keeps at most this many requests.
constexpr std::size_t kMaxPending = 256;
constexpr std::size_t kMaxHistory = 4096;

struct AudioState {
  std::vector<AudioRequest> pending;
  std::vector<AudioRequest> history;
  PathManifest clips{"Manifest/sounds"};
  bool muted = false;
  float volume = 1.0f;
  float musicVolume = 1.0f;
  // What each looping source is set to: clip and its own volume.
  std::map<std::string, std::pair<std::string, float>, std::less<>> loops;
  AudioState() {
    // The hook can hold this because the only instance is the static in State(). The clip manifest
    // is not cleared here.
    Engine::AddResetHook([this] {
      pending.clear();
      history.clear();
      loops.clear();
      muted = false;
      volume = 1.0f;
      musicVolume = 1.0f;
    });
  }
};

AudioState& State() {
  static AudioState state;
  return state;
}

void Push(AudioRequest request) {
  AudioState& s = State();
  if (s.pending.size() >= kMaxPending) s.pending.erase(s.pending.begin());
  s.pending.push_back(request);
  // Erasing from the front shifts the whole vector, so a full history drops a quarter at once: at
  // 4096 entries the oldest 1024 go, and the push leaves 3073.
  if (s.history.size() >= kMaxHistory) s.history.erase(s.history.begin(), s.history.begin() + kMaxHistory / 4);
  s.history.push_back(std::move(request));
}

const char* OpName(AudioOp op) {
  switch (op) {
    case AudioOp::Play: return "play";
    case AudioOp::Loop: return "loop";
    case AudioOp::Stop: return "stop";
  }
  return "play";
}

// Tells the front end what every remembered loop should do now.
void SendLoops() {
  AudioState& s = State();
  for (const auto& [source, loop] : s.loops) {
    // A loop's own 0.5 under a music volume of 0.4 is sent as 0.2; a level of zero is sent as a
    // stop, but the loop stays in the map for a later raise.
    const float level = loop.second * s.musicVolume;
    if (s.muted || level <= 0.0f) Push({AudioOp::Stop, "", source, 0.0f, {}});
    else Push({AudioOp::Loop, loop.first, source, level, {}});
  }
}

}  // namespace

nlohmann::json AudioRequest::ToJson() const {
  nlohmann::json j = nlohmann::json::object();
  j["op"] = OpName(op);
  j["clip"] = clip;
  j["source"] = source;
  j["volume"] = volume;
  return j;
}

void Audio::PlayOneShot(std::string_view clip, Vec3 at) {
  if (State().muted || !ClipExists(clip)) return;
  Push({AudioOp::Play, std::string(clip), "", State().volume, at});
}

void Audio::PlayLoop(std::string_view source, std::string_view clip, float volume) {
  if (!ClipExists(clip)) return;
  AudioState& s = State();
  const float own = std::clamp(volume, 0.0f, 1.0f);
  auto& loop = s.loops[std::string(source)];
  loop = {std::string(clip), own};
  // The loop is already stored at this point, so one started while silent is sent once sound
  // returns.
  if (s.muted || own * s.musicVolume <= 0.0f) return;
  Push({AudioOp::Loop, std::string(clip), std::string(source), own * s.musicVolume, {}});
}

void Audio::SetMuted(bool muted) {
  // An unchanged setting returns early, which keeps repeated calls from queuing every loop again.
  if (State().muted == muted) return;
  State().muted = muted;
  SendLoops();
}
bool Audio::Muted() { return State().muted; }
void Audio::SetVolume(float volume) { State().volume = std::clamp(volume, 0.0f, 1.0f); }
float Audio::Volume() { return State().volume; }
void Audio::SetMusicVolume(float volume) {
  const float v = std::clamp(volume, 0.0f, 1.0f);
  if (State().musicVolume == v) return;
  State().musicVolume = v;
  SendLoops();
}
float Audio::MusicVolume() { return State().musicVolume; }

std::string Audio::Looping(std::string_view source) {
  const auto it = State().loops.find(source);
  return it == State().loops.end() ? std::string() : it->second.first;
}

void Audio::Stop(std::string_view source) {
  // The loop is forgotten first, or the next SendLoops would start it again. The stop is queued
  // even for a source with no remembered loop.
  if (const auto it = State().loops.find(source); it != State().loops.end()) State().loops.erase(it);
  Push({AudioOp::Stop, "", std::string(source), 0.0f, {}});
}

bool Audio::ClipExists(std::string_view clip) {
  if (clip.empty()) return false;
  if (State().clips.Exists(clip)) return true;
  // No manifest (a native checkout before the assets step): the folder itself.
  if (!State().clips.List("").empty()) return false;
  const auto names = Resources::ListFolder("Sound");
  return std::find(names.begin(), names.end(), clip) != names.end();
}

std::vector<std::string> Audio::ClipNames() {
  auto names = State().clips.List("");
  if (names.empty()) names = Resources::ListFolder("Sound");
  return names;
}

std::vector<AudioRequest> Audio::TakeRequests() {
  std::vector<AudioRequest> out;
  // The swap hands over the requests and leaves pending empty, so each is delivered once.
  out.swap(State().pending);
  return out;
}

const std::vector<AudioRequest>& Audio::History() { return State().history; }

}  // namespace platform
