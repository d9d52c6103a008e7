#!/usr/bin/env python3
"""Rewrite the pictures in assets/monsters from the table in kinds.py."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

from kinds import KINDS
from kit import Pen
from palette import dark, light

FOLDER = Path(__file__).resolve().parents[3] / "assets" / "monsters"
MOONLIGHT = "#8694d8"


def picture(kind):
    pen = Pen()
    if kind.aura:
        with pen.on("aura"), pen.at(0, 64):
            pen.glow(0, 0, 62, kind.aura.colour, .45)
            pen.put(kind.aura.pattern)
    pen.put(kind.drawing)
    return pen.svg(kind.size, rim=dark(light(kind.aura.colour, .25), .1) if kind.aura else MOONLIGHT)


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, kind in KINDS.items():
        (FOLDER / f"{name}.svg").write_text(picture(kind), encoding="ascii", newline="\n")
    print(f"Drew {len(KINDS)} pictures.")


if __name__ == "__main__":
    main()
