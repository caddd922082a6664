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


# Gold for a win: 10 more for each of a region's first ten levels, 2 more for each one after, and
# each region starts a little richer than the last one ended.
FIRST_REWARD = 100
REWARD_STEP, LATER_REWARD_STEP = 10, 2


def gold(start, level):
    return start + REWARD_STEP * min(level - 1, 9) + LATER_REWARD_STEP * max(0, level - 10)


def win_rewards(regions):
    # Region by region, levels ascending: a region's last entry, which pays any level without an
    # entry of its own, is then its best-paying one.
    rewards, start = [], FIRST_REWARD
    for region, layouts in regions:
        ordered = sorted(layouts, key=lambda l: l.level)
        rewards += [{"level": l.level, "gold": gold(start, l.level), "map": region} for l in ordered]
        start = rewards[-1]["gold"] + REWARD_STEP
    return rewards


def write_levels(path, records):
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
    path.write_text("[\n" + ",\n".join(blocks) + "\n]\n", encoding="utf-8")


def write_rows(path, records):
    path.write_text("[\n" + ",\n".join("  " + json.dumps(r) for r in records) + "\n]\n", encoding="utf-8")


def region_streets(region, hand_made, seed):
    first = len(hand_made) + 1
    return hand_made + streets(region, first, LEVEL_COUNT[region], seed)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[1])
    parser.add_argument("--seed", type=int, default=SEED, help="seed of the generated streets")
    seed = parser.parse_args().seed
    regions = [(USA, region_streets(USA, usa(), seed)), (FRANCE, region_streets(FRANCE, france(), seed)),
               (JAPAN, region_streets(JAPAN, japan(), seed))]
    files = {USA: "UsaLevelData.json", FRANCE: "FranceLevelData.json", JAPAN: "JapanLevelData.json"}
    DATA.mkdir(parents=True, exist_ok=True)
    rewards = win_rewards(regions)
    for region, layouts in regions:
        write_levels(DATA / files[region], [layout.as_json(region) for layout in layouts])
    bonus_levels = bonus()
    bonus_levels += bonus_streets(len(bonus_levels) + 1, BONUS_COUNT, seed)
    write_levels(DATA / "BonusLv.json", [bonus_json(layout) for layout in bonus_levels])
    write_rows(DATA / "WinRewardData.json", rewards)


if __name__ == "__main__":
    main()
