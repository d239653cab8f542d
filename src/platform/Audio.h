#pragma once
// Sound requests. C++ never plays audio: it queues what the game asks for,
// the web front end drains the queue each frame and plays the clips, and
// natively tests read the history. Clips are named as the game names them
// ("Clicked"); the list of clips is the manifest "Manifest/sounds".
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Vec3.h"

namespace platform {

enum class AudioOp { Play, Loop, Stop };

struct AudioRequest {
  AudioOp op = AudioOp::Play;
  std::string clip;    // empty for Stop
  std::string source;  // the looping source; empty for one-shots
  float volume = 1.0f;
  Vec3 at{};

  // {"op":"play"|"loop"|"stop","clip":"Clicked","source":"bgm","volume":1.0}
  nlohmann::json ToJson() const;
};

class Audio {
 public:
  // Once, overlapping whatever plays. An unknown clip plays nothing.
  static void PlayOneShot(std::string_view clip, Vec3 at = {});
  // Sets the clip on a named source and loops it, replacing what it played.
  // Loops are music: the music volume scales them, not the effects volume.
  // The loop is remembered, so muting stops it and unmuting (or a new music
  // volume) sends it again; a front end that already plays that clip on that
  // source only takes the new volume.
  static void PlayLoop(std::string_view source, std::string_view clip, float volume = 1.0f);
  static void Stop(std::string_view source);

  // The player's sound setting: muted, nothing is queued from the next
  // request on and loops stop; the volume (0..1) scales every one-shot, the
  // music volume every loop. All go back to on and full at an engine reset.
  static void SetMuted(bool muted);
  static bool Muted();
  static void SetVolume(float volume);
  static float Volume();
  static void SetMusicVolume(float volume);
  static float MusicVolume();
  // The clip a source is set to loop (played or held back by mute), or empty.
  static std::string Looping(std::string_view source);

  static bool ClipExists(std::string_view clip);
  static std::vector<std::string> ClipNames();

  // What was asked since the last call (the web bridge calls it each frame).
  static std::vector<AudioRequest> TakeRequests();
  // Everything since the last engine reset, oldest first (the newest few
  // thousand: a long headless run must not grow without end).
  static const std::vector<AudioRequest>& History();
};

}  // namespace platform
