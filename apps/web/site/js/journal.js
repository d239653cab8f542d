// The save journal's rules, with no browser in them (node's test runner checks
// them on tests/fixtures/saves): which save text is loadable, what a journal
// entry looks like, and which copy of the save wins at start-up. The only
// module of the page that knows anything of the save's contents.

export const JOURNAL_KEY = "ninefold-descent.save-journal";

// Keys every loadable record holds, each a typed entry {"type": ..., "value": number}.
const RECORD_KEYS = ["NowDungeon", "PlayerLevel", "Gold_L"];

// A save text the game can load: a JSON object of typed entries holding the
// record's own keys. Anything else is never put in place of a readable save.
export function loadable(text) {
  let doc;
  try { doc = JSON.parse(text); } catch { return false; }
  if (!doc || typeof doc !== "object" || Array.isArray(doc)) return false;
  for (const key of RECORD_KEYS) {
    const entry = doc[key];
    if (!entry || typeof entry !== "object" || typeof entry.type !== "string" || !Number.isFinite(entry.value)) return false;
  }
  return true;
}

export const journalEntry = (seq, text) => JSON.stringify({ seq, text });

// The journal as stored (null when there is none): {entry} when it holds a
// loadable save with its number, {broken: true} otherwise.
export function readJournal(raw) {
  if (raw === null || raw === undefined) return { entry: null, broken: false };
  let entry;
  try { entry = JSON.parse(raw); } catch { entry = null; }
  if (!entry || typeof entry.text !== "string" || !Number.isFinite(entry.seq) || !loadable(entry.text))
    return { entry: null, broken: true };
  return { entry: { seq: entry.seq, text: entry.text }, broken: false };
}

// Before the game starts: the newest loadable copy of the save wins, the
// stored file (`fileText`, null when missing, with its number `seqText`) or
// the journal (`journalRaw`, as stored). A broken copy is kept aside, never
// loaded over a good one. The answer says what to do, and does nothing:
//   source      "file" or "journal": where the game's save comes from
//   seq         the newest write's number so far
//   journalBroken  the journal is to be kept aside and removed
//   fileAside   "backup" (a good older file) | "broken" | null: what becomes of the file
//   write       {text, seq} to write as the save file, or null
export function reconcile({ fileText, seqText, journalRaw }) {
  const fileOk = fileText !== null && loadable(fileText);
  const fileSeq = parseInt(seqText || "0", 10) || 0;
  const { entry, broken } = readJournal(journalRaw);
  const plan = { source: "file", seq: Math.max(fileSeq, entry ? entry.seq : 0), journalBroken: broken,
                 fileAside: null, write: null };
  if (!entry || (fileOk && entry.seq <= fileSeq)) return plan;
  // The journal is newer than what reached browser storage, or the file is broken.
  plan.source = "journal";
  if (fileText !== null) plan.fileAside = fileOk ? "backup" : "broken";
  plan.write = { text: entry.text, seq: entry.seq };
  return plan;
}

// The card board beside the save (Board.json) is journalled with every save
// write too: a page ended before browser storage took the folder still comes
// back to its fight. The game itself checks that the board belongs to the
// save's layer, so the newest copy simply wins: the journal's, when it holds
// a board the game wrote (a JSON object).
export const BOARD_KEY = "ninefold-descent.board-journal";

export function boardToRestore(raw, fileText) {
  if (raw === null || raw === undefined) return null;
  let entry;
  try { entry = JSON.parse(raw); } catch { return null; }
  if (!entry || typeof entry.text !== "string") return null;
  let doc;
  try { doc = JSON.parse(entry.text); } catch { return null; }
  if (!doc || typeof doc !== "object" || Array.isArray(doc)) return null;
  return entry.text === fileText ? null : entry.text;
}
