#!/usr/bin/env python3
"""Completes the browser build's folder after the link: the manifest, icons and favicon, the
offline worker and the build's version (a hash of every file, also written into the page with
the sizes its loader counts against), the assets left out of the start-up data (copied under
assets/, named in the page, which fetches them after the first frame), and a .gz and .br copy
beside each file a server may send compressed.
    site.py SOURCE_DIR (app/web) OUT_DIR (the build's page folder) [ASSETS PATTERN]"""
import glob
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

COMPRESSED = (".html", ".js", ".wasm", ".data", ".webmanifest", ".ico", ".json", ".txt")


def copy_static(src, out):
    shutil.copyfile(os.path.join(src, "manifest.webmanifest"),
                    os.path.join(out, "manifest.webmanifest"))
    os.makedirs(os.path.join(out, "icons"), exist_ok=True)
    names = []
    for name in sorted(os.listdir(os.path.join(src, "icons"))):
        target = "favicon.ico" if name == "favicon.ico" else f"icons/{name}"
        shutil.copyfile(os.path.join(src, "icons", name), os.path.join(out, target))
        names.append(target)
    return names


def copy_late(out, assets, pattern):
    """The files under assets matching pattern, copied to OUT/assets/; their names there."""
    target = os.path.join(out, "assets")
    shutil.rmtree(target, ignore_errors=True)  # a track dropped since the last build goes too
    names = []
    for file in sorted(glob.glob(os.path.join(assets, pattern))):
        relative = os.path.relpath(file, assets).replace(os.sep, "/")
        os.makedirs(os.path.dirname(os.path.join(target, relative)), exist_ok=True)
        shutil.copyfile(file, os.path.join(target, relative))
        names.append(f"assets/{relative}")
    return names


def compress(path):
    with open(path, "rb") as f:
        data = f.read()
    with open(path + ".gz", "wb") as f:
        with gzip.GzipFile(fileobj=f, mode="wb", compresslevel=9, mtime=0, filename="") as z:
            z.write(data)
    subprocess.run(["brotli", "-q", "11", "-f", "-o", path + ".br", path], check=True)


def main():
    src, out = sys.argv[1], sys.argv[2]
    files = ["index.html", "index.js", "index.wasm", "index.data", "manifest.webmanifest"]
    files += copy_static(src, out)
    late = copy_late(out, sys.argv[3], sys.argv[4]) if len(sys.argv) > 4 else []
    files += late
    digest = hashlib.sha256()
    for name in files:
        with open(os.path.join(out, name), "rb") as f:
            digest.update(name.encode() + b"\0" + f.read())
    with open(os.path.join(src, "sw.js"), encoding="utf-8") as f:
        digest.update(f.read().encode())
    version = digest.hexdigest()[:12]

    page = os.path.join(out, "index.html")
    with open(page, encoding="utf-8") as f:
        html = f.read()
    sizes = {n: os.path.getsize(os.path.join(out, n)) for n in ("index.wasm", "index.data")}
    html = html.replace("'@FF_VERSION@'", json.dumps(version))
    html = html.replace("{ 'index.wasm': 0, 'index.data': 0 }", json.dumps(sizes))
    html = html.replace("late: []", "late: " + json.dumps([n[len("assets/"):] for n in late]))
    with open(page, "w", encoding="utf-8") as f:
        f.write(html)

    with open(os.path.join(src, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("'@FF_VERSION@'", json.dumps(version))
    worker = worker.replace("@FF_FILES@", json.dumps(["./"] + files))
    with open(os.path.join(out, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)

    for name in files + ["sw.js"]:
        if name.endswith(COMPRESSED) or name == "sw.js":
            compress(os.path.join(out, name))
    print(f"site: version {version}")


if __name__ == "__main__":
    main()
