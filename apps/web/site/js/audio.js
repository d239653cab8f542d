// Sound: unlocks the audio context on the first gesture, loads the clips the
// build lists (res/Sound/sounds.json) and plays what the game asks for each
// frame (one-shots, and loops by source that a later request replaces or stops).
import { hook } from "./hook.js";

const audio = { ctx: null, buffers: new Map(), loading: new Map(), loops: new Map(), unlocked: false };

function unlockAudio() {
  if (!audio.ctx) {
    const AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return;
    audio.ctx = new AC();
    fetch("res/Sound/sounds.json").then((r) => r.ok ? r.json() : []).then((names) => names.forEach(loadClip)).catch(() => {});
  }
  if (audio.ctx.state !== "running") audio.ctx.resume().catch(() => {});
  audio.unlocked = true;
}

function loadClip(name) {
  if (audio.buffers.has(name) || audio.loading.has(name) || !audio.ctx) return audio.loading.get(name);
  const p = fetch("res/Sound/" + name + ".wav").then((r) => r.arrayBuffer())
    .then((data) => new Promise((ok, bad) => audio.ctx.decodeAudioData(data, ok, bad)))
    .then((buf) => { audio.buffers.set(name, buf); return buf; })
    .catch(() => null);
  audio.loading.set(name, p);
  return p;
}

function stopLoop(source) {
  const old = audio.loops.get(source);
  if (old) { try { old.stop(); } catch { /* already stopped */ } audio.loops.delete(source); }
}

function playClip(name, loop, volume, source) {
  hook.sounds.push(name);
  if (hook.sounds.length > 200) hook.sounds.splice(0, 100);
  if (!audio.ctx || audio.ctx.state !== "running") return;
  const buf = audio.buffers.get(name);
  if (!buf) { loadClip(name); return; }
  const node = audio.ctx.createBufferSource();
  node.buffer = buf;
  const gain = audio.ctx.createGain();
  gain.gain.value = volume === undefined ? 1 : volume;
  node.connect(gain).connect(audio.ctx.destination);
  if (loop) {
    stopLoop(source);
    node.loop = true;
    audio.loops.set(source, node);
  }
  node.start();
}

// The game's sound requests of one frame, as its JSON list.
export function handleSounds(json) {
  if (!json || json === "[]") return;
  for (const r of JSON.parse(json)) {
    if (r.op === "stop") stopLoop(r.source || "music");
    else playClip(r.clip, r.op === "loop", r.volume, r.source || "music");
  }
}

// A page shown again gets its sound back (browsers suspend it while hidden).
export function resumeAudio() {
  if (audio.ctx) audio.ctx.resume().catch(() => {});
}

export function bindAudio() {
  // Browsers start audio only from a user gesture; touchend and click count.
  for (const type of ["touchend", "click", "pointerup", "keydown"])
    window.addEventListener(type, unlockAudio, { passive: true });
  window.addEventListener("pageshow", resumeAudio);
}
