// The service worker (sw.js) makes the game play offline after the first
// visit. A new version installs beside the running one and waits: the page
// keeps playing on its own version's files, and offers the new one at a calm
// moment, right after a save with no tap for a few seconds (never mid-fight).
// Only on the player's word does the new version take over; the page then
// reloads into it, the save just written (and the journal) carrying the game.
import { hook } from "./hook.js";

const CALM_MS = 2500;         // no tap for this long: not in a fight
const CHECK_EVERY_MS = 30 * 60 * 1000;

const bar = document.getElementById("update");
let waiting = null, offered = false, accepted = false, lastTap = -1e9;
hook.update = { waiting: false, offered: false };

function offer() {
  offered = true;
  hook.update.offered = true;
  if (bar) bar.style.display = "flex";
}

// After each save: the moment to offer a waiting version, if it is calm.
export function calmMoment() {
  if (!waiting || offered) return;
  if (performance.now() - lastTap < CALM_MS) return;
  offer();
}

function accept() {
  if (!waiting) return;
  accepted = true;
  if (bar) bar.style.display = "none";
  waiting.postMessage({ type: "take-over" });
}

export function registerWorker() {
  if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
  const sw = navigator.serviceWorker;
  window.addEventListener("pointerdown", () => { lastTap = performance.now(); }, { capture: true, passive: true });
  if (bar) {
    document.getElementById("update-now").addEventListener("click", accept);
    document.getElementById("update-later").addEventListener("click", () => { bar.style.display = "none"; });
  }
  // The first version claims the page without a reload; a later one reloads
  // it, and only once the player said so.
  sw.addEventListener("controllerchange", () => { if (accepted) location.reload(); });
  sw.register("sw.js", { updateViaCache: "none" }).then((reg) => {
    const found = () => {
      if (!reg.waiting || !sw.controller) return;
      waiting = reg.waiting;
      hook.update.waiting = true;
    };
    found();
    reg.addEventListener("updatefound", () => {
      const next = reg.installing;
      if (next) next.addEventListener("statechange", () => { if (next.state === "installed") found(); });
    });
    // A game left open for hours still hears of a new version.
    setInterval(() => reg.update().catch(() => {}), CHECK_EVERY_MS);
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "visible") reg.update().catch(() => {});
    });
    hook.checkForUpdate = () => reg.update();
  }).catch(() => {});
}
