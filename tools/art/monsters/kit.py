"""The drawing kit: outlines, a pen, and the SVG Tiny writer.

Pictures are drawn with x = 0 in the middle, y growing downward and the ground
at y = GROUND. An outline is an Oval or path text of absolute M, L, Q, C and Z.
"""

import re
from cmath import phase, rect
from collections import namedtuple
from contextlib import contextmanager
from functools import wraps
from math import pi, radians

from palette import INK, dark, light

GROUND = 118
GRID = 4  # Coordinates are written as whole quarter units, which keeps the files small.

Oval = namedtuple("Oval", "x y rx ry")


def part(draw):
    """Let `draw(pen, ...)` be set up now and drawn later: `sword(GOLD)(pen)`."""
    @wraps(draw)
    def configure(*args, **options):
        return lambda pen: draw(pen, *args, **options)
    return configure


def _parse(path):
    steps = []
    for command, text in re.findall(r"([MLQCZ])([^MLQCZ]*)", path):
        numbers = [float(n) for n in text.split()]
        steps.append((command, [complex(*xy) for xy in zip(numbers[::2], numbers[1::2])]))
    return steps


def _text(steps):
    return "".join(command + " ".join(f"{z.real:.2f} {z.imag:.2f}" for z in points) for command, points in steps)


def _samples(steps):
    """Points on the outline, enough to measure it."""
    found = []
    for _, points in steps:
        start = found[-1:]
        for t in (.25, .5, .75) if len(points) > 1 else ():
            row = start + points
            while len(row) > 1:
                row = [a + (b - a) * t for a, b in zip(row, row[1:])]
            found += row
        found += points[-1:]
    return found


def _bounds(points):
    xs, ys = [z.real for z in points], [z.imag for z in points]
    return min(xs), min(ys), max(xs), max(ys)


def oval(x, y, rx, ry=None):
    return Oval(x, y, rx, ry or rx)


def sym(half):
    """Close the right half of an outline with its mirror image."""
    steps = _parse(half)
    back = [(command, [-z.conjugate() for z in points[-2::-1] + before[-1:]])
            for (_, before), (command, points) in zip(steps, steps[1:])]
    return _text(steps + back[::-1]) + "Z"


def around(count, radius, start=0, sweep=360):
    """(x, y, degrees) of `count` places on a circle, clockwise from the top."""
    step = sweep / (count if sweep == 360 else count - 1)
    for i in range(count):
        z = rect(radius, radians(start + i * step - 90))
        yield z.real, z.imag, start + i * step


def star(x, y, radius, tips=4, waist=.32):
    corners = [complex(x, y) + rect(radius * (waist if i % 2 else 1), pi * i / tips - pi / 2) for i in range(2 * tips)]
    return _text([("L" if i else "M", [z]) for i, z in enumerate(corners)]) + "Z"


def box(left, top, right, bottom):
    return f"M{left} {top}L{right} {top}L{right} {bottom}L{left} {bottom}Z"


def tube(*joints):
    """A smooth limb, horn or tail through joints of (x, y, radius)."""
    spine = [complex(x, y) for x, y, _ in joints]
    left, right, ahead = [], [], []
    for i, (_, _, radius) in enumerate(joints):
        ahead.append(rect(radius, phase(spine[min(i + 1, len(spine) - 1)] - spine[max(i - 1, 0)])))
        left.append(spine[i] + ahead[i] * 1j)
        right.append(spine[i] - ahead[i] * 1j)

    def edge(row, cap, next_start):
        ends = [(a + b) / 2 for a, b in zip(row[1:-2], row[2:-1])] + row[-1:]
        curves = [("Q", list(pair)) for pair in zip(row[1:-1], ends)] or [("L", row[-1:])]
        return curves + [("C", [row[-1] + cap, next_start + cap, next_start])]

    return _text([("M", left[:1])] + edge(left, ahead[-1] * 1.3, right[-1])
                 + edge(right[::-1], ahead[0] * -1.3, left[0])) + "Z"


def _grid(*values):
    return [round(value * GRID) for value in values]


class Pen:
    """Collects a picture: an outlined figure, with unoutlined effects behind and ahead of it."""

    def __init__(self):
        self._layers = {name: [] for name in ("aura", "behind", "figure", "ahead")}
        self._layer = "figure"
        self._origin, self._turn, self._flipped = 0j, 1 + 0j, False
        self._gradients = []
        self._ramps = {}
        self._extent = []

    @contextmanager
    def at(self, x=0, y=0, turn=0, scale=1, flip=False):
        """Draw around (x, y), turned clockwise by `turn` degrees. Outlines and the light stay as they are."""
        saved = self._origin, self._turn, self._flipped
        self._origin = self._place(complex(x, y))
        self._turn *= rect(scale, radians(-turn if self._flipped else turn))
        self._flipped ^= flip
        yield
        self._origin, self._turn, self._flipped = saved

    @contextmanager
    def on(self, layer):
        saved, self._layer = self._layer, layer
        yield
        self._layer = saved

    def both(self, x=0, y=0, turn=0, scale=1):
        """Run a loop body for the right side, then mirrored for the left; yields 1 and -1."""
        for side in (1, -1):
            with self.at(flip=side < 0), self.at(x, y, turn, scale):
                yield side

    def put(self, parts, x=0, y=0, turn=0, scale=1, flip=False):
        """Draw a part, a tuple of parts, or nothing."""
        with self.at(x, y, turn, scale, flip):
            if isinstance(parts, tuple):
                for each in parts:
                    self.put(each)
            elif parts:
                parts(self)

    def shape(self, outline, colour):
        """An outlined solid, lit from the upper left when it is large enough to show it."""
        element, (left, top, right, bottom) = self._trace(outline)
        width, height = right - left, bottom - top
        if width * height > 230:
            stops = ((0, light(colour), 1), (.42, colour, 1), (.66, colour, 1), (.69, dark(colour), 1))
            colour = self._gradient(stops, left + width * .38, top + height * .3, width * .8, height * .8)
        self._add(f'{element} fill="{colour}"/>')

    def solid(self, outline, colour):
        """An outlined solid of one tone."""
        self._add(f'{self._trace(outline)[0]} fill="{colour}"/>')

    def flat(self, outline, colour, opacity=1):
        """A patch with no outline."""
        stroke = ' stroke="none"' if self._layer == "figure" else ""
        faint = f' fill-opacity="{opacity}"' if opacity < 1 else ""
        self._add(f'{self._trace(outline)[0]} fill="{colour}"{faint}{stroke}/>')

    def line(self, outline, colour=INK, width=1.8, opacity=1):
        stroke = "" if colour == INK and self._layer == "figure" else f' stroke="{colour}"'
        faint = f' stroke-opacity="{opacity}"' if opacity < 1 else ""
        self._add(f'{self._trace(outline)[0]}{stroke} stroke-width="{round(width * abs(self._turn) * GRID)}"{faint}/>')

    def glow(self, x, y, radius, colour, opacity=.6):
        """A soft light; it lies behind the figure, so that it takes no outline."""
        with self.on("behind" if self._layer == "figure" else self._layer):
            centre, reach = self._place(complex(x, y)), radius * abs(self._turn)
            stops = ((.3, colour, opacity), (1, colour, 0))
            self.flat(oval(x, y, radius), self._gradient(stops, centre.real, centre.imag, reach, reach))

    def svg(self, size, rim):
        """The finished picture: the figure stands at `size`, or smaller if it would leave the frame."""
        left, top, right, _ = _bounds(self._extent)
        scale = min(size, 117 / (right - left), (GROUND - 5) / (GROUND - top))
        shift = min(max(0, -58.5 - left * scale), 58.5 - right * scale)
        aura, behind, figure, ahead = ("\n".join(layer) for layer in self._layers.values())
        inner, outer, edge = _grid(1.7 / scale, 4.6 / scale, 6.6 / scale)
        return "\n".join(filter(None, (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
            ' version="1.2" baseProfile="tiny" viewBox="0 0 128 128">',
            "<defs>", *self._gradients, '<g id="f">', figure, "</g></defs>",
            '<g fill="none" stroke-linejoin="round" stroke-linecap="round">',
            f'<ellipse cx="64" cy="{GROUND + 1}" rx="{38 * scale:.0f}" ry="7" fill="#000" fill-opacity=".2"/>',
            f'<ellipse cx="64" cy="{GROUND + 1}" rx="{30 * scale:.0f}" ry="5" fill="#000" fill-opacity=".3"/>',
            aura and f'<g transform="translate(64 0) scale({1 / GRID})">\n{aura}</g>',
            f'<g transform="translate({64 + shift:.1f} {GROUND * (1 - scale):.1f}) scale({scale / GRID:.4f})">',
            behind,
            f'<use xlink:href="#f" x="-2" y="-2" stroke="{rim}" stroke-width="{edge}"/>',
            f'<use xlink:href="#f" stroke="{INK}" stroke-width="{outer}"/>',
            f'<use xlink:href="#f" stroke="{INK}" stroke-width="{inner}"/>',
            ahead, "</g></g></svg>\n")))

    def _place(self, z):
        return self._origin + self._turn * (-z.conjugate() if self._flipped else z)

    def _add(self, element):
        self._layers[self._layer].append(element)

    def _trace(self, outline):
        """The opening of the outline's SVG element, and its bounds."""
        if isinstance(outline, Oval):
            centre = self._place(complex(outline.x, outline.y))
            radii = complex(outline.rx, outline.ry) * abs(self._turn)
            points = [centre - radii, centre + radii]
            x, y, rx, ry = _grid(centre.real, centre.imag, radii.real, radii.imag)
            if rx == ry:
                element = f'<circle cx="{x}" cy="{y}" r="{rx}"'
            else:
                degrees = round(phase(self._turn) * 180 / pi)
                turned = f' transform="rotate({degrees} {x} {y})"' if degrees else ""
                element = f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}"{turned}'
        else:
            steps = [(command, [self._place(z) for z in points]) for command, points in _parse(outline)]
            points = _samples(steps)
            data = "".join(command + " ".join(str(n) for z in row for n in _grid(z.real, z.imag))
                           for command, row in steps)
            element = f'<path d="{data.replace(" -", "-")}"'
        if self._layer in ("figure", "ahead"):
            self._extent += points
        return element, _bounds(points)

    def _gradient(self, stops, x, y, rx, ry):
        """An elliptical gradient; later ones with the same stops borrow them from the first."""
        name = f"g{len(self._gradients)}"
        x, y, rx, ry = _grid(x, y, rx, ry)
        tag = (f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="0" cy="0" fx="0" fy="0" r="1"'
               f' gradientTransform="matrix({rx} 0 0 {ry} {x} {y})"')
        if stops in self._ramps:
            tag += f' xlink:href="#{self._ramps[stops]}"/>'
        else:
            self._ramps[stops] = name
            tag += ">" + "".join(
                f'<stop offset="{offset}" stop-color="{colour}"' + (f' stop-opacity="{alpha}"/>' if alpha < 1 else "/>")
                for offset, colour, alpha in stops) + "</radialGradient>"
        self._gradients.append(tag)
        return f"url(#{name})"
