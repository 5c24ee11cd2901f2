#!/usr/bin/env python3
"""Writes the igloo content that is easier made by numbers than by hand: the rough snow block
(blend shapes 0..3 are the bumps of its top, right, bottom and left sides), the sawing clip, and
the igloo template with its three stages, the dome of slots and the stack of loose blocks.
The files are committed; run this again only to change them:
    python3 tools/meshes/make_igloo_content.py [assets]"""
import json
import math
import os
import random
import sys

BLOCK = (0.6, 0.4, 0.35)  # the cut block: width (x), height (y), depth (z)
BUMP = 0.075              # how far the rough sides stand out
BUMP_DEPTH = 0.12         # how far into the block a side's roughness reaches
BEVEL = 0.04              # radius of the block's rounded edges
BLOCK_TINT = (0.82, 0.91, 1.0)  # packed snow gone blue with cold, against the white field
BANK_CENTER = (-0.3, 0.25, 0.0)
BANK_SIZE = (2.4, 0.5, 1.4)
CUT_AT = (0.6, 0.3, -0.525)   # the block in the bank's front right corner
REST_AT = (1.55, 0.82, -0.55)  # on the polishing stand
IGLOO_AT = (0.1, 0.0, 2.6)
IGLOO_RADIUS = 1.15
RINGS = [16, 15, 12, 9, 7]  # and the cap: 60 slots
BUILT = 35
BLOCK_HEIGHT = 0.26
BLOCK_DEPTH = 0.22
POLISH_FOV = 40.0
SCREEN = (1080, 1920)
BLOCK_ON_SCREEN = 430  # pixels wide, between the side buttons
BLOCK_SCREEN_Y = -60   # the buttons sit round this point below the centre


def r4(v):
    return round(v, 4)


def v4(v):
    return [r4(c) for c in v]


# --- rotations (left-handed, y up; Euler degrees applied z, then x, then y) ---

def mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def rot_x(d):
    c, s = math.cos(math.radians(d)), math.sin(math.radians(d))
    return [[1, 0, 0], [0, c, -s], [0, s, c]]


def rot_y(d):
    c, s = math.cos(math.radians(d)), math.sin(math.radians(d))
    return [[c, 0, s], [0, 1, 0], [-s, 0, c]]


def rot_z(d):
    c, s = math.cos(math.radians(d)), math.sin(math.radians(d))
    return [[c, -s, 0], [s, c, 0], [0, 0, 1]]


def euler_mat(e):
    return mat_mul(rot_y(e[1]), mat_mul(rot_x(e[0]), rot_z(e[2])))


def transpose(m):
    return [[m[j][i] for j in range(3)] for i in range(3)]


def mat_euler(m):
    # m = Ry Rx Rz: m[1][2] = -sin x, m[0][2] = sin y cos x, m[2][2] = cos y cos x,
    # m[1][0] = cos x sin z, m[1][1] = cos x cos z.
    sx = max(-1.0, min(1.0, -m[1][2]))
    x = math.degrees(math.asin(sx))
    if abs(sx) < 0.9999:
        y = math.degrees(math.atan2(m[0][2], m[2][2]))
        z = math.degrees(math.atan2(m[1][0], m[1][1]))
    else:
        y = math.degrees(math.atan2(-m[2][0], m[0][0]))
        z = 0.0
    return [r4(x), r4(y), r4(z)]


def basis_euler(up, forward):
    """Euler angles of the rotation that turns local y to `up` and local z to `forward`."""
    f = norm(forward)
    u = norm(sub(up, scale(f, dot(up, f))))
    r = cross(u, f)
    return mat_euler([[r[0], u[0], f[0]], [r[1], u[1], f[1]], [r[2], u[2], f[2]]])


def norm(v):
    n = math.sqrt(dot(v, v))
    return tuple(c / n for c in v)


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def scale(v, s):
    return tuple(c * s for c in v)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


# --- the rough block ---

# top, right, bottom, left: the outward direction and the axis the side runs along on screen
SIDES = [((0, 1, 0), 0), ((1, 0, 0), 1), ((0, -1, 0), 0), ((-1, 0, 0), 1)]


def bump_field(seed):
    rng = random.Random(seed)
    lumps = [(rng.uniform(-1.1, 1.1), rng.uniform(-1.1, 1.1), rng.uniform(0.2, 0.4),
              rng.uniform(0.6, 1.0)) for _ in range(16)]

    def at(u, v):
        # Uneven all over, with lumps standing out of it.
        h = 0.0
        for cu, cv, w, a in lumps:
            d2 = ((u - cu) ** 2 + (v - cv) ** 2) / (w * w)
            h = max(h, a * math.exp(-d2))
        return 0.25 + 0.75 * h
    return at


def surface_normals(positions, indices):
    # Front faces wind so that cross(b - a, c - a) points inwards.
    acc = [(0.0, 0.0, 0.0)] * len(positions)
    for t in range(0, len(indices), 3):
        a, b, c = indices[t:t + 3]
        n = cross(sub(positions[b], positions[a]), sub(positions[c], positions[a]))
        for k in (a, b, c):
            acc[k] = sub(acc[k], n)
    return [norm(n) for n in acc]


def block_mesh():
    hx, hy, hz = (c / 2 for c in BLOCK)
    n = {0: 16, 1: 12, 2: 10}  # cells along x, y, z
    positions, normals, indices = [], [], []
    faces = [((1, 0, 0), 2, 1), ((-1, 0, 0), 2, 1), ((0, 1, 0), 0, 2), ((0, -1, 0), 0, 2),
             ((0, 0, 1), 0, 1), ((0, 0, -1), 0, 1)]
    half = (hx, hy, hz)
    for normal, a, b in faces:
        axis = [i for i in range(3) if normal[i] != 0][0]
        start = len(positions)
        na, nb = n[a], n[b]
        for j in range(nb + 1):
            for i in range(na + 1):
                p = [0.0, 0.0, 0.0]
                p[axis] = normal[axis] * half[axis]
                p[a] = -half[a] + 2 * half[a] * i / na
                p[b] = -half[b] + 2 * half[b] * j / nb
                positions.append(tuple(p))
                normals.append(normal)
        for j in range(nb):
            for i in range(na):
                q = [start + j * (na + 1) + i, start + j * (na + 1) + i + 1,
                     start + (j + 1) * (na + 1) + i + 1, start + (j + 1) * (na + 1) + i]
                for tri in ((q[0], q[1], q[2]), (q[0], q[2], q[3])):
                    pa, pb, pc = (positions[k] for k in tri)
                    if dot(cross(sub(pb, pa), sub(pc, pa)), normal) > 0:
                        tri = (tri[0], tri[2], tri[1])
                    indices.extend(tri)
    positions, normals = rounded(positions, half)
    colors = block_colours(positions, normals, half)
    shapes = []
    for s, (direction, along) in enumerate(SIDES):
        field = bump_field(11 + s)
        axis = [i for i in range(3) if direction[i] != 0][0]
        sign = direction[axis]
        deltas = []
        for p in positions:
            depth = half[axis] - sign * p[axis]  # 0 on the side, more inwards
            w = max(0.0, 1.0 - depth / BUMP_DEPTH) ** 2
            u = p[along] / half[along]
            v = p[2] / half[2]
            d = scale(direction, BUMP * w * field(u, v))
            # The faces towards and away from the view are torn too near a rough side, so the
            # roughness shows head-on and goes as the side is smoothed.
            face = abs(p[2]) / half[2]
            if face > 0.999:
                tear = field(u, 1.0 - 2.0 * min(1.0, depth / (2 * BUMP_DEPTH)))
                d = add(d, (0.0, 0.0, math.copysign(0.5 * BUMP * w * tear, p[2])))
            deltas.append(d)
        bumped = [add(p, d) for p, d in zip(positions, deltas)]
        bent = surface_normals(bumped, indices)
        shapes.append({"name": ["Top", "Right", "Bot", "Left"][s],
                       "deltaPositions": [v4(d) for d in deltas],
                       "deltaNormals": [v4(sub(b, n0)) for b, n0 in zip(bent, normals)]})
    return {"name": "IglooRoughBlock", "positions": [v4(p) for p in positions],
            "normals": [v4(p) for p in normals], "colors": colors, "indices": indices,
            "blendShapes": shapes}


def rounded(positions, half):
    """Pulls each point of the box onto the rounded box of radius BEVEL, the normal along the
    pull, so the edges catch the light instead of cutting it."""
    inner = [h - BEVEL for h in half]
    out_p, out_n = [], []
    for p in positions:
        core = tuple(max(-c, min(c, x)) for x, c in zip(p, inner))
        n = norm(sub(p, core))
        out_p.append(add(core, scale(n, BEVEL)))
        out_n.append(n)
    return out_p, out_n


def block_colours(positions, normals, half):
    # Lit from above: darker low down and on the underside, with the grain of packed snow.
    rng = random.Random(5)
    grain = [(rng.uniform(-1, 1), rng.uniform(-1, 1), rng.uniform(-1, 1), rng.uniform(0, 6.3))
             for _ in range(6)]
    colors = []
    for p, n in zip(positions, normals):
        height = (p[1] + half[1]) / (2 * half[1])
        light = 0.86 + 0.14 * height
        light *= 0.9 + 0.1 * max(0.0, n[1]) - 0.08 * max(0.0, -n[1])
        g = sum(math.sin(17 * (a * p[0] + b * p[1] + c * p[2]) + ph) for a, b, c, ph in grain)
        light *= 1.0 + 0.025 * g
        colors.append([round(min(1.0, t * light), 2) for t in BLOCK_TINT] + [1])
    return colors


def bank_mesh():
    """A unit box for the snow bank, shaded darker towards its foot so its faces read apart
    from the field it stands on and from the lighter block cut out of it."""
    positions, normals, colors, indices = [], [], [], []
    for axis in range(3):
        for sign in (1, -1):
            a, b = [i for i in range(3) if i != axis]
            start = len(positions)
            for j in (-0.5, 0.5):
                for i in (-0.5, 0.5):
                    p = [0.0, 0.0, 0.0]
                    p[axis], p[a], p[b] = 0.5 * sign, i, j
                    n = [0.0, 0.0, 0.0]
                    n[axis] = sign
                    positions.append(p)
                    normals.append(n)
                    light = 0.8 + 0.2 * (p[1] + 0.5)
                    colors.append([round(light, 2)] * 3 + [1])
            quad = [start, start + 1, start + 3, start + 2]
            for tri in ((quad[0], quad[1], quad[2]), (quad[0], quad[2], quad[3])):
                pa, pb, pc = (positions[k] for k in tri)
                if dot(cross(sub(pb, pa), sub(pc, pa)), normals[start]) > 0:
                    tri = (tri[0], tri[2], tri[1])
                indices.extend(tri)
    return {"name": "IglooSnowBank", "positions": [v4(p) for p in positions],
            "normals": [v4(n) for n in normals], "colors": colors, "indices": indices}


# --- the sawing clip ---

def saw_clip():
    length = 3.0
    strokes = 10
    saw_keys, groove_scale, groove_pos = [], [], []
    steps = strokes * 2
    for k in range(steps + 1):
        t = length * k / steps
        z = 0.09 if k % 2 else -0.09
        y = 0.03 - 0.4 * k / steps
        saw_keys.append([r4(t), [0, r4(y), z if k < steps else 0]])
    for t, d in ((0, 0.002), (length, BLOCK[1])):
        groove_scale.append([t, d])
        groove_pos.append([t, r4(-d / 2)])
    return {"name": "SawCut", "length": length, "loop": False, "curves": [
        {"path": "Saw", "property": "localPosition", "interpolation": "smooth", "keys": saw_keys},
        {"path": "Groove", "property": "localScale.y", "keys": groove_scale},
        {"path": "Groove", "property": "localPosition.y", "keys": groove_pos},
    ], "events": [{"time": length, "function": "OnSawAnimatorFinished"},
                  {"time": length, "function": "Polish"}]}


# --- the template ---

def obj(name, position=(0, 0, 0), rotation=None, scale_=None, components=None, children=None,
        active=True):
    o = {"name": name, "transform": {"position": v4(position)}}
    if rotation is not None:
        o["transform"]["rotation"] = v4(rotation)
    if scale_ is not None:
        o["transform"]["scale"] = v4(scale_)
    if not active:
        o["active"] = False
    o["components"] = components or []
    if children:
        o["children"] = children
    return o


def mesh(m, material):
    return {"type": "MeshRenderer", "mesh": m, "material": material}


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def snow_field():
    """The bank of packed snow, in two pieces round the block to cut, so no face lies on
    another."""
    x0 = BANK_CENTER[0] - BANK_SIZE[0] / 2
    x1 = BANK_CENTER[0] + BANK_SIZE[0] / 2
    z0 = BANK_CENTER[2] - BANK_SIZE[2] / 2
    z1 = BANK_CENTER[2] + BANK_SIZE[2] / 2
    left = CUT_AT[0] - BLOCK[0] / 2
    back = CUT_AT[2] + BLOCK[2] / 2
    y, h = BANK_CENTER[1], BANK_SIZE[1]
    pieces = [("SnowField", (x0, left, z0, z1)), ("SnowFieldBehind", (left, x1, back, z1))]
    return [obj(name, ((a + b) / 2, y, (c + d) / 2), scale_=(b - a, h, d - c),
                components=[mesh("Meshes/IglooSnowBank", "Materials/SnowBank")])
            for name, (a, b, c, d) in pieces]


def cut_stage():
    bx, by, bz = CUT_AT
    top = BANK_CENTER[1] + BANK_SIZE[1] / 2
    front = BANK_CENTER[2] - BANK_SIZE[2] / 2
    back_of_block = bz + BLOCK[2] / 2
    left_of_block = bx - BLOCK[0] / 2
    score = [
        # the cut already scored behind the block, across the top and down the bank's side
        obj("ScoreBack", (bx, top + 0.002, back_of_block), scale_=(BLOCK[0], 0.006, 0.018),
            components=[mesh("Meshes/Box", "Materials/Dark")]),
        obj("ScoreSide", (bx + BLOCK[0] / 2 + 0.002, top - BLOCK[1] / 2, back_of_block),
            scale_=(0.006, BLOCK[1], 0.018), components=[mesh("Meshes/Box", "Materials/Dark")]),
        obj("MarkLeft", (left_of_block, top + 0.002, bz), scale_=(0.012, 0.004, BLOCK[2]),
            components=[mesh("Meshes/Box", "Materials/SawLine")]),
    ]
    saw = obj("SawRig", (left_of_block, top, bz), components=[
        {"type": "Animator", "enabled": False, "controller": "Controllers/SawCut"},
        {"type": "SawBehaviour", "_sawAnimator": ref("CutStage/SawRig", "Animator")},
        {"type": "DistortedStonePart",
         "_skinnedMeshRenderer": ref("CutStage/SawRig/Chips", "SkinnedMeshRenderer")},
    ], children=[
        obj("Saw", (0, 0.03, -0.09), children=[
            # a snow saw: a tall blade whose lower edge does the cutting
            obj("Blade", (0, 0.17, 0.05), components=[mesh("Meshes/SawBlade", "Materials/Steel")]),
            obj("Back", (0, 0.35, 0.05), scale_=(0.016, 0.03, 0.55),
                components=[mesh("Meshes/Box", "Materials/DrillSteel")]),
            obj("Handle", (0, 0.36, -0.27), rotation=(-25, 0, 0),
                components=[mesh("Meshes/SawHandle", "Materials/Wood")]),
        ]),
        obj("Groove", (0, -0.001, 0), scale_=(0.014, 0.002, BLOCK[2]),
            components=[mesh("Meshes/Box", "Materials/Dark")]),
        # the loose snow of the cut, slumping in front of the bank once the saw is through
        obj("Chips", (0, -top + 0.01, front - bz - 0.12), scale_=(1.0, 0.4, 1.0),
            components=[{"type": "SkinnedMeshRenderer", "mesh": "Meshes/IglooSnowChips",
                         "material": "Materials/SnowChips"}]),
    ])
    block = obj("CutBlock", CUT_AT, components=[
        {"type": "SkinnedMeshRenderer", "mesh": "Meshes/IglooRoughBlock",
         "material": "Materials/IglooCutBlock", "blendShapeWeights": [100, 0, 100, 100]}])  # Right: smooth
    # A view from the front, over the saw's shoulder; it looks at a point of its own.
    view = obj("CutView", (bx - 1.0, 1.9, bz - 2.3), components=[
        {"type": "VirtualCamera", "priority": 15, "fieldOfView": 42,
         "lookAt": ref("CutStage/CutAim", "Transform")}])
    aim = obj("CutAim", (bx - 0.05, 0.3, bz + 0.1))
    return obj("CutStage", components=[
        {"type": "CutIgloStoneSubGame", "_virtualCamera": ref("CutStage/CutView", "VirtualCamera"),
         "_sawBehaviour": ref("CutStage/SawRig", "SawBehaviour"),
         "_cuttedStoneTransform": ref("CutStage/CutBlock", "Transform"),
         "_cuttedStoneLastTransform": ref("CutStage/RestMarker", "Transform")}],
        children=snow_field() + score +
        [block, saw, obj("RestMarker", REST_AT), view, aim])


def polish_stage():
    rx, ry, rz = REST_AT
    hx, hy, hz = (c / 2 for c in BLOCK)
    # A wooden post with a board on it, dark against the snow so the block reads above it.
    post = ry - hy
    board = (0.34, 0.035, 0.24)
    stand = obj("Stand", (rx, post / 2, rz + 0.03), scale_=(0.16, post, 0.16),
                components=[mesh("Meshes/Cylinder", "Materials/Wood")],
                children=[obj("Board", (0, 0.5 - board[1] / 2 / post, -0.03 / 0.16),
                              scale_=(board[0] / 0.16, board[1] / post, board[2] / 0.16),
                              components=[mesh("Meshes/BevelBlock", "Materials/Wood")])])
    # The tool's poses: its pad (local -y) on the side, scrubbing along its forward axis, a
    # little in front of the block's middle so the view sees it.
    front = -hz * 0.35
    pad = 0.035 + BUMP * 0.6
    poses = [((0, 1, 0), (1, 0, 0), (0, hy + pad, front)),
             ((1, 0, 0), (0, 1, 0.2), (hx + pad, 0, front)),
             ((0, -1, 0), (1, 0, 0), (0, -hy - pad, front)),
             ((-1, 0, 0), (0, 1, -0.2), (-hx - pad, 0, front))]
    names = ["One", "Two", "Three", "Four"]
    areas = []
    for (outward, along, offset), name in zip(poses, names):
        areas.append(obj("Area" + name, add(REST_AT, offset), rotation=basis_euler(outward, along)))
        areas.append(obj("Area" + name + "Effect", add(REST_AT, add(offset, scale(outward, -0.02)))))
    idle = add(REST_AT, (hx + 0.28, -hy - 0.12, -0.12))
    tool = obj("Polisher", idle, rotation=(0, 0, -35), components=[
        {"type": "PolisherBehaviour",
         **{f"_area{n}Transform": ref(f"PolishStage/Area{n}", "Transform") for n in names},
         **{f"_area{n}EffectTransform": ref(f"PolishStage/Area{n}Effect", "Transform")
            for n in names},
         "_polishEffect": ref("PolishStage/PolishEffect")}],
        children=[
            obj("Pad", (0, 0, 0), scale_=(0.05, 0.03, 0.16),
                components=[mesh("Meshes/Box", "Materials/Wood")]),
            obj("Grip", (0, 0.075, 0), scale_=(0.035, 0.12, 0.035),
                components=[mesh("Meshes/Box", "Materials/DrillHandle")]),
        ])
    effect = obj("PolishEffect", REST_AT, active=False, components=[
        {"type": "ParticleSystem", "duration": 1, "looping": True, "playOnAwake": True,
         "maxParticles": 120, "startLifetime": 0.5, "startSpeed": 0.6, "startSize": 0.025,
         "startColor": "#ffffff", "gravityModifier": 0.25, "rateOverTime": 90,
         "shape": "Sphere", "shapeRadius": 0.06, "colorOverLifetime": True,
         "colorOverLifetimeStart": [1, 1, 1, 1], "colorOverLifetimeEnd": [0.85, 0.92, 1, 0]}])
    # Head-on, the block's middle sits where the side buttons are laid out round it.
    half_h = math.tan(math.radians(POLISH_FOV / 2))
    aspect = SCREEN[0] / SCREEN[1]
    visible_w = BLOCK[0] * SCREEN[0] / BLOCK_ON_SCREEN
    distance = visible_w / 2 / (half_h * aspect)
    visible_h = 2 * distance * half_h
    lift = -BLOCK_SCREEN_Y / SCREEN[1] * visible_h
    view = obj("PolishView", (rx, ry + lift, rz - hz - distance), active=False,
               components=[{"type": "VirtualCamera", "priority": 16, "fieldOfView": POLISH_FOV}])
    return obj("PolishStage", components=[
        {"type": "PolishIgloStoneSubGame",
         "_virtualCamera": ref("PolishStage/PolishView", "VirtualCamera"),
         "_skinnedMeshRenderer": ref("CutStage/CutBlock", "SkinnedMeshRenderer"),
         "_polisherBehaviour": ref("PolishStage/Polisher", "PolisherBehaviour"),
         "_polishSpeed": 67}],
        children=[stand] + areas + [tool, effect, view])


PLACE_LANDING = (270.0, 0.0, 290.0)  # the flying block's landing turn about the slot's heading


def slots():
    """(position, euler, size) of every slot, bottom ring first, then the cap."""
    out = []
    step = BLOCK_HEIGHT / IGLOO_RADIUS
    for k, count in enumerate(RINGS):
        phi = step * (k + 0.5)
        r = IGLOO_RADIUS * math.cos(phi)
        h = IGLOO_RADIUS * math.sin(phi)
        length = 2 * math.pi * r / count * 0.95
        offset = 0.5 * (k % 2)
        for i in range(count):
            theta = 360.0 * (i + offset) / count
            t = math.radians(theta)
            pos = add(IGLOO_AT, (r * math.sin(t), h, r * math.cos(t)))
            out.append((pos, (-math.degrees(phi), theta, 0.0), (length, BLOCK_HEIGHT * 0.96, BLOCK_DEPTH)))
    top = step * len(RINGS)
    cap_r = IGLOO_RADIUS * math.cos(top) + BLOCK_DEPTH * 0.4
    out.append((add(IGLOO_AT, (0, IGLOO_RADIUS * math.sin(top) + 0.02, 0)), (0.0, 0.0, 0.0),
                (cap_r * 2, 0.14, cap_r * 2)))
    return out


def construct_stage():
    slot_list = slots()
    assert 50 <= len(slot_list) <= 70 and len(slot_list) > BUILT
    slot_objs = []
    for i, (pos, euler, size) in enumerate(slot_list):
        cap = i == len(slot_list) - 1
        slot_objs.append(obj(f"Slot{i}", pos, rotation=euler, scale_=size, components=[
            mesh("Meshes/IglooCap" if cap else "Meshes/BevelBlock",
                 "Materials/IglooBlock" if i < BUILT else "Materials/IglooGhost")]))
    landing = euler_mat(PLACE_LANDING)
    stack = []
    pile = []
    # The pile, bottom layer first, then given out top first (the highest block fills the
    # lowest free slot).
    layers = [(9, 3), (8, 3), (5, 2), (3, 1)]
    px, pz = -1.1, 1.3
    for layer, (count, rows) in enumerate(layers):
        per_row = math.ceil(count / rows)
        for n in range(count):
            row, col = divmod(n, per_row)
            x = px + (col - (per_row - 1) / 2) * 0.46 + 0.1 * (layer % 2)
            z = pz + (row - (rows - 1) / 2) * 0.26
            pile.append(((x, 0.125 + layer * 0.25, z), 8 * math.sin(n * 2.3 + layer)))
    pile.sort(key=lambda p: -p[0][1])
    free = len(slot_list) - BUILT
    assert len(pile) == free
    for i, (pos, euler, size) in enumerate(slot_list):
        slot_rot = euler_mat((euler[0], 0.0, euler[2]))
        # The landing turn times the mesh's own turn gives the slot's: the mesh is turned so.
        local = mat_mul(transpose(landing), slot_rot)
        if i < BUILT:
            at, heading, shown = pos, euler_mat((270.0, euler[1], 290.0)), False
        else:
            (at, yaw) = pile[i - BUILT]
            # Lying flat in the pile: the whole block's turn is the heading only.
            heading = mat_mul(euler_mat((0, yaw, 0)), transpose(local))
            shown = True
        block_size = (0.42, BLOCK_HEIGHT * 0.96, BLOCK_DEPTH) if i < len(slot_list) - 1 else size
        if i >= BUILT:
            block_size = (0.42, BLOCK_HEIGHT * 0.96, BLOCK_DEPTH)
        stack.append(obj(f"Stone{i}", at, rotation=mat_euler(heading), components=[
            {"type": "PlaceableIgleStoneBehaviour",
             "SkinnedMeshRenderer": ref(f"ConstructStage/Stack/Stone{i}/Mesh", "SkinnedMeshRenderer")}],
            children=[obj("Mesh", rotation=mat_euler(local), scale_=block_size, components=[
                {"type": "SkinnedMeshRenderer", "enabled": shown, "mesh": "Meshes/BevelBlock",
                 "material": "Materials/IglooBlock"}])]))
    door = obj("Door", add(IGLOO_AT, (0, 0, -IGLOO_RADIUS - 0.1)), components=[], children=[
        obj("Tunnel", (0, 0.3, 0), rotation=(90, 0, 0), scale_=(0.7, 0.5, 0.6),
            components=[mesh("Meshes/Cylinder", "Materials/IglooBlock")]),
        obj("Opening", (0, 0.26, -0.26), scale_=(0.44, 0.5, 0.02),
            components=[mesh("Meshes/Box", "Materials/Dark")]),
    ])
    view = obj("ConstructView", (IGLOO_AT[0] + 3.9, 2.8, IGLOO_AT[2] - 3.4), active=False,
               components=[{"type": "VirtualCamera", "priority": 17, "fieldOfView": 50,
                            "lookAt": ref("ConstructStage/ConstructAim", "Transform")},
                           {"type": "EndingMove", "_offset": [0.0, 1.2, -1.6], "_seconds": 3.6}])
    aim = obj("ConstructAim", add(IGLOO_AT, (-0.1, 0.45, -0.3)))
    return obj("ConstructStage", components=[
        {"type": "ConstructIgloSubGame",
         "_virtualCamera": ref("ConstructStage/ConstructView", "VirtualCamera"),
         "_igloStoneRenderers": [ref(f"ConstructStage/Igloo/Slot{i}", "MeshRenderer")
                                 for i in range(len(slot_list))],
         "_igloStackRenderers": [ref(f"ConstructStage/Stack/Stone{i}", "PlaceableIgleStoneBehaviour")
                                 for i in range(len(slot_list))],
         "_igloPlacedMaterial": "Materials/IglooBlock",
         "_isAnimationConstructing": False}],
        children=[obj("Igloo", children=slot_objs + [door]), obj("Stack", children=stack), view,
                  aim])


def template():
    return {"name": "IgloBuildingSurvivorGame",
            "transform": {"position": [0.6, 0, 2.4]},
            "components": [{"type": "IgloBuildingSurvivorGame",
                            "_hintText": "Hold to saw, rub three sides smooth, hold to build.",
                            "_subGames": [ref("CutStage", "CutIgloStoneSubGame"),
                                          ref("PolishStage", "PolishIgloStoneSubGame"),
                                          ref("ConstructStage", "ConstructIgloSubGame")]},
                           {"type": "IgloBuildingSounds"}],
            "children": [cut_stage(), polish_stage(), construct_stage(),
                         guide("GuideHoldSaw", "Hold to saw", "CutStage", "CutIgloStoneSubGame",
                               _target={"ref": "CutStage/CutBlock"}),
                         guide("GuideHoldSide", "Hold a red side", "PolishStage",
                               "PolishIgloStoneSubGame", _viewPoint=[0.5, 0.29], _onButton=True),
                         guide("GuideHoldBuild", "Hold to build", "ConstructStage",
                               "ConstructIgloSubGame", _viewPoint=[0.5, 0.4])]}


def guide(name, text, stage, stage_type, **where):
    # A stage's gesture prompt (a hold), drawn by the hand on the in-game panel.
    return {"name": name, "components": [
        dict({"type": "GuidePrompt", "_panelName": name, "_text": text, "_gesture": "Hold",
              "_stage": ref(stage, stage_type)}, **where)]}


def write(path, data, header=None, compact=False):
    with open(path, "w") as f:
        if header:
            f.write("".join("// " + line + "\n" for line in header))
        json.dump(data, f, indent=None if compact else 1, separators=(",", ":") if compact else None)
        f.write("\n")


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    write(os.path.join(assets, "Meshes", "IglooRoughBlock.json"), block_mesh(),
          ["The freshly cut snow block; blend shapes 0..3 raise the bumps of its top, right,",
           "bottom and left sides (made by tools/meshes/make_igloo_content.py)."], compact=True)
    write(os.path.join(assets, "Meshes", "IglooSnowBank.json"), bank_mesh(),
          ["The bank the blocks are cut from, darker towards its foot (made by",
           "tools/meshes/make_igloo_content.py)."], compact=True)
    write(os.path.join(assets, "Clips", "SawCut.json"), saw_clip(),
          ["Ten strokes of the saw down through the block in 3 s; the cut deepens with them.",
           "Made by tools/meshes/make_igloo_content.py."])
    write(os.path.join(assets, "MiniGames", "IgloBuildingSurvivorGame.json"), template(),
          ["Igloo building: a snow field with the block to saw; the stand where it is smoothed,",
           "with the tool and its poses; the igloo's dome of slots (0..34 standing) and the stack of",
           "loose blocks. Made by tools/meshes/make_igloo_content.py."])


if __name__ == "__main__":
    main()
