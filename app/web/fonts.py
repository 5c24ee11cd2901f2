#!/usr/bin/env python3
"""Writes the browser build's fonts: each font of the assets cut down to the characters the
game can show (Latin, punctuation, arrows, the shapes and symbols of its marks and buttons), so
a phone downloads a fifth of them. The desktop and the package keep the whole fonts.
    fonts.py FONTS_DIR (assets/fonts) OUT_DIR"""
import os
import subprocess
import sys

# Basic Latin and Latin-1 with Latin Extended-A, general punctuation, arrows, mathematical
# operators (the minus), geometric shapes (the round marks, the buttons' triangles),
# miscellaneous symbols (the gear) and dingbats (the ticks and crosses).
RANGES = ("U+0020-007E,U+00A0-017F,U+2000-206F,U+2190-21FF,U+2200-22FF,U+25A0-25FF,"
          "U+2600-26FF,U+2700-27BF")


def main():
    fonts, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    for name in sorted(os.listdir(fonts)):
        if not name.endswith(".ttf"):
            continue
        subprocess.run([sys.executable, "-m", "fontTools.subset", os.path.join(fonts, name),
                        "--unicodes=" + RANGES, "--layout-features=*",
                        "--output-file=" + os.path.join(out, name)],
                       check=True, stderr=subprocess.DEVNULL)


if __name__ == "__main__":
    main()
