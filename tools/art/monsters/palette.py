"""The colours shared by every picture."""

INK = "#150d26"
SHADOW = "#231a3d"
WHITE = "#ffffff"
SNOW = "#eef1fb"
IVORY = "#fff3d2"
BONE = "#efe4c8"
SKIN = "#ffd5b0"
PALE = "#e6dcf2"
SILVER = "#ccd6e8"
STEEL = "#93a5c4"
GREY = "#8e8fa3"
IRON = "#687394"
BLACK = "#4b466c"
GOLD = "#f8c545"
BRONZE = "#c9853f"
WOOD = "#94603a"
LEATHER = "#6e4836"
YELLOW = "#ffe45e"
ORANGE = "#ff8f2e"
FLAME = "#ff5a26"
RED = "#e8434a"
BLOOD = "#b01c3c"
ROSE = "#f0918e"
PINK = "#ff86c8"
MAGENTA = "#d544b4"
VIOLET = "#a06bff"
PURPLE = "#7648c4"
PLUM = "#5b3896"
NAVY = "#324a9a"
BLUE = "#3f86ec"
SKY = "#7fd2ff"
TEAL = "#4af0d2"
SEA = "#1f8d90"
MIST = "#b4f2e4"
JADE = "#35b882"
GREEN = "#62d34f"
MOSS = "#6a9448"
LIME = "#bdf54a"
RAINBOW = (RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, VIOLET)


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    pairs = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def light(colour, share=.4):
    return mix(colour, "#fffcee", share)


def dark(colour, share=.34):
    """Shade leans to violet, like the night sky behind the pictures."""
    return mix(colour, "#24124e", share)
