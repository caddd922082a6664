"""Streets made up from a seed: every level after the first ten of a region, and the later bonus streets.

A street is a run of short pieces (coins, an obstacle, a scan with the cover that answers it, a speed
zone, a rocket ride, a portal...) laid one after another, each at the first place the pacing rules of
assets/README.md allow. Which piece comes next is drawn from weights that move with the level's
difficulty, from 0 (the region's first generated level) to 1 (its last):

- hazards come closer together, rolling obstacles and speed zones more often;
- the watcher wakes more often, warns for less time (2 s rather than 3) and scans for longer;
- the pieces that need the player to think (birds, slippery cover, switches, traps) appear as the
  difficulty passes their threshold, and a sweep to the finish ends more and more of the streets, over
  a longer stretch;
- coins fill the gaps; a gift box, a rocket and a portal turn up now and then.

Each level draws from its own stream, seeded with the generator's seed, the region and the level, so
changing one level's recipe or the number of levels leaves the others as they were.
"""

import math
import random

from layout import *  # noqa: F401,F403

RUN_SPEED = 5.0         # units per second
JUMP_GAP = 6.0          # least distance between two obstacles where they meet the cat
ROLL_LEAD = 2.0         # a rolling obstacle meets the cat this much before its place
ROLL_CLEAR = 9.5        # no cover this far before a rolling obstacle: it would roll into a hiding cat
NEXT_SCAN_GAP = 5.0     # units past where one scan could catch the cat before the next may wake
RIDE_LENGTH = 30.0
SWEEP_STEP = 6.0        # cover every this many units while the watcher sweeps
FIRST_PIECE = 10.0      # the street is clear this far from the start
EXIT_CLEAR = 6.0        # nothing to jump and no scan this far past an exit portal

REGIONS = {
    USA: {"jumps": (CONE, BOX, HYDRANT, PAPERS), "covers": (BIN, NEWSSTAND, MAILBOX), "cars": False,
          "hints": False, "start": 0.0, "length": (200, 330)},
    FRANCE: {"jumps": (PLANTER, BAGUETTES, CONE, BOX), "covers": (POSTER, FLOWERCART, SIGNBOARD),
             "cars": True, "hints": True, "start": 0.25, "length": (240, 340)},
    JAPAN: {"jumps": (BONSAI, BUCKET, CONE, BOX), "covers": (VENDING, NOODLES, LANTERN), "cars": True,
            "hints": True, "start": 0.4, "length": (280, 360)},
}


def up(distance):
    """Rounded up to the half unit: the files read better, and a rule met stays met."""
    return math.ceil(distance * 2 - 1e-9) / 2


class Draw:
    """Random choices from one level's own stream."""

    def __init__(self, *key):
        self.stream = random.Random("-".join(str(k) for k in key))

    def chance(self, p):
        return self.stream.random() < p

    def pick(self, items):
        return items[min(int(self.stream.random() * len(items)), len(items) - 1)]

    def between(self, low, high):
        return low + (high - low) * self.stream.random()

    def weighted(self, weights):
        total = sum(w for _, w in weights)
        x = self.stream.random() * total
        for item, w in weights:
            x -= w
            if x < 0:
                return item
        return weights[-1][0]


class Street:
    """One street being laid out, with what the pacing rules need to remember."""

    def __init__(self, region, level, difficulty, draw):
        self.pieces = REGIONS[region]
        self.layout = Layout(level, 0, self.pieces["covers"])
        self.difficulty = difficulty
        self.draw = draw
        self.at = FIRST_PIECE        # where the next piece may start
        self.last_jump = -JUMP_GAP   # where the last obstacle meets the cat
        self.last_cover = -100.0
        self.next_trigger = 15.0     # the first distance the watcher may wake at
        self.last_scan = 0.0
        self.rockets = self.portals = self.gifts = self.hints = 0

    # --- the pacing the rules ask for ------------------------------------------------------------
    def gap(self):
        """Open street before an obstacle: less of it as the levels go on."""
        return self.draw.between(1.0, 4.0) * (1.2 - self.difficulty)

    def jump_place(self, earliest):
        return up(max(earliest, self.last_jump + JUMP_GAP))

    def wake(self):
        return 2 if self.draw.chance(0.15 + 0.7 * self.difficulty) else 3

    def seconds(self):
        return min(6, 3 + int(self.draw.between(0, 1 + 2.5 * self.difficulty)))

    def scanned(self, trigger, wake):
        self.next_trigger = up(trigger + RUN_SPEED * wake + NEXT_SCAN_GAP + self.draw.between(0, 8) * (1 - self.difficulty))
        self.last_scan = trigger

    # --- pieces --------------------------------------------------------------------------------
    def coins(self):
        self.at = up(self.at)
        self.layout.coins(self.at, self.draw.pick((ROW3, ROW5, ROW5, HIGH)))
        self.at += 6

    def jump(self):
        where = self.jump_place(self.at + self.gap())
        self.layout.jump(where, self.draw.pick(self.pieces["jumps"]))
        self.last_jump = where
        self.at = where + 3
        if self.draw.chance(0.5):
            self.layout.coins(self.at + 1)
            self.at += 4

    def rolling(self):
        where = up(max(self.jump_place(self.at + ROLL_LEAD + 2) + ROLL_LEAD, self.last_cover + ROLL_CLEAR))
        self.layout.rolling(where, self.draw.pick((BARREL, BALL)))
        self.last_jump = where - ROLL_LEAD
        self.at = where + 2

    def hide(self):
        """A scan and the cover that answers it, in one of the forms the difficulty allows."""
        d = self.difficulty
        forms = [("plain", 3.0), ("feint", 0.8), ("bird", 1.5 * d), ("slip", 1.5 * d),
                 ("switch", 1.2 * (d > 0.1)), ("trap", 1.2 * (d > 0.15))]
        form = self.draw.weighted([f for f in forms if f[1] > 0])
        wake, seconds = self.wake(), self.seconds()
        ahead = 8 if form == "bird" else 4
        cover_at = up(max(self.at + ahead, self.next_trigger + ahead, self.last_jump + 4))
        if form == "bird" and cover_at - 5 < self.last_jump + 2:
            cover_at = self.last_jump + 7
        cover = self.draw.pick(self.pieces["covers"])
        L = self.layout
        if form == "plain":
            L.hide(cover_at, cover, wake, seconds)
        elif form == "feint":
            L.feint(cover_at, cover, wake, self.draw.pick((FEINT_HIDE, FEINT_PEEK)))
        elif form == "bird":
            L.bird_hide(cover_at, cover, wake, seconds, ahead)
        elif form == "slip":
            L.slip_hide(cover_at, cover, self.draw.pick(self.pieces["covers"]), wake, seconds)
        elif form == "switch":
            L.switch_hide(cover_at, wake, seconds)
        else:
            L.trap_hide(cover_at, wake, seconds)
        self.scanned(cover_at - ahead, wake)
        self.last_cover = cover_at + (4 if form == "slip" else 0)
        self.at = self.last_cover + 4

    def zone(self):
        self.at = up(self.at)
        d = self.difficulty
        kind = self.draw.weighted([(FAST, 1 + 2 * d), (SLOW, 1.0), (SLIP, 1.0), (SLIDE, 0.5 + d)])
        self.layout.zone(self.at, kind)
        self.at += 8

    def rocket(self):
        where = up(max(self.at, self.last_jump + 2))
        # No scan may wake during the ride, and none may be under way when it starts.
        if where < self.last_scan + 12:
            where = up(self.last_scan + 12)
        self.layout.rocket(where)
        self.rockets += 1
        self.next_trigger = max(self.next_trigger, where + RIDE_LENGTH + 2)
        self.at = where + RIDE_LENGTH + 6  # the cat gets off and finds its feet

    def portal(self):
        entry = self.jump_place(self.at + 2)
        leave = entry + 24
        self.layout.portal(entry, leave)
        self.portals += 1
        # The screen fades in from black past the exit: open street until the player sees it.
        clear = leave + EXIT_CLEAR + 0.5
        self.last_jump = clear - JUMP_GAP
        self.next_trigger = max(self.next_trigger, clear)
        self.at = clear

    def gift(self):
        self.at = up(self.at)
        self.layout.put(self.at, GIFT)
        self.gifts += 1
        self.at += 5

    def car(self):
        self.at = up(self.at)
        self.layout.put(self.at, CAR).coins(self.at)
        self.at += 9

    def hint(self):
        self.at = up(self.at)
        self.layout.put(self.at, HINT_20)
        self.hints += 1
        self.layout.coins(self.at + 2, ROW5)
        self.at += 8

    def sweep(self, length):
        trigger = up(max(self.at, self.next_trigger))
        steps = max(2, int(length / SWEEP_STEP))
        covers = [trigger + 4 + SWEEP_STEP * i for i in range(steps)]
        self.layout.sweep(trigger, self.wake(), covers)
        for c in covers[:-1]:
            if self.draw.chance(0.6):
                self.layout.coins(c + 3)
        self.at = covers[-1] + 4

    # --- the street ------------------------------------------------------------------------------
    def next_piece(self):
        d = self.difficulty
        scan_due = self.at >= self.next_trigger - 4 and self.at - self.last_scan > 30 - 12 * d
        choices = [
            ("coins", 1.5 - d),
            ("jump", 2.5 + d),
            ("rolling", 1.2 * d if d > 0.1 else 0),
            ("hide", 6.0 if scan_due else (1.0 + d if self.at >= self.next_trigger - 4 else 0)),
            ("zone", 0.4 + 0.6 * d),
            ("rocket", 0.25 if self.rockets == 0 else 0),
            ("portal", 0.25 if self.portals == 0 else 0),
            ("gift", 0.15 if self.gifts == 0 else 0),
            ("car", 0.3 if self.pieces["cars"] else 0),
            ("hint", 0.2 if self.pieces["hints"] and self.hints == 0 else 0),
        ]
        getattr(self, self.draw.weighted([c for c in choices if c[1] > 0]))()


def street(region, level, difficulty, seed):
    """Level `level` of `region` at `difficulty` (0 to 1)."""
    draw = Draw(seed, region, level)
    s = Street(region, level, difficulty, draw)
    low, high = REGIONS[region]["length"]
    length = low + (high - low) * difficulty + draw.between(-10, 10)
    sweeping = draw.chance(0.3 + 0.6 * difficulty)
    swept = 18 + 30 * difficulty if sweeping else 0
    while s.at < length - swept - 6:
        s.next_piece()
    if sweeping:
        s.sweep(swept)
    else:
        if s.at - s.last_scan > 20:
            s.hide()
        s.coins()
    s.layout.total = int(s.at + 4)
    return s.layout


def streets(region, first, last, seed):
    """Levels `first` to `last` of `region`, harder level by level."""
    start = REGIONS[region]["start"]
    span = max(1, last - first)
    return [street(region, n, start + (1 - start) * (n - first) / span, seed) for n in range(first, last + 1)]


def bonus_streets(first, last, seed):
    """Bonus streets behind a portal: nothing to dodge, coins to a beat. Each street draws two
    motifs, a verse and a bridge, and plays verse, verse, bridge, then a tailwind with its row of
    coins, over and over until it is 80 to 120 units long (16 to 24 s of running), the later
    streets the longer."""
    result = []
    for n in range(first, last + 1):
        draw = Draw(seed, "bonus", n)
        verse = draw.pick(MOTIFS)
        bridge = draw.pick([m for m in MOTIFS if m is not verse])
        layout = Layout(n, 0)
        length = 78 + 28 * (n - first) / max(1, last - first) + draw.between(-2, 2)
        at, beat = 6.0, 0
        while at < length:
            motif = (verse, verse, bridge, None)[beat % 4]
            beat += 1
            if motif is None:
                layout.zone(at, FAST)
                at += 7
            else:
                layout.bars(at, motif, 1)
                at += BAR
        layout.total = int(at + 3)
        result.append(layout)
    return result
