#!/usr/bin/env python3
"""Writes the UI sprites (RGBA PNG) to assets/Sprites. The files are committed; run this again
only to change them:  python3 tools/sprites/make_sprites.py [assets/Sprites]"""
import math
import os
import struct
import sys
import zlib


def png(path, size, pixel):
    rows = b""
    for y in range(size):
        rows += b"\0" + b"".join(bytes(pixel(x + 0.5, size - y - 0.5, size)) for x in range(size))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        f.write(chunk(b"IEND", b""))


def diamond(x, y, s):
    # A cut gem: a flat crown over a pointed pavilion, lit from the top left.
    u, v = x / s, y / s  # 0..1, v up
    top, girdle, bottom = 0.86, 0.62, 0.08
    if v > top or v < bottom:
        return (0, 0, 0, 0)
    if v >= girdle:
        half = 0.30 + 0.16 * (top - v) / (top - girdle)
    else:
        half = 0.46 * (v - bottom) / (girdle - bottom)
    d = abs(u - 0.5)
    if d > half:
        return (0, 0, 0, 0)
    edge = min(1.0, (half - d) * s / 1.5)  # soft outline
    facet = (u - 0.5) / max(half, 1e-3)
    light = 0.75 + 0.25 * (-facet) + (0.2 if v >= girdle else 0.0)
    r, g, b = 90 * light, 215 * light, 255 * min(1.0, light)
    if abs(v - girdle) * s < 1.2 or abs(d - half * 0.35) * s < 0.8:
        r, g, b = r * 0.7, g * 0.8, b * 0.9
    return (int(min(255, r)), int(min(255, g)), int(min(255, b)), int(255 * edge))


def disc(x, y, s):
    # A round knob for switches.
    d = math.hypot(x - s / 2, y - s / 2)
    a = max(0.0, min(1.0, s / 2 - 1 - d))
    return (255, 255, 255, int(255 * a))


def claws(x, y, s):
    # Three torn streaks from the top right down to the bottom left, tapered at both ends.
    u, v = x / s, y / s
    best = 0.0
    for i in range(3):
        ax, ay = 0.70 + 0.16 * i, 0.94   # top end
        bx, by = 0.12 + 0.16 * i, 0.06   # bottom end
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy)))
        px, py = ax + t * dx, ay + t * dy
        d = math.hypot(u - px, v - py)
        half = 0.045 * math.sin(math.pi * t) ** 0.6
        if half > 0:
            best = max(best, min(1.0, (half - d) * s / 1.5))
    if best <= 0:
        return (0, 0, 0, 0)
    return (150, 8, 12, int(235 * best))


def needle(x, y, s):
    # A marker pointing right, at the bar it sits beside.
    u, v = 1 - x / s, y / s
    tip, base = 0.08, 0.92
    if u < tip or u > base:
        return (0, 0, 0, 0)
    half = 0.42 * (u - tip) / (base - tip)
    d = half - abs(v - 0.5)
    if d <= 0:
        return (0, 0, 0, 0)
    a = min(1.0, d * s / 1.5)
    return (255, 255, 255, int(255 * a))


def capsule(u, v, ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(u - ax - t * dx, v - ay - t * dy) - r


def hand(x, y, s):
    # A pointing hand, the fingertip at (0.42, 0.97): white with a dark outline, to read on snow
    # and on water alike.
    u, v = x / s, y / s
    d = capsule(u, v, 0.42, 0.40, 0.42, 0.88, 0.085)  # index finger
    d = min(d, capsule(u, v, 0.40, 0.22, 0.66, 0.22, 0.17))  # palm
    d = min(d, capsule(u, v, 0.40, 0.30, 0.66, 0.30, 0.17))
    for i, top in enumerate((0.50, 0.47, 0.43)):  # folded fingers
        d = min(d, capsule(u, v, 0.56 + 0.095 * i, 0.30, 0.56 + 0.095 * i, top, 0.06))
    d = min(d, capsule(u, v, 0.30, 0.26, 0.17, 0.44, 0.07))  # thumb
    px = d * s
    if px > 1.0:
        return (0, 0, 0, 0)
    edge = 0.045 * s
    if px > -edge:
        a = min(1.0, 1.0 - px)
        return (30, 40, 60, int(255 * a))
    shade = 1.0 - 0.12 * max(0.0, 0.45 - v)
    return (int(255 * shade), int(246 * shade), int(236 * shade), 255)


def ring(x, y, s):
    # A thin circle, where the finger lands.
    d = abs(math.hypot(x - s / 2, y - s / 2) - (s / 2 - 0.06 * s))
    a = max(0.0, min(1.0, 0.035 * s - d))
    return (255, 255, 255, int(255 * a))


def star(x, y, s):
    # A five-pointed star for the win's burst, white so that the image's colour tints it.
    u, v = x / s - 0.5, y / s - 0.5
    a = math.atan2(v, u) - math.pi / 2
    k = abs(((a / (2 * math.pi / 5)) % 1.0) - 0.5) * 2  # 1 at a point, 0 between two
    edge = 0.2 + 0.28 * k ** 2.2
    d = (edge - math.hypot(u, v)) * s
    return (255, 255, 255, int(255 * max(0.0, min(1.0, d))))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets", "Sprites")
    os.makedirs(folder, exist_ok=True)
    png(os.path.join(folder, "Diamond.png"), 64, diamond)
    png(os.path.join(folder, "Disc.png"), 64, disc)
    png(os.path.join(folder, "Claws.png"), 256, claws)
    png(os.path.join(folder, "Needle.png"), 64, needle)
    png(os.path.join(folder, "Hand.png"), 128, hand)
    png(os.path.join(folder, "Ring.png"), 128, ring)
    png(os.path.join(folder, "Star.png"), 64, star)


if __name__ == "__main__":
    main()
