// One tab of this browser plays at a time. Every tab shares one save folder
// and one journal, so two playing tabs would each write over the other's
// progress (and each pay the same day's rewards). The tab holding the lock
// plays; another shows that the game is open elsewhere, with "Play here".
// Taking over asks the playing tab to write its record and stop for good;
// the taker then reloads, so it starts on the newest save.
//
// The lock is the browser's Web Locks; where they are missing, a lease in
// localStorage that the playing tab renews every second stands in.
import { hook } from "./hook.js";

const LOCK = "ninefold-descent.play";
const LEASE_KEY = "ninefold-descent.play-lease";
const TAKE_KEY = "ninefold-descent.take";          // sessionStorage: this tab asked to play here
const CHANNEL = "ninefold-descent.tabs";
const LEASE_MS = 1000, LEASE_STALE_MS = 3500;
// How long a playing tab may take to write and let go before it is overruled
// (a tab frozen in the background never answers).
const TAKE_WAIT_MS = 4000;

// Kept across reloads of this tab, so its own lease is never "another tab".
const TAB_ID_KEY = "ninefold-descent.tab-id";
const tabId = (() => {
  const made = Math.random().toString(36).slice(2) + Date.now().toString(36);
  try {
    const kept = sessionStorage.getItem(TAB_ID_KEY);
    if (kept) return kept;
    sessionStorage.setItem(TAB_ID_KEY, made);
  } catch { /* a fresh id each time */ }
  return made;
})();
// A reload's old page lets go of the lock a moment after the new one asks:
// asked again a few times before another tab is taken to hold it.
const ASK_AGAIN = 5, ASK_AGAIN_MS = 300;

// Messages between the tabs: a BroadcastChannel, else storage events.
function channel(onMessage) {
  if (typeof BroadcastChannel === "function") {
    const c = new BroadcastChannel(CHANNEL);
    c.onmessage = (e) => onMessage(e.data);
    return (message) => c.postMessage(message);
  }
  window.addEventListener("storage", (e) => {
    if (e.key === CHANNEL && e.newValue) { try { onMessage(JSON.parse(e.newValue)); } catch { /* not ours */ } }
  });
  return (message) => { try { localStorage.setItem(CHANNEL, JSON.stringify({ ...message, at: Date.now() })); } catch { /* none */ } };
}

function wantsToTake() {
  try {
    const take = sessionStorage.getItem(TAKE_KEY) === "1";
    sessionStorage.removeItem(TAKE_KEY);
    return take;
  } catch { return false; }
}

// "Play here": the page starts again as the tab that takes the game.
export function playHere() {
  try { sessionStorage.setItem(TAKE_KEY, "1"); } catch { /* the reload asks the usual way */ }
  location.reload();
}

// play(): this tab plays. elsewhere(): another tab does. taken(done): another
// tab takes over from this one; call done() once the last write is stored.
export function claimPlay({ play, elsewhere, taken }) {
  const taking = wantsToTake();
  let playing = false, lost = false;
  const lose = (done) => {
    if (!playing || lost) { if (done) done(); return; }
    lost = true;
    hook.tab = "taken";
    taken(done || (() => {}));
  };
  const send = channel((message) => {
    if (message && message.type === "take" && message.from !== tabId) lose(releaseLock);
  });
  const start = () => { playing = true; hook.tab = "playing"; play(); };

  let releaseLock = () => {};
  if (navigator.locks && navigator.locks.request) {
    hook.tabLock = "web-locks";
    const hold = () => {
      start();
      return new Promise((resolve) => { releaseLock = resolve; });
    };
    // Overruled (stolen) while playing: stop at once, nothing more is written.
    const held = (request) => request.catch(() => lose());
    const ask = (left) => held(navigator.locks.request(LOCK, { ifAvailable: true }, (lock) => {
      if (lock) return hold();
      if (left > 0) setTimeout(() => ask(left - 1), ASK_AGAIN_MS);
      else elsewhere();
      return undefined;
    }));
    if (!taking) { ask(ASK_AGAIN); return; }
    send({ type: "take", from: tabId });
    const waiting = new AbortController();
    const timer = setTimeout(() => {
      waiting.abort();
      held(navigator.locks.request(LOCK, { steal: true }, hold));
    }, TAKE_WAIT_MS);
    held(navigator.locks.request(LOCK, { signal: waiting.signal }, () => { clearTimeout(timer); return hold(); }));
    return;
  }

  // The lease: whose it is and when it was last renewed.
  hook.tabLock = "lease";
  const readLease = () => { try { return JSON.parse(localStorage.getItem(LEASE_KEY) || "null"); } catch { return null; } };
  const writeLease = () => { try { localStorage.setItem(LEASE_KEY, JSON.stringify({ id: tabId, at: Date.now() })); } catch { /* none */ } };
  const fresh = (lease) => lease && lease.id !== tabId && Math.abs(Date.now() - lease.at) < LEASE_STALE_MS;
  const renew = () => {
    const lease = readLease();
    if (lease && lease.id !== tabId && fresh(lease)) { lose(); return; }
    writeLease();
    if (!lost) setTimeout(renew, LEASE_MS);
  };
  releaseLock = () => {};
  if (!taking && fresh(readLease())) { elsewhere(); return; }
  writeLease();
  if (!taking) { start(); renew(); return; }
  // The playing tab writes its record at the message; give it a moment to store it.
  send({ type: "take", from: tabId });
  setTimeout(() => { writeLease(); start(); renew(); }, 1500);
}
