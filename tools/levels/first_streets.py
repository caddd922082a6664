"""The first ten streets of each region and the first bonus streets, written out by hand.

Every recipe names its distances outright so a level reads like its layout. They teach one thing at a
time; tools/levels/generator.py writes the streets that follow them.
"""

from layout import *  # noqa: F401,F403 - the recipes read best with the ids as bare names


# --- USA: the first streets teach hiding, then jumping, then one new thing per level ---------------
def usa():
    L = lambda n, total: Layout(n, total, (BIN, MAILBOX, NEWSSTAND))
    return [
        # Hiding tutorial: the first object is the cover the hint points at.
        L(1, 100).hide(15, BIN).coins(22, ROW5).coins(28, ROW5).coins(34)
        .hide(45, NEWSSTAND).coins(52).coins(57, ROW5).coins(63)
        .hide(75, MAILBOX, seconds=4).coins(82, ROW5).coins(88, ROW5).coins(94),
        # Jumping tutorial: the first object is the obstacle the hint points at.
        L(2, 110).jump(15, CONE).coins(21).jump(27, BOX).coins(33, ROW5).jump(40, CONE)
        .hide(52, BIN).coins(59).jump(65, HYDRANT).coins(71, ROW5).jump(78, BOX)
        .hide(90, MAILBOX).coins(97).coins(103),
        # A wake-up that comes to nothing; the first gift box.
        L(3, 125).coins(10, ROW5).jump(18, CONE).coins(24).hide(34, BIN)
        .coins(41, ROW5).jump(48, PAPERS).put(55, GIFT).coins(60)
        .feint(70, NEWSSTAND, wake=3).coins(77, ROW5).jump(84, HYDRANT).coins(90)
        .hide(100, MAILBOX, seconds=4).coins(107, ROW5).jump(114, BOX).coins(119),
        # The first rocket.
        L(4, 140).coins(10).jump(16, CONE).coins(22, ROW5).hide(32, BIN).jump(40, BOX)
        .rocket(50).coins(84).hide(92, NEWSSTAND).jump(100, HYDRANT).coins(106)
        .feint(116, MAILBOX, kind=FEINT_PEEK).jump(124, PAPERS).coins(130, ROW5),
        # Birds look like cover but fly off when the watcher looks at them.
        L(5, 150).coins(10, ROW5).jump(18, CONE).coins(24).hide(34, BIN).jump(42, BOX).coins(48)
        .bird_hide(63, NEWSSTAND).coins(70).jump(76, HYDRANT).coins(82, ROW5)
        .hide(94, MAILBOX, seconds=4).jump(102, PAPERS).coins(108).jump(114, BOX)
        .bird_hide(129, BIN).coins(136, ROW5).coins(143),
        # The first portal.
        L(6, 160).coins(10).jump(16, CONE).coins(22, ROW5).hide(33, BIN).jump(41, HYDRANT)
        .portal(50, 75).coins(79).hide(90, NEWSSTAND).jump(98, BOX).coins(104).jump(110, PAPERS)
        .feint(120, MAILBOX).coins(127, ROW5).jump(134, CONE).hide(145, BIN, wake=2).coins(152),
        # Slippery ground: first on an open stretch, then where sitting is tempting.
        L(7, 170).coins(10, ROW5).jump(18, CONE).coins(24).jump(30, BOX).hide(42, BIN).coins(50)
        .zone(58, SLIP).jump(66, HYDRANT).put(73, GIFT).coins(78, ROW5)
        .slip_hide(90, NEWSSTAND, MAILBOX).jump(104, PAPERS).coins(110).jump(116, CONE)
        .feint(126, BIN, wake=3).coins(133, ROW5).jump(140, BOX)
        .hide(152, MAILBOX, seconds=4).coins(159).coins(164),
        # Switches: sit on one and its cover drops.
        L(8, 180).coins(10).jump(16, CONE).coins(22, ROW5).switch_hide(34).jump(43, BOX).coins(49)
        .rocket(58).hide(98, BIN).jump(106, HYDRANT).coins(112).switch_hide(124)
        .jump(132, PAPERS).coins(138, ROW5).bird_hide(155, NEWSSTAND).coins(162).jump(168, CONE)
        .coins(173),
        # Traps drop cover as the cat passes; barrels roll in.
        L(9, 190).coins(10, ROW5).jump(18, CONE).coins(24).trap_hide(34).jump(42, BOX).coins(48)
        .rolling(58).coins(64).hide(75, BIN).jump(83, HYDRANT).jump(90, PAPERS)
        .trap_hide(102, wake=2).coins(109, ROW5).rolling(117)
        .feint(128, MAILBOX, kind=FEINT_PEEK).jump(136, CONE).coins(142)
        .switch_hide(153, seconds=4).jump(162, BOX).coins(168, ROW5).jump(176, HYDRANT).coins(182),
        # The watcher's sweep: once it starts it swings to the finish.
        L(10, 210).coins(10).jump(16, CONE).coins(22, ROW5).jump(30, BOX).hide(42, BIN)
        .jump(50, HYDRANT).coins(56).portal(64, 88).coins(92).bird_hide(108, NEWSSTAND)
        .rolling(120).coins(125).switch_hide(135).jump(144, PAPERS).coins(150).jump(156, CONE)
        .sweep(166, 3, (170, 176, 182, 188, 194, 200, 206)).coins(173).coins(185).coins(197),
    ]


# --- France: sliding ground, speed zones, the overlay and cars join in ----------------------------
def france():
    L = lambda n, total: Layout(n, total, (SIGNBOARD, POSTER, FLOWERCART))
    return [
        L(1, 150).coins(10, ROW5).jump(18, PLANTER).coins(24).jump(30, CONE).hide(42, POSTER)
        .coins(49, ROW5).jump(57, BAGUETTES).zone(66, FAST).coins(72).jump(82, BOX)
        .hide(94, FLOWERCART).jump(102, PLANTER).coins(108).feint(118, SIGNBOARD, wake=3)
        .jump(126, CONE).coins(132, ROW5).hide(143, POSTER, wake=2),
        L(2, 160).coins(10).jump(16, CONE).coins(22, ROW5).hide(33, SIGNBOARD).zone(41, SLOW)
        .coins(46).jump(56, PLANTER).coins(62).jump(68, BAGUETTES).bird_hide(84, POSTER)
        .coins(91, ROW5).jump(99, BOX).switch_hide(110).jump(118, CONE).coins(124).zone(132, SLIP)
        .hide(144, FLOWERCART, seconds=4).coins(151).coins(155),
        L(3, 170).coins(10, ROW5).jump(18, PLANTER).coins(24).hide(35, POSTER).zone(43, SLIDE)
        .coins(48).jump(58, CONE).rocket(66).coins(98).hide(108, FLOWERCART).jump(116, BAGUETTES)
        .rolling(126, BALL).feint(137, SIGNBOARD, kind=FEINT_PEEK).jump(145, BOX).coins(151)
        .trap_hide(161),
        L(4, 180).coins(10).jump(16, CONE).coins(22, ROW5).jump(30, PLANTER).hide(42, SIGNBOARD)
        .coins(49).put(56, GIFT).put(64, HINT_20).coins(66, ROW5).jump(74, BOX).coins(80)
        .hide(94, POSTER).jump(102, BAGUETTES).coins(108).zone(114, FAST).jump(126, CONE)
        .bird_hide(141, FLOWERCART).jump(150, PLANTER).coins(156).switch_hide(166).coins(173),
        L(5, 190).coins(10, ROW5).jump(18, CONE).coins(24).hide(35, POSTER).put(44, CAR).coins(44)
        .jump(54, PLANTER).coins(60).portal(68, 92).coins(96)
        .slip_hide(106, FLOWERCART, SIGNBOARD).jump(120, BAGUETTES).coins(126).rolling(134)
        .trap_hide(146).jump(154, BOX).coins(160).feint(170, POSTER).jump(178, CONE).coins(184),
        L(6, 200).coins(10).jump(16, PLANTER).coins(22, ROW5).jump(30, CONE).hide(42, POSTER)
        .zone(50, SLIDE).jump(60, BOX).switch_hide(71).jump(79, BAGUETTES).coins(85)
        .rolling(93, BALL).bird_hide(109, SIGNBOARD).zone(117, SLOW).jump(128, PLANTER)
        .hide(140, FLOWERCART, wake=2, seconds=4).jump(148, CONE).coins(154)
        .sweep(162, 3, (166, 172, 178, 184, 190, 196)).coins(169).coins(181).coins(193),
        L(7, 210).coins(10, ROW5).jump(18, CONE).coins(24).jump(30, BAGUETTES).hide(42, SIGNBOARD)
        .jump(50, PLANTER).coins(56).rocket(64).slip_hide(104, POSTER, FLOWERCART).rolling(120)
        .coins(125).jump(130, BOX).trap_hide(141, wake=2).put(150, CAR).coins(150).jump(160, CONE)
        .feint(171, POSTER, kind=FEINT_PEEK).jump(179, PLANTER).coins(185)
        .switch_hide(196, wake=2, seconds=4).coins(203),
        L(8, 220).coins(10).jump(16, CONE).coins(22, ROW5).jump(30, PLANTER).jump(36, BOX)
        .hide(48, FLOWERCART).coins(55).put(62, GIFT).put(70, HINT_20).coins(72, ROW5)
        .jump(80, BAGUETTES).coins(86).bird_hide(103, POSTER).zone(111, FAST).jump(124, CONE)
        .switch_hide(135, wake=2).rolling(146, BALL).coins(150).jump(157, PLANTER)
        .hide(168, SIGNBOARD, wake=2, seconds=4).zone(176, SLIDE).jump(186, BOX)
        .trap_hide(197, wake=2).coins(204).jump(211, CONE).coins(216),
        L(9, 235).coins(10, ROW5).jump(18, PLANTER).coins(24).jump(30, CONE).hide(42, POSTER)
        .jump(50, BAGUETTES).coins(56).portal(64, 90).coins(94).trap_hide(104, wake=2)
        .rolling(115).jump(122, BOX).coins(128).bird_hide(143, FLOWERCART, wake=2, ahead=7)
        .zone(151, SLOW).jump(162, PLANTER).switch_hide(173, wake=2).jump(181, CONE).coins(187)
        .sweep(195, 3, (199, 205, 211, 217, 223, 229)).coins(202).coins(214).coins(226),
        L(10, 250).coins(10).jump(16, CONE).coins(22, ROW5).jump(30, BAGUETTES).jump(36, PLANTER)
        .hide(48, SIGNBOARD).rocket(56).slip_hide(96, POSTER, FLOWERCART).rolling(112, BALL)
        .coins(116).jump(122, BOX).switch_hide(133, wake=2).put(142, CAR).coins(142)
        .jump(152, CONE).bird_hide(167, FLOWERCART, wake=2, ahead=7).jump(176, PLANTER).coins(182)
        .trap_hide(192, wake=2, seconds=4).put(200, HINT_TO_END).jump(204, BOX).coins(210)
        .sweep(216, 3, (220, 226, 232, 238, 244)).coins(223).coins(235),
    ]


# --- Japan: shorter warnings, every mechanism, a sweep at the end of most streets ---------------
def japan():
    L = lambda n, total: Layout(n, total, (VENDING, LANTERN, NOODLES))
    return [
        L(1, 180).coins(10, ROW5).jump(18, BONSAI).coins(24).jump(30, BUCKET).hide(42, VENDING)
        .jump(50, CONE).coins(56).rolling(64).bird_hide(80, NOODLES).jump(88, BOX).coins(94)
        .zone(102, SLIP).switch_hide(114).jump(122, BONSAI).coins(128, ROW5).jump(136, BUCKET)
        .feint(147, LANTERN).jump(155, CONE).coins(161).hide(171, VENDING, wake=2),
        L(2, 195).coins(10).jump(16, BUCKET).coins(22, ROW5).jump(30, BONSAI).trap_hide(41)
        .jump(49, CONE).coins(55).put(62, GIFT).zone(68, FAST).jump(80, BOX)
        .slip_hide(91, NOODLES, LANTERN, wake=2).rolling(106, BALL).coins(110).jump(117, BUCKET)
        .switch_hide(128, wake=2).jump(136, BONSAI).coins(142).put(149, CAR).coins(149)
        .bird_hide(165, VENDING, wake=2, ahead=7).jump(174, CONE).coins(180)
        .feint(189, LANTERN, kind=FEINT_PEEK),
        L(3, 210).coins(10, ROW5).jump(18, BONSAI).coins(24).jump(30, CONE).jump(36, BUCKET)
        .hide(48, LANTERN, wake=2).rocket(56).hide(96, VENDING, wake=2).zone(104, SLIDE)
        .jump(114, BOX).trap_hide(125, wake=2).rolling(136).coins(140).jump(147, BONSAI)
        .bird_hide(162, NOODLES, wake=2, seconds=4, ahead=7).jump(171, BUCKET).coins(177)
        .sweep(185, 3, (189, 195, 201, 207)).coins(192).coins(204),
        L(4, 225).coins(10).jump(16, CONE).coins(22, ROW5).jump(30, BONSAI).hide(42, NOODLES, wake=2)
        .jump(50, BUCKET).coins(56).portal(64, 90).coins(94).switch_hide(104, wake=2)
        .put(112, HINT_20).coins(114, ROW5).jump(122, BOX).coins(128)
        .bird_hide(145, VENDING, wake=2, ahead=7).rolling(156, BALL).coins(160).jump(167, BONSAI)
        .trap_hide(178, wake=2).jump(186, CONE).zone(192, SLOW).jump(203, BUCKET)
        .hide(214, LANTERN, wake=2, seconds=4).coins(220),
        L(5, 240).coins(10, ROW5).jump(18, BUCKET).coins(24).jump(30, CONE).jump(36, BONSAI)
        .trap_hide(47, wake=2).rolling(58).coins(63).jump(69, BOX)
        .bird_hide(84, VENDING, wake=2, ahead=7).zone(92, FAST).jump(104, BUCKET)
        .switch_hide(115, wake=2).put(124, CAR).coins(124).jump(134, BONSAI).coins(140)
        .slip_hide(151, NOODLES, LANTERN, wake=2).jump(163, CONE).jump(169, BOX).coins(175)
        .feint(185, VENDING).jump(193, BUCKET).coins(199)
        .sweep(207, 2, (210, 216, 222, 228, 234)).coins(213).coins(225),
        L(6, 255).coins(10).jump(16, BONSAI).coins(22, ROW5).jump(30, BUCKET).hide(42, LANTERN, wake=2)
        .jump(50, CONE).put(57, GIFT).coins(62).rocket(70).switch_hide(110, wake=2)
        .rolling(121, BALL).jump(128, BOX).coins(134)
        .bird_hide(149, NOODLES, wake=2, seconds=4, ahead=7).zone(157, SLIDE).jump(167, BONSAI)
        .trap_hide(178, wake=2).jump(186, BUCKET).coins(192).rolling(199)
        .feint(210, VENDING, kind=FEINT_PEEK).jump(218, CONE).coins(224)
        .slip_hide(234, LANTERN, VENDING, wake=2).jump(246, BOX).coins(251),
        L(7, 265).coins(10, ROW5).jump(18, CONE).coins(24).jump(30, BONSAI).jump(36, BUCKET)
        .trap_hide(47, wake=2).rolling(58).coins(63).jump(69, BOX).switch_hide(80, wake=2)
        .put(88, HINT_20).coins(90, ROW5).jump(98, CONE).coins(104)
        .bird_hide(121, VENDING, wake=2, ahead=7).zone(129, FAST).jump(141, BUCKET)
        .hide(152, NOODLES, wake=2, seconds=4).put(160, CAR).coins(160).jump(170, BONSAI)
        .rolling(179, BALL).trap_hide(190, wake=2).jump(198, BOX).coins(204).jump(211, CONE)
        .feint(222, LANTERN).jump(230, BUCKET).coins(236)
        .sweep(244, 2, (247, 253, 259)).coins(250),
        L(8, 280).coins(10).jump(16, BONSAI).coins(22, ROW5).jump(30, CONE).jump(36, BOX)
        .hide(48, VENDING, wake=2).jump(56, BUCKET).coins(62).portal(70, 96).coins(100)
        .trap_hide(110, wake=2).rolling(121).jump(128, BONSAI).coins(134)
        .bird_hide(149, LANTERN, wake=2, ahead=7).zone(157, SLOW).jump(168, CONE)
        .switch_hide(179, wake=2, seconds=4).jump(187, BUCKET).coins(193).rolling(200, BALL)
        .slip_hide(211, NOODLES, VENDING, wake=2).jump(223, BOX).coins(229)
        .feint(239, LANTERN, kind=FEINT_PEEK).jump(247, BONSAI).coins(253)
        .sweep(261, 2, (264, 270, 276)).coins(267),
        L(9, 290).coins(10, ROW5).jump(18, BUCKET).coins(24).jump(30, BONSAI).jump(36, CONE)
        .switch_hide(47, wake=2).rocket(56).hide(96, NOODLES, wake=2).rolling(107, BALL)
        .jump(114, BOX).coins(120).trap_hide(131, wake=2).put(139, HINT_20).coins(141, ROW5)
        .jump(149, BUCKET).coins(155).bird_hide(172, VENDING, wake=2, seconds=4, ahead=7)
        .jump(181, CONE).put(188, CAR).coins(188).jump(198, BONSAI)
        .slip_hide(209, LANTERN, NOODLES, wake=2).rolling(224).coins(229).jump(235, BOX)
        .feint(246, VENDING).jump(254, BUCKET).coins(260)
        .sweep(268, 2, (271, 277, 283)).coins(274).coins(286),
        L(10, 300).coins(10).jump(16, CONE).coins(22, ROW5).jump(30, BONSAI).jump(36, BUCKET)
        .hide(48, VENDING, wake=2).rolling(59).coins(64).jump(70, BOX)
        .bird_hide(86, NOODLES, wake=2, ahead=7).zone(94, FAST).jump(106, BONSAI)
        .switch_hide(117, wake=2).rolling(128, BALL).coins(133).jump(139, CONE)
        .trap_hide(150, wake=2, seconds=4).zone(158, SLIDE).jump(168, BUCKET)
        .slip_hide(179, LANTERN, VENDING, wake=2).put(191, CAR).coins(191).jump(201, BOX).coins(207)
        .feint(217, NOODLES, kind=FEINT_PEEK).jump(225, BONSAI).jump(231, CONE).coins(237)
        .put(245, HINT_TO_END).bird_hide(257, LANTERN, wake=2, ahead=7).jump(265, BUCKET)
        .sweep(273, 2, (276, 282, 288, 294)).coins(279).coins(291),
    ]


# --- Bonus streets behind a portal: nothing to dodge, a coin bonanza to a beat, and a tailwind -------
# A verse of bars, a tailwind with its row of coins for the chorus, the verse again.
def bonus():
    return [
        Layout(1, 82).bars(6, RUN_RUN_HOP, 3).zone(43, FAST).coins(47, ROW5)
        .bars(52, RUN_RUN_HOP, 2).coins(76, ROW5),
        Layout(2, 92).zone(6, FAST).bars(10, LOW_HIGH, 2).bars(34, RUN_RUN_HOP, 2)
        .zone(59, FAST).coins(63, ROW5).bars(68, LOW_HIGH, 2),
        Layout(3, 100).bars(6, HOP_HOP_RUN, 2).bars(30, RUN_HIGH_LOW, 2).zone(55, FAST)
        .coins(59, ROW5).bars(64, HOP_HOP_RUN, 2).coins(89, ROW5).coins(93, ROW3),
    ]
