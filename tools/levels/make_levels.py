#!/usr/bin/env python3
"""Writes the thirty level templates, the mini-game variants of rounds 2 to 6, the clips those
variants play, and the difficulty table, all from the one table of rounds below.

Round 1 plays the mini-game templates themselves. A later round's variant nests that template and
overrides only its tuning, so a change to the base reaches every level. Running this again gives
the same bytes.

    tools/levels/make_levels.py [--assets DIR]
"""

import argparse
import copy
import json
import pathlib
import re

import fish_loops
import igloo_rounds

LEVELS_PER_ROUND = 5

# One row a round. drill_tolerance: seconds of over-speed between the crack clip's two events;
# fish_speed: the fish to catch along its loop, whose green stretch from 1.8 to its end (2.08)
# comes round once a lap; fish_loop: the loop's shape (FISH_LOOPS), passing the ring as the base
# loop does; ice_scale: the face's ice pieces against the base face; lighter_back:
# how far the lighter stays back from the touched point (its flame reaches 1 unit on);
# polish_speed: blend weight scrubbed off a second;
# saw_length: seconds of the saw clip; igloo_built: slots standing when building starts (35 in
# the base; fewer leave more blocks to lay); bear_speed: walking speed on its paths; knife_speed:
# along the skinning paths.
ROUNDS = [
    dict(title="Morning", drill_tolerance=1.5, fish_speed=0.355, fish_loop="round",
         other_fish=1.0, ice_scale=1.0, lighter_back=0.3, polish_speed=67, saw_length=3.0,
         igloo_built=35, bear_speed=1.4, knife_speed=0.85),
    dict(title="Noon", drill_tolerance=1.35, fish_speed=0.375, fish_loop="oval", other_fish=1.05,
         ice_scale=1.08, lighter_back=0.28, polish_speed=60, saw_length=3.3, igloo_built=31,
         bear_speed=1.6, knife_speed=0.8),
    dict(title="Overcast", drill_tolerance=1.2, fish_speed=0.395, fish_loop="egg", other_fish=1.1,
         ice_scale=1.16, lighter_back=0.26, polish_speed=54, saw_length=3.6, igloo_built=28,
         bear_speed=1.8, knife_speed=0.75),
    dict(title="Dusk", drill_tolerance=1.05, fish_speed=0.415, fish_loop="bean", other_fish=1.15,
         ice_scale=1.24, lighter_back=0.24, polish_speed=48, saw_length=3.9, igloo_built=24,
         bear_speed=2.0, knife_speed=0.7),
    dict(title="Northern lights", drill_tolerance=0.9, fish_speed=0.435, fish_loop="triangle",
         other_fish=1.2, ice_scale=1.32, lighter_back=0.22, polish_speed=43, saw_length=4.2,
         igloo_built=20, bear_speed=2.2, knife_speed=0.66),
    dict(title="Snowstorm", drill_tolerance=0.75, fish_speed=0.45, fish_loop="long",
         other_fish=1.25, ice_scale=1.4, lighter_back=0.2, polish_speed=38, saw_length=4.5,
         igloo_built=16, bear_speed=2.4, knife_speed=0.62),
]

# Sky, fog and light of each round, in the same order. Noon keeps the scene's own look. The
# daylight rounds play the calm loop, the last three the slower, darker night one.
DAY_MUSIC = "Sounds/Music"
NIGHT_MUSIC = "Sounds/MusicNight"
ATMOSPHERES = [
    dict(sky=("#5d86c4", "#f7d6b8"), fog=("#f2d9c4", 18, 95), light=("#ffd2a6", 0.5),
         ambient=("#8e96ab", "#5f6270"), music=DAY_MUSIC),
    dict(scene=True, music=DAY_MUSIC),
    dict(sky=("#7f8a96", "#cdd3d9"), fog=("#c7cdd4", 10, 62), light=("#e8edf2", 0.42),
         ambient=("#a3abb5", "#6c727a"), music=DAY_MUSIC),
    dict(sky=("#3b3a6b", "#f2a172"), fog=("#c8907c", 14, 80), light=("#ffb27c", 0.55),
         ambient=("#8d83a0", "#57505e"), music=NIGHT_MUSIC),
    dict(sky=("#061326", "#1d4656"), fog=("#10243a", 14, 80), light=("#a9c0ff", 0.34),
         ambient=("#4c5d80", "#2c3446"), aurora=True, music=NIGHT_MUSIC),
    dict(sky=("#98a3af", "#dce2e7"), fog=("#d3d9df", 6, 40), light=("#e2e9f1", 0.4),
         ambient=("#aab3be", "#767e88"), snow=True, music=NIGHT_MUSIC),
]

GAMES = [
    ("IceDrillingArea", "DrillSurvivorGame"),
    ("HandFishingArea", "HandFishingSurvivorGame"),
    ("FaceThawingArea", "FaceCleaningSurvivorGame"),
    ("IglooBuildingArea", "IgloBuildingSurvivorGame"),
    ("BearSkinningArea", "BearSkinningSurvivorGame"),
]

# Path units of the fish to catch's loop, and of its green stretch (1.8 to the loop's end).
FISH_LOOP = 2.08
GREEN_STRETCH = FISH_LOOP - 1.8

OTHER_FISH = ["Cod", "Trout", "Herring", "Perch"]
CRACK_HOLD = "EnoughForSuccessShatter"
CRACK_BREAK = "ShatterIce"


def load(path):
    text = path.read_text()
    return json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.M))


def write(path, document, comment):
    path.parent.mkdir(parents=True, exist_ok=True)
    lines = "".join("// " + line + "\n" for line in comment.split("\n"))
    path.write_text(lines + json.dumps(document, indent=1) + "\n")


def rounded(value):
    return round(value, 4)


def find(node, names):
    for name in names:
        node = next(c for c in node.get("children", []) if c.get("name") == name)
    return node


def component(node, kind):
    return next(c for c in node["components"] if c["type"] == kind)


def crack_clip(base, tolerance):
    """The crack clip with everything after the hold point squeezed, so the break comes
    `tolerance` seconds of over-speed after it."""
    events = {e["function"]: e["time"] for e in base["events"]}
    hold, broken = events[CRACK_HOLD], events[CRACK_BREAK]
    factor = tolerance / (broken - hold)

    def moved(t):
        return rounded(t if t <= hold else hold + (t - hold) * factor)

    clip = copy.deepcopy(base)
    clip["name"] = base["name"]
    clip["length"] = moved(base["length"])
    for curve in clip["curves"]:
        for key in curve["keys"]:
            key[0] = moved(key[0])
    for event in clip["events"]:
        event["time"] = moved(event["time"])
    return clip


def stretched_clip(base, length):
    factor = length / base["length"]
    clip = copy.deepcopy(base)
    clip["length"] = rounded(length)
    for curve in clip["curves"]:
        for key in curve["keys"]:
            key[0] = rounded(key[0] * factor)
    for event in clip["events"]:
        event["time"] = rounded(event["time"] * factor)
    return clip


def controller(base, clip_path):
    result = copy.deepcopy(base)
    for state in result["states"]:
        state["clip"] = clip_path
    return result


def variant(base_path, name, overrides):
    return {"template": base_path, "name": name, "overrides": overrides}


def make_variants(assets, r, row):
    """Writes round r's variants; returns the template path of each mini-game."""
    rounds = assets / "MiniGames" / "Rounds"
    clips = assets / "Clips" / "Rounds"
    controllers = assets / "Controllers" / "Rounds"
    made = "Made by tools/levels/make_levels.py: round %d (%s)." % (r, row["title"])
    paths = {}

    crack = "Clips/Rounds/IceCrack%d" % r
    write(clips / ("IceCrack%d.json" % r),
          crack_clip(load(assets / "Clips/IceCrack.json"), row["drill_tolerance"]), made)
    write(controllers / ("IceCrack%d.json" % r),
          controller(load(assets / "Controllers/IceCrack.json"), crack), made)
    paths["DrillSurvivorGame"] = write_variant(rounds, r, "DrillSurvivorGame", {
        "IcePlane": {"Animator": {"controller": "Controllers/Rounds/IceCrack%d" % r}},
    }, made)

    fishing = {"Fish/FishToCatch": {"FishBehaviour": {"_speed": row["fish_speed"]}}}
    base_fish = load(assets / "MiniGames/HandFishingSurvivorGame.json")
    if row["fish_loop"] != "round":
        path = component(find(base_fish, ["Paths", "FishToCatchPath"]), "SplinePath")["points"]
        ring = find(base_fish, ["FishingCircle"])["transform"]["position"]
        points = fish_loops.loop(row["fish_loop"], path, (ring[0], ring[2]))
        fishing["Paths/FishToCatchPath"] = {"SplinePath": {"points": points}}
        fishing["Fish/FishToCatch"]["transform"] = {"position": points[0]}
    for fish in OTHER_FISH:
        speed = component(find(base_fish, ["Fish", fish]), "FishBehaviour")["_speed"]
        fishing["Fish/" + fish] = {"FishBehaviour": {"_speed": rounded(speed * row["other_fish"])}}
    paths["HandFishingSurvivorGame"] = write_variant(rounds, r, "HandFishingSurvivorGame",
                                                     fishing, made)

    face = load(assets / "MiniGames/FaceCleaningSurvivorPlayerFace.json")
    ices = {}
    for ice in find(face, ["Ice"])["children"]:
        scale = ice.get("transform", {}).get("scale", 1.0)
        if scale > 0:
            ices["Ice/" + ice["name"]] = {"transform": {"scale": rounded(scale * row["ice_scale"])}}
    face_path = write_variant(rounds, r, "FaceCleaningSurvivorPlayerFace", ices, made)
    lighter_path = write_variant(rounds, r, "FaceCleaningSurvivorLighter", {
        ".": {"Lighter": {"_minusMultiplier": row["lighter_back"]}},
    }, made)
    paths["FaceCleaningSurvivorGame"] = write_variant(rounds, r, "FaceCleaningSurvivorGame", {
        ".": {"FaceCleaningSurvivorGame": {"_playerFacePrefab": face_path,
                                           "_lighterPrefab": lighter_path}},
    }, made)

    saw = "Clips/Rounds/SawCut%d" % r
    write(clips / ("SawCut%d.json" % r),
          stretched_clip(load(assets / "Clips/SawCut.json"), row["saw_length"]), made)
    write(controllers / ("SawCut%d.json" % r),
          controller(load(assets / "Controllers/SawCut.json"), saw), made)
    igloo = {
        "CutStage/SawRig": {"Animator": {"controller": "Controllers/Rounds/SawCut%d" % r}},
        "PolishStage": {"PolishIgloStoneSubGame": {"_polishSpeed": row["polish_speed"]}},
    }
    if row["igloo_built"] < igloo_rounds.FIRST_FILLED:
        igloo.update(igloo_rounds.overrides(row["igloo_built"]))
    paths["IgloBuildingSurvivorGame"] = write_variant(rounds, r, "IgloBuildingSurvivorGame", igloo,
                                                      made)

    paths["BearSkinningSurvivorGame"] = write_variant(rounds, r, "BearSkinningSurvivorGame", {
        "Bear": {"BearBehaviour": {"_bearSpeed": row["bear_speed"]}},
        "Skinning": {"SkinningSubGame": {"_knifeSpeed": row["knife_speed"]}},
    }, made)
    return paths


def write_variant(folder, r, base, overrides, comment):
    name = "%s%d" % (base, r)
    write(folder / (name + ".json"), variant("MiniGames/" + base, base, overrides), comment)
    return "MiniGames/Rounds/" + name


def snowfall():
    return {
        "name": "Snowfall",
        "active": False,
        # Emits along its forward: turned to fall.
        "transform": {"rotation": [90, 0, 0]},
        "components": [{
            "type": "ParticleSystem", "duration": 1, "looping": True, "playOnAwake": True,
            "maxParticles": 1200, "startLifetime": 3.5, "startSpeed": 1.6, "startSize": 0.08,
            "startColor": [1, 1, 1, 0.9], "gravityModifier": 0.03, "rateOverTime": 320,
            "shape": "Cone", "shapeAngle": 18, "shapeRadius": 7,
        }],
    }


def aurora():
    return {
        "name": "Aurora",
        "active": False,
        "components": [{
            "type": "ParticleSystem", "duration": 1, "looping": True, "playOnAwake": True,
            "maxParticles": 80, "startLifetime": 9, "startSpeed": 0.4, "startSize": 16,
            "startColor": [0.35, 1.0, 0.72, 0.16], "gravityModifier": 0, "rateOverTime": 7,
            "shape": "Sphere", "shapeRadius": 16, "colorOverLifetime": True,
            "colorOverLifetimeStart": [1, 1, 1, 1], "colorOverLifetimeEnd": [0.7, 0.5, 1.0, 0],
            "endSizeMultiplier": 1.4,
        }],
    }


def atmosphere(row, look):
    effects = {
        "_isSnowing": look.get("snow", False),
        "_isAuroraShown": look.get("aurora", False),
        "_snowfall": {"ref": "Snowfall"},
        "_aurora": {"ref": "Aurora"},
        "_music": look["music"],
    }
    if look.get("scene"):
        return {"type": "LevelAtmosphere", "_title": row["title"], "_keepsSceneLook": True,
                **effects}
    return {
        "type": "LevelAtmosphere",
        "_title": row["title"],
        "_skyTopColor": look["sky"][0],
        "_skyBottomColor": look["sky"][1],
        "_fog": True,
        "_fogColor": look["fog"][0],
        "_fogStart": look["fog"][1],
        "_fogEnd": look["fog"][2],
        "_lightColor": look["light"][0],
        "_lightIntensity": look["light"][1],
        "_ambientSky": look["ambient"][0],
        "_ambientGround": look["ambient"][1],
        **effects,
    }


def level(n, row, look, paths):
    areas = [{"name": area, "components": [{"type": "GameArea", "_survivorGamePrefab": paths[game]}]}
             for area, game in GAMES]
    return {
        "name": "Level%d" % n,
        "components": [
            {"type": "LevelBehaviour", "_winPanelDelayTime": 1.15, "_losePanelDelayTime": 1.0,
             "_gameAreas": [{"ref": area} for area, _ in GAMES]},
            atmosphere(row, look),
        ],
        "children": areas + [snowfall(), aurora()],
    }


def table(rows):
    out = ["# Levels", "",
           "Made by `tools/levels/make_levels.py` from its table of rounds; edit the table and run",
           "it again. Level n plays area (n − 1) mod 5 of its own template; levels past 30 play",
           "`Level1`. Round 1 plays the mini-game templates themselves; rounds 2 to 6 play the",
           "variants in `MiniGames/Rounds/`, which nest them and override only the values below.",
           "",
           "The bot's columns are what `frostfinger --autoplay` reported playing levels 1 to 30 in",
           "one run through Next (`tools/levels/measure_margins.py`), as fast as a frame and with",
           "`FROSTFINGER_BOT_REACTION=0.25`: its finger moving a quarter of a second after what it saw.",
           "Drilling: it lets go only once it sees the marker past the band's top mark (0.7), so",
           "every climb runs over the band for a moment, longer the later its finger; shown is the",
           "over-speed it ran and how much more the crack would have taken before the ice broke.",
           "Fishing: how far into the green it pressed, of how long the green lasts (it watches",
           "one green go by first). Face and igloo: the time to finish. Bear: how much of the bear's",
           "3 s under the cage was left; that wait and the outline turning green as it starts are",
           "the catch's own, so no scene data can shorten it, and the bear's rounds grow harder in",
           "the time to finish instead (a faster bear, and a slower knife to hold on).",
           "",
           "| Level | Round | Mini-game | Tuned | Bot | Bot reacting in 0.25 s |",
           "|---|---|---|---|---|---|"]
    margins = load_margins()
    for r, row in enumerate(rows, 1):
        tuned = [
            "crack breaks after %.2f s of over-speed" % row["drill_tolerance"],
            "%s loop, fish at %.3f (green %.2f s a lap of %.1f s)" % (
                row["fish_loop"], row["fish_speed"], GREEN_STRETCH / row["fish_speed"],
                FISH_LOOP / row["fish_speed"]),
            "ice pieces × %.2f, lighter %.2f back" % (row["ice_scale"], row["lighter_back"]),
            "saw %.1f s, polish %d a second, %d blocks to lay" % (
                row["saw_length"], row["polish_speed"], igloo_rounds.to_fill(row["igloo_built"])),
            "bear at %.1f, knife at %.2f" % (row["bear_speed"], row["knife_speed"]),
        ]
        for k, (_, game) in enumerate(GAMES):
            n = (r - 1) * LEVELS_PER_ROUND + k + 1
            measured = margins.get(str(n), {})
            out.append("| %d | %d %s | %s | %s | %s | %s |" % (
                n, r, row["title"], game, tuned[k], measured.get("bot", ""),
                measured.get("reacting", "")))
    return "\n".join(out) + "\n"


MARGINS = pathlib.Path(__file__).with_name("margins.json")


def load_margins():
    # What the bot reported for each level (tools/levels/measure_margins.py writes it).
    return json.loads(MARGINS.read_text(encoding="utf-8")) if MARGINS.exists() else {}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--assets", default=pathlib.Path(__file__).parents[2] / "assets",
                        type=pathlib.Path)
    assets = parser.parse_args().assets
    base = {game: "MiniGames/" + game for _, game in GAMES}
    for r, (row, look) in enumerate(zip(ROUNDS, ATMOSPHERES), 1):
        paths = base if r == 1 else make_variants(assets, r, row)
        for k in range(LEVELS_PER_ROUND):
            n = (r - 1) * LEVELS_PER_ROUND + k + 1
            comment = ("Made by tools/levels/make_levels.py: round %d (%s).\n"
                       "The five mini-games in the order of play: level n plays area (n - 1) mod 5."
                       % (r, row["title"]))
            write(assets / "Levels" / ("Level%d.json" % n), level(n, row, look, paths), comment)
    (assets / "Levels" / "README.md").write_text(table(ROUNDS), encoding="utf-8")


if __name__ == "__main__":
    main()
