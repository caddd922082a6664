"""The pieces a street is made of: object ids, scan kinds and the Layout builder.

The object ids are the ones listed in assets/README.md. Every helper of Layout pairs what always goes
together: an obstacle with the coin arc over it, a piece of cover with the scan it answers, a rocket
with the coins of its ride.
"""

# --- object ids (assets/README.md) -------------------------------------------------------------
FINISH, GIFT, PORTAL_IN, PORTAL_OUT = 0, 1, 3, 4
COIN, ROW3, ROW5, ARC, HIGH = 10, 11, 12, 13, 14
ROCKET = 20
CONE, BOX, HYDRANT, PAPERS, PLANTER, BAGUETTES, BONSAI, BUCKET = 100, 101, 102, 103, 110, 111, 120, 121
BARREL, BALL = 150, 151
BIN, NEWSSTAND, MAILBOX = 200, 201, 202
POSTER, FLOWERCART, SIGNBOARD = 220, 221, 222
VENDING, NOODLES, LANTERN = 240, 241, 242
SLIP, SLIDE, SLOW, FAST, SWITCH, TRAP, BIRD, CAR = 300, 301, 310, 311, 320, 330, 340, 350
HINT_20, HINT_TO_END = 404, 405

# Bonus streets: one bar of their rhythm is 12 units (2.4 s at the cat's 5 units a second); a motif
# names the coin groups of one bar by their beat. A row of five is 2.8 units long, so rows 3.5 apart
# read as one line with a breath between them; a high row or an arc asks for a jump.
BAR = 12
RUN_RUN_HOP = ((0, ROW5), (3.5, ROW5), (8, ARC))
LOW_HIGH = ((0, ROW3), (3, HIGH), (6, ROW3), (9, HIGH))
HOP_HOP_RUN = ((0, ARC), (4, ARC), (8, ROW5))
RUN_HIGH_LOW = ((0, ROW5), (4.5, HIGH), (8, ROW3))
STEPS = ((0, ROW3), (2.5, ROW3), (5, HIGH), (8, ARC))
MOTIFS = (RUN_RUN_HOP, LOW_HIGH, HOP_HOP_RUN, RUN_HIGH_LOW, STEPS)

# Scan kinds: the last number of a scan string.
FEINT_HIDE, FEINT_PEEK, SWEEP = 0, -2, -1

USA, FRANCE, JAPAN = 0, 1, 2


def number(value):
    """A distance as a reader would write it: 12 rather than 12.0."""
    return str(int(value)) if float(value).is_integer() else str(value)


class Layout:
    def __init__(self, level, total, covers=()):
        self.level = level
        self.total = total
        self.covers = covers
        self.placed = []
        self.scans = []

    def put(self, distance, object_id):
        self.placed.append((distance, object_id))
        return self

    def scan(self, trigger, wake, kind):
        """Wakes at `trigger`, sets up `wake` - 1 seconds later; `kind` > 0 scans that many seconds."""
        self.scans.append((trigger, wake, kind))
        return self

    def coins(self, distance, group=ROW3):
        return self.put(distance, group)

    def jump(self, distance, obstacle):
        return self.put(distance, obstacle).put(distance, ARC)

    def rolling(self, distance, obstacle=BARREL):
        return self.put(distance, obstacle)

    def hide(self, cover_at, cover, wake=3, seconds=3, ahead=4):
        return self.put(cover_at, cover).scan(cover_at - ahead, wake, seconds)

    def feint(self, cover_at, cover, wake=2, kind=FEINT_HIDE):
        """A wake-up that ends without a scan; the cover is there all the same."""
        return self.put(cover_at, cover).scan(cover_at - 4, wake, kind)

    def bird_hide(self, cover_at, cover, wake=3, seconds=3, ahead=8):
        """A bird that looks like cover, then the real cover."""
        return self.put(cover_at - 5, BIRD).hide(cover_at, cover, wake, seconds, ahead)

    def slip_hide(self, cover_at, cover, second, wake=3, seconds=3):
        """Sitting just past the first cover slides the cat back; the second cover is dry."""
        return self.hide(cover_at, cover, wake, seconds).put(cover_at + 1, SLIP).put(cover_at + 4, second)

    def switch_hide(self, switch_at, wake=3, seconds=3):
        return self.put(switch_at, SWITCH).scan(switch_at - 4, wake, seconds)

    def trap_hide(self, trap_at, wake=3, seconds=3):
        return self.put(trap_at, TRAP).scan(trap_at - 4, wake, seconds)

    def zone(self, distance, zone):
        return self.put(distance, zone).coins(distance, ROW5 if zone == FAST else ROW3)

    def bars(self, start, motif, count, bar=BAR):
        """`count` bars of a bonus street's rhythm from `start`: each bar plays the coin groups of
        `motif` at their beats (offsets in units into the bar)."""
        for i in range(count):
            for offset, group in motif:
                self.coins(start + i * bar + offset, group)
        return self

    def rocket(self, distance):
        """The ride lasts at most 30 units; its coins fill them."""
        self.put(distance, ROCKET)
        for offset, group in ((4, ROW5), (10, ROW5), (16, ROW5), (22, HIGH), (26, ROW3)):
            self.coins(distance + offset, group)
        return self

    def portal(self, entry, exit_at):
        """The stretch in between is what a cat that jumps over the portal runs instead."""
        self.put(entry, PORTAL_IN)
        offset = 4
        while entry + offset + 3 < exit_at:
            self.coins(entry + offset, ROW5 if entry + offset + 6 < exit_at else ROW3)
            offset += 6
        return self.put(exit_at, PORTAL_OUT)

    def sweep(self, trigger, wake, cover_at):
        """The watcher sweeps to the end of the level; cover follows every few units."""
        self.scan(trigger, wake, SWEEP)
        for i, distance in enumerate(cover_at):
            self.put(distance, self.covers[i % len(self.covers)])
        return self

    def as_json(self, region):
        self.put(self.total, FINISH)
        placed = sorted(self.placed, key=lambda p: p[0])  # stable: equal distances keep their order
        return {
            "level": self.level,
            "map": region,
            "totalDistance": self.total,
            "object": [f"{number(d)}_{i}" for d, i in placed],
            "enermyDataString": [f"{number(t)}_{number(w)}_{number(k)}" for t, w, k in self.scans],
        }


def bonus_json(layout):
    """A bonus street ends at the exit portal the game puts at its end: no finish line, no watcher."""
    placed = sorted(layout.placed, key=lambda p: p[0])
    return {
        "level": layout.level,
        "totalDistance": layout.total,
        "object": [f"{number(d)}_{i}" for d, i in placed],
    }


