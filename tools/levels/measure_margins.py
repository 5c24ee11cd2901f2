#!/usr/bin/env python3
"""Plays levels 1 to 30 with the player bot, in one run through Next, as fast as a frame and
again with a person's reaction time, and writes what it reported beside this script
(margins.json) for the table that make_levels.py writes.

    tools/levels/measure_margins.py build/default/app/frostfinger
"""

import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile

LEVELS = 30
REACTION = 0.25
LINE = re.compile(r"autoplay: round (\d+), (\w+): (won|lost), ([\d.]+) s from the press that "
                  r"started it(?:; (.*))?$")
DRILL = re.compile(r"between ([\d.]+) and ([\d.]+) .*?([\d.]+) s over it, ([\d.]+) s")


def play(program, reaction):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    if reaction:
        env["FROSTFINGER_BOT_REACTION"] = str(reaction)
    with tempfile.TemporaryDirectory() as data:
        out = subprocess.run([program, "--headless", "--data-dir", data, "--autoplay",
                              "--seconds", "900"], env=env, capture_output=True, text=True,
                             check=False).stdout
    rounds = {}
    for line in out.splitlines():
        m = LINE.match(line)
        if m and int(m.group(1)) <= LEVELS:
            rounds[int(m.group(1))] = (m.group(3), float(m.group(4)), m.group(5) or "")
    return rounds


def margin(game, result, reaction):
    won, length, said = result
    text = "%s in %.1f s" % (won, length)
    numbers = [float(x) for x in re.findall(r"\d+\.\d+", said)]
    drill = DRILL.search(said)
    if game == "drilling" and drill:
        text += "; %.2f s over the band, %.2f s of it left (speed %.3f–%.3f)" % (
            float(drill.group(3)), float(drill.group(4)), float(drill.group(1)),
            float(drill.group(2)))
    elif game == "fishing" and len(numbers) >= 2:
        pressed = numbers[0] + reaction
        text += "; pressed %.2f s into %.2f s of green" % (pressed, numbers[1])
    elif game == "bear" and numbers:
        text += "; %.2f s of the wait left" % (numbers[0] - reaction)
        if len(numbers) >= 2:
            text += ", skinned in %.1f s of cutting" % numbers[1]
    return text


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/default/app/frostfinger"
    fast = play(program, 0.0)
    slow = play(program, REACTION)
    games = ["drilling", "fishing", "face", "igloo", "bear"]
    margins = {}
    for n in range(1, LEVELS + 1):
        game = games[(n - 1) % 5]
        margins[str(n)] = {
            "bot": margin(game, fast[n], 0.0) if n in fast else "not finished",
            "reacting": margin(game, slow[n], REACTION) if n in slow else "not finished",
        }
    path = pathlib.Path(__file__).with_name("margins.json")
    path.write_text(json.dumps(margins, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
