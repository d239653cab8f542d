#!/usr/bin/env python3
"""Serves the built site the way a good static host does.

- a file's precompressed twin (`name.br`, `name.gz`) is sent when the browser
  accepts that encoding, with Content-Encoding and Vary;
- every type the site uses gets its proper MIME type;
- names with a content hash (`game.3f2a9c1d.wasm`) may be kept for a year,
  everything else (the page, the worker, the manifest, the icons) is checked
  again on every use (no-cache) and answered 304 when its ETag still matches.

Usage: serve.py SITE [--port N] [--bind ADDR] [--host] [--quiet]
--host listens on every interface and prints the address a phone on the same
network opens (as a QR code too, when `qrencode` is installed).
"""
import argparse
import email.utils
import hashlib
import http.server
import os
import re
import shutil
import socket
import subprocess
import sys
import threading
from pathlib import Path

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".ico": "image/x-icon",
    ".txt": "text/plain; charset=utf-8",
    ".wav": "audio/wav",
}
# Looked for in this order when the browser accepts both.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
# A content hash in the name: "game.0123abcd.wasm".
HASHED = re.compile(r"\.[0-9a-f]{8,}\.[A-Za-z0-9]+$")
IMMUTABLE = "public, max-age=31536000, immutable"
REVALIDATE = "no-cache"


def accepted(header):
    """The content codings a browser accepts (q > 0), from Accept-Encoding."""
    out = set()
    for part in (header or "").split(","):
        fields = part.strip().split(";")
        name = fields[0].strip().lower()
        if not name:
            continue
        q = 1.0
        for f in fields[1:]:
            k, _, v = f.strip().partition("=")
            if k.strip() == "q":
                try:
                    q = float(v)
                except ValueError:
                    q = 0.0
        if q > 0:
            out.add(name)
    if "*" in out:
        out.update(e for e, _ in ENCODINGS)
    return out


class Tags:
    """ETags by content, remembered per file while its size and time stay."""

    def __init__(self):
        self.lock = threading.Lock()
        self.known = {}

    def of(self, path):
        st = path.stat()
        key = (str(path), st.st_size, st.st_mtime_ns)
        with self.lock:
            tag = self.known.get(key)
        if tag is None:
            h = hashlib.sha256()
            with open(path, "rb") as f:
                for block in iter(lambda: f.read(1 << 20), b""):
                    h.update(block)
            tag = '"%s"' % h.hexdigest()[:20]
            with self.lock:
                self.known[key] = tag
        return tag


def make_handler(root, quiet):
    root = root.resolve()
    tags = Tags()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"
        server_version = "site"

        def log_message(self, fmt, *args):
            if not quiet:
                sys.stderr.write("%s %s\n" % (self.address_string(), fmt % args))

        def resolve(self):
            """The file under the site for the request path, or None."""
            raw = self.path.split("?", 1)[0].split("#", 1)[0]
            try:
                from urllib.parse import unquote
                rel = unquote(raw, errors="strict")
            except UnicodeDecodeError:
                return None
            if "\0" in rel:
                return None
            target = (root / rel.lstrip("/")).resolve()
            if target != root and root not in target.parents:
                return None
            if target.is_dir():
                target = target / "index.html"
            return target if target.is_file() else None

        def do_HEAD(self):
            self.answer(head=True)

        def do_GET(self):
            self.answer(head=False)

        def answer(self, head):
            path = self.resolve()
            if path is None:
                self.plain(404, "Not found\n", head)
                return
            kind = TYPES.get(path.suffix.lower(), "application/octet-stream")
            sent, coding = path, None
            wants = accepted(self.headers.get("Accept-Encoding"))
            twins = [(e, path.with_name(path.name + s)) for e, s in ENCODINGS]
            has_twin = any(p.is_file() for _, p in twins)
            for enc, twin in twins:
                if enc in wants and twin.is_file():
                    sent, coding = twin, enc
                    break
            tag = tags.of(sent)
            self.send_response_only(304 if self.matches(tag) else 200)
            self.send_header("Date", email.utils.formatdate(usegmt=True))
            self.send_header("Content-Type", kind)
            self.send_header("Cache-Control", IMMUTABLE if HASHED.search(path.name) else REVALIDATE)
            self.send_header("ETag", tag)
            self.send_header("X-Content-Type-Options", "nosniff")
            if has_twin:
                self.send_header("Vary", "Accept-Encoding")
            if coding:
                self.send_header("Content-Encoding", coding)
            if self.matches(tag):
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            size = sent.stat().st_size
            self.send_header("Content-Length", str(size))
            self.end_headers()
            if head:
                return
            with open(sent, "rb") as f:
                shutil.copyfileobj(f, self.wfile, 1 << 16)

        def matches(self, tag):
            wanted = self.headers.get("If-None-Match")
            if not wanted:
                return False
            return wanted.strip() == "*" or tag in [t.strip().removeprefix("W/") for t in wanted.split(",")]

        def plain(self, code, text, head):
            body = text.encode()
            self.send_response(code)
            self.send_header("Content-Type", "text/plain; charset=utf-8")
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Cache-Control", REVALIDATE)
            self.end_headers()
            if not head:
                self.wfile.write(body)

    return Handler


def network_address():
    """The address this machine has on its network (the one a default route uses)."""
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    try:
        s.connect(("10.255.255.255", 1))  # no packet is sent for a UDP connect
        return s.getsockname()[0]
    except OSError:
        return None
    finally:
        s.close()


def print_qr(url):
    if not shutil.which("qrencode"):
        return
    try:
        subprocess.run(["qrencode", "-t", "ANSIUTF8", "-m", "2", url], check=False, timeout=10)
    except (OSError, subprocess.SubprocessError):
        pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main(argv=None):
    ap = argparse.ArgumentParser(prog="serve.py", description="Serve the built site like a static host.")
    ap.add_argument("site")
    ap.add_argument("--port", type=int, default=8080)
    ap.add_argument("--bind", default="127.0.0.1")
    ap.add_argument("--host", action="store_true", help="listen on the network and print the phone's address")
    ap.add_argument("--quiet", action="store_true")
    args = ap.parse_args(argv)
    site = Path(args.site)
    if not (site / "index.html").is_file():
        print("serve.py: no index.html in %s" % site, file=sys.stderr)
        return 1
    bind = "0.0.0.0" if args.host else args.bind
    try:
        httpd = Server((bind, args.port), make_handler(site, args.quiet))
    except OSError as e:
        print("serve.py: cannot listen on %s:%d (%s)" % (bind, args.port, e.strerror or e), file=sys.stderr)
        return 1
    port = httpd.server_address[1]
    print("Serving the game at http://localhost:%d/" % port, flush=True)
    if args.host:
        ip = network_address()
        if ip:
            url = "http://%s:%d/" % (ip, port)
            print("On a phone on the same network, open %s" % url, flush=True)
            print_qr(url)
            sys.stdout.flush()
            print("(Offline play needs https or localhost; over plain http the phone plays online only.)", flush=True)
        else:
            print("Listening on every interface, but this machine has no network address.", flush=True)
    try:
        httpd.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        httpd.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
