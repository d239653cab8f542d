#pragma once
// A clean engine, no resource overrides and a log capture for each test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"

class PlatformTest : public testing::Test {
 protected:
  PlatformTest() {
    platform::Engine::Reset();
    platform::Resources::ClearOverrides();
  }
  ~PlatformTest() override {
    platform::Engine::Reset();
    platform::Resources::ClearOverrides();
  }
  platform::Node* Root() { return platform::Engine::Root(); }

  platform::LogCapture log;
};

// Writes every hook it sees to a shared journal as "<node>.<Hook>".
class HookProbe : public platform::Behaviour {
 public:
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationQuit() override { Note("OnApplicationQuit"); }

 private:
  void Note(const char* hook) { Journal().push_back(node()->Name() + "." + hook); }
};
