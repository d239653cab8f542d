#include "ui/Game_Music.h"


#include "save/Save_Data.h"
#include "save/sRoot_SaveManager.h"
#include "ui/sRoot_SoundManger.h"

namespace {

// First layer of each family. They fall on zone starts (the content's zones
// begin at 25 z (z + 1)): the first three zones, the next four, the next
// seven, and the deep rest.
struct Family {
  int firstLayer;
  const char* clip;
};
constexpr Family kFamilies[] = {{0, "music_1"}, {300, "music_2"}, {1400, "music_3"}, {5250, "music_4"}};
constexpr int kLayersPerId = 100000;

}  // namespace

std::string Game_Music::Clip_ForLayer(int layer) {
  const char* clip = kFamilies[0].clip;
  for (const Family& f : kFamilies)
    if (layer >= f.firstLayer) clip = f.clip;
  return clip;
}

void Game_Music::Follow(sRoot_SoundManger& sound) {
  const sRoot_SaveManager* save = sRoot_SaveManager::instance;
  if (!save || !save->cDataSave) return;
  const std::string clip = Clip_ForLayer(save->cDataSave->NowDungeon % kLayersPerId);
  if (clip != sound.Music_Clip()) sound.AudioPlay_Loop(clip);
}
