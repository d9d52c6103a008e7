"""The small and the round: slimes, bats, orbs, apes, golems and their odd cousins."""

from faces import *
from gear import *
from kit import oval, part, star, sym, tube
from palette import *


def _gleam(p, x, y, scale=1):
    with p.at(x, y, -42, scale):
        p.flat(oval(0, 0, 8, 3.6), WHITE, .8)
        p.flat(oval(-12, 3, 2.2), WHITE, .7)


def _hands(p, colour, x, y, main, off):
    p.put(off, x, y, 12)
    if main:
        p.put(main, -x, y, -12)
        p.solid(oval(-x, y, 6), colour)


@part
def slime(p, colour, eyes, mouth=smile, hat=None, main=None, off=None, back=None, brow=None):
    p.put(back, 0, 76)
    p.shape(sym("M0 50C27 50 40 70 41 98Q42 104 46 108Q49 118 35 117Q29 115 24 118Q16 121 10 118Q5 117 0 119"), colour)
    p.flat("M-30 106Q0 116 30 106Q26 114 0 114.5Q-26 114 -30 106Z", light(colour), .6)
    _gleam(p, -20, 70)
    p.flat(oval(32, 86, 2.6), light(colour), .8)
    p.put(eyes, 0, 89, scale=1.4)
    p.put(mouth, 0, 102, scale=1.15)
    p.put(brow, 0, 68)
    p.put(hat, 0, 79, scale=1.24)
    _hands(p, colour, 41, 99, main, off)


@part
def sprout(p):
    p.shape("M0 -22Q-2 -40 -20 -36Q-18 -23 0 -25Z", LIME)
    p.shape("M0 -22Q0 -46 22 -43Q22 -27 0 -24Z", JADE)


@part
def droplets(p, colour):
    for x, y, radius in ((10, -27, 6.5), (20, -37, 4), (9, -43, 2.6)):
        p.shape(oval(x, y, radius), colour)
        p.flat(oval(x - radius / 3, y - radius / 3, radius / 3.5), WHITE, .8)


def moustache(p):
    for _ in p.both():
        p.solid("M0 -3Q7 -7 12 -2Q17 1 21 -4Q21 8 10 7Q3 6 0 1Z", WHITE)


@part
def fire_slime(p):
    p.shape("M-38 98Q-56 72 -43 48L-35 60Q-39 34 -20 20L-17 36Q-10 14 10 6Q4 24 19 38L29 24Q40 42 36 60"
            "L46 50Q56 76 38 98Z", FLAME)
    p.flat("M-30 80Q-34 56 -22 44L-14 54Q-10 34 1 26Q2 44 17 54L26 46Q32 62 30 80Z", YELLOW)
    p.put(slime(ORANGE, fierce_eyes(RED), fangs))


@part
def slime_person(p, colour):
    for _ in p.both():
        p.shape(tube((9, 92, 9), (13, 106, 6), (17, 112, 7)), colour)
        p.shape(tube((14, 70, 7), (34, 74, 5), (38, 92, 9)), colour)
        p.solid("M40 105Q46 114 40 115Q35 114 40 105Z", colour)
    p.shape(oval(0, 83, 20, 21), colour)
    p.put(pearl(PINK, 6), 0, 85)
    p.shape("M0 22Q32 22 31 54Q30 66 23 66Q21 80 15 68Q-6 72 -16 68Q-23 76 -24 65Q-31 62 -31 52Q-30 22 0 22Z", colour)
    p.put(droplets(colour), 0, 49, scale=.9)
    _gleam(p, -15, 34, .8)
    p.put(fierce_eyes(NAVY), 0, 49, scale=1.15)
    p.put(smirk, 0, 61)


@part
def bat(p, fur, wing, eyes, big=False, hat=None, wings=None, mouth=fangs, collar=None):
    with p.at(0, 62):
        p.put(wings or bat_wings(wing, fur), 0, 6 if big else 9, scale=.96 if big else .82)
        for _ in p.both():
            p.solid("M5 30L13 30L15 43L11 40L9 45L6 40L3 42Z" if big else "M4 20L12 20L12 31L8 29L4 32Z", dark(fur))
            p.shape("M5 -20Q12 -38 25 -46Q31 -26 22 -8Z" if big else "M5 -18Q12 -38 28 -36Q32 -20 21 -6Z", fur)
            p.flat("M12 -19Q15 -28 23 -33Q25 -23 20 -15Z", light(wing, .25))
        if big:
            p.shape(oval(0, 20, 17, 17), fur)
            p.solid(sym("M0 10L17 12L12 22L8 20L5 29L0 33"), collar or light(fur))
            p.shape(sym("M0 -26L4 -21Q20 -20 23 -5L29 3L23 5L25 11Q14 19 0 19"), fur)
        else:
            p.shape(oval(0, 2, 25, 23), fur)
        p.line("M-18 -9Q-15 -15 -9 -16", WHITE, 2.2, .5)
        p.put(eyes, 0, -1 if big else 1, scale=1.05)
        p.put(mouth, 0, 9.5 if big else 13, scale=.9)
        p.put(hat, 0, -1, scale=.92)


@part
def orb(p, colour, eyes, mouth, hat=None, main=None, off=None, back=None, spikes=None, brow=None):
    with p.at(0, 72):
        p.put(back)
        if spikes:
            p.shape(star(0, 0, 52, 11, .66), spikes)
        p.shape(oval(0, 0, 37), colour)
        p.line("M14 29Q26 24 31 11", light(colour), 2.2, .7)
        _gleam(p, -18, -21)
        p.put(eyes, 0, 3, scale=1.45)
        p.put(mouth, 0, 19, scale=1.15)
        p.put(brow, 0, -18)
        p.put(hat, 0, -1, scale=1.42)
    _hands(p, colour, 44, 94, main, off)


@part
def bomb(p):
    for _ in p.both():
        p.shape(oval(18, 112, 12, 6), BRONZE)
        p.shape(tube((32, 80, 4), (44, 80, 4), (47, 68, 8)), BRONZE)
    p.solid(tube((0, 30, 2.4), (2, 14, 2.4), (18, 17, 2.4)), BONE)
    p.shape("M-10 27L10 27L12 42L-12 42Z", GOLD)
    p.put(orb(IRON, burning_eyes(ORANGE), maw(ORANGE)), 0, 4)
    p.put(horns(RED), 0, 68, scale=1.15)
    p.line("M6 41L1 51L9 56L4 65M-34 84L-26 88L-27 96", ORANGE, 2)
    p.glow(21, 16, 16, ORANGE)
    with p.on("ahead"):
        p.flat(star(21, 16, 12, 7, .45), ORANGE)
        p.flat(star(21, 16, 7, 5, .5), IVORY)


@part
def rabbit_head(p, fur=SNOW):
    p.shape("M-18 -14Q-30 -44 -17 -56Q-2 -44 -4 -16Z", fur)
    p.flat("M-14 -20Q-22 -38 -16 -48Q-8 -38 -9 -20Z", PINK)
    p.shape("M4 -16Q2 -40 16 -48Q32 -48 37 -30Q26 -29 20 -36Q23 -24 18 -14Z", fur)
    p.flat("M9 -20Q8 -32 14 -39Q18 -28 14 -20Z", PINK)
    p.shape(sym("M0 -21Q22 -21 25 2L30 8L26 10Q22 23 0 23"), fur)
    p.put(fierce_eyes(RED, 11), 0, 2)
    p.solid(box(-3.5, 14, 3.5, 21), WHITE)
    p.line("M-8 13Q-3 17 0 11Q3 17 8 13M0 15L0 20", width=1.5)
    p.flat(oval(0, 9.5, 3, 2), MAGENTA)
    p.put(gem(MAGENTA, 4), 0, -11)


@part
def ape(p, fur, skin, eyes, mouth=fangs, cuffs=None, hat=None, raging=False, paint=None):
    for _ in p.both():
        p.shape(tube((14, 94, 11), (18, 108, 8)), dark(fur, .2))
        p.solid(oval(17, 114, 11, 5), skin)
    p.shape(sym("M0 38Q34 38 35 66Q30 106 0 107"), fur)
    p.shape(sym("M0 68L18 68Q23 82 15 87Q13 101 0 101"), skin)
    p.line("M-14 85Q-5 89 0 83Q5 89 14 85", dark(skin), 1.6)
    for side in p.both():
        up = raging and side < 0
        p.shape(tube((28, 60, 12), (50, 62, 11), (46, 36, 9)) if up else tube((28, 58, 13), (48, 74, 12),
            (44, 101, 10)), fur)
        with p.at(*((46, 27, 180) if up else (44, 108))):
            p.shape("M-11 -6L11 -6Q15 9 7 10L-8 10Q-14 8 -11 -6Z", skin)
            p.line("M-4 3L-4 9M4 3L4 9", width=1.4)
            if cuffs:
                p.solid(box(-12, -12, 12, -4), cuffs)
    with p.at(0, 48):
        p.shape(sym("M0 -35L5 -27L11 -30L12 -23Q25 -16 25 -3Q33 -4 31 4Q30 9 25 8Q22 25 0 25"), fur)
        p.shape(sym("M0 -8Q18 -19 20 -2Q20 4 16 7Q22 24 0 24"), skin)
        p.put(eyes, 0, -1, scale=.92)
        p.line("M-3 8L-2 9M3 8L2 9", width=2.2)
        p.put(mouth, 0, 14.5, scale=1.05)
        if paint:
            p.line("M13 8L18 7M14 12L19 12M-13 8L-18 7M-14 12L-19 12M0 -14L0 -23", paint, 2.4)
        p.put(hat, 0, -2)


@part
def golem(p, stones, core, crystals=(), hat=None):
    """`stones` colours the head, chest, shoulders, fists and legs."""
    head, chest, shoulders, fists, legs = stones
    for _ in p.both():
        for colour, place in zip(crystals, ((27, 52, 8), (38, 54, 28), (45, 60, 56))):
            with p.at(*place):
                p.solid(sym("M0 -29L6 -19L4 0L0 0"), colour)
        p.shape("M5 94L22 94L27 117L4 117Z", legs)
    p.shape(sym("M0 48L28 50L31 74L19 100L0 104"), chest)
    for _ in p.both():
        p.solid(box(34, 66, 46, 88), dark(chest))
        p.shape("M24 52L40 45L53 56L50 72L30 72Z", shoulders)
        p.shape("M32 84L50 80L57 94L53 109L34 110L28 98Z", fists)
        p.line("M39 101L40 109M47 100L47 109M33 55L40 59L39 65", width=1.4)
        p.line("M8 80L17 74L23 77M6 87L12 95", core, 2)
    p.put(pearl(core, 7.5), 0, 82)
    p.shape(sym("M0 20L15 21L24 32L23 58L13 67L0 68"), head)
    p.solid(sym("M0 42L19 36L18 51L0 52"), SHADOW)
    p.put(burning_eyes(core), 0, 45, scale=.9)
    p.line("M-9 61L-4 58L4 58L9 61M7 22L4 29L9 33")
    p.put(hat, 0, 46)


@part
def octopus(p, colour):
    for _ in p.both():
        p.shape(tube((20, 82, 9), (50, 84, 8), (58, 58, 6), (44, 44, 4), (52, 30, 1)), dark(colour, .2))
        p.shape(tube((16, 84, 9), (32, 112, 8), (56, 112, 5), (56, 92, 1)), colour)
        p.shape(tube((7, 84, 9), (8, 114, 7), (26, 117, 4), (27, 104, 1)), colour)
        for x, y in ((51, 72), (52, 61), (36, 106), (45, 110), (9, 102)):
            p.flat(oval(x, y, 2.3), IVORY)
    p.shape(sym("M0 20C40 20 44 56 30 74Q32 94 0 95"), colour)
    _gleam(p, -20, 38)
    for x, y, radius in ((20, 41, 4.5), (27, 52, 3), (11, 46, 2.4)):
        p.flat(oval(x, y, radius), light(colour))
    p.put(fierce_eyes(RED, white=YELLOW), 0, 66, scale=1.45)
    p.put(grin, 0, 81)
    p.put(crown(GOLD, TEAL), 0, 47)
