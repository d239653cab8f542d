// The save folder in the browser: mounted from browser storage before the game
// starts, reconciled with the journal (journal.js decides, this module does),
// journalled on every write and between writes, and copied back to browser
// storage one sync at a time. The journal is a copy of the newest save text
// with its number in localStorage, written synchronously, so a page that ends
// before browser storage took the file still keeps its last write. Storage
// that is missing or fails is told to the player (notices.js), never thrown.
import { api, runtime } from "./bridge.js";
import { hook } from "./hook.js";
import { BOARD_KEY, JOURNAL_KEY, boardToRestore, journalEntry, reconcile } from "./journal.js";
import { tellStorage } from "./notices.js";

const SAVE_DIR = "/save";
const SAVE_FILE = SAVE_DIR + "/SaveData.json";
// The sequence number of the newest write, kept beside the save in the same store.
const SEQ_FILE = SAVE_DIR + "/SaveData.json.seq";
// The card board as it was left, written by the game just before each save write.
const BOARD_FILE = SAVE_DIR + "/Board.json";

let saveSeq = 0;
let syncing = false, syncAgain = false;
let stored = [];          // called once no sync is running or queued
// False where the browser gives no IndexedDB (some private modes) or it
// fails to open: the folder then lives in memory and only the journal keeps it.
let browserStore = true;
let journalWorks = true;
let persistAsked = false;

function storageLost() {
  tellStorage(journalWorks ? "noStore" : "nothingKept");
}

function readText(FS, path) {
  try { return FS.readFile(path, { encoding: "utf8" }); } catch { return null; }
}
function freeAsideName(FS, path) {
  for (let n = 1; n < 1000; n++) {
    const aside = path + ".broken" + n;
    try { FS.stat(aside); } catch { return aside; }
  }
  return null;
}
function storeJournal(seq, text) {
  try {
    localStorage.setItem(JOURNAL_KEY, journalEntry(seq, text));
    hook.journalSeq = seq;
    return true;
  } catch {
    hook.journalFailed = (hook.journalFailed || 0) + 1;
    journalWorks = false;
    if (browserStore) tellStorage("journal");
    else storageLost();
    return false;
  }
}

// The journalled board goes in place of an older stored one.
function reconcileBoard(FS) {
  let raw;
  try { raw = localStorage.getItem(BOARD_KEY); } catch { raw = null; }
  const text = boardToRestore(raw, readText(FS, BOARD_FILE));
  if (text === null) return;
  try { FS.writeFile(BOARD_FILE, text); hook.boardSource = "journal"; } catch { /* the stored one stays */ }
}

// Applies journal.js's start-up answer to the folder; returns where the save came from.
function reconcileFolder(FS) {
  let journalRaw;
  try { journalRaw = localStorage.getItem(JOURNAL_KEY); } catch { journalRaw = null; }
  const plan = reconcile({ fileText: readText(FS, SAVE_FILE), seqText: readText(FS, SEQ_FILE), journalRaw });
  if (plan.journalBroken) {
    try {
      localStorage.setItem(JOURNAL_KEY + ".broken", journalRaw);
      localStorage.removeItem(JOURNAL_KEY);
    } catch { /* storage refused: the file is used either way */ }
    hook.journalBroken = true;
  }
  saveSeq = plan.seq;
  if (!plan.write) return plan.source;
  if (plan.fileAside === "backup") { try { FS.rename(SAVE_FILE, SAVE_FILE + ".bak"); } catch { /* no backup then */ } }
  else if (plan.fileAside === "broken") {
    const aside = freeAsideName(FS, SAVE_FILE);
    if (!aside) return "file";   // nowhere to keep it: the game's own loader decides
    FS.rename(SAVE_FILE, aside);
  }
  FS.writeFile(SAVE_FILE, plan.write.text);
  FS.writeFile(SEQ_FILE, String(plan.write.seq));
  return "journal";
}

// Saves are copied to browser storage one sync at a time; a write during a
// sync queues exactly one more.
export function syncSaves() {
  const module = runtime.module;
  if (!module || !browserStore) { settleStored(); return; }
  if (syncing) { syncAgain = true; return; }
  syncing = true;
  module.FS.syncfs(false, (err) => {
    syncing = false;
    hook.syncs++;
    if (err) {
      hook.syncFailed = (hook.syncFailed || 0) + 1;
      const quota = /quota/i.test(String((err && (err.name || err.message)) || err));
      tellStorage(quota ? "full" : "storeFailed");
    }
    if (syncAgain) { syncAgain = false; syncSaves(); }
    else settleStored();
  });
}

// Called after each finished write (the update offer waits for one).
const savedHooks = [];
export const onSaved = (fn) => { savedHooks.push(fn); };

function settleStored() {
  if (syncing) return;
  const waiting = stored;
  stored = [];
  for (const fn of waiting) fn();
}

// `fn` once browser storage has every write made so far (at once without one).
export function whenStored(fn) {
  stored.push(fn);
  if (!syncing) settleStored();
}

// Once the player has progress worth keeping, the browser is asked not to
// evict the site's storage (asked once; the browser may say no).
function askToPersist() {
  if (persistAsked || !api.hasProgress()) return;
  persistAsked = true;
  hook.persistAsked = true;
  if (navigator.storage && navigator.storage.persist)
    navigator.storage.persist().then((kept) => { hook.persisted = kept; }, () => { hook.persisted = false; });
}

// Every finished write: a new number, the journal (synchronous, so it holds
// even when the page is gone before the next step), then browser storage.
function onSaveWritten() {
  const FS = runtime.module.FS;
  hook.saves++;
  saveSeq++;
  try { FS.writeFile(SEQ_FILE, String(saveSeq)); } catch { /* the journal still has it */ }
  const text = readText(FS, SAVE_FILE);
  if (text !== null) storeJournal(saveSeq, text);
  const board = readText(FS, BOARD_FILE);
  if (board !== null) {
    try { localStorage.setItem(BOARD_KEY, JSON.stringify({ seq: saveSeq, text: board })); }
    catch { hook.journalFailed = (hook.journalFailed || 0) + 1; }
  }
  syncSaves();
  askToPersist();
  for (const fn of savedHooks) fn();
}

// Between the periodic writes the journal gets what is waiting for the next
// one, several times a second: a browser shut down without any page event
// (no hide, no pagehide) still keeps all but its last moment of play. A big
// save journals less often, so the copying stays a small share of the time.
const JOURNAL_EVERY_MS = 200;
let lastJournal = 0, journalGap = JOURNAL_EVERY_MS;
export function journalPending(now) {
  if (now - lastJournal < journalGap) return;
  lastJournal = now;
  const t0 = performance.now();
  const text = api.pendingSaveText();
  if (!text) return;
  if (storeJournal(saveSeq + 1, text)) saveSeq++;
  journalGap = Math.max(JOURNAL_EVERY_MS, 50 * (performance.now() - t0));
}

// Mounts and loads the save folder, reconciles it, then calls `start(begun)`
// (which starts the game, in steps: nothing may write before that, and it
// calls begun() after the last) and, after begun, `started`.
export function openSaveFolder(start, started) {
  const module = runtime.module;
  try { module.FS.mkdir(SAVE_DIR); } catch { /* exists */ }
  const loaded = (err) => {
    if (err) {
      // Nothing can be stored there: the folder stays in memory, fed from the journal.
      browserStore = false;
      try { module.FS.unmount(SAVE_DIR); module.FS.mkdir(SAVE_DIR); } catch { /* a plain folder already */ }
    }
    hook.browserStore = browserStore;
    try { localStorage.getItem(JOURNAL_KEY); } catch { journalWorks = false; }
    try { hook.saveSource = reconcileFolder(module.FS); }
    catch (e) { hook.saveSource = "file"; console.warn("save journal: " + e); }
    try { reconcileBoard(module.FS); } catch (e) { console.warn("board journal: " + e); }
    module.onSaveWritten = onSaveWritten;
    // Settings and statistics are stored, not journalled.
    module.onSideFileWritten = () => syncSaves();
    // The game starts in steps; begun() once its last step has run.
    start(() => {
      if (!browserStore) storageLost();
      // A save restored from the journal reaches browser storage at once.
      if (hook.saveSource === "journal") syncSaves();
      started();
    });
  };
  // Without IndexedDB (some private modes) the game's storage layer would
  // abort the whole page: the folder is not mounted there at all.
  let hasIndexedDB;
  try { hasIndexedDB = typeof indexedDB !== "undefined" && indexedDB !== null; } catch { hasIndexedDB = false; }
  if (!hasIndexedDB) { loaded(new Error("no IndexedDB")); return; }
  try {
    module.FS.mount(module.IDBFS, {}, SAVE_DIR);
    module.FS.syncfs(true, loaded);
  } catch (e) { loaded(e); }
}
