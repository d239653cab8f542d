// The page's life: every way a page ends starts with one of hidden (a phone
// may kill it from there), pagehide (closed, navigated, or put in the
// back-forward cache) or freeze. Each writes the record now, with the logout
// stamp of this moment, into the journal at once and into browser storage as
// fast as it goes. Shown again, the game pays the hidden time as time away.
import { resumeAudio } from "./audio.js";
import { api } from "./bridge.js";
import { hook } from "./hook.js";
import { isPaused, isStopped, pause, resume, settle, stop, wake } from "./loop.js";
import { syncSaves, whenStored } from "./saves.js";

function pageEnds() {
  if (isPaused() || isStopped()) return;
  pause();
  api.hidden();
  syncSaves();
}

function pageBack() {
  if (!isPaused() || isStopped() || document.visibilityState === "hidden") return;
  resume();
  api.shown();
  resumeAudio();
  settle(2);
  wake();
}

export function bindLifecycle() {
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") pageEnds();
    else pageBack();
  });
  window.addEventListener("pagehide", pageEnds);
  window.addEventListener("pageshow", (e) => { if (e.persisted) pageBack(); });
  document.addEventListener("freeze", pageEnds);
  document.addEventListener("resume", pageBack);
}

// Another tab takes the game over: this one writes the record now (as a page
// that ends does), then never writes, journals or pays again; `done` once
// browser storage has the last write.
export function stopPlaying(started, done) {
  hook.writesClosed = true;
  if (!started) { done(); return; }
  const wasPaused = isPaused();
  stop();
  if (!wasPaused) api.hidden();
  api.closeWrites();
  syncSaves();
  whenStored(done);
}
