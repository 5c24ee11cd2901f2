"""More of the igloo left to build in a later round. The base igloo has its dome of slots with
the lower 35 standing; a round that stands fewer turns the rest to the ghost look, puts their
loose blocks on a second pile behind the first, and gives the stage a slot list whose places
from 35 on are every slot left to fill. The stage never looks at the first 35 places, which
repeat the standing slots.

The dome and the blocks' turns come from the igloo's own maker (tools/meshes/make_igloo_content.py),
so a round's blocks land as the base's do; the piles lie as its pile lies."""

import functools
import importlib.util
import math
import pathlib

FIRST_FILLED = 35  # the stage fills from this place of its list on
SECOND_PILE = (-1.95, 1.7)  # behind the first pile as the building view sees it


@functools.cache
def _maker():
    path = pathlib.Path(__file__).parents[1] / "meshes" / "make_igloo_content.py"
    spec = importlib.util.spec_from_file_location("make_igloo_content", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


LAYERS = [(9, 3), (8, 3), (5, 2), (3, 1)]  # blocks and rows of each layer, bottom first
BASE_PILE = (-1.1, 1.3)


def _pile(count, px, pz):
    """(position, yaw) of blocks lying in layers, bottom first, as the base pile lies."""
    out = []
    left = count
    for layer, (most, rows) in enumerate(LAYERS):
        here = min(left, most)
        per_row = max(-(-here // rows), 1)
        for n in range(here):
            row, col = divmod(n, per_row)
            x = px + (col - (per_row - 1) / 2) * 0.46 + 0.1 * (layer % 2)
            z = pz + (row - (rows - 1) / 2) * 0.26
            out.append(((x, 0.125 + layer * 0.25, z), 8 * math.sin(n * 2.3 + layer)))
        left -= here
    assert left == 0, "a pile holds %d blocks at most" % sum(n for n, _ in LAYERS)
    return out


def to_fill(built):
    return len(_maker().slots()) - built


def overrides(built):
    """The igloo variant's overrides with `built` slots standing when building starts."""
    m = _maker()
    slots = m.slots()
    assert 0 < built <= FIRST_FILLED
    stage = "ConstructStage"
    result = {}
    for i in range(built, FIRST_FILLED):
        ghost = {"MeshRenderer": {"material": "Materials/IglooGhost"}}
        result["%s/Igloo/Slot%d" % (stage, i)] = ghost
    # The highest block fills the lowest free slot, as in the base.
    pile = _pile(FIRST_FILLED - built, *SECOND_PILE) + _pile(len(slots) - FIRST_FILLED, *BASE_PILE)
    pile.sort(key=lambda p: -p[0][1])
    landing = m.euler_mat(m.PLACE_LANDING)
    for k, i in enumerate(range(built, len(slots))):
        euler = slots[i][1]
        local = m.mat_mul(m.transpose(landing), m.euler_mat((euler[0], 0.0, euler[2])))
        at, yaw = pile[k]
        heading = m.mat_mul(m.euler_mat((0, yaw, 0)), m.transpose(local))
        stone = "%s/Stack/Stone%d" % (stage, i)
        result[stone] = {"transform": {"position": m.v4(at),
                                       "rotation": m.v4(m.mat_euler(heading))}}
        if i < FIRST_FILLED:
            result[stone + "/Mesh"] = {"SkinnedMeshRenderer": {"enabled": True}}
    order = [k % built for k in range(FIRST_FILLED)] + list(range(built, len(slots)))
    result[stage] = {"ConstructIgloSubGame": {
        "_igloStoneRenderers": [{"ref": "%s/Igloo/Slot%d" % (stage, i), "component": "MeshRenderer"}
                                for i in order],
        "_igloStackRenderers": [{"ref": "%s/Stack/Stone%d" % (stage, i),
                                 "component": "PlaceableIgleStoneBehaviour"} for i in order],
    }}
    return result
