#!/usr/bin/env python3
"""Copies the text resources the web build packs into game.data, made smaller
for the trip without changing what the game reads:

- a table is written behind a first line naming the number columns kept as
  steps, "#steps 0 2 13": each of their cells holds the difference from the
  cell above, which the game's reader (src/core/Table_Steps) adds up again.
  A column that counts up by one packs to almost nothing. The columns are
  picked one at a time, each kept when the table then deflates smaller (a
  quick stand-in for brotli, which the site build uses). The reader takes a
  table so marked a few rows at a time;
- JSON loses the whitespace between its tokens (strings are left as they are).

Every table is decoded again here and compared with its file before it is
written, so a pack that would read differently is never made.

Usage: pack_resources.py --res resources --out build/web/pack [--stamp FILE]
"""
import argparse
import shutil
import sys
import zlib
from pathlib import Path

FOLDERS = ["Config", "Prefabs", "Scenes", "IAP", "Manifest"]
MARKER = "#steps "


def canonical_int(cell):
    """The cell's number when the cell is exactly how that number is written."""
    try:
        value = int(cell)
    except ValueError:
        return None
    return value if str(value) == cell else None


def split_rows(text):
    """Rows of cells, or None when the table uses what this simple split cannot
    keep exact (quotes, a byte-order mark, line ends other than CR LF)."""
    if '"' in text or text.startswith("\ufeff") or not text.endswith("\r\n"):
        return None
    body = text[:-2]
    if "\r" in body.replace("\r\n", "") or "\n" in body.replace("\r\n", ""):
        return None
    return [line.split(",") for line in body.split("\r\n")]


def number_columns(rows):
    data = rows[1:]
    if len(data) < 3:
        return []
    width = min(len(r) for r in data)
    return [c for c in range(width) if all(canonical_int(r[c]) is not None for r in data)]


def with_steps(rows, columns):
    out = [rows[0]]
    previous = [0] * len(rows[0])
    for row in rows[1:]:
        cells = list(row)
        for c in columns:
            value = int(row[c])
            cells[c] = str(value - previous[c])
            previous[c] = value
        out.append(cells)
    return MARKER + " ".join(map(str, columns)) + "\r\n" + "".join(",".join(r) + "\r\n" for r in out)


def packed_size(text):
    return len(zlib.compress(text.encode("utf-8"), 9))


def encode_table(text):
    rows = split_rows(text)
    if rows is None or text.startswith(MARKER):
        return text
    columns = []
    best = packed_size(with_steps(rows, columns))
    for c in number_columns(rows):
        size = packed_size(with_steps(rows, columns + [c]))
        if size < best:
            best, columns = size, columns + [c]
    return with_steps(rows, columns)


def decode_table(text):
    """The reader's rule, for the check before writing."""
    if not text.startswith(MARKER):
        return text
    head, _, rest = text.partition("\r\n")
    listed = head[len(MARKER):]
    columns = [int(c) for c in listed.split(" ")] if listed else []
    rows = split_rows(rest)
    sums = {c: 0 for c in columns}
    for row in rows[1:]:
        for c in columns:
            sums[c] += int(row[c])
            row[c] = str(sums[c])
    return "".join(",".join(r) + "\r\n" for r in rows)


def minify_json(text):
    """The same JSON without whitespace between tokens."""
    out = []
    in_string = False
    escaped = False
    for ch in text:
        if in_string:
            out.append(ch)
            if escaped:
                escaped = False
            elif ch == "\\":
                escaped = True
            elif ch == '"':
                in_string = False
        elif ch == '"':
            in_string = True
            out.append(ch)
        elif ch not in " \t\r\n":
            out.append(ch)
    return "".join(out)


def pack_file(src, dst):
    if src.suffix == ".csv":
        text = src.read_bytes().decode("utf-8")
        packed = encode_table(text)
        if decode_table(packed) != text:
            sys.exit("pack_resources: %s would not read back the same; not packed" % src)
        dst.write_bytes(packed.encode("utf-8"))
    elif src.suffix == ".json":
        dst.write_bytes(minify_json(src.read_bytes().decode("utf-8")).encode("utf-8"))
    else:
        shutil.copyfile(src, dst)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--res", required=True, type=Path, help="the resources folder")
    parser.add_argument("--out", required=True, type=Path, help="where the packed copy goes")
    parser.add_argument("--stamp", type=Path, help="touched when done (for the build)")
    args = parser.parse_args()
    if not args.res.is_dir():
        parser.error("no resources folder at %s" % args.res)

    # Made beside and swapped in, so a failed run never leaves half a pack.
    fresh = args.out.with_name(args.out.name + ".new")
    shutil.rmtree(fresh, ignore_errors=True)
    for folder in FOLDERS:
        base = args.res / folder
        if not base.is_dir():
            continue
        for src in sorted(p for p in base.rglob("*") if p.is_file()):
            dst = fresh / src.relative_to(args.res)
            dst.parent.mkdir(parents=True, exist_ok=True)
            pack_file(src, dst)
    shutil.rmtree(args.out, ignore_errors=True)
    fresh.mkdir(parents=True, exist_ok=True)
    fresh.rename(args.out)
    if args.stamp:
        args.stamp.touch()


if __name__ == "__main__":
    main()
