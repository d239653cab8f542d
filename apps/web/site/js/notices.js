// What the player is told about where the game lives: storage that is missing
// or fails (in plain words, once each, with Export offered), and the game
// playing in another tab of this browser (with "Play here").
import { api, bound } from "./bridge.js";
import { hook } from "./hook.js";
import { settle, wake } from "./loop.js";

const byId = (id) => document.getElementById(id);

const EXPORT_HINT = " Export a copy of your save to be safe.";
const STORAGE_TEXTS = {
  noStore: "This browser won't keep the game's files here (private browsing, or site storage turned off). " +
    "Your progress is kept in a small store the browser may clear at any time, and settings, statistics " +
    "and backups are lost when you close the page." + EXPORT_HINT,
  nothingKept: "This browser keeps nothing for this game here (private browsing, or site storage turned off): " +
    "your progress will be lost when you close the page. Export a copy of your save to keep it.",
  full: "This browser's storage for the game is full, so your latest progress could not be kept. " +
    "Free some space on your phone." + EXPORT_HINT,
  storeFailed: "This browser could not store your latest progress." + EXPORT_HINT,
  journal: "This browser's storage is full, so the game's quick safety copy could not be written: if the page " +
    "closes suddenly, the last moments of play may be lost." + EXPORT_HINT,
};

const told = new Set();

// Tells the player once per kind of trouble.
export function tellStorage(kind) {
  if (told.has(kind) || !STORAGE_TEXTS[kind]) return;
  told.add(kind);
  hook.storageNotices = [...(hook.storageNotices || []), kind];
  byId("notice-text").textContent = STORAGE_TEXTS[kind];
  byId("notice").style.display = "flex";
}

function closeNotice() {
  byId("notice").style.display = "none";
  settle(3);
  wake();
}

// ---------------------------------------------------------------- other tab
let onPlayHere = null;

// The game plays in another tab: this page shows only the notice.
export function showElsewhere(playHere) {
  onPlayHere = playHere;
  // "taken" stays: this tab played until another took over.
  if (hook.tab !== "taken") hook.tab = "elsewhere";
  byId("splash").style.display = "none";
  byId("elsewhere").style.display = "flex";
}

export function bindNotices() {
  byId("notice-ok").addEventListener("click", closeNotice);
  byId("notice-export").addEventListener("click", () => {
    closeNotice();
    // The game offers the file; the save dialog shows it on the next frame.
    if (bound()) api.exportSave();
    settle(3);
    wake();
  });
  byId("elsewhere-play").addEventListener("click", () => { if (onPlayHere) onPlayHere(); });
}
