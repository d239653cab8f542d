// Touch and mouse on the canvas, sent to the game in reference units: one
// pointer at a time, like a thumb. Each event asks for a few frames so its
// effect is laid out and drawn.
import { api } from "./bridge.js";
import { hook } from "./hook.js";
import { canvas, toReference } from "./layout.js";
import { settle, wake } from "./loop.js";

const PRESS = 0, MOVE = 1, RELEASE = 2;

export function bindInput() {
  let active = null;
  const send = (kind, e) => {
    const [x, y] = toReference(e.clientX, e.clientY);
    hook.pointers = (hook.pointers || 0) + 1;
    api.pointer(kind, x, y);
    settle(3);
    wake();
  };
  canvas.addEventListener("pointerdown", (e) => {
    if (active !== null) return;
    active = e.pointerId;
    try { canvas.setPointerCapture(e.pointerId); } catch { /* not capturable */ }
    send(PRESS, e);
    e.preventDefault();
  });
  canvas.addEventListener("pointermove", (e) => { if (e.pointerId === active) send(MOVE, e); });
  const end = (e) => {
    if (e.pointerId !== active) return;
    active = null;
    send(RELEASE, e);
  };
  canvas.addEventListener("pointerup", end);
  // The browser took the touch (a pinch zoom began): the finger is lifted
  // far off the canvas, so nothing it was on is tapped.
  canvas.addEventListener("pointercancel", (e) => {
    if (e.pointerId !== active) return;
    active = null;
    const away = { clientX: -1e5, clientY: -1e5 };
    send(MOVE, away);
    send(RELEASE, away);
  });
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  // A new shape is drawn at once.
  window.addEventListener("resize", wake);
}
