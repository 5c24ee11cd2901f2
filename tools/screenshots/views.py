#!/usr/bin/python3
"""Every view of the game at 540x960, headless, each run from a throwaway data folder.

    /usr/bin/python3 tools/screenshots/views.py build/default/app/frostfinger OUTDIR

The moments are read from traces (when each level and stage starts and ends, when the cage
lands on the bear), not written down, so they stay right when the timings move. Besides the
views of levels 1 to 5 it takes the first screen and a mid-play moment of each round, and
writes OUTDIR/sheet-*.png, labelled contact sheets of them all (needs python3-pil).
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

from PIL import Image, ImageDraw

WINDOW = "540x960"
ENV = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")

# Presses at the centre of a 540x960 window.
INPUTS = {
    "settings": "1.0 tap ButtonSettings\n",
    # Five pumps of the drill that win level 1, and no tap on Next after.
    "win": "0.017 down 270 480\n0.033 up\n0.05 down 270 480\n2.267 up\n2.617 down 270 480\n"
    "3.233 up\n3.583 down 270 480\n4.217 up\n4.567 down 270 480\n5.2 up\n"
    "5.55 down 270 480\n6.067 up\n",
    # The cage let go as the bear walks in, so it lands on the bear and the bear charges.
    "bear-lose": "0.5 down 270 480\n0.6 up\n2.5 down 270 480\n2.6 up\n",
}

# Round n starts at level 5(n - 1) + 1; mid-play cycles through the five mini-games.
ROUND_MIDS = [(1, 3.5), (7, 6.0), (13, 4.0), (19, 3.0), (25, 5.5), (26, 3.5)]


def run(binary, args, seconds):
    data = tempfile.mkdtemp()
    try:
        subprocess.run([binary, "--headless", "--window", WINDOW, "--data-dir", data,
                        "--seconds", f"{seconds:.3f}"] + args, env=ENV,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600, check=False)
    finally:
        shutil.rmtree(data)


def trace(binary, args, seconds, path):
    run(binary, args + ["--trace", path], seconds)
    with open(path) as f:
        return [json.loads(line) for line in f]


def times(events, name, **fields):
    return [e["t"] for e in events
            if e["event"] == name and all(e.get(k) == v for k, v in fields.items())]


def autoplay_views(events):
    started, ended = times(events, "LevelStarted"), times(events, "GameFinalized")
    stage = {e["stage"]: e["t"] for e in events if e["event"] == "SubGameStarted"}
    cut, polish = stage["CutIgloStoneSubGame"], stage["PolishIgloStoneSubGame"]
    build, bear = stage["ConstructIgloSubGame"], stage["BearCatchingSubGame"]
    skin = stage["SkinningSubGame"]
    catch = [t for t in times(events, "PressPerformed") if bear < t < skin][-1]
    return {
        "03-drill-start": started[0] + 0.6, "04-drill-mid": started[0] + 3.5,
        "05-drill-end": ended[0] + 0.6,
        "07-fish-start": started[1] + 1.0, "08-fish-mid": (started[1] + ended[1]) / 2,
        "09-fish-end": ended[1] + 0.5,
        "10-face-start": started[2] + 0.6, "11-face-mid": (started[2] + ended[2]) / 2,
        "12-face-end": ended[2] + 0.9,
        "13-saw-start": cut + 0.6, "14-saw-mid": cut + 2.5, "15-saw-end": polish - 0.3,
        "16-polish-start": polish + 0.6, "17-polish-mid": (polish + build) / 2,
        "18-polish-end": build - 0.3,
        "19-build-start": build + 0.4, "20-build-mid": build + 1.2, "21-build-end": ended[3] + 1.2,
        "22-bear-start": bear + 1.0, "23-bear-caught": catch + 0.8,
        "24-skin-start": skin + 0.6, "25-skin-mid": (skin + ended[4]) / 2,
        "26-skin-end": ended[4] + 0.6,
    }


def sheet(files, path, cols=6, size=(180, 320)):
    w, h = size
    rows = (len(files) + cols - 1) // cols
    out = Image.new("RGB", (cols * w, rows * (h + 14)), "black")
    draw = ImageDraw.Draw(out)
    for i, f in enumerate(files):
        x, y = (i % cols) * w, (i // cols) * (h + 14)
        out.paste(Image.open(f).convert("RGB").resize(size), (x, y + 14))
        draw.text((x + 2, y + 1), os.path.basename(f)[:-4], fill="white")
    out.save(path)


def main():
    binary, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    scratch = tempfile.mkdtemp()
    inputs = {}
    for name, text in INPUTS.items():
        inputs[name] = os.path.join(scratch, name + ".txt")
        with open(inputs[name], "w") as f:
            f.write(text)
    auto = trace(binary, ["--autoplay"], 75, os.path.join(scratch, "autoplay.trace"))
    lose_args = ["--level", "5", "--input", inputs["bear-lose"]]
    lose = trace(binary, lose_args, 8, os.path.join(scratch, "lose.trace"))
    landed = times(lose, "CageCollidedGround", tag="Bear")[0]
    jobs = [("01-first-screen", ["--level", "1"], 1.0),
            ("02-settings", ["--input", inputs["settings"]], 1.8),
            ("06-finish-win", ["--level", "1", "--input", inputs["win"]],
             times(trace(binary, ["--level", "1", "--input", inputs["win"]], 14,
                         os.path.join(scratch, "win.trace")), "PanelShown",
                   panel="WinContent")[0] + 0.8),
            ("27-bear-charge", lose_args, landed + 1.0),
            ("28-bear-claws", lose_args, times(lose, "BearAttacked")[0] + 0.1),
            ("29-finish-lose", lose_args, times(lose, "PanelShown", panel="LoseContent")[0] + 0.7)]
    jobs += [(name, ["--autoplay"], at) for name, at in autoplay_views(auto).items()]
    for n, level in enumerate(range(1, 31, 5), 1):
        jobs.append((f"round{n}-start", ["--level", str(level)], 1.0))
    for n, (level, at) in enumerate(ROUND_MIDS, 1):
        jobs.append((f"round{n}-mid", ["--level", str(level), "--autoplay"], at))

    def shoot(job):
        name, args, at = job
        run(binary, args + ["--screenshot", os.path.join(out, name + ".png"), "--at", f"{at:.3f}"],
            at + 0.1)

    with ThreadPoolExecutor(6) as pool:
        list(pool.map(shoot, jobs))
    shutil.rmtree(scratch)
    views = sorted(os.path.join(out, j[0] + ".png") for j in jobs if not j[0].startswith("round"))
    rounds = sorted(os.path.join(out, j[0] + ".png") for j in jobs if j[0].startswith("round"))
    sheet(views[:15], os.path.join(out, "sheet-1.png"), cols=5)
    sheet(views[15:], os.path.join(out, "sheet-2.png"), cols=5)
    sheet(rounds, os.path.join(out, "sheet-rounds.png"), cols=6)
    for name, _, at in sorted(jobs):
        print(f"{name} {at:.2f} s")


if __name__ == "__main__":
    main()
