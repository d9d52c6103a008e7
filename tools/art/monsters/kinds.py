"""The table of kinds: every picture's file name, drawing, size and aura."""

from collections import namedtuple

from auras import *
from bosses import *
from creatures import *
from faces import *
from folk import *
from gear import *
from palette import *

Kind = namedtuple("Kind", "drawing size aura", defaults=(1.05, None))

CINDER = "#8a2c2c"
GOBLIN = "#a9c98f"
TAN = "#e8b98a"

KINDS = {
    # Slimes
    "greenSlime": Kind(slime(GREEN, bright_eyes(JADE)), 1),
    "redSlime": Kind(slime(RED, fierce_eyes(ORANGE), smile), 1),
    "blackSlime": Kind(slime(BLACK, lamp_eyes(YELLOW, 10), fangs), 1),
    "greenSlimeQH1": Kind(slime(GREEN, fierce_eyes(JADE), smirk, cap(), sword(), shield(WOOD, STEEL, "round"))),
    "redSlimeQH1": Kind(slime(RED, fierce_eyes(ORANGE), fangs, (horns(), cap(BRONZE, LEATHER, False)), axe())),
    "blackSlimeQH1": Kind(slime(BLACK, burning_eyes(YELLOW), grin, (plume(RED), cap(SILVER, IRON, False)), mace(), shield(RED, SILVER))),
    "slimeKing": Kind(slime(SILVER, fierce_eyes(BLUE), smile, crown(), staff(pearl(RED), GOLD), back=high_collar(BLOOD, RED)), aura=glint(SILVER)),
    "threeEyesSlime": Kind(slime(VIOLET, bright_eyes(YELLOW, 12), fangs, brow=lone_eye(ORANGE, 11)), 1.1),
    "slimeMage": Kind(slime(SKY, bright_eyes(BLUE), smile, pointed_hat(NAVY, badge=gem(PINK)), staff(pearl(PINK)))),
    "slimePerson": Kind(slime_person(TEAL)),
    "fireSlime": Kind(fire_slime(), aura=glint(ORANGE)),
    "slimeBeelzebub": Kind(slime(PURPLE, fierce_eyes(RED, white=YELLOW), grin, (horns(IVORY, "crag"), crown()), back=forehead(bat_wings(BLOOD, BLACK), 2)), aura=inferno(MAGENTA)),
    "lvshilaimumoshenshouwei": Kind(slime(JADE, burning_eyes(YELLOW), grin, (horns(GOLD, "ram"), cap(BLACK, GOLD)), trident(), shield(BLACK, badge=gem(LIME))), aura=dread(GREEN)),

    # Bats
    "smallBat": Kind(bat("#8d76b8", PLUM, bright_eyes(GOLD)), .92),
    "bigBat": Kind(bat(WOOD, BRONZE, fierce_eyes(ORANGE), big=True)),
    "redBat": Kind(bat(RED, CINDER, fierce_eyes(GOLD), big=True)),
    "elfBat": Kind(bat(light(GREEN), PINK, bright_eyes(JADE), wings=feather_wings(MIST, PINK), mouth=smile, hat=forehead(gem(PINK, 4), 13)), 1, glint(GREEN)),
    "mutantBat": Kind(bat(MOSS, PURPLE, lone_eye(RED, 10), big=True, mouth=forehead(grin, -3), hat=crest(LIME), collar=LIME), aura=glint(LIME)),
    "juxiaobianfu": Kind(bat(ORANGE, GOLD, bright_eyes(GREEN), mouth=smile), .95),
    "yinxiaobianfu": Kind(bat(SILVER, STEEL, fierce_eyes(BLUE)), .95),
    "zidabianfu": Kind(bat(PURPLE, MAGENTA, fierce_eyes(PINK), big=True, mouth=grin)),
    "wuzhuanghongbianfu": Kind(bat(RED, BLOOD, fierce_eyes(GOLD), big=True, hat=cap(SILVER, GOLD), wings=bat_wings(BLOOD, SILVER), collar=STEEL)),
    "xiaobianfusheng": Kind(bat(IVORY, GOLD, bright_eyes(SKY), wings=feather_wings(), hat=halo(46), mouth=smile), 1, HOLY),
    "xiaobianfuxue": Kind(bat(BLOOD, ROSE, burning_eyes(IVORY)), 1, BLOODY),
    "dabianfuyou": Kind(bat(SEA, TEAL, lamp_eyes(MIST), big=True), aura=GHOSTLY),
    "dabianfuan": Kind(bat(BLACK, IRON, burning_eyes(RED), big=True, mouth=maw(RED), hat=forehead(gem(VIOLET, 4), 13)), aura=GLOOM),
    "dabianfuhuo": Kind(bat(FLAME, YELLOW, fierce_eyes(RED), big=True, hat=blaze(ORANGE), collar=YELLOW), aura=FIERY),

    # Orbs
    "smallWhite": Kind(orb(SNOW, fierce_eyes(RED), smirk), .8),
    "middleWhite": Kind(orb(SNOW, fierce_eyes(RED), fangs, horns(RED, "nub"), back=barbed_tail(RED)), .95),
    "bigWhite": Kind(orb(SNOW, fierce_eyes(RED), grin, horns(RED), spikes=STEEL, brow=lone_eye(RED)), aura=glint(RED)),
    "smallBlack": Kind(orb(BLACK, lamp_eyes(PINK), maw(PINK)), .8),
    "middleBlack": Kind(orb(BLACK, burning_eyes(VIOLET), fangs, horns(VIOLET, "nub"), back=barbed_tail(VIOLET)), .95),
    "bigBlack": Kind(orb(BLACK, burning_eyes(MAGENTA), grin, horns(VIOLET), spikes=PURPLE, brow=lone_eye(MAGENTA)), aura=glint(VIOLET)),
    "smallBlackQH1": Kind(orb(BLACK, burning_eyes(ORANGE), fangs, cap(), sword(length=42)), .85),
    "middleBlackQH1": Kind(orb(BLACK, burning_eyes(ORANGE), maw(ORANGE), (crest(RED), cap(BRONZE, GOLD, False)), spear(), shield(RED, BRONZE, "round")), .95),
    "bigBlackQH1": Kind(orb(BLACK, burning_eyes(RED), grin, (horns(IVORY), cap(GOLD, BLOOD)), axe(), shield(BLOOD, cut="tower"), spikes=IRON), aura=inferno(BLOOD)),

    # Apes and golems
    "monkey": Kind(ape(WOOD, TAN, bright_eyes(BRONZE, blush=False), smirk), .92),
    "greenMonkey": Kind(ape(MOSS, BONE, fierce_eyes(ORANGE), cuffs=WOOD, paint=JADE), .96),
    "blueMonkey": Kind(ape(BLUE, SILVER, fierce_eyes(NAVY), grin, SILVER, crest(SNOW))),
    "redMonkey": Kind(ape(RED, TAN, fierce_eyes(RED, white=YELLOW), fangs, GOLD, horns(IVORY, "nub"), raging=True, paint=BLOOD), aura=inferno(BLOOD)),
    "shitourensheng": Kind(golem((BONE, BONE, GOLD, BONE, TAN), SKY, hat=halo(34)), aura=HOLY),
    "qicaishitouren": Kind(golem((SKY, VIOLET, GREEN, ORANGE, BLUE), YELLOW, (RED, YELLOW, PINK)), aura=MIRAGE),

    # Skeletons
    "skeleton": Kind(skeleton(main=club())),
    "skeletonQH1": Kind(skeleton(hat=headband(), main=sword(hilt=BRONZE), guard=shield(WOOD, IRON, "round"))),
    "skeletonQH2": Kind(skeleton(TAN, SKY, NAVY, main=mace(), scarf=BLUE)),
    "skeletonQH3": Kind(skeleton(TAN, SKY, STEEL, "plate", trim=BRONZE, hat=cap(), main=axe(), guard=shield(BLUE, SILVER), pauldrons=STEEL)),
    "twoSwordSkeleton": Kind(skeleton(eyes=LIME, cloth=MOSS, hat=headband(JADE), main=sabre(), off=sabre())),
    "xuekulou": Kind(skeleton(ROSE, YELLOW, BLOOD, main=club(ROSE)), aura=BLOODY),
    "xuekulouzhanshi": Kind(skeleton(ROSE, YELLOW, BLOOD, hat=cap(IRON, BLOOD), main=axe(RED), guard=shield(BLOOD, IRON, "round"), pauldrons=IRON), aura=BLOODY),
    "xuekulouchihou": Kind(skeleton(ROSE, YELLOW, BLACK, cowl=BLACK, trim=RED, main=sword(RED, IRON, 34), off=sword(RED, IRON, 34), scarf=RED), aura=BLOODY),
    "kuloufashi": Kind(skeleton(eyes=SKY, cloth=NAVY, dress="robe", hat=pointed_hat(NAVY, BONE), main=staff(witchfire(SKY, WHITE)))),
    "kuloufashimin": Kind(skeleton(PALE, VIOLET, PLUM, "robe", cowl=PLUM, trim=VIOLET, main=staff(skull_charm(eyes=PURPLE), BLACK, VIOLET), off=witchfire(VIOLET, WHITE, 13)), aura=NETHER),
    "kuloufashiyuan": Kind(skeleton(GOBLIN, LIME, BLACK, "robe", cowl=dark(MOSS), trim=LIME, main=scythe(GOBLIN), tail=MOSS), aura=GRUDGE),
    "kulouzhanshiyou": Kind(skeleton(MIST, TEAL, SEA, hat=cap(SEA, SILVER), main=sabre(TEAL, SILVER), guard=shield(SEA, SILVER, "round")), aura=GHOSTLY),
    "kuloushouweiyou": Kind(skeleton(MIST, TEAL, IRON, "plate", trim=TEAL, hat=(crest(TEAL), cap(IRON, SEA, False)), main=halberd(MIST, IRON), guard=shield(SEA, STEEL, "tower", skull_charm(MIST)), pauldrons=IRON), aura=GHOSTLY),
    "kulouduizhangxue": Kind(skeleton(ROSE, YELLOW, BLOOD, "plate", hat=(plume(RED), cap(BLOOD, GOLD, False)), main=sword(RED, length=62, width=7), cape=RED, pauldrons=GOLD), aura=BLOODY),
    "kulouduizhangsha": Kind(skeleton(BONE, MAGENTA, BLACK, "plate", trim=MAGENTA, hat=(horns(RED, "tall"), cap(BLACK, MAGENTA)), main=axe(PINK), off=axe(PINK), pauldrons=BLOOD, spiked=True), aura=BALEFUL),
    "kulouduizhangan": Kind(skeleton(GREY, RED, BLACK, "plate", trim=VIOLET, hat=(plume(VIOLET), cap(BLACK, IRON, False)), main=jagged_sword(BLACK, VIOLET), guard=shield(BLACK, IRON, badge=gem(RED)), pauldrons=BLACK), aura=GLOOM),
    "kuloutongling": Kind(skeleton(BONE, RED, IRON, "plate", hat=(horns(GOLD), crown()), main=jagged_sword(SILVER, GOLD), back=high_collar(BLOOD, RED), pauldrons=GOLD, spiked=True, jewel=RED), aura=glint(GOLD)),
    "kuloutonglingyou": Kind(skeleton(MIST, TEAL, NAVY, "plate", trim=SILVER, hat=(horns(SILVER, "crag"), crown(SILVER, TEAL)), main=jagged_sword(TEAL, WHITE), back=high_collar(NAVY, SEA), pauldrons=SILVER, spiked=True, tail=TEAL), aura=GHOSTLY),

    # Sorcerers and mages
    "smallSorcerer": Kind(sorcerer(JADE, TAN, YELLOW, staff(pearl(LIME, 6.5))), .9),
    "redSorcerer": Kind(sorcerer(RED, GOLD, YELLOW, staff(witchfire()), gem(ORANGE))),
    "dawushiling": Kind(sorcerer(SNOW, BLUE, SKY, staff(gem(SKY, 8), SILVER, SILVER), gem(SKY), off=witchfire(SKY, WHITE, 13), tail=SKY), aura=runes(SKY)),
    "dawushihuan": Kind(sorcerer(MAGENTA, SKY, PINK, staff(pearl(TEAL), PLUM, GOLD), lone_eye(TEAL, 7), off=book(BLUE), cape=PURPLE), aura=MIRAGE),
    "wushimoshenshouwei": Kind(sorcerer(PLUM, GOLD, RED, staff(pearl(RED), BLACK, GOLD), skull_charm(), horns(GOLD), off=witchfire(RED, YELLOW, 13), cape=BLOOD), aura=dread(MAGENTA)),
    "greyMage": Kind(mage(GREY, SILVER, BLUE, staff(pearl(SKY, 6.5)), SNOW), 1),
    "redMage": Kind(mage(RED, TAN, ORANGE, staff(pearl(ORANGE, 6.5))), 1),
    "gaojiehuiyifashi": Kind(mage(GREY, SKY, BLUE, staff(gem(SKY, 8), IRON, SILVER), SNOW, off=book(NAVY), cape=NAVY, hat=forehead(gem(SKY), 22)), aura=SPIRIT),
    "gaojiehongyifashi": Kind(mage(RED, GOLD, ORANGE, staff(gem(YELLOW, 8), LEATHER, GOLD), off=book(BLOOD), cape=BLOOD, hat=forehead(gem(YELLOW), 22)), aura=glint(ORANGE)),
    "chaojiehuiyifashi": Kind(mage(STEEL, GOLD, VIOLET, staff(pearl(SKY), GOLD, GOLD), SNOW, off=witchfire(SKY, WHITE, 13), back=blade_wings(SKY), pauldrons=SILVER, hat=crown(SILVER, SKY)), aura=runes(SILVER)),
    "chaojiehongyifashi": Kind(mage(BLOOD, GOLD, RED, staff(witchfire(), GOLD, GOLD), off=witchfire(lift=13), back=feather_wings(FLAME, YELLOW), pauldrons=GOLD, hat=crown()), aura=runes(ORANGE)),
    "sinDomainSage": Kind(figure(face(SNOW, burning_eyes(BLOOD), style="parted", skin=PALE, beard=SNOW), BLACK, RED, "robe", PALE, (horns(BLOOD, "ram"), forehead(lone_eye(RED, 6), 12)), staff(lone_eye(RED, 9), BLACK, GOLD), book(BLOOD), cape=BLOOD), aura=runes(RED)),

    # Guards
    "guard": Kind(sentry(BRONZE, LEATHER, YELLOW, main=spear(), guard=shield(WOOD, BRONZE, "round")), 1),
    "guardQH1": Kind(sentry(STEEL, BLUE, SKY, hat=crest(BLUE), main=spear(tassel=BLUE), guard=shield(BLUE, SILVER, "tower"))),
    "guardQH2": Kind(sentry(GOLD, RED, ORANGE, hat=crest(RED), main=halberd(), guard=shield(RED, GOLD, "tower"), cape=BLOOD)),
    "baoshishouweian": Kind(sentry(BLACK, VIOLET, PINK, hat=forehead(gem(MAGENTA, 10), 31), main=staff(gem(MAGENTA, 12), IRON), guard=shield(PLUM, IRON, "tower", gem(MAGENTA, 9)), spiked=True, jewel=MAGENTA), aura=GLOOM),
    "gaojishouweisheng": Kind(sentry(SNOW, GOLD, SKY, hat=(temple_wings(GOLD), halo(38)), main=halberd(GOLD, SNOW), guard=shield(SNOW, GOLD, "tower"), cape=SKY), aura=HOLY),
    "dunmoshentongling": Kind(sentry(NAVY, GOLD, ORANGE, hat=(horns(GOLD, "crag"), crest(ORANGE)), main=shield(IRON, GOLD, "tower", lone_eye(ORANGE)), guard=shield(IRON, GOLD, "tower", lone_eye(ORANGE)), spiked=True, cape=BLOOD), aura=dread(GOLD)),
    "mageGuard": Kind(magic_guard(BLUE, SILVER, SKY), .98),
    "mageGuardQH1": Kind(magic_guard(JADE, GOLD, LIME, horns(GOLD, "nub"), main=staff(gem(LIME, 8), GOLD))),
    "mageGuardQH2": Kind(magic_guard(RED, GOLD, YELLOW, temple_wings(GOLD), main=staff(pearl(YELLOW), BLACK, GOLD)), aura=glint(ORANGE)),
    "mageGuardQH3": Kind(magic_guard(PURPLE, GOLD, PINK, horns(GOLD, "crag"), blade_wings(PINK), trident()), aura=runes(PINK)),
    "mofatonglingsheng": Kind(magic_guard(SNOW, GOLD, SKY, halo(38), feather_wings(IVORY), staff(gem(SKY, 8), GOLD, GOLD)), aura=HOLY),

    # Swordsmen
    "twoSwordsWarrior": Kind(swordsman(BRONZE, WOOD, fierce_eyes(WOOD), sword(hilt=IRON, length=46), trim=BONE, hat=headband(SNOW)), 1),
    "twoSwordsWarriorQH1": Kind(swordsman(RED, GOLD, fierce_eyes(JADE), sword(length=56), mouth=smirk, hat=headband(), pauldrons=STEEL)),
    "towSwordEvii": Kind(swordsman(BLACK, RED, fierce_eyes(RED, white=YELLOW), jagged_sword(IRON, RED), PALE, grin, trim=RED, hat=horns(BLACK, "nub"), cape=BLOOD), aura=inferno(BLOOD)),
    "lanshuangshoujianzhanshi": Kind(swordsman(BLUE, SKY, fierce_eyes(BLUE), sabre(SKY, SILVER), trim=SNOW, hat=headband(NAVY), pauldrons=SILVER)),
    "jiangshishuangshoujianzhanshi": Kind(figure(face(BLACK, lamp_eyes(RED, 11), fangs, "swept", GOBLIN), SEA, GOLD, "robe", GOBLIN, (cap(BLACK, BLOOD), talisman()), sword(BRONZE, RED), sword(BRONZE, RED))),
    "shuangshoujianzhanshimin": Kind(swordsman(PURPLE, SNOW, fierce_eyes(VIOLET), sabre(VIOLET, SILVER), PALE, mask=PLUM, trim=SILVER, pauldrons=PLUM, tail=VIOLET), aura=NETHER),
    "shuangshoujianzhanshian": Kind(figure(hood(BLACK, IRON, burning_eyes(RED)), BLACK, RED, skin=IRON, main=sword(IRON, RED, 60), off=sword(IRON, RED, 60), pauldrons=IRON, spiked=True, scarf=BLOOD), aura=GLOOM),
    "shuangshoujianmoshenshouwei": Kind(swordsman(BLOOD, SNOW, fierce_eyes(ORANGE), jagged_sword(GOLD, FLAME), ROSE, fangs, dress="plate", hat=horns(BLACK, "tall"), pauldrons=BLACK, spiked=True), aura=dread(FLAME)),
    "gongjianzhanshiyou": Kind(figure(hood(SEA, MIST, face(SNOW, fierce_eyes(SEA), style="swept", skin=MIST, mask=NAVY)), SEA, MIST, skin=MIST, main=bow(SILVER, TEAL), cape=NAVY, tail=TEAL), aura=GHOSTLY),

    # Knights
    "yellowKnight": Kind(knight(GOLD, SILVER, YELLOW, WOOD, hat=plume(YELLOW), main=sword(), guard=shield(GOLD, SILVER, "round"))),
    "redKnight": Kind(knight(RED, SILVER, ORANGE, hat=crest(RED), main=axe(), guard=shield(RED, SILVER), cape=BLOOD)),
    "blueKnight": Kind(knight(BLUE, SILVER, SKY, SNOW, hat=plume(BLUE), main=lance(stripe=BLUE), guard=shield(BLUE, SILVER), cape=NAVY)),
    "gaojieqishi": Kind(knight(PURPLE, STEEL, SKY, hat=(temple_wings(SILVER), plume(VIOLET)), main=lance(GOLD, PURPLE), guard=shield(PURPLE, badge=gem(SKY)), cape=PLUM), aura=glint(VIOLET)),
    "qishihuo": Kind(knight(ORANGE, RED, YELLOW, hat=blaze(ORANGE), main=sword(ORANGE, length=58), guard=shield(CINDER, badge=flame())), aura=glint(FLAME)),
    "qishisheng": Kind(knight(GOLD, SNOW, SKY, hat=halo(), main=sword(IVORY, length=60, width=7), guard=shield(SNOW), back=feather_wings()), aura=HOLY),
    "gaojieqishihuo": Kind(knight(FLAME, BLACK, YELLOW, hat=(horns(GOLD), blaze()), main=lance(ORANGE, YELLOW), guard=shield(BLACK, cut="tower", badge=flame()), cape=RED, spiked=True), aura=FIERY),
    "huangqishimoshenshouwei": Kind(knight(BLACK, GOLD, RED, YELLOW, hat=(horns(BLACK, "crag"), plume(YELLOW)), main=lance(GOLD, BLACK), guard=shield(BLACK, badge=skull_charm(GOLD)), cape=BRONZE, spiked=True), aura=dread(YELLOW)),

    # Spirit samurai and the warriors of the underworld
    "spiritSamurai": Kind(samurai(NAVY, SILVER, SKY, SNOW, main=sabre())),
    "towSwordSpiritSamurai": Kind(samurai(JADE, GOLD, MIST, BLACK, main=sabre(MIST), off=sabre(MIST))),
    "SpiritSamuraiCaptain": Kind(samurai(RED, GOLD, SKY, BLACK, True, main=halberd(SKY, BLACK), cape=NAVY), aura=SPIRIT),
    "lingmoshenshouwei": Kind(samurai(SNOW, SKY, BLUE, RED, True, main=sabre(SKY), off=witchfire(SKY, WHITE, 13), back=blade_wings(BLUE), spiked=True), aura=dread(SKY)),
    "minwushi": Kind(warlord(IRON, VIOLET, VIOLET, hat=horns(SILVER, "nub"), main=sabre(PALE, VIOLET), guard=shield(PLUM, IRON, "round")), 1, glint(VIOLET)),
    "minduizhang": Kind(warlord(PURPLE, GOLD, PINK, hat=horns(), main=halberd(PALE, BLACK), cape=PLUM), aura=NETHER),
    "minduizhangxue": Kind(warlord(BLOOD, BONE, YELLOW, hat=horns(BONE, "ram"), main=axe(ROSE), guard=shield(BLACK, BONE, badge=skull_charm()), cape=BLACK), aura=BLOODY),
    "minduizhangyou": Kind(warlord(SEA, MIST, TEAL, hat=horns(MIST, "tall"), main=trident(TEAL), cape=NAVY), aura=GHOSTLY),
    "mingmoshenshouwei": Kind(warlord(PLUM, GOLD, LIME, hat=horns(GOLD, "crag"), main=scythe(VIOLET), back=bat_wings(PURPLE, BLACK), jewel=LIME), aura=dread(VIOLET)),
    "jianmoshentongling": Kind(warlord(SILVER, RED, RED, hat=horns(RED, "tall"), main=sword(SNOW, RED, 74, 9), back=blade_wings(SILVER), cape=BLOOD, jewel=RED), aura=dread(RED)),

    # Vampires and demons
    "blackVampire": Kind(vampire(BLACK, RED, BLACK, RED, off=goblet()), aura=Aura(RED, moon(BLOOD))),
    "yellowVampire": Kind(vampire(GOLD, ORANGE, YELLOW, RED, main=sword(width=3.4)), aura=Aura(GOLD, moon(GOLD))),
    "xixueguiyuan": Kind(vampire(PLUM, MOSS, STEEL, JADE, GOBLIN, "parted", bat_wings(MOSS, BLACK), main=claw(GOBLIN), off=claw(GOBLIN), tail=MOSS), aura=GRUDGE),
    "xixueguisheng": Kind(vampire(SNOW, GOLD, SNOW, RED, wings=bat_wings(IVORY, GOLD), hat=halo(38), off=goblet(), pauldrons=GOLD, cape=RED), aura=HOLY),
    "xiaoemohuan": Kind(figure(demon_head(PINK, bright_eyes(TEAL), fangs), PURPLE, SKY, skin=PINK, hat=horns(SKY, "tall"), main=trident(SKY), back=(bat_wings(VIOLET, SKY), barbed_tail(PINK))), .95, MIRAGE),
    "crimeDomainOctopus": Kind(octopus(MAGENTA), aura=inferno(BLUE)),
    "topazBeelzebub": Kind(topaz_king(), aura=inferno(ORANGE)),
    "ExpBottleBeelzebub": Kind(bottle_king(), aura=inferno(JADE)),
    "noHeadBeelzebub": Kind(figure(severed_neck(), IRON, GOLD, "plate", IRON, main=axe(SKY), off=carried_head(), cape=BLOOD, pauldrons=BLACK, spiked=True, jewel=SKY, girth=1.2), 1.15, inferno(BLUE)),
    "vacantSpaceBeelzebub": Kind(void_king(), aura=inferno(PURPLE)),
    "magicDragon": Kind(magic_dragon(), aura=inferno(FLAME)),

    # The rest of the demon god's court
    "youmoshenshouwei": Kind(figure(hood(MIST, SEA, (lamp_eyes(TEAL), forehead(maw(TEAL), -11))), MIST, SEA, "robe", TEAL, horns(SEA, "ram"), scythe(TEAL), witchfire(TEAL, WHITE, 13), tail=TEAL), aura=dread(TEAL)),
    "zhadanmoshenshouwei": Kind(bomb(), aura=dread(ORANGE)),
    "tumoshenshouwei": Kind(figure(rabbit_head(), BLACK, PINK, "plate", SNOW, main=carrot(), pauldrons=MAGENTA, spiked=True, cape=PLUM), aura=dread(PINK)),
    "lanyimoshenjinwei": Kind(figure(hood(BLUE, GOLD, demon_head(SILVER, burning_eyes(NAVY), fangs)), BLUE, GOLD, "robe", SILVER, horns(SKY, "tall"), trident(SKY), guard=shield(NAVY, badge=gem(SKY)), pauldrons=NAVY), aura=dread(BLUE)),
    "lvyimoshenjinwei": Kind(figure(hood(JADE, GOLD, demon_head(RED, burning_eyes(YELLOW))), JADE, GOLD, "robe", RED, horns(BONE), sabre(LIME), sabre(LIME), pauldrons=MOSS), aura=dread(JADE)),
    "baiyimoshenqinwei": Kind(figure(hood(SNOW, RED, demon_head(BLACK, burning_eyes(RED), None)), SNOW, RED, "robe", BLACK, horns(GOLD, "crag"), sword(SNOW, GOLD, 66, 7), back=feather_wings(BLACK, RED), pauldrons=GOLD), aura=dread(SILVER)),
    "dixingmoshen": Kind(figure(demon_head(CINDER, burning_eyes(YELLOW), maw(ORANGE)), BLACK, GOLD, "plate", CINDER, (horns(BLACK, "crag"), crown(BLACK, ORANGE)), jagged_sword(BLACK, ORANGE), claw(CINDER, GOLD), back=earth_star(), cape=BLOOD, pauldrons=BLACK, spiked=True, jewel=ORANGE, girth=1.15), aura=FIERY),

    # The endless domain: three ranks, each as magic, physical and percentage damage
    "endless0": Kind(projection(SKY, 0, staff(pearl(SKY, 6.5), STEEL)), .98, glint(SKY)),
    "endless1": Kind(projection(ORANGE, 0, sword(ORANGE, BRONZE)), .98, glint(ORANGE)),
    "endless2": Kind(projection(GREEN, 0, scythe(LIME)), .98, glint(GREEN)),
    "endless3": Kind(projection(BLUE, 1, staff(gem(SKY, 8), BLACK, SILVER)), aura=runes(BLUE)),
    "endless4": Kind(projection(RED, 1, axe(ORANGE)), aura=runes(RED)),
    "endless5": Kind(projection(JADE, 1, scythe(LIME)), aura=runes(JADE)),
    "endless6": Kind(projection(SKY, 2, staff(pearl(SKY), BLACK, GOLD), witchfire(SKY, WHITE, 13)), aura=inferno(BLUE)),
    "endless7": Kind(projection(FLAME, 2, jagged_sword(IRON, FLAME), claw(BLACK, FLAME)), aura=inferno(RED)),
    "endless8": Kind(projection(LIME, 2, scythe(LIME), forehead(skull_charm(), 13)), aura=inferno(JADE)),

    # The weekday bosses and the world boss
    "weekday1": Kind(azure_dragon(), aura=heavens(TEAL)),
    "weekday2": Kind(white_tiger(), aura=heavens(SKY)),
    "weekday3": Kind(vermilion_bird(), aura=heavens(ORANGE)),
    "weekday4": Kind(black_tortoise(), aura=heavens(BLUE)),
    "weekday5": Kind(figure(hood(NAVY, GOLD, watcher_mask()), NAVY, GOLD, "robe", GOLD, temple_wings(GOLD), halberd(GOLD, SNOW), lantern(), back=blade_wings(GOLD), pauldrons=GOLD, jewel=SKY), aura=heavens(GOLD)),
    "worldBoss": Kind(mirror_eye(), aura=runes(MAGENTA)),

    # Adventurers and the holders of the tower's seats
    "hero": Kind(figure(face("#45467e", fierce_eyes(BLUE), smile, "swept"), SNOW, BLUE, hat=ponytail("#45467e", GOLD), main=sword(light(SKY), length=62, width=6), cape=NAVY, scarf=RED, pauldrons=GOLD), 1.1),
    "rival": Kind(figure(face(SILVER, fierce_eyes(RED)), BLOOD, GOLD, hat=headband(BLACK), off=sabre(ROSE), cape=BLACK, pauldrons=IRON), 1.1),
    "seat1": Kind(figure(face(LEATHER, bright_eyes(WOOD), smirk, "swept"), SNOW, STEEL, "robe", hat=topknot(LEATHER, SILVER), main=sword(hilt=STEEL))),
    "seat2": Kind(figure(face(NAVY, fierce_eyes(BLUE), frown, "swept"), BLUE, SNOW, "robe", hat=(ponytail(NAVY, SNOW), headband(SKY)), main=spear(tassel=SKY)), aura=glint(BLUE)),
    "seat3": Kind(figure(face(PLUM, fierce_eyes(VIOLET), style="parted", mask=PALE), PURPLE, PALE, "robe", hat=topknot(PLUM, SILVER), main=sabre(PALE), off=sabre(PALE)), aura=glint(VIOLET)),
    "seat4": Kind(figure(face(CINDER, fierce_eyes(ORANGE), smile), ORANGE, IVORY, "robe", hat=headband(GOLD), main=halberd(GOLD), guard=shield(ORANGE, cut="round"), pauldrons=BRONZE), aura=runes(ORANGE)),
    "seat5": Kind(figure(face(BLACK, fierce_eyes(RED), frown, "parted"), RED, GOLD, "robe", hat=(crest(RED), cap(GOLD, BLOOD, False)), main=sword(ROSE, length=68, width=8), cape=BLOOD, pauldrons=GOLD, spiked=True), aura=inferno(RED)),
    "seat6": Kind(figure(face(SNOW, fierce_eyes(GOLD), style="parted", beard=SNOW), GOLD, IVORY, "robe", hat=crown(GOLD, SKY), main=staff(pearl(SKY), GOLD, GOLD), off=witchfire(GOLD, WHITE, 13), back=blade_wings(IVORY), cape=RED, pauldrons=IVORY), aura=heavens(GOLD)),
}
