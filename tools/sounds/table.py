#!/usr/bin/env python3
"""Prints the Markdown table of every clip in assets/Sounds: what plays it, its length,
integrated loudness, sample peak and size, and the total size. README.md holds its output.

    /usr/bin/python3 tools/sounds/table.py [assets/Sounds]
"""
import os
import sys

import numpy as np

import loudness

PLAYED_BY = {
    "Music": "the day loop: the music source in rounds 1 to 3 (levels 1 to 15), looped",
    "MusicNight": "the night loop: the music source in rounds 4 to 6 (levels 16 to 30), looped",
    "WinSting": "a level won (UiSounds, on the music source)",
    "LoseSting": "a level lost (UiSounds, on the music source)",
    "DrillWhirr1": "drill turning slowly (DrillSurvivorSounds, speed 0.05 to 0.25)",
    "DrillWhirr2": "drill in the lower good band (speed 0.25 to 0.475)",
    "DrillWhirr3": "drill in the upper good band (speed 0.475 to 0.7)",
    "DrillWhirr4": "drill too fast: the ice cracks (speed 0.7 and over)",
    "IceCreak": "crack clip events while the cracks grow (IceCrack clip)",
    "IceShatter": "the sheet shatters (DrillSurvivorSounds)",
    "BreakthroughSplash": "the drill comes through (DrillSurvivorSounds)",
    "RingChime": "the fishing ring turns green (HandFishingSurvivorSounds)",
    "CatchSplash": "the hand goes in for the catch (HandFishingSurvivorSounds)",
    "FishFlop": "the fish lifted out (HandFishingSurvivorSounds)",
    "LighterClick": "the lighter first lights (FaceCleaningSurvivorSounds)",
    "Flame": "the flame catches, with the click",
    "IceSizzle": "ice melting on the face, one at a time (FaceCleaningSurvivorSounds)",
    "Drip": "each ice piece melted away",
    "SawStroke": "each stroke while the saw cuts (IgloBuildingSounds)",
    "Scrub": "a side of the block being smoothed (IgloBuildingSounds)",
    "BlockThud": "each block set in the igloo (IgloBuildingSounds)",
    "CageRattle": "the cage let go (CageDrop clip event; a fall of its own: BearSkinningSurvivorSounds)",
    "CageDrop": "the cage lands (CageDrop clip event; a fall of its own: BearSkinningSurvivorSounds)",
    "BearGrowl": "the bear stops under the cage (BearSkinningSurvivorSounds)",
    "BearRoar": "the bear charges (BearSkinningSurvivorSounds)",
    "ClawSwipe": "the bear strikes (BearBehaviour.OnBearAttacked)",
    "KnifeCut": "the knife moving along a cut (BearSkinningSurvivorSounds)",
    "Click": "every button's click list (AudioManager.PlaySound 0)",
    "Toggle": "the settings toggles' click lists (AudioManager.PlaySoundClip)",
    "PanelIn": "the settings or finish panel shown (UiSounds)",
    "PanelOut": "the settings or finish panel hidden (UiSounds)",
    "DiamondCount": "the diamond total changing (UiSounds)",
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sounds")
    names = sorted(f for f in os.listdir(folder) if f.endswith((".ogg", ".wav")))
    print("| Clip | Played by | Length | Loudness | Peak | Size |")
    print("|---|---|---:|---:|---:|---:|")
    total = 0
    for name in names:
        path = os.path.join(folder, name)
        x, rate = loudness.read(path)
        size = os.path.getsize(path)
        total += size
        peak = 20 * np.log10(max(np.max(np.abs(x)), 1e-9))
        print(f"| {name} | {PLAYED_BY.get(os.path.splitext(name)[0], '?')} | {len(x) / rate:.2f} s "
              f"| {loudness.integrated(x, rate):.1f} LUFS | {peak:.1f} dBFS | {size / 1024:.1f} KB |")
    print(f"| **all {len(names)}** | | | | | **{total / 1024:.1f} KB** |")


if __name__ == "__main__":
    main()
