#!/usr/bin/env python3
"""Writes the sculpted props and the first-person hands' parts. The hand parts and the fish fit
the unit primitive they stand in for (sleeve: the capsule of radius 0.5 and height 2 along y;
cuff: the cylinder of radius 0.5 and height 1; mitten and fish body: the sphere of radius 0.5;
tail fin: the cone of radius 0.5 and height 1, apex up), so the templates' transforms, paths and
colliders stay as they are. The lighter is made at its real size. The files are committed; run
this again only to change them:  python3 tools/meshes/make_prop_meshes.py [assets]"""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sculpt as s  # noqa: E402

MADE = "Written by tools/meshes/make_prop_meshes.py."
MITTEN_SHADE = 0.62


def folded(shape, depth, waves, axis=1):
    """The shape with soft rings of folds along an axis, as cloth bunches on a sleeve."""
    def f(p):
        return shape(p) + depth * np.sin(p[:, axis] * waves) * np.cos(p[:, 0] * 3.0 + p[:, 2] * 2.0)
    return f


def bent_tube(points, radii):
    """A tube through the points, its radius eased from one given radius to the next."""
    points = [np.asarray(q, float) for q in points]

    def f(p):
        best = np.full(len(p), np.inf)
        for i, (a, b) in enumerate(zip(points, points[1:])):
            ab = b - a
            t = np.clip(((p - a) @ ab) / float(ab @ ab), 0.0, 1.0)
            r = radii[i] + (radii[i + 1] - radii[i]) * t * t * (3 - 2 * t)
            best = np.minimum(best, np.linalg.norm(p - (a + t[:, None] * ab), axis=1) - r)
        return best
    return f


def sleeve():
    """Wrist at +y, the forearm widening to a bent elbow, the upper arm heading down and back
    towards the shoulder. The cloth bunches in wavy folds at the wrist and the elbow, and the
    colour falls off towards the shoulder, so the eye goes to the hand."""
    tube = bent_tube([(0, 0.85, 0), (0, -0.15, 0.05), (0, -0.7, 0.4), (0, -1.1, 0.6)],
                     [0.36, 0.45, 0.48, 0.5])
    elbow = s.ellipsoid((0, -0.2, -0.1), (0.4, 0.32, 0.32))  # the cloth bunched behind the bend
    arm = s.union(tube, elbow, k=0.15)

    def creased(p):
        a = np.arctan2(p[:, 2], p[:, 0])
        bunch = np.exp(-((p[:, 1] + 0.2) / 0.35) ** 2) + np.exp(-((p[:, 1] - 0.65) / 0.25) ** 2)
        wave = np.sin(p[:, 1] * 13.0 + 1.4 * np.sin(a * 2.0 + p[:, 1] * 3.0))
        return arm(p) + (0.02 + 0.05 * bunch) * wave

    def tint(p):
        t = np.clip((p[:, 1] + 1.5) / 2.3, 0.0, 1.0)[:, None]
        return (0.42 + 0.58 * t) * np.ones((1, 3))
    return s.build(creased, (-0.62, -1.75, -0.62), (0.62, 1.3, 1.25), 0.13, tint=tint, reach=0.25,
                   decimals=3)


def cuff():
    ring = s.cylinder_y((0, 0, 0), 0.43, 0.4, rounding=0.3)

    def fur(p):
        a = np.arctan2(p[:, 2], p[:, 0])
        return ring(p) + 0.03 * np.sin(a * 11.0) * np.sin(p[:, 1] * 9.0 + a * 3.0)
    return s.build(fur, (-0.6, -0.55, -0.6), (0.6, 0.55, 0.6), 0.12, reach=0.2)


# The drilling hands' grips and the points just behind and below the drilling camera where the
# shoulders would be, in the drilling game's frame; the cuffs' axis, from the hand back. Past the
# shoulders the sleeves run on under the path the camera flies in on, so that from each point of
# it they too come from below the screen.
DRILL_GRIPS = {"Left": (0.0, 1.67, 0.0), "Right": (0.34, 1.2, 0.0)}
DRILL_CUFFS = {"Left": (-0.064, -0.07, -0.103), "Right": (0.064, -0.07, -0.103)}
DRILL_SHOULDERS = {"Left": (-1.1, 2.3, -5.4), "Right": (1.1, 2.3, -5.4)}
DRILL_SLEEVE_FAR = {"Left": (-2.9, 0.45, -14.0), "Right": (0.5, 0.45, -14.0)}
CUFF_AXIS = (0.461, -0.5, -0.733)  # x mirrored for the left hand


def bezier(points, t):
    b0, b1, b2, b3 = (np.asarray(q, float) for q in points)
    u = (1 - t)[:, None]
    t = t[:, None]
    return u ** 3 * b0 + 3 * u * u * t * b1 + 3 * u * t * t * b2 + t ** 3 * b3


def transported_frames(centre):
    """Unit tangents and two normals per ring that turn as little as the path does, so the
    folds do not twist round the arm."""
    tangent = np.gradient(centre, axis=0)
    tangent /= np.linalg.norm(tangent, axis=1)[:, None]
    side = np.cross(tangent[0], (0.0, 1.0, 0.0))
    side /= np.linalg.norm(side)
    sides = []
    for t in tangent:
        side = side - t * (side @ t)
        side /= np.linalg.norm(side)
        sides.append(side)
    sides = np.array(sides)
    return tangent, sides, np.cross(tangent, sides)


def reaching_sleeve(hand, rings=60, beyond=8, around=20):
    """A sleeve that leaves the cuff along the cuff's axis, bends at the elbow and runs up and
    back past the drilling camera, widening as it goes, so that from that camera the arm comes
    out of the screen's bottom edge and no end of it is ever in view. It is made in the hand's
    frame (the hand is not scaled or turned); both ends are closed for the other cameras."""
    mirror = -1.0 if hand == "Left" else 1.0
    axis = np.array(CUFF_AXIS) * (mirror, 1.0, 1.0)
    grip = np.array(DRILL_GRIPS[hand])
    wrist = np.array(DRILL_CUFFS[hand]) - 0.015 * axis
    shoulder = np.array(DRILL_SHOULDERS[hand]) - grip
    far = np.array(DRILL_SLEEVE_FAR[hand]) - grip
    onward = (far - shoulder) / np.linalg.norm(far - shoulder)
    elbow = wrist + 0.55 * axis
    u = np.linspace(0.0, 1.0, rings)
    arm = bezier((wrist, elbow, shoulder - 1.8 * onward, shoulder), u)
    tail = shoulder + np.linspace(0.0, 1.0, beyond + 1)[1:, None] * (far - shoulder)
    centre = np.concatenate([arm, tail])
    u = np.concatenate([u, np.ones(beyond)])
    length = np.concatenate([[0.0], np.cumsum(np.linalg.norm(np.diff(centre, axis=0), axis=1))])
    ease = u * u * (3 - 2 * u)
    radius = 0.082 + 0.26 * ease ** 1.1
    rings = len(centre)
    tangent, side, up = transported_frames(centre)

    a = np.linspace(0.0, 2 * np.pi, around, endpoint=False)
    # Folds: rings of cloth bunched at the wrist and where the elbow bends, lazier further up.
    bunch = 0.5 + np.exp(-((length - 0.12) / 0.12) ** 2) + np.exp(-((length - 0.75) / 0.3) ** 2)
    bunch[-beyond:] = 0.0  # too few rings out there to carry folds
    wave = np.sin(length[:, None] * 22.0 + 1.3 * np.sin(a[None, :] * 2.0 + length[:, None] * 2.5))
    fold = 0.05 * bunch[:, None] * wave
    r = radius[:, None] * (1.0 + fold)
    ring = np.cos(a)[None, :, None] * side[:, None, :] + np.sin(a)[None, :, None] * up[:, None, :]
    body = centre[:, None, :] + r[:, :, None] * ring

    # The parka's gradient: bright at the hand, where the eye should be, deeper towards the
    # viewer; the folds' troughs darker still.
    shade = 1.0 - 0.45 * ease ** 0.8
    shade = shade[:, None] * (0.86 + 0.14 * np.clip(wave * 0.5 + 0.5, 0.0, 1.0))

    positions = [p for row in body for p in row]
    colours = [c for row in shade for c in row]
    du = np.gradient(body, axis=0)
    dv = np.roll(body, -1, axis=1) - np.roll(body, 1, axis=1)
    across = np.cross(dv, du)
    across *= np.sign(np.einsum("ijk,ijk->ij", across, ring))[:, :, None]
    normals = [n for row in across for n in row]
    indices = []

    def ring_index(i, j):
        return i * around + j % around

    for i in range(rings - 1):
        for j in range(around):
            a0, a1 = ring_index(i, j), ring_index(i, j + 1)
            b0, b1 = ring_index(i + 1, j), ring_index(i + 1, j + 1)
            indices.extend([a0, a1, b1, a0, b1, b0])
    for end, row, step in ((0, 0, -1), (rings - 1, rings - 1, 1)):
        tip = centre[end] + step * tangent[end] * radius[end] * 0.8
        positions.append(tip)
        normals.append(step * tangent[end])
        colours.append(shade[row].mean())
        for j in range(around):
            a0, a1 = ring_index(row, j), ring_index(row, j + 1)
            indices.extend([a0, len(positions) - 1, a1] if step > 0 else [a0, a1, len(positions) - 1])

    positions = np.array(positions)
    normals = np.array(normals, float)
    normals /= np.linalg.norm(normals, axis=1)[:, None]
    tris = np.array(indices).reshape(-1, 3)
    # The engine's front faces wind against the outward normal.
    pa, pb, pc = positions[tris[:, 0]], positions[tris[:, 1]], positions[tris[:, 2]]
    outward = normals[tris[:, 0]] + normals[tris[:, 1]] + normals[tris[:, 2]]
    facing = np.einsum("ij,ij->i", np.cross(pb - pa, pc - pa), outward)
    tris[facing > 0] = tris[facing > 0][:, [0, 2, 1]]
    colours = np.clip(np.array(colours), 0.0, 1.0)
    return {
        "positions": s.rounded(positions, 3),
        "normals": s.rounded(normals, 2),
        "colors": [[c, c, c, 1] for c in s.rounded(colours, 2)],
        "indices": tris.reshape(-1).tolist(),
    }


def mitten():
    """A mitten closed round a bar along x (through the unit sphere's centre, a little forward):
    the palm behind the bar, the fingers' part curled over and down in front of it, the thumb
    round underneath; the knit's rows and the knuckles in the colours and the shape."""
    bar_y, bar_z = 0.0, 0.1
    palm = s.ellipsoid((0, 0.05, -0.18), (0.46, 0.42, 0.3))

    def curl(p):
        # A thick band round the bar, kept to the back, top and front (not under the bar).
        rho = np.hypot(p[:, 1] - bar_y, p[:, 2] - bar_z)
        band = np.abs(rho - 0.36) - 0.15
        angle = np.arctan2(p[:, 2] - bar_z, p[:, 1] - bar_y)  # 0 on top, +90 degrees in front
        beyond = np.maximum(-np.pi * 0.55 - angle, angle - np.pi * 0.8) * 0.3
        sides = np.abs(p[:, 0]) - 0.4
        return np.maximum(np.maximum(band, beyond), sides)
    fingers = s.union(curl, s.box((0, 0.1, 0.05), (0.4, 0.3, 0.15), rounding=0.14), k=0.12)
    thumb = s.capsule((0.3, -0.28, -0.15), (0.12, -0.38, 0.22), 0.13, 0.11)
    knit = s.union(palm, fingers, thumb, k=0.12)

    def ribbed(p):
        knuckles = 0.02 * np.cos(p[:, 0] * 15.0) * (p[:, 1] > 0.25)
        return knit(p) + 0.01 * np.sin(p[:, 0] * 40.0) * np.sin(p[:, 2] * 30.0) + knuckles

    def tint(p):
        # A deeper shade of the parka's colour, so that hand, fur cuff and sleeve read as three
        # things; the colourway still tints it.
        c = np.full((len(p), 3), MITTEN_SHADE)
        c[np.sin(p[:, 0] * 20.0) > 0.85] *= 0.9  # the knit's rows
        return c
    return s.build(ribbed, (-0.6, -0.62, -0.6), (0.6, 0.62, 0.6), 0.12, tint=tint, reach=0.18,
                   gradient_height=(-0.55, 0.55), floor=0.8, decimals=3)


def fish_body():
    """Head towards +z, flat and wide as the fish is seen from above in the hole; a darker back
    ridge and belly light are in the colours."""
    def spindle(p):
        z = p[:, 2]
        # Fullest a third of the way back from the head, tapering to the tail.
        girth = np.clip(1.0 - ((z - 0.12) / np.where(z > 0.12, 0.42, 0.62)) ** 2, 0.02, 1.0)
        r = np.sqrt(girth)
        q = np.stack([p[:, 0] / (0.48 * r), p[:, 1] / (0.46 * r)], axis=1)
        return (np.linalg.norm(q, axis=1) - 1.0) * 0.45 * r
    pectoral = s.mirrored_x(s.transformed(s.ellipsoid((0, 0, 0), (0.22, 0.04, 0.12)),
                                          offset=(0.42, -0.08, 0.12), yaw=-30))
    dorsal = s.ellipsoid((0, 0.4, -0.05), (0.05, 0.1, 0.22))
    body = s.union(spindle, pectoral, dorsal, k=0.06)

    def tint(p):
        belly = np.clip(0.5 - p[:, 1] * 1.2, 0.0, 1.0)[:, None]
        c = np.asarray([0.82, 0.82, 0.86]) + belly * np.asarray([0.25, 0.25, 0.2])
        speckle = (np.sin(p[:, 0] * 47.0) * np.sin(p[:, 2] * 31.0) > 0.8) & (p[:, 1] > 0.1)
        c[speckle] *= 0.7
        gill = (np.abs(p[:, 2] - 0.28) < 0.02) & (p[:, 1] > -0.2)
        c[gill] *= 0.75
        return c
    return s.build(body, (-0.7, -0.55, -0.62), (0.7, 0.55, 0.62), 0.13, tint=tint, reach=0.12)


def fish_tail():
    """A forked fan in the cone's space: joined at the apex (+y), spread and notched at y = -0.5."""
    def fan(p):
        y = p[:, 1]
        t = np.clip((0.5 - y), 0.0, 1.0)           # 0 at the join, 1 at the trailing edge
        half_width = 0.08 + 0.42 * t
        side = np.abs(p[:, 0]) - half_width
        notch = 0.28 * (1.0 - np.abs(p[:, 0]) / 0.5)  # the fork cut into the trailing edge
        ends = np.maximum(y - 0.5, -0.5 + notch - y)
        thickness = np.abs(p[:, 2]) - (0.22 - 0.14 * t)
        return np.maximum(np.maximum(side, ends), thickness)
    ridges = lambda p: fan(p) + 0.02 * np.abs(np.sin(p[:, 0] * 30.0))  # noqa: E731
    return s.build(ridges, (-0.6, -0.6, -0.35), (0.6, 0.6, 0.35), 0.11, reach=0.1)


def lighter_body():
    # Rounded like a pebble at the corners, slightly fuller in the middle of its faces.
    shell = s.box((0, 0, 0), (0.048, 0.1, 0.026), rounding=0.02)
    belly = s.ellipsoid((0, -0.01, 0), (0.05, 0.1, 0.03))
    body = s.union(shell, belly, k=0.01)

    def tint(p):
        c = np.ones((len(p), 3))
        c[p[:, 1] > 0.075] = (1.12, 1.1, 1.05)  # a lighter band where the thumb holds it
        c[np.abs(p[:, 1] - 0.075) < 0.004] = (0.55, 0.5, 0.4)  # the seam under the cap
        return c
    return s.build(body, (-0.07, -0.12, -0.05), (0.07, 0.12, 0.05), 0.013, tint=tint,
                   reach=0.015, gradient_height=(-0.1, 0.1), floor=0.75)


def lighter_cap():
    """The metal chimney: a rounded shell with a row of holes, open at the top."""
    shell = s.box((0, 0, 0), (0.05, 0.022, 0.028), rounding=0.006)
    hollow = s.box((0, 0.01, 0), (0.043, 0.03, 0.021), rounding=0.003)
    holes = []
    for x in (-0.03, -0.01, 0.01, 0.03):
        holes.append(s.transformed(s.capsule((0, 0, -0.06), (0, 0, 0.06), 0.0055),
                                   offset=(x, 0.004, 0)))
    body = s.subtract(s.subtract(shell, hollow), s.union(*holes))
    return s.build(body, (-0.065, -0.035, -0.045), (0.065, 0.035, 0.045), 0.0065,
                   reach=0.01)


def lighter_wheel():
    """The striker in the cylinder's space, ridged round its rim."""
    drum = s.cylinder_y((0, 0, 0), 0.46, 0.45, rounding=0.05)

    def knurled(p):
        a = np.arctan2(p[:, 2], p[:, 0])
        return drum(p) + 0.035 * np.abs(np.sin(a * 9.0))
    return s.build(knurled, (-0.6, -0.6, -0.6), (0.6, 0.6, 0.6), 0.1, reach=0.15)


def saw_blade(teeth=22, thickness=0.008, height=0.36, length=0.55):
    """A thin steel blade at its real size (x across, y up, z along), its lower edge toothed
    and its tip rounded off; a polished band near the back in the colours."""
    half_t, top, bottom = thickness / 2, height / 2, -height / 2
    n = teeth * 2
    zs = [-length / 2 + length * i / n for i in range(n + 1)]
    tops, bottoms = [], []
    for i, z in enumerate(zs):
        u = (z + length / 2) / length
        # The far end rounds down from the back towards the teeth.
        drop = 0.12 * max(0.0, (u - 0.82) / 0.18) ** 2
        tops.append(top - drop)
        bottoms.append(bottom + (0.0 if i % 2 == 0 else 0.018))
    positions, colours, normals, indices = [], [], [], []

    def vertex(p, nrm, shade):
        positions.append([round(c, 4) for c in p])
        normals.append(nrm)
        colours.append([shade, shade, round(min(1.0, shade * 1.04), 3), 1.0])
        return len(positions) - 1

    for side in (-1, 1):
        x = side * half_t
        row = []
        for z, y0, y1 in zip(zs, bottoms, tops):
            row.append((vertex((x, y0, z), [side, 0, 0], 0.82),
                        vertex((x, y1, z), [side, 0, 0], 1.0)))
        for (a0, a1), (b0, b1) in zip(row, row[1:]):
            quad = [a0, b0, b1, a1] if side > 0 else [a0, a1, b1, b0]
            indices += [quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]]
    # Its edges, so the blade has a thickness seen edge-on.
    for edge in (bottoms, tops):
        up = 1 if edge is tops else -1
        for i in range(n):
            z0, z1 = zs[i], zs[i + 1]
            quad = [vertex((-half_t, edge[i], z0), [0, up, 0], 0.7),
                    vertex((half_t, edge[i], z0), [0, up, 0], 0.7),
                    vertex((half_t, edge[i + 1], z1), [0, up, 0], 0.7),
                    vertex((-half_t, edge[i + 1], z1), [0, up, 0], 0.7)]
            if up < 0:
                quad = quad[::-1]
            indices += [quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]]
    return {"positions": positions, "normals": normals, "colors": colours, "indices": indices}


def saw_handle():
    """A wooden grip with finger bumps, at its real size, long axis y."""
    grip = s.capsule((0, -0.085, 0), (0, 0.085, 0), 0.03, 0.026)
    fingers = [s.sphere((0, y, 0.028), 0.016) for y in (-0.04, 0.0, 0.04)]
    body = s.subtract(grip, s.union(*fingers), k=0.01)
    ferrule = s.cylinder_y((0, 0.1, 0), 0.032, 0.014, rounding=0.004)
    body = s.union(body, ferrule, k=0.004)
    tint = s.regions((1, 1, 1), (ferrule, (0.85, 0.9, 1.1), 0.003))
    return s.build(body, (-0.05, -0.13, -0.05), (0.05, 0.13, 0.05), 0.01, tint=tint,
                   reach=0.02, gradient_height=(-0.11, 0.11), floor=0.8)


def drill_auger(turns=1.05, steps=84, y0=0.03, y1=0.53, r_in=0.03, r_out=0.23, half_t=0.011):
    """The drill's spiral flight, swept round the shaft at its real size; the outer edge is
    bright where it was ground sharp and the inside shaded."""
    positions, normals, colours, indices = [], [], [], []

    def vertex(p, n, shade):
        positions.append([round(float(c), 4) for c in p])
        normals.append([round(float(c), 3) for c in n])
        colours.append([shade, shade, round(min(1.0, shade * 1.05), 3), 1.0])
        return len(positions) - 1

    pitch = (y1 - y0) / turns
    tilt = np.arctan2(pitch, 2 * np.pi * (r_in + r_out) / 2)
    rings = []
    for i in range(steps + 1):
        a = 2 * np.pi * turns * i / steps
        y = y0 + (y1 - y0) * i / steps
        c, s_ = np.cos(a), np.sin(a)
        up = np.array([-np.sin(tilt) * -s_, np.cos(tilt), -np.sin(tilt) * c])
        ring = {}
        for side, sign in (("top", 1), ("bottom", -1)):
            n = up * sign
            for edge, r, shade in (("in", r_in, 0.7), ("out", r_out, 1.0)):
                p = np.array([r * c, y + sign * half_t, r * s_])
                ring[(side, edge)] = vertex(p, n, shade * (1.0 if sign > 0 else 0.8))
        for side, sign in (("top", 1), ("bottom", -1)):
            p = np.array([r_out * c, y + sign * half_t, r_out * s_])
            ring[("rim", side)] = vertex(p, [c, 0, s_], 1.0)
        rings.append(ring)

    def quad(a, b, c_, d, outward, centre):
        pa, pb, pc = (np.array(positions[k]) for k in (a, b, c_))
        if np.dot(np.cross(pb - pa, pc - pa), outward) > 0:
            a, b, c_, d = a, d, c_, b
        indices.extend([a, b, c_, a, c_, d])

    for r0, r1 in zip(rings, rings[1:]):
        for side in ("top", "bottom"):
            n = np.array(normals[r0[(side, "in")]])
            quad(r0[(side, "in")], r1[(side, "in")], r1[(side, "out")], r0[(side, "out")], n, None)
        rim = np.array(normals[r0[("rim", "top")]])
        quad(r0[("rim", "bottom")], r1[("rim", "bottom")], r1[("rim", "top")], r0[("rim", "top")],
             rim, None)
    return {"positions": positions, "normals": normals, "colors": colours, "indices": indices}


def bevel_box(bevel=0.07):
    """The unit box with chamfered edges and corners, in 44 triangles: each face's inset
    corners carry its normal, and the chamfers between faces blend them, so edges catch the
    light like cut snow. Lighter on top, a little darker below."""
    positions, normals, colours, corner = [], [], [], {}
    h, inner = 0.5, 0.5 - bevel
    for axis in range(3):
        for sign in (1, -1):
            a, b = [i for i in range(3) if i != axis]
            for sa in (1, -1):
                for sb in (1, -1):
                    p = [0.0, 0.0, 0.0]
                    p[axis], p[a], p[b] = sign * h, sa * inner, sb * inner
                    n = [0, 0, 0]
                    n[axis] = sign
                    signs = [0, 0, 0]
                    signs[axis], signs[a], signs[b] = sign, sa, sb
                    corner[(axis, tuple(signs))] = len(positions)
                    positions.append(p)
                    normals.append(n)
                    shade = 0.86 + 0.14 * (p[1] + 0.5)
                    colours.append([round(shade, 3), round(shade, 3), round(min(1.0, shade * 1.02), 3), 1.0])
    pts = np.array(positions)
    indices = []

    def face(ids):
        # Wound by the outward direction of its centre, as the engine's front faces are.
        c = pts[ids].mean(axis=0)
        for k in range(1, len(ids) - 1):
            tri = [ids[0], ids[k], ids[k + 1]]
            pa, pb, pc = pts[tri]
            if np.dot(np.cross(pb - pa, pc - pa), c) > 0:
                tri = [tri[0], tri[2], tri[1]]
            indices.extend(int(i) for i in tri)

    corners = [(x, y, z) for x in (1, -1) for y in (1, -1) for z in (1, -1)]
    for axis in range(3):
        for sign in (1, -1):
            a, b = [i for i in range(3) if i != axis]
            ring = []
            for sa, sb in ((1, 1), (1, -1), (-1, -1), (-1, 1)):
                signs = [0, 0, 0]
                signs[axis], signs[a], signs[b] = sign, sa, sb
                ring.append(corner[(axis, tuple(signs))])
            face(ring)
    # A chamfer along each edge: the two faces' vertices nearest it.
    for axis in range(3):
        a, b = [i for i in range(3) if i != axis]
        for sa in (1, -1):
            for sb in (1, -1):
                ids = []
                for s_axis in (1, -1):
                    signs = [0, 0, 0]
                    signs[axis], signs[a], signs[b] = s_axis, sa, sb
                    ids.append((corner[(a, tuple(signs))], corner[(b, tuple(signs))]))
                face([ids[0][0], ids[0][1], ids[1][1], ids[1][0]])
    for signs in corners:
        face([corner[(axis, signs)] for axis in range(3)])
    return {"positions": [[round(c, 4) for c in p] for p in positions], "normals": normals,
            "colors": colours, "indices": indices}


def ground():
    """The snow plain, 300 m across and flat (y = 0): fine cells round the play area, wider ones
    out where fog takes over, and drifts of faint blue shade in the colours so that the snow
    reads as a surface rather than a flat fill."""
    near = np.arange(-24.0, 24.01, 2.0)
    far = np.array([30.0, 40.0, 55.0, 75.0, 105.0, 150.0])
    xs = np.concatenate([-far[::-1], near, far])
    gx, gz = np.meshgrid(xs, xs, indexing="ij")
    px, pz = gx.reshape(-1), gz.reshape(-1)
    # Long, low drifts across the wind, and smaller ripples on them.
    drift = (np.sin(px * 0.23 + pz * 0.11) * np.sin(pz * 0.19 - px * 0.05) +
             0.5 * np.sin(px * 0.61 - pz * 0.43) * np.sin(pz * 0.71 + px * 0.2))
    shade = np.clip(0.5 + 0.35 * drift, 0.0, 1.0)
    # The lit snow saturates at white, so the shade must be deep enough to fall below it.
    colour = np.stack([1.0 - 0.17 * shade, 1.0 - 0.12 * shade, 1.0 - 0.04 * shade], axis=1)
    n = len(xs)
    indices = []
    for i in range(n - 1):
        for j in range(n - 1):
            a, b, c, d = i * n + j, (i + 1) * n + j, (i + 1) * n + j + 1, i * n + j + 1
            # Front faces wind with cross(b - a, c - a) pointing down, away from the viewer.
            indices += [a, c, d, a, b, c]
    positions = np.stack([px, np.zeros_like(px), pz], axis=1)
    return {
        "positions": np.round(positions, 3).tolist(),
        "normals": [[0, 1, 0]] * len(px),
        "colors": [[r, g, b, 1.0] for r, g, b in np.round(colour, 3).tolist()],
        "indices": indices,
    }


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
    s.write_meshes(assets, MADE, (
        ("HandSleeve", sleeve), ("HandCuff", cuff), ("HandMitten", mitten),
        ("DrillSleeveLeft", lambda: reaching_sleeve("Left")),
        ("DrillSleeveRight", lambda: reaching_sleeve("Right")),
        ("FishBody", fish_body), ("FishTail", fish_tail),
        ("LighterBody", lighter_body), ("LighterCap", lighter_cap),
        ("LighterWheel", lighter_wheel), ("Ground", ground),
        ("SawBlade", saw_blade), ("SawHandle", saw_handle),
        ("DrillAuger", drill_auger), ("BevelBlock", bevel_box)))


if __name__ == "__main__":
    main()
