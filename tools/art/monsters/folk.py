"""Everyone who walks upright: one chibi figure, and the heads and families built on it."""

from faces import *
from gear import *
from kit import box, oval, part, star, sym, tube
from palette import *

HAIR = {
    "spiky": "M-24 8L-31 -2L-26 -5L-33 -17L-22 -18L-22 -31L-10 -26L-2 -38L6 -27L19 -33L20 -21L32 -18L26 -7L30 0"
             "L23 8L19 -6L12 -2L8 -10L0 0L-6 -10L-14 -2L-19 -7Z",
    "swept": "M-23 14Q-36 -26 -2 -28Q34 -29 23 14Q22 -1 15 -9Q11 -2 2 1Q5 -4 3 -10Q-4 -1 -15 0L-15 -6Q-22 1 -23 14Z",
    "parted": sym("M0 -28Q34 -28 24 20Q21 2 17 -3Q6 -5 0 -16"),
    "peak": sym("M0 -28Q14 -28 20 -22L30 -23L26 -14L31 -10L23 5Q21 -12 12 -13Q5 -12 0 -4"),
}


@part
def figure(p, head, cloth, trim=GOLD, dress="tunic", skin=SKIN, hat=None, main=None, off=None, guard=None,
           cape=None, back=None, pauldrons=None, spiked=False, tail=None, jewel=None, scarf=None, girth=1,
           fists=None):
    """`main` and `off` are held in the hands, `guard` is a shield; `tail` and `fists` replace legs and hands."""
    p.put(back, 0, 68)
    if cape:
        p.shape(sym("M0 64L18 66Q34 86 40 113L28 109L19 116L9 110L0 114"), cape)
    if scarf:
        p.shape("M10 68Q32 70 40 58Q48 52 58 58L50 62L55 69Q44 66 38 74Q26 80 10 74Z", scarf)
    with p.at(0, 118, scale=girth), p.at(0, -118):
        _body(p, dress, cloth, trim, skin, tail)
        p.put(jewel and gem(jewel), 0, 81)
    reach = 31 * girth
    for _ in p.both():
        if dress == "robe":
            p.shape("M12 68Q27 70 34 84L25 101Q15 90 12 68Z", cloth)
            p.line("M32 85L25 97", trim, 2.4)
        else:
            width = 2.8 if dress == "bones" else 5.2
            p.solid(tube((15, 74, width), (reach - 2, 87, width)), skin if dress == "bones" else dark(cloth, .2))
        if pauldrons:
            with p.at(reach - 31):
                if spiked:
                    p.solid("M23 67L39 57L32 74Z", trim)
                p.shape("M12 71Q20 61 30 68Q35 73 34 81Q20 82 12 71Z", pauldrons)
                p.line("M17 73.5Q24 79 32 78.5", trim, 1.8)
    if scarf:
        p.solid(sym("M0 64L18 65Q19 76 0 78"), scarf)
    p.put((head, hat), 0, 47)
    for side in p.both(reach + 1, 89):
        p.put(main if side < 0 else off, turn=17, flip=True)
        if fists:
            p.put(fists, turn=17)
        else:
            p.solid(oval(0, 0, 5.2), skin)
    p.put(guard, reach - 2, 90, 5)


def _body(p, dress, cloth, trim, skin, tail):
    if tail:
        p.shape("M-18 90Q-21 112 0 118Q22 122 32 104Q18 114 15 105L18 90Z", tail)
    elif dress != "robe":
        for _ in p.both():
            if dress == "bones":
                p.solid("M6 96L12 96L12 110Q20 111 19 117L5 117Z", skin)
            else:
                p.solid("M3 96L15 96L15 108Q21 111 20 117L3 117Z", dark(cloth, .45))
                p.line("M5 108.5L13.5 108.5", trim, 2)
    if dress == "robe":
        p.shape(sym("M0 64L14 66Q20 90 24 104L15 101L9 108L0 103" if tail else "M0 64L14 66Q20 92 28 115Q14 119 0 118"), cloth)
        if not tail:
            p.line("M-25 112Q0 118 25 112", trim, 2.6)
            p.solid(sym("M0 90L7 90L11 109Q5 111 0 111"), trim)
            p.flat(star(0, 102, 5.5, waist=.5), dark(cloth, .2))
        p.line("M10 70L-3 87M-10 70L0 82M-17 90L17 90", trim, 2.8)
    elif dress == "bones":
        p.solid(sym("M0 66L14 68Q18 82 10 93L0 93"), SHADOW)
        p.line("M0 70L0 92M-12 73Q0 78 12 73M-12 80Q0 85 12 80M-9 87Q0 90 9 87", skin, 3)
        p.shape(sym("M0 94L15 92L18 104L11 101L6 107L0 102"), cloth)
    else:
        p.shape(sym("M0 90L16 90L21 104Q10 107 0 106"), dark(cloth, .12))
        p.shape(sym("M0 65L16 66Q21 80 16 92L0 93"), cloth)
        if dress == "plate":
            p.line("M-14 82Q-6 87 0 81Q6 87 14 82M-8 96L-10 105M8 96L10 105", dark(cloth, .6), 1.5)
        else:
            p.line("M10 70L-3 88M-10 70L0 82", trim, 2.6)
        p.solid(box(-17, 89, 17, 95), trim if dress == "plate" else LEATHER)
        p.solid(oval(0, 92, 4), light(trim, .2))


@part
def face(p, hair, eyes, mouth=smirk, style="spiky", skin=SKIN, beard=None, pointed_ears=False, mask=None):
    if style == "parted":
        p.shape(sym("M0 -22L24 -14Q33 14 29 32L0 24"), dark(hair, .2))
    if pointed_ears:
        for _ in p.both():
            p.solid("M21 0L38 -7Q33 9 21 13Z", skin)
    p.solid(oval(0, 2, 24, 21.5), dark(skin, .16))
    p.flat(oval(-1.4, 1.6, 21.6, 19.6), skin)
    p.put(eyes, 0, 6.5)
    if beard:
        p.shape(sym("M0 13Q10 11 14 16L22 12Q20 30 0 43"), beard)
        p.line("M-10 21Q-3 21 0 16Q3 21 10 21", dark(beard), 1.4)
    elif mask:
        p.shape(sym("M0 11L23 11Q18 25 0 27"), mask)
    else:
        p.put(mouth, 0, 16.5, scale=.78)
    if style:
        p.shape(HAIR[style], hair)
        p.line("M-17 -16Q-13 -21 -6 -21", light(hair, .6), 2.2)


@part
def topknot(p, hair, pin=GOLD):
    p.shape(oval(0, -33, 9, 8), hair)
    p.solid(tube((-15, -31, 1.5), (15, -31, 1.5)), pin)
    p.solid(sym("M0 -36L7 -31L8 -24L0 -25"), pin)


@part
def ponytail(p, hair, ribbon):
    p.shape("M2 -26Q4 -44 22 -40Q38 -34 34 -14Q34 -5 41 0Q24 0 24 -18Q21 -29 12 -23Z", hair)
    p.solid("M1 -28L7 -34L16 -27L12 -22Z", ribbon)


@part
def skull(p, bone, eyes, cracked=False):
    p.shape(sym("M0 -24Q26 -24 26 0Q26 12 16 15L14 24L0 25"), bone)
    for _ in p.both():
        p.flat("M4 1L19 -5Q24 10 12 11Q4 11 4 1Z", INK)
        p.flat(oval(12, 4, 5.4), eyes, .35)
        p.flat(oval(12, 4, 3.2), eyes)
        p.flat(oval(12, 3.6, 1.3), WHITE)
    p.flat("M0 9L3 15L-3 15Z", INK)
    p.line("M-13 18Q0 20 13 18M-7 17L-7 23M0 18L0 24M7 17L7 23" + "M8 -23L5 -15L11 -12L8 -7" * cracked, width=1.4)
    p.line("M-19 -10Q-16 -18 -8 -19", WHITE, 2.4, .7)


@part
def hood(p, colour, trim, inside):
    p.shape(sym("M0 -31Q17 -31 25 -19Q34 -4 31 12Q26 26 0 27"), colour)
    opening = sym("M0 -19Q24 -11 24 8Q21 23 0 24")
    p.solid(opening, SHADOW)
    p.line(opening, trim, 2.4)
    p.put(inside, 0, 4, scale=.84)


@part
def shadow_face(p, eyes, collar):
    p.solid(oval(0, 3, 23, 20), SHADOW)
    p.put(eyes, 0, 7)
    p.shape(sym("M0 19L26 11Q25 27 0 28"), collar)


@part
def guard_helm(p, metal, trim, eyes):
    p.shape(sym("M0 -27Q26 -27 27 0L29 20Q16 26 0 23"), metal)
    p.solid(sym("M0 0L21 -4L20 9L7 12L6 23L0 23"), SHADOW)
    p.put(burning_eyes(eyes, 12), 0, 4, scale=.85)
    p.solid(sym("M0 -30L4 -28L4 -10L28 -11L28 -5L4 -2L0 6"), trim)
    p.line("M-20 -15Q-17 -21 -10 -22", WHITE, 2.2, .7)


@part
def knight_helm(p, metal, trim, eyes):
    p.shape(sym("M0 -27Q25 -26 25 -2L23 17L0 25"), metal)
    p.solid(sym("M0 -5L23 -9L22 8L0 12"), SHADOW)
    p.put(burning_eyes(eyes, 12), 0, 2, scale=.85)
    p.shape(sym("M0 8L26 3L23 18L0 28"), light(metal, .15))
    p.solid(sym("M0 -16L26 -14L27 -7L0 -3"), trim)
    p.line("M0 9L0 26M7 13L7 20M14 11L14 17M-7 13L-7 20M-14 11L-14 17", width=1.6)
    p.line("M-16 -19Q-13 -22 -7 -23", WHITE, 2, .7)


@part
def dread_helm(p, metal, eyes):
    p.shape(sym("M0 -33L7 -25Q26 -22 26 0L29 14L14 28L11 20L0 22"), metal)
    p.solid(sym("M0 0L21 -9L20 9L12 13L11 21L0 23"), SHADOW)
    p.put(burning_eyes(eyes, 11), 0, 3)
    p.put(maw(eyes), 0, 14, scale=.62)
    p.line("M-20 -14L0 -6L20 -14", light(metal), 2)
    p.put(gem(eyes, 4), 0, -17)


@part
def kabuto(p, metal, trim, eyes, mask=RED, antlers=False):
    p.shape(sym("M0 -20L22 -14L36 17Q18 24 0 20"), dark(metal, .15))
    p.line("M22 3L29 1M22 12L32 10M-22 3L-29 1M-22 12L-32 10", trim, 1.8)
    p.solid(oval(0, 5, 21, 18), SHADOW)
    p.put(burning_eyes(eyes), 0, 4)
    p.shape(sym("M0 9L7 12L20 9Q17 25 0 26"), mask)
    p.put(grin, 0, 17, scale=.62)
    p.shape(sym("M0 -27Q22 -26 24 -10L33 -13L29 -3Q14 -8 0 -4"), metal)
    p.shape(sym("M0 -19Q10 -21 10 -42L16 -34L27 -46L24 -30L32 -30Q18 -11 0 -10" if antlers
                else "M0 -19Q17 -21 19 -44Q30 -14 0 -10"), trim)
    p.put(gem(eyes, 4), 0, -15)


@part
def skeleton(p, bone=BONE, eyes=RED, cloth=LEATHER, dress="bones", cowl=None, **outfit):
    head = skull(bone, eyes, cracked="hat" not in outfit)
    p.put(figure(hood(cowl, outfit.get("trim", GOLD), head) if cowl else head, cloth, dress=dress, skin=bone, **outfit))


@part
def sorcerer(p, cloth, trim, eyes, main, badge=None, hat=None, **outfit):
    p.put(figure(shadow_face(lamp_eyes(eyes), dark(cloth, .15)), cloth, trim, "robe", SNOW,
                 (hat, pointed_hat(cloth, trim, badge)), main, **outfit))


@part
def mage(p, cloth, trim, iris, main, beard=None, **outfit):
    p.put(figure(hood(cloth, trim, face(beard or ORANGE, fierce_eyes(iris), style=None if beard else "swept",
        beard=beard)),
                 cloth, trim, "robe", main=main, **outfit))


@part
def sentry(p, metal, trim, eyes, **outfit):
    p.put(figure(guard_helm(metal, trim, eyes), metal, trim, "plate", dark(metal, .2), pauldrons=metal, girth=1.12,
        **outfit))


@part
def knight(p, cloth, metal, eyes, trim=GOLD, **outfit):
    p.put(figure(knight_helm(metal, cloth, eyes), cloth, trim, "plate", metal, pauldrons=metal, **outfit))


@part
def warlord(p, metal, trim, eyes, **outfit):
    p.put(figure(dread_helm(metal, eyes), metal, trim, "plate", dark(metal, .2), pauldrons=metal, spiked=True,
        **outfit))


@part
def samurai(p, metal, trim, eyes, mask=RED, antlers=False, **outfit):
    p.put(figure(kabuto(metal, trim, eyes, mask, antlers), metal, trim, "plate", light(eyes),
                 pauldrons=metal, tail=eyes, **outfit))


@part
def swordsman(p, cloth, hair, eyes, blade, skin=SKIN, mouth=frown, mask=None, **outfit):
    p.put(figure(face(hair, eyes, mouth, skin=skin, mask=mask), cloth, skin=skin, main=blade, off=blade, **outfit))


@part
def talisman(p):
    with p.at(5, -8, 8):
        p.solid(box(-6, -16, 6, 14), YELLOW)
        p.line("M0 -12L-3 -7L3 -3L-3 2L2 6L0 10", RED, 1.8)


@part
def high_collar(p, outer, lining):
    p.shape(sym("M0 0L16 0Q42 8 54 42Q44 36 38 46Q28 40 20 48L0 44"), outer)
    p.flat(sym("M0 4L14 4Q34 12 43 35L0 40"), lining)
    p.shape(sym("M0 -10L42 -28Q36 -4 16 4L0 4"), lining)


@part
def goblet(p, drink=RED):
    p.solid(sym("M0 -22L8 -22Q9 -10 2 -8L2 2L0 2"), GOLD)
    p.solid(oval(0, -22, 8, 2.6), drink)


@part
def vampire(p, cloth, lining, hair, iris, skin=PALE, style="peak", wings=None, **outfit):
    p.put(figure(face(hair, fierce_eyes(iris), fangs, style, skin, pointed_ears=True), cloth, SNOW, skin=skin,
                 back=wings or high_collar(dark(cloth, .2), lining), jewel=iris, **outfit))


@part
def magic_guard(p, metal, trim, energy, hat=None, back=None, main=None, off=None):
    """Hollow armour held in the air by the crystal in its chest."""
    p.put(back, 0, 66)
    p.glow(0, 103, 20, energy)
    p.solid(sym("M0 92L9 96L0 117"), energy)
    p.shape(sym("M0 62L21 64L19 84L9 99L0 95"), metal)
    p.line("M-16 82L-8 93M16 82L8 93", trim, 2.2)
    p.put(gem(energy, 8), 0, 81)
    for side in p.both():
        p.shape("M22 62L44 54L41 74L26 79Z", metal)
        p.line("M28 74L38 71L40 61", trim, 2)
        p.put((main if side < 0 else off) or witchfire(energy, WHITE, 13), 41, 96, 8)
        p.solid("M35 91L47 91L46 100L41 104L35 100Z", trim)
    with p.at(0, 43):
        p.shape(sym("M0 -29Q22 -27 25 -4L21 14L0 25"), metal)
        p.solid(sym("M0 -8L20 -5L17 9L0 15"), SHADOW)
        p.flat(oval(0, 3, 14, 4), energy, .5)
        p.flat(oval(0, 3, 7), energy)
        p.flat(oval(0, 3, 3.6), WHITE)
        p.solid(sym("M0 -26L4 -14L24 -11L23 -4L0 -7"), trim)
        p.put(hat)
