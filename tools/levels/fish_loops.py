"""The fish to catch's loop in another shape for a later round. The loop keeps the base loop's
length, so the green stretch (1.8 path units to the end) is as long, and is turned and moved so
that it passes the ring where and as the base loop does: the fish comes to the hand the same
way, only the lap between looks different."""

import math

SAMPLES = 32  # per segment, as the game's paths measure themselves
POINTS = 12

# r(t) of each shape round its centre, the fish swimming anticlockwise as on the base loop.
SHAPES = {
    "oval": lambda t: (1.35 * math.cos(t), 0.8 * math.sin(t)),
    "egg": lambda t: ((1.0 + 0.22 * math.cos(t)) * math.cos(t), 0.85 * math.sin(t)),
    "bean": lambda t: polar(t, 1.0 + 0.3 * math.cos(2 * t) - 0.12 * math.sin(t)),
    "triangle": lambda t: polar(t, 1.0 + 0.18 * math.cos(3 * t)),
    "long": lambda t: (1.6 * math.cos(t), 0.62 * math.sin(t) * (1.0 + 0.2 * math.cos(t))),
}


def polar(t, r):
    return (r * math.cos(t), r * math.sin(t))


def _knot(a, b):
    return max(math.sqrt(math.dist(a, b)), 1e-4)


def _segments(points):
    """The closed centripetal Catmull-Rom cubic of each segment, as (a, b, c, d) in x and z."""
    n = len(points)
    out = []
    for i in range(n):
        p0, p1, p2, p3 = (points[(i + k) % n] for k in (-1, 0, 1, 2))
        d01, d12, d23 = _knot(p0, p1), _knot(p1, p2), _knot(p2, p3)
        m1 = [d12 * ((p1[j] - p0[j]) / d01 - (p2[j] - p0[j]) / (d01 + d12) + (p2[j] - p1[j]) / d12)
              for j in range(2)]
        m2 = [d12 * ((p2[j] - p1[j]) / d12 - (p3[j] - p1[j]) / (d12 + d23) + (p3[j] - p2[j]) / d23)
              for j in range(2)]
        out.append([(2 * p1[j] - 2 * p2[j] + m1[j] + m2[j],
                     -3 * p1[j] + 3 * p2[j] - 2 * m1[j] - m2[j], m1[j], p1[j]) for j in range(2)])
    return out


def polyline(points):
    """Dense points along the closed loop from its first point, with the distance to each."""
    line = [tuple(points[0])]
    for seg in _segments(points):
        for k in range(1, SAMPLES + 1):
            u = k / SAMPLES
            line.append(tuple(((a * u + b) * u + c) * u + d for a, b, c, d in seg))
    dist = [0.0]
    for a, b in zip(line, line[1:]):
        dist.append(dist[-1] + math.dist(a, b))
    return line, dist


def at(points, distance):
    """Position and unit heading at `distance` along the loop."""
    line, dist = polyline(points)
    i = next(k for k in range(1, len(dist)) if dist[k] >= distance)
    f = (distance - dist[i - 1]) / max(dist[i] - dist[i - 1], 1e-9)
    a, b = line[i - 1], line[i]
    pos = (a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f)
    length = math.dist(a, b)
    return pos, ((b[0] - a[0]) / length, (b[1] - a[1]) / length)


def length(points):
    return polyline(points)[1][-1]


def nearest_distance(points, spot):
    line, dist = polyline(points)
    k = min(range(len(line)), key=lambda i: math.dist(line[i], spot))
    return dist[k]


def loop(shape, base_points, ring):
    """The base loop's points ([x, y, z]) reshaped; y stays the base loop's depth."""
    base = [(p[0], p[2]) for p in base_points]
    target = length(base)
    d_ring = nearest_distance(base, ring)
    want_at, want_heading = at(base, d_ring)
    raw = [SHAPES[shape](2 * math.pi * (i + 0.5) / POINTS) for i in range(POINTS)]
    scale = target / length(raw)
    raw = [(x * scale, z * scale) for x, z in raw]
    got_at, got_heading = at(raw, d_ring)
    turn = math.atan2(want_heading[1], want_heading[0]) - math.atan2(got_heading[1], got_heading[0])
    c, s = math.cos(turn), math.sin(turn)

    def placed(p):
        x, z = p[0] - got_at[0], p[1] - got_at[1]
        return (want_at[0] + c * x - s * z, want_at[1] + s * x + c * z)

    y = base_points[0][1]
    return [[round(x, 4), y, round(z, 4)] for x, z in map(placed, raw)]
