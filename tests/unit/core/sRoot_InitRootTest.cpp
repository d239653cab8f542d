/*
 * Starts the game root on a bare engine with a temporary data folder and checks what exists
 * straight afterwards: the services on its node in their order, the new save record and the money.
 * Further tests cover a second root, saving on quit, analytics that answer a frame later, and idle
 * gold paid by the game clock. Engine, paths and resources are global, so the fixture prepares
 * them before a root is started and puts them back after each test.
 */
#include "core/sRoot_InitRoot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/sRoot_ConfigManger.h"
#include "core/sRoot_LanguageConfig.h"
#include "platform/Analytics.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "save/Money.h"
#include "save/sRoot_SaveManager.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class RootFixture : public testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    platform::Paths::SetDataFolder(folder);
    platform::Resources::Override("Config/xml/Config", "<ROOT><title>x</title></ROOT>");
  }
  void TearDown() override {
    platform::Engine::Reset();
    platform::Resources::ClearOverrides();
    platform::Paths::SetDataFolder({});
  }

  // Adding the component is what starts the game: the tests read the services right after this
  // returns, with no frame run. Overrides therefore have to be set before the call.
  sRoot_InitRoot* StartRoot(const char* name) {
    platform::Node* node = platform::Node::Create(name, platform::Engine::Root());
    return node->AddComponent<sRoot_InitRoot>();
  }

  // Gives the position of the first component that is a T or derives from it, or -1 if the node
  // has none.
  template <class T>
  static int IndexOn(const platform::Node* node) {
    const auto& components = node->Components();
    for (std::size_t i = 0; i < components.size(); ++i)
      if (dynamic_cast<T*>(components[i].get())) return static_cast<int>(i);
    return -1;
  }

  // Members are initialised in the order they are declared, so temp has to stay above folder,
  // which is built from its path. The test's name keeps the folders of different tests apart.
  TempFolder temp{std::string("root_test_") + testing::UnitTest::GetInstance()->current_test_info()->name()};
  const fs::path folder = temp.Path() / "data";  // made by the first save
};

TEST_F(RootFixture, StartUpAttachesTheServicesInOrderBeforeAnyManager) {
  sRoot_InitRoot* root = StartRoot("GameRoot");
  ASSERT_EQ(sRoot_InitRoot::instance, root);
  platform::Node* node = root->node();
  // Each service publishes itself and lives on the root's node, in this order.
  ASSERT_TRUE(sRoot_ConfigManger::instance && sRoot_SaveManager::instance && sRoot_LanguageConfig::instance);
  EXPECT_EQ(sRoot_ConfigManger::instance->node(), node);
  EXPECT_EQ(sRoot_SaveManager::instance->node(), node);
  EXPECT_EQ(sRoot_LanguageConfig::instance->node(), node);
  // A missing component would give -1 and count as earlier; the node checks above catch that case.
  EXPECT_LT(IndexOn<sRoot_ConfigManger>(node), IndexOn<sRoot_SaveManager>(node));
  EXPECT_LT(IndexOn<sRoot_SaveManager>(node), IndexOn<sRoot_LanguageConfig>(node));
  // The language data was read, a fresh install wrote its new record, and the money exists.
  EXPECT_EQ(sRoot_ConfigManger::GetValue("title"), "x");
  EXPECT_TRUE(fs::exists(folder / "SaveData.json"));
  ASSERT_TRUE(sRoot_InitRoot::money);
  EXPECT_EQ(sRoot_InitRoot::money->GetGold(), 100000);
  EXPECT_TRUE(root->randomcontroller);
}

TEST_F(RootFixture, ASecondRootDestroysItsNodeAndBuildsNothing) {
  sRoot_InitRoot* first = StartRoot("GameRoot");
  sRoot_SaveManager* save = sRoot_SaveManager::instance;
  const auto money = sRoot_InitRoot::money;
  // The second root's node still exists here and can be inspected; it is gone after the next
  // frame. From then on the pointer must not be used, which is why the last checks search by name.
  platform::Node* second = StartRoot("GameRoot2")->node();
  EXPECT_EQ(sRoot_InitRoot::instance, first);
  EXPECT_EQ(sRoot_SaveManager::instance, save);
  EXPECT_EQ(sRoot_InitRoot::money, money);
  EXPECT_EQ(second->GetComponent<sRoot_SaveManager>(), nullptr);
  EXPECT_EQ(second->GetComponent<sRoot_ConfigManger>(), nullptr);
  platform::Engine::Frame(0.01);
  EXPECT_EQ(platform::Engine::Root()->Find("GameRoot2"), nullptr);
  EXPECT_NE(platform::Engine::Root()->Find("GameRoot"), nullptr);
}

TEST_F(RootFixture, QuitWritesTheRecordThroughTheSaveService) {
  StartRoot("GameRoot");
  sRoot_SaveManager::instance->cDataSave->GemNum = 4321;
  platform::Engine::Quit();
  platform::Engine::Reset();
  // A new store opened on the file shows that the value reached the disk, not just the record in
  // memory.
  platform::SaveStore store(folder / "SaveData.json");
  EXPECT_EQ(store.LoadInt("GemNum"), 4321);
}

TEST_F(RootFixture, AnalyticsStartsWithoutHoldingUpStartUp) {
  StartRoot("GameRoot");
  EXPECT_FALSE(platform::Analytics::Initialised());  // answered on a later frame
  platform::Engine::Frame(0.02);
  EXPECT_TRUE(platform::Analytics::Initialised());

  // The first root has to go before another is started, or the new one would count as a second
  // root and build nothing.
  platform::Engine::Reset();
  platform::Analytics::SetDependencyStatus(platform::DependencyStatus::UnavailableMissing);
  platform::LogCapture log;
  StartRoot("GameRoot");
  platform::Engine::Frame(0.02);
  platform::Engine::Frame(0.02);
  EXPECT_FALSE(platform::Analytics::Initialised());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Could not resolve all analytics dependencies: 3"));
  // The status is global, so it is put back for the tests that follow.
  platform::Analytics::SetDependencyStatus(platform::DependencyStatus::Available);
}

TEST_F(RootFixture, TheGameClockPaysIdleGoldEverySecondFromStartUp) {
  // Layer 9000000 pays 60 gold a minute: one a second.
  platform::Resources::Override("Config/csv/dungeon_type",
                                "id,name,Scense,Monster0,Monster1,Monster2,Monster3,Monster4,Monster5,Monster6,"
                                "Monster7,Monster8,produce1,num1,produce2,num2,produce3,num3\r\n"
                                "9000000,L1,s,0,0,0,0,0,0,0,0,0,1,60,0,0,0,0\r\n");
  StartRoot("GameRoot");
  ASSERT_TRUE(sRoot_InitRoot::money);
  const std::int64_t start = sRoot_InitRoot::money->GetGold();
  // The clock carries fractions over: 0.9 s pays nothing, 0.9+0.2=1.1 s pays 1, and 1.1+3.0=4.1 s
  // pays 4 in all.
  platform::Engine::Advance(0.9);
  EXPECT_EQ(sRoot_InitRoot::money->GetGold(), start);
  platform::Engine::Advance(0.2);
  EXPECT_EQ(sRoot_InitRoot::money->GetGold(), start + 1);
  platform::Engine::Advance(3.0);
  EXPECT_EQ(sRoot_InitRoot::money->GetGold(), start + 4);
}

}  // namespace
