"""Eyes and mouths. Eye parts draw the pair, `gap` to each side of the origin."""

from kit import oval, part, sym
from palette import INK, RED, ROSE, WHITE, light


@part
def bright_eyes(p, iris, gap=10, blush=True):
    for side in p.both(gap):
        if blush:
            p.flat(oval(6, 8, 4.5, 2.5), ROSE, .7)
        p.flat(oval(0, 0, 5, 6.4), INK)
        p.flat(oval(0, 2.3, 3.4, 3), iris)
        p.flat(oval(-1.4 * side, -2.4, 2.1), WHITE)


@part
def fierce_eyes(p, iris, gap=10, white=WHITE):
    for side in p.both(gap):
        p.solid("M-6 -2L7 -6Q9 6 0 6Q-6 6 -6 -2Z", white)
        p.flat(oval(-.3, .8, 3.9, 4.4), iris)
        p.flat(oval(-.3, .6, 2, 2.8), INK)
        p.flat(oval(-.3 - 1.6 * side, -.8, 1.3), WHITE)
        p.line("M-7 -2L8.5 -6.6", width=2.8)


@part
def burning_eyes(p, colour, gap=10):
    for _ in p.both(gap):
        p.flat("M-6.5 0L7 -5.5Q8 5 0 5Q-5 5 -6.5 0Z", colour)
        p.flat(oval(.6, 1, 2.5, 2.2), light(colour, .85))


@part
def lamp_eyes(p, colour, gap=9):
    for _ in p.both(gap):
        p.flat(oval(0, 0, 6, 7), colour, .3)
        p.flat(oval(0, 0, 3.8, 5.2), colour)
        p.flat(oval(0, -1, 1.8, 2.6), WHITE)


@part
def calm_eyes(p, gap=10):
    for _ in p.both(gap):
        p.line("M-5 0Q0 5 6 -1", width=2.4)


@part
def lone_eye(p, iris, radius=8):
    with p.at(scale=radius / 8):
        p.shape(oval(0, 0, 8), WHITE)
        p.shape(oval(0, .4, 5), iris)
        p.flat(oval(0, .4, 1.7, 3.6), INK)
        p.flat(oval(-2.2, -2, 1.5), WHITE)


def smile(p):
    p.solid(sym("M0 -1L5 -2Q5 5 0 5"), "#6b1533")
    p.flat(oval(0, 2.8, 2.6, 1.5), ROSE)


def smirk(p):
    p.line("M-4 0Q1 2.5 5 -1.5")


def frown(p):
    p.line("M-4 1Q0 -1.5 4 1")


def fangs(p):
    p.solid(sym("M0 -1Q5 -1 9 -3Q8 7 0 7"), "#5a1030")
    p.flat(oval(0, 4.6, 3.4, 1.7), RED)
    p.flat("M2.4 -.6L7 -1.6L5 4.6ZM-2.4 -.6L-7 -1.6L-5 4.6Z", WHITE)


def grin(p):
    p.solid(sym("M0 0Q8 0 14 -4Q11 9 0 9"), WHITE)
    p.line("M-11 0L-8 5L-4 1L0 8L4 1L8 5L11 0", width=1.4)


@part
def maw(p, colour):
    p.flat(sym("M0 2L4 -1L7 2L14 -4L10 7L6 5L3 9L0 6"), colour)
