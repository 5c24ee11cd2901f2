#!/usr/bin/env python3
"""Writes the web app's icons (PNG, 48 to 512 px) and favicon.ico to app/web/icons from the
game's claw sprite on a polar-night tile. The files are committed; run this again only to
change them:  python3 tools/icons/make_web_icons.py [assets/Sprites/Claws.png] [app/web/icons]"""
import os
import struct
import sys
import zlib

import numpy as np

SIZES = (48, 72, 96, 128, 144, 192, 256, 384, 512)
FAVICON_SIZES = (16, 32, 48)
NIGHT_TOP = np.array([0x1d, 0x3f, 0x5a], float)  # the page's theme, lit towards the top
NIGHT_BOTTOM = np.array([0x0b, 0x1a, 0x26], float)
ICE = np.array([0xcf, 0xe6, 0xf5], float)


def read_png(path):
    data = open(path, "rb").read()
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour != 6:
                raise SystemExit(f"{path}: only 8-bit RGBA is read")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4
    out = np.zeros((height, stride), np.int32)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = np.frombuffer(raw, np.uint8, stride, y * (stride + 1) + 1).astype(np.int32)
        up = out[y - 1] if y else np.zeros(stride, np.int32)
        line = np.zeros(stride, np.int32)
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b = up[x]
            c = up[x - 4] if x >= 4 else 0
            if kind == 0:
                p = 0
            elif kind == 1:
                p = a
            elif kind == 2:
                p = b
            elif kind == 3:
                p = (a + b) >> 1
            else:
                q = a + b - c
                pa, pb, pc = abs(q - a), abs(q - b), abs(q - c)
                p = a if pa <= pb and pa <= pc else b if pb <= pc else c
            line[x] = (row[x] + p) & 255
        out[y] = line
    return out.reshape(height, width, 4).astype(float) / 255.0


def png_bytes(rgba):
    height, width, _ = rgba.shape
    pixels = np.clip(np.rint(rgba * 255), 0, 255).astype(np.uint8)
    rows = b"".join(b"\0" + pixels[y].tobytes() for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def tile(size, art):
    """The full-bleed tile (maskable: the claws stay inside the middle 80%)."""
    s = 1024  # drawn large, then boxed down, so that every size has soft edges
    v = (np.arange(s) + 0.5) / s
    yy, xx = np.meshgrid(v, v, indexing="ij")
    shade = np.clip(yy[..., None], 0, 1)
    rgb = NIGHT_TOP * (1 - shade) + NIGHT_BOTTOM * shade
    # A faint ice disc behind the claws.
    d = np.hypot(xx - 0.5, yy - 0.52)
    glow = np.clip((0.36 - d) / 0.02, 0, 1)[..., None] * 0.22
    rgb = rgb * (1 - glow) + ICE * glow
    # The sprite, scaled to 60% and centred, over the tile.
    inner = int(s * 0.6)
    src = art.shape[0]
    idx = np.minimum((np.arange(inner) + 0.5) * src / inner, src - 1).astype(int)
    sprite = art[idx][:, idx]
    off = (s - inner) // 2
    alpha = sprite[..., 3:4]
    region = rgb[off:off + inner, off:off + inner] / 255.0
    rgb[off:off + inner, off:off + inner] = (region * (1 - alpha) + sprite[..., :3] * alpha) * 255
    out = np.concatenate([rgb / 255.0, np.ones((s, s, 1))], axis=2)
    # Area-weighted box filter down to the target size.
    edges = np.linspace(0, s, size + 1)
    weights = np.zeros((size, s))
    for i in range(size):
        a, b = edges[i], edges[i + 1]
        cols = np.arange(s)
        weights[i] = np.clip(np.minimum(cols + 1, b) - np.maximum(cols, a), 0, None)
        weights[i] /= weights[i].sum()
    rows = np.tensordot(weights, out, axes=(1, 0))  # size x s x 4
    return np.tensordot(rows, weights, axes=(1, 1)).transpose(0, 2, 1)


def ico(pngs):
    header = struct.pack("<HHH", 0, 1, len(pngs))
    offset = 6 + 16 * len(pngs)
    entries, bodies = b"", b""
    for size, body in pngs:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(body), offset)
        offset += len(body)
        bodies += body
    return header + entries + bodies


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets/Sprites/Claws.png")
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "app/web/icons")
    os.makedirs(out, exist_ok=True)
    art = read_png(src)
    for size in SIZES:
        with open(os.path.join(out, f"icon-{size}.png"), "wb") as f:
            f.write(png_bytes(tile(size, art)))
    with open(os.path.join(out, "favicon.ico"), "wb") as f:
        f.write(ico([(size, png_bytes(tile(size, art))) for size in FAVICON_SIZES]))


if __name__ == "__main__":
    main()
