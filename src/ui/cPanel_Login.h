#pragma once
// The first screen: the game's title, its version and the button that builds
// every other panel and logs the player in (offline award included).
#include "platform/NodeRef.h"
#include "ui/IPanel.h"

class cPanel_Login : public IPanel {
 public:
  platform::NodeRef verText;

  // The base creation step, then the entry.
  void OnCreate() override;
  // The base entry; wires the start button and writes the version.
  void OnEner() override;
  // Builds the main panels (the login panel hides), then logs in once.
  void Button_OpenMainPanel();

  // The app's version text: the package's version, handed in by the build.
  static constexpr const char* AppVersion = GAME_VERSION;

 private:
  bool loggedIn_ = false;
};
