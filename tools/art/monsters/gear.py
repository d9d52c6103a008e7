"""Things held and worn.

Held things have the grip at the origin and point up. Headgear fits a head of
radius 25 around the origin. Wings grow from the origin.
"""

from kit import around, box, oval, part, star, sym, tube
from palette import *


@part
def gem(p, colour, radius=5):
    with p.at(scale=radius / 5):
        p.solid("M0 -6L5 0L0 6L-5 0Z", colour)
        p.flat("M0 -4.4L0 0L-3.6 0Z", WHITE, .75)


@part
def flame(p, colour=FLAME, core=YELLOW):
    p.flat("M0 7C-11 7 -11 -4 -6 -10L-4 -5Q-4 -14 3 -19Q1 -11 7 -6C11 -1 9 7 0 7Z", colour)
    p.flat("M0 5C-6 5 -5 -2 0 -8C1 -3 8 4 0 5Z", core)


@part
def pearl(p, colour, radius=8):
    p.glow(0, 0, radius * 2, colour)
    p.shape(oval(0, 0, radius), colour)
    p.flat(oval(-radius * .3, -radius * .35, radius * .3), WHITE)


@part
def skull_charm(p, colour=BONE, eyes=INK):
    p.shape(sym("M0 -9Q10 -9 10 0Q10 4 5 5L5 9L0 9"), colour)
    for _ in p.both():
        p.flat(oval(4.2, 0, 2.8), eyes)


def _pole(p, top, colour=WOOD):
    p.solid(box(-2.5, top, 2.5, 24), colour)


@part
def sword(p, blade=SILVER, hilt=GOLD, length=52, width=5.5):
    p.solid(sym(f"M0 {-length}L{width} {10 - length}L{width - 1} -7L0 -7"), light(blade, .3))
    p.flat(f"M0 {2 - length}L{width - .8} {10.4 - length}L{width - 1.8} -7L0 -7Z", dark(blade, .22))
    p.solid(tube((0, -5, 2), (0, 9, 2.6)), hilt)
    p.solid(sym(f"M0 -11L{width + 1} -9L{width + 6} -12L{width + 4} -5L0 -4"), hilt)


@part
def sabre(p, blade=SILVER, hilt=GOLD):
    p.solid("M-4 -7Q-13 -38 2 -59Q3 -34 4 -7Z", blade)
    p.line("M-2 -11Q-7 -34 -1 -50", WHITE, 1.6, .8)
    p.solid(tube((0, -5, 2.2), (0, 11, 2.2)), BLACK)
    p.solid(oval(0, -7, 8, 2.6), hilt)


@part
def jagged_sword(p, blade, edge):
    p.shape(sym("M0 -66L9 -52L6 -45L11 -39L6 -32L11 -25L5 -18L6 -8L0 -8"), blade)
    p.line("M0 -52L0 -14", edge, 3)
    p.solid(sym("M0 -12L7 -10L14 -17L11 -4L2.4 -3L2.4 11L0 14"), dark(edge, .2))


@part
def spear(p, blade=SILVER, tassel=RED):
    _pole(p, -50)
    p.solid(sym("M0 -54Q8 -50 7 -38L3 -42L0 -37"), tassel)
    p.shape(sym("M0 -76L7 -57L0 -50"), blade)


@part
def halberd(p, blade=SILVER, pole=WOOD):
    _pole(p, -58, pole)
    p.shape("M0 -52Q-8 -52 -11 -61Q-25 -46 -11 -30Q-8 -40 0 -40L10 -46Z", blade)
    p.solid(sym("M0 -76L5 -61L0 -54"), blade)


@part
def axe(p, blade=SILVER):
    p.solid(box(-2.4, -52, 2.4, 14), LEATHER)
    p.shape(sym("M0 -44Q8 -44 10 -54Q25 -39 10 -23Q8 -33 0 -33"), blade)


@part
def lance(p, colour=SILVER, stripe=RED):
    p.solid(box(-2.2, -8, 2.2, 16), LEATHER)
    p.shape(sym("M0 -76L6 -16L11 -6L0 -5"), colour)
    p.line("M-4 -20L3.6 -27M-2.6 -35L2.2 -41", stripe, 3)


@part
def mace(p, colour=IRON):
    p.solid(box(-2.4, -28, 2.4, 10), WOOD)
    p.solid(star(0, -35, 16, 8, .58), SILVER)
    p.shape(oval(0, -35, 10), colour)


@part
def club(p, colour=BONE):
    p.shape(sym("M0 -39C6 -49 15 -38 4 -31L3 5C10 12 4 17 0 13"), colour)


@part
def trident(p, colour=GOLD):
    _pole(p, -42, BLACK)
    p.shape(sym("M0 -68L4 -57L2 -46Q9 -46 8 -54L11 -64Q19 -42 0 -39"), colour)


@part
def scythe(p, blade=SILVER):
    _pole(p, -66, IRON)
    p.shape("M5 -66Q-22 -78 -27 -40Q-16 -56 4 -53Z", blade)


@part
def bow(p, colour, string):
    with p.at(-2, -8, 14, .88):
        p.line("M10 -36L10 32", string, 1.6)
        p.shape("M15 -43Q-8 -32 -7 -10Q-3 -2 -7 6Q-8 28 15 39Q0 24 2 6L2 -10Q0 -28 15 -43Z", colour)
        p.solid(box(-14, -3.6, 16, -.4), IVORY)
        p.solid("M-26 -2L-12 -9L-14 -2L-12 5Z", string)


@part
def staff(p, top, pole=WOOD, cradle=None):
    _pole(p, -44, pole)
    if cradle:
        p.shape(sym("M0 -44C10 -44 13 -54 8 -68C21 -56 16 -38 0 -37"), cradle)
    p.put(top, 0, -53)


@part
def witchfire(p, colour=FLAME, core=YELLOW, lift=0):
    p.glow(0, -lift - 3, 18, colour)
    with p.on("ahead"):
        p.put(flame(colour, core), 0, -lift)


@part
def book(p, colour):
    p.shape(sym("M0 -9L15 -15L15 3L0 8"), colour)
    p.solid(sym("M0 -10Q5 -17 12 -17L12 0Q5 0 0 4"), IVORY)
    p.line("M0 -10L0 4M4 -8L9 -11M4 -3L9 -6M-4 -8L-9 -11M-4 -3L-9 -6", dark(colour), 1.2)


@part
def carrot(p):
    p.shape(sym("M0 -10L4 2L10 9L3 8L0 16"), GREEN)
    p.shape(sym("M0 -60Q10 -30 9 -12Q8 -6 0 -6"), ORANGE)
    p.line("M-8 -18L-1 -18M6 -29L1 -29M-4 -39L0 -39", dark(ORANGE), 1.6)


@part
def shield(p, colour, trim=GOLD, cut="kite", badge=None):
    outline = {"round": oval(0, 0, 16),
               "kite": sym("M0 -19Q8 -14 16 -15Q18 11 0 22"),
               "tower": sym("M0 -26L16 -20L16 17L0 26")}[cut]
    with p.at(0, 2):
        p.solid(outline, trim)
        with p.at(scale=.76):
            p.shape(outline, colour)
        if badge:
            p.put(badge)
        else:
            p.flat(oval(0, 0, 4) if cut == "round" else star(0, 0, 10), trim)


@part
def crown(p, colour=GOLD, jewel=RED):
    p.shape(sym("M0 -43L7 -30L19 -38L16 -18Q8 -20 0 -20"), colour)
    p.put(gem(jewel, 4), 0, -27)


@part
def horns(p, colour=BONE, style="bull"):
    outline = {"nub": "M9 -20Q17 -24 19 -35Q28 -22 19 -13Z",
               "bull": "M16 -19Q31 -19 30 -41Q46 -16 21 -7Z",
               "tall": "M9 -20Q24 -28 19 -48Q39 -28 21 -11Z",
               "crag": "M12 -20Q24 -22 25 -38L30 -29Q37 -34 35 -47Q53 -16 21 -8Z",
               "ram": "M10 -20Q26 -38 39 -22Q47 -6 29 5Q36 -9 30 -15Q25 -18 21 -10Z"}[style]
    for _ in p.both():
        p.shape(outline, colour)


@part
def halo(p, height=36):
    with p.on("ahead"):
        p.line(oval(0, -height, 16, 4.5), GOLD, 6, .35)
        p.line(oval(0, -height, 16, 4.5), light(YELLOW), 2.6)


@part
def plume(p, colour):
    p.shape("M-4 -23Q-10 -44 10 -44Q28 -43 31 -22Q24 -30 20 -29L21 -24Q10 -34 4 -23Z", colour)


@part
def crest(p, colour):
    p.shape(sym("M0 -44L5 -37L11 -42L12 -34L19 -35L10 -22L0 -24"), colour)


@part
def blaze(p, colour=FLAME, core=YELLOW):
    p.solid("M-14 -20Q-22 -32 -14 -41L-9 -34Q-8 -46 4 -51Q1 -42 9 -36L14 -43Q23 -30 14 -20Q0 -26 -14 -20Z", colour)
    p.flat("M-8 -24Q-11 -31 -5 -30L-1 -40Q2 -32 8 -31L8 -24Z", core)


@part
def temple_wings(p, colour=SNOW):
    for _ in p.both():
        p.shape("M21 -3Q20 -24 40 -34Q41 -24 35 -20L39 -19Q37 -11 31 -10L33 -7Q28 -1 21 -3Z", colour)


@part
def cap(p, colour=STEEL, trim=BRONZE, spike=True):
    if spike:
        p.solid(sym("M0 -40L5 -26L0 -24"), trim)
    p.shape(sym("M0 -29Q24 -28 26 -7L0 -7"), colour)
    p.solid(sym("M0 -13Q14 -14 27 -11L27 -5Q14 -8 4 -6L0 -1"), trim)
    p.line("M-17 -18Q-14 -23 -8 -24", WHITE, 2.2, .7)


@part
def headband(p, colour=RED):
    p.solid("M23 -11Q32 -21 41 -16L30 -10Q38 -7 38 2Q29 -1 23 -8Z", colour)
    p.solid(sym("M0 -16Q14 -16 23 -14L25 -7Q12 -9 0 -9"), colour)


@part
def pointed_hat(p, colour, band=GOLD, badge=None):
    p.shape(oval(0, -11, 35, 8.5), dark(colour, .15))
    p.shape("M-20 -13Q-14 -38 2 -47Q18 -51 29 -35Q17 -40 12 -35Q17 -24 20 -13Q0 -6 -20 -13Z", colour)
    p.solid("M-18 -20Q0 -14 18 -20L20 -13Q0 -6 -20 -13Z", band)
    p.put(badge, 0, -17)


@part
def forehead(p, ornament, height=16):
    p.put(ornament, 0, -height)


@part
def bat_wings(p, skin, bone=None):
    for _ in p.both():
        p.shape("M8 -4Q22 -14 32 -34Q56 -22 59 10Q50 0 43 12Q35 3 28 16Q19 8 8 16Z", skin)
        p.line("M32 -30Q42 -12 43 9M32 -30Q32 -6 28 12", dark(skin, .5), 1.5)
        p.solid("M8 -7Q21 -16 30 -36L33 -42L35 -35Q57 -22 59 10Q51 -19 33 -29Q24 -10 8 0Z", bone or dark(skin))


@part
def feather_wings(p, colour=SNOW, inner=GOLD):
    for _ in p.both():
        p.shape("M8 0Q22 -28 58 -38Q60 -24 49 -17L57 -16Q54 -4 43 -2L50 2Q43 11 33 9L36 15Q22 20 8 14Z", colour)
        p.flat("M10 2Q22 -20 43 -27Q42 -18 35 -14L39 -11Q34 -4 29 -3L31 2Q22 9 10 10Z", inner, .7)


@part
def blade_wings(p, colour):
    for _ in p.both():
        for x, y, turn in around(3, 24, 38, 62):
            with p.at(x, y, turn):
                p.solid(sym("M0 -36L5.5 -20L0 0"), colour)


@part
def satellites(p, colours, radius=46, sweep=190):
    for colour, (x, y, _) in zip(colours, around(len(colours), radius, -sweep / 2, sweep)):
        p.solid(oval(x, y, 5), colour)
        p.flat(oval(x - 1.4, y - 1.6, 1.6), WHITE)
