// The page's entry: wires the modules together and starts the game. Each
// module owns one thing and shares it through its exports:
//
//   hook.js        window.__game (the test hook) and the error box
//   bridge.js      the game's exported calls (the one cwrap table), the module
//   layout.js      the canvas's shape, page <-> reference units, game_resize
//   preferences.js browser preferences told to the game (reduced motion)
//   renderer.js    drawing the render list            sprites.js  the picture sheet
//   audio.js       sound clips and the music loops, made by sound_synth.js
//   journal.js     the save journal's rules (no browser; node tests them)
//   saves.js       the save folder, journal writes, syncs, persistent storage
//   tabs.js        one tab plays at a time (Web Locks, else a lease)
//   notices.js     storage trouble and "open in another tab", told to the player
//   loop.js        the frame loop: wake, settle, pause/resume, per-frame hooks
//   lifecycle.js   hidden / pagehide / freeze / shown
//   back.js        the phone's back gesture: a history entry per closable panel
//   input.js       pointer input on the canvas
//   dialogs.js     the store confirmation and the save file exchange
//   probe.js       the hook's scene queries (query, rect, text, active)
//   loader.js      the game's download (wasm streamed, data pack) and the splash's progress
//   worker.js      the service worker: registration, and the update offered at a calm moment
//   a11y.js        the semantic layer over the canvas: screen reader, keyboard, live region
//
// A new module imports what it needs and is bound here; per-frame work joins
// through loop.onFrame.
import { a11yFrame, bindA11y } from "./a11y.js";
import { bindAudio, handleSounds } from "./audio.js";
import { bindBack, syncBack } from "./back.js";
import { api, bind } from "./bridge.js";
import { bindDialogs, pollFiles, pollStore, storeIsOpen } from "./dialogs.js";
import { fail, hook } from "./hook.js";
import { bindInput } from "./input.js";
import { bindLayout, tellGame } from "./layout.js";
import { bindLifecycle, stopPlaying } from "./lifecycle.js";
import { keepAwake, onFrame, onReady, wake } from "./loop.js";
import { bindPreferences } from "./preferences.js";
import { bindProbe, probeFrame } from "./probe.js";
import { bindNotices, showElsewhere } from "./notices.js";
import { loaded, loaderOptions, starting } from "./loader.js";
import { journalPending, onSaved, openSaveFolder } from "./saves.js";
import { warmUp } from "./renderer.js";
import { preloadSprites } from "./sprites.js";
import { claimPlay, playHere } from "./tabs.js";
import { nextTask } from "./tasks.js";
import { calmMoment, registerWorker } from "./worker.js";

const splash = document.getElementById("splash");

bindLayout();
bindAudio();
bindDialogs();
bindNotices();

// The order of the per-frame work: sounds, purchases, the journal, files.
onFrame(() => handleSounds(api.sounds()));
onFrame(pollStore);
onFrame(journalPending);
onFrame(pollFiles);
onFrame(a11yFrame);
onFrame(probeFrame);
onSaved(calmMoment);
keepAwake(storeIsOpen);
onReady(() => {
  splash.style.opacity = "0";
  // The worker fetches every file of the build: after the first screen, so
  // it never competes with the game's own download.
  registerWorker();
  // The rest of the pictures load once the first screen is up, so they
  // never compete with the game's own download.
  preloadSprites().then((ok) => { if (ok) wake(); });
  setTimeout(() => { splash.style.display = "none"; }, 260);
});

function startGame(module) {
  loaded();
  bind(module);
  // The page's shape and preferences reach the game before it starts.
  tellGame();
  bindPreferences();
  bindProbe();
  let started = false;
  // The start's work ahead of it, in tasks of a few steps, so no task holds
  // the page long; then only the tab that plays opens the save folder and
  // starts the game, in the same kind of tasks: a tab that waits writes,
  // journals and pays nothing. Input, the loop and the page's hidden/shown
  // reach the game only once its last step has run; a tab taken over
  // meanwhile stops there and never starts.
  nextTask(warmUp);
  inSteps(api.prepare, () => claimPlay({
    play: () => openSaveFolder((begun) => inSteps(api.start, () => { started = true; begun(); },
                                                  () => hook.writesClosed), () => {
      bindInput();
      bindLifecycle();
      bindA11y();
      bindBack();
      onFrame(syncBack);
      wake();
    }),
    elsewhere: () => showElsewhere(playHere),
    taken: (done) => {
      stopPlaying(started, done);
      showElsewhere(playHere);
    },
  }));
}

// Runs step() until it returns 0, a few ms of steps per task, then done();
// nothing more once stop() says so. The splash shows the share done.
const STEP_BUDGET_MS = 8;
function inSteps(step, done, stop = () => false) {
  const run = () => {
    const until = performance.now() + STEP_BUDGET_MS;
    for (;;) {
      if (stop()) return;
      if (!step()) break;
      if (performance.now() > until) { starting(api.startShare()); nextTask(run); return; }
    }
    starting(api.startShare());
    done();
  };
  run();
}

// game.js (a classic script before this one) defines createGame. The splash
// is painted first: the game's start is long work, and the downloads (begun
// by the page's preload links) go on meanwhile.
const createGame = () => window.createGame({
  print: (t) => console.log(t),
  printErr: (t) => console.warn(t),
  onRuntimeReady: null,
  ...loaderOptions(),
}).then(startGame).catch(fail);
requestAnimationFrame(() => setTimeout(createGame, 0));
