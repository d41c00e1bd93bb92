#!/usr/bin/env python3
"""A small promotion server for demos and manual tests.

Serves the two promotion feeds and their pictures from a folder, on 127.0.0.1 only:

    tools/promo-server/promo-server.py                      # http://127.0.0.1:8765, tests/data/promotion/site
    tools/promo-server/promo-server.py --port 0             # any free port (printed on the first line)
    tools/promo-server/promo-server.py --root other/folder

    build/<dir>/src/brightchores --promo-server http://127.0.0.1:8765

In every .xml file the text @SERVER@ is replaced by the server's own address, so a feed can point
at pictures on the same server ("@SERVER@/pictures/app1.jpg"). Only files below the root are served;
everything else answers 404.
"""
import argparse
import http.server
import pathlib
import sys

DEFAULT_ROOT = pathlib.Path(__file__).resolve().parents[2] / "tests" / "data" / "promotion" / "site"
TYPES = {".xml": "text/xml", ".jpg": "image/jpeg", ".jpeg": "image/jpeg", ".png": "image/png"}


def make_handler(root: pathlib.Path, base: list):
    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            relative = self.path.split("?", 1)[0].lstrip("/")
            target = (root / relative).resolve()
            if root not in target.parents or not target.is_file():
                self.send_error(404)
                return
            body = target.read_bytes()
            if target.suffix == ".xml":
                body = body.replace(b"@SERVER@", base[0].encode())
            self.send_response(200)
            self.send_header("Content-Type", TYPES.get(target.suffix, "application/octet-stream"))
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, format, *args):
            sys.stderr.write("promo-server: %s\n" % (format % args))

    return Handler


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=8765, help="port on 127.0.0.1 (0: any free port)")
    parser.add_argument("--root", type=pathlib.Path, default=DEFAULT_ROOT, help="folder to serve")
    args = parser.parse_args()
    root = args.root.resolve()
    if not root.is_dir():
        parser.error("no such folder: %s" % root)
    base = [""]
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), make_handler(root, base))
    base[0] = "http://127.0.0.1:%d" % server.server_address[1]
    print(base[0], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
