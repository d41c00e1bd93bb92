#!/usr/bin/env python3
"""Finishes the page folder after each link: writes the service worker with the build's name (a hash
of the page's files) and its file list, then a gzipped copy beside each file that gzip makes smaller,
which the server sends with Content-Encoding: gzip to a browser that accepts it.

    finish_page.py PAGE_FOLDER SW_TEMPLATE

The same script turns a changed copy of a page folder into a new build (the browser test does so).
"""
import gzip
import hashlib
import os
import sys

# Everything the page needs to start, offline included (the worker itself aside).
PAGE_FILES = ["index.html", "manifest.webmanifest", "icons/icon-192.png", "icons/icon-512.png",
              "brightchores.js", "brightchores.wasm", "brightchores.data"]
COMPRESSED = (".html", ".js", ".wasm", ".data", ".webmanifest", ".json")


def build_name(page):
    digest = hashlib.sha256()
    for name in PAGE_FILES:
        with open(os.path.join(page, name), "rb") as f:
            digest.update(name.encode() + b"\0" + hashlib.sha256(f.read()).digest())
    return digest.hexdigest()[:16]


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except FileNotFoundError:
        pass
    with open(path, "wb") as f:
        f.write(data)


def precompress(page):
    for folder, _, names in os.walk(page):
        for name in names:
            path = os.path.join(folder, name)
            if name.endswith(".gz"):
                if not os.path.exists(path[:-3]):
                    os.remove(path)  # its file has gone
                continue
            if not name.endswith(COMPRESSED):
                continue
            with open(path, "rb") as f:
                data = f.read()
            packed = gzip.compress(data, 9, mtime=0)
            if len(packed) < len(data):
                write_if_changed(path + ".gz", packed)
            elif os.path.exists(path + ".gz"):
                os.remove(path + ".gz")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    page, template = sys.argv[1], sys.argv[2]
    with open(template) as f:
        worker = f.read()
    name = build_name(page)
    worker = worker.replace('"@BUILD@"', f'"{name}"').replace('["@FILES@"]', str(PAGE_FILES).replace("'", '"'))
    with open(os.path.join(page, "sw.js"), "w") as f:  # always: the build tool follows its time
        f.write(worker)
    precompress(page)
    print(f"finish_page: build {name}")


if __name__ == "__main__":
    main()
