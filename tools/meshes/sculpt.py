"""Sculpting by distance fields: shapes are signed distance functions over NumPy point arrays,
joined with smooth unions, meshed by surface nets on a regular grid, and given vertex colours
with ambient occlusion and a height gradient baked in. Everything is plain arithmetic on fixed
inputs, so a script that uses it writes the same bytes every time."""
import json
import os

import numpy as np


# ---- shapes: each takes points (N, 3) and returns distances (N,)

def sphere(c, r):
    c = np.asarray(c, float)
    return lambda p: np.linalg.norm(p - c, axis=1) - r


def ellipsoid(c, radii):
    c, radii = np.asarray(c, float), np.asarray(radii, float)

    def f(p):
        q = (p - c) / radii
        k0 = np.linalg.norm(q, axis=1)
        k1 = np.linalg.norm(q / radii, axis=1)
        return k0 * (k0 - 1.0) / np.maximum(k1, 1e-9)
    return f


def capsule(a, b, r0, r1=None):
    """A rounded cone from a (radius r0) to b (radius r1)."""
    a, b = np.asarray(a, float), np.asarray(b, float)
    r1 = r0 if r1 is None else r1
    ab = b - a
    length2 = float(ab @ ab)

    def f(p):
        t = np.clip(((p - a) @ ab) / length2, 0.0, 1.0)
        return np.linalg.norm(p - (a + t[:, None] * ab), axis=1) - (r0 + (r1 - r0) * t)
    return f


def box(c, half, rounding=0.0):
    c, half = np.asarray(c, float), np.asarray(half, float) - rounding

    def f(p):
        q = np.abs(p - c) - half
        outside = np.linalg.norm(np.maximum(q, 0.0), axis=1)
        inside = np.minimum(np.max(q, axis=1), 0.0)
        return outside + inside - rounding
    return f


def cylinder_y(c, r, half_height, rounding=0.0):
    c = np.asarray(c, float)

    def f(p):
        q = p - c
        d = np.stack([np.hypot(q[:, 0], q[:, 2]) - r + rounding,
                      np.abs(q[:, 1]) - half_height + rounding], axis=1)
        return (np.minimum(np.max(d, axis=1), 0.0) +
                np.linalg.norm(np.maximum(d, 0.0), axis=1) - rounding)
    return f


def transformed(shape, offset=(0, 0, 0), yaw=0.0, pitch=0.0, roll=0.0):
    """The shape turned (degrees: roll about z, then pitch about x, then yaw about y) and moved."""
    m = rotation(yaw, pitch, roll)
    offset = np.asarray(offset, float)
    return lambda p: shape((p - offset) @ m)


def rotation(yaw, pitch, roll):
    y, x, z = np.radians([yaw, pitch, roll])
    ry = np.array([[np.cos(y), 0, np.sin(y)], [0, 1, 0], [-np.sin(y), 0, np.cos(y)]])
    rx = np.array([[1, 0, 0], [0, np.cos(x), -np.sin(x)], [0, np.sin(x), np.cos(x)]])
    rz = np.array([[np.cos(z), -np.sin(z), 0], [np.sin(z), np.cos(z), 0], [0, 0, 1]])
    return ry @ rx @ rz


def union(*shapes, k=0.0):
    """The smooth minimum of the shapes' distances; k is the width of the blend."""
    def f(p):
        d = shapes[0](p)
        for s in shapes[1:]:
            e = s(p)
            if k <= 0:
                d = np.minimum(d, e)
            else:
                h = np.clip(0.5 + 0.5 * (e - d) / k, 0.0, 1.0)
                d = e * (1 - h) + d * h - k * h * (1 - h)
        return d
    return f


def subtract(shape, cut, k=0.0):
    def f(p):
        d, e = shape(p), -cut(p)
        if k <= 0:
            return np.maximum(d, e)
        h = np.clip(0.5 - 0.5 * (d - e) / k, 0.0, 1.0)
        return d * (1 - h) + e * h + k * h * (1 - h)
    return f


def mirrored_x(shape):
    return lambda p: shape(np.column_stack([np.abs(p[:, 0]), p[:, 1], p[:, 2]]))


# ---- meshing

def surface_nets(shape, lo, hi, step):
    """Vertices (V, 3) and triangles (T, 3) of the shape's zero surface inside the box lo..hi."""
    lo = np.asarray(lo, float)
    counts = np.ceil((np.asarray(hi, float) - lo) / step).astype(int) + 1
    axes = [lo[i] + step * np.arange(counts[i]) for i in range(3)]
    grid = np.stack(np.meshgrid(*axes, indexing="ij"), axis=-1)
    d = shape(grid.reshape(-1, 3)).reshape(counts)
    cells = counts - 1
    total = np.zeros(tuple(cells) + (3,))
    hits = np.zeros(tuple(cells))
    crossings = []
    for axis in range(3):
        a = [slice(None)] * 3
        b = [slice(None)] * 3
        a[axis], b[axis] = slice(0, -1), slice(1, None)
        d0, d1 = d[tuple(a)], d[tuple(b)]
        cross = (d0 < 0) != (d1 < 0)
        idx = np.argwhere(cross)
        t = d0[cross] / (d0[cross] - d1[cross])
        points = grid[tuple(a)][cross].copy()
        points[:, axis] += t * step
        crossings.append((idx, d0[cross] < 0))
        # Each edge touches the four cells around it (offsets 0/-1 on the other two axes).
        others = [i for i in range(3) if i != axis]
        for o0 in (0, -1):
            for o1 in (0, -1):
                c = idx.copy()
                c[:, others[0]] += o0
                c[:, others[1]] += o1
                ok = np.all((c >= 0) & (c < cells), axis=1)
                np.add.at(total, tuple(c[ok].T), points[ok])
                np.add.at(hits, tuple(c[ok].T), 1)
    active = hits > 0
    index = -np.ones(tuple(cells), dtype=np.int64)
    index[active] = np.arange(int(active.sum()))
    vertices = total[active] / hits[active][:, None]
    triangles = []
    for axis, (idx, inside_low) in enumerate(crossings):
        others = [i for i in range(3) if i != axis]
        corners = []
        for o0, o1 in ((-1, -1), (0, -1), (0, 0), (-1, 0)):
            c = idx.copy()
            c[:, others[0]] += o0
            c[:, others[1]] += o1
            corners.append(c)
        ok = np.all([np.all((c >= 0) & (c < cells), axis=1) for c in corners], axis=0)
        q = np.stack([index[tuple(c[ok].T)] for c in corners], axis=1)
        flip = inside_low[ok]
        q[flip] = q[flip][:, ::-1]
        triangles.append(q[:, [0, 1, 2]])
        triangles.append(q[:, [0, 2, 3]])
    triangles = np.concatenate(triangles)
    triangles = triangles[np.all(triangles >= 0, axis=1)]
    return vertices, triangles


def gradient(shape, p, h=1e-3):
    g = np.zeros_like(p)
    for i in range(3):
        e = np.zeros(3)
        e[i] = h
        g[:, i] = shape(p + e) - shape(p - e)
    return g / np.maximum(np.linalg.norm(g, axis=1, keepdims=True), 1e-12)


def occlusion(shape, p, n, reach):
    """1 in the open, towards 0 in creases: how far the field falls short of the distance
    stepped out along the normal."""
    shortfall = np.zeros(len(p))
    weight = 1.0
    # Measured from the field at the vertex itself: a vertex of the net sits a little off the
    # surface, which would otherwise read as occlusion on thin, curved parts.
    here = shape(p)
    for i in range(1, 6):
        h = reach * i / 5.0
        shortfall += weight * np.maximum(h - (shape(p + n * h) - here), 0.0) / reach
        weight *= 0.5
    return np.clip(1.0 - 1.6 * shortfall, 0.35, 1.0)


def build(shape, lo, hi, step, tint=None, reach=0.08, gradient_height=None, floor=0.75,
          decimals=4):
    """A mesh dictionary for the engine: positions, normals, colours (tint times baked light),
    and indices wound as the engine's front faces are (cross(b - a, c - a) against the outward
    normal). tint(points) gives (N, 3) colours; gradient_height (lo_y, hi_y) darkens towards
    lo_y down to `floor`; positions keep `decimals` places."""
    v, tris = surface_nets(shape, lo, hi, step)
    n = gradient(shape, v)
    a, b, c = v[tris[:, 0]], v[tris[:, 1]], v[tris[:, 2]]
    outward = gradient(shape, (a + b + c) / 3.0)
    facing = np.einsum("ij,ij->i", np.cross(b - a, c - a), outward)
    tris[facing > 0] = tris[facing > 0][:, [0, 2, 1]]
    light = occlusion(shape, v, n, reach)
    if gradient_height is not None:
        y0, y1 = gradient_height
        t = np.clip((v[:, 1] - y0) / (y1 - y0), 0.0, 1.0)
        light = light * (floor + (1.0 - floor) * t)
    colour = np.ones((len(v), 3)) if tint is None else tint(v)
    colour = np.clip(colour * light[:, None], 0.0, 1.0)
    return {
        "positions": rounded(v, decimals),
        "normals": rounded(n, 2),
        "colors": [[r, g, bb, 1] for r, g, bb in rounded(colour, 2)],
        "indices": tris.reshape(-1).tolist(),
    }


def rounded(values, decimals):
    """Lists of the values to `decimals` places, with no negative zeros: which side of zero a
    vanishing value falls on can change with how NumPy happens to lay out its arrays."""
    return (np.round(values, decimals) + 0.0).tolist()


def regions(default, *parts):
    """A tint function: each part is (shape, rgb); a point takes the colour of the first part
    it lies within `margin` of, else the default."""
    def tint(p):
        out = np.tile(np.asarray(default, float), (len(p), 1))
        taken = np.zeros(len(p), bool)
        for shape, rgb, margin in parts:
            near = (shape(p) < margin) & ~taken
            out[near] = rgb
            taken |= near
        return out
    return tint


def write(path, header, mesh):
    with open(path, "w") as f:
        f.write("// %s\n" % header)
        json.dump(mesh, f, separators=(",", ":"))
        f.write("\n")


def write_meshes(assets, header, made):
    """Makes and writes each (name, make) pair to assets/Meshes/name.json, saying its size."""
    for name, make in made:
        mesh = make()
        write(os.path.join(assets, "Meshes", name + ".json"), header, mesh)
        print("%s: %d vertices, %d triangles" % (name, len(mesh["positions"]),
                                                  len(mesh["indices"]) // 3))
