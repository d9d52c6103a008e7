"""Backdrops that tell a monster's element. Each is drawn around the middle of the frame."""

from collections import namedtuple

from gear import flame, satellites
from kit import around, oval, part, star, sym
from palette import *

Aura = namedtuple("Aura", "colour pattern")
SPOTS = ((-46, -36, 1), (47, -28, .85), (-52, 30, .7), (51, 34, .8))


@part
def scatter(p, mote):
    for x, y, scale in SPOTS:
        p.put(mote, x, y, scale=scale)


@part
def spark(p, colour):
    p.flat(star(0, 0, 9), colour)


@part
def drop(p, colour):
    p.flat("M0 -10C9 2 6 7 0 7C-6 7 -9 2 0 -10Z", colour)
    p.flat(oval(-2, 2, 1.3, 2), WHITE, .7)


@part
def wraith(p, colour):
    p.flat("M-8 0C-8 -13 8 -13 8 0Q8 12 -4 16Q0 11 -3 9Q-8 6 -8 0Z", colour, .85)
    p.line("M-3.5 -4L-3 -2M3.5 -4L3 -2M0 2L0 5", INK, 2.8)


@part
def bolt(p, colour):
    p.flat("M5 -15L-7 2L-1 2L-5 15L8 -4L2 -4Z", colour)


@part
def rays(p, colour):
    p.flat(star(0, 0, 62, 14, .62), colour, .3)
    p.line(oval(0, 0, 48), light(colour), 1.6, .6)


@part
def moon(p, colour):
    p.flat(oval(0, -6, 46), colour, .4)


@part
def tongues(p, colour, opacity):
    p.flat(sym("M0 54Q30 54 42 42Q56 36 59 18L51 24Q62 4 57 -16Q54 -4 48 -2Q57 -26 44 -46Q43 -31 35 -27"
               "Q36 -48 20 -60Q21 -46 12 -42Q8 -54 0 -61"), colour, opacity)


@part
def rune_ring(p, colour):
    p.line(oval(0, -2, 52), colour, 2, .75)
    p.line(star(0, -2, 52, 6, .58), colour, 1.3, .5)
    p.flat("".join(star(x, y - 2, 6, 2, .7) for x, y, _ in around(6, 52)), light(colour))


@part
def thorn_ring(p, colour):
    p.flat(star(0, -1, 62, 12, .76), colour, .3)
    p.line(oval(0, -1, 47), colour, 3.4, .9)
    p.line(oval(0, -1, 41), light(colour), 1, .6)


def bubbles(p):
    for colour, (x, y, turn) in zip((PINK, SKY, YELLOW, TEAL, VIOLET, SKY), around(6, 53, 42)):
        p.flat(oval(x, y, 5 + turn % 7 / 2), colour, .6)
        p.flat(oval(x - 2, y - 2, 1.7), WHITE)


def clouds(p):
    for _ in p.both(0, 50):
        p.flat("M0 8L52 8C64 8 63 -6 53 -5C54 -17 38 -19 35 -9C28 -16 16 -10 17 -4L0 -4Z", SILVER, .9)
        p.line("M40 2C48 4 51 -7 44 -7", STEEL, 1.6)


def seven_sins(colour):
    return Aura(colour, (tongues(colour, .45), satellites(RAINBOW, 56, 264)))


def glint(colour):
    return Aura(colour, scatter(spark(light(colour))))


def runes(colour):
    return Aura(colour, rune_ring(colour))


def dread(colour):
    """The thorned ring of the demon god's court."""
    return Aura(colour, thorn_ring(colour))


def inferno(colour):
    return Aura(colour, tongues(colour, .45))


def heavens(colour):
    return Aura(colour, (rays(colour), clouds))


GHOSTLY = Aura(TEAL, scatter(flame(TEAL, WHITE)))
BLOODY = Aura(RED, (moon(BLOOD), scatter(drop(RED))))
HOLY = Aura(GOLD, (rays(GOLD), scatter(spark(IVORY))))
GLOOM = Aura(PURPLE, tongues(PURPLE, .6))
FIERY = Aura(ORANGE, (tongues(FLAME, .55), scatter(spark(YELLOW))))
NETHER = runes(VIOLET)
GRUDGE = Aura(MOSS, scatter(wraith(LIME)))
BALEFUL = Aura(MAGENTA, (tongues(BLOOD, .6), scatter(bolt(PINK))))
SPIRIT = glint(SKY)
MIRAGE = Aura(PINK, bubbles)
