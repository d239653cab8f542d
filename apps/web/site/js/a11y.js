// The semantic layer: real elements over the canvas, one per control the
// game reports (game_semantics), so a screen reader hears the board, the
// counters and the panels, and a keyboard plays the whole game. The layer is
// read again when the picture changed (at most a few times a second, never
// on a quiet screen). Every activation is game_activate: a tap at the
// control's centre that the game routes like a finger's, with the same rules.
//
// Keys: Tab / Shift+Tab in reading order, Enter / Space activate (native
// buttons), Escape closes the top panel as back does, 1-9 take the board's
// positions, arrows move inside a list, a grid, the board or the tabs.
import { api } from "./bridge.js";
import { hook } from "./hook.js";
import { toPage } from "./layout.js";
import { settle, wake } from "./loop.js";

const SYNC_MS = 150;

const layer = document.getElementById("a11y");
const live = document.getElementById("a11y-live");

let lastJson = "";
let items = [];            // the last snapshot, in reading order
const elements = new Map();  // id -> element
let lastSync = 0, timer = 0, lastDraws = -1;
let focusedId = 0;         // the control the keyboard is on
let topDialog = 0;
const returnTo = new Map();  // dialog id -> the control focused before it opened
const statusSeen = new Map(); // status id -> text already said
let lastByKey = new Map();   // board key -> id, to follow a position when its card is replaced

const a11y = { syncs: 0, announced: [], activations: 0 };

// What the keyboard can land on (dialogs and texts are read, statuses only said).
const CONTROLS = new Set(["button", "tab", "switch", "slider"]);
const isControl = (it) => CONTROLS.has(it.role);

function say(texts) {
  const fresh = texts.filter((t) => t);
  if (!fresh.length) return;
  a11y.announced.push(...fresh);
  if (a11y.announced.length > 200) a11y.announced.splice(0, 100);
  // A new text node each time, so the same sentence twice is said twice.
  live.textContent = "";
  const p = document.createElement("p");
  p.textContent = fresh.join(". ");
  live.appendChild(p);
}

function makeElement(item) {
  let el;
  if (item.role === "dialog") {
    el = document.createElement("div");
    el.setAttribute("role", "dialog");
    el.setAttribute("aria-modal", "true");
    el.tabIndex = -1;
  } else if (item.role === "text") {
    el = document.createElement("p");
    el.className = "a11y-text";
  } else if (item.role === "slider") {
    // Arrow keys step it through the game's own buttons for it.
    el = document.createElement("div");
    el.setAttribute("role", "slider");
    el.tabIndex = 0;
    el.addEventListener("focus", () => onFocus(Number(el.dataset.id)));
    el.addEventListener("blur", onBlur);
  } else {
    el = document.createElement("button");
    el.type = "button";
    if (item.role !== "button") el.setAttribute("role", item.role);
    el.addEventListener("click", () => activate(Number(el.dataset.id)));
    el.addEventListener("focus", () => onFocus(Number(el.dataset.id)));
    el.addEventListener("blur", onBlur);
  }
  el.dataset.id = String(item.id);
  return el;
}

function place(el, item) {
  if (item.role === "text") return;
  const r = toPage(item.x, item.y, item.w, item.h);
  el.style.left = (r.x - r.w / 2) + "px";
  el.style.top = (r.y - r.h / 2) + "px";
  el.style.width = r.w + "px";
  el.style.height = r.h + "px";
}

function setAttr(el, name, value) {
  if (value === null || value === undefined) { if (el.hasAttribute(name)) el.removeAttribute(name); }
  else if (el.getAttribute(name) !== String(value)) el.setAttribute(name, String(value));
}

function update(el, item) {
  if (item.role === "text") { if (el.textContent !== item.name) el.textContent = item.name; }
  else setAttr(el, "aria-label", item.name || null);
  if (item.role === "dialog") {
    let desc = el.firstChild && el.firstChild.className === "a11y-desc" ? el.firstChild : null;
    if (item.desc && !desc) {
      desc = document.createElement("p");
      desc.className = "a11y-desc";
      desc.id = "a11y-desc-" + item.id;
      el.prepend(desc);
    }
    if (desc && desc.textContent !== (item.desc || "")) desc.textContent = item.desc || "";
    setAttr(el, "aria-describedby", item.desc ? "a11y-desc-" + item.id : null);
  } else if (item.role === "slider") {
    setAttr(el, "aria-valuetext", item.value);
    setAttr(el, "aria-valuenow", item.now);
    setAttr(el, "aria-valuemin", item.min);
    setAttr(el, "aria-valuemax", item.max);
  } else if (item.role !== "text") {
    setAttr(el, "aria-disabled", item.disabled ? "true" : null);
    if (item.role === "tab") setAttr(el, "aria-selected", item.selected ? "true" : "false");
    else setAttr(el, "aria-current", item.selected ? "true" : null);
    setAttr(el, "aria-checked", item.role === "switch" ? String(!!item.checked) : null);
    setAttr(el, "aria-keyshortcuts", item.key || null);
  }
  place(el, item);
}

// Builds the tree: the screen, then each dialog holding its controls (a
// dialog inside a dialog too); runs of tabs in a tablist. Only what changed
// is touched, and the focus is kept.
function render(all) {
  const focusedEl = document.activeElement;
  const next = all.filter((it) => it.role !== "status");
  const keep = new Set(next.map((it) => it.id));
  for (const [id, el] of elements) if (!keep.has(id)) { el.remove(); elements.delete(id); }
  const order = new Map([[layer, []]]);
  for (const item of next) {
    let el = elements.get(item.id);
    if (!el) { el = makeElement(item); elements.set(item.id, el); }
    update(el, item);
    if (item.role === "dialog") order.set(el, el.firstChild && el.firstChild.className === "a11y-desc" ? [el.firstChild] : []);
    const parent = elements.get(item.dialog) || layer;
    (order.get(parent) || order.get(layer)).push(el);
  }
  for (const [parent, list] of order) {
    const wanted = [];
    let tablist = null;
    for (const el of list) {
      if (el.getAttribute("role") === "tab") {
        if (!tablist) {
          tablist = parent.querySelector(":scope > [role=tablist]") || document.createElement("div");
          tablist.setAttribute("role", "tablist");
          tablist.setAttribute("aria-label", "Screens");
          wanted.push(tablist);
        }
        continue;
      }
      wanted.push(el);
    }
    const current = Array.from(parent.children);
    if (current.length !== wanted.length || current.some((c, i) => c !== wanted[i])) parent.replaceChildren(...wanted);
    if (tablist) {
      const tabs = list.filter((el) => el.getAttribute("role") === "tab");
      const now = Array.from(tablist.children);
      if (now.length !== tabs.length || now.some((c, i) => c !== tabs[i])) tablist.replaceChildren(...tabs);
    }
  }
  // Everything beside the topmost dialog is out of reach, as its scrim puts
  // it out of a finger's reach: at each level up from it, its siblings are inert.
  const dialogs = next.filter((it) => it.role === "dialog");
  const top = dialogs.length ? dialogs[dialogs.length - 1].id : 0;
  const path = new Set();
  for (let el = elements.get(top); el && el !== layer; el = el.parentNode) path.add(el);
  const topEl = elements.get(top);
  for (const parent of order.keys())
    for (const child of parent.children) {
      const blocked = !!topEl && !path.has(child) && !topEl.contains(parent);
      if (child.inert !== blocked) child.inert = blocked;
    }
  if (focusedEl && focusedEl !== document.activeElement && focusedEl.isConnected && !focusedEl.inert)
    focusedEl.focus({ preventScroll: true });
  return top;
}

function firstControl(dialogId) {
  return items.find((it) => it.dialog === dialogId && isControl(it) && !it.disabled)
    || items.find((it) => it.dialog === dialogId && isControl(it));
}

function focusItem(item) {
  const el = item && elements.get(item.id);
  if (el && !el.inert) el.focus({ preventScroll: true });
}

function followDialogs(top, previousTop) {
  if (top === previousTop) return;
  const known = new Set(items.map((it) => it.id));
  if (top !== 0 && !returnTo.has(top)) {
    // A panel opened: focus moves into it, and its name and message are said.
    returnTo.set(top, focusedId);
    const d = items.find((it) => it.id === top);
    if (d) say([d.name, d.desc]);
    const first = firstControl(top);
    if (first) focusItem(first); else elements.get(top)?.focus({ preventScroll: true });
  } else if (previousTop !== 0 && !known.has(previousTop)) {
    // It closed: focus goes back to where it was.
    const back = returnTo.get(previousTop);
    returnTo.delete(previousTop);
    const target = items.find((it) => it.id === back && !elements.get(it.id)?.inert) || firstControl(top);
    if (target) focusItem(target);
  }
  for (const id of returnTo.keys()) if (!known.has(id)) returnTo.delete(id);
}

// The focused control left the scene (a card fell): the keyboard stays on its
// board position, or on the nearest control of its list.
function followLostFocus(previous) {
  if (!focusedId || items.some((it) => it.id === focusedId)) return;
  const old = previous.find((it) => it.id === focusedId);
  if (!old) return;
  const usable = (it) => isControl(it) && !elements.get(it.id)?.inert;
  let next = old.key ? items.find((it) => it.key === old.key && usable(it)) : null;
  if (!next && old.group) {
    let best = Infinity;
    for (const it of items) {
      if (!usable(it) || it.group !== old.group) continue;
      const d = Math.hypot(it.x - old.x, it.y - old.y);
      if (d < best) { best = d; next = it; }
    }
  }
  // A new screen: its first control in reading order.
  if (!next) next = firstControl(topDialog);
  if (next) focusItem(next);
}

function sync() {
  timer = 0;
  lastSync = performance.now();
  const json = api.semantics();
  const spoken = JSON.parse(api.announcements() || "[]");
  if (json !== lastJson) {
    lastJson = json;
    const previous = items;
    items = JSON.parse(json).items || [];
    a11y.syncs++;
    const previousTop = topDialog;
    topDialog = render(items);
    followDialogs(topDialog, previousTop);
    followLostFocus(previous);
    // Toasts and banners are said when they appear or change.
    const seen = new Set();
    for (const it of items) {
      if (it.role !== "status") continue;
      seen.add(it.id);
      if (statusSeen.get(it.id) !== it.name) { statusSeen.set(it.id, it.name); spoken.push(it.name); }
    }
    for (const id of statusSeen.keys()) if (!seen.has(id)) statusSeen.delete(id);
    lastByKey = new Map(items.filter((it) => it.key).map((it) => [it.key, it.id]));
  }
  say(spoken);
}

// Soon, but not more than a few times a second.
export function requestSync(delay = 0) {
  const wait = Math.max(delay, SYNC_MS - (performance.now() - lastSync));
  if (timer) return;
  timer = setTimeout(sync, Math.max(0, wait));
}

function activate(id) {
  if (!id) return;
  // Just after a panel opened or closed the game holds presses a moment (a
  // finger must not land on what just appeared); a key pressed then is
  // tapped once the hold is over, on the control it was pressed on.
  const held = (hook.heldUntil || 0) - performance.now();
  if (held > 0) {
    setTimeout(() => { if (elements.has(id)) activate(id); }, held + 20);
    return;
  }
  // A disabled control is tapped too: the game's own rules refuse it, as for a finger.
  a11y.activations++;
  api.activate(id);
  settle(4);
  wake();
  requestSync(60);
}

function onFocus(id) {
  focusedId = id;
  api.focus(id);
  settle(2);
  wake();
  requestSync(60);
}

function onBlur() {
  // Focus that leaves the layer takes the ring with it; moving between
  // controls refocuses at once.
  setTimeout(() => {
    if (!layer.contains(document.activeElement)) { focusedId = 0; api.focus(0); settle(2); wake(); }
  }, 0);
}

// The control next to `from` in the arrow's direction, among its list.
function neighbour(from, dx, dy) {
  const sameList = (it) => it !== from && isControl(it) && it.dialog === from.dialog
    && (from.role === "tab" ? it.role === "tab" : (it.group || 0) === (from.group || 0) && (from.group || from.key));
  let best = null, bestScore = Infinity;
  for (const it of items) {
    if (!sameList(it) || elements.get(it.id)?.inert) continue;
    const ex = it.x - from.x, ey = it.y - from.y;   // canvas units, y up
    const along = ex * dx + ey * dy;
    if (along <= 1) continue;
    const across = Math.abs(ex * dy - ey * dx);
    const score = along + across * 3;
    if (score < bestScore) { bestScore = score; best = it; }
  }
  return best;
}

function onKey(e) {
  if (e.defaultPrevented || e.altKey || e.ctrlKey || e.metaKey) return;
  if (e.target && e.target.closest && e.target.closest("#store, #files, #notice, #elsewhere")) return;
  if (e.key === "Escape") {
    if (api.back()) { settle(4); wake(); requestSync(60); e.preventDefault(); }
    return;
  }
  if (/^[1-9]$/.test(e.key)) {
    const card = items.find((it) => it.key === e.key && !elements.get(it.id)?.inert);
    if (!card) return;
    focusItem(card);
    activate(card.id);
    e.preventDefault();
    return;
  }
  const arrows = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1] };
  if (arrows[e.key]) {
    const from = items.find((it) => it.id === focusedId);
    if (!from || !layer.contains(document.activeElement)) return;
    if (from.role === "slider") {
      const up = e.key === "ArrowRight" || e.key === "ArrowUp";
      activate(up ? from.inc : from.dec);
      e.preventDefault();
      return;
    }
    const to = neighbour(from, ...arrows[e.key]);
    if (to) { focusItem(to); e.preventDefault(); }
  }
}

export function bindA11y() {
  hook.a11y = a11y;
  a11y.items = () => items;
  a11y.sync = sync;
  a11y.byKey = () => lastByKey;
  document.addEventListener("keydown", onKey);
  // A new shape moves every element.
  window.addEventListener("resize", () => requestSync(0));
  sync();
}

// After each frame: a new picture may mean a new scene.
export function a11yFrame() {
  if (hook.draws === lastDraws) return;
  lastDraws = hook.draws;
  requestSync(0);
}
