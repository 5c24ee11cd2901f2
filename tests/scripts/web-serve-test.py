#!/usr/bin/env python3
"""scripts/web-serve.py on a folder of its own: the compressed copy the browser takes, with
Content-Encoding; revalidation by ETag; nothing from outside the folder, and no .br or .gz
asked for by name."""
import http.client
import os
import socket
import subprocess
import sys
import tempfile
import time

root = sys.argv[1]
failed = 0


def check(ok, what, detail=""):
    global failed
    print(("ok: " if ok else "FAILED: ") + what + ("" if ok else f"\n  {detail}"))
    failed |= not ok


with tempfile.TemporaryDirectory() as tmp:
    site = os.path.join(tmp, "site")
    os.makedirs(site)
    for name, body in (("index.html", b"page"), ("a.js", b"plain"), ("a.js.br", b"brotli"),
                       ("a.js.gz", b"gzip"), ("b.wasm", b"wasm")):
        with open(os.path.join(site, name), "wb") as f:
            f.write(body)
    with open(os.path.join(tmp, "secret"), "wb") as f:
        f.write(b"secret")
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        port = s.getsockname()[1]
    server = subprocess.Popen([sys.executable, os.path.join(root, "scripts/web-serve.py"), site,
                               str(port)], stderr=subprocess.DEVNULL)
    try:
        for _ in range(100):
            try:
                socket.create_connection(("127.0.0.1", port), 0.1).close()
                break
            except OSError:
                time.sleep(0.05)

        def get(path, **headers):
            c = http.client.HTTPConnection("127.0.0.1", port, timeout=5)
            c.request("GET", path, headers=headers)
            r = c.getresponse()
            body = r.read()
            c.close()
            return r, body

        cases = [  # path, Accept-Encoding, status, body, Content-Encoding
            ("/a.js", "gzip, deflate, br", 200, b"brotli", "br"),
            ("/a.js", "gzip", 200, b"gzip", "gzip"),
            ("/a.js", "", 200, b"plain", None),
            ("/b.wasm", "br", 200, b"wasm", None),
            ("/", "", 200, b"page", None),
            ("/a.js.br", "", 404, None, None),
            ("/../secret", "", 404, None, None),
            ("/%2e%2e/secret", "", 404, None, None),
        ]
        for path, accept, status, body, encoding in cases:
            r, got = get(path, **({"Accept-Encoding": accept} if accept else {}))
            ok = r.status == status and (body is None or got == body) and \
                r.getheader("Content-Encoding") == encoding
            check(ok, f"GET {path} taking '{accept}': {status} {encoding or 'plain'}",
                  f"{r.status} {r.getheader('Content-Encoding')} {got[:20]!r}")
        r, _ = get("/b.wasm")
        check(r.getheader("Content-Type") == "application/wasm" and
              r.getheader("Cache-Control") == "no-cache" and r.getheader("Vary") == "Accept-Encoding",
              "type, cache and vary headers", str(r.getheaders()))
        tag = r.getheader("ETag")
        r, body = get("/b.wasm", **{"If-None-Match": tag})
        check(r.status == 304 and body == b"", "a known ETag is answered 304", str(r.status))
    finally:
        server.terminate()
        server.wait()
sys.exit(1 if failed else 0)
