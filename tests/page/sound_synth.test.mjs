// The page's sound maker under node: every clip the game names exists and sits
// at its level, the music loops sit well under the clips, nothing comes near
// clipping, and a loop's end runs into its start without a click.
import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import * as S from "../../apps/web/site/js/sound_synth.js";

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");
const dB = (v) => 20 * Math.log10(v);

test("the clips and loops are the ones the game knows", () => {
  const known = JSON.parse(fs.readFileSync(path.join(top, "resources", "Manifest", "sounds.json"), "utf8"));
  assert.deepEqual([...S.CLIP_NAMES, ...S.MUSIC_NAMES].sort(), [...known].sort());
});

test("clips sit at their levels and loops well under the quietest clip", async () => {
  let quietest = 0;
  for (const name of S.CLIP_NAMES) {
    const clip = S.renderClip(name);
    const want = S.LEVELS[name] ?? S.CLIP_LEVEL;
    // Each clip at its level, unless its peak had to be held under -3 dBFS.
    assert.ok(Math.abs(dB(S.loudest(clip)) - want) < 0.5 || S.peak(clip) > 0.69, name);
    assert.ok(S.peak(clip) <= 0.71, name + " peaks too high");
    quietest = Math.min(quietest, dB(S.loudest(clip)));
  }
  for (const name of S.MUSIC_NAMES) {
    const loop = await S.renderMusic(name);
    assert.equal(loop.length, S.musicLength(name));
    assert.ok(Math.abs(dB(S.rms(loop)) - S.MUSIC_LEVEL) < 0.5, name + " off its level");
    // Its loudest moment still 6 dB under the quietest clip: the clips stay heard.
    assert.ok(dB(S.loudest(loop)) < quietest - 6, name + " would drown the clips");
    assert.ok(S.peak(loop) <= 0.71, name + " peaks too high");
  }
});

test("a loop joins its end to its start as smoothly as it runs anywhere else", async () => {
  for (const name of S.MUSIC_NAMES) {
    const loop = await S.renderMusic(name);
    let steepest = 0;
    for (let i = 1; i < loop.length; i++) steepest = Math.max(steepest, Math.abs(loop[i] - loop[i - 1]));
    assert.ok(Math.abs(loop[0] - loop[loop.length - 1]) <= steepest, name + " clicks where it repeats");
    // Sound all along: no silent gap at the seam.
    const edge = Math.round(0.25 * S.RATE);
    assert.ok(S.rms(loop.subarray(0, edge)) > S.rms(loop) * 0.2, name + " starts from silence");
    assert.ok(S.rms(loop.subarray(loop.length - edge)) > S.rms(loop) * 0.2, name + " fades out at the end");
  }
});

test("the same clip comes out the same each time (the noise is seeded)", () => {
  assert.deepEqual(S.renderClip("hit_1"), S.renderClip("hit_1"));
});
