// The frame loop. Frames run only while something is due: an animation,
// input, or the next routine wake-up, whose time the game reports. Between
// those the page sleeps; game time stays exact because a frame covers the
// sleep. Other modules join in through onFrame / onReady / keepAwake, and
// ask for frames with wake / settle; lifecycle pauses and resumes the loop.
import { api, bound } from "./bridge.js";
import { fail, hook } from "./hook.js";
import { canvas } from "./layout.js";
import { draw } from "./renderer.js";
import { pending as spritesPending, takeArrived } from "./sprites.js";
import { nextTask } from "./tasks.js";

// A frame may cover the whole sleep before a due wake-up; hidden time never
// reaches a frame (the loop stops while hidden).
const MAX_DT = 2.0;

let last = 0;
let lastJson = "";
let lastSize = "";
let frameRequested = false, timer = 0, paused = false;
let settleFrames = 0;   // frames to run after input, so its layout and draw land
let readying = false;   // the first screen is drawn; its hooks are to follow
const frameHooks = [], readyHooks = [], awake = [];

// Called after every frame with its timestamp, in the order added.
export const onFrame = (fn) => { frameHooks.push(fn); };
// Called once, on the first frame the game reports ready.
export const onReady = (fn) => { readyHooks.push(fn); };
// While any of these answers true, frames keep coming (an open dialog).
export const keepAwake = (fn) => { awake.push(fn); };
export const isPaused = () => paused;
// Stopped for good (another tab plays now): no frames ever again in this page.
let stopped = false;
export const isStopped = () => stopped;

// Run the next few frames whatever is due (input landed, a dialog closed).
export function settle(frames) { settleFrames = Math.max(settleFrames, frames); }

export function wake() {
  if (!bound() || paused || stopped || frameRequested) return;
  if (timer) { clearTimeout(timer); timer = 0; }
  frameRequested = true;
  // The first frame is drawn in a task of its own: its drawing (the first
  // text a canvas sets) and the browser's first paint of the whole canvas
  // are each dear on a slow phone, and in one animation frame they would be
  // one long task.
  if (hook.frames === 0) nextTask(() => loop(performance.now()));
  else requestAnimationFrame(loop);
}

// The page is hidden: no frames, no timer, until resume().
export function pause() {
  paused = true;
  if (timer) { clearTimeout(timer); timer = 0; }
}
export function stop() {
  stopped = true;
  pause();
}
export function resume() {
  if (stopped) return;
  paused = false;
  last = 0;   // the hidden time is paid as time away, never as frames
}

function sleepFor(seconds) {
  if (timer) clearTimeout(timer);
  // A little early, so the frame that follows lands on the due time.
  timer = setTimeout(() => { timer = 0; hook.wakes++; wake(); }, Math.max(0, seconds * 1000 - 4));
}

function schedule() {
  if (paused) return;
  const due = api.nextDue();
  // Pictures still to paint (a few a frame) keep the frames coming too.
  if (settleFrames > 0 || due === 0 || spritesPending() || awake.some((f) => f())) {
    settleFrames = Math.max(0, settleFrames - 1);
    wake();
    return;
  }
  if (due > 0) sleepFor(due);
  // else nothing is due: input, a picture or a resize wakes the loop.
}

function loop(now) {
  frameRequested = false;
  if (paused) return;
  const t0 = performance.now();
  const dt = last ? Math.min(MAX_DT, (now - last) / 1000) : 0;
  last = now;
  const json = api.frame(dt);
  // An unchanged screen is not drawn again (phones keep their battery).
  const size = canvas.width + "x" + canvas.height;
  const arrived = takeArrived();
  if (json !== lastJson || arrived || size !== lastSize) {
    lastJson = json;
    lastSize = size;
    let list;
    try { list = JSON.parse(json); }
    catch (e) { fail(e); list = []; }
    draw(list);
    hook.draws = (hook.draws || 0) + 1;
  }
  hook.frames++;
  // The first screen's task holds the game's frame and its drawing only (the
  // first text and pictures a canvas sets are dear on a slow phone): the
  // per-frame hooks and the ready hooks follow in a task of their own.
  if (!hook.ready && !readying && api.ready()) {
    readying = true;
    record(t0);
    nextTask(() => {
      for (const fn of frameHooks) fn(now);
      hook.ready = true;
      hook.firstFrameMs = performance.now();
      settle(2);
      for (const fn of readyHooks) fn();
      schedule();
    });
    return;
  }
  for (const fn of frameHooks) fn(now);
  record(t0);
  schedule();
}

// The time of a frame, game plus drawing and its hooks.
function record(t0) {
  hook.frameMs = hook.frameMs || [];
  hook.frameMs.push(performance.now() - t0);
  if (hook.frameMs.length > 600) hook.frameMs.splice(0, 300);
}
