#!/usr/bin/env python3
"""Writes the bear mini-game's content that is easier made by numbers than by hand: the bear's
skin mesh (fifteen blend shapes, three for each of the five cuts), the flesh under it, the
cage's outline (blend shape 0 thickens it), and the mini-game template with the bear, its paths,
the cage on its gibbet, the cutting paths and the two camera views. The files are committed;
run this again only to change them:  python3 tools/meshes/make_bear_meshes.py [assets]"""
import json
import math
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sculpt as s  # noqa: E402

# The torso's bound, centred TORSO_Y over the ground: at most these half-sizes (see profile()).
RX, RY, RZ = 0.44, 0.40, 0.82
TORSO_Y = 0.72
SKIN_R = 1.018   # the skin sits just outside the torso
FLESH_GAP = 0.03  # and the flesh this much (of the way out) under it, still over the fur
FLESH_MEAT = (0.74, 0.38, 0.42)  # over the flesh's pale fat: the red of the meat
TUFT_DEPTH = 0.025  # how deep the fur's tufts press in
TUCK = 0.9       # at its edges the skin dips under the fur, so no edge shows

# Cuts in the order the knife takes them: the spine first, then the near side, then the far one.
# Each is a line along the back at this angle from the top (positive towards the bear's right).
CUT_ANGLES = [0.0, -25.0, 25.0, -50.0, 50.0]
# Along the body (z), tail to neck: the knife takes as long over each cut as the rounds are
# tuned for (about 1.13 units).
CUT_FROM, CUT_TO = -0.537, 0.537
SKIN_EDGE = 72.0                          # the skin covers the back to this angle on each side
SKIN_FROM, SKIN_TO = -0.66, 0.64
SKIN_ROWS = 24
KNIFE_SPEED = 0.85                        # path units per second
CUTTING_SPEED = 80.0                      # blend weight per second: 99 in about 1.24 s

# The catching layout, in the template's space (its root stands at z = 2.2 of the scene).
SPOT = (0.3, 0.0, 1.0)                    # under the cage; the bear faces -x there
BEAR_YAW = -90.0
STRIKE = (0.3, 0.0, -2.8)                 # the charging bear strikes here, before the view
CATCH_EYE = (0.25, 2.6, -5.8)              # the catching view, a little down onto the spot
CATCH_PITCH = 12.0
CAGE_SIZE = (2.3, 1.5, 1.3)
CAGE_AHEAD = 0.17                         # the cage's centre is this far before the bear's
CAGE_HANG = 2.0                           # height of the hanging cage's floor
BEAR_SPEED = 1.4


def r4(v):
    return round(v, 4)


def v4(p):
    return [r4(c) for c in p]


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def wind(positions, tri, outward):
    """Orders a triangle so that cross(b - a, c - a) points against its outward side, as the
    engine's meshes wind their front faces."""
    a, b, c = (positions[i] for i in tri)
    if dot(cross(sub(b, a), sub(c, a)), outward) > 0:
        return (tri[0], tri[2], tri[1])
    return tri


def profile(z):
    """The torso's cross-section at z (tail -RZ to neck +RZ; a number or an array): half-width,
    centre height and half-height before the ends round it off. A hump over the shoulders, a dip
    behind them, the haunches, and a belly that hangs lowest in the middle."""
    hump, haunch, belly = (np.exp(-((z - at) / width) ** 2)
                           for at, width in ((0.36, 0.22), (-0.42, 0.24), (0.02, 0.3)))
    half_width = 0.37 + 0.06 * hump + 0.05 * haunch + 0.02 * belly
    top = 0.3 + 0.12 * hump + 0.06 * haunch
    bottom = -0.33 - 0.05 * belly + 0.02 * haunch
    return half_width, (top + bottom) / 2, (top - bottom) / 2


def roundness(z):
    """How much of the cross-section is left at z: blunt ends, as a bear's rump and chest are."""
    return max(0.0, 1.0 - abs(z / RZ) ** 2.6) ** 0.5


def surface(theta_deg, z, r):
    """A point over the torso, in the torso's space: theta from the top, z along the body, r the
    fraction of the way out to the surface (1 on it)."""
    half_width, centre, half_height = (float(v) for v in profile(z))
    s = roundness(z)
    t = math.radians(theta_deg)
    return (r * half_width * s * math.sin(t), centre + r * half_height * s * math.cos(t), z)


def smooth_step(a, b, x):
    t = min(1.0, max(0.0, (x - a) / (b - a)))
    return t * t * (3 - 2 * t)


def tufts(p):
    """0 to 1 over the fur: how deep its tufts press into the torso here (by TUFT_DEPTH)."""
    p = np.asarray(p, float).reshape(-1, 3)
    x, y, z = p[:, 0], p[:, 1], p[:, 2]
    # Two lattices at odd angles to each other, so the tufts do not line up in rows.
    first = np.abs(np.sin(x * 23.0 + z * 7.0) * np.sin(y * 19.0 - z * 13.0))
    second = np.abs(np.sin(x * 9.0 - y * 14.0 + z * 21.0) * np.sin(x * 17.0 + y * 6.0 - z * 5.0))
    return 0.55 * first + 0.45 * second


def skin_r(theta_deg, z):
    """The skin's r: over the fur and into its tufts, tucked under it towards the hide's
    edges, so that the hide has the fur's shape and no edge of it shows."""
    edge = max(smooth_step(SKIN_EDGE - 8.0, SKIN_EDGE, abs(theta_deg)),
               smooth_step(SKIN_TO - 0.06, SKIN_TO, z),
               smooth_step(-SKIN_FROM - 0.06, -SKIN_FROM, -z))
    on = surface(theta_deg, z, 1.0)
    radius = math.hypot(on[0], on[1] - float(profile(z)[1]))
    pressed = TUFT_DEPTH * float(tufts(on)[0]) / max(radius, 1e-6)
    return SKIN_R + (TUCK - SKIN_R) * edge - pressed


def torso_field():
    """The torso as a distance field (approximate: the profile's implicit form scaled to a
    distance near its surface), with the neck that carries it into the head and the stub of a
    tail."""
    def loft(p):
        x, y, z = p[:, 0], p[:, 1], p[:, 2]
        half_width, centre, half_height = profile(z)
        q = (x / half_width) ** 2 + ((y - centre) / half_height) ** 2 + np.abs(z / RZ) ** 2.6
        return (np.sqrt(q) - 1.0) * np.minimum(half_width, half_height)
    neck = s.capsule((0, 0.14, 0.62), (0, 0.2, 0.9), 0.27, 0.2)
    tail = s.ellipsoid((0, 0.13, -0.83), (0.075, 0.07, 0.07))
    return s.union(loft, neck, tail, k=0.12)


def under_hide(p):
    """1 where the hide covers the torso, falling to 0 before the hide's tucked edges: there
    the fur sinks below the flesh and the skin's tufts, so it never shows through a cut."""
    z = p[:, 2]
    theta = np.degrees(np.abs(np.arctan2(p[:, 0], p[:, 1] - profile(z)[1])))
    across = np.clip((SKIN_EDGE - 2.0 - theta) / 12.0, 0.0, 1.0)
    along = np.clip(np.minimum(z - SKIN_FROM - 0.02, SKIN_TO - 0.02 - z) / 0.08, 0.0, 1.0)
    return (across * along) ** 2 * (3 - 2 * across * along)


def fur_tint(p):
    """Lighter on the back where the light falls through the fur, darker on the belly, with
    faint streaks of guard hair running back along the body."""
    t = np.clip(0.5 + p[:, 1] / (2 * RY), 0.0, 1.0)
    x, z = p[:, 0], p[:, 2]
    streak = np.sin(x * 31.0 + np.sin(z * 5.0) * 2.0) * np.sin(z * 9.0 + x * 4.0)
    shade = 0.85 + 0.25 * t + 0.05 * streak
    return np.repeat(shade[:, None], 3, axis=1)


def fur_colours(positions):
    """The skin's colours: the fur's tint and the torso's creases, so the hide is the fur."""
    p = np.asarray(positions, float)
    bare = torso_field()

    def field(q):
        return bare(q) + TUFT_DEPTH * tufts(q)
    light = s.occlusion(field, p, s.gradient(field, p), 0.12)
    colour = np.clip(fur_tint(p) * light[:, None], 0.0, 1.0)
    return [[r, g, b, 1] for r, g, b in s.rounded(colour, 2)]


def grid(theta_from, theta_to, n_theta, z_from, z_to, n_z, r, positions, indices):
    """A patch over the torso's surface at r(theta, z); returns the (theta, z) of each vertex
    added."""
    start = len(positions)
    params = []
    for j in range(n_z):
        z = z_from + (z_to - z_from) * j / (n_z - 1)
        for i in range(n_theta):
            th = theta_from + (theta_to - theta_from) * i / (n_theta - 1)
            positions.append(surface(th, z, r(th, z)))
            params.append((th, z))
    for j in range(n_z - 1):
        for i in range(n_theta - 1):
            a = start + j * n_theta + i
            b, c, d = a + 1, a + n_theta, a + n_theta + 1
            for tri in ((a, c, b), (b, c, d)):
                mid = tuple(sum(positions[k][m] for k in tri) / 3 for m in range(3))
                indices.extend(wind(positions, tri, mid))
    return params


def window(z):
    """How far the skin opens at z along a cut: fully in the middle, closed at its ends."""
    t = (z - (CUT_FROM - 0.03)) / ((CUT_TO + 0.03) - (CUT_FROM - 0.03))
    if t <= 0.0 or t >= 1.0:
        return 0.0
    return math.sin(math.pi * t) ** 0.6


def skin():
    """Strips of skin between the cuts; the strips' edges meet on each cut line, so a cut's
    shapes can pull its two edges apart (3k), then peel the lower flap (3k + 1) and the upper
    one (3k + 2) up and back."""
    edges = sorted(CUT_ANGLES + [-SKIN_EDGE, SKIN_EDGE])
    positions, indices, params = [], [], []
    for lo, hi in zip(edges, edges[1:]):
        params += grid(lo, hi, 6, SKIN_FROM, SKIN_TO, SKIN_ROWS, skin_r, positions, indices)
    strip = 6 * SKIN_ROWS
    shapes = []
    for k, cut in enumerate(CUT_ANGLES):
        apart, lower, upper = [], [], []
        for n, (th, z) in enumerate(params):
            strip_lo = edges[n // strip]
            below = strip_lo < cut  # the vertex's strip lies on the lower side of this cut
            side = -1.0 if below else 1.0
            reach = abs(th - cut)
            on_cut_strip = (below and edges[n // strip + 1] == cut) or (not below and strip_lo == cut)
            a = max(0.0, 1.0 - reach / 20.0) * window(z) if on_cut_strip else 0.0
            base = positions[n]

            def moved(d_theta, lift):
                to = th + side * d_theta * a
                p = surface(to, z, skin_r(to, z) + lift * a * a)
                return v4(sub(p, base))

            zero = [0.0, 0.0, 0.0]
            apart.append(moved(6.0, 0.0) if a > 0 else zero)
            lower.append(moved(5.0, 0.28) if a > 0 and below else zero)
            upper.append(moved(5.0, 0.28) if a > 0 and not below else zero)
        shapes += [{"name": "Cut%dApart" % k, "deltaPositions": apart},
                   {"name": "Cut%dLowerFlap" % k, "deltaPositions": lower},
                   {"name": "Cut%dUpperFlap" % k, "deltaPositions": upper}]
    return {"positions": [v4(p) for p in positions], "colors": fur_colours(positions),
            "indices": indices, "blendShapes": shapes}


def flesh_r(theta_deg, z):
    """Between the skin and the fur, following both into the tufts."""
    return skin_r(theta_deg, z) - FLESH_GAP


def flesh():
    positions, indices = [], []
    # Within the skin's edges, so that none of it shows before a cut opens.
    params = grid(-SKIN_EDGE + 10, SKIN_EDGE - 10, 33, SKIN_FROM + 0.05, SKIN_TO - 0.05, SKIN_ROWS,
                  flesh_r, positions, indices)
    colours = []
    for th, z in params:
        # Over the material's pale fat: red meat down the groove, darkest in its middle where
        # the flaps' edges shade it, the fat showing towards the hide's cut edges.
        fat = smooth_step(2.0, 9.0, min(abs(th - cut) for cut in CUT_ANGLES))
        colours.append([round(m + (1.0 - m) * fat, 2) for m in FLESH_MEAT] + [1])
    return {"positions": [v4(p) for p in positions], "colors": colours, "indices": indices}


def bar_box(lo, hi, positions, indices):
    start = len(positions)
    corners = [(x, y, z) for x in (lo[0], hi[0]) for y in (lo[1], hi[1]) for z in (lo[2], hi[2])]
    positions.extend(corners)
    centre = tuple((lo[i] + hi[i]) / 2 for i in range(3))
    quads = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
    for q in quads:
        a, b, c, d = (start + i for i in q)
        for tri in ((a, b, c), (a, c, d)):
            mid = tuple(sum(positions[i][m] for i in tri) / 3 for m in range(3))
            indices.extend(wind(positions, tri, sub(mid, centre)))


def frame(size, thickness):
    """The twelve edges of a box as square bars."""
    half = [s / 2 for s in size]
    t = thickness / 2
    positions, indices = [], []
    for axis in range(3):
        a, b = [i for i in range(3) if i != axis]
        for sa in (-1, 1):
            for sb in (-1, 1):
                lo, hi = [0.0] * 3, [0.0] * 3
                lo[axis], hi[axis] = -half[axis] - t, half[axis] + t
                lo[a], hi[a] = sa * half[a] - t, sa * half[a] + t
                lo[b], hi[b] = sb * half[b] - t, sb * half[b] + t
                bar_box(lo, hi, positions, indices)
    return positions, indices


def cage_outline():
    size = tuple(s + 0.07 for s in CAGE_SIZE)
    thin, indices = frame(size, 0.04)
    thick, _ = frame(size, 0.12)
    return {"positions": [v4(p) for p in thin], "indices": indices,
            "blendShapes": [{"name": "Thick", "positions": [v4(p) for p in thick]}]}


# --- the template -----------------------------------------------------------------------------

def obj(name, position=None, scale=None, rotation=None, components=None, children=None, **extra):
    made = {"name": name}
    transform = {}
    if position is not None:
        transform["position"] = v4(position)
    if rotation is not None:
        transform["rotation"] = v4(rotation)
    if scale is not None:
        transform["scale"] = v4(scale) if isinstance(scale, (list, tuple)) else scale
    if transform:
        made["transform"] = transform
    made.update(extra)
    if components:
        made["components"] = components
    if children:
        made["children"] = children
    return made


def mesh(name, position, scale, mesh_path, material, rotation=None, **extra):
    return obj(name, position, scale, rotation,
               [{"type": "MeshRenderer", "mesh": mesh_path, "material": material}], **extra)


def bear_to_template(p):
    """A point of the bear standing on the spot, from the bear's space to the template's."""
    yaw = math.radians(BEAR_YAW)
    x = p[0] * math.cos(yaw) + p[2] * math.sin(yaw)
    z = -p[0] * math.sin(yaw) + p[2] * math.cos(yaw)
    return (SPOT[0] + x, SPOT[1] + p[1], SPOT[2] + z)


def leg(name, x, z):
    return obj(name, (x, -0.17, z), children=[
        mesh("Mesh", (0, 0, 0), None, "Meshes/BearLeg", "Materials/BearFur"),
    ])


def cut_paths():
    paths = []
    for k, angle in enumerate(CUT_ANGLES):
        zs = [CUT_FROM + (CUT_TO - CUT_FROM) * i / 8 for i in range(9)]
        if k % 2 == 0:
            zs.reverse()  # neck to tail, then back: the knife's next start is near its last end
        points = []
        for z in zs:
            p = surface(angle, z, skin_r(angle, z) + 0.005)
            points.append(v4((p[0], p[1] + TORSO_Y, p[2])))
        paths.append(obj("Cut%d" % k, components=[{"type": "SplinePath", "points": points}]))
    return paths


def bear(start):
    body = obj("Body", (0, 0.55, -0.5), children=[
        obj("Torso", (0, TORSO_Y - 0.55, 0.5), children=[
            mesh("Fur", (0, 0, 0), None, "Meshes/BearTorso", "Materials/BearFur"),
            mesh("Flesh", (0, 0, 0), None, "Meshes/BearFlesh", "Materials/BearFlesh"),
            obj("Skin", components=[{"type": "SkinnedMeshRenderer", "mesh": "Meshes/BearSkin",
                                     "material": "Materials/BearSkin"}]),
            leg("LegFrontLeft", -0.24, 0.45),
            leg("LegFrontRight", 0.24, 0.45),
            leg("LegBackLeft", -0.24, -0.45),
            leg("LegBackRight", 0.24, -0.45),
        ]),
        obj("Head", (0, 0.32, 1.22), children=[
            mesh("Skull", (0, 0, 0), None, "Meshes/BearHead", "Materials/BearFur"),
        ]),
    ])
    # The legs hang from the torso; moving them under Body keeps them with it when it rears.
    return obj("Bear", start["position"], rotation=start["rotation"], components=[
        {"type": "BearBehaviour",
         "_comingPath": {"ref": "Paths/ComingPath"},
         "_returningPath": {"ref": "Paths/ReturningPath"},
         "_bearAnimator": {"ref": "Bear"},
         "_playerTransform": {"ref": "PlayerPoint", "component": "Transform"},
         "_bearAttackTransform": {"ref": "BearAttackPoint", "component": "Transform"},
         "_bearSpeed": BEAR_SPEED},
        {"type": "Animator", "controller": "Controllers/Bear"},
    ], children=[
        mesh("Shadow", (0, 0.006, 0.15), (1.5, 1, 2.7), "Meshes/ContactShadow",
             "Materials/ContactShadow"),
        body,
        obj("Collider", tag="Bear", layer="Bear", components=[
            {"type": "BoxCollider", "size": [0.9, 1.25, 2.1], "center": [0, 0.62, 0.15]}]),
        obj("CutPaths", children=cut_paths()),
    ])


def cage():
    w, h, d = CAGE_SIZE
    bars = []
    steel = "Materials/CageBars"
    # Vertical bars round the sides; the top is left open but for its rim and one cross bar.
    n_long, n_short = 8, 5
    for i in range(n_long + 1):
        x = -w / 2 + w * i / n_long
        for z in (-d / 2, d / 2):
            bars.append(mesh("BarX%d%s" % (i, "F" if z < 0 else "B"), (x, 0, z), (0.04, h, 0.04),
                             "Meshes/BevelBlock", steel))
    for i in range(1, n_short):
        z = -d / 2 + d * i / n_short
        for x in (-w / 2, w / 2):
            bars.append(mesh("BarZ%d%s" % (i, "L" if x < 0 else "R"), (x, 0, z), (0.04, h, 0.04),
                             "Meshes/BevelBlock", steel))
    for y in (-h / 2, h / 2):
        tag = "Bottom" if y < 0 else "Top"
        for z in (-d / 2, d / 2):
            bars.append(mesh("%sRail%s" % (tag, "F" if z < 0 else "B"), (0, y, z),
                             (w, 0.06, 0.06), "Meshes/BevelBlock", steel))
        for x in (-w / 2, w / 2):
            bars.append(mesh("%sRail%s" % (tag, "L" if x < 0 else "R"), (x, y, 0),
                             (0.06, 0.06, d), "Meshes/BevelBlock", steel))
    bars.append(mesh("CrossBar", (0, h / 2, 0), (0.06, 0.06, d), "Meshes/BevelBlock", steel))
    bars.append(mesh("Hook", (0, h / 2 + 0.08, 0), 0.22, "Meshes/Torus", steel,
                     rotation=(0, 0, 90)))
    ahead = bear_to_template((0, 0, CAGE_AHEAD))
    hang = (ahead[0], CAGE_HANG + h / 2, ahead[2])
    return obj("Cage", hang, rotation=(0, BEAR_YAW + 90, 0), components=[
        {"type": "Rigidbody", "mass": 30, "isKinematic": True, "useGravity": False},
        {"type": "BoxCollider", "enabled": False, "size": list(CAGE_SIZE)},
        {"type": "Animator", "enabled": False, "controller": "Controllers/CageDrop"},
        {"type": "SoundCue"},
        {"type": "CageBehaviour",
         "_animator": {"ref": "Cage"},
         "_rb": {"ref": "Cage"},
         "_collider": {"ref": "Cage", "component": "BoxCollider"},
         "_cageRenderer": {"ref": "Cage/Outline"},
         "_greenOutline": "Materials/CageOutlineGreen",
         "_redOutline": "Materials/CageOutlineRed",
         "_greenPulseRate": 1.5},
    ], children=bars + [
        obj("Outline", components=[{"type": "SkinnedMeshRenderer", "mesh": "Meshes/CageOutline",
                                    "material": "Materials/CageOutlineRed"}]),
    ]), hang


def gibbet(hang):
    top = hang[1] + CAGE_SIZE[1] / 2 + 0.6
    post = (hang[0], 0, hang[2] + 1.3)
    return obj("Gibbet", children=[
        mesh("Post", (post[0], top / 2, post[2]), (0.18, top + 0.1, 0.18), "Meshes/BevelBlock",
             "Materials/Wood"),
        mesh("Arm", (hang[0], top, (hang[2] + post[2]) / 2), (0.14, 0.14, 1.6), "Meshes/BevelBlock",
             "Materials/Wood"),
        mesh("Brace", (hang[0], top - 0.35, post[2] - 0.35), (0.1, 0.1, 0.95), "Meshes/BevelBlock",
             "Materials/Wood", rotation=(45, 0, 0)),
        mesh("Rope", (hang[0], top - 0.3, hang[2]), (0.035, 0.6, 0.035), "Meshes/Cylinder",
             "Materials/Rope"),
    ])


def paths():
    # In from the right, under the cage heading left, off to the left and round behind the
    # gibbet back to the start, just out of the view.
    coming = [(3.2, 0, 3.0), (2.4, 0, 2.1), (1.5, 0, 1.25), (0.9, 0, 1.02), SPOT]
    returning = [SPOT, (-0.7, 0, 1.1), (-1.1, 0, 1.9), (-0.4, 0, 2.7), (1.0, 0, 3.1),
                 (2.2, 0, 3.2), (3.2, 0, 3.0)]
    return obj("Paths", children=[
        obj("ComingPath", components=[{"type": "SplinePath", "points": [v4(p) for p in coming]}]),
        obj("ReturningPath",
            components=[{"type": "SplinePath", "points": [v4(p) for p in returning]}]),
    ]), coming


def strike_points():
    # The bear steers for the attack point and strikes on reaching the player point: the same
    # place, facing the view.
    return [obj("PlayerPoint", STRIKE), obj("BearAttackPoint", STRIKE, rotation=(0, 180, 0))]


def catch_view():
    return obj("CatchView", CATCH_EYE, rotation=(CATCH_PITCH, 0, 0), components=[
        {"type": "VirtualCamera", "priority": 15, "fieldOfView": 50}])


def skinning_view():
    eye = bear_to_template((0, 3.0, -1.7))
    return obj("SkinningView", eye, rotation=(48, BEAR_YAW, 0), active=False, components=[
        {"type": "VirtualCamera", "priority": 20, "fieldOfView": 50},
        {"type": "EndingMove", "_offset": [0.0, 1.0, -1.4], "_seconds": 3.4}])


def knife():
    return obj("Knife", active=False, children=[
        mesh("Blade", (0, 0.11, 0.01), (0.018, 0.22, 0.07), "Meshes/Box", "Materials/Steel"),
        mesh("Guard", (0, 0.23, 0), (0.05, 0.025, 0.11), "Meshes/Box", "Materials/Dark"),
        mesh("Handle", (0, 0.32, 0), (0.055, 0.17, 0.055), "Meshes/Cylinder",
             "Materials/KnifeHandle"),
    ])


def template():
    path_objects, coming = paths()
    dx, dz = coming[1][0] - coming[0][0], coming[1][2] - coming[0][2]
    start = {"position": coming[0], "rotation": (0, math.degrees(math.atan2(dx, dz)), 0)}
    cage_object, hang = cage()
    shadow_at = (hang[0], 0.01, hang[2])
    children = [
        obj("CatchGround", (0, 0, 1.0), tag="Ground", layer="Ground", components=[
            {"type": "BoxCollider", "size": [16, 0.2, 16], "center": [0, -0.1, 0]}]),
        obj("CageShadow", shadow_at, (CAGE_SIZE[0] * 1.05, 0.004, CAGE_SIZE[2] * 1.1),
            rotation=(0, BEAR_YAW + 90, 0), components=[
                {"type": "MeshRenderer", "mesh": "Meshes/Cylinder",
                 "material": "Materials/CageShadow"}]),
        path_objects,
        bear(start),
        gibbet(hang),
        cage_object,
    ] + strike_points() + [
        knife(),
        catch_view(),
        skinning_view(),
        obj("Catching", components=[
            {"type": "BearCatchingSubGame", "_bearBehaviour": {"ref": "Bear"},
             "_cageBehaviour": {"ref": "Cage"},
             "_loseText": "The cage missed the bear.",
             "_chargedText": "Too late: the bear was leaving and charged."}]),
        obj("Skinning", components=[
            {"type": "SkinningSubGame",
             "_virtualCamera": {"ref": "SkinningView"},
             "_cuttingPaths": [{"ref": "Bear/CutPaths/Cut%d" % k} for k in range(len(CUT_ANGLES))],
             "_skinnedMeshRenderer": {"ref": "Bear/Body/Torso/Skin"},
             "_knifeObject": {"ref": "Knife"},
             "_knifeSpeed": KNIFE_SPEED,
             "_cuttingSpeed": CUTTING_SPEED,
             "_extraYRotation": [-25, 0, 30]}]),
        guide("GuideTapCage", "Tap when green", "Tap", "Cage", ("Catching", "BearCatchingSubGame"),
              ("Cage", "CageBehaviour")),
        guide("GuideHoldSkin", "Hold to skin", "Hold", "Bear", ("Skinning", "SkinningSubGame")),
    ]
    return obj("BearSkinningSurvivorGame", (0, 0, 2.2), components=[
        {"type": "BearSkinningSurvivorGame",
         "_hintText": "Tap while the bear stands under the green cage, then hold to skin it.",
         "_subGames": [{"ref": "Catching"}, {"ref": "Skinning"}]},
        {"type": "BearSkinningSurvivorSounds"},
    ], children=children)


def guide(name, text, gesture, target, stage, cue=None):
    # The gesture prompt of a stage, drawn by the hand on the in-game panel; with a cue it goes
    # only for a press made while the cue says the gesture counts.
    prompt = {"type": "GuidePrompt", "_panelName": name, "_text": text, "_gesture": gesture,
              "_target": {"ref": target}, "_stage": {"ref": stage[0], "component": stage[1]}}
    if cue:
        prompt["_cue"] = {"ref": cue[0], "component": cue[1]}
    return obj(name, components=[prompt])


def path_length(points):
    return sum(math.dist(a, b) for a, b in zip(points, points[1:]))


def write(path, header, data, compact=False):
    with open(path, "w") as f:
        f.write(header)
        if compact:
            json.dump(data, f, separators=(",", ":"))
        else:
            json.dump(data, f, indent=1)
        f.write("\n")


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets")
    made = "Written by tools/meshes/make_bear_meshes.py."
    write(os.path.join(assets, "Meshes", "BearSkin.json"),
          "// %s Blend shapes 3k, 3k + 1 and 3k + 2 open the skin along cut k.\n" % made, skin(),
          compact=True)
    write(os.path.join(assets, "Meshes", "BearFlesh.json"), "// %s\n" % made, flesh(),
          compact=True)
    write(os.path.join(assets, "Meshes", "CageOutline.json"),
          "// %s Blend shape 0 thickens the outline.\n" % made, cage_outline(), compact=True)
    write(os.path.join(assets, "MiniGames", "BearSkinningSurvivorGame.json"),
          "// The bear walks to the spot under the hanging cage, waits there 3 s and walks back,\n"
          "// over and over; once caught, a knife runs along five cuts over its back.\n"
          "// %s\n" % made, template())
    for k, angle in enumerate(CUT_ANGLES):
        zs = [CUT_FROM + (CUT_TO - CUT_FROM) * i / 200 for i in range(201)]
        length = path_length([surface(angle, z, SKIN_R) for z in zs])
        print("cut %d: about %.2f units, %.2f s of holding" % (k, length, length / KNIFE_SPEED))


if __name__ == "__main__":
    main()
