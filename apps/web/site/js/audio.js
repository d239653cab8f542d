// Sound: the clips and the music loops are made here (sound_synth.js), not
// downloaded. Nothing sounds before the first gesture (browsers allow audio
// only from one); the game's requests of each frame are played then: one-shots,
// and loops by source that a later request replaces, re-levels or stops. A
// loop asked for before the first gesture, or while it is still being made,
// starts once it can. While the page is hidden the whole context is suspended,
// so the music pauses with it and resumes where it was.
import { hook } from "./hook.js";
import { CLIPS, MUSIC, RATE, renderClip, renderMusic } from "./sound_synth.js";

const FADE = 0.6;   // seconds for a loop to fade in or out
const audio = { ctx: null, buffers: new Map(), making: new Map(), loops: new Map(), wanted: new Map(), hidden: false };
hook.music = { clip: "", volume: 0, playing: false };

function toBuffer(samples) {
  const buf = audio.ctx.createBuffer(1, samples.length, RATE);
  buf.copyToChannel(samples, 0);
  return buf;
}

// A clip is made when first wanted, in a few milliseconds.
function clipBuffer(name) {
  if (!audio.buffers.has(name) && CLIPS[name]) audio.buffers.set(name, toBuffer(renderClip(name)));
  return audio.buffers.get(name) || null;
}

// Hands the main thread back between the voices of a loop, so making one
// never holds a frame up.
const pause = () => new Promise((ok) => setTimeout(ok, 0));

function musicBuffer(name) {
  if (audio.buffers.has(name)) return Promise.resolve(audio.buffers.get(name));
  if (!MUSIC[name]) return Promise.resolve(null);
  if (!audio.making.has(name)) {
    audio.making.set(name, renderMusic(name, pause).then((samples) => {
      const buf = toBuffer(samples);
      audio.buffers.set(name, buf);
      audio.making.delete(name);
      return buf;
    }));
  }
  return audio.making.get(name);
}

// The clips made in idle moments after the first gesture, one at a time.
function warmClips() {
  const left = Object.keys(CLIPS).filter((n) => !audio.buffers.has(n));
  if (!left.length) return;
  clipBuffer(left[0]);
  setTimeout(warmClips, 30);
}

function unlockAudio() {
  if (!audio.ctx) {
    const AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return;
    audio.ctx = new AC();
    setTimeout(warmClips, 0);
  }
  if (audio.ctx.state !== "running" && !audio.hidden) audio.ctx.resume().catch(() => {});
  for (const source of audio.wanted.keys()) startLoop(source);
}

function showMusic() {
  const m = audio.loops.get("music") || [...audio.loops.values()][0];
  const want = audio.wanted.get("music") || [...audio.wanted.values()][0];
  hook.music = { clip: want ? want.clip : "", volume: want ? want.volume : 0, playing: Boolean(m && m.clip === (want && want.clip)) };
}

function fadeOut(loop) {
  const t = audio.ctx.currentTime;
  loop.gain.gain.cancelScheduledValues(t);
  loop.gain.gain.setValueAtTime(loop.gain.gain.value, t);
  loop.gain.gain.linearRampToValueAtTime(0, t + FADE);
  try { loop.node.stop(t + FADE); } catch { /* already stopped */ }
}

// Plays (or re-levels) what the source is set to, once the context runs.
function startLoop(source) {
  const want = audio.wanted.get(source);
  if (!want || !audio.ctx) return;
  const playing = audio.loops.get(source);
  if (playing && playing.clip === want.clip) {
    playing.gain.gain.setTargetAtTime(want.volume, audio.ctx.currentTime, 0.15);
    showMusic();
    return;
  }
  musicBuffer(want.clip).then((buf) => {
    const now = audio.wanted.get(source);
    if (!buf || !now || now.clip !== want.clip) return;   // changed meanwhile
    const old = audio.loops.get(source);
    if (old && old.clip === now.clip) return;
    if (old) fadeOut(old);
    const node = audio.ctx.createBufferSource();
    node.buffer = buf;
    node.loop = true;
    const gain = audio.ctx.createGain();
    gain.gain.setValueAtTime(0, audio.ctx.currentTime);
    gain.gain.linearRampToValueAtTime(now.volume, audio.ctx.currentTime + FADE);
    node.connect(gain).connect(audio.ctx.destination);
    node.start();
    audio.loops.set(source, { clip: now.clip, node, gain });
    showMusic();
  });
}

function stopLoop(source) {
  audio.wanted.delete(source);
  const old = audio.loops.get(source);
  if (old) { fadeOut(old); audio.loops.delete(source); }
  showMusic();
}

function playClip(name, volume) {
  hook.sounds.push(name);
  if (hook.sounds.length > 200) hook.sounds.splice(0, 100);
  if (!audio.ctx || audio.ctx.state !== "running") return;
  const buf = clipBuffer(name);
  if (!buf) return;
  const node = audio.ctx.createBufferSource();
  node.buffer = buf;
  const gain = audio.ctx.createGain();
  gain.gain.value = volume === undefined ? 1 : volume;
  node.connect(gain).connect(audio.ctx.destination);
  node.start();
}

// The game's sound requests of one frame, as its JSON list.
export function handleSounds(json) {
  if (!json || json === "[]") return;
  for (const r of JSON.parse(json)) {
    const source = r.source || "music";
    if (r.op === "stop") stopLoop(source);
    else if (r.op === "loop") {
      audio.wanted.set(source, { clip: r.clip, volume: r.volume === undefined ? 1 : r.volume });
      showMusic();
      startLoop(source);
    } else playClip(r.clip, r.volume);
  }
}

// Hidden, everything pauses (a phone may keep a background tab playing);
// shown again, it goes on where it was.
export function suspendAudio() {
  audio.hidden = true;
  if (audio.ctx) audio.ctx.suspend().catch(() => {});
}

export function resumeAudio() {
  audio.hidden = false;
  if (audio.ctx) audio.ctx.resume().catch(() => {});
}

export function bindAudio() {
  // Browsers start audio only from a user gesture; touchend and click count.
  for (const type of ["touchend", "click", "pointerup", "keydown"])
    window.addEventListener(type, unlockAudio, { passive: true });
  window.addEventListener("pageshow", () => { if (document.visibilityState !== "hidden") resumeAudio(); });
}
