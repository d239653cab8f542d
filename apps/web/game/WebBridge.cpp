/*
 * Runs the game's start in small steps for a caller that wants control back in between, then runs
 * frames and turns the game's state into JSON or plain text. The file-wide boot state moves from
 * NotBegun through Steps and FirstFrame to Started, and StartStep() is what moves it on.
 * PrepareStep() does its work only before that, and StartShare() combines the progress of both
 * into one figure. Frames, saves, queries and the back gesture test Started() first and answer
 * empty, false or nothing until then. A restart of the game inside Frame() leaves the state at
 * Started.
 */
#include "WebBridge.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameBoot.h"
#include "core/sRoot_ConfigManger.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Templates.h"
#include "platform/Engine.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Purchasing.h"
#include "platform/RenderList.h"
#include "platform/SceneDriver.h"
#include "platform/Semantics.h"
#include "core/sRoot_InitRoot.h"
#include "rewards/Idle_Manager.h"
#include "save/Save_Transfer.h"
#include "save/sRoot_SaveManager.h"
#include "ui/UI_Manager.h"

namespace {

// The states are passed through in this order, one way; only ResetForTests() goes back to
// NotBegun.
enum class Boot { NotBegun, Steps, FirstFrame, Started };
Boot boot = Boot::NotBegun;

// The work ahead of the start: the tables, then the panels' templates (the
// login tap builds them all).
struct Ahead {
  // Set by the first PrepareStep(), so the components are registered and the folders listed once,
  // however many steps follow.
  bool listed = false;
  std::vector<std::string> templates;
  // Tables plus templates, counted once at listing. It stays fixed while the templates list
  // shrinks, because StartShare() divides by it.
  int total = 0;
  int templatesDone = 0;
};
Ahead& ahead() {
  static Ahead a;
  return a;
}

}  // namespace

bool WebBridge::PrepareStep() {
  Ahead& a = ahead();
  // Once StartStep() has been called, whatever is left of the work ahead is dropped here, and the
  // caller is told that nothing remains.
  if (boot != Boot::NotBegun) return false;
  if (!a.listed) {
    a.listed = true;
    GameBoot::RegisterComponents();
    for (const std::string& name : platform::Resources::ListFolder("Prefabs/UI"))
      a.templates.push_back("Prefabs/UI/" + name);
    a.total = static_cast<int>(platform::Resources::ListFolder("Config/csv").size() + a.templates.size());
  }
  // Tables come first: no template is touched while this returns true. The call that finds no
  // table left goes straight on to a template.
  if (sRoot_ConfigManger::Prepare_NextTable()) return true;
  if (a.templates.empty()) return false;
  // Names are taken from the end of the list, so removing one moves no others. The last template
  // still returns true; the call after it finds the list empty and returns false.
  platform::Templates::Prepare(a.templates.back());
  a.templates.pop_back();
  ++a.templatesDone;
  return true;
}

bool WebBridge::StartStep() {
  switch (boot) {
    case Boot::NotBegun:
      boot = Boot::Steps;
      // A failed load is logged and does not stop the sequence: the next calls still go through
      // Steps and FirstFrame.
      if (!GameBoot::Begin()) platform::Log::Error("web: the first scene did not load");
      return true;
    case Boot::Steps:
      // Even when the root has no step left this call returns true, because the first frame is
      // still to come.
      if (!GameBoot::Step()) boot = Boot::FirstFrame;
      return true;
    case Boot::FirstFrame:
      // Zero seconds, so the first frame moves no game time on. The state changes only after it
      // returns, so Started() is still false while it runs.
      platform::Engine::Frame(0.0);
      boot = Boot::Started;
      return false;
    case Boot::Started:
      break;
  }
  return false;
}

bool WebBridge::Started() { return boot == Boot::Started; }

// With 4 tables, 6 templates and 3 root steps the whole is 10 + 2 + 3 = 15. All tables and 2
// templates done gives 6/15 = 0.4; one root step done gives (10 + 2)/15 = 0.8; before the first
// frame it is 14/15, and then 1. If PrepareStep() was never called, its part counts as 0 of 0.
double WebBridge::StartShare() {
  const Ahead& a = ahead();
  // Begin, the root's steps and the first frame.
  const int startTotal = 2 + GameBoot::StepsTotal();
  int startDone = 0;
  if (boot == Boot::Steps) startDone = 1 + GameBoot::StepsDone();
  else if (boot == Boot::FirstFrame) startDone = startTotal - 1;
  else if (boot == Boot::Started) startDone = startTotal;
  // Each table and template counts one, a table being read its share; once
  // the start has begun, the work ahead of it is all done.
  const double aheadDone = boot != Boot::NotBegun ? a.total
                                                  : std::min<double>(a.total, sRoot_ConfigManger::Prepare_Progress() + a.templatesDone);
  const int total = a.total + startTotal;
  return total > 0 ? std::min(1.0, (aheadDone + startDone) / total) : 0.0;
}

void WebBridge::ResetForTests() {
  boot = Boot::NotBegun;
  ahead() = Ahead{};
}

std::string WebBridge::Frame(double dtSeconds) {
  if (!Started()) return "[]";
  platform::Engine::Frame(dtSeconds);
  // An import or a restore replaced the save: the game starts again on it.
  if (GameBoot::Restart_Requested()) {
    // This happens after the engine's frame has returned, because the restart resets the engine.
    // The extra frame of zero seconds makes the list returned below show the new game, not the old
    // one.
    GameBoot::Restart();
    platform::Engine::Frame(0.0);
  }
  return RenderJson();
}

void WebBridge::Quit() {
  if (Started()) platform::Engine::Quit();
}

std::string WebBridge::RenderJson() {
  // A panel shown during the frame is drawn where its anchors put it, not
  // where its template had it.
  platform::Layout::Apply(platform::Engine::Root());
  // Static, so the storage is kept from one frame to the next instead of being allocated anew.
  static std::vector<platform::DrawCommand> commands;
  platform::RenderList::BuildInto(commands);
  // The keyboard's place: a ring around the focused control, over everything.
  if (const platform::Node* focused = platform::Semantics::Focused()) {
    const platform::SceneDriver::Rect r = platform::SceneDriver::WorldRect(focused);
    // Two outlines are added, a dark one and then a light one, so that the ring stands out on both
    // light and dark art. Each grows by its amount on every side: a control of 100 by 60 gets
    // rings of 128 by 88 and 116 by 76.
    for (const auto& [grow, colour] : {std::pair{14.0f, platform::Color{0.05f, 0.04f, 0.07f, 1.0f}},
                                       std::pair{8.0f, platform::Color{1.0f, 0.96f, 0.86f, 1.0f}}}) {
      platform::DrawCommand ring;
      ring.kind = platform::DrawKind::Rect;
      ring.x = (r.left + r.right) / 2;
      ring.y = (r.bottom + r.top) / 2;
      ring.w = r.Width() + grow * 2;
      ring.h = r.Height() + grow * 2;
      // Alpha 0 leaves the inside clear, so only the border covers the control.
      ring.fill = platform::Color{0.0f, 0.0f, 0.0f, 0.0f};
      ring.cornerRadius = 28.0f;
      ring.borderWidth = 6.0f;
      ring.borderColor = colour;
      commands.push_back(std::move(ring));
    }
  }
  return platform::RenderList::ToJson(commands);
}

std::string WebBridge::SemanticsJson() {
  return Started() ? platform::Semantics::SnapshotJson() : std::string("{\"items\":[],\"focus\":0}");
}

std::string WebBridge::TakeAnnouncementsJson() {
  if (!Started()) return "[]";
  nlohmann::json out = platform::Semantics::TakeAnnouncements();
  // The default dump throws on text that is not valid UTF-8. The replace handler puts the
  // replacement character there instead, so one bad label cannot lose all the sentences.
  return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string WebBridge::TakeSoundsJson() {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& request : platform::Audio::TakeRequests()) out.push_back(request.ToJson());
  return out.dump();
}

void WebBridge::PageHidden() {
  if (!Started()) return;
  // The idle manager has the first claim; the plain save runs only when the root or its idle
  // manager does not exist, so one call never does both.
  if (sRoot_InitRoot::instance && sRoot_InitRoot::instance->idle_Manager)
    sRoot_InitRoot::instance->idle_Manager->Page_Hidden();
  else if (sRoot_SaveManager::instance)
    sRoot_SaveManager::instance->Save_Now();
}

std::string WebBridge::PendingSaveText() {
  sRoot_SaveManager* save = sRoot_SaveManager::instance;
  if (!Started()) return "";
  // A closed save (an import or a restore replaced it) must not be journalled
  // over the file that replaced it.
  if (!save || save->WritesClosed() || save->SaveRequest <= 0 || save->SaveMode != 0) return "";
  return save->Save_Text();
}

void WebBridge::PageShown() {
  if (!Started()) return;
  if (sRoot_InitRoot::instance && sRoot_InitRoot::instance->idle_Manager)
    sRoot_InitRoot::instance->idle_Manager->Page_Shown();
}

std::string WebBridge::PendingPurchaseJson() {
  const auto pending = platform::Purchasing::Pending();
  // The empty string is not JSON, so a caller has to test for it before parsing.
  if (!pending) return "";
  nlohmann::json out;
  out["id"] = pending->id;
  out["title"] = pending->title;
  out["price"] = pending->price;
  out["description"] = pending->description;
  return out.dump();
}

void WebBridge::AnswerPurchase(bool confirmed) { platform::Purchasing::Answer(confirmed); }

std::string WebBridge::QueryJson(std::string_view path) {
  // A half-built scene is not shown to anyone: before the start nothing exists.
  const platform::SceneDriver::Info info =
      Started() ? platform::SceneDriver::Query(path) : platform::SceneDriver::Info{};
  nlohmann::json out;
  out["exists"] = info.exists;
  // For a path that finds nothing, "exists" is the only key, so a reader must test it before using
  // the others.
  if (!info.exists) return out.dump();
  out["active"] = info.active;
  out["x"] = info.centre.x;
  out["y"] = info.centre.y;
  out["w"] = info.size.x;
  out["h"] = info.size.y;
  if (info.text) out["text"] = *info.text;
  else out["text"] = nullptr;
  out["children"] = info.children;
  // The three text keys appear only for a font size above zero, while "text" is always there and
  // null without a label.
  if (info.fontSize > 0.0f) {
    out["fontSize"] = info.fontSize;
    out["fit"] = info.fit;
    out["alignment"] = info.alignment;
  }
  out["sprite"] = info.sprite;
  // A negative radius means no frame; a radius of 0 is still written out.
  if (info.frameRadius >= 0.0f) out["frame"] = {{"radius", info.frameRadius}, {"border", info.frameBorder}};
  if (info.clip)
    out["clip"] = {{"left", info.clip->left}, {"bottom", info.clip->bottom}, {"right", info.clip->right},
                   {"top", info.clip->top}};
  return out.dump();
}

bool WebBridge::Ready() {
  // The test asks for more than one frame, so the frame that ends StartStep() is not enough by
  // itself.
  return Started() && platform::Engine::Root()->Find("Canvas") != nullptr && platform::Engine::FrameCount() > 1;
}

void WebBridge::CloseWrites() {
  // Export() and PendingSaveText() both ask WritesClosed(), so closing here silences them too.
  if (Started() && sRoot_SaveManager::instance) sRoot_SaveManager::instance->Close_Writes();
}

void WebBridge::Export() {
  if (Started() && sRoot_SaveManager::instance && !sRoot_SaveManager::instance->WritesClosed()) Save_Transfer::Export();
}

bool WebBridge::HasProgress() {
  const sRoot_SaveManager* save = sRoot_SaveManager::instance;
  if (!Started() || !save || !save->cDataSave) return false;
  // A newly made save supplies the starting values, so they are not repeated here. Going above
  // either one counts as progress; equal values do not.
  const Save_Data fresh;
  return save->cDataSave->MaxDungeon > fresh.MaxDungeon || save->cDataSave->PlayerLevel > fresh.PlayerLevel;
}

bool WebBridge::Back() {
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  // The tests run from left to right, so the manager is called only once the game has started and
  // both pointers are set.
  return Started() && root && root->ui_manager && root->ui_manager->Back();
}

int WebBridge::BackDepth() {
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  return Started() && root && root->ui_manager ? root->ui_manager->Back_Depth() : 0;
}
