#!/usr/bin/env python3
"""Writes the scenery of the game scene: four ridged mountains (in the unit cone's space, so
the peaks keep their places and sizes: base radius 0.5 at y = -0.5, the ground cutting them at
y = 0), the dome tent with its door and the sled with its lashed load, both at their real size.
Colours and shading are baked into the vertices. The files are committed; run this again only to
change them:  python3 tools/meshes/make_scene_meshes.py [assets]"""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sculpt as s  # noqa: E402

MADE = "Written by tools/meshes/make_scene_meshes.py."
SNOW = np.asarray([1.0, 1.0, 1.0])
ROCK = np.asarray([0.42, 0.47, 0.6])  # over the snow's white: blue-grey rock on steep flanks

# Each mountain: the seed of its ridges, and its summits as (angle, distance out, height).
MOUNTAINS = [
    (3, [(0.0, 0.0, 1.0), (2.2, 0.22, 0.72)]),
    (11, [(0.6, 0.08, 1.0), (3.6, 0.25, 0.62), (5.2, 0.2, 0.78)]),
    (17, [(1.0, 0.12, 0.86), (4.1, 0.12, 1.0)]),
    (29, [(0.0, 0.05, 1.0), (1.9, 0.27, 0.55), (4.4, 0.24, 0.66)]),
]


def mountain(seed, summits, rings=6, segments=30):
    """A height field over the unit disc: sharp summits joined by saddles, ridges running down
    from them with gullies between, snow on what is gentle and rock where it is steep."""
    rng = np.random.default_rng(seed)
    phases = rng.uniform(0, 2 * np.pi, 4)
    r = np.linspace(0.0, 0.5, rings + 1)
    a = np.linspace(0, 2 * np.pi, segments, endpoint=False)
    rr, aa = np.meshgrid(r, a, indexing="ij")
    x, z = rr * np.cos(aa), rr * np.sin(aa)
    height = np.zeros_like(rr)
    for angle, out, top in summits:
        d = np.hypot(x - out * np.cos(angle), z - out * np.sin(angle))
        height = np.maximum(height, top * np.clip(1.0 - d / 0.5, 0.0, 1.0) ** 1.5)
    edge = np.clip(1.0 - rr / 0.5, 0.0, 1.0)
    ridges = (np.abs(np.sin(aa * 3 + phases[0])) * 0.6 + np.abs(np.sin(aa * 7 + phases[1])) * 0.4)
    ridges = ridges ** 2 * np.sin(np.pi * edge) * 0.3
    bumps = 0.03 * np.sin(x * 23 + phases[2]) * np.sin(z * 19 + phases[3]) * edge
    height = np.clip(height * (0.88 + ridges) + bumps, 0.0, None) * edge ** 0.25
    y = height - 0.5
    positions = np.stack([x, y, z], axis=-1).reshape(-1, 3)
    # The centre ring repeats one point: keep it once.
    n_ring = segments
    positions = positions[n_ring - 1:]

    def vid(i, k):
        return 0 if i == 0 else 1 + (i - 1) * n_ring + k % n_ring
    tris = []
    for k in range(segments):
        tris.append((vid(0, 0), vid(1, k + 1), vid(1, k)))
    for i in range(1, rings):
        for k in range(segments):
            a0, b0, a1, b1 = vid(i, k), vid(i, k + 1), vid(i + 1, k), vid(i + 1, k + 1)
            tris += [(a0, b0, a1), (b0, b1, a1)]
    tris = np.asarray(tris)
    p0, p1, p2 = (positions[tris[:, i]] for i in range(3))
    up = np.cross(p1 - p0, p2 - p0)[:, 1] > 0
    tris[up] = tris[up][:, [0, 2, 1]]
    normals = vertex_normals(positions, tris)
    steep = np.clip((0.8 - normals[:, 1]) / 0.35, 0.0, 1.0)
    lift = np.clip((positions[:, 1] + 0.5), 0.0, 1.0)
    rock = steep * np.clip(1.3 - lift, 0.0, 1.0)
    colour = SNOW * (1 - rock[:, None]) + ROCK * rock[:, None]
    gully = 1.0 - 0.25 * (1.0 - np.clip(ridges.reshape(-1)[n_ring - 1:] / 0.08, 0.0, 1.0)) * steep
    colour = colour * (gully * (0.85 + 0.15 * lift))[:, None]
    # Smooth normals of the height field are what the engine works out itself.
    return mesh_dict(positions, None, colour, tris)


def vertex_normals(positions, tris):
    """Area-weighted normals of a surface wound against its outward side."""
    a, b, c = positions[tris[:, 0]], positions[tris[:, 1]], positions[tris[:, 2]]
    face = -np.cross(b - a, c - a)
    n = np.zeros_like(positions)
    for i in range(3):
        np.add.at(n, tris[:, i], face)
    return n / np.maximum(np.linalg.norm(n, axis=1, keepdims=True), 1e-12)


def mesh_dict(positions, normals, colour, tris, decimals=3):
    """The engine's mesh; without normals it works them out smoothly itself."""
    colour = np.clip(colour, 0.0, 1.0)
    mesh = {"positions": s.rounded(positions, decimals)}
    if normals is not None:
        mesh["normals"] = s.rounded(normals, 2)
    mesh["colors"] = [[r, g, b, 1] for r, g, b in s.rounded(colour, 2)]
    mesh["indices"] = tris.reshape(-1).tolist()
    return mesh


def distant(mesh):
    """A mesh seen only from afar: positions to the millimetre and the engine's own smooth
    normals; more only adds to the download."""
    mesh["positions"] = s.rounded(mesh["positions"], 3)
    del mesh["normals"]
    return mesh


def tent():
    """A dome tent 2.4 m across and 1.3 m high, its door towards -z: the fly, darker sleeves
    over the crossed poles, the door a dark arch."""
    dome = s.ellipsoid((0, 0, 0.05), (1.2, 1.3, 1.05))
    vestibule = s.ellipsoid((0, 0, -0.85), (0.62, 0.82, 0.55))
    body = s.union(dome, vestibule, k=0.2)

    def sagging(p):
        # The fly sags a little between the poles that cross over the top.
        a = np.arctan2(p[:, 2] - 0.05, p[:, 0])
        return body(p) + 0.035 * np.abs(np.sin(a * 2.0)) * np.clip(p[:, 1] / 1.3, 0.0, 1.0)
    floor = s.box((0, -0.5, 0), (2, 0.5, 2))
    shape = s.subtract(sagging, floor)
    poles = [s.transformed(s.box((0, 0, 0), (0.07, 3, 1.6)), yaw=yaw) for yaw in (45, -45)]
    door = s.ellipsoid((0, 0.0, -1.4), (0.36, 0.72, 0.5))

    def tint(p):
        # Soft edges: at this mesh's cell size a hard one would come out ragged.
        shade = np.ones(len(p))
        for pole in poles:
            shade = np.minimum(shade, 0.62 + 0.38 * np.clip(pole(p) / 0.08 + 0.5, 0.0, 1.0))
        opening = np.clip(0.5 - door(p) / 0.1, 0.0, 1.0)
        shade = shade * (1.0 - 0.83 * opening)
        return np.repeat(shade[:, None], 3, axis=1)
    return s.build(shape, (-1.3, -0.05, -1.5), (1.3, 1.4, 1.2), 0.17, tint=tint, reach=0.3,
                   gradient_height=(0.0, 1.3), floor=0.8)


def sled_frame():
    """A wooden sled 1.5 m long (along z, the front at +z): two runners curving up at the
    front, posts, rails and slats across the deck, made of flat-shaded blocks and swept bars
    (a sculpted field would need far more vertices for parts this thin)."""
    b = Blocks()
    for x in (-0.3, 0.3):
        runner = [(x, 0.025, -0.74), (x, 0.025, 0.42), (x, 0.05, 0.58), (x, 0.12, 0.7),
                  (x, 0.22, 0.76), (x, 0.28, 0.74)]
        b.bar(runner, 0.028, 0.72)
        for z in (-0.55, -0.1, 0.35):
            b.block((x, 0.12, z), (0.02, 0.08, 0.02), 0.8)
        b.block((x, 0.215, -0.12), (0.03, 0.02, 0.66), 0.9)
    for i in range(7):
        z = -0.66 + 0.2 * i
        b.block((0, 0.245, z), (0.36, 0.012, 0.06), 0.96 + 0.04 * (i % 2))
    b.bar([(-0.3, 0.28, 0.74), (0.3, 0.28, 0.74)], 0.026, 0.85)
    return b.mesh()


class Blocks:
    """Flat-shaded boxes and swept bars gathered into one mesh, each with its own shade."""

    def __init__(self):
        self.positions, self.normals, self.colours, self.indices = [], [], [], []

    def quad(self, corners, shade):
        a, b_, c, d = (np.asarray(q, float) for q in corners)
        n = np.cross(b_ - a, d - a)
        n = n / max(np.linalg.norm(n), 1e-12)
        start = len(self.positions)
        for q in (a, b_, c, d):
            self.positions.append(q)
            self.normals.append(n)
            self.colours.append(shade)
        # The engine's front faces: cross(b - a, c - a) against the outward normal.
        self.indices += [start, start + 2, start + 1, start, start + 3, start + 2]

    def block(self, centre, half, shade):
        c, h = np.asarray(centre, float), np.asarray(half, float)
        for axis in range(3):
            u, v = [i for i in range(3) if i != axis]
            for sign in (-1, 1):
                corners = []
                for su, sv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                    q = c.copy()
                    q[axis] += sign * h[axis]
                    q[u] += su * h[u]
                    q[v] += sv * h[v]
                    corners.append(q)
                n = np.cross(corners[1] - corners[0], corners[3] - corners[0])
                if n[axis] * sign < 0:
                    corners.reverse()
                self.quad(corners, shade)

    def bar(self, path, radius, shade, sides=6):
        """A bar of `sides` flat faces along the path (no end caps: they sit against others)."""
        path = [np.asarray(q, float) for q in path]
        rings = []
        for i, q in enumerate(path):
            ahead = path[min(i + 1, len(path) - 1)] - path[max(i - 1, 0)]
            ahead /= np.linalg.norm(ahead)
            side = np.cross(ahead, (0, 1, 0))
            if np.linalg.norm(side) < 1e-6:
                side = np.asarray((1.0, 0, 0))
            side /= np.linalg.norm(side)
            up = np.cross(side, ahead)
            rings.append([q + radius * (np.cos(a) * side + np.sin(a) * up)
                          for a in np.linspace(0, 2 * np.pi, sides, endpoint=False)])
        for r0, r1 in zip(rings, rings[1:]):
            for k in range(sides):
                k1 = (k + 1) % sides
                corners = [r0[k], r1[k], r1[k1], r0[k1]]
                mid = sum(corners) / 4
                axis_mid = (sum(r0) + sum(r1)) / (2 * sides)
                n = np.cross(corners[1] - corners[0], corners[3] - corners[0])
                if n @ (mid - axis_mid) < 0:
                    corners.reverse()
                self.quad(corners, shade)

    def mesh(self):
        shade = np.asarray(self.colours)[:, None] * np.ones((1, 3))
        return mesh_dict(np.asarray(self.positions), np.asarray(self.normals), shade,
                         np.asarray(self.indices))


def sled_load():
    """The load on the deck: a rolled tarp bundle tied down with two dark lashings."""
    bundle = s.box((0, 0.4, -0.12), (0.29, 0.15, 0.45), rounding=0.13)
    roll = s.transformed(s.capsule((-0.27, 0, 0), (0.27, 0, 0), 0.12), offset=(0, 0.47, 0.42))
    body = s.union(bundle, roll, k=0.06)

    def puffy(p):
        return body(p) + 0.012 * np.sin(p[:, 0] * 25.0) * np.sin(p[:, 2] * 17.0)
    lashings = [s.box((0, 0.4, z), (0.4, 0.3, 0.025)) for z in (-0.35, 0.1)]

    def tint(p):
        c = np.ones((len(p), 3))
        for lash in lashings:
            c[lash(p) < 0.0] = (0.45, 0.33, 0.24)
        return c
    return s.build(puffy, (-0.36, 0.2, -0.66), (0.36, 0.66, 0.6), 0.08, tint=tint, reach=0.08,
                   gradient_height=(0.25, 0.6), floor=0.8)


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
    made = [("Mountain%d" % i, lambda seed=seed, tops=tops: mountain(seed, tops))
            for i, (seed, tops) in enumerate(MOUNTAINS)]
    made += [("Tent", lambda: distant(tent())), ("SledFrame", sled_frame),
             ("SledLoad", lambda: distant(sled_load()))]
    s.write_meshes(assets, MADE, made)


if __name__ == "__main__":
    main()
