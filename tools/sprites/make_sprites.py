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


def rounded_box(x, y, lo, hi, radius):
    """Signed distance (pixels) from (x, y) to a rectangle lo..hi with rounded corners."""
    cx, cy = (lo + hi) / 2, (lo + hi) / 2
    hx, hy = (hi - lo) / 2 - radius, (hi - lo) / 2 - radius
    qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def panel(x, y, s):
    # A white card with rounded corners over a soft shadow a little below it, for sliced
    # images: the image's colour tints the card, the shadow stays dark.
    margin, radius, blur, drop = 8.0, 18.0, 7.0, 3.0
    fill = min(1.0, max(0.0, 0.5 - rounded_box(x, y, margin, s - margin, radius)))
    d = rounded_box(x, y + drop, margin, s - margin, radius)
    shade = 0.32 * min(1.0, max(0.0, 1.0 - d / blur)) if d > -blur else 0.32
    alpha = fill + shade * (1.0 - fill)
    if alpha <= 0.0:
        return (0, 0, 0, 0)
    grey = int(round(255 * fill / alpha))
    return (grey, grey, grey, int(round(255 * alpha)))


def coverage(d):
    """Antialiased coverage of a shape from its signed distance in pixels."""
    return min(1.0, max(0.0, 0.5 - d))


def arcs(x, y, cx, cy, radii, width, half_angle, facing):
    # Sound waves: rings around (cx, cy) kept within half_angle of the facing direction.
    d = 1e9
    r = math.hypot(x - cx, y - cy)
    a = math.atan2(y - cy, (x - cx) * facing)
    if abs(a) <= half_angle:
        for radius in radii:
            d = min(d, abs(r - radius) - width)
    return d


def icon(d):
    a = coverage(d)
    return (255, 255, 255, int(round(255 * a))) if a > 0 else (0, 0, 0, 0)


def vibration(x, y, s):
    # A phone between two pairs of shake marks.
    k = s / 64.0
    phone = rounded_box_xy(x, y, 22 * k, 10 * k, 42 * k, 54 * k, 5 * k)
    screen = rounded_box_xy(x, y, 26 * k, 17 * k, 38 * k, 46 * k, 1.5 * k)
    shape = max(phone, -screen)
    marks = min(arcs(x, y, 32 * k, 32 * k, (16 * k, 24 * k), 1.8 * k, 0.5, 1),
                arcs(x, y, 32 * k, 32 * k, (16 * k, 24 * k), 1.8 * k, 0.5, -1))
    return icon(min(shape, marks))


def rounded_box_xy(x, y, x0, y0, x1, y1, radius):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius
    qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius


def music(x, y, s):
    # Two beamed notes.
    k = s / 64.0
    heads = min(math.hypot((x - 20 * k) / 1.25, y - 16 * k) - 6 * k,
                math.hypot((x - 44 * k) / 1.25, y - 22 * k) - 6 * k)
    stems = min(rounded_box_xy(x, y, 25 * k, 16 * k, 29 * k, 52 * k, 1 * k),
                rounded_box_xy(x, y, 49 * k, 22 * k, 53 * k, 58 * k, 1 * k))
    # The beam rises from the first stem's top to the second's.
    t = min(1.0, max(0.0, (x - 25 * k) / (28 * k)))
    beam_y = 48 * k + 6 * k * t
    beam = max(abs(y - beam_y) - 4 * k, max(25 * k - x, x - 53 * k))
    return icon(min(heads, stems, beam))


def sound(x, y, s):
    # A speaker cone with two waves.
    k = s / 64.0
    box = rounded_box_xy(x, y, 8 * k, 24 * k, 20 * k, 40 * k, 1.5 * k)
    # The cone: between x 18 and 34, widening from the box's height to most of the icon's.
    t = (x - 18 * k) / (16 * k)
    half = (8 + 12 * min(1.0, max(0.0, t))) * k
    cone = max(abs(y - 32 * k) - half, max(18 * k - x, x - 34 * k))
    waves = arcs(x, y, 34 * k, 32 * k, (10 * k, 19 * k), 2 * k, 0.8, 1)
    return icon(min(box, cone, waves))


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
    png(os.path.join(folder, "Panel.png"), 64, panel)
    png(os.path.join(folder, "IconVibration.png"), 64, vibration)
    png(os.path.join(folder, "IconMusic.png"), 64, music)
    png(os.path.join(folder, "IconSound.png"), 64, sound)
    png(os.path.join(folder, "Hand.png"), 128, hand)
    png(os.path.join(folder, "Ring.png"), 128, ring)
    png(os.path.join(folder, "Star.png"), 64, star)


if __name__ == "__main__":
    main()
