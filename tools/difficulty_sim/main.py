"""tools/difficulty: how a player who presses late fares on every level.

Each reaction time is one `tiptoe --check-levels all --reaction MS --jitter MS --seed N` over every
core, for each seed; its lines give, per level, whether the bot won and the narrowest window of
the actions it met. The rows go to difficulty.csv, the curves to difficulty.png (win rate against
level number per region, one line per reaction time; the windows per kind of object) and the
figures the level curve is held to to summary.md.
"""

import argparse
import csv
import os
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
REGIONS = ("USA", "FRANCE", "JAPAN")
LINE = re.compile(r"^(USA|FRANCE|JAPAN) (\d+) (passed|failed): (.*?)"
                  r"(?:, narrowest window (\d+) ms \((\w+)\)(?:; (.*) ms)?)?$")
KINDS = ("jump", "cover", "switch", "trap")
COLUMNS = (["region", "level", "reaction_ms", "jitter_ms", "seed", "won", "window_ms", "window_kind"]
           + [f"{kind}_window_ms" for kind in KINDS] + ["how"])
# What the curve is held to: a player this late wins this share of these levels.
LATE_MS = 100
FIRST_LEVELS, FIRST_SHARE, REGION_SHARE = 20, 0.95, 0.85
NEIGHBOURS, DIP = 10, 0.15
NARROWEST_MS = 250


def parse_arguments(argv):
    parser = argparse.ArgumentParser(prog="tools/difficulty", description=__doc__.splitlines()[0])
    parser.add_argument("--reactions", default="0,50,100,150", help="reaction times, ms (default 0,50,100,150)")
    parser.add_argument("--jitter", type=int, default=0,
                        help="the most a press comes later still, ms (default 0: each curve is a player that late)")
    parser.add_argument("--seeds", default="1,2,3", help="seeds of the draws, comma-separated (default 1,2,3)")
    parser.add_argument("--levels", default="all", help="what --check-levels plays (default all)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="levels played at once")
    parser.add_argument("--out", default=str(ROOT / "build" / "difficulty"), help="output folder")
    parser.add_argument("--game", default=str(ROOT / "build" / "default" / "app" / "tiptoe"), help="the game binary")
    args = parser.parse_args(argv)
    try:
        args.reactions = [int(r) for r in args.reactions.split(",")]
        args.seeds = [int(s) for s in args.seeds.split(",")]
    except ValueError:
        parser.error("--reactions and --seeds are numbers, comma-separated")
    return args


def play(args, reaction, seed):
    command = [args.game, "--headless", "--mute", "--check-levels", args.levels, "--jobs", str(args.jobs),
               "--reaction", str(reaction), "--jitter", str(args.jitter), "--seed", str(seed)]
    done = subprocess.run(command, capture_output=True, text=True, env={**os.environ, "TZ": "UTC"})
    rows = []
    for line in done.stdout.splitlines():
        match = LINE.match(line)
        if not match:
            continue
        region, level, outcome, how, window, kind, kinds = match.groups()
        each = dict(part.split(" ") for part in kinds.split(", ")) if kinds else {}
        rows.append({"region": region, "level": int(level), "reaction_ms": reaction, "jitter_ms": args.jitter,
                     "seed": seed, "won": int(outcome == "passed"), "window_ms": int(window) if window else "",
                     "window_kind": kind or "", "how": how,
                     **{f"{k}_window_ms": int(each[k]) if k in each else "" for k in KINDS}})
    if not rows:
        sys.exit(f"difficulty: {' '.join(command)} reported no levels: {done.stderr.strip().splitlines()[-1:]}")
    return rows


def win_rates(rows, reaction):
    """(region, level) to the share of seeds won at `reaction`."""
    wins, plays = {}, {}
    for row in rows:
        if row["reaction_ms"] != reaction:
            continue
        key = (row["region"], row["level"])
        wins[key] = wins.get(key, 0) + row["won"]
        plays[key] = plays.get(key, 0) + 1
    return {key: wins[key] / plays[key] for key in plays}


def held_to(rows, reactions):
    """The figures of the level curve, as (what, found, met) lines."""
    late = min(reactions, key=lambda r: abs(r - LATE_MS))
    rates = win_rates(rows, late)
    lines = []
    first = [rate for (region, level), rate in rates.items() if region == "USA" and level <= FIRST_LEVELS]
    if first:
        share = sum(first) / len(first)
        lines.append((f"{late} ms late, USA 1-{FIRST_LEVELS} won", f"{share:.0%}", share >= FIRST_SHARE))
    for region in REGIONS:
        mine = sorted((level, rate) for (r, level), rate in rates.items() if r == region)
        if not mine:
            continue
        share = sum(rate for _, rate in mine) / len(mine)
        lines.append((f"{late} ms late, {region} won", f"{share:.0%}", share >= REGION_SHARE))
        dips = []
        for i, (level, rate) in enumerate(mine):
            around = [r for _, r in mine[max(0, i - NEIGHBOURS // 2):i] + mine[i + 1:i + 1 + NEIGHBOURS // 2]]
            if around and rate < sum(around) / len(around) - DIP:
                dips.append(level)
        lines.append((f"{region} levels {DIP:.0%} below their neighbours", ", ".join(map(str, dips)) or "none",
                      not dips))
    narrow = {}
    for row in rows:
        for kind in ("switch", "trap"):
            if row[f"{kind}_window_ms"] != "":
                narrow[kind] = min(narrow.get(kind, 10**6), row[f"{kind}_window_ms"])
    for kind, ms in sorted(narrow.items()):
        lines.append((f"narrowest {kind} window", f"{ms} ms", ms >= NARROWEST_MS))
    return lines


def draw(rows, reactions, path):
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    figure, panes = plt.subplots(1, len(REGIONS) + 1, figsize=(20, 4.5), dpi=100)
    for axes, region in zip(panes, REGIONS):
        for reaction in reactions:
            rates = sorted((level, rate) for (r, level), rate in win_rates(rows, reaction).items() if r == region)
            axes.plot([l for l, _ in rates], [100 * r for _, r in rates], marker=".", linewidth=1,
                      label=f"{reaction} ms late")
        axes.set_title(f"{region}: levels won")
        axes.set_xlabel("level")
        axes.set_ylabel("% of seeds won")
        axes.set_ylim(-5, 105)
        axes.grid(alpha=0.3)
        axes.legend(fontsize=8)
    # Each level's narrowest window of each kind, from the runs on time.
    first = reactions[0]
    kinds = [k for k in KINDS if any(row[f"{k}_window_ms"] != "" for row in rows)]
    windows = [[row[f"{k}_window_ms"] for row in rows if row[f"{k}_window_ms"] != "" and row["reaction_ms"] == first]
               for k in kinds]
    panes[-1].boxplot(windows, labels=kinds)
    panes[-1].axhline(NARROWEST_MS, color="red", linewidth=0.8, linestyle="--")
    panes[-1].set_title("each level's narrowest window, by kind")
    panes[-1].set_ylabel("ms")
    panes[-1].grid(alpha=0.3)
    figure.tight_layout()
    figure.savefig(path)
    plt.close(figure)


def main(argv):
    args = parse_arguments(argv)
    if not Path(args.game).is_file():
        sys.exit(f"difficulty: no game binary at {args.game} (build it first, or use --game)")
    out = Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    rows = [row for reaction in args.reactions for seed in args.seeds for row in play(args, reaction, seed)]
    with (out / "difficulty.csv").open("w", newline="") as file:
        writer = csv.DictWriter(file, fieldnames=COLUMNS, lineterminator="\n")
        writer.writeheader()
        writer.writerows(rows)
    draw(rows, args.reactions, out / "difficulty.png")
    lines = [f"# Difficulty: reactions {args.reactions} ms, jitter {args.jitter} ms, seeds {args.seeds}", "",
             "| | found | met |", "|---|---|---|"]
    lines += [f"| {what} | {found} | {'yes' if met else '**no**'} |" for what, found, met in held_to(rows, args.reactions)]
    lines += ["", "| reaction | levels won (of all seeds) |", "|---|---|"]
    for reaction in args.reactions:
        mine = [row["won"] for row in rows if row["reaction_ms"] == reaction]
        lines.append(f"| {reaction} ms | {sum(mine)} of {len(mine)} |")
    lines += ["", "![win rate per level and the windows per object](difficulty.png)", ""]
    (out / "summary.md").write_text("\n".join(lines))
    print(f"difficulty: difficulty.csv, difficulty.png and summary.md in {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
