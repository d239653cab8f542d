// The page's save journal rules (apps/web/site/js/journal.js) on the save texts
// the game's own tests use (tests/fixtures/saves): the page must take exactly
// the saves the game takes, and the newest loadable copy must win at start-up.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

import { BOARD_KEY, JOURNAL_KEY, boardToRestore, journalEntry, loadable, readJournal, reconcile } from "../../apps/web/site/js/journal.js";

const fixtures = fileURLToPath(new URL("../fixtures/saves/", import.meta.url));
const fixture = (name) => readFileSync(fixtures + name, "utf8");
const cases = JSON.parse(fixture("cases.json"));
const good = fixture("good.json");
const broken = fixture("truncated.json");

test("the page takes exactly the shared saves the game takes", () => {
  assert.ok(cases.some((c) => c.loadable) && cases.some((c) => !c.loadable));
  for (const c of cases) assert.equal(loadable(fixture(c.file)), c.loadable, c.file);
});

test("a journal entry reads back; anything else stored under the key is broken", () => {
  assert.equal(JOURNAL_KEY, "ninefold-descent.save-journal");   // kept by pages already played
  assert.deepEqual(readJournal(journalEntry(4, good)), { entry: { seq: 4, text: good }, broken: false });
  assert.deepEqual(readJournal(null), { entry: null, broken: false });
  for (const raw of ["", "{", "[]", "null", JSON.stringify({ seq: 4 }), JSON.stringify({ text: good }),
                     JSON.stringify({ seq: "4", text: good }), journalEntry(4, broken)])
    assert.deepEqual(readJournal(raw), { entry: null, broken: true }, raw);
});

test("the newest loadable copy wins at start-up, and nothing good is lost", () => {
  const newer = good.replace('"value":777', '"value":778');
  const rows = [
    // what is there                                                    -> what happens
    ["no journal",            { fileText: good, seqText: "3", journalRaw: null },
      { source: "file", seq: 3, journalBroken: false, fileAside: null, write: null }],
    ["journal not newer",     { fileText: good, seqText: "5", journalRaw: journalEntry(5, newer) },
      { source: "file", seq: 5, journalBroken: false, fileAside: null, write: null }],
    ["journal newer",         { fileText: good, seqText: "5", journalRaw: journalEntry(6, newer) },
      { source: "journal", seq: 6, journalBroken: false, fileAside: "backup", write: { text: newer, seq: 6 } }],
    ["file broken",           { fileText: broken, seqText: "9", journalRaw: journalEntry(2, newer) },
      { source: "journal", seq: 9, journalBroken: false, fileAside: "broken", write: { text: newer, seq: 2 } }],
    ["no file",               { fileText: null, seqText: null, journalRaw: journalEntry(2, newer) },
      { source: "journal", seq: 2, journalBroken: false, fileAside: null, write: { text: newer, seq: 2 } }],
    ["journal broken",        { fileText: good, seqText: "1", journalRaw: journalEntry(8, broken) },
      { source: "file", seq: 1, journalBroken: true, fileAside: null, write: null }],
    ["both broken",           { fileText: broken, seqText: "x", journalRaw: "{" },
      { source: "file", seq: 0, journalBroken: true, fileAside: null, write: null }],
  ];
  for (const [what, folder, plan] of rows) assert.deepEqual(reconcile(folder), plan, what);
});

test("the journalled board goes in place of another stored one, and only a board the game wrote", () => {
  const board = JSON.stringify({ Board: { type: "Board", value: { dungeon: 9000004, cards: [] } } });
  const entry = JSON.stringify({ seq: 3, text: board });
  assert.equal(BOARD_KEY, "ninefold-descent.board-journal");
  assert.equal(boardToRestore(entry, null), board);
  assert.equal(boardToRestore(entry, "{}"), board);
  assert.equal(boardToRestore(entry, board), null, "the same text is not written again");
  for (const raw of [null, "", "{", JSON.stringify({ seq: 3 }), JSON.stringify({ seq: 3, text: "{not" }),
                     JSON.stringify({ seq: 3, text: "[1]" })])
    assert.equal(boardToRestore(raw, "{}"), null, String(raw));
});
