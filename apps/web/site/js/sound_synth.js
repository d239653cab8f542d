// The game's sounds, made in the page rather than downloaded: every clip is a
// few short voices (sine, soft square, triangle or thudding noise) with an
// attack and release, and every music loop a slow chord pad with a low bass
// and a sparse bell line. Nothing here touches the page, so the same code runs
// under node (the tests check the levels and that loops join without a seam).
//
// Levels are set together: a clip is scaled so its loudest 50 ms sit at its
// level (taps and blows, heard many times a minute, a little under the rarer
// rewards); a loop so its average sits well under the clips, and every peak
// under -3 dBFS so nothing cracks on a phone speaker.

export const RATE = 22050;

const C5 = 523.25, E5 = 659.25, G5 = 783.99, C6 = 1046.5, E6 = 1318.5, G6 = 1568.0;

const notes = (seq, step, shape = "tri", gain = 0.5, hold = 1.6) =>
  seq.map((f, i) => [i * step, step * hold, f, f, shape, gain]);

// name: [voices, length in seconds]; a voice is
// [start, duration, frequency at start, frequency at end, shape, gain].
export const CLIPS = {
  // A short, soft wooden tick.
  Clicked: [[[0, 0.05, 1800, 1200, "sine", 0.6], [0, 0.02, 0, 0, "noise", 0.15]], 0.07],
  // Two different blows so repeated hits do not drone.
  hit_1: [[[0, 0.09, 220, 90, "square", 0.5], [0, 0.05, 0, 0, "noise", 0.5]], 0.12],
  hit_2: [[[0, 0.10, 180, 70, "square", 0.5], [0.005, 0.06, 0, 0, "noise", 0.45]], 0.13],
  // The critical: a bright crack over the blow.
  hit_4: [[[0, 0.14, 900, 300, "square", 0.35], [0, 0.08, 0, 0, "noise", 0.6],
           [0.02, 0.16, 120, 60, "sine", 0.6]], 0.2],
  Lev_up: [notes([C5, E5, G5, C6, E6, G6], 0.07, "tri", 0.45, 2.2), 0.6],
  Shop: [[...notes([G5, C6], 0.08, "sine", 0.5, 2.5), [0.0, 0.3, 2637, 2637, "sine", 0.12]], 0.36],
  recover: [[[0, 0.45, 330, 660, "sine", 0.45], [0.05, 0.4, 495, 990, "sine", 0.25]], 0.5],
  Box: [[[0, 0.06, 0, 0, "noise", 0.4], [0.05, 0.12, 150, 110, "square", 0.4],
         ...notes([E6, G6, C6 * 2], 0.06, "sine", 0.3, 2.0)], 0.42],
  Quest: [notes([C5, G5, C6], 0.09, "tri", 0.5, 2.0), 0.4],
  error: [[[0, 0.12, 200, 180, "square", 0.4], [0.14, 0.16, 160, 140, "square", 0.4]], 0.32],
  Gem: [notes([E6, G6, C6 * 2, E6 * 2], 0.05, "sine", 0.35, 3.0), 0.45],
};

// The loops, one per family of dungeon zones, shallow to deep: each a key (a
// MIDI note), the chords as steps above it (the first is the bass), seconds a
// chord, and the bell's pattern over each chord (indexes into the chord, one
// note per beat, -1 for a rest). Deeper families are slower, lower and darker.
export const MUSIC = {
  // Cellars and crypts: A minor, i VI III VII.
  music_1: { key: 57, chord: 4.0, beats: 8, bell: [2, -1, 1, -1, 3, -1, 1, -1],
             chords: [[0, 12, 15, 19], [-4, 12, 16, 19], [3, 10, 15, 19], [-2, 10, 14, 17]] },
  // Mines and chapels: D dorian, i IV i VII.
  music_2: { key: 50, chord: 4.5, beats: 6, bell: [3, -1, 2, -1, 1, -1],
             chords: [[0, 12, 15, 22], [5, 12, 17, 21], [0, 12, 15, 19], [-2, 12, 17, 22]] },
  // Forges and markets: E, a half step of shadow (i II i VII).
  music_3: { key: 52, chord: 5.0, beats: 8, bell: [2, -1, -1, 3, -1, 1, -1, -1],
             chords: [[0, 12, 15, 19], [1, 13, 17, 20], [0, 12, 15, 19], [-2, 10, 14, 17]] },
  // The deep: C sharp, a slow drone under open fifths.
  music_4: { key: 49, chord: 6.0, beats: 6, bell: [3, -1, -1, 2, -1, -1],
             chords: [[0, 7, 12, 15], [-4, 7, 11, 16], [-2, 5, 10, 14], [0, 7, 12, 19]] },
};

// Loudness of each clip (dBFS over its loudest 50 ms) and of the loops (dBFS
// over the whole loop).
export const LEVELS = { Clicked: -17, hit_1: -15, hit_2: -15, hit_4: -13, error: -15 };
export const CLIP_LEVEL = -13;
export const MUSIC_LEVEL = -27;
const PEAK = 0.7;

export const CLIP_NAMES = Object.keys(CLIPS).sort();
export const MUSIC_NAMES = Object.keys(MUSIC).sort();

// A small seeded generator, so every clip sounds the same each time.
function random(seed) {
  let s = seed >>> 0;
  return () => {
    s = (s + 0x6D2B79F5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function envelope(t, length, attack, release) {
  if (t < attack) return t / attack;
  const left = length - t;
  if (left < release) return Math.max(0, left / release);
  return 1;
}

function tone(phase, shape) {
  const x = 2 * Math.PI * phase;
  if (shape === "sine") return Math.sin(x);
  if (shape === "tri") { const p = phase % 1; return 4 * Math.abs(p - 0.5) - 1; }
  // Soft square: a few odd harmonics, gentler on small speakers.
  return (Math.sin(x) + Math.sin(3 * x) / 3 + Math.sin(5 * x) / 5) * 0.8;
}

// Adds one voice into out; with wrap, what runs past the end joins the start.
function voice(out, [start, dur, f0, f1, shape, gain], rnd, opts = {}) {
  const n = out.length;
  const i0 = Math.round(start * RATE);
  const count = Math.round(dur * RATE);
  const attack = opts.attack || 0.005;
  const release = opts.release || Math.min(0.12, dur * 0.7);
  const decay = opts.decay || 0;
  let phase = 0, lp = 0;
  for (let i = 0; i < count; i++) {
    let at = i0 + i;
    if (at >= n) { if (!opts.wrap) break; at %= n; }
    const t = i / RATE;
    let s;
    if (shape === "noise") {
      // Low-passed, so a blow thuds instead of hissing.
      lp += 0.25 * (rnd() * 2 - 1 - lp);
      s = lp * 2;
    } else {
      s = tone(phase, shape);
      phase += (f0 + (f1 - f0) * (t / dur)) / RATE;
    }
    let g = gain * envelope(t, dur, attack, release);
    if (decay) g *= Math.exp(-t / decay);
    out[at] += s * g;
  }
}

// RMS of the loudest 50 ms: how loud a short clip sounds.
export function loudest(samples, window = 0.05) {
  const w = Math.max(1, Math.round(window * RATE));
  let best = 0;
  for (let i = 0; i + w <= Math.max(w, samples.length); i += Math.max(1, w >> 2)) {
    let sum = 0;
    const end = Math.min(samples.length, i + w);
    for (let k = i; k < end; k++) sum += samples[k] * samples[k];
    best = Math.max(best, sum / w);
  }
  return Math.sqrt(best);
}

export function rms(samples) {
  let sum = 0;
  for (const s of samples) sum += s * s;
  return Math.sqrt(sum / Math.max(1, samples.length));
}

export function peak(samples) {
  let p = 0;
  for (const s of samples) p = Math.max(p, Math.abs(s));
  return p;
}

const db = (v) => 10 ** (v / 20);

function scaleTo(samples, loudness, target) {
  const scale = Math.min(db(target) / Math.max(1e-9, loudness), PEAK / Math.max(1e-9, peak(samples)));
  for (let i = 0; i < samples.length; i++) samples[i] *= scale;
  return samples;
}

// One clip, levelled, as samples at RATE.
export function renderClip(name) {
  const [voices, length] = CLIPS[name];
  const out = new Float32Array(Math.round(length * RATE));
  const rnd = random(7);
  for (const v of voices) voice(out, v, rnd);
  return scaleTo(out, loudest(out), LEVELS[name] ?? CLIP_LEVEL);
}

const midi = (m) => 440 * 2 ** ((m - 69) / 12);

// The voices of one loop: pad, bass and bell over each chord.
function musicVoices(name) {
  const m = MUSIC[name];
  const out = [];
  const beat = m.chord / m.beats;
  m.chords.forEach((steps, c) => {
    const at = c * m.chord;
    const [bass, ...pad] = steps;
    // The pad overlaps the next chord a little, so chords fade into each other.
    for (const s of pad) {
      out.push([[at, m.chord + 1.2, midi(m.key + s), midi(m.key + s), "sine", 0.16], { attack: 1.0, release: 1.4 }]);
      out.push([[at, m.chord + 1.2, midi(m.key + s) * 1.003, midi(m.key + s) * 1.003, "tri", 0.05],
                { attack: 1.4, release: 1.4 }]);
    }
    out.push([[at, m.chord + 0.8, midi(m.key + bass - 12), midi(m.key + bass - 12), "sine", 0.3],
              { attack: 0.3, release: 1.0 }]);
    m.bell.forEach((k, b) => {
      if (k < 0) return;
      const f = midi(m.key + 12 + steps[k]);
      out.push([[at + b * beat, 2.4, f, f, "sine", 0.12], { attack: 0.01, release: 0.6, decay: 0.7 }]);
      // A quiet inharmonic partial gives the bell its ring.
      out.push([[at + b * beat, 1.2, f * 2.76, f * 2.76, "sine", 0.025], { attack: 0.005, release: 0.4, decay: 0.3 }]);
    });
  });
  return out;
}

export function musicLength(name) {
  const m = MUSIC[name];
  return Math.round(m.chords.length * m.chord * RATE);
}

// One loop, levelled, as samples at RATE; its end runs straight into its start.
// `pause` is awaited between voices (a page hands the main thread back there;
// a loop takes far longer than a frame to make on a slow phone).
export async function renderMusic(name, pause = null) {
  const out = new Float32Array(musicLength(name));
  const rnd = random(11);
  for (const [v, opts] of musicVoices(name)) {
    voice(out, v, rnd, { ...opts, wrap: true });
    if (pause) await pause();
  }
  return scaleTo(out, rms(out), MUSIC_LEVEL);
}
