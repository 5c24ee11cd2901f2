#!/usr/bin/env python3
"""Writes the bear's sculpted parts: the furry torso under its skin, the head (brow, snout,
nose, ears and eyes in one mesh, its colours in the vertices) and a leg with its paw. The torso
keeps inside the ellipsoid the skin is laid over, so the skin and its cuts stay where they were;
make_bear_meshes.py places the parts. The files are committed; run this again only to change
them:  python3 tools/meshes/make_bear_sculpt.py [assets]"""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sculpt as s  # noqa: E402
import make_bear_meshes as bear  # noqa: E402
from make_bear_meshes import RX, RY, RZ  # noqa: E402

MADE = "Written by tools/meshes/make_bear_sculpt.py."
FUR = np.asarray([1.0, 1.0, 1.0])
MUZZLE = np.asarray([1.54, 1.79, 2.0])    # over the fur's brown: the muzzle's tan
SUNK = 0.045                              # how far the fur sinks under the hide
DARK = np.asarray([0.39, 0.62, 1.1])      # over the fur's brown: near black


def shaggy(shape, depth, scale=1.0):
    """Tufts pressed into the surface only (never out), so the shape stays within its bound."""
    return lambda p: shape(p) + depth * bear.tufts(p * scale)


def torso():
    field = bear.torso_field()
    body = shaggy(lambda p: field(p) + SUNK * bear.under_hide(p), bear.TUFT_DEPTH)
    return s.build(body, (-RX - 0.05, -RY - 0.05, -RZ - 0.14), (RX + 0.05, RY + 0.15, RZ + 0.2),
                   0.08, tint=bear.fur_tint, reach=0.12, decimals=3)


def head():
    # The head's space is that of the old skull: facing +z, the skull centred at (0, 0.06, 0.22).
    skull = s.ellipsoid((0, 0.06, 0.2), (0.24, 0.21, 0.27))
    cheeks = s.mirrored_x(s.sphere((0.11, -0.02, 0.25), 0.14))
    snout = s.ellipsoid((0, -0.03, 0.47), (0.12, 0.1, 0.16))
    brow = s.ellipsoid((0, 0.14, 0.36), (0.17, 0.06, 0.1))
    ears = s.mirrored_x(s.ellipsoid((0.16, 0.27, 0.13), (0.075, 0.075, 0.04)))
    nose = s.ellipsoid((0, 0.02, 0.615), (0.055, 0.04, 0.035))
    eyes = s.mirrored_x(s.sphere((0.1, 0.12, 0.43), 0.03))
    inner_ears = s.mirrored_x(s.sphere((0.16, 0.27, 0.17), 0.04))
    face = s.union(skull, cheeks, snout, brow, k=0.07)
    body = s.union(s.union(face, ears, k=0.03), nose, eyes, k=0.01)
    body = s.subtract(body, inner_ears, k=0.01)
    tint = s.regions(FUR, (eyes, DARK, 0.008), (nose, DARK, 0.008),
                     (snout, MUZZLE, 0.02), (inner_ears, MUZZLE * 0.8, 0.02))
    return s.build(body, (-0.35, -0.25, -0.15), (0.35, 0.4, 0.7), 0.045, tint=tint, reach=0.07)


def leg():
    # From the hip (y = 0) down to the paw's sole at y = -0.57, toes forward (+z).
    upper = s.capsule((0, -0.02, 0), (0, -0.3, 0.0), 0.15, 0.12)
    lower = s.capsule((0, -0.3, 0.0), (0, -0.48, 0.03), 0.12, 0.105)
    paw = s.ellipsoid((0, -0.51, 0.07), (0.13, 0.06, 0.16))
    toes = []
    for x in (-0.07, 0.0, 0.07):
        toes.append(s.sphere((x, -0.52, 0.2), 0.035))
    claws = [s.capsule((x, -0.53, 0.22), (x, -0.56, 0.26), 0.012) for x in (-0.07, 0.0, 0.07)]
    body = s.union(shaggy(s.union(upper, lower, k=0.08), 0.015), paw, *toes, k=0.03)
    body = s.union(body, *claws, k=0.005)
    tint = s.regions(FUR, (s.union(*claws), DARK * 0.8, 0.004))
    return s.build(body, (-0.22, -0.6, -0.2), (0.22, 0.15, 0.32), 0.045, tint=tint, reach=0.06,
                   gradient_height=(-0.57, -0.1), floor=0.8)


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
    s.write_meshes(assets, MADE, (("BearTorso", torso), ("BearHead", head), ("BearLeg", leg)))


if __name__ == "__main__":
    main()
