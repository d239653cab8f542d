#pragma once
// What the page's script needs of the game, as plain strings, so the export
// functions in main.cpp stay one line each.
#include <string>
#include <string_view>

class WebBridge {
 public:
  // The work ahead of the start, a step per call (a configuration table
  // parsed, a panel template read): true while steps are left.
  static bool PrepareStep();
  // The start, a step per call: the first loads the scene, each next one runs
  // one step of the root's start, the last the first frame. True while steps
  // are left. Until the last has run the game counts as not started: every
  // call below that acts on the running game does nothing (or reads empty),
  // as before the start, so nothing sees or writes a half-built game.
  static bool StartStep();
  static bool Started();
  // The share (0..1) of the work ahead of and in the start done, by steps.
  static double StartShare();
  // Back to before the start (tests of the bridge; the engine is reset apart).
  static void ResetForTests();

  // One frame of dtSeconds and an asked-for restart; the render list.
  static std::string Frame(double dtSeconds);
  // The game's own quit handler (tools and tests).
  static void Quit();
  static std::string RenderJson();
  static std::string TakeSoundsJson();
  // The page is hidden, closing or frozen: the record is written now.
  static void PageHidden();
  // The page is shown again after being hidden (not killed).
  static void PageShown();
  // The save file's text as a write would make it now, when a save was asked
  // for since the last write; "" otherwise (nothing new to journal).
  static std::string PendingSaveText();
  static std::string PendingPurchaseJson();
  static void AnswerPurchase(bool confirmed);
  // A path from the scene root, or "//Name/below" for the first active node
  // of that name anywhere and a path under it.
  // {"exists":bool,"active":bool,"x","y","w","h" (world, canvas units),"text":label text or null,
  //  "children":[names of the children that are active themselves]}
  static std::string QueryJson(std::string_view path);
  // The semantic layer (platform::Semantics::SnapshotJson).
  static std::string SemanticsJson();
  // Sentences for the live region since the last call, as a JSON array.
  static std::string TakeAnnouncementsJson();
  // The phone's back gesture: the top panel closes as its X would. False
  // when nothing closable is open (the browser's own back applies) or its
  // close button refused.
  static bool Back();
  // How many open panels back can still close: the page keeps one history
  // entry for each.
  static int BackDepth();
  // The scene is up and a frame has been drawn.
  static bool Ready();
  // No more writes from this run: another tab took the game over.
  static void CloseWrites();
  // The current save offered as an export file.
  static void Export();
  // Past the first layer or level: progress the browser should keep.
  static bool HasProgress();
};
