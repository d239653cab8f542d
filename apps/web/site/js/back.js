// The phone's back gesture. Every panel the game could close with its X
// (game_back_depth counts them) has a history entry of its own above the
// page's base entry; back pops one and the game closes its top panel the way
// the X does (game_back). On the base screen there is no entry of ours, so the
// browser's own back applies. A panel closed in the game takes its entry
// away again, and a reload starts back on the base entry, so no stray entry
// is left to trap back.
import { api } from "./bridge.js";
import { hook } from "./hook.js";
import { settle, wake } from "./loop.js";

const KEY = "ninefoldDepth";
let entries = 0;    // our entries above the base entry
let moving = false; // a history.go of ours has not landed yet

const depthOf = (state) => (state && Number.isInteger(state[KEY]) ? state[KEY] : 0);

function go(delta) {
  moving = true;
  history.go(delta);
}

// After each frame: as many entries as the game has closable panels.
export function syncBack() {
  if (moving) return;
  const depth = api.backDepth();
  hook.backDepth = depth;
  if (depth > entries) {
    while (entries < depth) {
      entries++;
      history.pushState({ [KEY]: entries }, "");
    }
  } else if (depth < entries) {
    go(depth - entries);
  }
}

function onPopState(e) {
  const now = depthOf(e.state);
  if (moving) {
    moving = false;
    entries = now;
    return;
  }
  // The player went back (or forward) through our entries: each step back
  // closes the top panel as its X does. A refused close gets its entry back
  // on the next frame; so does a forward step over nothing.
  hook.backs = (hook.backs || 0) + 1;
  for (let i = now; i < entries; i++) api.back();
  entries = now;
  settle(3);
  wake();
}

export function bindBack() {
  window.addEventListener("popstate", onPopState);
  const left = depthOf(history.state);
  if (left > 0) {
    // A reload with panels open: the game starts with none, so the page
    // walks back to its base entry; later entries are dropped by the next push.
    entries = left;
    go(-left);
  } else {
    history.replaceState({ [KEY]: 0 }, "");
  }
}
