// The canvas's shape on the page. The game only knows its reference canvas,
// 1080 wide and 1920..2520 high as the page's shape says, with the origin at
// the centre and y up; this module maps the browser's pixels onto it and tells
// the game the shape (and the safe insets) whenever it changes.
import { api, bound } from "./bridge.js";
import { hook } from "./hook.js";

export const REF_W = 1080, REF_H = 1920;
const MAX_DPR = 2;
const MAX_REF_H = REF_W * 21 / 9;

export const canvas = document.getElementById("game");
// The current shape: CSS size, device pixels per CSS pixel, device pixels
// per reference unit, reference height and safe insets in reference units.
export const view = { cssW: 0, cssH: 0, dpr: 1, scale: 1, refH: REF_H, safeTop: 0, safeBottom: 0 };

const insetProbe = document.getElementById("insets");

// env(safe-area-inset-*) in CSS pixels, read from a probe element.
function safeInsets() {
  if (!insetProbe) return [0, 0];
  const st = getComputedStyle(insetProbe);
  return [parseFloat(st.paddingTop) || 0, parseFloat(st.paddingBottom) || 0];
}

// A phone held sideways gets the "turn your phone" screen; a tablet or a
// desktop window in landscape gets the portrait column.
function phoneLandscape(vw, vh) {
  const coarse = window.matchMedia && window.matchMedia("(pointer: coarse)").matches;
  return vw > vh && coarse && Math.min(vw, vh) < 500;
}

// The canvas is 1080 units wide; its height follows the page between 16:9
// and 21:9 portrait. A page wider than 9:16 gets a centred column (the
// backdrop either side is CSS); a taller one than 9:21 a centred band.
function resize() {
  const vw = window.innerWidth, vh = window.innerHeight;
  document.body.classList.toggle("turn", phoneLandscape(vw, vh));
  let cssW, cssH;
  if (vw / vh > REF_W / REF_H) { cssH = vh; cssW = vh * REF_W / REF_H; }
  else if (vw / vh < REF_W / MAX_REF_H) { cssW = vw; cssH = vw * MAX_REF_H / REF_W; }
  else { cssW = vw; cssH = vh; }
  view.cssW = cssW;
  view.cssH = cssH;
  view.dpr = Math.min(window.devicePixelRatio || 1, MAX_DPR);
  canvas.style.width = cssW + "px";
  canvas.style.height = cssH + "px";
  canvas.width = Math.round(cssW * view.dpr);
  canvas.height = Math.round(cssH * view.dpr);
  view.scale = canvas.width / REF_W;
  const unitsPerPx = REF_W / cssW;
  view.refH = Math.round(cssH * unitsPerPx);
  // Insets count only where the canvas reaches the page's edge.
  const [top, bottom] = safeInsets();
  const gapV = (vh - cssH) / 2;
  view.safeTop = Math.max(0, top - gapV) * unitsPerPx;
  view.safeBottom = Math.max(0, bottom - gapV) * unitsPerPx;
  hook.screen = { refHeight: view.refH, safeTop: view.safeTop, safeBottom: view.safeBottom, cssW, cssH };
  tellGame();
}

// The game learns the shape before it starts and on every change.
export function tellGame() {
  if (bound()) api.resize(view.refH, view.safeTop, view.safeBottom);
}

export function bindLayout() {
  window.addEventListener("resize", resize);
  window.addEventListener("orientationchange", resize);
  resize();
}

// A point on the page (CSS pixels) in reference units.
export function toReference(clientX, clientY) {
  const r = canvas.getBoundingClientRect();
  const x = (clientX - r.left) / r.width * REF_W - REF_W / 2;
  const y = view.refH / 2 - (clientY - r.top) / r.height * view.refH;
  return [x, y];
}

// A box in reference units (centre, size) on the page, in CSS pixels.
export function toPage(x, y, w, h) {
  const r = canvas.getBoundingClientRect();
  const sx = r.width / REF_W, sy = r.height / view.refH;
  return { x: r.left + (x + REF_W / 2) * sx, y: r.top + (view.refH / 2 - y) * sy, w: w * sx, h: h * sy };
}
