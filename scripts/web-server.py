#!/usr/bin/env python3
"""Serves the web edition's folder (scripts/web-site.sh, or a copy made by scripts/web.sh
--dist) on this machine alone, as a static host should: each file with its type (WebAssembly as
application/wasm), its compressed copy (FILE.br, FILE.gz) where the browser takes it, nothing
outside the folder and no listing of folders.

    scripts/web-server.py FOLDER [PORT]   (PORT 0, the default: any free port)

It prints the page's address, then serves until it is ended.
"""

import http.server
import os
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".woff2": "font/woff2",
    ".opus": "audio/ogg; codecs=opus",
    ".ogg": "audio/ogg",
    ".txt": "text/plain; charset=utf-8",
    ".png": "image/png",
}


def handler_for(root):
    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, format, *args):
            pass

        def file_of(self):
            path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
            if path.endswith("/"):
                path += "index.html"
            full = os.path.realpath(os.path.join(root, path.lstrip("/")))
            if not full.startswith(root + os.sep) or not os.path.isfile(full):
                return None
            return full

        def send(self, body):
            full = self.file_of()
            if full is None:
                self.send_error(404)
                return
            accepted = self.headers.get("Accept-Encoding", "")
            sent, encoding = full, None
            for suffix, name in ((".br", "br"), (".gz", "gzip")):
                if name in accepted and os.path.isfile(full + suffix):
                    sent, encoding = full + suffix, name
                    break
            with open(sent, "rb") as f:
                data = f.read()
            self.send_response(200)
            kind = TYPES.get(os.path.splitext(full)[1], "application/octet-stream")
            self.send_header("Content-Type", kind)
            if encoding:
                self.send_header("Content-Encoding", encoding)
            self.send_header("Vary", "Accept-Encoding")
            self.send_header("Content-Length", str(len(data)))
            self.send_header("Cache-Control", "no-cache")
            self.send_header("X-Content-Type-Options", "nosniff")
            self.end_headers()
            if body:
                self.wfile.write(data)

        def do_GET(self):
            self.send(True)

        def do_HEAD(self):
            self.send(False)

    return Handler


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: web-server.py FOLDER [PORT]")
    root = os.path.realpath(sys.argv[1])
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 0
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler_for(root))
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


main()
