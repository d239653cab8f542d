// The game in a browser page. The page's script (site/js/) loads the save
// folder from browser storage, then calls game_start until it returns 0 (a
// step of the start each call); from then on it calls game_frame once per
// animation frame and draws the render list it returns.
//
// Nothing is written before the save folder has been loaded: the game itself
// only starts in game_start.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "WebBridge.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/FileExchange.h"
#include "platform/Log.h"
#include "platform/Motion.h"
#include "platform/PointerInput.h"
#include "platform/Resources.h"
#include "platform/SaveStore.h"
#include "platform/Semantics.h"
#include "platform/Screen.h"

namespace {

constexpr double kMaxFrameSeconds = 2.0;
std::string frameOut;
std::string scratch;

}  // namespace

extern "C" {

// Before the start, one step of its work a call (a configuration table
// parsed, a template read), so the page can hand the main thread back in
// between; 0 once nothing is left to do ahead.
EMSCRIPTEN_KEEPALIVE int game_prepare() {
  platform::Resources::SetRoot("/resources");
  return WebBridge::PrepareStep() ? 1 : 0;
}

// The start, one step a call; 1 while steps are left. The page hands the main
// thread back between calls and treats the game as started (input, frames,
// page hidden) only once this returned 0.
EMSCRIPTEN_KEEPALIVE int game_start() {
  static bool begun = false;
  if (!begun) {
    begun = true;
    platform::Resources::SetRoot("/resources");
    // The browser console shows info lines too: analytics events are logged there.
    platform::Log::SetConsoleLevel(platform::LogLevel::Info);
    // Every finished save write is copied to browser storage by the page.
    platform::SaveStore::SetWriteListener([](const std::filesystem::path& file) {
      // The save itself is journalled; the small files beside it only stored.
      if (file.filename() == "SaveData.json") EM_ASM({ if (Module.onSaveWritten) Module.onSaveWritten(); });
      else EM_ASM({ if (Module.onSideFileWritten) Module.onSideFileWritten(); });
    });
    // The page sleeps between due times (up to the next wake-up of a routine),
    // so one frame may cover a second or two of visible time. Hidden time never
    // reaches a frame: the page stops its loop while hidden.
    platform::Engine::SetMaxFrameSeconds(kMaxFrameSeconds);
  }
  return WebBridge::StartStep() ? 1 : 0;
}

// The share of the start's work done (0..1), for the splash's bar.
EMSCRIPTEN_KEEPALIVE double game_start_share() { return WebBridge::StartShare(); }

// One frame of dtSeconds (clamped by the page and again here).
EMSCRIPTEN_KEEPALIVE const char* game_frame(double dtSeconds) {
  frameOut = WebBridge::Frame(std::clamp(dtSeconds, 0.0, kMaxFrameSeconds));
  return frameOut.c_str();
}

// Seconds the page may sleep before the next frame is due: 0 while anything
// moves, negative when only input can change the screen.
EMSCRIPTEN_KEEPALIVE double game_next_due() { return WebBridge::Started() ? platform::Engine::SecondsUntilDue() : 0.0; }

// kind: 0 press, 1 move, 2 release; position in canvas units (centre origin, y up).
EMSCRIPTEN_KEEPALIVE void game_pointer(int kind, float x, float y) {
  if (!WebBridge::Started()) return;
  auto& input = platform::PointerInput::Current();
  const platform::Vec2 at{x, y};
  if (kind == 0) input.Press(at);
  else if (kind == 1) input.Move(at);
  else input.Release(at);
}

// The page's shape: the canvas height in reference units for the 1080 wide
// canvas, and the safe insets (notch, home bar) in the same units. The page
// may call this before game_start.
EMSCRIPTEN_KEEPALIVE void game_resize(float refHeight, float safeTop, float safeBottom) {
  platform::Screen::Set(refHeight, safeTop, safeBottom);
}

// The browser's reduced-motion preference (1 = reduce): told before
// game_start (the default of the setting) and whenever it changes.
EMSCRIPTEN_KEEPALIVE void game_reduced_motion(int reduced) { platform::Motion::SetSystemPreference(reduced != 0); }

// Sounds asked for since the last call, as JSON.
EMSCRIPTEN_KEEPALIVE const char* game_take_sounds() {
  scratch = WebBridge::TakeSoundsJson();
  return scratch.c_str();
}

// The game's own quit handler (tools and tests; a page never knows it ends
// for good, so the page calls game_hidden instead).
EMSCRIPTEN_KEEPALIVE void game_quit() { WebBridge::Quit(); }

// The page was hidden, is closing or is frozen: phones end such pages without
// a quit, so the record is written now with the logout stamp of this moment.
EMSCRIPTEN_KEEPALIVE void game_hidden() { WebBridge::PageHidden(); }

// The page is shown again without having been ended: the time it was hidden
// is paid as time away.
EMSCRIPTEN_KEEPALIVE void game_shown() { WebBridge::PageShown(); }

// The save text a write would make now, when something is waiting for the
// next periodic write; "" when nothing is.
EMSCRIPTEN_KEEPALIVE const char* game_pending_save_text() {
  scratch = WebBridge::PendingSaveText();
  return scratch.c_str();
}

// A purchase waiting for the player's answer, as JSON (empty when none).
EMSCRIPTEN_KEEPALIVE const char* game_purchase_pending() {
  scratch = WebBridge::PendingPurchaseJson();
  return scratch.c_str();
}

EMSCRIPTEN_KEEPALIVE void game_purchase_answer(int confirmed) {
  WebBridge::AnswerPurchase(confirmed != 0);
}

// Test hook: what a node looks like, by path from the scene root.
EMSCRIPTEN_KEEPALIVE const char* game_query(const char* path) {
  scratch = WebBridge::QueryJson(path ? path : "");
  return scratch.c_str();
}

// A file the game offers or asks for, as JSON (empty when none); taken once.
EMSCRIPTEN_KEEPALIVE const char* game_file_request() {
  scratch.clear();
  if (const auto request = platform::FileExchange::Take()) {
    nlohmann::json j = nlohmann::json::object();
    j["kind"] = request->kind == platform::FileRequest::Kind::Offer ? "offer" : "ask";
    j["name"] = request->fileName;
    j["text"] = request->text;
    j["title"] = request->title;
    scratch = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  return scratch.c_str();
}

// The text of the file (or pasted text) the player chose; the game's answer
// for the player, or "" when nothing asked. The page passes a file's text on
// the heap (_malloc + stringToUTF8), never on the stack: a file of any size
// is only read here, and the page refuses one over the limit first.
EMSCRIPTEN_KEEPALIVE const char* game_file_deliver(const char* text) {
  scratch = platform::FileExchange::Deliver(text ? text : "").value_or("");
  return scratch.c_str();
}

EMSCRIPTEN_KEEPALIVE void game_file_cancel() { platform::FileExchange::Cancel(); }

// The semantic layer the page mirrors in real elements, as JSON.
EMSCRIPTEN_KEEPALIVE const char* game_semantics() {
  scratch = WebBridge::SemanticsJson();
  return scratch.c_str();
}

// Sentences for the page's live region, as a JSON array; taken once.
EMSCRIPTEN_KEEPALIVE const char* game_take_announcements() {
  scratch = WebBridge::TakeAnnouncementsJson();
  return scratch.c_str();
}

// A control of the semantic layer used from the keyboard or a screen
// reader: a tap at its centre, routed like a finger's. 1 when it was sent.
EMSCRIPTEN_KEEPALIVE int game_activate(double id) {
  return WebBridge::Started() && platform::Semantics::Activate(static_cast<std::uint64_t>(id)) ? 1 : 0;
}

// The keyboard moved onto a control (0: off the game): it is scrolled into
// view and gets the focus ring.
EMSCRIPTEN_KEEPALIVE void game_focus(double id) {
  if (!WebBridge::Started()) return;
  const auto node = static_cast<std::uint64_t>(id);
  platform::Semantics::SetFocus(node);
  if (node) platform::Semantics::Reveal(node);
}

EMSCRIPTEN_KEEPALIVE int game_ready() { return WebBridge::Ready() ? 1 : 0; }

// Another tab of the same browser plays now: nothing of this run is written
// or journalled any more (the page wrote it with game_hidden first).
EMSCRIPTEN_KEEPALIVE void game_close_writes() { WebBridge::CloseWrites(); }

// Offers the current save as an export (the page's storage notice offers it).
EMSCRIPTEN_KEEPALIVE void game_export() { WebBridge::Export(); }

// 1 once the save holds progress worth asking the browser to keep.
EMSCRIPTEN_KEEPALIVE int game_has_progress() { return WebBridge::HasProgress() ? 1 : 0; }

// The phone's back gesture (and any "close what is on top" key): 1 when the
// top panel closed the way its X closes it, 0 when nothing closable is open
// (the page then lets the browser's own back go) or the X refused.
EMSCRIPTEN_KEEPALIVE int game_back() { return WebBridge::Back() ? 1 : 0; }

// Seconds until presses route again after a popup opened or closed (0 when
// they do): the test hook tells touch drivers when the screen takes a tap.
EMSCRIPTEN_KEEPALIVE double game_input_held() { return WebBridge::Started() ? platform::EventSystem::Current().HeldSeconds() : 0.0; }

// Open panels back can close; the page keeps one history entry each.
EMSCRIPTEN_KEEPALIVE int game_back_depth() { return WebBridge::BackDepth(); }

}  // extern "C"

int main() {
  // The page mounts the save folder and calls game_start once it is loaded.
  EM_ASM({ if (Module.onRuntimeReady) Module.onRuntimeReady(); });
  return 0;
}
