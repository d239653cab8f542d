#!/usr/bin/env node
// Writes FILE.br and FILE.gz beside each FILE given, at the strongest settings
// (a static host sends them as they are, so they are made once, at build time).
// A twin that would save less than a twentieth is not written: the host then
// sends the file itself. Prints one JSON line: {file: {raw, br, gzip}} (br and
// gzip are the sizes as sent, the raw size where no twin was written).
// Usage: node apps/web/precompress.mjs FILE...
import fs from "node:fs";
import zlib from "node:zlib";

const out = {};
for (const file of process.argv.slice(2)) {
  const data = fs.readFileSync(file);
  const br = zlib.brotliCompressSync(data, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_LGWIN]: zlib.constants.BROTLI_MAX_WINDOW_BITS,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length,
    },
  });
  const gz = zlib.gzipSync(data, { level: 9, memLevel: 9 });
  const sizes = { raw: data.length, br: data.length, gzip: data.length };
  for (const [ext, bytes, key] of [[".br", br, "br"], [".gz", gz, "gzip"]]) {
    fs.rmSync(file + ext, { force: true });
    if (bytes.length < data.length * 0.95) {
      fs.writeFileSync(file + ext, bytes);
      sizes[key] = bytes.length;
    }
  }
  out[file] = sizes;
}
process.stdout.write(JSON.stringify(out) + "\n");
