#!/usr/bin/env python3
"""Serves the page folder on a loopback port: each file with its type, and the gzipped copy beside a
file (NAME.gz) with Content-Encoding: gzip to a browser that accepts it. Every answer asks the
browser to check back before reusing it (the service worker keeps the copies that work offline).

    serve.py FOLDER PORT [--bind ADDRESS]    (port 0: any free port, printed on the first line)
"""
import argparse
import functools
import http.server
import os


class PageHandler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"  # connections kept between requests
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
    }

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            return super().send_head()  # the folder's index.html, or its redirect
        packed = path + ".gz"
        accepted = "gzip" in self.headers.get("Accept-Encoding", "")
        if not accepted or not os.path.isfile(packed) or not os.path.isfile(path):
            return super().send_head()
        try:
            f = open(packed, "rb")
        except OSError:
            return super().send_head()
        stat = os.fstat(f.fileno())
        modified = self.date_time_string(int(os.stat(path).st_mtime))
        if self.headers.get("If-Modified-Since") == modified:
            f.close()
            self.send_response(304)
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("Last-Modified", modified)
        self.end_headers()
        return f

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()


def main():
    parser = argparse.ArgumentParser(description="Serves the web page folder.")
    parser.add_argument("folder")
    parser.add_argument("port", type=int)
    parser.add_argument("--bind", default="127.0.0.1")
    args = parser.parse_args()
    handler = functools.partial(PageHandler, directory=args.folder)
    with http.server.ThreadingHTTPServer((args.bind, args.port), handler) as server:
        host, port = server.server_address[:2]
        print(f"serving {args.folder} on http://{host}:{port}/", flush=True)  # port 0 picks a free one
        server.serve_forever()


if __name__ == "__main__":
    main()
