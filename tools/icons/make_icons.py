#!/usr/bin/env python3
"""Makes the desktop icons packaging/icons/frostfinger-<size>.png from a frame of the game.

The built program renders a fixed frame headless (fixed seed, frame time and data folder);
this script crops the square around the fishing hole, gives it rounded corners and scales it
to each size by area averaging. The files are committed; run this again only to change them:
    python3 tools/icons/make_icons.py [build/default/app/frostfinger] [packaging/icons]
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sprites"))
import make_sprites  # noqa: E402  (its PNG writer)

SIZES = (16, 32, 48, 64, 128, 256, 512)
# The frame: level, game seconds, screen size, and the square of it that becomes the icon
# (left, top, side, in screen pixels from the top left).
LEVEL, SECONDS, SCREEN = 2, 8.0, (1080, 1920)
CROP = (0, 440, 1080)
CORNER = 0.18  # corner radius as a share of the side


def render(program, folder):
    shot = os.path.join(folder, "frame.png")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    subprocess.run([program, "--headless", "--autoplay", "--level", str(LEVEL), "--seconds", str(SECONDS),
                    "--seed", "1", "--window", "%dx%d" % SCREEN,
                    "--data-dir", os.path.join(folder, "data"), "--screenshot", shot],
                   env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return shot


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "8-bit RGB or RGBA only"
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x:x + 3]) + (255,) for x in range(0, stride, channels)])
        previous = line
    return rows


def write_png(path, rows):
    """Through the sprites' writer, which asks for each pixel by its centre, y up."""
    size = len(rows)
    assert all(len(row) == size for row in rows), "square icons only"
    make_sprites.png(path, size, lambda x, y, s: rows[int(s - y)][int(x)])


def weights(size_in, size_out):
    """For each output index, the input indices it covers and how much of each."""
    scale = size_in / size_out
    table = []
    for o in range(size_out):
        start, end = o * scale, (o + 1) * scale
        cover = []
        for i in range(int(start), min(size_in, int(end) + 1)):
            w = min(end, i + 1) - max(start, i)
            if w > 1e-9:
                cover.append((i, w / scale))
        table.append(cover)
    return table


def scale(rows, size):
    """Area-averaged in premultiplied colour, so transparent corners do not darken the edge."""
    h, w = len(rows), len(rows[0])
    across, down = weights(w, size), weights(h, size)
    wide = []
    for row in rows:
        pre = [(r * a, g * a, b * a, a) for r, g, b, a in row]
        wide.append([tuple(sum(pre[i][c] * k for i, k in cover) for c in range(4))
                     for cover in across])
    out = []
    for cover in down:
        line = []
        for x in range(size):
            r, g, b, a = (sum(wide[i][x][c] * k for i, k in cover) for c in range(4))
            if a <= 0:
                line.append((0, 0, 0, 0))
            else:
                line.append(tuple(min(255, int(v / a + 0.5)) for v in (r, g, b)) +
                            (min(255, int(a + 0.5)),))
        out.append(line)
    return out


def rounded(rows):
    """Alpha of a rounded square, the corner edge smoothed over 4x4 samples a pixel."""
    side = len(rows)
    radius = CORNER * side
    out = []
    for y, row in enumerate(rows):
        line = []
        for x, (r, g, b, _) in enumerate(row):
            inside = 0
            for sy in range(4):
                for sx in range(4):
                    px, py = x + (sx + 0.5) / 4, y + (sy + 0.5) / 4
                    cx = min(max(px, radius), side - radius)
                    cy = min(max(py, radius), side - radius)
                    inside += (px - cx) ** 2 + (py - cy) ** 2 <= radius ** 2
            line.append((r, g, b, inside * 255 // 16))
        out.append(line)
    return out


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/default/app/frostfinger"
    target = sys.argv[2] if len(sys.argv) > 2 else "packaging/icons"
    os.makedirs(target, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        frame = read_png(render(program, folder))
    left, top, side = CROP
    square = [row[left:left + side] for row in frame[top:top + side]]
    base = rounded(scale([[px[:3] + (255,) for px in row] for row in square], SIZES[-1]))
    for size in SIZES:
        icon = base if size == SIZES[-1] else scale(base, size)
        write_png(os.path.join(target, "frostfinger-%d.png" % size), icon)


if __name__ == "__main__":
    main()
