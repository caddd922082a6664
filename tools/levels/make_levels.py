#!/usr/bin/env python3
"""Writes the street layouts and their win rewards into assets/Data.

    python3 tools/levels/make_levels.py [--seed N]

Rewrites UsaLevelData.json, FranceLevelData.json, JapanLevelData.json, BonusLv.json and
WinRewardData.json. The first ten streets of each region (and the first bonus streets) are written out
by hand in first_streets.py; generator.py makes up the rest from the seed. The output depends on
nothing but these files and the seed, so running it twice gives the same bytes; commit the JSON together
with any change here.

Distances are paced for a cat that runs about 5 units a second and clears about 3 units with one
jump (assets/README.md lists the rules they keep). The watcher wakes 4 units before the cover that
answers its scan (7 to 8 when a bird sits in the way), so the player sees the cover coming and sits
just past it. tests/game/data/ShippedContentTest.cpp checks the output against those rules, and
`tiptoe --check-levels all` plays every street with a bot to show that each one can be won.
"""

import argparse
import json
import sys
from pathlib import Path

from first_streets import bonus, france, japan, usa
from generator import bonus_streets, streets
from layout import FRANCE, JAPAN, USA, bonus_json

DATA = Path(__file__).resolve().parents[2] / "assets" / "Data"

# The seed the shipped streets were made with.
SEED = 2026
# How many streets each region ships: France opens after the hundredth USA level.
LEVEL_COUNT = {USA: 100, FRANCE: 60, JAPAN: 60}
BONUS_COUNT = 8


# Gold for a win: one more for each of a region's first ten levels, one more every five levels
# after, and each region starts a little richer than the last one ended. The street's coins and
# the events pay the rest of a day (README, the economy's targets).
FIRST_REWARD = 10
REWARD_STEP, LATER_LEVELS_A_STEP = 1, 5


def gold(start, level):
    return start + REWARD_STEP * (min(level - 1, 9) + max(0, level - 10) // LATER_LEVELS_A_STEP)


def win_rewards(regions):
    # Region by region, levels ascending: a region's last entry, which pays any level without an
    # entry of its own, is then its best-paying one.
    rewards, start = [], FIRST_REWARD
    for region, layouts in regions:
        ordered = sorted(layouts, key=lambda l: l.level)
        rewards += [{"level": l.level, "gold": gold(start, l.level), "map": region} for l in ordered]
        start = rewards[-1]["gold"] + REWARD_STEP
    return rewards


def levels_text(records):
    """One level per block, its placements a few to a line, so a layout can be read in the file."""
    blocks = []
    for record in records:
        lines = ["  {"]
        for key, value in record.items():
            if isinstance(value, list):
                items = [json.dumps(v) for v in value]
                rows = [", ".join(items[i:i + 8]) for i in range(0, len(items), 8)]
                body = ",\n      ".join(rows)
                lines.append(f'    "{key}": [\n      {body}\n    ],' if items else f'    "{key}": [],')
            else:
                lines.append(f'    "{key}": {json.dumps(value)},')
        lines[-1] = lines[-1].rstrip(",")
        lines.append("  }")
        blocks.append("\n".join(lines))
    return "[\n" + ",\n".join(blocks) + "\n]\n"


def rows_text(records):
    return "[\n" + ",\n".join("  " + json.dumps(r) for r in records) + "\n]\n"


def region_streets(region, hand_made, seed):
    first = len(hand_made) + 1
    return hand_made + streets(region, first, LEVEL_COUNT[region], seed)


def data_files(seed):
    """Every file this writes, by name, with its text."""
    regions = [(USA, region_streets(USA, usa(), seed)), (FRANCE, region_streets(FRANCE, france(), seed)),
               (JAPAN, region_streets(JAPAN, japan(), seed))]
    names = {USA: "UsaLevelData.json", FRANCE: "FranceLevelData.json", JAPAN: "JapanLevelData.json"}
    files = {names[region]: levels_text([layout.as_json(region) for layout in layouts])
             for region, layouts in regions}
    bonus_levels = bonus()
    bonus_levels += bonus_streets(len(bonus_levels) + 1, BONUS_COUNT, seed)
    files["BonusLv.json"] = levels_text([bonus_json(layout) for layout in bonus_levels])
    files["WinRewardData.json"] = rows_text(win_rewards(regions))
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[1])
    parser.add_argument("--seed", type=int, default=SEED, help="seed of the generated streets")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when the files in assets/Data differ from what would be written")
    args = parser.parse_args()
    files = data_files(args.seed)
    if args.check:
        stale = [name for name, text in files.items()
                 if not (DATA / name).exists() or (DATA / name).read_text(encoding="utf-8") != text]
        for name in stale:
            print(f"assets/Data/{name} is not what tools/levels/make_levels.py --seed {args.seed} writes")
        sys.exit(1 if stale else 0)
    DATA.mkdir(parents=True, exist_ok=True)
    for name, text in files.items():
        (DATA / name).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
