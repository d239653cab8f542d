// The page's own dialogs over the canvas: the test store's confirmation of a
// purchase the game asks for, and the save file exchange (the game offers an
// export, a download plus its text for phones that block downloads, or asks
// for a file to import, picked or pasted). The game checks and applies an
// import; a good one is written through the game's own save write, so the
// journal and its sequence number follow as for any save.
import { api, deliverFile, utf8Bytes } from "./bridge.js";
import { hook } from "./hook.js";
import { settle, wake } from "./loop.js";

const byId = (id) => document.getElementById(id);

// ---------------------------------------------------------------- store
const store = byId("store");
let storeOpen = false;
// The tap that opened the dialog ends with a click at the same spot; it must not answer it.
let storeOpenedAt = 0;

export const storeIsOpen = () => storeOpen;

function openStore(product) {
  storeOpen = true;
  byId("store-what").textContent = product.title || product.id;
  byId("store-price").textContent = product.price || "";
  store.style.display = "flex";
  storeOpenedAt = performance.now();
  hook.storeOpen = true;
}

function closeStore(ok) {
  store.style.display = "none";
  storeOpen = false;
  hook.storeOpen = false;
  api.answer(ok ? 1 : 0);
  settle(3);
  wake();
}

// Once a frame: a purchase the game waits on opens the dialog.
export function pollStore() {
  if (storeOpen) return;
  const pending = api.purchase();
  if (pending) openStore(JSON.parse(pending));
}

// ---------------------------------------------------------------- save files
const files = {
  box: byId("files"), title: byId("files-title"), note: byId("files-note"), area: byId("files-text"),
  picker: byId("files-picker"), pick: byId("files-pick"), ok: byId("files-ok"), copy: byId("files-copy"),
  close: byId("files-close"),
};
let mode = null;   // "offer" | "ask" while the dialog is open

function show(kind, req) {
  mode = kind;
  files.title.textContent = req.title || (kind === "offer" ? "Export save" : "Import save");
  files.area.value = kind === "offer" ? req.text : "";
  files.area.readOnly = kind === "offer";
  files.note.textContent = kind === "offer"
    ? "The file is downloading. If your phone blocks downloads, copy this text and keep it somewhere safe."
    : "Choose a save file, or paste a save's text below.";
  files.pick.style.display = kind === "ask" ? "" : "none";
  files.ok.style.display = kind === "ask" ? "" : "none";
  files.copy.style.display = kind === "offer" ? "" : "none";
  files.note.classList.remove("refused");
  files.box.style.display = "flex";
  hook.filesOpen = kind;
}

function hide() {
  files.box.style.display = "none";
  hook.filesOpen = null;
  mode = null;
  settle(3);
  wake();
}

function download(name, text) {
  try {
    const url = URL.createObjectURL(new Blob([text], { type: "application/json" }));
    const a = document.createElement("a");
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  } catch { /* the text stays in the dialog to copy */ }
}

// Far above the largest save play makes, and the game's own limit: a longer
// text never reaches the game.
export const MAX_IMPORT_BYTES = 8 * 1024 * 1024;
const TOO_LARGE = "This file is too large to be a Ninefold Descent save (the limit is 8 MB); nothing was changed.";

// Refused here: the dialog stays open with the reason, for another file or text.
function refuse(message) {
  hook.importAnswer = message;
  files.note.textContent = message;
  files.note.classList.add("refused");
}

function deliver(text) {
  // Three bytes at most per UTF-16 unit: most texts are judged without counting.
  if (text.length > MAX_IMPORT_BYTES || (text.length * 3 > MAX_IMPORT_BYTES && utf8Bytes(text) > MAX_IMPORT_BYTES)) {
    refuse(TOO_LARGE);
    return;
  }
  hook.importAnswer = deliverFile(text);
  hide();
}

// Once a frame: a file the game offers or asks for opens the dialog.
export function pollFiles() {
  if (mode) return;
  const json = api.fileRequest();
  if (!json) return;
  const req = JSON.parse(json);
  if (req.kind === "offer") {
    hook.lastExport = { name: req.name, text: req.text };
    download(req.name, req.text);
    show("offer", req);
  } else {
    show("ask", req);
  }
}

export function bindDialogs() {
  const answered = (ok) => () => { if (performance.now() - storeOpenedAt > 400) closeStore(ok); };
  byId("store-buy").addEventListener("click", answered(true));
  byId("store-cancel").addEventListener("click", answered(false));

  files.pick.addEventListener("click", () => files.picker.click());
  files.picker.addEventListener("change", () => {
    const file = files.picker.files && files.picker.files[0];
    files.picker.value = "";
    if (!file) return;
    // A huge file is refused by its size, before it is read at all.
    if (file.size > MAX_IMPORT_BYTES) { refuse(TOO_LARGE); return; }
    file.text().then(deliver, () => deliver(""));
  });
  files.ok.addEventListener("click", () => deliver(files.area.value));
  files.copy.addEventListener("click", () => {
    files.area.select();
    if (navigator.clipboard) navigator.clipboard.writeText(files.area.value).catch(() => document.execCommand("copy"));
    else document.execCommand("copy");
  });
  files.close.addEventListener("click", () => {
    if (mode === "ask") api.fileCancel();
    hide();
  });
}
