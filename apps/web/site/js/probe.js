// The test hook's view of the scene: query a node by path, where it is on the
// page (CSS pixels, tests tap there), its text, whether it is active.
import { api } from "./bridge.js";
import { hook } from "./hook.js";
import { toPage } from "./layout.js";

export function bindProbe() {
  hook.query = (path) => JSON.parse(api.query(path));
  hook.rect = (path) => {
    const q = hook.query(path);
    if (!q.exists) return null;
    return { ...toPage(q.x, q.y, q.w, q.h), active: q.active, text: q.text };
  };
  hook.text = (path) => { const q = hook.query(path); return q.exists ? q.text : null; };
  hook.active = (path) => { const q = hook.query(path); return !!(q.exists && q.active); };
}

// After each frame: until when (performance.now() time) the game holds
// presses after a popup opened or closed, so a test's touch can wait as a
// player's eyes do.
export function probeFrame(now) {
  hook.heldUntil = now + api.inputHeld() * 1000;
}
