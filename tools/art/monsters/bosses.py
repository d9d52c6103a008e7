"""Demon kings, projections, the sky beasts and the world boss."""

from faces import *
from folk import figure
from gear import *
from kit import around, box, oval, part, star, sym, tube
from palette import *


@part
def demon_head(p, skin, eyes, mouth=grin):
    for _ in p.both():
        p.solid("M21 -3L38 -8Q34 8 21 12Z", skin)
    p.shape(sym("M0 -24Q25 -24 25 0Q25 18 0 26"), skin)
    p.line("M-18 -11Q-15 -18 -8 -19", WHITE, 2.2, .5)
    p.put(eyes, 0, 2, scale=1.08)
    p.put(mouth, 0, 13.5, scale=.9)


@part
def barbed_tail(p, colour):
    p.solid(tube((8, 32, 3), (36, 46, 2.6), (45, 26, 2)), colour)
    p.solid("M48 14L53 31L45 27L37 28Z", colour)


@part
def claw(p, colour, talon=BONE):
    p.solid("M-10 -3L-12 -19L-4 -8L0 -23L4 -8L12 -19L10 -3Z", talon)
    p.shape(oval(0, 0, 11, 9.5), colour)


@part
def topaz_king(p):
    p.put(blade_wings(ORANGE), 0, 72, scale=1.05)
    p.put(horns(BRONZE, "crag"), 0, 54, scale=1.15)
    p.solid(sym("M0 36L24 36L42 62L0 116"), GOLD)
    p.flat("M-23 37L-8 37L-20 62L-40 62Z", IVORY)
    p.flat("M-8 37L8 37L20 62L0 114L-20 62Z", YELLOW)
    p.flat("M20 62L41 62L0 115Z", BRONZE)
    p.flat("M-20 62L-41 62L0 115Z", ORANGE, .6)
    p.put(fierce_eyes(RED), 0, 63, scale=1.4)
    p.put(grin, 0, 79, scale=1.05)
    p.put(crown(PLUM, YELLOW), 0, 57)
    for _ in p.both():
        p.put(claw(GOLD, IVORY), 39, 104, 24, .9)
    with p.on("ahead"):
        p.flat(star(-26, 45, 10), WHITE)


@part
def bottle_king(p):
    p.put(bat_wings(JADE, PLUM), 0, 66)
    p.put(horns(GOLD), 0, 62, scale=1.1)
    p.shape(sym("M0 28L11 28L11 46Q38 56 38 84Q37 117 0 117"), MIST)
    p.shape("M-32 72Q-16 62 0 70Q16 77 32 69Q41 112 0 112Q-40 112 -32 72Z", GREEN)
    for x, y, radius in ((8, 59, 4), (-2, 49, 2.6), (23, 99, 3), (-23, 98, 2.2)):
        p.flat(oval(x, y, radius), LIME)
    p.line("M-27 64Q-22 56 -13 53", WHITE, 3.4)
    p.put(fierce_eyes(PURPLE), 0, 84, scale=1.35)
    p.put(grin, 0, 98, scale=1.1)
    p.solid(box(-9, 18, 9, 30), WOOD)
    p.solid(tube((-13, 32, 3.6), (13, 32, 3.6)), GOLD)
    p.put(crown(GOLD, GREEN), 0, 37, scale=.8)


@part
def severed_neck(p):
    p.glow(0, 0, 30, SKY)
    with p.at(0, -6, scale=1.25):
        p.shape("M-14 18Q-26 0 -17 -16L-11 -6Q-12 -24 4 -36Q1 -20 12 -12L17 -22Q27 0 14 18Z", BLUE)
        p.flat("M-8 16Q-14 4 -5 -2L0 -16Q3 -4 9 0Q13 8 8 16Z", MIST)
    p.shape(sym("M0 16L12 14L22 5L19 22L0 27"), GOLD)


@part
def carried_head(p):
    p.put((horns(GOLD, "nub"), demon_head(PALE, fierce_eyes(RED), fangs), crown()), -10, -13, 17, .66)


@part
def void_king(p):
    p.put(blade_wings(VIOLET), 0, 66)
    p.shape(sym("M0 50L26 56L44 52L38 70Q42 94 36 112L26 102L18 117L9 106L0 119"), PLUM)
    p.solid(oval(0, 86, 18), INK)
    p.line("M0 86C6 82 8 93 0 94C-12 94 -12 76 0 75C10 74 16 82 15 89", MAGENTA, 2.6)
    p.flat(star(0, 86, 6) + star(-28, 84, 4) + star(27, 94, 4) + star(28, 70, 3), WHITE)
    with p.at(0, 44):
        p.put((horns(VIOLET, "crag"), demon_head(BLACK, burning_eyes(SKY), maw(SKY))), scale=.95)
        p.put(gem(MAGENTA), 0, -13)
    for _ in p.both():
        p.put(claw(BLACK, SKY), 48, 98, 20, .8)


@part
def projection(p, colour, rank, held, off=None):
    """An image of a demon god; each rank is more solid and more grandly crowned than the last."""
    body = (light(colour, .3), dark(colour, .1), BLACK)[rank]
    eyes = (fierce_eyes(dark(colour)), fierce_eyes(colour, white=IVORY), burning_eyes(colour))[rank]
    head = demon_head(body, eyes, (fangs, grin, maw(colour))[rank])
    hat = (horns(colour, "nub"), horns(IVORY, "tall"), (horns(colour, "crag"), forehead(gem(colour), 13)))[rank]
    back = (None, bat_wings(dark(colour, .5), colour), blade_wings(colour))[rank]
    p.put(figure(head, body, light(colour) if rank else dark(colour), "plate" if rank else "robe", body, hat, held,
        off, back=back, tail=colour,
                 pauldrons=BLACK if rank == 2 else None, spiked=True))
    with p.on("ahead"):
        p.line("M-38 106L-22 106M20 99L38 99M-14 112L4 112M34 112L44 112", light(colour), 1.8, .7)


def _dragon_head(p, scales, muzzle, iris):
    p.shape(sym("M0 -23Q22 -24 25 -4L28 6Q22 18 0 20"), scales)
    p.solid(sym("M0 14L15 14Q13 31 0 32"), "#5a1030")
    p.line("M-11 26Q0 36 11 26", muzzle, 3)
    p.flat("M6 19L13 17L9 27ZM-6 19L-13 17L-9 27Z", WHITE)
    p.shape(sym("M0 5Q9 2 14 7Q23 18 10 20Q4 21 0 19"), muzzle)
    p.line("M-8 10L-6 12M8 10L6 12", width=2.6)
    p.put(fierce_eyes(iris, 11, YELLOW), 0, -4, scale=1.08)
    p.put(gem(iris, 4), 0, -16)


@part
def magic_dragon(p):
    p.put(bat_wings(MAGENTA, PLUM), 0, 58, scale=1.04)
    p.shape(tube((14, 104, 10), (48, 116, 7), (52, 90, 2)), PURPLE)
    p.solid("M53 76L60 94L52 91L44 93Z", GOLD)
    p.shape(oval(0, 88, 25, 27), PURPLE)
    p.shape(oval(0, 92, 15, 21), GOLD)
    p.line("M-13 86Q0 91 13 86M-14 95Q0 100 14 95M-10 104Q0 108 10 104", BRONZE, 1.6)
    for _ in p.both():
        p.shape(oval(23, 105, 12, 12), PURPLE)
        p.solid("M14 118L17 110L21 117L25 110L29 117L33 111L36 118Z", IVORY)
        p.put(claw(PURPLE), 23, 81, -140, .62)
    with p.at(0, 47):
        p.put(horns(IVORY, "tall"), 0, 2)
        p.solid(sym("M0 -35L7 -20L22 -10L39 -10L31 -1L37 8L22 12L0 12"), MAGENTA)
        _dragon_head(p, PURPLE, light(PURPLE, .3), RED)


@part
def azure_dragon(p):
    p.shape("M-40 100Q-60 98 -57 74L-51 82L-46 68Q-41 78 -35 80Q-31 94 -40 100Z", SKY)
    p.shape(tube((24, 104, 10), (-8, 112, 9), (-36, 112, 7), (-44, 90, 3)), JADE)
    p.solid("M14 46L22 24L30 31L42 23L44 35L57 35L52 47L61 55L52 62L57 74L44 74Z", GOLD)
    p.solid("M-14 104L-18 94L-6 100L-2 91L6 100Z", GOLD)
    p.shape(tube((22, 105, 10), (52, 100, 10), (50, 74, 10), (26, 76, 10)), dark(JADE, .12))
    p.shape(tube((0, 48, 11), (28, 34, 11), (52, 54, 11), (30, 76, 11), (6, 78, 11)), JADE)
    p.line("M28 47Q40 54 25 66", IVORY, 4.5)
    p.line("M26 98Q42 96 41 85", IVORY, 4)
    p.line("M42 46Q46 49 48 45M43 59Q47 62 49 58M32 73Q35 77 39 73M48 94Q51 98 54 94M8 109Q11 113 14 109"
           "M-10 111Q-7 115 -4 111M26 107Q29 111 32 107", dark(JADE, .55), 1.5)
    p.put(pearl(YELLOW, 8), 12, 88)
    p.put(claw(JADE), 22, 83, -115, .6)
    with p.at(-15, 50, -7):
        for _ in p.both():
            p.solid("M7 -20L11 -32L5 -41L16 -37L21 -48L24 -37L34 -40L22 -27L18 -17Z", GOLD)
        p.shape(sym("M0 -31L8 -22L28 -24L26 -14L37 -8L30 0L35 12L24 14L23 25L12 26L0 42"), SKY)
        _dragon_head(p, JADE, light(JADE), RED)
        for _ in p.both():
            p.solid(tube((16, 13, 1.8), (28, 12, 1.8), (28, 28, 1.6), (38, 28, .8)), IVORY)


@part
def white_tiger(p):
    p.shape(tube((20, 104, 6), (56, 104, 6), (46, 72, 6), (54, 56, 5)), SNOW)
    p.line("M45 91L54 92M45 77L53 75M47 63L55 66", NAVY, 3.2)
    for _ in p.both():
        p.shape(oval(27, 103, 14, 14), SILVER)
        p.line("M30 96L39 99M31 104L40 106", NAVY, 2.8)
    p.shape(oval(0, 88, 27, 26), SNOW)
    for _ in p.both():
        p.shape("M6 88L24 82L23 106Q31 118 16 119Q2 119 6 106Z", SNOW)
        p.line("M13 112L13 118M20 112L20 118", width=1.4)
        p.line("M15 95L23 93M15 102L22 101", NAVY, 2.6)
    p.solid(sym("M0 70L26 70Q22 86 0 88"), GOLD)
    p.put(gem(SKY, 6), 0, 89)
    with p.at(0, 48, scale=1.18):
        for _ in p.both():
            p.shape(oval(21, -22, 9), SNOW)
            p.flat(oval(21, -22, 4.6), NAVY)
        p.shape(sym("M0 -26Q25 -26 28 -4L36 3L30 6L35 14L26 15L27 22Q12 27 0 27"), SNOW)
        p.flat(sym("M0 -25L3 -22L13 -20L3 -18L2 -16L10 -13L2 -11L0 -5"), NAVY)
        for _ in p.both():
            p.flat("M28 -4L20 3L29 1ZM30 8L19 10L27 13ZM23 -17L15 -12L26 -12Z", NAVY)
        p.put(fierce_eyes(GOLD, 11), 0, -1)
        p.put(fangs, 0, 15.5, scale=1.25)
        p.line("M-12 11Q-5 17 0 10Q5 17 12 11", width=1.6)
        p.solid("M-4 6L4 6L0 10.5Z", ROSE)


@part
def vermilion_bird(p):
    for turn, colour in ((-58, ORANGE), (58, ORANGE), (-27, GOLD), (27, GOLD), (0, ORANGE)):
        with p.at(0, 80, turn, 1.25 if abs(turn) > 40 else 1):
            p.shape(sym("M0 0Q3 12 8 24Q10 33 0 40"), colour)
            p.solid(oval(0, 28, 3.4), TEAL)
    p.put(feather_wings(RED, YELLOW), 0, 60, -8, 1.08)
    p.shape(sym("M0 50Q22 54 19 76Q14 94 0 98"), RED)
    p.solid(sym("M0 60L13 62L12 76L7 73L5 84L0 89"), GOLD)
    p.put(blaze(ORANGE), 0, 53)
    p.shape(sym("M0 26Q20 26 21 44L27 54L19 55Q14 65 0 65"), RED)
    p.put(fierce_eyes(JADE), 0, 45, scale=.98)
    p.solid(sym("M0 48L7 53L0 65"), YELLOW)
    p.put(gem(TEAL, 3.4), 0, 34)


@part
def black_tortoise(p):
    p.shape(tube((34, 76, 7), (60, 52, 6), (44, 20, 6), (20, 24, 6)), PURPLE)
    p.line("M4 27L-4 30M-1 29L-4 25", RED, 1.6)
    p.shape("M30 18Q16 8 4 22Q2 30 14 32Q28 34 30 18Z", PURPLE)
    p.flat("M12 23L22 18Q21 27 12 23Z", YELLOW)
    for _ in p.both():
        p.shape("M24 92L46 88L52 116L26 117Z", SEA)
        p.solid("M27 118L31 110L35 117L39 110L43 117L48 110L52 118Z", IVORY)
        p.solid("M16 44L31 31L33 52ZM36 56L52 51L45 72Z", SKY)
    p.shape(sym("M0 38Q46 38 50 90L0 98"), light(NAVY, .1))
    p.line("M-13 44L-19 57L-10 68L10 68L19 57L13 44ZM19 57L35 58M-19 57L-35 58M10 68L28 76L44 72M-10 68L-28 76L-44 72",
        TEAL, 1.8)
    p.shape(sym("M0 90L52 83Q57 92 48 96L0 103"), GOLD)
    with p.at(0, 88):
        p.put(horns(IVORY, "nub"), 0, 2, scale=.9)
        p.shape(sym("M0 -21Q23 -21 24 2Q24 23 0 24"), light(SEA, .25))
        p.put(fierce_eyes(ORANGE, 11), 0, -1)
        p.put(fangs, 0, 15, scale=1.1)
        p.solid(sym("M0 4L9 10L15 11L6 14L0 18"), BONE)
        p.put(gem(TEAL, 3.4), 0, -13)


@part
def lantern(p):
    p.glow(0, 17, 22, GOLD)
    p.shape(sym("M0 4L9 9L10 23L0 28"), YELLOW)
    p.line("M-4 8L-4 25M4 8L4 25", BRONZE, 1.5)


@part
def watcher_mask(p):
    p.shape(sym("M0 -20Q22 -20 21 2Q18 20 0 26"), IVORY)
    p.put(lone_eye(BLUE, 10), 0, -1)
    p.line("M0 13L0 21M13 7L11 14M-13 7L-11 14", BRONZE, 2.2)


@part
def earth_star(p):
    p.shape(star(0, -8, 58, 5, .55), GOLD)
    p.put(satellites((ORANGE, SKY, JADE, RED), 56, 216), 0, -8)


@part
def mirror_eye(p):
    with p.at(0, 62):
        for _ in p.both():
            p.shape(tube((10, 26, 7), (12, 48, 5), (26, 55, 1)), PLUM)
            p.shape(tube((22, 20, 7), (42, 34, 5), (38, 50, 1)), PLUM)
        for x, y, turn in around(7, 33, -108, 216):
            with p.at(x, y, turn):
                p.solid(sym("M0 -26L8 -11L4 2L0 2"), SKY)
                p.flat("M0 -23L0 0L-6 -11Z", WHITE, .75)
        p.shape(oval(0, 0, 38), PURPLE)
        p.solid(sym("M0 -29Q27 -28 44 0Q27 28 0 29"), GOLD)
        p.shape(sym("M0 -23Q22 -22 35 0Q22 22 0 23"), SNOW)
        p.line("M-33 0L-26 -2L-22 2M33 0L26 3L22 -2", RED, 1.2)
        p.shape(oval(0, 0, 19), RED)
        p.line(oval(0, 0, 13), GOLD, 2)
        p.flat(sym("M0 -17Q10 0 0 17"), INK)
        p.flat(oval(-8, -8, 4.4), WHITE)
        p.flat(oval(8, 8, 2), WHITE, .8)
        p.put(gem(RED, 6), 0, -30)
