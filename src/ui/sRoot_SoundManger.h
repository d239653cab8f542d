#pragma once
// The sound service: plays the game's clips by name. On its first frame it
// learns every clip of the "Sound" folder and prepares the looping source on
// the main camera; a name it does not know plays nothing.
#include <map>
#include <string>

#include "core/ISoundView.h"
#include "platform/Behaviour.h"
#include "platform/Vec3.h"

class sRoot_SoundManger : public platform::Behaviour, public ISoundView {
 public:
  static sRoot_SoundManger* instance;

  // Name of the looping source, empty until Init made one on the camera.
  std::string music;
  // Clip names of the "Sound" folder (the clip is played by its name).
  std::map<std::string, std::string, std::less<>> audiolist;
  platform::Vec3 AudioSourcePos{};

  ~sRoot_SoundManger() override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Once, on the first frame: the camera's source and the clip table.
  void Init();
  // The clip once at AudioSourcePos, over whatever else plays.
  void AudioPlay_AtPoint(const std::string& _AudioId) override;
  // The clip looping on the camera's source at volume 1.
  void AudioPlay_Loop(const std::string& _AudioId);
  // The clip the camera's source is set to loop, or empty.
  std::string Music_Clip() const;

  bool IsReady() const { return initialised_; }

 private:
  void Unpublish();
  bool initialised_ = false;
};
