#!/usr/bin/env python3
"""An update server on 127.0.0.1, written apart from the game's code with only the standard
library, to try the hot update by hand or from a test.

It answers POST <base>api/update/check (form field "P": {"version", "patchVersion", ...}) with
type 2 and its patch index while the client's patch version is behind --patch-version, else
type 0 with the same index; GET <base>PatchDownload/<name>-<version> serves a patch file.

    update_peer.py [--port N] [--patch-version N] [--log FILE] [--quiet]
                   [--bundle NAME:ENTRY=FILE ...] [--file NAME=FILE ...]

--bundle serves a zip archive holding FILE's bytes as ENTRY under the patch name NAME (a
packaged asset path with "_!_" for "/", e.g. "en_!_UIPrefabText:UIPrefabText.json=my.json");
--file serves FILE's bytes as they are. The first line printed is the base address; --log
appends one JSON line per request received. Point the game's native-host.json at it with
{"platformApiBase": "<base address>", "hotUpdate": true}.
"""

import argparse
import hashlib
import http.server
import io
import json
import sys
import threading
import urllib.parse
import zipfile


def zipped(entry, data):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr(entry, data)
    return out.getvalue()


def read_patches(args):
    patches = {}
    for spec in args.bundle:
        name, rest = spec.split(":", 1)
        entry, path = rest.split("=", 1)
        with open(path, "rb") as f:
            patches[name] = zipped(entry, f.read())
    for spec in args.file:
        name, path = spec.split("=", 1)
        with open(path, "rb") as f:
            patches[name] = f.read()
    return patches


class Peer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, args):
        super().__init__(("127.0.0.1", args.port), Handler)
        self.patches = read_patches(args)
        self.patch_version = args.patch_version
        self.log_path = args.log
        self.quiet = args.quiet
        self.lock = threading.Lock()

    def base(self):
        return "http://127.0.0.1:%d/" % self.server_address[1]

    def record(self, entry):
        if not self.log_path:
            return
        with self.lock, open(self.log_path, "a") as f:
            f.write(json.dumps(entry) + "\n")

    def index(self, update_type):
        patches = {
            name: {"Version": 1, "Size": len(data), "MD5": hashlib.md5(data).hexdigest()}
            for name, data in self.patches.items()
        }
        return {
            "Type": update_type,
            "PatchVersion": self.patch_version,
            "Info": "patches from the local peer",
            "URL": self.base() + "PatchDownload/{0}-{1}",
            "Patches": patches,
        }


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, fmt, *args):
        if not self.server.quiet:
            sys.stderr.write("update_peer: " + (fmt % args) + "\n")

    def answer(self, status, body, kind):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length)
        if urllib.parse.urlsplit(self.path).path != "/api/update/check":
            self.answer(404, b"{}", "application/json")
            return
        form = urllib.parse.parse_qs(body.decode("utf-8", "replace"))
        try:
            p = json.loads(form.get("P", ["{}"])[0])
        except ValueError:
            p = None
        if not isinstance(p, dict):
            self.answer(200, json.dumps({"E": "no P"}).encode(), "application/json")
            return
        self.server.record({"check": p})
        behind = int(p.get("patchVersion", 0)) < self.server.patch_version
        body = {"P": self.server.index(2 if behind else 0)}
        self.answer(200, json.dumps(body).encode(), "application/json")

    def do_GET(self):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        prefix = "/PatchDownload/"
        name = path[len(prefix):].rsplit("-", 1)[0] if path.startswith(prefix) else None
        self.server.record({"download": name})
        data = self.server.patches.get(name)
        if data is None or not path.endswith("-1"):
            self.answer(404, b"no such patch", "text/plain")
            return
        self.answer(200, data, "application/octet-stream")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--patch-version", type=int, default=1)
    parser.add_argument("--log")
    parser.add_argument("--quiet", action="store_true", help="no line per request on stderr")
    parser.add_argument("--bundle", action="append", default=[])
    parser.add_argument("--file", action="append", default=[])
    args = parser.parse_args()
    peer = Peer(args)
    print(peer.base(), flush=True)
    try:
        peer.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
