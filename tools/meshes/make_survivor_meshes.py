#!/usr/bin/env python3
"""Writes the survivor's sculpted meshes (parka, hood, face, legs with boots, mittens) and the
soft contact shadow that sits under whatever stands on snow. Each is a distance field meshed by
surface nets with its ambient occlusion baked into the vertex colours; the materials give the
hue. The files are committed; run this again only to change them:
    python3 tools/meshes/make_survivor_meshes.py [assets]"""
import json
import math
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sculpt as s  # noqa: E402

MADE = "Written by tools/meshes/make_survivor_meshes.py."
STEP = 0.07

# The figure stands on y = 0 facing +z; its head is centred at HEAD.
HEAD = (0.0, 1.42, 0.0)


def parka():
    torso = s.capsule((0, 0.42, 0), (0, 1.08, 0), 0.33, 0.25)
    hem = s.cylinder_y((0, 0.42, 0), 0.34, 0.09, rounding=0.06)
    shoulders = s.ellipsoid((0, 1.06, 0), (0.34, 0.16, 0.24))
    arm = s.mirrored_x(s.capsule((0.3, 1.02, 0.0), (0.38, 0.58, 0.06), 0.1, 0.085))
    cuff = s.mirrored_x(s.capsule((0.375, 0.62, 0.055), (0.385, 0.56, 0.065), 0.1))
    zip_ = s.box((0, 0.72, 0.3), (0.014, 0.36, 0.08))
    body = s.union(torso, hem, shoulders, arm, cuff, k=0.07)
    trim = s.union(hem, cuff)
    tint = s.regions((1, 1, 1), (zip_, (0.7, 0.7, 0.72), 0.0), (trim, (0.86, 0.86, 0.9), 0.004))
    return s.build(body, (-0.6, 0.25, -0.45), (0.6, 1.3, 0.45), STEP, tint=tint, reach=0.12,
                   gradient_height=(0.3, 1.2), floor=0.72)


def hood():
    shell = s.sphere(HEAD, 0.3)
    opening = s.ellipsoid((HEAD[0], HEAD[1] - 0.01, HEAD[2] + 0.27), (0.2, 0.23, 0.2))
    ruff = s.transformed(torus(0.205, 0.06), offset=(HEAD[0], HEAD[1] - 0.01, HEAD[2] + 0.17),
                         pitch=90)
    body = s.union(s.subtract(shell, opening, k=0.03), ruff, k=0.04)
    return s.build(body, (-0.45, 1.0, -0.4), (0.45, 1.85, 0.42), 0.06, reach=0.1,
                   gradient_height=(1.1, 1.7), floor=0.8)


def torus(major, minor):
    def f(p):
        q = np.stack([np.hypot(p[:, 0], p[:, 2]) - major, p[:, 1]], axis=1)
        return np.linalg.norm(q, axis=1) - minor
    return f


def face():
    cheeks = s.sphere((HEAD[0], HEAD[1], HEAD[2] + 0.05), 0.2)
    nose = s.ellipsoid((HEAD[0], HEAD[1] - 0.005, HEAD[2] + 0.245), (0.035, 0.045, 0.04))
    brow = s.ellipsoid((HEAD[0], HEAD[1] + 0.07, HEAD[2] + 0.19), (0.13, 0.04, 0.06))
    eyes = s.mirrored_x(s.sphere((0.065, HEAD[1] + 0.035, HEAD[2] + 0.225), 0.022))
    body = s.union(s.union(cheeks, nose, brow, k=0.04), eyes, k=0.005)
    dark = (0.12, 0.1, 0.1)
    blush = s.mirrored_x(s.sphere((0.1, HEAD[1] - 0.04, HEAD[2] + 0.2), 0.05))
    tint = s.regions((1, 1, 1), (eyes, dark, 0.006), (blush, (1.0, 0.82, 0.8), 0.0),
                     (nose, (1.0, 0.88, 0.86), 0.004))
    return s.build(body, (-0.25, 1.15, -0.2), (0.25, 1.7, 0.34), 0.04, tint=tint, reach=0.05)


def legs():
    leg = s.mirrored_x(s.capsule((0.13, 0.42, 0.0), (0.14, 0.14, 0.02), 0.11, 0.1))
    boot = s.mirrored_x(s.union(
        s.box((0.15, 0.08, 0.06), (0.11, 0.08, 0.17), rounding=0.06),
        s.cylinder_y((0.15, 0.16, 0.02), 0.12, 0.05, rounding=0.03), k=0.04))
    sole = s.mirrored_x(s.box((0.15, 0.015, 0.06), (0.12, 0.015, 0.18), rounding=0.01))
    body = s.union(leg, boot, sole, k=0.03)
    cuff = s.mirrored_x(s.cylinder_y((0.15, 0.2, 0.02), 0.13, 0.025))
    tint = s.regions((0.2, 0.22, 0.27), (sole, (0.12, 0.11, 0.1), 0.006),
                     (cuff, (0.93, 0.9, 0.84), 0.01), (boot, (0.42, 0.29, 0.2), 0.004))
    return s.build(body, (-0.35, -0.02, -0.2), (0.35, 0.5, 0.3), 0.055, tint=tint, reach=0.08,
                   gradient_height=(0.0, 0.45), floor=0.8)


def mitten():
    palm = s.ellipsoid((0, 0, 0), (0.075, 0.1, 0.055))
    thumb = s.capsule((0.05, 0.0, 0.01), (0.085, 0.06, 0.02), 0.03)
    body = s.union(palm, thumb, k=0.03)
    return s.build(body, (-0.12, -0.14, -0.1), (0.15, 0.14, 0.1), 0.024, reach=0.04)


def contact_shadow(rings=6, segments=24):
    """A flat disc on y = 0, dark in the middle and clear at the rim (alpha in the colours)."""
    positions = [[0.0, 0.0, 0.0]]
    colours = [[1.0, 1.0, 1.0, 1.0]]
    for r in range(1, rings + 1):
        radius = r / rings * 0.5
        alpha = round((1.0 - r / rings) ** 1.6, 3)
        for k in range(segments):
            a = 2 * math.pi * k / segments
            positions.append([round(radius * math.cos(a), 4), 0.0, round(radius * math.sin(a), 4)])
            colours.append([1.0, 1.0, 1.0, alpha])
    indices = []
    for k in range(segments):
        indices += [0, 1 + k, 1 + (k + 1) % segments]
    for r in range(rings - 1):
        inner, outer = 1 + r * segments, 1 + (r + 1) * segments
        for k in range(segments):
            k1 = (k + 1) % segments
            indices += [inner + k, outer + k, outer + k1, inner + k, outer + k1, inner + k1]
    return {"positions": positions, "normals": [[0, 1, 0]] * len(positions),
            "colors": colours, "indices": indices}


def face_head(rings=20, segments=32):
    """The thawing view's head: the unit sphere (radius 0.5) as a latitude-longitude mesh, its
    colours giving rosy cheeks, a warmer middle and shade where the hood closes round it. The
    face looks towards -z."""
    positions, normals, colours, indices = [], [], [], []
    for i in range(rings + 1):
        v = math.pi * i / rings
        for k in range(segments + 1):
            u = 2 * math.pi * k / segments
            n = (math.sin(v) * math.cos(u), math.cos(v), math.sin(v) * math.sin(u))
            positions.append([round(0.5 * c, 4) for c in n])
            normals.append([round(c, 3) for c in n])
            front = max(0.0, -n[2])
            cheek = max(0.0, 1.0 - (math.hypot(abs(n[0]) - 0.5, n[1] + 0.25) / 0.28)) * front
            hood = min(1.0, max(0.0, (n[2] + 0.1) / 0.6))  # towards the back, under the hood
            r = 1.0 - 0.25 * hood
            g = 1.0 - 0.25 * hood - 0.16 * cheek
            b = 1.0 - 0.22 * hood - 0.12 * cheek
            colours.append([round(r, 3), round(g, 3), round(b, 3), 1])
    for i in range(rings):
        for k in range(segments):
            a, b = i * (segments + 1) + k, i * (segments + 1) + k + 1
            c, d = (i + 1) * (segments + 1) + k + 1, (i + 1) * (segments + 1) + k
            for tri in ((a, b, c), (a, c, d)):
                pa, pb, pc = (np.array(positions[j]) for j in tri)
                centre = (pa + pb + pc) / 3
                if np.dot(np.cross(pb - pa, pc - pa), centre) > 0:
                    tri = (tri[0], tri[2], tri[1])
                if len(set(tri)) == 3 and np.linalg.norm(np.cross(pb - pa, pc - pa)) > 1e-12:
                    indices.extend(tri)
    return {"positions": positions, "normals": normals, "colors": colours, "indices": indices}


def frosted_brow():
    """A frozen eyebrow at its real size: an arched ridge of rime along x, tufted."""
    ridge = s.union(*[s.sphere((x, 0.012 * (1 - (x / 0.075) ** 2), 0), 0.017 - 0.004 * abs(x) / 0.075)
                      for x in np.linspace(-0.075, 0.075, 7)], k=0.02)
    return s.build(ridge, (-0.11, -0.04, -0.04), (0.11, 0.05, 0.04), 0.008, reach=0.012)


def hood_ruff():
    """The fur round the hood's opening, in the space of the torus it replaces (radius 0.6,
    tube 0.085, round the y axis): tufts stand out of the tube."""
    def fur(p):
        ring = np.hypot(p[:, 0], p[:, 2])
        a = np.arctan2(p[:, 2], p[:, 0])
        tube = np.hypot(ring - 0.6, p[:, 1]) - 0.085
        b = np.arctan2(p[:, 1], ring - 0.6)
        tufts = 0.022 * (0.5 + 0.5 * np.sin(a * 13.0) * np.cos(b * 2.0 + a * 4.0))
        return tube - tufts
    return s.build(fur, (-0.75, -0.15, -0.75), (0.75, 0.15, 0.75), 0.05, reach=0.03,
                   tint=lambda p: np.full((len(p), 3), 1.0))


def part(name, mesh, material, position=(0, 0, 0), rotation=None, scale=None):
    transform = {"position": list(position)}
    if rotation:
        transform["rotation"] = list(rotation)
    if scale:
        transform["scale"] = scale
    return {"name": name, "transform": transform,
            "components": [{"type": "MeshRenderer", "mesh": "Meshes/" + mesh,
                            "material": "Materials/" + material}]}


def character(name, parka_material):
    return {
        "name": name,
        "components": [{"type": "CharacterBehaviour"}],
        "children": [
            part("Shadow", "ContactShadow", "ContactShadow", position=(0, 0.005, 0.02),
                 scale=[1.5, 1, 1.3]),
            part("Body", "SurvivorParka", parka_material),
            part("Hood", "SurvivorHood", "ParkaTrim"),
            part("Face", "SurvivorFace", "Skin"),
            part("Legs", "SurvivorLegs", "SurvivorGear"),
            part("LeftMitten", "SurvivorMitten", "Dark", position=(-0.39, 0.5, 0.08),
                 rotation=(0, 180, -6)),
            part("RightMitten", "SurvivorMitten", "Dark", position=(0.39, 0.5, 0.08),
                 rotation=(0, 0, 6)),
        ],
    }


def write_character(path, name, parka_material):
    with open(path, "w") as f:
        f.write("// A character in a parka; the root marks it as a character template.\n"
                "// %s\n" % MADE)
        json.dump(character(name, parka_material), f, indent=1)
        f.write("\n")


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
    s.write_meshes(assets, MADE, (
        ("SurvivorParka", parka), ("SurvivorHood", hood), ("SurvivorFace", face),
        ("SurvivorLegs", legs), ("SurvivorMitten", mitten), ("ContactShadow", contact_shadow),
        ("FaceHead", face_head), ("FaceBrow", frosted_brow), ("HoodRuff", hood_ruff)))
    characters = os.path.join(assets, "Characters")
    write_character(os.path.join(characters, "DefaultManCharacter.json"), "DefaultManCharacter",
                    "ParkaBlue")
    write_character(os.path.join(characters, "DefaultWomanCharacter.json"),
                    "DefaultWomanCharacter", "Parka")


if __name__ == "__main__":
    main()
