// The save record written and read with 6, 500 and 5,000 pieces in the bag,
// boot to the login screen, and building a battle card in the booted game.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "BenchGame.h"
#include "app/GameBoot.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_Data.h"
#include "items/Item_Manager.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Templates.h"
#include "save/Save_Data.h"
#include "save/sRoot_SaveManager.h"
#include "support/TempFolder.h"

namespace {

// Fills the bag with `pieces` rolled pieces of gear (besides its counter record).
void FillBag(int pieces) {
  Item_Manager& items = *sRoot_InitRoot::instance->item_Manager;
  auto& bag = *items.Player_itemList;
  for (auto it = bag.begin(); it != bag.end();) it = it->first == 0 ? std::next(it) : bag.erase(it);
  for (int i = 0; i < pieces; ++i) {
    auto record = std::make_shared<Item_Data>();
    record->item_basedata = items.GetItemBaseData(101000 + i % 3);
    record->overNum = 1;
    record->serialid = 1000 + i;
    record->list_RandomAtt_Data = std::make_shared<Item_RndAttMap>();
    items.item_attribute->Get_IiemAttribute(record);
    items.item_RndAttribute->Rnd_ItemAttData(record);
    items.item_attribute->Get_IiemAttributeScore(record);
    bag[record->serialid] = record;
  }
  sRoot_SaveManager::instance->cDataSave->Dic_PlayerItem = items.Player_itemList;
}

void BM_SaveWrite(benchmark::State& state) {
  bench::BenchGame game("bench_save", false);
  FillBag(static_cast<int>(state.range(0)));
  sRoot_SaveManager& save = *sRoot_SaveManager::instance;
  for (auto _ : state) save.Save();
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(save.Store().File()));
}
BENCHMARK(BM_SaveWrite)->Arg(6)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_SaveLoad(benchmark::State& state) {
  bench::BenchGame game("bench_save", false);
  FillBag(static_cast<int>(state.range(0)));
  sRoot_SaveManager& save = *sRoot_SaveManager::instance;
  save.Save();
  for (auto _ : state) {
    // A service of its own reads the file again into a new record, as a start does.
    sRoot_SaveManager fresh;
    fresh.cDataSave = std::make_shared<Save_Data>();
    fresh.Load();
    benchmark::DoNotOptimize(fresh.cDataSave->Dic_PlayerItem);
  }
}
BENCHMARK(BM_SaveLoad)->Arg(6)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// From a clean engine to the login screen on the first frame (a new save).
void BM_BootToLogin(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  const TempFolder boot("bench_boot");
  const std::filesystem::path& folder = boot.Path();
  platform::Paths::SetDataFolder(folder);
  platform::Clock::SetCurrent(
      std::make_shared<platform::FakeClock>(platform::DateTime::FromParts(2026, 12, 23, 10, 0, 0)));
  bool shown = false;
  for (auto _ : state) {
    state.PauseTiming();
    platform::Engine::Reset();
    std::filesystem::remove_all(folder);
    platform::SharedRandom::InitState(7);
    state.ResumeTiming();
    GameBoot::Start();
    platform::Engine::Frame(0.0);
    shown = platform::Node::FindInScene("//Panel_Login") != nullptr;
  }
  if (!shown) state.SkipWithError("no login screen");
  platform::Engine::Reset();
  platform::Paths::SetDataFolder({});
  platform::Clock::SetCurrent(nullptr);
}
BENCHMARK(BM_BootToLogin)->Unit(benchmark::kMillisecond);

// One battle card template built into the booted game's scene.
void BM_BuildCard(benchmark::State& state) {
  bench::BenchGame game("bench_save", false);
  platform::Node* parent = platform::Node::Create("Cards");
  for (auto _ : state) {
    platform::Node* card = platform::Templates::Instantiate("Prefabs/UI/CardCell", parent);
    benchmark::DoNotOptimize(card);
    state.PauseTiming();
    platform::Destroy(card);
    platform::Engine::ReleaseDestroyed();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildCard)->Unit(benchmark::kMicrosecond);

}  // namespace
