#!/usr/bin/env python3
"""Writes the face-thawing content that is easier made by numbers than by hand: the mouth mesh
(blend shape 0 is the smile), the ice shard mesh, and the face template with its ice pieces
spread over the front of the head. The files are committed; run this again only to change
them:  python3 tools/meshes/make_face_meshes.py [assets]"""
import json
import math
import os
import random
import sys

HEAD_RADIUS = 0.55  # the Sphere mesh (radius 0.5) scaled by 1.1
ICE_RADIUS = HEAD_RADIUS + 0.012


def r4(v):
    return round(v, 4)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def wind(positions, tri, outward):
    """Orders a triangle so that cross(b - a, c - a) points against its outward side, as the
    engine's meshes wind their front faces."""
    a, b, c = (positions[i] for i in tri)
    if dot(cross(sub(b, a), sub(c, a)), outward) > 0:
        return (tri[0], tri[2], tri[1])
    return tri


def mouth_edges(width, top, thickness, segments=16):
    """Top and bottom edge of the lips, u from -1 to 1 across the mouth; both follow the head's
    curve backwards towards the corners."""
    tops, bottoms = [], []
    for i in range(segments + 1):
        u = -1.0 + 2.0 * i / segments
        x = width * u
        y_top = top(u)
        y_bottom = y_top - thickness(u)
        for y, edge in ((y_top, tops), (y_bottom, bottoms)):
            z = -0.012 + (x * x + y * y) / (2 * HEAD_RADIUS)
            edge.append((x, y, z))
    return tops, bottoms


def mouth():
    # Frozen: a thin, slightly downturned line. Smiling: a wide open crescent, corners up.
    still = mouth_edges(0.12, lambda u: 0.006 - 0.018 * u * u,
                        lambda u: 0.007 + 0.011 * (1 - u * u))
    smile = mouth_edges(0.165, lambda u: -0.004 + 0.055 * u * u,
                        lambda u: 0.006 + 0.085 * (1 - u * u))
    base = still[0] + still[1]
    target = smile[0] + smile[1]
    n = len(still[0])
    indices = []
    for i in range(n - 1):
        t0, t1, b0, b1 = i, i + 1, n + i, n + i + 1
        for tri in ((t0, b0, t1), (t1, b0, b1)):
            indices.extend(wind(base, tri, (0, 0, -1)))
    return {
        "positions": [[r4(c) for c in p] for p in base],
        "indices": indices,
        "blendShapes": [{"name": "Smile", "positions": [[r4(c) for c in p] for p in target]}],
    }


def shard():
    # A flat, faceted crystal: a low ridge towards -z over an irregular hexagon, flat behind.
    rng = random.Random(7)
    rim = []
    for i in range(6):
        a = 2 * math.pi * i / 6 + rng.uniform(-0.25, 0.25)
        r = rng.uniform(0.075, 0.1)
        rim.append((r * math.cos(a), r * math.sin(a), 0.0))
    apex = (0.012, -0.01, -0.045)
    back = (0.0, 0.0, 0.012)
    positions, indices = [], []
    for i in range(6):
        a, b = rim[i], rim[(i + 1) % 6]
        for tri, out in (((apex, a, b), (0, 0, -1)), ((back, b, a), (0, 0, 1))):
            mid = tuple(sum(p[k] for p in tri) / 3 for k in range(3))
            outward = (mid[0], mid[1], out[2] * 0.05)
            start = len(positions)
            positions.extend(tri)
            indices.extend(wind(positions, (start, start + 1, start + 2), outward))
    return {"positions": [[r4(c) for c in p] for p in positions], "indices": indices}


def ice_pieces():
    """Rows of pieces over the front of the head; a few start at scale 0 (invisible, gone at
    the first touch of the flame)."""
    rng = random.Random(11)
    rows = [(42, 3, 34), (25, 5, 46), (8, 5, 52), (-9, 5, 50), (-37, 4, 40), (-52, 3, 24)]
    zero = {4, 13, 21}
    pieces = []
    for elevation, count, spread in rows:
        for k in range(count):
            azimuth = -spread + 2 * spread * (k + 0.5) / count + rng.uniform(-5, 5)
            el = elevation + rng.uniform(-4, 4)
            th, ph = math.radians(azimuth), math.radians(el)
            direction = (math.sin(th) * math.cos(ph), math.sin(ph), -math.cos(th) * math.cos(ph))
            index = len(pieces)
            scale = 0.0 if index in zero else round(rng.uniform(0.6, 1.25), 2)
            pieces.append({
                "name": "Ice%02d" % index,
                "layer": "ice",
                "transform": {
                    "position": [r4(ICE_RADIUS * c) for c in direction],
                    # Its -z (the ridge) along the head's outward normal, turned at random.
                    "rotation": [r4(el), r4(-azimuth), round(rng.uniform(0, 360), 1)],
                    "scale": scale,
                },
                "components": [
                    {"type": "MeshRenderer", "mesh": "Meshes/IceShard",
                     "material": "Materials/FaceIce"},
                    {"type": "SphereCollider", "radius": 0.09},
                ],
            })
    return pieces


def part(name, position, scale, mesh, material, rotation=None, **extra):
    made = {"name": name, "transform": {"position": position, "scale": scale}}
    if rotation:
        made["transform"]["rotation"] = rotation
    made["components"] = [{"type": "MeshRenderer", "mesh": mesh, "material": material}]
    made.update(extra)
    return made


def face():
    pieces = ice_pieces()
    head = part("Head", [0, 0, 0], 1.1, "Meshes/FaceHead", "Materials/FaceSkin",
                layer="FaceCollider")
    head["components"].append({"type": "SphereCollider", "radius": 0.53})
    features = [
        head,
        part("HoodBack", [0, 0.04, 0.45], 1.5, "Meshes/Sphere", "Materials/Parka"),
        part("HoodTrim", [0, 0.02, -0.1], [1, 1, 1.2], "Meshes/HoodRuff",
             "Materials/ParkaTrim", rotation=[90, 0, 0]),
        part("Shoulders", [0, -0.98, 0.25], [0.9, 1.0, 0.7], "Meshes/Capsule",
             "Materials/Parka", rotation=[0, 0, 90]),
        part("EyeLeft", [-0.19, 0.1, -0.485], [0.15, 0.13, 0.1], "Meshes/Sphere",
             "Materials/EyeWhite"),
        part("EyeRight", [0.19, 0.1, -0.485], [0.15, 0.13, 0.1], "Meshes/Sphere",
             "Materials/EyeWhite"),
        part("PupilLeft", [-0.185, 0.095, -0.537], [0.07, 0.07, 0.02], "Meshes/Sphere",
             "Materials/Dark"),
        part("PupilRight", [0.185, 0.095, -0.537], [0.07, 0.07, 0.02], "Meshes/Sphere",
             "Materials/Dark"),
        part("BrowLeft", [-0.19, 0.225, -0.48], 1, "Meshes/FaceBrow",
             "Materials/Snow", rotation=[0, 0, 8]),
        part("BrowRight", [0.19, 0.225, -0.48], 1, "Meshes/FaceBrow",
             "Materials/Snow", rotation=[0, 0, -8]),
        part("Nose", [0, -0.04, -0.555], [0.12, 0.15, 0.12], "Meshes/Sphere",
             "Materials/FaceNose"),
        {
            "name": "Mouth",
            "transform": {"position": [0, -0.23, -0.5]},
            "components": [{"type": "SkinnedMeshRenderer", "mesh": "Meshes/FaceMouth",
                            "material": "Materials/FaceMouth"}],
        },
        {"name": "Ice", "children": pieces},
    ]
    return {
        "name": "FaceCleaningSurvivorPlayerFace",
        "components": [{
            "type": "PlayerFace",
            "_ices": [{"ref": "Ice/" + p["name"]} for p in pieces],
            "_skinnedMeshRenderer": {"ref": "Mouth"},
        }],
        "children": features,
    }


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
    write(os.path.join(assets, "Meshes", "FaceMouth.json"),
          "// Written by tools/meshes/make_face_meshes.py. Blend shape 0 is the smile.\n", mouth(),
          compact=True)
    write(os.path.join(assets, "Meshes", "IceShard.json"),
          "// Written by tools/meshes/make_face_meshes.py.\n", shard(), compact=True)
    write(os.path.join(assets, "MiniGames", "FaceCleaningSurvivorPlayerFace.json"),
          "// The frozen face in its parka hood, ice over its front; the mouth's blend shape 0\n"
          "// smiles. Written by tools/meshes/make_face_meshes.py.\n", face())


if __name__ == "__main__":
    main()
