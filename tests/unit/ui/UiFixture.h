#pragma once
// A small world for the UI shell: a fresh engine, the canvas with its three
// layers and a camera, the save and text services, the toast and sound
// services and a panel manager. Taps go through the pointer input and the
// event system, one frame for the press and one for the release.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameServices.h"
#include "battle/BattleComponents.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/PointerInput.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "support/RecordingServices.h"
#include "support/ScopedViews.h"
#include "support/TestCanvas.h"
#include "support/TestWorld.h"
#include "ui/IPanel.h"
#include "ui/UI_Manager.h"
#include "ui/UiComponents.h"
#include "ui/sRoot_MsgTip.h"
#include "ui/sRoot_SoundManger.h"

// A panel that counts its calls.
class CountingPanel : public IPanel {
 public:
  int created = 0, entered = 0, exited = 0;
  void OnCreate() override { ++created; }
  void OnEner() override {
    ++entered;
    IPanel::OnEner();
  }
  void OnExit() override {
    ++exited;
    IPanel::OnExit();
  }
};

class UiTest : public TestWorld {
 protected:
  UiTest() : TestWorld("ui") {}

  void SetUp() override {
    platform::Engine::Reset();
    platform::Resources::ClearOverrides();
    platform::SharedRandom::InitState(4242u);
    RegisterUiComponents();
    RegisterBattleComponents();  // the common bar carries the first-run guide
    GameServices::Start();

    canvas = TestCanvas::Create();
    platform::Node* services = platform::Node::Create("Services");
    sound = services->AddComponent<sRoot_SoundManger>();
    msgTip = services->AddComponent<sRoot_MsgTip>();
    ui = std::make_unique<UI_Manager>();
    Frame();
    views_.Set(ISoundView::instance, &sounds);
  }

  void TearDown() override {
    views_.Clear();
    ui.reset();
    platform::Engine::Reset();
  }

  static void Frame() { platform::Engine::Frame(0.0); }
  static void Advance(double seconds) { platform::Engine::Advance(seconds); }

  static void Template(const std::string& name, const std::string& json) {
    platform::Resources::Override("Prefabs/UI/" + name, json);
  }
  // A full-screen panel template with the given children (JSON array text).
  static void PlainPanel(const std::string& name, const std::string& children = "[]") {
    Template(name, R"({"name":")" + name + R"(","size":[1080,1920],"components":[{"type":"Image"}],"children":)" +
                       children + "}");
  }

  static void PressAt(platform::Vec2 at) {
    platform::PointerInput::Current().Press(at);
    Frame();
  }
  static void ReleaseAt(platform::Vec2 at) {
    platform::PointerInput::Current().Release(at);
    Frame();
  }
  static platform::Vec2 Centre(const platform::Node* node) {
    const platform::Vec3 p = node->WorldPosition();
    return {p.x, p.y};
  }
  // Press and release at the node's centre (offset by dx, dy for the release),
  // once a screen that just changed takes presses again, as a player looks first.
  static void Tap(const platform::Node* node, float dx = 0.0f, float dy = 0.0f) {
    ASSERT_NE(node, nullptr);
    if (const double held = platform::EventSystem::Current().HeldSeconds(); held > 0.0) Advance(held);
    const platform::Vec2 at = Centre(node);
    PressAt(at);
    ReleaseAt({at.x + dx, at.y + dy});
  }

  static platform::Node* Find(const std::string& path) { return platform::Engine::Root()->Find(path); }
  static std::string TextOf(const platform::Node* node) {
    const auto* label = node ? node->GetComponent<platform::Label>() : nullptr;
    return label ? label->PlainText() : std::string("<no label>");
  }
  static bool Shown(const platform::Node* node) { return node && node->ActiveInHierarchy(); }

  platform::Node* canvas = nullptr;
  sRoot_SoundManger* sound = nullptr;
  sRoot_MsgTip* msgTip = nullptr;
  std::unique_ptr<UI_Manager> ui;
  // Only the sounds: the toasts go to the real service.
  RecordingServices sounds;

 private:
  ScopedViews views_;
};
