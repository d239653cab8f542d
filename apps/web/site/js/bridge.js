// The game's exported calls, wrapped once: every other module calls the game
// through `api` and reaches its file system through `runtime.module.FS`.
// A new export of the game gets its line here and nowhere else.

export const api = {};
export const runtime = { module: null };

export function bind(module) {
  runtime.module = module;
  const c = (name, ret, args) => module.cwrap(name, ret, args);
  Object.assign(api, {
    prepare: c("game_prepare", "number", []),
    start: c("game_start", "number", []),
    startShare: c("game_start_share", "number", []),
    frame: c("game_frame", "string", ["number"]),
    nextDue: c("game_next_due", "number", []),
    pendingSaveText: c("game_pending_save_text", "string", []),
    pointer: c("game_pointer", null, ["number", "number", "number"]),
    sounds: c("game_take_sounds", "string", []),
    quit: c("game_quit", null, []),
    hidden: c("game_hidden", null, []),
    shown: c("game_shown", null, []),
    purchase: c("game_purchase_pending", "string", []),
    answer: c("game_purchase_answer", null, ["number"]),
    query: c("game_query", "string", ["string"]),
    ready: c("game_ready", "number", []),
    resize: c("game_resize", null, ["number", "number", "number"]),
    reducedMotion: c("game_reduced_motion", null, ["number"]),
    fileRequest: c("game_file_request", "string", []),
    fileCancel: c("game_file_cancel", null, []),
    semantics: c("game_semantics", "string", []),
    announcements: c("game_take_announcements", "string", []),
    activate: c("game_activate", "number", ["number"]),
    focus: c("game_focus", null, ["number"]),
    closeWrites: c("game_close_writes", null, []),
    exportSave: c("game_export", null, []),
    hasProgress: c("game_has_progress", "number", []),
    back: c("game_back", "number", []),
    backDepth: c("game_back_depth", "number", []),
    inputHeld: c("game_input_held", "number", []),
  });
}

// A file's text to the game through the heap: a string argument would be
// copied onto the game's small stack, and a big file would overrun it.
export function deliverFile(text) {
  const module = runtime.module;
  const size = module.lengthBytesUTF8(text) + 1;
  const at = module._malloc(size);
  if (!at) return "The file could not be read; nothing was changed.";
  try {
    module.stringToUTF8(text, at, size);
    return module.UTF8ToString(module._game_file_deliver(at));
  } finally {
    module._free(at);
  }
}

// The text's size in bytes as the game will see it.
export const utf8Bytes = (text) => runtime.module.lengthBytesUTF8(text);

// True once bind() ran: calls made before (a resize while loading) are skipped.
export const bound = () => runtime.module !== null;
